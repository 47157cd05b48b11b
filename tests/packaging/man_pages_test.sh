#!/usr/bin/env bash
# Renders each man page as man(1) does for a reader and fails on any groff warning; checks that
# mandb's parser reads its NAME line, and that it has the sections a reader looks for.
# Usage: man_pages_test.sh PAGE...   (roff source, or gzip-compressed as installed)
set -uo pipefail
export LC_ALL=C.UTF-8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

readonly SECTIONS=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES "SEE ALSO")

for page in "$@"; do
    name=$(basename "$page")
    warnings=$(MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$name renders with warnings:"$'\n'"$warnings"

    whatis=$(lexgrog "$page" 2>&1) || fail "lexgrog cannot read the NAME section of $name: $whatis"
    [[ $whatis == *'" '* || $whatis == *' - '* ]] ||
        fail "the NAME line of $name has no description: $whatis"

    text=$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -bx)
    for section in "${SECTIONS[@]}"; do
        grep -qx "$section" <<<"$text" || fail "$name has no $section section"
    done
    # The wide, pre-formatted examples must not run past a terminal of 80 columns.
    while IFS= read -r line; do
        ((${#line} <= 80)) || fail "$name has a line wider than 80 columns: $line"
    done <<<"$text"
done

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"

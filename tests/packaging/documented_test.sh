#!/usr/bin/env bash
# Holds the completion script and segcode(1) to what segcode itself says it takes: every command
# and option listed by `segcode --help` and `segcode help COMMAND` must be offered by the
# completion and have an entry of its own in the man page, and --format must complete to exactly
# the formats that segcode accepts. A command or option added to segcode without them fails here.
# Usage: documented_test.sh SEGCODE COMPLETION_SCRIPT SEGCODE_MAN_PAGE
set -uo pipefail

readonly SEGCODE=$1 COMPLETION=$2 MAN_PAGE=$3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The commands: the first word of each line of the "Commands:" block of the overview help.
overview=$("$SEGCODE" --help) || fail "segcode --help failed"
mapfile -t commands < <(awk '/^Commands:/ { inside = 1; next } inside && NF == 0 { exit }
    inside { print $1 }' <<<"$overview")
((${#commands[@]} > 0)) || fail "found no commands in segcode --help"

# The options of a help text: those that begin an indented line, as in "  -h, --help  ..." or
# "  --wiring MASKS  ...".
options_in() {
    sed -nE 's/^ +((-[a-zA-Z], )?--?[a-zA-Z][a-zA-Z-]*).*/\1/p' | sed 's/, /\n/'
}
mapfile -t options < <(options_in <<<"$overview")
((${#options[@]} > 0)) || fail "found no options in segcode --help"
declare -A command_options=()
for command in "${commands[@]}"; do
    [[ $command == help ]] && continue
    command_options[$command]=$("$SEGCODE" help "$command" | options_in | paste -sd ' ')
done

# The formats, from the message that refuses an unknown one: "...; the formats are c, hex and csv".
refusal=$("$SEGCODE" table --format no-such-format 2>&1 >/dev/null)
mapfile -t formats < <(sed -E 's/.*the formats are //; s/ and /, /; s/, /\n/g' <<<"$refusal")
((${#formats[@]} > 1)) || fail "found no formats in '$refusal'"

# What the completion offers for a command line ending at the cursor, one word a line.
completions() {
    bash --norc --noprofile -c '
        source "$1"
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _segcode
        printf "%s\n" "${COMPREPLY[@]}"' completion "$COMPLETION" "$@"
}

offered() {
    local word=$1
    shift
    grep -qxF -- "$word" < <(completions "$@")
}

# The tag lines of the man page's entries (the line after each .TP), with roff's escaped hyphens
# plain, e.g. ".BI \-\-sav " file"" becomes ".BI --sav " file"".
tags=$(awk 'tagged { print; tagged = 0 } /^\.TP/ { tagged = 1 }' "$MAN_PAGE" | sed 's/\\-/-/g')
has_entry() {
    grep -qE -- "^\.[A-Z]+ (\"?)$1([ \",]|$)" <<<"$tags" ||
        grep -qE -- "^\.[A-Z]+ .*[ \"]$1([ \",]|$)" <<<"$tags"
}

for command in "${commands[@]}"; do
    offered "$command" segcode "" || fail "the completion does not offer the command '$command'"
    has_entry "$command" || fail "segcode.1 has no entry for the command '$command'"
done
for option in "${options[@]}"; do
    offered "$option" segcode - || fail "the completion does not offer the option '$option'"
    has_entry "$option" || fail "segcode.1 has no entry for the option '$option'"
done
for command in "${!command_options[@]}"; do
    for option in ${command_options[$command]}; do
        offered "$option" segcode "$command" - ||
            fail "the completion does not offer '$option' after '$command'"
        has_entry "$option" || fail "segcode.1 has no entry for the option '$option'"
    done
done

want=$(printf '%s\n' "${formats[@]}" | sort | paste -sd ' ')
got=$(completions segcode --format "" | sort | paste -sd ' ')
[[ $got == "$want" ]] || fail "--format completes to '$got'; segcode takes '$want'"
for format in "${formats[@]}"; do
    has_entry "$format" || fail "segcode.1 has no entry for the format '$format'"
done

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "commands: ${commands[*]}; options: ${options[*]} ${command_options[*]}; formats: ${formats[*]}"
echo "all checks passed"

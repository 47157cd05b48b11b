#!/usr/bin/env bash
# The menu entry and the software-centre metadata, read by their validators, and the metadata's
# newest release kept in step with the program's version.
# Usage: desktop_metadata_test.sh PACKAGING_SOURCE_DIR PROJECT_VERSION
set -uo pipefail

readonly PACKAGING=$1 VERSION=$2
readonly METAINFO=$PACKAGING/org.example.segmentor.metainfo.xml

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Warnings fail as well as errors; --pedantic notes are shown but pass.
report=$(appstreamcli validate --no-net --pedantic "$METAINFO" 2>&1)
echo "$report"
grep -qE '^[EW]:' <<<"$report" && fail "appstreamcli reports errors or warnings"
appstreamcli validate --no-net "$METAINFO" >/dev/null 2>&1 || fail "appstreamcli rejects the metainfo"

desktop-file-validate "$PACKAGING/segmentor.desktop" || fail "desktop-file-validate rejects the entry"

# The fields a software centre shows, read back by AppStream's own parser.
yaml=$(appstreamcli convert --format=yaml "$METAINFO" - 2>&1) ||
    fail "appstreamcli cannot read the metainfo: $yaml"
for expected in "ID: org.example.segmentor" "ProjectLicense: MIT" "- version: '$VERSION'" \
    "desktop-id:" "- segmentor.desktop" "ContentRating:" "Screenshots:"; do
    grep -qF -- "$expected" <<<"$yaml" || fail "the metainfo, read by appstreamcli, lacks '$expected'"
done
grep -qF '<metadata_license>MIT</metadata_license>' "$METAINFO" ||
    fail "the metainfo does not name MIT as its metadata license"

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"

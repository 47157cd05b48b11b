#!/usr/bin/env bash
# Runs a cross-built test program that opens windows under Wine, in an X server with openbox and
# a Wine prefix of its own, and ends with its status.
#
# Usage: display_test.sh TEST_EXE WINE_RUN [ARGUMENTS...]
set -euo pipefail

readonly TEST_EXE=$1
readonly WINE_RUN=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../e2e/x_session.sh"
source "$here/wine_session.sh"

WORK_DIR=$(mktemp -d)
trap 'wine_stop; x_session_stop; rm -rf "$WORK_DIR"' EXIT

x_session_start "$WORK_DIR/session"
wine_prefix_make "$WORK_DIR/wine"
status=0
wine_run "$TEST_EXE" "$@" || status=$?
exit "$status"

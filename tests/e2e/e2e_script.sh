# shellcheck shell=bash
# The frame every end-to-end script shares. Source it after x_session.sh, once WORK_DIR (removed
# on exit) and EVIDENCE_DIR are set; FAILURE_SHOT names the screenshot that a failure leaves in
# EVIDENCE_DIR.

cleanup() {
    x_session_stop
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

step() {
    echo "-- $*"
}

# Reports what was seen, keeps a screenshot of the screen as it is now and the logs for
# inspection, and stops.
fail() {
    echo "FAIL: $*" >&2
    if [[ -n $XVFB_PID ]] && take_screenshot 2>/dev/null; then
        cp "$SHOT" "$EVIDENCE_DIR/$FAILURE_SHOT"
        echo "screenshot: $EVIDENCE_DIR/$FAILURE_SHOT" >&2
    fi
    local log
    for log in "$WORK_DIR"/session/*.log; do
        if [[ -s $log ]]; then
            echo "--- $(basename "$log")" >&2
            cat "$log" >&2
        fi
    done
    exit 1
}

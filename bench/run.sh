#!/usr/bin/env bash
# Runs every benchmark beside its floor and writes bench/RESULTS.md.
# Usage: bash bench/run.sh BUILD_DIR WEB_BUILD_DIR DRIVER_DIR WIN_BUILD_DIR LIGHTHOUSE_DIR, where
# BUILD_DIR holds a Release build of the whole tree, WEB_BUILD_DIR the browser page and its floor
# page (`make web`), DRIVER_DIR the browser tests' node modules (tests/web/browser_setup.sh),
# WIN_BUILD_DIR the Windows edition with its floor (`make windows` with -DSEGMENTOR_BENCH=ON), and
# LIGHTHOUSE_DIR Lighthouse's node modules (bench/lighthouse_setup.sh).
#
# The machines are shared and noisy, so each comparison runs its two sides in the same session,
# alternating them, several times each, and reports medians; only the ratios are meant to be read.
# BENCH_RUNS (start-up runs of each program, default 15), BENCH_ROUNDS (rounds of the big-file
# load, default 7) and BENCH_AUDITS (Lighthouse's audits of the page, default 5) trade time for
# steadiness.
set -euo pipefail

usage="usage: bash bench/run.sh BUILD_DIR WEB_BUILD_DIR DRIVER_DIR WIN_BUILD_DIR LIGHTHOUSE_DIR"
build=$(cd "${1:?$usage}" && pwd)
web=$(cd "${2:?$usage}" && pwd)
driver=$(cd "${3:?$usage}" && pwd)
win=$(cd "${4:?$usage}" && pwd)
lighthouse=$(cd "${5:?$usage}" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
results=$here/RESULTS.md
runs=${BENCH_RUNS:-15}
rounds=${BENCH_ROUNDS:-7}
audits=${BENCH_AUDITS:-5}
bin=$build/bench

work=$(mktemp -d "${TMPDIR:-/tmp}/segmentor-bench.XXXXXX")
servers=()
cleanup() {
    [ -z "${WINE_TEST_PREFIX:-}" ] || wine_stop
    local pid
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

say() { printf '== %s\n' "$*" >&2; }

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit 1 }
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
fixed() { awk -v v="$1" -v d="$2" 'BEGIN { printf "%.*f", d, v }'; }
# "yes" when value OP limit holds, for the table's last column.
meets() { awk -v v="$1" -v l="$3" -v op="$2" 'BEGIN { ok = op == "<=" ? v <= l : v >= l; print ok ? "yes" : "**no**" }'; }
# The value on the line "NAME VALUE" of a measuring program's output file.
named_value() { awk -v name="$2" '$1 == name { print $2 }' "$1"; }

for program in segmentor bench/floor_window bench/startup_probe bench/press_bench \
    bench/settings_bench bench/settings_load bench/board_bench bench/simulated_board \
    board-firmware/uno_pins_2_to_9.elf; do
    [ -e "$build/$program" ] || { echo "run.sh: $build/$program is missing; build first" >&2; exit 1; }
done

for program in segmentor.exe segcode.exe bench/floor_window_win32.exe wine-run; do
    [ -x "$win/$program" ] || [ -f "$win/$program" ] ||
        { echo "run.sh: $win/$program is missing; build first" >&2; exit 1; }
done

for page in segmentor.html segmentor-floor.html; do
    [ -f "$web/$page" ] || { echo "run.sh: $web/$page is missing; build first" >&2; exit 1; }
done

started=$(date -u '+%Y-%m-%d %H:%M UTC')
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# --- An X server with a small window manager -------------------------------------------------------
say "starting Xvfb and openbox"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
servers+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "run.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
servers+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "run.sh: openbox did not start" >&2; exit 1; }

# The programs under test get the same plain environment.
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# --- 1 and 2: start-up to first frame, and peak memory ---------------------------------------------
# The real program runs from a copy in a folder of its own, so that its settings file lands there.
mkdir "$work/app"
cp "$build/segmentor" "$work/app/segmentor"
declare -A command=(
    [segmentor]="$work/app/segmentor"
    [floor]="$bin/floor_window"
    [text_floor]="$bin/floor_window --text"
)
declare -A frames=() memory=() closing=()
# One run: exec to first frame from the probe, peak resident memory from /usr/bin/time.
start_once() {
    local name=$1 out
    # shellcheck disable=SC2086
    out=$("$bin/startup_probe" -- /usr/bin/time -f %M -o "$work/rss" ${command[$name]} \
        2>>"$work/programs.log") || { echo "run.sh: $name failed: $out" >&2; exit 1; }
    frames[$name]+="$(awk '$1 == "first_frame_us" { print $2 / 1000 }' <<<"$out") "
    closing[$name]+="$(awk '$1 == "close_to_exit_us" { print $2 / 1000 }' <<<"$out") "
    memory[$name]+="$(tail -n1 "$work/rss") "
}
say "start-up: $runs runs of each program, alternating"
names=(segmentor floor text_floor)
for name in "${names[@]}"; do start_once "$name"; done # warm-up, not counted
frames=() memory=() closing=()
for i in $(seq 0 $((runs - 1))); do
    for k in 0 1 2; do start_once "${names[$(((i + k) % 3))]}"; done
done
median_of() { tr ' ' '\n' <<<"$1" | grep . | median; }
frame_app=$(median_of "${frames[segmentor]}")
frame_floor=$(median_of "${frames[floor]}")
frame_text=$(median_of "${frames[text_floor]}")
rss_app=$(median_of "${memory[segmentor]}")
rss_floor=$(median_of "${memory[floor]}")
rss_text=$(median_of "${memory[text_floor]}")
close_app=$(median_of "${closing[segmentor]}")
close_floor=$(median_of "${closing[floor]}")
[ -s "$work/app/segmentor.sav" ] || { echo "run.sh: closing did not save the settings" >&2; exit 1; }

# --- 3: one press on a segment -----------------------------------------------------------------------
# The simulated Uno of the board tests, which the window's readout goes to during the presses, and
# which the board's own figures (7) use right after them.
say "starting the simulated Uno"
"$bin/simulated_board" "$build/board-firmware/uno_pins_2_to_9.elf" "$work/uno" "$work/uno.log" \
    >"$work/uno.err" 2>&1 &
uno=$!
servers+=("$uno")
for _ in $(seq 100); do [ -s "$work/uno.log" ] && break; sleep 0.1; done
[ -s "$work/uno.log" ] || { echo "run.sh: the simulated board did not start" >&2; cat "$work/uno.err" >&2; exit 1; }

say "press: in-process, offscreen, with the simulated Uno connected"
QT_QPA_PLATFORM=offscreen "$bin/press_bench" --serial "$work/uno" --benchmark_repetitions=15 \
    --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/press.csv" --benchmark_out_format=csv >"$work/press.log" 2>&1 ||
    { cat "$work/press.log" >&2; exit 1; }
# The median row of a benchmark, whatever options its name carries: real time and CPU time, in the
# benchmark's unit.
aggregate() {
    awk -F, -v name="$2" '$1 ~ "^\"" name "(/[^\"]*)?_median\"$" {
        if ($9 == "true") { print "error"; exit }
        print $3, $4 }' "$1"
}
read -r press_real press_cpu <<<"$(aggregate "$work/press.csv" BM_SegmentPress)"
[ -n "${press_cpu:-}" ] || { echo "run.sh: the press benchmark failed" >&2; cat "$work/press.log" >&2; exit 1; }
read -r press_board _ <<<"$(aggregate "$work/press.csv" BM_PressToBoard)"
read -r put_board _ <<<"$(aggregate "$work/press.csv" BM_BoardPut)"
for value in "${press_board:-}" "${put_board:-}"; do
    [[ $value =~ ^[0-9] ]] || { echo "run.sh: the press on the board failed" >&2; cat "$work/press.log" >&2; exit 1; }
done

# --- 7: a byte on the board -------------------------------------------------------------------------
say "board: a byte put on the simulated Uno and its answer, against a bare write and read"
"$bin/board_bench" "$work/uno" "$runs" 200 >"$work/board.txt" 2>&1 ||
    { cat "$work/board.txt" >&2; exit 1; }
board_open=$(named_value "$work/board.txt" open_us)
board_put=$(named_value "$work/board.txt" put_us)
board_bare=$(named_value "$work/board.txt" bare_us)

# The simulation runs flat out on a processor of its own, which the figures below would lose to it:
# it stops here.
kill "$uno" 2>/dev/null || true
wait "$uno" 2>/dev/null || true

# --- 4: settings I/O ---------------------------------------------------------------------------------
say "settings: canonical file, interleaved with the bare system calls"
mkdir "$work/settings"
"$bin/settings_bench" "$work/settings" --benchmark_repetitions=15 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/settings.csv" --benchmark_out_format=csv >"$work/settings.log" 2>&1 ||
    { cat "$work/settings.log" >&2; exit 1; }
for name in BM_LoadSettings BM_BareRead BM_SaveSettings BM_BareReplace; do
    aggregate "$work/settings.csv" $name | grep -q '^[0-9]' ||
        { echo "run.sh: $name failed" >&2; cat "$work/settings.log" >&2; exit 1; }
done
read -r load_small _ <<<"$(aggregate "$work/settings.csv" BM_LoadSettings)"
read -r read_small _ <<<"$(aggregate "$work/settings.csv" BM_BareRead)"
read -r save_small _ <<<"$(aggregate "$work/settings.csv" BM_SaveSettings)"
read -r replace_small _ <<<"$(aggregate "$work/settings.csv" BM_BareReplace)"

say "settings: a 1 GiB file whose numbers line ends in one long run"
big=$work/big.sav
canonical=$work/settings/canonical.sav
{
    printf '  16  64   1   8   2  32 128   4 '
    head -c 1073741824 /dev/zero | tr '\0' 'x'
    printf '\r\nTRUE\r\n'
} >"$big"
big_size=$(stat -c %s "$big")
# Reading the Invert word proves that the whole run was skipped.
[ "$("$bin/settings_load" "$big")" = "16 64 1 8 2 32 128 4 TRUE" ] ||
    { echo "run.sh: the big file did not load as written" >&2; exit 1; }
load_runs=() cat_runs=()
for r in $(seq 0 $((rounds - 1))); do
    load="$bin/settings_load $big"
    plain="cat $big"
    if ((r % 2)); then order=("$plain" "$load"); else order=("$load" "$plain"); fi
    hyperfine -N --style none --warmup 1 --runs 3 --export-csv "$work/round.csv" \
        "${order[@]}" >"$work/hyperfine.log" 2>&1 || { cat "$work/hyperfine.log" >&2; exit 1; }
    load_runs+=("$(awk -F, -v c="$load" '$1 == c { print $4 }' "$work/round.csv")")
    cat_runs+=("$(awk -F, -v c="$plain" '$1 == c { print $4 }' "$work/round.csv")")
done
load_big=$(printf '%s\n' "${load_runs[@]}" | median)
cat_big=$(printf '%s\n' "${cat_runs[@]}" | median)
rss_runs_big=() rss_runs_small=()
for _ in $(seq 5); do
    /usr/bin/time -f %M -o "$work/rss" "$bin/settings_load" "$big" >/dev/null
    rss_runs_big+=("$(tail -n1 "$work/rss")")
    /usr/bin/time -f %M -o "$work/rss" "$bin/settings_load" "$canonical" >/dev/null
    rss_runs_small+=("$(tail -n1 "$work/rss")")
done
rss_big=$(printf '%s\n' "${rss_runs_big[@]}" | median)
rss_small=$(printf '%s\n' "${rss_runs_small[@]}" | median)
rm -f "$big"

# --- 5: the browser page ---------------------------------------------------------------------------
say "browser page: size, first readout against the floor page, press, hostile inputs"
page_bytes=$(stat -c %s "$web/segmentor.html")
page_gzip=$(gzip -9c "$web/segmentor.html" | wc -c)
node "$here/web_bench.mjs" "$web/segmentor.html" "$web/segmentor-floor.html" "$driver" "$runs" \
    >"$work/web.txt" 2>"$work/web.log" || { cat "$work/web.log" >&2; exit 1; }
readout_page=$(named_value "$work/web.txt" first_readout_ms)
readout_floor=$(named_value "$work/web.txt" floor_readout_ms)
press_page=$(named_value "$work/web.txt" press_us)
hostile_page=$(named_value "$work/web.txt" hostile_input_ms)

say "browser page: Lighthouse's mobile audit, $audits runs"
node "$here/lighthouse.mjs" "$web/segmentor.html" "$lighthouse" "$audits" \
    >"$work/lighthouse.txt" 2>"$work/lighthouse.log" || { cat "$work/lighthouse.log" >&2; exit 1; }
audit_performance=$(named_value "$work/lighthouse.txt" performance)
audit_accessibility=$(named_value "$work/lighthouse.txt" accessibility)
audit_practices=$(named_value "$work/lighthouse.txt" best_practices)
audit_fcp=$(named_value "$work/lighthouse.txt" fcp_ms)
audit_lcp=$(named_value "$work/lighthouse.txt" lcp_ms)
audit_tbt=$(named_value "$work/lighthouse.txt" tbt_ms)
audit_cls=$(named_value "$work/lighthouse.txt" cls)
audit_elements=$(named_value "$work/lighthouse.txt" dom_elements)

# --- 6: the Windows edition under Wine ---------------------------------------------------------------
say "windows: start-up and peak memory under Wine, $runs runs of each, alternating"
# A Wine prefix of the benchmark's own, whose server stays up throughout, so that each start is a
# program's start and not Wine's.
WINE_RUN=$win/wine-run
SESSION_DIR=$work
# shellcheck source=tests/windows/wine_session.sh
source "$here/../tests/windows/wine_session.sh"
wine_prefix_make "$work/wine"
WINEPREFIX=$WINE_TEST_PREFIX wineserver -p
mkdir "$work/winapp"
cp "$win/segmentor.exe" "$win/bench/floor_window_win32.exe" "$work/winapp/"
declare -A winFrames=() winMemory=()
win_start_once() {
    local name=$1 out
    out=$(cd "$work/winapp" && "$bin/startup_probe" -- /usr/bin/time -f %M -o "$work/rss" \
        env WINEPREFIX="$WINE_TEST_PREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        wine "$name" 2>>"$work/programs.log") || { echo "run.sh: $name failed: $out" >&2; exit 1; }
    winFrames[$name]+="$(awk '$1 == "first_frame_us" { print $2 / 1000 }' <<<"$out") "
    winMemory[$name]+="$(tail -n1 "$work/rss") "
}
winNames=(segmentor.exe floor_window_win32.exe)
for name in "${winNames[@]}"; do win_start_once "$name"; done # warm-up, not counted
winFrames=() winMemory=()
for i in $(seq 0 $((runs - 1))); do
    for k in 0 1; do win_start_once "${winNames[$(((i + k) % 2))]}"; done
done
win_frame_app=$(median_of "${winFrames[segmentor.exe]}")
win_frame_floor=$(median_of "${winFrames[floor_window_win32.exe]}")
win_rss_app=$(median_of "${winMemory[segmentor.exe]}")
win_rss_floor=$(median_of "${winMemory[floor_window_win32.exe]}")
[ -s "$work/winapp/segmentor.sav" ] || { echo "run.sh: segmentor.exe did not save its settings" >&2; exit 1; }
wine_stop
WINE_TEST_PREFIX=""
size_window=$(stat -c %s "$win/segmentor.exe")
size_segcode=$(stat -c %s "$win/segcode.exe")
wine_version=$(wine --version 2>/dev/null || echo unknown)

# --- RESULTS.md --------------------------------------------------------------------------------------
say "writing $results"
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
memory_total=$(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
qt=$(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
r_frame=$(ratio "$frame_app" "$frame_floor")
r_rss=$(ratio "$rss_app" "$rss_floor")
r_frame_text=$(ratio "$frame_app" "$frame_text")
r_rss_text=$(ratio "$rss_app" "$rss_text")
r_load=$(ratio "$load_small" "$read_small")
r_save=$(ratio "$save_small" "$replace_small")
r_big=$(ratio "$load_big" "$cat_big")
r_readout=$(ratio "$readout_page" "$readout_floor")
r_win_frame=$(ratio "$win_frame_app" "$win_frame_floor")
r_win_rss=$(ratio "$win_rss_app" "$win_rss_floor")
r_board=$(ratio "$board_put" "$board_bare")
r_press_board=$(ratio "$press_board" "$put_board")
rss_above=$((${rss_big%.*} - ${rss_small%.*}))
{
    cat <<EOF
# Benchmark results

Generated by \`make bench\` (bench/run.sh) on $started. Do not edit by hand: the explanations at the
end come from bench/notes.md.

Machine: \`nproc\` $(nproc), $cpu, $memory_total memory, Linux $(uname -r), Qt $qt, $wine_version.
Load average (1, 5, 15 min) $load_before at the start and $load_after at the end: the machine is
shared, so absolute figures move from run to run and only the ratios are meant to be compared.

| Figure | Segmentor | Floor | Ratio | Target | Met |
|---|---|---|---|---|---|
| 1. Start-up, exec to first painted frame, median of $runs | $(fixed "$frame_app" 1) ms | $(fixed "$frame_floor" 1) ms (empty 339 × 343 Qt window) | $r_frame | ≤ 1.10 | $(meets "$r_frame" "<=" 1.10) |
| 2. Peak resident memory of those runs, median | $rss_app KiB | $rss_floor KiB (same) | $r_rss | ≤ 1.10 | $(meets "$r_rss" "<=" 1.10) |
| 1′. Start-up against the floor showing one line of text | $(fixed "$frame_app" 1) ms | $(fixed "$frame_text" 1) ms (\`floor_window --text\`) | $r_frame_text | ≤ 1.05 | $(meets "$r_frame_text" "<=" 1.05) |
| 2′. Peak memory against that floor | $rss_app KiB | $rss_text KiB (same) | $r_rss_text | ≤ 1.05 | $(meets "$r_rss_text" "<=" 1.05) |
| 3. One left press on a segment through the repaint of what changed, the simulated Uno connected, median of 15 | $(fixed "$press_real" 1) µs (CPU $(fixed "$press_cpu" 1) µs) | – | – | ≤ 100 µs | $(meets "$press_real" "<=" 100) |
| 4a. Load of the canonical 41-byte file, per call, median of 15 | $(fixed "$load_small" 2) µs | $(fixed "$read_small" 2) µs (open, read, close) | $r_load | ≤ 2 | $(meets "$r_load" "<=" 2) |
| 4b. Save of the canonical file, per call, median of 15 | $(fixed "$save_small" 1) µs | $(fixed "$replace_small" 1) µs (create, write, fsync, close, rename, fsync folder) | $r_save | ≤ 2 | $(meets "$r_save" "<=" 2) |
| 4c. Load of a $big_size-byte file whose numbers line ends in one run, median of $rounds rounds | $(fixed "$load_big" 3) s | $(fixed "$cat_big" 3) s (\`cat FILE >/dev/null\`) | $r_big | ≤ 1.5 | $(meets "$r_big" "<=" 1.5) |
| 4d. Peak resident memory of that load, median of 5 | $rss_big KiB | $rss_small KiB (canonical file) | +$rss_above KiB | ≤ +1024 KiB | $(meets "$rss_above" "<=" 1024) |
| 5a. The browser page \`segmentor.html\`, one file with everything inline | $page_bytes bytes, $page_gzip gzipped (\`gzip -9\`) | – | – | ≤ 204800 | $(meets "$page_bytes" "<=" 204800) |
| 5b. The page in chromium, navigation to the first readout, median of $runs | $(fixed "$readout_page" 1) ms | $(fixed "$readout_floor" 1) ms (the same module, one readout) | $r_readout | ≤ 1.2 | $(meets "$r_readout" "<=" 1.2) |
| 5c. One press on a segment in the page to the updated readout, median of $runs batches | $(fixed "$press_page" 1) µs | – | – | ≤ 1000 µs | $(meets "$press_page" "<=" 1000) |
| 5d. The longest handler of a hostile input, from the event to its message (1 MB text or wiring, Digits 100000, a 50 MB \`.sav\`) | $(fixed "$hostile_page" 1) ms | – | – | ≤ 100 ms | $(meets "$hostile_page" "<=" 100) |
| 5e. Lighthouse's mobile audit of the page served from 127.0.0.1, performance score, median of $audits (FCP $(fixed "$audit_fcp" 0) ms, LCP $(fixed "$audit_lcp" 0) ms, TBT $(fixed "$audit_tbt" 0) ms, CLS $(fixed "$audit_cls" 3), $audit_elements elements) | $audit_performance | – | – | ≥ 0.95 | $(meets "$audit_performance" ">=" 0.95) |
| 5f. Lighthouse's accessibility and best-practices scores, medians | $audit_accessibility and $audit_practices | – | – | 1 and 1 | $(meets "$audit_accessibility" ">=" 1) and $(meets "$audit_practices" ">=" 1) |
| 6a. \`segmentor.exe\` under Wine, exec to first painted frame, median of $runs | $(fixed "$win_frame_app" 1) ms | $(fixed "$win_frame_floor" 1) ms (Win32 window with one static label) | $r_win_frame | ≤ 1.10 | $(meets "$r_win_frame" "<=" 1.10) |
| 6b. Peak resident memory of those runs under Wine, median | $win_rss_app KiB | $win_rss_floor KiB (same) | $r_win_rss | ≤ 1.10 | $(meets "$r_win_rss" "<=" 1.10) |
| 6c. Size of \`segmentor.exe\` | $size_window bytes | – | – | ≤ 1048576 | $(meets "$size_window" "<=" 1048576) |
| 6d. Size of \`segcode.exe\` | $size_segcode bytes | – | – | ≤ 1572864 | $(meets "$size_segcode" "<=" 1572864) |
| 7. A byte put on the simulated Uno through the board link until its answer, over a pseudo-terminal, median of $runs rounds of 200 | $(fixed "$board_put" 0) µs | $(fixed "$board_bare" 0) µs (the same bytes written and the answer read to its line end by hand) | $r_board | ≤ 1.5 | $(meets "$r_board" "<=" 1.5) |
| 7b. A left press on a segment in the window until the simulated Uno has answered its byte, median of 15 | $(fixed "$press_board" 0) µs | $(fixed "$put_board" 0) µs (the same bytes put through the board link) | $r_press_board | ≤ 1.2 | $(meets "$r_press_board" "<=" 1.2) |

The text floor against the empty floor: start-up $(ratio "$frame_text" "$frame_floor"), memory
$(ratio "$rss_text" "$rss_floor"). From the close request to the end of the process Segmentor takes
$(fixed "$close_app" 1) ms, saving its settings included, and the empty floor $(fixed "$close_floor" 1) ms.
Opening the link to the simulated Uno and being greeted takes $(fixed "$board_open" 0) µs.

EOF
    cat "$here/notes.md"
} >"$results"
cat "$results"

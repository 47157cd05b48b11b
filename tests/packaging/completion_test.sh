#!/usr/bin/env bash
# Completes segcode command lines with the completion script, as bash does on Tab: the words up
# to the cursor in COMP_WORDS, the cursor's word in COMP_CWORD, and the function the script
# registered with `complete`. The script is loaded both ways a shell gets it: by bash-completion's
# on-demand loader from a completions folder, and sourced by hand without bash-completion.
# Usage: completion_test.sh COMPLETION_SCRIPT
set -uo pipefail

readonly SCRIPT=$(realpath "$1")
readonly BASH_COMPLETION=/usr/share/bash-completion/bash_completion
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The command line up to the cursor, then the completions expected, sorted. A line ending in a
# space completes an empty word.
readonly CASES=(
    "segcode t|table text"
    "segcode |decode discover encode firmware font help ports table text wiring"
    "segcode e|encode"
    "segcode --f|--flip --format"
    "segcode -|--baud --colon --digits --dp --flip --format --help --invert --mirror --no-invert --pins --sav --serial --version --wiring -h"
    "segcode --no|--no-invert"
    "segcode table --d|--dp"
    "segcode encode --|--baud --flip --help --invert --mirror --no-invert --sav --serial --version --wiring"
    "segcode --invert table -|--dp --flip --format --help --invert --mirror --no-invert --sav --version --wiring -h"
    "segcode --format |arduino asm bin c csv dec hex json picture python rust verilog vhdl"
    "segcode table --format h|hex"
    "segcode table --format=|arduino asm bin c csv dec hex json picture python rust verilog vhdl"
    "segcode table --format=c|c csv"
    "segcode --format hex |decode discover encode firmware font help ports table text wiring"
    "segcode --wiring Q0,Q1 t|table text"
    "segcode --sav w|wiring.sav"
    "segcode --sav |boards other.txt wiring.sav"
    "segcode table --sav=b|boards"
    "segcode --sav table e|encode"
    "segcode help |decode discover encode firmware font ports table text wiring"
    "segcode help table |"
    "segcode decode 0x|"
    "segcode -- t|table text"
    "segcode encode -- --sav |"
    "segcode wiring --format |json masks order sav text"
    "segcode discover --format=o|order"
    "segcode text --d|--digits"
    "segcode text --digits |"
    "segcode text --c|--colon"
    "segcode text 12:34 --digits 4 --colon |2 2,3"
    "segcode text --colon=|2 2,3"
    "segcode text 23°C --f|--flip --format"
    "segcode f|firmware font"
    "segcode firmware --format |arduino micropython"
    "segcode firmware --p|--pins"
    "segcode firmware --pins |2,3,4,5,6,7,8,9"
    "segcode encode a --serial |/dev/serial/by-id/usb-Arduino_Uno_1234-if00 /dev/ttyUSB0"
    "segcode decode 7 --serial /dev/t|/dev/ttyUSB0"
    "segcode discover --serial=/dev/s|/dev/serial/by-id/usb-Arduino_Uno_1234-if00"
    "segcode encode a --serial w|wiring.sav"
    "segcode text 8 --baud 11|115200"
)

# Completes LINE in the current shell and prints the completions, sorted, on one line.
complete_line() {
    local line=$1 spaced
    # Bash splits words at "=" as well, since it is in COMP_WORDBREAKS.
    spaced=${line//=/ = }
    read -ra COMP_WORDS <<<"$spaced"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    local spec function
    spec=$(complete -p segcode 2>/dev/null) || { echo "<no completion for segcode>"; return; }
    function=$(sed -n 's/.*-F \([^ ]*\) .*/\1/p' <<<"$spec")
    "$function" segcode "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

failures=0
mkdir -p "$WORK/user/completions" "$WORK/files/boards" "$WORK/bin"
cp "$SCRIPT" "$WORK/user/completions/segcode"
touch "$WORK/files/wiring.sav" "$WORK/files/other.txt"
# The segcode that completion asks for the ports: a board's stable name with its device, and a
# device alone.
cat >"$WORK/bin/segcode" <<'PORTS'
#!/bin/sh
[ "$1" = ports ] && printf '%s\n' '/dev/serial/by-id/usb-Arduino_Uno_1234-if00  /dev/ttyACM0' /dev/ttyUSB0
PORTS
chmod +x "$WORK/bin/segcode"
export PATH="$WORK/bin:$PATH"

for how in loader sourced; do
    results=$(
        cd "$WORK/files" || exit 1
        if [[ $how == loader ]]; then
            export BASH_COMPLETION_USER_DIR=$WORK/user
            # shellcheck source=/dev/null
            source "$BASH_COMPLETION"
            __load_completion segcode
        else
            # shellcheck source=/dev/null
            source "$SCRIPT"
        fi
        for case in "${CASES[@]}"; do
            complete_line "${case%%|*}"
        done
    )
    mapfile -t got <<<"$results"
    for index in "${!CASES[@]}"; do
        line=${CASES[index]%%|*}
        expected=${CASES[index]#*|}
        if [[ ${got[index]-} != "$expected" ]]; then
            echo "FAIL ($how): '$line<Tab>' offers '${got[index]-}', expected '$expected'" >&2
            failures=$((failures + 1))
        fi
    done
done

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"

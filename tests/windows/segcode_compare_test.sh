#!/bin/sh
# segcode.exe under Wine against the Linux segcode, byte for byte: standard output, standard
# error and exit status, over a table of commands, formats, options and errors, the settings file
# beside the programs, answers on standard input, arguments in any script also through cmd, and a
# console whose code page is not UTF-8, where the text must still arrive as written.
# Usage: segcode_compare_test.sh LINUX_SEGCODE WINE_RUN SEGCODE_EXE CONSOLE_SESSION_PY
set -u

linuxSegcode=$1
wineRun=$2
windowsSegcode=$3
consoleSession=$4

# Wine hands the arguments to the program through the locale's character set.
LC_ALL=C.UTF-8
export LC_ALL

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$linuxSegcode" "$work/bin/segcode"
cp "$windowsSegcode" "$work/bin/segcode.exe"
cd "$work"
printf '$10 -1 x1FF 0 +7 016 0x80 1.5\nt\n' >hand.sav
printf '   1   2   4   8  16  32  64 128\r\nTRUE\r\n' >plain.sav
winBin=$(printf 'Z:%s\\bin' "$work" | tr / '\\')

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# runWindows INPUT ARGUMENTS...: segcode.exe with INPUT on standard input, into windows.out and
# windows.err, its status in windowsStatus.
runWindows() {
    input=$1
    shift
    windowsStatus=0
    printf '%s' "$input" | "$wineRun" bin/segcode.exe "$@" >windows.out 2>windows.err ||
        windowsStatus=$?
}

# same INPUT ARGUMENTS...: both programs with INPUT on standard input give the same bytes.
same() {
    input=$1
    shift
    linuxStatus=0
    printf '%s' "$input" | bin/segcode "$@" >linux.out 2>linux.err || linuxStatus=$?
    runWindows "$input" "$@"
    # segcode says why whenever it fails: status 1 with nothing on either stream is Wine failing to
    # run it, as one full run of the suite met once; it is tried once more.
    if [ "$windowsStatus" -eq 1 ] && [ ! -s windows.out ] && [ ! -s windows.err ]; then
        echo "note: $*: Wine gave status 1 and no output; run again"
        runWindows "$input" "$@"
    fi
    [ "$windowsStatus" -eq "$linuxStatus" ] ||
        fail "$*: status $windowsStatus on Windows, $linuxStatus on Linux"
    cmp -s windows.out linux.out || fail "$*: standard output differs: $(cmp windows.out linux.out)"
    cmp -s windows.err linux.err || fail "$*: standard error differs: $(cat windows.err)"
}

answers='c
e
h
d
a
f
b
g
'
same '' help
same '' --help
same '' --version
for command in table font text encode decode wiring discover firmware ports help; do
    same '' help "$command"
done
for format in c hex dec bin csv picture arduino python rust verilog vhdl asm json; do
    same '' table --format "$format"
done
same '' table --format csv --dp --invert
same '' table --format picture --flip
same '' table --format verilog --wiring order:abcdefgh
same '' font
same '' font --format asm --mirror
same '' font --format json --wiring Q0,Q1,Q2,Q3,Q4,Q5,Q6,Q7
same '' text 23°C
same '' text 23°C --format hex
same '' text 12:34 --digits 4 --colon 2
same '' text 12:34 --digits 4 --colon 2,3 --format json
same '' text 12.5 --wiring order:abcdefgh --format vhdl
same '' text -- -A-
same '' encode abdeg
same '' encode abc --invert
same '' firmware --pins 2,3,4,5,6,7,8,9
same '' firmware --pins 0,1,14,15,16,17,18,19 --baud 9600
same '' firmware --pins 8,9,10,11,12,13,14,15 --format micropython
same '' encode a --serial ''
same '' decode 0xDA
same '' decode 0x5B --flip
same '' wiring
same '' wiring --format sav
same '' wiring --format sav --invert --wiring order:abcdefgh
same '' wiring --format json --wiring 1,1,4,8,16,32,64,128
same '' wiring --format masks --sav hand.sav
same '' encode abc --sav plain.sav
same "$answers" discover --format masks
same "$answers" discover --format sav --invert
# Errors: one line on standard error, status 2.
same '' bogus
same '' table --format nope
same '' encode
same '' encode xyz
same '' decode 256
same '' text 1:2
same '' text 23°C --colon 9
same '' text '☃ снег'
same '' text 12345 --digits 2
same '' table --sav missing.sav
same '' table --wiring 1,2
same '' wiring --format order --wiring 3,0,255,8,8,32,64,128
same 'c
x
' discover
same 'c
' discover

# The window's file beside the programs gives the wiring and Invert choice to both.
cp plain.sav bin/segmentor.sav
same '' encode abc
same '' text 23°C --format hex
rm bin/segmentor.sav

# cmd passes the arguments on as it reads them, in any script.
bin/segcode text 23°C --format csv >linux.out
"$wineRun" cmd /c "$winBin\\segcode.exe" text 23°C --format csv >windows.out
cmp -s windows.out linux.out || fail "text 23°C through cmd differs: $(cat windows.out)"

# A console: the text is handed over as UTF-16, so it arrives as written whatever the console's
# code page, here the Cyrillic 866, and the answers of discover are read from the console.
bin/segcode text 23°C --format hex >linux.out
python3 "$consoleSession" -- "$wineRun" cmd /c \
    "chcp 866 >nul & $winBin\\segcode.exe text 23°C --format hex" >windows.out
cmp -s windows.out linux.out || fail "text 23°C on a console differs: $(cat windows.out)"
python3 "$consoleSession" --prompt "Which segment lights" --answers c,e,h,d,a,f,b,g -- \
    "$wineRun" bin/segcode.exe discover --format masks >windows.out
[ "$(tail -n 1 windows.out)" = "16,64,1,8,2,32,128,4" ] ||
    fail "discover on a console: $(cat windows.out)"

[ "$failures" -eq 0 ] || exit 1

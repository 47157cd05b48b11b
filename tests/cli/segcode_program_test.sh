#!/bin/sh
# Runs the built segcode from a scratch folder: the settings file beside it, the exit statuses,
# the single error line, a failing standard output, and that no file appears or changes.
# Usage: segcode_program_test.sh PATH_TO_SEGCODE [SANITIZED]
# SANITIZED is 1 for a build under the sanitizers, whose reserved address space no memory limit
# leaves room for; the check under a memory limit is then left out.
set -eu

built=$1
sanitized=${2:-0}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/work" "$scratch/elsewhere"
cp "$built" "$scratch/bin/segcode"
segcode=$scratch/bin/segcode
cd "$scratch/work"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect_output DESCRIPTION EXPECTED COMMAND...: standard output, status 0, nothing on stderr.
expect_output() {
    description=$1
    expected=$2
    shift 2
    status=0
    actual=$("$@" 2>"$scratch/stderr") || status=$?
    [ "$status" -eq 0 ] || fail "$description: status $status"
    [ "$actual" = "$expected" ] || fail "$description: printed '$actual', expected '$expected'"
    [ ! -s "$scratch/stderr" ] || fail "$description: wrote to stderr: $(cat "$scratch/stderr")"
}

# expect_fault DESCRIPTION MESSAGE COMMAND...: status 2, exactly MESSAGE on stderr, no output.
expect_fault() {
    description=$1
    message=$2
    shift 2
    status=0
    actual=$("$@" 2>"$scratch/stderr") || status=$?
    [ "$status" -eq 2 ] || fail "$description: status $status, expected 2"
    [ -z "$actual" ] || fail "$description: printed '$actual'"
    [ "$(cat "$scratch/stderr")" = "$message" ] ||
        fail "$description: stderr '$(cat "$scratch/stderr")', expected '$message'"
    [ "$(wc -l <"$scratch/stderr")" -eq 1 ] || fail "$description: stderr is not one line"
}

crlf() {
    printf '%s\r\n%s\r\n' "$1" "$2"
}

expect_output "default wiring without a settings file" "218. ,   0xDA
0b11011010" "$segcode" encode abdeg

# A settings file in the working folder is not the one beside the program.
crlf "   1   2   4   8  16  32  64 128" "TRUE" >"$scratch/work/segmentor.sav"
expect_output "file in the working folder ignored" "81. ,   0x51
0b01010001" "$segcode" encode abc

crlf "   1   2   4   8  16  32  64 128" "TRUE" >"$scratch/bin/segmentor.sav"
expect_output "wiring and Invert from segmentor.sav beside the program" "248. ,   0xF8
0b11111000" "$segcode" encode abc
expect_output "--no-invert outweighs the file" "7. ,   0x07
0b00000111" "$segcode" --no-invert encode abc

# Through a link the program is still the file it links to, and its folder is that file's.
ln -s "$segcode" "$scratch/elsewhere/segcode"
expect_output "file beside the linked program" "248. ,   0xF8
0b11111000" "$scratch/elsewhere/segcode" encode abc

expect_output "decode through the file" "segments    a b c" sh -c \
    "'$segcode' decode 0xF8 | grep '^segments'"

first_line=$("$segcode" --help | head -n 1)
[ "$first_line" = "Usage: segcode [OPTION]... COMMAND [ARGUMENT]" ] || fail "--help printed '$first_line'"
"$segcode" table --help >/dev/null 2>"$scratch/stderr" || fail "table --help failed"
[ ! -s "$scratch/stderr" ] || fail "table --help wrote to stderr"

expect_fault "no command" "segcode: no command given; try 'segcode --help'" "$segcode"
expect_fault "repeated segment" "segcode: segment 'a' is given twice" "$segcode" encode aba
expect_fault "byte out of range" "segcode: '256' is out of range; a byte is 0 to 255" \
    "$segcode" decode 256
expect_fault "missing --sav file" \
    "segcode: cannot read the settings file '$scratch/none.sav': No such file or directory" \
    "$segcode" table --sav "$scratch/none.sav"

if [ -w /dev/full ]; then
    status=0
    "$segcode" table >/dev/full 2>"$scratch/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "full output device: status $status, expected 1"
    [ "$(cat "$scratch/stderr")" = "segcode: cannot write the output" ] ||
        fail "full output device: stderr '$(cat "$scratch/stderr")'"
fi

# discover through a pipe: the questions on stderr, the wiring on stdout; an answer it cannot read
# or answers that end early stop it with status 2 and nothing on stdout.
expect_output "discover through a pipe" "order:cehdafbg" sh -c \
    "printf '%s\\n' c e h d a f b g | '$segcode' discover --format order 2>/dev/null"
questions=$(printf '%s\n' c e h d a f b g | "$segcode" discover --format order 2>&1 >/dev/null |
    grep -c '^Q[0-7]: put ') || true
[ "$questions" -eq 8 ] || fail "discover asked $questions questions on stderr, expected 8"
# expect_discover_fault ANSWERS MESSAGE: status 2, no output, MESSAGE as the last line on stderr.
expect_discover_fault() {
    status=0
    actual=$(printf '%s' "$1" | "$segcode" discover 2>"$scratch/stderr") || status=$?
    [ "$status" -eq 2 ] || fail "discover with answers '$1': status $status, expected 2"
    [ -z "$actual" ] || fail "discover with answers '$1' printed '$actual'"
    [ "$(tail -n 1 "$scratch/stderr")" = "$2" ] ||
        fail "discover with answers '$1': last stderr line '$(tail -n 1 "$scratch/stderr")'"
}
expect_discover_fault "a
b
c
" "segcode: the answers ended before Q3's; no wiring found"
expect_discover_fault "a
x
" "segcode: 'x' for Q1 is not a segment; answer a to h, or - for none"
expect_discover_fault "" "segcode: the answers ended before Q0's; no wiring found"

# An endless answer without a line end: discover refuses it once it passes the bound, quoting its
# start, with a memory limit far below what keeping the line would take.
if [ "$sanitized" != 1 ]; then
    status=0
    (
        ulimit -v 100000
        yes c | tr -d '\n' | timeout 60 "$segcode" discover >/dev/null 2>"$scratch/stderr"
    ) || status=$?
    [ "$status" -eq 2 ] || fail "discover of an endless line: status $status, expected 2"
    [ "$(tail -n 1 "$scratch/stderr")" = "segcode: the answer for Q0 is longer than 1024 bytes: \
'cccccccccccccccccccccccccccccccccccccccc'..." ] ||
        fail "discover of an endless line: last stderr line '$(tail -n 1 "$scratch/stderr")'"
fi

# Hostile arguments: every message is one line, control characters and bytes that are not UTF-8
# escaped, characters named as typed.
expect_fault "line end in a command" \
    "segcode: unknown command 'foo\\nbar'; the commands are table, font, text, encode, decode, \
wiring, discover, firmware, ports and help" "$segcode" "$(printf 'foo\nbar')"
expect_fault "escape sequence" \
    "segcode: unknown command '\\x1b]0;x\\x07'; the commands are table, font, text, encode, \
decode, wiring, discover, firmware, ports and help" "$segcode" "$(printf '\033]0;x\007')"
expect_fault "invalid UTF-8" \
    "segcode: the byte 0xC3 has no glyph in the font (see 'segcode help font')" \
    "$segcode" text "$(printf 'a\303')"
expect_fault "a character" \
    "segcode: 'é' (U+00E9) has no glyph in the font (see 'segcode help font')" "$segcode" text é
status=0
printf 'c\0\n' | "$segcode" discover >/dev/null 2>"$scratch/stderr" || status=$?
[ "$status" -eq 2 ] || fail "NUL in an answer: status $status, expected 2"
[ "$(tail -n 1 "$scratch/stderr")" = \
    "segcode: 'c\\x00' for Q0 is not a segment; answer a to h, or - for none" ] ||
    fail "NUL in an answer: last stderr line '$(tail -n 1 "$scratch/stderr")'"

# A negative number is an operand without --.
expect_output "text of a negative number" '"-"   0x40
"1"   0x06
"2."  0xDB
"5"   0x6D' "$segcode" text -12.5 --wiring order:abcdefgh --format hex
expect_fault "decode of a negative number" "segcode: '-1' is out of range; a byte is 0 to 255" \
    "$segcode" decode -1

# A clock's colon lights the points of the digits --colon names; the degree sign is a glyph, and
# decode names it. Each fault of the colon names the option, the digits or the shared LED.
expect_output "clock on two colon points" '"1"   0x06
"2:"  0xDB
"3"   0xCF
"4"   0x66' "$segcode" text 12:34 --digits 4 --colon=2,3 --wiring order:abcdefgh --format hex
expect_output "decode of the degree sign" "glyph       °" sh -c \
    "'$segcode' decode 0x63 --wiring order:abcdefgh | grep '^glyph'"
expect_fault "colon without --colon" \
    "segcode: ':' needs --colon N[,M], the digits from the left whose points light the colon" \
    "$segcode" text 12:34
expect_fault "colon on another digit" "segcode: the colon falls after digit 1; --colon says digit 2" \
    "$segcode" text 1:234 --digits 4 --colon 2
expect_fault "colon before every digit" \
    "segcode: the colon falls before digit 1; --colon says digits 2 and 3" \
    "$segcode" text :1234 --colon 2,3
expect_fault "colon digit beyond the text" \
    "segcode: --colon says digits 2 and 5, and the text takes 4 digits" \
    "$segcode" text 12:34 --colon 2,5
expect_fault "point and colon on one LED" \
    "segcode: the point of digit 2 is both a '.' and the colon; on such a module the two are one LED" \
    "$segcode" text 12.:34 --colon 2
for value in "" 0 1,2,3 2, ,2 x 256 -1 "2 3"; do
    expect_fault "--colon '$value'" \
        "segcode: --colon: '$value' is not one or two digits from 1 to 255, such as 2 or 2,3" \
        "$segcode" text 12:34 --colon "$value"
done
expect_fault "colon digit twice" "segcode: --colon: digit 2 is given twice" \
    "$segcode" text 12:34 --colon 2,0x2
expect_fault "--colon for another command" \
    "segcode: option '--colon' belongs to the text command only" "$segcode" table --colon 2

# A settings file made by wiring --format sav is read back by segcode as the window reads it.
"$segcode" wiring --wiring order:abcdefgh --invert --format sav >"$scratch/made.sav" ||
    fail "wiring --format sav failed"
expect_output "wiring from a made settings file" "order:abcdefgh" \
    "$segcode" wiring --sav "$scratch/made.sav" --format order
expect_output "Invert from a made settings file" "248. ,   0xF8
0b11111000" "$segcode" encode abc --sav "$scratch/made.sav"
rm -f "$scratch/made.sav"

# The C arrays compile without a warning and hold the bytes the hex format lists, so no glyph's
# comment (a quote, a backslash, a slash or a star) breaks the source.
c_bytes() {
    name=$1
    shift
    "$segcode" "$@" --format c >"$scratch/listing.h"
    cat >"$scratch/main.c" <<EOF
#include <stdio.h>
#include "listing.h"
int main(void) {
    size_t i;
    for (i = 0; i < sizeof $name; ++i)
        printf("0x%02X\\n", (unsigned)${name}[i]);
    return 0;
}
EOF
    cc -std=c99 -Wall -Wextra -Werror -pedantic -o "$scratch/main" "$scratch/main.c" >&2 &&
        "$scratch/main"
    status=$?
    rm -f "$scratch/listing.h" "$scratch/main.c" "$scratch/main"
    return $status
}
# expect_c_array NAME ARGS...: the array NAME that segcode ARGS prints compiles to the hex bytes.
expect_c_array() {
    name=$1
    shift
    compiled=$(c_bytes "$name" "$@") || fail "the C array of '$*' does not compile"
    [ "$compiled" = "$("$segcode" "$@" --format hex | sed 's/.* //')" ] ||
        fail "the C array of '$*' holds other bytes"
}
expect_c_array segment_codes table --dp
expect_c_array segment_font font --invert
expect_c_array segment_text text '12.5-/"\a' --digits=12 --flip

listing() {
    find "$scratch" -path "$scratch/stderr" -prune -o -print | sort | while read -r path; do
        if [ -f "$path" ] && [ ! -L "$path" ]; then
            echo "$path $(cksum <"$path")"
        else
            echo "$path"
        fi
    done
}
before=$(listing)
for args in "table" "table --format csv --dp" "encode abdeg --invert" "decode 0xDA" \
    "decode 7 --sav $scratch/bin/segmentor.sav" "encode zz" "font" "text 12.5 --digits 8" \
    "wiring --format sav" "discover --format sav"; do
    # shellcheck disable=SC2086
    "$segcode" $args </dev/null >/dev/null 2>&1 || true
done
[ "$(listing)" = "$before" ] || fail "a file appeared or changed"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"

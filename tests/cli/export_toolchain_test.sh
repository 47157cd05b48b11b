#!/bin/sh
# Feeds segcode's source exports to the toolchains that consume them (gcc, avr-gcc, python3 and
# MicroPython, rustc, iverilog, ghdl, as, avr-as) and compares the bytes each gives back with the bytes segcode
# prints in --format hex. A warning from any toolchain counts as a failure. The hardware decoders
# are walked over every index their port can carry, so their blank default is checked too.
# The wiring and discover commands give their wiring to python3 as JSON.
# Usage: export_toolchain_test.sh PATH_TO_SEGCODE PATH_TO_EXPORT_PROBE MICROPYTHON_FOLDER
#        PATH_TO_MICROPYTHON_IMPORT_MJS
set -eu

segcode=$1
probe=$2
micropython=$3
micropython_import=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# quiet COMMAND...: runs a toolchain step; its messages go to $scratch/log, and any message, as
# well as a failing status, makes the step fail.
quiet() {
    "$@" >"$scratch/log" 2>&1 || return 1
    [ ! -s "$scratch/log" ]
}

hex_bytes() {
    od -An -v -tx1 "$1" | tr -s ' \n' '\n\n' | grep . | tr a-f A-F
}

# The array, module or entity name for a listing kind, in snake case.
name_of() {
    case $1 in
    table) echo segment_codes ;;
    font) echo segment_font ;;
    text) echo segment_text ;;
    esac
}

# Each readback_FORMAT SOURCE KIND prints the bytes the toolchain got out of SOURCE, in upper-case
# hexadecimal, one a line, in index order; it works in the folder $work.

readback_c() {
    name=$(name_of "$2")
    cp "$1" "$work/listing.h"
    cat >"$work/main.c" <<EOF
#include <stdio.h>
#include "listing.h"
int main(void) {
    size_t i;
    for (i = 0; i < sizeof $name; ++i)
        printf("%02X\n", (unsigned)$name[i]);
    return 0;
}
EOF
    quiet gcc -std=c99 -Wall -Wextra -Werror -pedantic -o "$work/main" "$work/main.c" || return 1
    "$work/main"
}

# The bytes as avr-gcc lays them out in flash, then the same file built as a sketch's C++ that
# reads an entry back from flash.
readback_arduino() {
    name=$(name_of "$2")
    cp "$1" "$work/listing.c"
    quiet avr-gcc -mmcu=atmega328p -Os -std=c99 -Wall -Wextra -Werror -pedantic \
        -c -o "$work/listing.o" "$work/listing.c" || return 1
    printf '#include "listing.c"\nuint8_t entry(unsigned i) { return pgm_read_byte(&%s[i]); }\n' \
        "$name" >"$work/sketch.cpp"
    quiet avr-g++ -mmcu=atmega328p -Os -std=gnu++11 -Wall -Wextra -Werror \
        -c -o "$work/sketch.o" "$work/sketch.cpp" || return 1
    avr-objcopy -O binary -j .progmem.data "$work/listing.o" "$work/listing.bin"
    hex_bytes "$work/listing.bin"
}

# CPython imports the module, and MicroPython must give back the same bytes.
readback_python() {
    cp "$1" "$work/listing.py"
    name=$(name_of "$2" | tr a-z A-Z)
    (cd "$work" && python3 -B -c "
import listing
for byte in listing.$name:
    print('%02X' % byte)
") >"$work/cpython" || return 1
    node "$micropython_import" "$micropython" "$work/listing.py" "$name" >"$work/micropython" \
        2>"$scratch/log" || return 1
    cmp -s "$work/cpython" "$work/micropython" || {
        echo "MicroPython gave other bytes than CPython" >"$scratch/log"
        return 1
    }
    cat "$work/cpython"
}

# A program prints the array; a no_std library must take the same file without a warning.
readback_rust() {
    name=$(name_of "$2" | tr a-z A-Z)
    cp "$1" "$work/listing.rs"
    printf 'include!("listing.rs");\nfn main() {\n    for byte in %s.iter() {\n        println!("{:02X}", byte);\n    }\n}\n' \
        "$name" >"$work/main.rs"
    printf '#![no_std]\ninclude!("listing.rs");\n' >"$work/lib.rs"
    quiet rustc --edition 2018 -D warnings -o "$work/main" "$work/main.rs" || return 1
    quiet rustc --edition 2018 -D warnings --crate-type lib --emit metadata \
        -o "$work/liblisting.rmeta" "$work/lib.rs" || return 1
    "$work/main"
}

# The port and its width in bits for the hardware decoders; a text's index is the narrowest
# that reaches every digit, one bit at least.
hdl_port() {
    case $1 in
    table) echo "index 5" ;;
    font) echo "ch 8" ;;
    text)
        width=1
        while [ $((1 << width)) -lt "$2" ]; do
            width=$((width + 1))
        done
        echo "index $width"
        ;;
    esac
}

readback_verilog() {
    name=$(name_of "$2")
    set -- "$1" "$2" $(hdl_port "$2" "$3")
    port=$3
    width=$4
    cp "$1" "$work/listing.v"
    cat >"$work/bench.v" <<EOF
module bench;
    reg [$((width - 1)):0] $port;
    wire [7:0] code;
    integer i;
    $name decoder($port, code);
    initial begin
        for (i = 0; i < $((1 << width)); i = i + 1) begin
            $port = i;
            #1 \$display("%h", code);
        end
    end
endmodule
EOF
    quiet iverilog -g2001 -Wall -o "$work/bench" "$work/listing.v" "$work/bench.v" || return 1
    vvp -n "$work/bench" | tr a-f A-F
}

readback_vhdl() {
    name=$(name_of "$2")
    set -- "$1" "$2" $(hdl_port "$2" "$3")
    port=$3
    width=$4
    cp "$1" "$work/listing.vhd"
    cat >"$work/bench.vhd" <<EOF
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity bench is
end entity bench;

architecture walk of bench is
    signal $port : unsigned($((width - 1)) downto 0);
    signal code : std_logic_vector(7 downto 0);
begin
    decoder : entity work.$name port map ($port => $port, code => code);
    process
        variable row : line;
    begin
        for i in 0 to $(((1 << width) - 1)) loop
            $port <= to_unsigned(i, $width);
            wait for 1 ns;
            write(row, to_integer(unsigned(code)));
            writeline(output, row);
        end loop;
        wait;
    end process;
end architecture walk;
EOF
    quiet ghdl -a --std=93 --warn-error --workdir="$work" "$work/listing.vhd" "$work/bench.vhd" ||
        return 1
    # The decoder must also go through ghdl's synthesis, as it would on its way to an FPGA.
    ghdl --synth --std=93 --workdir="$work" "$name" >"$work/netlist.vhd" 2>"$scratch/log" &&
        [ ! -s "$scratch/log" ] || return 1
    # Before the first index is set, to_integer sees an undriven port; that is the bench's doing.
    ghdl --elab-run --std=93 --workdir="$work" bench --ieee-asserts=disable-at-0 |
        while read -r value; do
            printf '%02X\n' "$value"
        done
}

# The host's as and avr-as must both take the file and put the bytes under the global label.
readback_asm() {
    name=$(name_of "$2")
    cp "$1" "$work/listing.s"
    quiet avr-as -mmcu=atmega328p --fatal-warnings -o "$work/avr.o" "$work/listing.s" || return 1
    quiet as --fatal-warnings -o "$work/host.o" "$work/listing.s" || return 1
    avr-nm "$work/avr.o" | grep -q " T $name\$" || return 1
    nm "$work/host.o" | grep -q " T $name\$" || return 1
    avr-objcopy -O binary -j .text "$work/avr.o" "$work/avr.bin"
    objcopy -O binary -j .text "$work/host.o" "$work/host.bin"
    cmp -s "$work/avr.bin" "$work/host.bin" || return 1
    hex_bytes "$work/host.bin"
}

# The entries' codes, after checking the name, the wiring and the Invert choice it states.
readback_json() {
    python3 - "$1" "$(name_of "$2")" "$invert" <<'EOF'
import json
import sys
with open(sys.argv[1]) as source:
    listing = json.load(source)
assert listing["name"] == sys.argv[2], listing["name"]
assert listing["wiring"]["masks"] == [16, 64, 1, 8, 2, 32, 128, 4], listing["wiring"]
assert listing["invert"] == (sys.argv[3] == "yes"), listing["invert"]
for entry in listing["entries"]:
    print("%02X" % entry["code"])
EOF
}

# The bytes a decoder should give for every index: the entries in place (the font's from 0x20),
# the blank code everywhere else.
decoder_bytes() {
    kind=$1
    expected=$2
    blank=$3
    set -- $(hdl_port "$kind" "$(wc -l <"$expected")")
    first=0
    [ "$kind" = font ] && first=32
    awk -v first="$first" -v size=$((1 << $2)) -v blank="$blank" '
        { code[NR - 1 + first] = $0 }
        END { for (i = 0; i < size; ++i) print (i in code) ? code[i] : blank }' "$expected"
}

# check FORMAT KIND DESCRIPTION EXPECTED_BYTES SOURCE: the toolchain takes SOURCE and gives back
# EXPECTED_BYTES.
check() {
    format=$1
    kind=$2
    description="$format $3"
    expected=$4
    work=$scratch/work
    rm -rf "$work"
    mkdir "$work"
    blank=00
    [ "$invert" = yes ] && blank=FF
    case $format in
    verilog | vhdl) decoder_bytes "$kind" "$expected" "$blank" >"$scratch/want" ;;
    *) cp "$expected" "$scratch/want" ;;
    esac
    if ! "readback_$format" "$5" "$kind" "$(wc -l <"$expected")" >"$scratch/got"; then
        fail "$description: the toolchain refused it: $(cat "$scratch/log")"
        return
    fi
    if ! cmp -s "$scratch/want" "$scratch/got"; then
        fail "$description: bytes differ (expected, got):
$(diff "$scratch/want" "$scratch/got" | head -n 8)"
    fi
}

# A text with a clock's colon on the first digit, the degree sign, points at the start, in the
# middle and doubled, and the quotes, slashes and backslash that the font draws, which must leave
# every comment and string whole.
text='1:2°.Hi -/\"`[=]_ 4.2..'"'"

# segcode_listing KIND OPTION...: segcode's table, font or the text above.
segcode_listing() {
    kind=$1
    shift
    if [ "$kind" = text ]; then
        "$segcode" text "$text" --colon 1 "$@"
    else
        "$segcode" "$kind" "$@"
    fi
}

# The bytes of segcode's hex format: the last field of each line, without 0x.
segcode_bytes() {
    segcode_listing "$@" --format hex | awk '{ sub(/^0x/, "", $NF); print $NF }'
}

formats="arduino python rust verilog vhdl asm json"

for invert in no yes; do
    invert_option=--no-invert
    [ "$invert" = yes ] && invert_option=--invert

    for kind in table font text; do
        segcode_bytes "$kind" $invert_option >"$scratch/expected"
        for format in c $formats; do
            segcode_listing "$kind" --format "$format" $invert_option >"$scratch/source"
            check "$format" "$kind" "$kind, invert $invert" "$scratch/expected" "$scratch/source"
        done
    done

    # Every printable character and the degree sign as a glyph label, alone, before a point and
    # in the pairs that open or close comments, must leave every comment whole.
    "$probe" bytes $invert_option >"$scratch/expected"
    for format in $formats; do
        "$probe" "$format" $invert_option >"$scratch/source"
        check "$format" text "with every printable label, invert $invert" "$scratch/expected" \
            "$scratch/source"
    done
done

# check_wiring DESCRIPTION MASKS ORDER INVERT WARNINGS COMMAND...: python3 reads the wiring that
# COMMAND prints with --format json and finds those masks, that order: string (null for a wiring
# with none), that Invert choice and that many warnings.
check_wiring() {
    description=$1
    masks=$2
    order=$3
    invert=$4
    warnings=$5
    shift 5
    if ! "$@" --format json >"$scratch/wiring.json" 2>/dev/null; then
        fail "$description: segcode failed"
        return
    fi
    python3 - "$scratch/wiring.json" "$masks" "$order" "$invert" "$warnings" \
        >"$scratch/log" 2>&1 <<'EOF' || fail "$description: $(cat "$scratch/log")"
import json
import sys
path, masks, order, invert, warnings = sys.argv[1:]
with open(path) as source:
    wiring = json.load(source)
assert wiring["masks"] == [int(mask) for mask in masks.split(",")], wiring["masks"]
assert wiring["order"] == (None if order == "null" else order), wiring["order"]
assert wiring["invert"] == (invert == "yes"), wiring["invert"]
assert len(wiring["warnings"]) == int(warnings), wiring["warnings"]
EOF
}

check_wiring "wiring json, default" 16,64,1,8,2,32,128,4 order:cehdafbg no 0 \
    "$segcode" wiring --wiring order:cehdafbg
check_wiring "wiring json, a on two bits, inverted" 3,0,4,8,16,32,64,128 null yes 2 \
    "$segcode" wiring --wiring 3,0,4,8,16,32,64,128 --invert
printf 'a\nb\nc\nd\ne\nf\ng\n-\n' >"$scratch/answers"
check_wiring "discover json, h on no bit" 1,2,4,8,16,32,64,0 order:abcdefg- no 2 \
    "$segcode" discover <"$scratch/answers"

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "every export gave back segcode's bytes"

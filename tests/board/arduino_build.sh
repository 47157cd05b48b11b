#!/bin/sh
# Builds what the Arduino IDE builds for an Uno, with Debian's avr-gcc and Arduino AVR core and the
# IDE's flags: the core once, as an archive, and then a sketch linked against it. WString.cpp does
# not compile with these flags and the firmware uses no String, so the core leaves it out. The
# sketch is the one segcode writes for the pins, kept beside the firmware as NAME.ino; it gets the
# IDE's one addition, the include of Arduino.h, and must compile without a warning.
# Usage: arduino_build.sh core CORE_ARCHIVE
#        arduino_build.sh sketch SEGCODE PINS CORE_ARCHIVE NAME.elf
set -eu

arduino=/usr/share/arduino/hardware/arduino/avr
core=$arduino/cores/arduino
flags="-mmcu=atmega328p -DF_CPU=16000000L -DARDUINO_AVR_UNO -DARDUINO_ARCH_AVR -Os
    -ffunction-sections -fdata-sections -I$core -I$arduino/variants/standard"
cxxflags="-std=gnu++11 -fpermissive -fno-exceptions"

case $1 in
core)
    archive=$2
    work=$(mktemp -d "${archive%/*}/core.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    for source in "$core"/*.c "$core"/*.cpp "$core"/*.S; do
        name=${source##*/}
        case $name in
        WString.cpp) continue ;;
        *.c) avr-gcc $flags -c "$source" -o "$work/$name.o" ;;
        *.cpp) avr-g++ $flags $cxxflags -c "$source" -o "$work/$name.o" ;;
        *.S) avr-gcc $flags -x assembler-with-cpp -c "$source" -o "$work/$name.o" ;;
        esac
    done
    rm -f "$archive"
    avr-ar rcs "$archive" "$work"/*.o
    ;;
sketch)
    segcode=$2 pins=$3 archive=$4 firmware=$5
    sketch=${firmware%.elf}.ino
    work=$(mktemp -d "${firmware%/*}/sketch.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    "$segcode" firmware --pins "$pins" >"$sketch"
    { printf '#include <Arduino.h>\n#line 1 "%s"\n' "${sketch##*/}"; cat "$sketch"; } >"$work/sketch.cpp"
    avr-g++ $flags $cxxflags -Wall -Wextra -Werror -c "$work/sketch.cpp" -o "$work/sketch.o"
    avr-gcc -mmcu=atmega328p -Os -Wl,--gc-sections -o "$firmware" "$work/sketch.o" "$archive" -lm
    ;;
*)
    echo "usage: arduino_build.sh core CORE_ARCHIVE | sketch SEGCODE PINS CORE_ARCHIVE NAME.elf" >&2
    exit 2
    ;;
esac

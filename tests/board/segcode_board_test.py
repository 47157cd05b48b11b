#!/usr/bin/env python3
"""segcode on a board: the sketch that segcode firmware writes, built for an Uno and run on the
simulated one, must show on its pins exactly the byte that encode, decode and text print with
--serial, under another wiring and --invert too, and discover --serial must find a display's
wiring by driving the port itself, one bit at a time, with only the answers typed.

Usage: segcode_board_test.py [--wine WINE_RUN --linux LINUX_SEGCODE] SEGCODE SIMULATED_BOARD
                             FIRMWARE.elf PINS
PINS are the board's pins for Q0 to Q7 that the firmware was written for, e.g. 2,3,4,5,6,7,8,9.
With --wine, SEGCODE is segcode.exe, run under Wine in the prefix WINEPREFIX names, where the
board's pseudo-terminal is the port COM7; what it prints is compared with what the Linux segcode
prints without --serial, and segcode.exe also lists the ports the registry names, and says so
when a COM port is missing or nothing answers on one.
"""
import argparse
import os
import re
import shutil
import sys
import tempfile

from simulated_uno import DEFAULT_MASKS, Checks, FakeDevice, SimulatedUno, discover, run

BYTE_LINE = re.compile(r"^(\d+)\. ,   0x([0-9A-F]{2})$", re.M)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine")
    parser.add_argument("--linux")
    parser.add_argument("segcode")
    parser.add_argument("harness")
    parser.add_argument("firmware")
    parser.add_argument("pins")
    options = parser.parse_args()
    pins = [int(pin) for pin in options.pins.split(",")]
    checks = Checks()
    folder = tempfile.mkdtemp(prefix="segcode-board-")
    try:
        with SimulatedUno(options.harness, options.firmware, folder) as uno:
            segcode, port = segcode_on(options, uno, folder)
            check_start(checks, uno, pins)
            plain = [options.linux] if options.wine else segcode
            check_bytes_shown(checks, segcode, plain, port, uno, pins)
            check_discovery(checks, segcode, port, uno, pins)
        if options.wine:
            check_windows_ports(checks, segcode)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return checks.finish()


def segcode_on(options, uno, folder):
    """The command that runs segcode, and the name it reaches the board by."""
    if not options.wine:
        return [options.segcode], uno.port
    map_com7(uno.terminal)
    return [options.wine, options.segcode], "COM7"


def map_com7(terminal):
    """Wine takes a link in the prefix's dosdevices folder as the COM port of that name."""
    com = os.path.join(os.environ["WINEPREFIX"], "dosdevices", "com7")
    if os.path.lexists(com):
        os.unlink(com)
    os.symlink(terminal, com)


def check_windows_ports(checks, segcode):
    """ports lists the COM ports of the system's device map by number, each with its driver's
    device; a missing COM port and one where nothing answers are one line each."""
    wine = segcode[:-1]
    for device, name in (("\\Device\\Segmentor12", "COM12"), ("\\Device\\Segmentor7", "COM7")):
        run(wine + ["reg", "add", "HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM", "/v", device, "/d", name,
                    "/f"])
    status, out, err, _ = run(segcode + ["ports"])
    checks.equal(status, 0, f"ports: the status ({err.strip()})")
    lines = out.splitlines()
    names = [line.split("  ")[0] for line in lines]
    if "COM7  \\Device\\Segmentor7" not in lines or "COM12  \\Device\\Segmentor12" not in lines:
        checks.fail(f"ports: {out!r}")
    checks.equal(names, sorted(names, key=lambda name: int(name[3:])), "ports: their order")

    status, out, err, _ = run(segcode + ["encode", "a", "--serial", "COM9"])
    checks.equal((status, err), (2, "segcode: there is no serial port 'COM9'; 'segcode ports' lists "
                                    "the ports\n"), "a missing COM port")
    status, out, err, _ = run(segcode + ["encode", "a", "--serial", "C:\\windows\\win.ini"])
    checks.equal((status, err), (2, "segcode: 'C:\\windows\\win.ini' is not a serial port\n"),
                 "a file")
    silent = FakeDevice()
    map_com7(silent.port)
    try:
        status, out, err, seconds = run(segcode + ["encode", "a", "--serial", "COM7"])
    finally:
        silent.close()
    checks.equal((status, err), (2, "segcode: no answer from 'COM7' within 4 seconds: is the "
                                    "board's firmware from this program loaded, at 115200 baud?\n"),
                 "a COM port where nothing answers")
    if seconds > 10:
        checks.fail(f"a COM port where nothing answers: took {seconds:.1f} s")


def check_start(checks, uno, pins):
    """The firmware greets with every one of its pins an output, low."""
    levels, line = uno.last()
    checks.equal(line, "Segmentor board 1", "the board's greeting")
    checks.equal(uno.byte_on(pins), 0, "the pins at the start")
    others = [pin for pin in range(20) if pin not in pins and pin > 1]
    checks.equal("".join(levels[pin] for pin in others), "-" * len(others),
                 "the pins the firmware does not drive")


def check_bytes_shown(checks, segcode, plain_segcode, port, uno, pins):
    """Each command prints what plain_segcode prints without --serial, and the board's pins show
    the byte it names: the one printed, or BYTE itself for decode."""
    rows = [
        ("encode, default wiring", ["encode", "abdeg"], 0xDA),
        ("encode, another wiring", ["encode", "abcdefg", "--wiring", "order:abcdefgh"], 0x7F),
        ("encode under --invert", ["encode", "abdeg", "--invert"], 0x25),
        ("encode on a turned display", ["encode", "acdefg", "--flip"], 0xF9),
        ("encode nothing", ["encode", ""], 0x00),
        ("encode at another speed", ["encode", "h", "--baud", "9600"], 0x04),
        ("decode", ["decode", "0xA5"], 0xA5),
        ("decode under --invert gives the board BYTE", ["decode", "0x3C", "--invert"], 0x3C),
        ("text of one digit", ["text", "7", "--wiring", "order:abcdefgh", "--format", "hex"],
         0x07),
        ("text with its point under --invert", ["text", "8.", "--invert", "--format", "dec"],
         0x00),
    ]
    for what, args, byte in rows:
        plain = run(plain_segcode + args)
        status, out, err, _ = run(segcode + args + ["--serial", port])
        if status != 0:
            checks.fail(f"{what}: status {status}: {err.strip()}")
            continue
        checks.equal(out, plain[1], f"{what}: the output")
        checks.equal(err, plain[2], f"{what}: the messages")
        checks.equal(uno.last()[1], f"ok {byte:02X}", f"{what}: the board's answer")
        checks.equal(uno.byte_on(pins), byte, f"{what}: the pins")
        printed = BYTE_LINE.search(out)
        if args[0] == "encode" and (not printed or int(printed.group(1)) != byte):
            checks.fail(f"{what}: the byte printed is not the byte shown: {out!r}")


def check_discovery(checks, segcode, port, uno, pins):
    """Discovery finds the wiring of the display on the board with no byte typed by hand, and
    leaves the display dark."""
    rows = [
        ("the default wiring", DEFAULT_MASKS, False, [], "order:cehdafbg\n"),
        ("a driver library's wiring, lit by a low level", (1, 2, 4, 8, 16, 32, 64, 128), True,
         ["--invert"], "order:abcdefgh\n"),
    ]
    for what, masks, invert, options, wiring in rows:
        command = segcode + ["discover", "--serial", port, "--format", "order"] + options
        status, out, err = discover(checks, command, uno, pins, masks, invert,
                                    f"discovery of {what}")
        if status is None:
            continue
        checks.equal(status, 0, f"discovery of {what}: the status ({err.strip()})")
        checks.equal(out, wiring, f"discovery of {what}: the wiring found")
        checks.equal(uno.byte_on(pins), 0xFF if invert else 0x00,
                     f"discovery of {what}: the display at the end")


if __name__ == "__main__":
    sys.exit(main())

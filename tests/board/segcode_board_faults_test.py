#!/usr/bin/env python3
"""segcode --serial against everything that is not a working board: a pseudo-terminal where
nothing answers, a missing device, a file, a port another program holds, a device that answers
something else or at another speed, a board of another protocol version, a board that stops
answering and one that goes away in the middle of a command. Each must end in one line on
standard error and status 2, within its timeout and never later; what the command prints before
it reaches the board is printed all the same.

Usage: segcode_board_faults_test.py SEGCODE
"""
import fcntl
import os
import shutil
import sys
import tempfile

from simulated_uno import Checks, FakeDevice, board, run

ENCODE_OUTPUT = "218. ,   0xDA\n0b11011010\n"


def main():
    segcode = sys.argv[1]
    checks = Checks()
    folder = tempfile.mkdtemp(prefix="segcode-faults-")
    try:
        with open(os.path.join(folder, "file"), "w") as file:
            file.write("not a port\n")
        check_faults(checks, segcode, folder)
        check_discovery_that_fails(checks, segcode)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return checks.finish()


def check_faults(checks, segcode, folder):
    # Each row: what, the device (None for a path of its own), the path when there is no device,
    # the message after "segcode: " with PORT for the port's name, and the most seconds it may
    # take.
    rows = [
        ("a bare pseudo-terminal where nothing answers", lambda: FakeDevice(), None,
         "no answer from 'PORT' within 4 seconds: is the board's firmware from this program "
         "loaded, at 115200 baud?", 6),
        ("a missing device", None, os.path.join(folder, "ttyACM9"),
         "there is no serial port 'PORT'; 'segcode ports' lists the ports", 2),
        ("a file", None, os.path.join(folder, "file"), "'PORT' is not a serial port", 2),
        ("a device that answers something else", lambda: FakeDevice(lambda line: b"AT+OK\r\n"),
         None, "the device on 'PORT' is no Segmentor board at 115200 baud: it sent 'AT+OK'", 6),
        ("a device at another speed", lambda: FakeDevice(hello=b"\xf8\x80\x00\xe0\xfe"), None,
         "the device on 'PORT' is no Segmentor board at 115200 baud: it sent "
         "'\\xf8\\x80\\x00\\xe0\\xfe' and no line end", 6),
        ("a board of another protocol version",
         lambda: FakeDevice(lambda line: b"Segmentor board 2\r\n" if line == b"?" else b""),
         None, "the board on 'PORT' speaks version 2 of the protocol and this program version "
         "1: load the firmware this program writes onto the board", 2),
        ("a board that answers another byte", lambda: FakeDevice(board(lambda line: b"ok 00\r\n")),
         None, "the board on 'PORT' answered 0xDA with 'ok 00'", 2),
        ("a board that stops answering", lambda: FakeDevice(board(lambda line: b"")), None,
         "the board on 'PORT' did not answer 0xDA within 1 second", 3),
        ("a board that goes away mid-command", lambda: FakeDevice(board(lambda line: None)), None,
         "the board on 'PORT' went away", 2),
        ("a port another program holds", busy_device, None,
         "the serial port 'PORT' is busy: another program has it open", 2),
    ]
    for what, make, path, message, most in rows:
        device = make() if make else None
        port = device.port if device else path
        try:
            status, out, err, seconds = run([segcode, "encode", "abdeg", "--serial", port])
        finally:
            if device:
                device.close()
        checks.equal(status, 2, f"{what}: the status")
        checks.equal(err, "segcode: " + message.replace("PORT", port) + "\n", f"{what}: the message")
        checks.equal(out, ENCODE_OUTPUT, f"{what}: the output")
        if seconds > most:
            checks.fail(f"{what}: took {seconds:.1f} s, more than {most}")


def busy_device():
    """A device whose port a serial monitor holds and locks, as programs that keep a port to
    themselves do."""
    device = FakeDevice(board(lambda line: b"ok " + line + b"\r\n"))
    device.monitor = os.open(device.port, os.O_RDWR | os.O_NOCTTY)
    fcntl.flock(device.monitor, fcntl.LOCK_EX | fcntl.LOCK_NB)
    close = device.close
    device.close = lambda: (os.close(device.monitor), close())
    return device


def check_discovery_that_fails(checks, segcode):
    """A board that goes away at Q3's byte ends discovery with one line and nothing printed."""
    device = FakeDevice(board(lambda line: None if line == b"08" else b"ok " + line + b"\r\n"))
    try:
        status, out, err, _ = run([segcode, "discover", "--serial", device.port],
                                  b"c\ne\nh\nd\na\nf\nb\ng\n")
    finally:
        device.close()
    checks.equal(status, 2, "discovery on a board that goes away: the status")
    checks.equal(out, "", "discovery on a board that goes away: the output")
    lines = err.splitlines()
    checks.equal(lines[-1:], [f"segcode: the board on '{device.port}' went away"],
                 "discovery on a board that goes away: the last message")
    checks.equal(len(lines), 4, "discovery on a board that goes away: Q0 to Q2 asked, then the fault")


if __name__ == "__main__":
    sys.exit(main())

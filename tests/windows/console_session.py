#!/usr/bin/env python3
"""Runs a Windows console program under Wine on a terminal of its own, as a person at a console
would: Wine's console then stands between the program and the terminal, as conhost does on
Windows. Each time the output shows the prompt once more, the next answer is typed and Enter
pressed. The output is printed as a person reads it, without the terminal's control sequences
and carriage returns, and the program's exit status is the script's.

Usage: console_session.py [--prompt TEXT --answers A,B,...] -- COMMAND...
"""
import argparse
import os
import pty
import re
import select
import subprocess
import sys
import time

# A safety net for a program that never ends, not a measure of speed.
DEADLINE_SECONDS = 300
# A person answers once the question has stood still for a moment, and presses Enter after the
# answer; Wine's console takes keys typed all at once before it reads as a line of their own.
PAUSE_SECONDS = 0.5
CONTROL_SEQUENCE = re.compile(rb"\x1b(\[[0-9;?]*[A-Za-z]|\][^\x07]*\x07|[()][A-Za-z0-9]|[=>])")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--prompt", default="")
    parser.add_argument("--answers", default="")
    parser.add_argument("command", nargs="+")
    options = parser.parse_args()
    answers = [a for a in options.answers.split(",") if a] if options.prompt else []

    controller, terminal = pty.openpty()
    program = subprocess.Popen(options.command, stdin=terminal, stdout=terminal, stderr=terminal,
                               start_new_session=True)
    os.close(terminal)
    output = b""
    typed = 0
    quiet_since = time.monotonic()
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        ready, _, _ = select.select([controller], [], [], 0.1)
        if ready:
            try:
                chunk = os.read(controller, 4096)
            except OSError:
                break
            if not chunk:
                break
            output += chunk
            quiet_since = time.monotonic()
        elif program.poll() is not None:
            break
        seen = CONTROL_SEQUENCE.sub(b"", output).count(options.prompt.encode()) if answers else 0
        if typed < len(answers) and seen > typed and \
                time.monotonic() - quiet_since > PAUSE_SECONDS:
            os.write(controller, answers[typed].encode())
            time.sleep(PAUSE_SECONDS)
            os.write(controller, b"\r")
            typed += 1
    else:
        program.kill()
        print("console_session: the program did not end", file=sys.stderr)
    status = program.wait()
    os.close(controller)
    text = CONTROL_SEQUENCE.sub(b"", output).replace(b"\r", b"")
    sys.stdout.buffer.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main())

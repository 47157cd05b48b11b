"""What the board tests share: the simulated Uno (simulated_board.c) started and read, fake
devices on pseudo-terminals, a program run with a deadline so that a hang fails instead of stalling
the run, a display wired to the board's pins that says which segments a byte lights, and discovery
driven as a person answers it.
"""
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty

# A safety net for a program that never ends, not a measure of speed.
DEADLINE_SECONDS = 30
SEGMENTS = "abcdefgh"
# The wiring the window starts with, segment a to h: the masks of their port bits.
DEFAULT_MASKS = (16, 64, 1, 8, 2, 32, 128, 4)
GREETING = b"Segmentor board 1\r\n"


class Checks:
    """Counts failures and tells each one as it happens."""

    def __init__(self):
        self.failures = 0

    def fail(self, message):
        print("FAIL: " + message, file=sys.stderr)
        self.failures += 1

    def equal(self, got, expected, what):
        if got != expected:
            self.fail(f"{what}: got {got!r}, expected {expected!r}")

    def finish(self):
        if self.failures:
            print(f"{self.failures} check(s) failed", file=sys.stderr)
            return 1
        print("all checks passed")
        return 0


def run(command, answers=b"", deadline=DEADLINE_SECONDS):
    """Runs a program with answers on standard input; its status, output and error output as
    text, and the seconds it took. A program still running at the deadline is killed and reported
    as status None. The output goes to files, so that a process the program leaves behind (Wine's
    services) cannot keep it open."""
    started = time.monotonic()
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=out, stderr=err,
                                   start_new_session=True)
        try:
            process.communicate(answers, timeout=deadline)
            status = process.returncode
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            status = None
        out.seek(0)
        err.seek(0)
        return status, out.read().decode("utf-8", "replace"), \
            err.read().decode("utf-8", "replace"), time.monotonic() - started


class SimulatedUno:
    """The simulated board with a firmware, its serial port at self.port (a link to its
    pseudo-terminal), and its pins as the log reads them."""

    def __init__(self, harness, firmware, folder, name="uno"):
        self.port = os.path.join(folder, name)
        self.log = os.path.join(folder, name + ".log")
        with open(os.path.join(folder, name + ".err"), "wb") as errors:
            self.process = subprocess.Popen([harness, firmware, self.port, self.log],
                                            stdout=errors, stderr=errors)
        # The firmware runs once it has greeted.
        for _ in range(100):
            if self.lines():
                break
            time.sleep(0.1)
        if not self.lines():
            self.stop()
            raise RuntimeError("the simulated board did not start")
        # The pseudo-terminal itself, for a program that cannot follow the link.
        self.terminal = os.readlink(self.port)

    def lines(self):
        """What the log holds: each line the board sent, with the pin levels as it ended it."""
        try:
            with open(self.log, encoding="latin-1") as log:
                return [line.rstrip("\n").split(" ", 1) for line in log if line.endswith("\n")]
        except FileNotFoundError:
            return []

    def last(self):
        return self.lines()[-1]

    def byte_on(self, pins):
        """The byte the pins for Q0 to Q7 show as the board sent its last line; None when one of
        them is no output."""
        levels = self.last()[0]
        if any(levels[pin] not in "01" for pin in pins):
            return None
        return sum(1 << bit for bit, pin in enumerate(pins) if levels[pin] == "1")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *details):
        self.stop()


def lit_segments(byte, masks, invert):
    """The letters of the segments a byte lights on a display wired with masks: those with a port
    bit on, and on a display lit by a low level (invert) those with a bit off."""
    on = byte ^ 0xFF if invert else byte
    return "".join(SEGMENTS[s] for s in range(8) if on & masks[s])


def discover(checks, command, uno, pins, masks, invert, what):
    """Runs segcode discover --serial as a person does: at each question, looks at the display the
    board drives and answers the segment that lights. Returns the status, the output and the
    messages."""
    with tempfile.TemporaryFile() as out:
        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=out,
                                   stderr=subprocess.PIPE, start_new_session=True)
        deadline = time.monotonic() + DEADLINE_SECONDS
        messages = b""
        try:
            for bit in range(8):
                while messages.count(b"\n") <= bit:
                    chunk = read_before(process.stderr, deadline)
                    if not chunk:
                        raise RuntimeError(f"no question for Q{bit}; so far {messages!r}")
                    messages += chunk
                question = messages.decode().splitlines()[bit]
                shown = uno.byte_on(pins)
                expected = 1 << bit ^ (0xFF if invert else 0)
                if not question.startswith(f"Q{bit}: the board shows 0x{expected:02X} "):
                    checks.fail(f"{what}: question {question!r}")
                checks.equal(shown, expected, f"{what}: the pins at Q{bit}'s question")
                lit = lit_segments(shown or 0, masks, invert)
                try:
                    process.stdin.write((lit if len(lit) == 1 else "-").encode() + b"\n")
                    process.stdin.flush()
                except BrokenPipeError:
                    raise RuntimeError(f"segcode ended before Q{bit}'s answer: {messages!r}")
            process.stdin.close()
            process.wait(max(deadline - time.monotonic(), 1))
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            checks.fail(f"{what}: {error}")
            return None, "", ""
        # What it wrote last, without waiting for a process it left behind.
        while chunk := read_before(process.stderr, time.monotonic() + 0.5):
            messages += chunk
        process.stderr.close()
        out.seek(0)
        return process.returncode, out.read().decode(), messages.decode()


def read_before(stream, deadline):
    """What a pipe gives before the deadline; empty at its end or at the deadline."""
    ready, _, _ = select.select([stream], [], [], max(deadline - time.monotonic(), 0))
    return os.read(stream.fileno(), 4096) if ready else b""


class FakeDevice:
    """A pseudo-terminal whose far side sends hello when the host's first bytes come, as a board
    that resets when its port is opened greets, and answers each line the host sends with
    answer(line), bytes to send back or None to go away."""

    def __init__(self, answer=None, hello=b""):
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave, termios.TCSANOW)
        self.port = os.ttyname(self.slave)
        self.answer = answer
        self.hello = hello
        self.stopping = False
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        pending = b""
        while not self.stopping and self.master >= 0:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if not ready:
                continue
            try:
                pending += os.read(self.master, 1024)
            except OSError:
                return
            if self.hello:
                os.write(self.master, self.hello)
                self.hello = b""
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                reply = self.answer(line) if self.answer else b""
                if reply is None:
                    os.close(self.master)
                    self.master = -1
                    return
                if reply:
                    os.write(self.master, reply)

    def close(self):
        self.stopping = True
        self.thread.join()
        for fd in (self.master, self.slave):
            if fd >= 0:
                os.close(fd)


def board(on_put):
    """A board that greets when asked and answers a byte with on_put(byte's line)."""
    return lambda line: GREETING if line == b"?" else on_put(line) if line else b""

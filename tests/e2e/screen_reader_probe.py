"""Reads the running Segmentor window as a screen reader does, over AT-SPI, and presses segments
with the real mouse: the segments' names and lit states, the readout's code as text and
description after each press together with the events announcing it, and the picture's button.

Usage: screen_reader_probe.py PID  (with DISPLAY and DBUS_SESSION_BUS_ADDRESS of the session)
Prints what it reads; exits with 1 and the reason on the first mismatch.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

SEGMENT_NAMES = [
    "Сегмент a, верхний",
    "Сегмент b, правый верхний",
    "Сегмент c, правый нижний",
    "Сегмент d, нижний",
    "Сегмент e, левый нижний",
    "Сегмент f, левый верхний",
    "Сегмент g, средний",
    "Сегмент h, точка",
]
READOUT_NAME = "Код для порта"
PICTURE_NAME = "Справка"
PICTURE_HINT = "https://segmentor.example.org"

# Presses in order, by segment letter, and the readout after each with the default wiring.
PRESSES = [("d", "8. ,   0x08"), ("b", "72. ,   0x48"), ("d", "64. ,   0x40")]

WAIT_SECONDS = 10


class Mismatch(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Mismatch(message)


def pump_until(done, seconds=WAIT_SECONDS):
    """Lets AT-SPI deliver events until done() holds; False after the deadline."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if done():
            return True
        time.sleep(0.05)
    return False


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        yield child
        yield from descendants(child)


def find(app, role, name):
    for node in descendants(app):
        if node.getRole() == role and node.name == name:
            return node
    raise Mismatch(f"no {pyatspi.Role(role)} named {name!r}")


def lit(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def text_of(node):
    return node.queryText().getText(0, -1)


def lit_letters(segments):
    return "".join(letter for letter, node in segments.items() if lit(node))


def press(node):
    """A left click in the middle of the control, found from its place on the screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    expect(
        pump_until(lambda: subprocess.run(["xdotool", "getmouselocation"], capture_output=True,
                                          text=True).stdout.startswith(f"x:{x} y:{y} ")),
        f"the pointer did not reach ({x}, {y})")
    subprocess.run(["xdotool", "click", "1"], check=True)


def main():
    pid = int(sys.argv[1])
    app = None

    def found():
        nonlocal app
        app = application(pid)
        return app is not None

    expect(pump_until(found), f"no application with process {pid} on the AT-SPI bus")
    print(f"   the window's application is on the AT-SPI bus as {app.name!r}")

    segments = {}
    for letter, name in zip("abcdefgh", SEGMENT_NAMES):
        segments[letter] = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    expect(lit_letters(segments) == "", f"lit at start: {lit_letters(segments)}")
    print("   eight segment buttons by name, none lit")

    readout = find(app, pyatspi.ROLE_LABEL, READOUT_NAME)
    expect(text_of(readout) == "0. ,   0x00", f"the readout's text is {text_of(readout)!r}")
    print(f"   the readout reads {text_of(readout)!r}")

    picture = find(app, pyatspi.ROLE_PUSH_BUTTON, PICTURE_NAME)
    expect(picture.description == PICTURE_HINT, f"the picture says {picture.description!r}")
    actions = picture.queryAction()
    action_names = [actions.getName(i) for i in range(actions.nActions)]
    expect("Press" in action_names, f"the picture's actions are {action_names}")
    print(f"   the picture is the button {PICTURE_NAME!r} with the action Press")

    announced = []

    def on_event(event):
        if event.source == readout:
            announced.append(event.type)

    pyatspi.Registry.registerEventListener(
        on_event, "object:text-changed", "object:property-change:accessible-description")

    lit_now = set()
    for letter, code in PRESSES:
        announced.clear()
        press(segments[letter])
        lit_now ^= {letter}
        expect(pump_until(lambda: any(t.startswith("object:text-changed:insert")
                                      for t in announced)),
               f"no text-changed event from the readout after pressing {letter}; got {announced}")
        expect(pump_until(lambda: "object:property-change:accessible-description" in announced),
               f"no description change from the readout after pressing {letter}")
        expect(text_of(readout) == code, f"after pressing {letter} the readout's text is "
               f"{text_of(readout)!r}, not {code!r}")
        expect(readout.description == code,
               f"after pressing {letter} the readout's description is {readout.description!r}")
        expected = "".join(sorted(lit_now))
        expect(pump_until(lambda: lit_letters(segments) == expected),
               f"lit after pressing {letter}: {lit_letters(segments)!r}, not {expected!r}")
        print(f"   pressed {letter}: text and description {code!r}, announced, lit {expected!r}")

    pyatspi.Registry.deregisterEventListener(
        on_event, "object:text-changed", "object:property-change:accessible-description")


if __name__ == "__main__":
    try:
        main()
    except Mismatch as mismatch:
        print(f"FAIL: {mismatch}", file=sys.stderr)
        sys.exit(1)

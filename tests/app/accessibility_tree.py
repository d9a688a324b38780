#!/usr/bin/python3
"""Reads the running program's accessibility tree from outside, as a screen reader does, and drives it
by keys alone.

  accessibility_tree.py <program pid> <X window id>

Started by accessibility_tree_x11.sh, which runs the program with a private session bus and
accessibility bus on an X server. Checks:
  - every showing, enabled object in the main window (its docks included) whose role makes it a
    control has a non-empty name, and every value control (slider, spin button, ...) a value;
  - no showing object is a nameless "filler" that stands where a control is drawn: a filler with no
    children, or one whose children cover only a small part of it, is a custom-painted control that
    tells a reader nothing;
  - keys alone reach the quick colors, the history and a channel slider, and what they pick there
    becomes the main color, read back through the main color box's value and the hex field;
  - a reader hears of it: the focus moving over the quick colors' cells, the slider's new value and the
    main color box's new color arrive as events.
Every offender is listed with its path before the test fails.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "slider", "spin button", "text",
    "entry", "password text", "combo box", "list", "list item", "list box", "table", "table cell",
    "tree", "tree table", "tree item", "page tab", "menu item", "check menu item", "radio menu item",
    "scroll bar", "dial", "link",
}
VALUE_ROLES = {"slider", "spin button", "scroll bar", "dial", "progress bar"}
# Below this share of its area covered by children, a filler is a control drawn by hand, not a box.
CONTAINER_COVER = 0.2
# A filler thinner than this is a separator line.
SEPARATOR_WIDTH = 10



def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def states(accessible):
    return accessible.get_state_set()


def has_state(accessible, state):
    return states(accessible).contains(state)


def label(accessible, index):
    role = accessible.get_role_name()
    name = accessible.get_name() or ""
    return f"{role} '{name}'" if name else f"{role}#{index}"


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for _ in range(100):
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_process_id() == pid:
                return application
        time.sleep(0.1)
    fail(f"the program (pid {pid}) never appeared on the accessibility bus")


def find_main_frame(application):
    for index in range(application.get_child_count()):
        child = application.get_child_at_index(index)
        if child.get_role_name() == "frame" and (child.get_name() or "").startswith("Pigmentra v1.5 Pro"):
            return child
    fail("the main window is not in the program's accessibility tree")


def area(extents):
    return max(extents.width, 0) * max(extents.height, 0)


def children_of(accessible):
    return [accessible.get_child_at_index(index) for index in range(accessible.get_child_count())]


def check_tree(frame):
    """Returns the offenders as (path, reason), every showing and enabled object visited."""
    offenders = []

    def visit(accessible, path):
        state = states(accessible)
        if not state.contains(Atspi.StateType.SHOWING):
            return
        role = accessible.get_role_name()
        name = (accessible.get_name() or "").strip()
        enabled = state.contains(Atspi.StateType.ENABLED)
        children = [child for child in children_of(accessible) if child is not None]
        if enabled and role in CONTROL_ROLES and not name:
            offenders.append((path, f"a {role} without a name"))
        if enabled and role in VALUE_ROLES:
            if "Value" not in accessible.get_interfaces():
                offenders.append((path, f"a {role} without a value"))
        if enabled and role == "filler":
            extents = accessible.get_extents(Atspi.CoordType.SCREEN)
            thin = min(extents.width, extents.height) < SEPARATOR_WIDTH
            covered = sum(area(child.get_extents(Atspi.CoordType.SCREEN)) for child in children
                          if has_state(child, Atspi.StateType.SHOWING))
            if not thin and area(extents) > 0 and covered < CONTAINER_COVER * area(extents):
                offenders.append((path, f"a nameless filler of {extents.width}x{extents.height} where a "
                                        "control is drawn (it should have a role, a name and a value)"))
        for index, child in enumerate(children):
            visit(child, f"{path} > {label(child, index)}")

    visit(frame, label(frame, 0))
    return offenders


def find(root, predicate):
    """The first showing object under root (depth first) that predicate accepts."""
    stack = [root]
    while stack:
        accessible = stack.pop(0)
        if accessible is None:
            continue
        if predicate(accessible):
            return accessible
        stack[0:0] = children_of(accessible)
    return None


def by_role_and_name(role, name):
    return lambda accessible: accessible.get_role_name() == role and accessible.get_name() == name


class Listener:
    """Keeps the events a screen reader would hear: (type, role, name) of their source."""

    TYPES = ("object:state-changed:focused", "object:property-change:accessible-value",
             "object:value-changed", "object:property-change:accessible-description")

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self.heard)
        for event_type in self.TYPES:
            self.listener.register(event_type)

    def heard(self, event):
        source = event.source
        try:
            self.events.append((event.type, source.get_role_name(), source.get_name(), event.detail1))
        except GLib.Error:
            pass

    def clear(self):
        pump(0.2)
        self.events.clear()

    def expect(self, test, what, seconds=5.0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(test(*event) for event in self.events):
                return
            pump(0.05)
        fail(f"a reader never heard {what}; it heard {self.events[-12:]}")


def pump(seconds):
    """Lets the events that arrived meanwhile reach the listener."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def tab_to(target, what, limit=150):
    """Presses Tab until target has the keyboard focus."""
    for _ in range(limit):
        if has_state(target, Atspi.StateType.FOCUSED):
            return
        key("Tab")
        pump(0.12)
    fail(f"Tab never reached {what}")


def wait_for(read, expected, what, seconds=5.0):
    deadline = time.monotonic() + seconds
    value = read()
    while value != expected and time.monotonic() < deadline:
        pump(0.05)
        value = read()
    if value != expected:
        fail(f"{what}: expected {expected!r}, read {value!r}")


def main():
    pid = int(sys.argv[1])
    application = find_application(pid)
    frame = find_main_frame(application)

    offenders = check_tree(frame)
    failing = offenders
    if failing:
        for path, reason in failing:
            print(f"offender: {path}: {reason}", file=sys.stderr)
        fail(f"{len(failing)} objects of the main window are not usable with a screen reader")
    print("the main window's controls have roles, names and values")

    main_color = find(frame, by_role_and_name("push button", "Main color"))
    hex_field = find(frame, by_role_and_name("text", "Hex"))
    quick = find(frame, by_role_and_name("list", "Quick colors"))
    history = find(frame, lambda accessible: accessible.get_role_name() == "combo box")
    red = find(frame, by_role_and_name("slider", "Red"))
    for what, accessible in (("the main color box", main_color), ("the hex field", hex_field),
                             ("the quick colors", quick), ("the history", history), ("the Red slider", red)):
        if accessible is None:
            fail(f"{what} is not in the accessibility tree")

    def main_color_text():
        return main_color.get_description()

    def hex_text():
        return hex_field.get_text(0, -1)

    start_color = main_color_text()
    start_hex = hex_text()
    if not start_color.endswith("#" + start_hex):
        fail(f"the main color box reads {start_color!r} while the hex field shows {start_hex!r}")

    listener = Listener()

    # The quick colors: Tab to the strip, End to its last cell (white), Enter takes it.
    tab_to(quick, "the quick colors")
    listener.clear()
    key("End")
    cells = children_of(quick)
    wait_for(lambda: has_state(cells[-1], Atspi.StateType.FOCUSED), True, "the focus cell after End")
    listener.expect(lambda kind, role, name, detail: kind == "object:state-changed:focused" and detail == 1 and
                    role == "list item" and name == "white", "the focus move to the quick color white")
    listener.clear()
    key("Return")
    wait_for(main_color_text, "white, #FFFFFF", "the main color after Enter on the last quick color")
    listener.expect(lambda kind, role, name, detail: kind == "object:property-change:accessible-description"
                    and name == "Main color", "the main color box's new color")
    wait_for(hex_text, "FFFFFF", "the hex field after Enter on the last quick color")
    print("a quick color taken by keys alone is the main color")

    # The history now holds white over the starting color: Tab to it, Down takes the older entry.
    tab_to(history, "the history")
    key("Down")
    wait_for(main_color_text, start_color, "the main color after Down in the history")
    wait_for(hex_text, start_hex, "the hex field after Down in the history")
    print("a history entry taken by keys alone is the main color")

    # The Red slider: End takes red to 255, and the slider's value says so.
    tab_to(red, "the Red slider")
    listener.clear()
    key("End")
    wait_for(lambda: red.get_current_value(), 255.0, "the Red slider's value after End")
    listener.expect(lambda kind, role, name, detail: kind in ("object:property-change:accessible-value",
                                                              "object:value-changed") and name == "Red",
                    "the Red slider's new value")
    wait_for(lambda: hex_text()[:2], "FF", "the red digits of the hex field after End on the Red slider")
    if not main_color_text().endswith("#" + hex_text()):
        fail(f"the main color box reads {main_color_text()!r} while the hex field shows {hex_text()!r}")
    print("the Red slider moved by keys alone sets the main color")

    # The Standard palette: Tab to it, Home and a few arrows move the focus cell, Enter takes the cell
    # a reader was told of.
    standard = find(frame, by_role_and_name("list", "Standard palette"))
    if standard is None:
        fail("the Standard palette is not in the accessibility tree")
    tab_to(standard, "the Standard palette")
    key("Home", "Right", "Right", "Right", "Down", "Down")

    def focused_cell():
        return next((cell for cell in children_of(standard) if has_state(cell, Atspi.StateType.FOCUSED)), None)

    wait_for(lambda: focused_cell() is not None, True, "a focus cell in the Standard palette")
    cell_name = focused_cell().get_name()
    if "#" not in cell_name:
        fail(f"the Standard palette's focus cell is named {cell_name!r}, not by its color")
    before = main_color_text()
    key("Return")
    wait_for(main_color_text, cell_name, "the main color after Enter on the Standard palette's focus cell")
    if cell_name == before:
        fail(f"the Standard palette's focus cell {cell_name!r} was already the main color: the test shows nothing")
    wait_for(hex_text, cell_name.rsplit("#", 1)[1], "the hex field after Enter on the Standard palette")
    print("a Standard palette cell taken by keys alone is the main color")


if __name__ == "__main__":
    main()

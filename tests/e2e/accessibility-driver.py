#!/usr/bin/python3
"""What a screen reader finds in Vistrel's windows: the accessibility tree of
every window as rows of (role, name), compared with the roles by their
constants (their names differ between AT-SPI versions), and Tab moving the
accessibility focus through each dialog's controls in their template order.

    accessibility-driver.py VISTREL WORK_DIR

Runs inside a D-Bus session (dbus-run-session) on an X display with a window
manager, so that xdotool's Tab reaches the active window."""

import os
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # the source folder stays as it is
import atspi_common  # noqa: E402
from atspi_common import check, check_exit, find, press, report, start, stop, wait_for  # noqa: E402

vistrel, work = sys.argv[1:3]
drive = os.path.join(work, "drive-c")
os.makedirs(drive, exist_ok=True)

R = pyatspi
FRAME, DIALOG, ALERT = R.ROLE_FRAME, R.ROLE_DIALOG, R.ROLE_ALERT
BUTTON, CHECK, TEXT, LABEL = R.ROLE_PUSH_BUTTON, R.ROLE_CHECK_BOX, R.ROLE_TEXT, R.ROLE_LABEL
SPIN, SEPARATOR, IMAGE, PANEL = R.ROLE_SPIN_BUTTON, R.ROLE_SEPARATOR, R.ROLE_IMAGE, R.ROLE_PANEL

# Each template window: its own row, then its children's, in template order.
MAIN = [(FRAME, "Vistrel"),
        (BUTTON, "EXIT"), (BUTTON, "Settings"), (PANEL, "Your Pictue..."), (BUTTON, "Preview"),
        (BUTTON, "Snapshot"), (BUTTON, "VIDEO(*.avi)"), (BUTTON, "ABOUT"), (BUTTON, "HELP"),
        (BUTTON, "SAVE"), (BUTTON, "STOP")]
ABOUT = [(DIALOG, "About Vistrel"),
         (IMAGE, ""), (LABEL, "Vistrel Version 1.0"), (BUTTON, "OK"), (IMAGE, ""),
         (LABEL, "A small webcam tool:"), (LABEL, "live picture, snapshots"),
         (LABEL, "as .bmp and short"), (LABEL, "movies as .avi."), (LABEL, "Written by the"),
         (LABEL, "Vistrel developers.")]
HELP = [(DIALOG, "Help"), (BUTTON, "OK"), (IMAGE, "")] + [(LABEL, None)] * 6
SAVE = [(DIALOG, "Saving picture as Bitmap file"),
        (BUTTON, "YES"), (BUTTON, "NO"), (LABEL, "Do you want to save this picture?"),
        (LABEL, "If yes - Enter FULL path:"), (TEXT, "If yes - Enter FULL path:"),
        (LABEL, ".bmp"), (SEPARATOR, ""),
        (LABEL, "Attention: If Only Name Is Given, The Pic. Will "),
        (LABEL, "Be Saved in the Root of C:\\")]
TIME = [(DIALOG, "Pick movie length (in seconds)"),
        (BUTTON, "Record"), (BUTTON, "Cancel"), (LABEL, "Sec."),
        (LABEL, "Please set the movie length:"), (TEXT, "Please set the movie length:"),
        (SPIN, "Please set the movie length:"), (LABEL, "Do you want to record sound as well?"),
        (CHECK, "I want sound in film.")]


# Focus events, as a screen reader hears them.
focus_events = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        try:
            focus_events.append((event.source.getRole(), event.source.name))
        except Exception:
            pass


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
desktop = pyatspi.Registry.getDesktop(0)
log = open(os.path.join(work, "vistrel.log"), "w")
program = start(vistrel, work, drive, log, platform="xcb")


def application():
    return atspi_common.application(desktop, program)


def window(title, role=None):
    return atspi_common.window(application(), title, role)


def rows(win):
    """The window's row and its children's."""
    return [(win.getRole(), win.name)] + [(c.getRole(), c.name) for c in win if c is not None]


def matches(found, expected):
    return len(found) == len(expected) and all(
        role == want_role and (want_name is None or name == want_name)
        for (role, name), (want_role, want_name) in zip(found, expected))


def show(table):
    return "\n".join("        %-14s %r" % (R.Role(role).value_nick if hasattr(R.Role(role), "value_nick")
                                           else role, name) for role, name in table)


def check_tree(win, expected, what):
    found = rows(win)
    if not check(matches(found, expected), what + ": roles and names"):
        print("      found:\n" + show(found) + "\n      expected:\n" + show(expected))


def focused(win):
    def walk(root):
        for child in root:
            if child is None:
                continue
            if child.getState().contains(R.STATE_FOCUSED):
                return child
            found = walk(child)
            if found:
                return found
        return None
    found = walk(win)
    return (found.getRole(), found.name) if found else None


def check_tab_order(win, order, what):
    """Tab from the first control through every tab stop and round to the first."""
    first = wait_for(5, lambda: focused(win))
    ok = first == order[0]
    visited = [first]
    del focus_events[:]
    for want in order[1:] + order[:1]:
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        got = wait_for(5, lambda: focused(win) if focused(win) == want else None)
        visited.append(focused(win))
        ok = ok and got == want
    wait_for(2, lambda: len(focus_events) >= len(order))
    heard = focus_events[-len(order):]
    if not check(ok, what + ": Tab goes through the controls in template order"):
        print("      visited: %s" % visited)
    if not check(heard == order[1:] + order[:1],
                 what + ": each Tab is a focus event a screen reader hears"):
        print("      events: %s" % focus_events)


try:
    main = wait_for(20, lambda: window("Vistrel", FRAME))
    if not check(main is not None, "the main window is a frame named 'Vistrel'"):
        raise SystemExit
    check_tree(main, MAIN, "main window")
    check_tab_order(main, [(BUTTON, n) for n in ("EXIT", "Settings", "Preview", "Snapshot",
                                                 "VIDEO(*.avi)", "ABOUT", "HELP", "SAVE",
                                                 "STOP")], "main window")

    for button, table in (("ABOUT", ABOUT), ("HELP", HELP)):
        press(main, button)
        box = wait_for(5, lambda: window(table[0][1], DIALOG))
        if check(box is not None, "%s opens a dialog named %r" % (button, table[0][1])):
            check_tree(box, table, table[0][1])
            press(box, "OK")
            wait_for(5, lambda: window(table[0][1]) is None)

    def snapshot_saved():
        # SAVE opens once a snapshot holds a frame: until the picture is live,
        # take the snapshot again.
        press(main, "Preview")
        if not wait_for(2, lambda: window("Vistrel", FRAME)):
            return None
        press(main, "Snapshot")
        press(main, "SAVE")
        return wait_for(5, lambda: window(SAVE[0][1], DIALOG))
    # A busy machine may take a while to make the picture live.
    save = wait_for(90, snapshot_saved)
    if check(save is not None, "SAVE opens the save dialog"):
        check_tree(save, SAVE, "save dialog")
        check_tab_order(save, [(BUTTON, "YES"), (BUTTON, "NO"),
                               (TEXT, "If yes - Enter FULL path:")], "save dialog")
        press(save, "NO")
        wait_for(5, lambda: window(SAVE[0][1]) is None)

    press(main, "Preview")
    press(main, "VIDEO(*.avi)")
    rec = wait_for(5, lambda: window(TIME[0][1], DIALOG))
    if check(rec is not None, "VIDEO opens the recording dialog"):
        check_tree(rec, TIME, "recording dialog")
        spin = find(rec, SPIN)
        value = spin.queryValue()
        check((value.currentValue, value.minimumValue, value.maximumValue) == (1, 1, 20),
              "the spin button says its value, minimum and maximum (%s, %s, %s)"
              % (value.currentValue, value.minimumValue, value.maximumValue))
        partner = [r.getTarget(0) for r in spin.getRelationSet()
                   if r.getRelationType() == R.RELATION_CONTROLLER_FOR]
        check(len(partner) == 1 and partner[0].getRole() == TEXT,
              "the spin button is tied to the edit box it sets")
        value.currentValue = 3
        check(wait_for(5, lambda: partner[0].queryText().getText(0, -1) == "3"),
              "setting the spin button's value writes it into its partner")
        check_tab_order(rec, [(BUTTON, "Record"), (BUTTON, "Cancel"),
                              (TEXT, "Please set the movie length:"),
                              (CHECK, "I want sound in film.")], "recording dialog")
        value.currentValue = 1
        press(rec, "Record")
        alert = wait_for(30, lambda: window("Vistrel", ALERT))
        if check(alert is not None, "the recording's message box is an alert"):
            check("MyVideo.avi" in alert.description,
                  "the alert's text is its description (%r)" % alert.description)
            check(find(alert, LABEL) is not None and
                  any("MyVideo.avi" in c.name for c in alert if c is not None),
                  "the alert's text is a label a screen reader reads")
            press(alert, "OK")

    # The camera's own dialogs, made without a template.
    press(main, "Settings")
    source = wait_for(10, lambda: next((w for w in application()
                                        if w.name.startswith("Video Source")), None))
    if check(source is not None and source.getRole() == DIALOG,
             "Settings opens the source dialog, a dialog"):
        press(source, "Close")
        formats = wait_for(10, lambda: next((w for w in application()
                                             if w.name.startswith("Video Format")), None))
        if check(formats is not None and formats.getRole() == DIALOG,
                 "then the format dialog, a dialog"):
            press(formats, "Cancel") or press(formats, "OK")

    main = wait_for(10, lambda: window("Vistrel", FRAME))
    press(main, "EXIT")
    check_exit(program)
finally:
    stop(program)

report("accessibility", "the program's output in " + work)

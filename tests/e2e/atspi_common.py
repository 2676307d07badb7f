"""What the drivers that work Vistrel through the accessibility bus share: the
checks they report, waiting for a state, the program they start and its
windows and buttons as the bus shows them."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("PASS: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def report(name, output):
    """Ends the driver: how many checks failed and where to look, else that
    all passed."""
    if failures:
        print("%d check(s) failed; %s" % (len(failures), output))
        sys.exit(1)
    print(name + ": all checks passed")


def pump():
    """Hands the events that came over the bus to their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(seconds, probe):
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump()
        try:
            found = probe()
        except Exception:  # the program may be busy (a recording) or going
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def start(vistrel, work, drive, log, platform=None):
    """Vistrel on the test picture with `drive` as C:, on the Qt platform
    named (else the session's), its output into `log`. The accessibility bus
    is up before, so that it joins it."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)
    if platform:
        environment["QT_QPA_PLATFORM"] = platform
    return subprocess.Popen([vistrel, "--nosplash", "--camera", "test", "--drive", "C=" + drive],
                            cwd=work, env=environment, stdout=log, stderr=subprocess.STDOUT)


def check_exit(program):
    """Checks that the program, told to go, ends with status 0 within 30 s."""
    try:
        status = program.wait(30)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, "EXIT ends the program with status 0 (status %s)" % status)


def stop(program):
    """Ends the program if it still runs."""
    if program.poll() is None:
        program.kill()
        program.wait()


def application(desktop, program):
    """The program's accessible application, once it is on the bus."""
    for app in desktop:
        if app is not None and app.get_process_id() == program.pid:
            return app
    return None


def window(app, title, role=None):
    """Its window with this title that shows, of this role if one is given."""
    for w in app or []:
        if (w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING)
                and (role is None or w.getRole() == role)):
            return w
    return None


def find(root, role, name=None):
    """The first accessible below root with this role (a pyatspi.ROLE_*
    constant: the names of roles change between AT-SPI versions) and name."""
    if root is None:
        return None
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


def press(win, name):
    button = find(win, pyatspi.ROLE_PUSH_BUTTON, name)
    if not button:
        return False
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.doAction(i)
    return False

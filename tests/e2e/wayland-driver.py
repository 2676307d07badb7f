#!/usr/bin/python3
"""Drives Vistrel on a Wayland compositor without a seat, through the
accessibility bus: start, live picture, Snapshot, SAVE, VIDEO, EXIT.

    wayland-driver.py VISTREL WORK_DIR SHOT_DIR

Runs inside a D-Bus session (dbus-run-session) with WAYLAND_DISPLAY naming a
weston started with --debug, whose screenshooter takes the screenshots."""

import glob
import os
import shutil
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # the source folder stays as it is
import atspi_common  # noqa: E402
from atspi_common import check, check_exit, find, press, report, start, stop, wait_for  # noqa: E402

vistrel, work, shots = sys.argv[1:4]
drive = os.path.join(work, "drive-c")
os.makedirs(drive, exist_ok=True)


def note(text):
    print("      " + text, flush=True)


def screenshot(name):
    """The whole output as weston's screenshooter sees it."""
    folder = os.path.join(work, "screenshooter")
    os.makedirs(folder, exist_ok=True)
    for old in glob.glob(os.path.join(folder, "*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    taken = glob.glob(os.path.join(folder, "*.png"))
    if not taken:
        return None
    path = os.path.join(shots, name + ".png")
    shutil.move(taken[0], path)
    return path


def magick(*args):
    return subprocess.run(list(args), capture_output=True, text=True).stdout.strip()


# The accessibility bus is up before the program starts, so that it joins it.
desktop = pyatspi.Registry.getDesktop(0)
log = open(os.path.join(shots, "vistrel.log"), "w")
program = start(vistrel, work, drive, log)


def application():
    return atspi_common.application(desktop, program)


def window(title):
    return atspi_common.window(application(), title)


try:
    main = wait_for(20, lambda: window("Vistrel"))
    if not check(main is not None, "the main window 'Vistrel' opens"):
        raise SystemExit
    with open("/proc/%d/maps" % program.pid) as maps:
        platforms = {line.split("/")[-1].strip() for line in maps if "/platforms/" in line}
    check(any("wayland" in p for p in platforms),
          "without an X server it runs on Wayland (platform plugins loaded: %s)"
          % " ".join(sorted(platforms)))

    # The live picture: the test pattern's ball moves within the program's blue window.
    time.sleep(6)
    a = screenshot("01-live-a")
    time.sleep(0.5)
    b = screenshot("02-live-b")
    if check(a and b, "weston's screenshooter takes screenshots"):
        box = magick("convert", a, "-fill", "black", "+opaque", "rgb(50,50,200)", "-trim",
                     "-format", "%wx%h%O", "info:")
        note("the program's window on the screen: " + box)
        changed = subprocess.run(["compare", "-metric", "AE", a + "[" + box + "]",
                                  b + "[" + box + "]", "null:"],
                                 capture_output=True, text=True).stderr.split(" ")[0]
        note("pixels changed within it in 0.5 s: " + changed)
        check(box and changed.isdigit() and int(changed) > 50, "the live picture is painted and moves")

    # Snapshot, SAVE, a name, YES.
    press(main, "Snapshot")
    time.sleep(0.5)
    press(main, "SAVE")
    save = wait_for(5, lambda: window("Saving picture as Bitmap file"))
    if check(save is not None, "SAVE opens the save dialog"):
        find(save, pyatspi.ROLE_TEXT).queryEditableText().setTextContents("wl-snap")
        time.sleep(0.3)
        screenshot("03-save")
        press(save, "YES")
        snap = os.path.join(drive, "wl-snap.bmp")
        wait_for(5, lambda: os.path.getsize(snap) > 0)
        got = magick("identify", "-format", "%m %wx%h", snap) if os.path.exists(snap) else "none"
        check(got == "BMP3 640x480", "YES writes C:\\wl-snap.bmp (%s)" % got)

    # Preview again, VIDEO, Record (one second), the message, OK.
    press(main, "Preview")
    time.sleep(0.5)
    press(main, "VIDEO(*.avi)")
    rec = wait_for(5, lambda: window("Pick movie length (in seconds)"))
    if check(rec is not None, "VIDEO opens the recording dialog"):
        screenshot("04-video")
        press(rec, "Record")
        time.sleep(2)

        def message():
            app = application()
            for w in app:
                if w is not None and w.name == "Vistrel" and find(w, pyatspi.ROLE_PUSH_BUTTON, "OK"):
                    return w
            return None
        box = wait_for(30, message)
        if check(box is not None, "the recording ends with its message"):
            screenshot("05-recorded")
            press(box, "OK")
        movie = os.path.join(drive, "MyVideo.avi")
        probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                                "format=duration:stream=codec_type", "-of", "csv=p=0", movie],
                               capture_output=True, text=True).stdout.split()
        note("ffprobe: " + " ".join(probe))
        check("video" in probe and any(0.7 < float(x) < 1.3 for x in probe
                                       if x.replace(".", "", 1).isdigit()),
              "Record writes C:\\MyVideo.avi, one second of video")

    main = window("Vistrel")
    press(main, "EXIT")
    check_exit(program)

    # Without a seat the compositor's clipboard takes nothing: the live
    # frames are not offered to it again and again (Qt would warn of each).
    log.flush()
    with open(os.path.join(shots, "vistrel.log")) as output:
        refused = sum("no wl_seats" in line for line in output)
    check(refused <= 2, "the clipboard without a seat is offered a live frame once and the "
          "snapshot once, not every frame (%d refusals logged)" % refused)
finally:
    stop(program)

report("Wayland", "screenshots and the program's output in " + shots)

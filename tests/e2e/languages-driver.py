#!/usr/bin/python3
"""The program started in the user's language, as the desktop's settings give
it (LANGUAGE, LANG), read through the accessibility bus: the main window's
buttons, the About box, the movie-length dialog and the message box after a
recording say what that language's catalogue says, and a right-to-left
language puts the button column on the left of the picture.

    languages-driver.py VISTREL WORK_DIR

Runs inside a D-Bus session (dbus-run-session) on an X display with a window
manager."""

import os
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # the source folder stays as it is
from atspi_common import check, find, press, report, wait_for  # noqa: E402

vistrel, work = sys.argv[1:3]
R = pyatspi

# (LANGUAGE, LANG, right to left, the names: EXIT, Settings, ABOUT, the About
# box's title, its OK, Preview, VIDEO, the movie-length dialog's title, Record)
LANGUAGES = [
    ("", "C.UTF-8", False, "EXIT", "Settings", "ABOUT", "About Vistrel", "OK", "Preview",
     "VIDEO(*.avi)", "Pick movie length (in seconds)", "Record"),
    ("de", "de_DE.UTF-8", False, "BEENDEN", "Einstellungen", "INFO", "Über Vistrel", "OK",
     "Vorschau", "VIDEO(*.avi)", "Filmlänge (Sekunden)", "Aufnehmen"),
    ("ar", "ar_EG.UTF-8", True, "خروج", "الإعدادات", "حول", "حول Vistrel", "موافق", "معاينة",
     "فيديو(\u200e*.avi\u200e)", "اختر مدة الفيديو (بالثواني)", "تسجيل"),
]
# The English message after a recording, which a translation does not keep.
RECORDED = "filmed successfuly"


def left_edge(accessible):
    return accessible.queryComponent().getExtents(R.DESKTOP_COORDS).x


desktop = R.Registry.getDesktop(0)
for (language, lang, mirrored, exit_, settings, about, about_title, ok, preview, video,
     time_title, record) in LANGUAGES:
    name = language or lang
    drive = os.path.join(work, "drive-%s" % name)
    os.makedirs(drive, exist_ok=True)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LANG=lang, LANGUAGE=language)
    environment.pop("LC_ALL", None)
    environment.pop("LC_MESSAGES", None)
    log = open(os.path.join(work, "vistrel-%s.log" % name), "w")
    program = subprocess.Popen([vistrel, "--nosplash", "--camera", "test", "--drive", "C=" + drive], cwd=work,
                               env=environment, stdout=log, stderr=subprocess.STDOUT)

    def window(title, role):
        for app in desktop:
            if app is not None and app.get_process_id() == program.pid:
                for w in app:
                    if (w is not None and w.name == title and w.getRole() == role
                            and w.getState().contains(R.STATE_SHOWING)):
                        return w
        return None

    try:
        main = wait_for(20, lambda: window("Vistrel", R.ROLE_FRAME))
        if not check(main is not None, "%s: the main window comes up" % name):
            continue
        buttons = [c.name for c in main if c is not None and c.getRole() == R.ROLE_PUSH_BUTTON]
        check(all(b in buttons for b in (exit_, settings, about)),
              "%s: the main window's buttons say %r, %r, %r (%r)"
              % (name, exit_, settings, about, buttons))
        picture = find(main, R.ROLE_PANEL)
        exit_button = find(main, R.ROLE_PUSH_BUTTON, exit_)
        if picture and exit_button:
            check((left_edge(exit_button) < left_edge(picture)) == mirrored,
                  "%s: the button column is %s the picture" % (name, "left of" if mirrored
                                                               else "right of"))
        press(main, about)
        box = wait_for(10, lambda: window(about_title, R.ROLE_DIALOG))
        if check(box is not None, "%s: %r opens the box %r" % (name, about, about_title)):
            check(press(box, ok), "%s: the box closes with %r" % (name, ok))
            wait_for(5, lambda: window(about_title, R.ROLE_DIALOG) is None)
        press(main, preview)
        press(main, video)
        length = wait_for(10, lambda: window(time_title, R.ROLE_DIALOG))
        if check(length is not None, "%s: %r opens the dialog %r" % (name, video, time_title)):
            press(length, record)
            alert = wait_for(30, lambda: window("Vistrel", R.ROLE_ALERT))
            if check(alert is not None, "%s: %r ends in a message box" % (name, record)):
                said = alert.description
                check("MyVideo.avi" in said and (RECORDED in said) == (language == ""),
                      "%s: the message box says where the movie is, in the language (%r)"
                      % (name, said))
                # Its one button is Qt's, named by Qt's own catalogue.
                button = find(alert, R.ROLE_PUSH_BUTTON)
                check(press(alert, button.name) if button else False,
                      "%s: the message box closes with its button (%r)"
                      % (name, button.name if button else None))
                # A screen reader's press reaches the main window past a modal
                # box: EXIT waits until the box and the dialog under it are gone.
                check(wait_for(10, lambda: window("Vistrel", R.ROLE_ALERT) is None and
                               window(time_title, R.ROLE_DIALOG) is None),
                      "%s: the message box and the movie-length dialog go" % name)
        press(main, exit_)
        try:
            status = program.wait(30)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "%s: %r ends the program with status 0 (%s)" % (name, exit_, status))
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        log.close()

report("languages", "the program's output in " + work)

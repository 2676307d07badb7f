#pragma once

// What the camera VM's test programs share.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include "mainwnd/VistrelDlg.h"
#include "platform/videocap/cameras/V4l2.h"

// Runs a shell command; its exit code.
inline int Sh(const QString& command) {
    QProcess p;
    p.start("sh", {"-c", command});
    p.waitForFinished(120000);
    return p.exitCode();
}

// What a program printed on its standard output.
inline QByteArray Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

inline constexpr const char* kBusy = "The camera is in use by another program.";
inline constexpr const char* kLost = "The camera was disconnected.";

// How long a state may take to come: each program says, for its VM.
extern const int kSlowMs;

// The live picture shows the camera's own frames.
inline bool WaitLive(CVistrelDlg& dlg, int ms = kSlowMs) {
    return QTest::qWaitFor([&] { return dlg.m_strStatus.empty() && bool(dlg.m_hFrame); }, ms);
}

inline bool WaitStatus(CVistrelDlg& dlg, const char* status, int ms = kSlowMs) {
    return QTest::qWaitFor([&] { return dlg.m_strStatus == status; }, ms);
}

// Another program streams from the stopped camera at `node` while the picture
// starts: "in use", then live by itself once that program lets go.
inline void ExpectInUseThenLive(CVistrelDlg& dlg, const char* node) {
    QProcess other;
    other.start("v4l2-ctl", {"-d", node, "--stream-mmap", "--stream-count=1000000"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return platform::v4l2::Probe(node) == platform::v4l2::Availability::Busy; },
        kSlowMs));
    dlg.OnPreview();
    EXPECT_TRUE(WaitStatus(dlg, kBusy));
    other.kill();
    other.waitForFinished();
    EXPECT_TRUE(WaitLive(dlg)) << "the camera, free again, did not come back";
}

#pragma once

// What the camera VM's test programs share.

#include <QProcess>
#include <QString>
#include <QStringList>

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

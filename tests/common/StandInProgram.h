#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Shell scripts that stand in for ScummVM in tests.
namespace StandInProgram
{

// Writes "#!/bin/sh" and the body into the file and makes it executable.
void writeScript(const QString &fileName, const QByteArray &body);

// A script that records its working folder and then its arguments into
// recordFile, each ended by a NUL, and that puts the file in place only
// when it is whole. With a versionLine, "--version" alone prints that line
// and records nothing, as ScummVM answers the launcher's version check.
void writeRecorder(const QString &fileName, const QString &recordFile, const QByteArray &versionLine = {});

// The recorded working folder followed by the arguments.
QStringList readRecord(const QString &recordFile);

// Starts a program of its own in the folder, detached as the launcher
// starts installers, openers and ScummVM, and waits until it has run: a
// program the launcher started before it has run by then as well. False
// when it did not run within a minute.
bool laterProgramHasRun(const QString &folder);

} // namespace StandInProgram

#pragma once

#include <QByteArray>
#include <QString>

// The launcher's own readme: a text built into the program and written out
// beside the launcher, so that it can be read or printed outside it.
namespace LauncherReadme
{

// "ScummVM Ravolt.txt": the name of the written-out copy.
QString outputFileName();
// Its full path in the launcher's folder.
QString outputPath();

// The readme as it is written: ASCII, CR LF line ends.
QByteArray launcherReadmeText();

// Writes the readme over any existing copy (so local edits never survive)
// and returns the file's path. Throws EIniFileError when it cannot be
// written, for instance from a read-only folder.
QString writeLauncherReadme();

} // namespace LauncherReadme

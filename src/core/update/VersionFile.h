#pragma once

#include <QByteArrayView>
#include <QString>

// The launcher's version file as the version check reads it.
namespace VersionFile
{

struct Contents {
    int version = 0; // 140 stands for 1.4.0
    int changeNo = 0;
    QString changeLog; // lines 0 to changeNo, each ended by a carriage return
};

Contents parse(QByteArrayView text);

// True when the file names a launcher newer than the running one, whose
// program version number is given.
bool isNewer(const Contents &contents, int runningVersion);

// The question of the confirmation dialog, change log included.
QString newVersionQuestion(const Contents &contents);

} // namespace VersionFile

#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that the launcher expects to be an ordinary one. A FIFO,
// a device or a folder in its place is refused without waiting on it, so
// no reader can hang on a file it was handed.
namespace RegularFile
{

enum class Status {
    Read,
    Missing, // no directory entry of that name
    DanglingLink, // a symbolic link to nothing
    Unreadable, // anything else that cannot be read
};

struct Contents {
    Status status = Status::Missing;
    QByteArray data;
    QString reason; // the system's reason, for DanglingLink and Unreadable
};

// Reads the file, at most maxBytes of it when that is not negative.
Contents read(const QString &fileName, qint64 maxBytes = -1);

// The message a reader shows: Cannot open file "<file>". <reason>
QString openErrorMessage(const QString &fileName, const QString &reason);

} // namespace RegularFile

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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
    qint64 size = -1; // what the system said the file holds, when read
};

// The reasons for a name that is there but is no ordinary file.
inline const QString FolderReason = QStringLiteral("It is a folder.");
inline const QString NotRegularReason = QStringLiteral("It is not a regular file.");

// Reads the file, at most maxBytes of it when that is not negative.
Contents read(const QString &fileName, qint64 maxBytes = -1);

// Reads the file in pieces of at most pieceSize bytes, handed to `piece`
// in order, for a file too large to hold at once; `data` stays empty.
Contents readInPieces(
    const QString &fileName, qint64 pieceSize, const std::function<void(const char *, qint64)> &piece);

// The message a reader shows: Cannot open file "<file>". <reason>
QString openErrorMessage(const QString &fileName, const QString &reason);

// That message for a read that gave no file (a missing one included).
QString readErrorMessage(const QString &fileName, const Contents &contents);

// The whole file, or AppError with that message: for a reader that cannot
// do without it.
QByteArray readWhole(const QString &fileName);

// A file built into the program (a Qt resource, ":/..."); empty when the
// program has none of that name.
QByteArray readResource(const QString &name);

} // namespace RegularFile

#include "platform/AtomicFile.h"

#include "platform/AppError.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace AtomicFile
{

namespace
{

// Unbuffered, so that a short write (a full disk) is seen here; a buffered
// QSaveFile can drop the rest of its buffer and still commit.
bool writeAll(QSaveFile &file, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

void write(const QString &fileName, const QByteArray &data)
{
    QSaveFile file(fileName);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, data) && file.commit();
    if (!ok) {
        file.cancelWriting();
        throw EIniFileError(QStringLiteral("Unable to write to %1").arg(fileName));
    }
}

void rename(const QString &from, const QString &to)
{
    // QFile::rename refuses an existing target and would need a remove
    // first, which leaves a moment without the file.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error)
        throw EIniFileError(QStringLiteral("Unable to write to %1").arg(to));
}

} // namespace AtomicFile

#include "platform/AtomicFile.h"

#include "platform/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace AtomicFile
{

namespace
{

bool writeAll(int fd, const QByteArray &data, off_t offset = -1)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = offset < 0 ? ::write(fd, data.constData() + done, size_t(data.size() - done))
                                     : ::pwrite(fd, data.constData() + done, size_t(data.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // a full disk shows here as a short write
        done += n;
    }
    return true;
}

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t m = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = { { QFileDevice::ReadOwner, S_IRUSR },
        { QFileDevice::WriteOwner, S_IWUSR }, { QFileDevice::ExeOwner, S_IXUSR }, { QFileDevice::ReadGroup, S_IRGRP },
        { QFileDevice::WriteGroup, S_IWGRP }, { QFileDevice::ExeGroup, S_IXGRP }, { QFileDevice::ReadOther, S_IROTH },
        { QFileDevice::WriteOther, S_IWOTH }, { QFileDevice::ExeOther, S_IXOTH } };
    for (const auto &[permission, bit] : bits) {
        if (p.testFlag(permission))
            m |= bit;
    }
    return m;
}

// Where a write through links lands. A dangling link still names the file
// it would create, as it always has.
QString finalName(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? fileName : info.filePath();
}

// The replaced file's owner and group (so a save as root leaves a user's
// file theirs), then its mode. Refusals by the system are not failures:
// the file is then the writer's, as any new file is.
void carryOver(int fd, const struct stat &old, const Options &options)
{
    struct stat now;
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid)
            (void)::fchown(fd, uid_t(-1), old.st_gid);
    }
    if (!options.permissions)
        (void)::fchmod(fd, old.st_mode & 07777);
}

// The folder allows no new file: the file's own bytes are rewritten,
// after making sure the disk has room for what it grows by.
bool writeInPlace(const QByteArray &path, const QByteArray &data, const struct stat &old, const Options &options)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    struct statvfs space;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_ino == old.st_ino && info.st_dev == old.st_dev
        && ::fstatvfs(fd, &space) == 0;
    if (ok) {
        const qint64 growth = qint64(data.size()) - qint64(info.st_size);
        ok = growth <= 0 || qint64(space.f_bavail) * qint64(space.f_frsize) >= growth;
    }
    if (ok && options.permissions)
        ok = ::fchmod(fd, modeOf(*options.permissions)) == 0;
    ok = ok && writeAll(fd, data, 0) && ::ftruncate(fd, off_t(data.size())) == 0 && ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

void write(const QString &fileName, const QByteArray &data, const Options &options)
{
    const QString failed = QStringLiteral("Unable to write to %1").arg(fileName);
    if (fileName.isEmpty() || fileName.contains(QChar(0)))
        throw EIniFileError(failed);

    // ScummVM's file as a link (as dotfile managers keep it) is written
    // through and stays a link; a desktop entry replaces the link itself.
    const QString target = options.links == Links::WriteThrough ? finalName(fileName) : fileName;
    const QByteArray path = QFile::encodeName(target);
    struct stat old;
    const bool exists = ::lstat(path.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw EIniFileError(failed);
    // Only an ordinary file hands on its owner and mode. A file with more
    // than one hard link is replaced by a copy: the other names keep the
    // old contents.
    const bool regular = exists && S_ISREG(old.st_mode);
    // A file the user made read-only stays as it is.
    if (regular && ::access(path.constData(), W_OK) != 0)
        throw EIniFileError(failed);

    const QFileInfo info(target);
    const QString prefix = info.absolutePath() + QLatin1Char('/') + info.fileName() + QLatin1Char('.');
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = QFile::encodeName(prefix + QString::number(QRandomGenerator::global()->generate(), 36));
        // Private until the replaced file's mode is on it.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, regular ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        if ((error == EACCES || error == EPERM) && regular && writeInPlace(path, data, old, options))
            return;
        throw EIniFileError(failed);
    }

    if (regular)
        carryOver(fd, old, options);
    bool ok = !options.permissions || ::fchmod(fd, modeOf(*options.permissions)) == 0;
    // On the disk before the rename makes it the file, as QSaveFile does.
    ok = ok && writeAll(fd, data) && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), path.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        throw EIniFileError(failed);
    }
}

void rename(const QString &from, const QString &to)
{
    // One rename(2) replaces the old name in one step; removing it first
    // would leave a moment without the file.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw EIniFileError(QStringLiteral("Unable to write to %1").arg(to));
}

} // namespace AtomicFile

#include "platform/AtomicFile.h"

#include "platform/AppError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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
        // With fortified headers a (void) cast does not quiet the unused result.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid
            && ::fchown(fd, uid_t(-1), old.st_gid) != 0) { }
    }
    if (!options.permissions)
        (void)::fchmod(fd, old.st_mode & 07777);
}

// A copy's name: hidden, and marked as the launcher's so that the clean-up
// at start can never take a file of the user's for one.
constexpr char CopySuffix[] = ".ravolt-save";

QString copyPrefix(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QLatin1Char('.');
}

bool isCopyName(const QString &entry, const QString &fileName)
{
    const QString prefix = copyPrefix(fileName);
    const QLatin1String suffix(CopySuffix);
    if (entry.size() <= prefix.size() + suffix.size() || !entry.startsWith(prefix) || !entry.endsWith(suffix))
        return false;
    const QStringView random = QStringView(entry).sliced(prefix.size(), entry.size() - prefix.size() - suffix.size());
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
}

QString randomWord()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36);
}

bool readAll(int fd, QByteArray *out)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return false;
    out->resize(qsizetype(info.st_size));
    qsizetype got = 0;
    while (got < out->size()) {
        const ssize_t n = ::pread(fd, out->data() + got, size_t(out->size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    out->resize(got);
    return true;
}

bool rewrite(int fd, const QByteArray &data)
{
    return writeAll(fd, data, 0) && ::ftruncate(fd, off_t(data.size())) == 0 && ::fdatasync(fd) == 0;
}

bool syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A journal: the file it rewrites, the old and the new text, and a hash
// of all of it, so one cut short by a crash is known as such.
constexpr char JournalMagic[] = "ScummVMRavolt journal 1\n";
constexpr char JournalSuffix[] = ".journal";

void appendField(QByteArray &out, const QByteArray &field)
{
    const quint64 size = qToLittleEndian(quint64(field.size()));
    out.append(reinterpret_cast<const char *>(&size), sizeof size);
    out += field;
}

QByteArray journalText(const QByteArray &target, const QByteArray &old, const QByteArray &data)
{
    QByteArray out(JournalMagic);
    out.reserve(out.size() + target.size() + old.size() + data.size() + 64);
    appendField(out, target);
    appendField(out, old);
    appendField(out, data);
    out += QCryptographicHash::hash(out, QCryptographicHash::Sha256);
    return out;
}

struct JournalEntry {
    QByteArray target;
    QByteArray old;
    QByteArray data;
};

bool parseJournal(const QByteArray &text, JournalEntry *entry)
{
    constexpr qsizetype hashSize = 32;
    const qsizetype magic = qsizetype(sizeof JournalMagic) - 1;
    if (text.size() < magic + hashSize || !text.startsWith(JournalMagic))
        return false;
    const QByteArrayView body = QByteArrayView(text).first(text.size() - hashSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != text.right(hashSize))
        return false;
    qsizetype at = magic;
    QByteArray *fields[] = { &entry->target, &entry->old, &entry->data };
    for (QByteArray *field : fields) {
        quint64 size;
        if (body.size() - at < qsizetype(sizeof size))
            return false;
        std::memcpy(&size, body.data() + at, sizeof size);
        size = qFromLittleEndian(size);
        at += qsizetype(sizeof size);
        if (size > quint64(body.size() - at))
            return false;
        *field = body.sliced(at, qsizetype(size)).toByteArray();
        at += qsizetype(size);
    }
    return at == body.size() && !entry->target.isEmpty();
}

// Made private to the user, like the state folder it lives in.
bool makeJournalFolder(const QByteArray &folder)
{
    const QByteArray parent = QFile::encodeName(QFileInfo(QFile::decodeName(folder)).absolutePath());
    if (!QDir().mkpath(QFileInfo(QFile::decodeName(parent)).absolutePath()))
        return false;
    for (const QByteArray &f : { parent, folder }) {
        if (::mkdir(f.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// The journal as a locked descriptor that is on the disk; the lock tells a
// start of the launcher meanwhile that it is not a leftover.
int writeJournal(const QByteArray &text, QByteArray *journalPath)
{
    const QByteArray folder = QFile::encodeName(journalFolder());
    if (!makeJournalFolder(folder))
        return -1;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        *journalPath = folder + '/' + QFile::encodeName(randomWord()) + JournalSuffix;
        fd = ::open(journalPath->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    if (fd < 0)
        return -1;
    const bool ok = ::flock(fd, LOCK_EX) == 0 && writeAll(fd, text) && ::fdatasync(fd) == 0 && syncFolder(folder);
    if (!ok) {
        ::unlink(journalPath->constData());
        ::close(fd);
        return -1;
    }
    return fd;
}

void dropJournal(int fd, const QByteArray &journalPath)
{
    ::unlink(journalPath.constData());
    ::close(fd);
}

// What a rewrite cut short can have left: each byte the old one's or the
// new one's at that place, the length between the two.
bool isPartlyRewritten(const QByteArray &now, const QByteArray &old, const QByteArray &data)
{
    if (now.size() < qMin(old.size(), data.size()) || now.size() > qMax(old.size(), data.size()))
        return false;
    for (qsizetype i = 0; i < now.size(); ++i) {
        const char c = now[i];
        if (!((i < data.size() && c == data[i]) || (i < old.size() && c == old[i])))
            return false;
    }
    return true;
}

// The folder allows no new file: the file's own bytes are rewritten, after
// making sure the disk has room for what it grows by and that the journal
// holds both texts, so that a crash at any moment can be undone at start.
bool writeInPlace(const QByteArray &path, const QByteArray &data, const struct stat &old, const Options &options)
{
    const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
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
    QByteArray before;
    ok = ok && readAll(fd, &before);
    if (ok && options.permissions)
        ok = ::fchmod(fd, modeOf(*options.permissions)) == 0;
    if (ok && before != data) {
        QByteArray journalPath;
        const int journal = writeJournal(journalText(path, before, data), &journalPath);
        ok = journal >= 0 && rewrite(fd, data);
        // Put back at once where possible; otherwise the journal stays for
        // the next start to finish.
        if (journal >= 0 && (ok || rewrite(fd, before)))
            dropJournal(journal, journalPath);
        else if (journal >= 0)
            ::close(journal);
    }
    return ::close(fd) == 0 && ok;
}

void recoverJournal(const QByteArray &journalPath)
{
    const int fd = ::open(journalPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info;
    QByteArray text;
    // Locked: a save of another launcher is under way.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !readAll(fd, &text)) {
        ::close(fd);
        return;
    }
    JournalEntry entry;
    if (!parseJournal(text, &entry)) {
        dropJournal(fd, journalPath); // cut short before the file was touched
        return;
    }
    const int target = ::open(entry.target.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    struct stat targetInfo;
    QByteArray now;
    if (target < 0 || ::fstat(target, &targetInfo) != 0 || !S_ISREG(targetInfo.st_mode) || !readAll(target, &now)) {
        const bool gone = target < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP);
        if (target >= 0)
            ::close(target);
        // A file that cannot be opened now keeps its journal for later.
        if (gone || target >= 0)
            dropJournal(fd, journalPath);
        else
            ::close(fd);
        return;
    }
    // A file changed by someone else since is theirs and stays.
    const bool finish = now != entry.data && isPartlyRewritten(now, entry.old, entry.data);
    const bool done = !finish || rewrite(target, entry.data);
    ::close(target);
    if (done)
        dropJournal(fd, journalPath);
    else
        ::close(fd);
}

void removeCopies(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isCopyName(entry, fileName))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        // Locked while a write is still at work on it.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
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
    // Absolute, as the journal names it for a later start.
    const QByteArray path = QFile::encodeName(QFileInfo(target).absoluteFilePath());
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
    const QString prefix = info.absolutePath() + QLatin1Char('/') + copyPrefix(info.fileName());
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = QFile::encodeName(prefix + randomWord() + QLatin1String(CopySuffix));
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

    // Locked until renamed, so a start meanwhile does not take it for a
    // leftover of a killed write.
    bool ok = ::flock(fd, LOCK_EX) == 0;
    if (regular)
        carryOver(fd, old, options);
    ok = ok && (!options.permissions || ::fchmod(fd, modeOf(*options.permissions)) == 0);
    // On the disk before the rename makes it the file, as QSaveFile does.
    ok = ok && writeAll(fd, data) && ::fdatasync(fd) == 0;
    ok = ok && ::rename(temp.constData(), path.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        throw EIniFileError(failed);
}

QString journalFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/ScummVMRavolt/journal");
}

QByteArray journalFor(const QString &fileName, const QByteArray &old, const QByteArray &data)
{
    return journalText(QFile::encodeName(QFileInfo(fileName).absoluteFilePath()), old, data);
}

void recover(const QStringList &fileNames)
{
    const QDir journals(journalFolder());
    for (const QString &entry : journals.entryList({ QLatin1Char('*') + QLatin1String(JournalSuffix) }, QDir::Files))
        recoverJournal(QFile::encodeName(journals.filePath(entry)));
    for (const QString &fileName : fileNames) {
        if (fileName.isEmpty() || fileName.contains(QChar(0)))
            continue;
        const QFileInfo named(fileName);
        const QFileInfo target(finalName(fileName));
        removeCopies(named.absolutePath(), named.fileName());
        if (target.absoluteFilePath() != named.absoluteFilePath())
            removeCopies(target.absolutePath(), target.fileName());
    }
}

} // namespace AtomicFile

/*
 * Reads files on Unix and turns away whatever is not a regular file, so that a FIFO, device or
 * folder yields a refusal instead of data. Both readInPieces and read go through openRegular,
 * which returns an open descriptor or fills in the refusal, and a Descriptor closes it on return.
 * They then call ::read until the end, one passing pieces to a callback, the other building a
 * single array. System errors come back as a status with a reason.
 */
#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile
{

namespace
{

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Contents refused(Status status, const QString &reason)
{
    Contents c;
    c.status = status;
    c.reason = reason;
    return c;
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        // openRegular's -1 is accepted here, because callers wrap the result before testing it.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same number twice, perhaps after the system had given it to another
    // file.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Opens the file for reading when it is an ordinary one; otherwise -1,
// with `refusal` saying why.
int openRegular(const QString &fileName, Contents &refusal, struct stat &info)
{
    // A name with a NUL in it names no file; the system would cut it short.
    if (fileName.isEmpty() || fileName.contains(QChar(0))) {
        refusal = refused(Status::Missing, {});
        return -1;
    }
    const QByteArray path = QFile::encodeName(fileName);

    // Without O_NONBLOCK opening a FIFO waits for a writer forever.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since the lstat below may overwrite errno.
        const int error = errno;
        struct stat link;
        refusal = refused(Status::Unreadable, systemReason(error));
        if (error == ENOENT || error == ENOTDIR) {
            // lstat looks at the name itself without following it. If that fails too, nothing is
            // there; if it finds a link, the link's target is what is missing.
            if (::lstat(path.constData(), &link) != 0)
                refusal = refused(Status::Missing, {});
            else if (S_ISLNK(link.st_mode))
                refusal = refused(Status::DanglingLink, systemReason(error));
        }
        return -1;
    }
    // Asked of the open descriptor, not the name, so the file checked is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &info) != 0)
        refusal = refused(Status::Unreadable, systemReason(errno));
    else if (S_ISDIR(info.st_mode))
        refusal = refused(Status::Unreadable, FolderReason);
    else if (!S_ISREG(info.st_mode))
        refusal = refused(Status::Unreadable, NotRegularReason);
    else {
        // The flag was needed only for the open; later reads should block normally.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return fd;
    }
    ::close(fd);
    return -1;
}

} // namespace

Contents readInPieces(const QString &fileName, qint64 pieceSize, const std::function<void(const char *, qint64)> &piece)
{
    Contents c;
    struct stat info;
    const Descriptor fd(openRegular(fileName, c, info));
    if (fd.get() < 0)
        return c;
    c.status = Status::Read;
    c.size = qint64(info.st_size);
    // At least one byte, because a zero-length read returns 0 and would pass for the end of the
    // file.
    QByteArray buffer(qsizetype(qMax<qint64>(pieceSize, 1)), Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), size_t(buffer.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Pieces may already have been handed over by now, so a caller can get data and still
            // end with Unreadable.
            return refused(Status::Unreadable, systemReason(errno));
        }
        if (n == 0)
            break;
        piece(buffer.constData(), qint64(n));
    }
    return c;
}

Contents read(const QString &fileName, qint64 maxBytes)
{
    Contents refusal;
    struct stat info;
    const Descriptor fd(openRegular(fileName, refusal, info));
    if (fd.get() < 0)
        return refusal;

    Contents c;
    c.status = Status::Read;
    c.size = qint64(info.st_size);
    // Straight into the result, sized by the file; files under /proc report
    // no size, so those grow as they are read.
    const qint64 size = qint64(info.st_size);
    qint64 capacity = size > 0 ? size : 16384;
    if (maxBytes >= 0)
        capacity = qMin(capacity, maxBytes);
    c.data.resize(qsizetype(capacity));
    qint64 got = 0;
    // A known size ends the loop without another read, so bytes appended meanwhile are left out.
    // With maxBytes 0 nothing is read.
    while ((maxBytes < 0 || got < maxBytes) && !(size > 0 && got == size)) {
        // Reached only when no size was reported: with maxBytes 40000 the buffer goes from 16384
        // to 32768 to 40000.
        if (got == c.data.size()) {
            qint64 grown = got * 2;
            if (maxBytes >= 0)
                grown = qMin(grown, maxBytes);
            c.data.resize(qsizetype(grown));
        }
        const ssize_t n = ::read(fd.get(), c.data.data() + got, size_t(c.data.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return refused(Status::Unreadable, systemReason(errno));
        }
        if (n == 0)
            break;
        got += n;
    }
    // Cuts the unused tail when the file ended early.
    c.data.resize(qsizetype(got));
    return c;
}

} // namespace RegularFile

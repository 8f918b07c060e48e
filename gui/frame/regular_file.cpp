/*
 * Reads files and checks whether a file can be written, always by name, and refuses anything under
 * the name that is not a regular file. Both functions stat the path first, then open it with
 * O_NONBLOCK and fstat the opened descriptor. A FIFO or device swapped in between the two steps
 * therefore can neither block the open nor be used. Descriptor closes the opened descriptor on
 * every return path.
 */
#include "gui/frame/regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui::frame {

namespace {

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString NotRegular() { return QStringLiteral("it is not a regular file"); }

/// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

RegularFileRead ReadRegularFile(const QString& path)
{
    RegularFileRead result;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // ENOENT means nothing is under the name, so exists stays false; any other failure, such
        // as a denied search, means something may be there.
        result.exists = errno != ENOENT;
        result.error = ErrorText(errno);
        return result;
    }
    result.exists = true;
    if (!S_ISREG(info.st_mode)) {
        result.error = NotRegular();
        return result;
    }
    // Non-blocking, so that a FIFO put in its place after the check still
    // cannot hold the program; checked again on what was opened.
    Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        result.error = ErrorText(errno);
        return result;
    }
    // A failing fstat is also reported as not regular, since the kind of the opened object is then
    // unconfirmed.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = NotRegular();
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            // A signal interrupted the read before any data came; reading again loses nothing.
            if (errno == EINTR)
                continue;
            result.error = ErrorText(errno);
            // Bytes gathered before the error are dropped, so bytes is non-empty only together
            // with ok.
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer, static_cast<qsizetype>(n));
    }
    result.ok = true;
    return result;
}

std::optional<QString> RegularFileWriteProblem(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    const bool existed = ::stat(name.constData(), &info) == 0;
    if (existed && !S_ISREG(info.st_mode))
        return NotRegular();
    // O_CREAT without O_TRUNC leaves an existing file's content as it was; the open itself is the
    // permission test.
    Descriptor file{::open(name.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666)};
    if (file.fd < 0)
        return ErrorText(errno);
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return NotRegular();
    // Only a file that this open created is removed again.
    if (!existed)
        ::unlink(name.constData());
    return std::nullopt;
}

} // namespace gui::frame

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files the user names or keeps (the favourites, a PDF to print to) are only
// ever used as regular files: a FIFO, a device or a folder under that name is
// refused with a reason instead of blocking the program in open().
namespace gui::frame {

/// What reading a file gave.
struct RegularFileRead {
    bool exists = false;  ///< something exists under the name
    bool ok = false;      ///< the file is regular and every byte was read
    QByteArray bytes;     ///< the bytes read (ok only)
    QString error;        ///< the reason when !ok and exists, e.g. "it is not a regular file"
};

/// Reads the whole file at path. It is opened without blocking and checked to
/// be a regular file before a byte is read.
RegularFileRead ReadRegularFile(const QString& path);

/// Whether path can be written as a regular file: nullopt when it can (an
/// existing file is left as it was, a file made for the check is removed
/// again), else the reason. Never blocks on a special file.
std::optional<QString> RegularFileWriteProblem(const QString& path);

} // namespace gui::frame

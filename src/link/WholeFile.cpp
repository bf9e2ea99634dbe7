#include "WholeFile.h"

#include "LinkTr.h"
#include "WireText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vardex {

namespace {
// A device or a FIFO takes the bytes as a stream: renaming a file over it would replace the node itself
// (as root, /dev/null would become a regular file for the whole machine), and a reader of the FIFO would get
// nothing.
bool writeStream(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile stream(path);
#ifdef Q_OS_UNIX
    // A FIFO nobody reads would hold the program here for good: opened without waiting, refused when no
    // reader is there, then written with waits as any stream.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        *error =
            why == ENXIO
                ? LinkTr::tr("Cannot write \"%1\": no program reads from it.").arg(printableText(path))
                : LinkTr::tr("Cannot open \"%1\". %2").arg(printableText(path), QString::fromLocal8Bit(strerror(why)));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!stream.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
#else
    if (!stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
#endif
        *error = LinkTr::tr("Cannot open \"%1\". %2").arg(printableText(path), stream.errorString());
        return false;
    }
    if (stream.write(bytes) != bytes.size()) {
        *error = LinkTr::tr("Cannot write \"%1\". %2").arg(printableText(path), stream.errorString());
        return false;
    }
    return true;
}
} // namespace

bool readInputFile(const QString& path, QByteArray* bytes, QString* error)
{
    if (QFileInfo(path).isDir()) {
        *error = LinkTr::tr("cannot read %1: it is a folder").arg(printableText(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = LinkTr::tr("cannot open %1: %2").arg(printableText(path), file.errorString());
        return false;
    }
    // Read in pieces: a device has no size to ask for, and a file may grow while it is read.
    bytes->clear();
    while (bytes->size() <= kMaxInputBytes) {
        const QByteArray piece = file.read(kMaxInputBytes + 1 - bytes->size());
        if (piece.isEmpty())
            break;
        bytes->append(piece);
    }
    if (file.error() != QFileDevice::NoError) {
        *error = LinkTr::tr("cannot read %1: %2").arg(printableText(path), file.errorString());
        return false;
    }
    if (bytes->size() > kMaxInputBytes) {
        bytes->clear();
        *error = LinkTr::tr("cannot read %1: it is larger than %2 MB, far more than any list or settings file "
                            "of the unit")
                     .arg(printableText(path))
                     .arg(kMaxInputBytes / (1024 * 1024));
        return false;
    }
    return true;
}

OutputKind outputKind(const QString& path)
{
    const QFileInfo info(path); // a symbolic link is followed: what counts is what it points at
    if (!info.exists())
        return info.isSymLink() ? OutputKind::Refused : OutputKind::NewFile; // a dangling link: refused
    if (info.isFile())
        return OutputKind::RegularFile;
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (!info.isDir() && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
        (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        return OutputKind::Stream;
#endif
    return OutputKind::Refused;
}

QString outputProblem(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return LinkTr::tr("it is a folder");
    if (!info.exists() && info.isSymLink())
        return LinkTr::tr("it is a link to nothing");
    if (outputKind(path) == OutputKind::Refused)
        return LinkTr::tr("it is not a file (a socket or a disk device)");
    return {};
}

QString writeTarget(const QString& path)
{
    // As QSaveFile resolves it: link by link, so a link to a link that does not exist yet still names the
    // file to be made; a loop of links is left as it is (the write then fails on it).
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error, bool ownerOnly, bool* created)
{
    switch (outputKind(path)) {
    case OutputKind::Stream:
        if (created)
            *created = true;
        return writeStream(path, bytes, error);
    case OutputKind::Refused:
        if (created)
            *created = false;
        *error = LinkTr::tr("Cannot write \"%1\": %2").arg(printableText(path), outputProblem(path));
        return false;
    case OutputKind::NewFile:
    case OutputKind::RegularFile:
        break;
    }
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (created)
        *created = opened;
    if (!opened) {
        *error = LinkTr::tr("Cannot create file \"%1\". %2").arg(printableText(path), file.errorString());
        return false;
    }
    if (ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write (disk full, file size limit) is not always reported as an error: check what reached
    // the disk before the temporary file replaces the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        *error = LinkTr::tr("Cannot write file \"%1\". %2").arg(printableText(path), file.errorString());
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        *error = LinkTr::tr("Cannot write file \"%1\". %2").arg(printableText(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace vardex

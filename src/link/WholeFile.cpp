#include "WholeFile.h"

#include <QSaveFile>

namespace vardex {

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error, bool ownerOnly, bool* created)
{
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (created)
        *created = opened;
    if (!opened) {
        *error = QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    if (ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write (disk full, file size limit) is not always reported as an error: check what reached
    // the disk before the temporary file replaces the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        *error = QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString());
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace vardex

/*
 * Converts the settings between a SettingsRecord and its fixed 40-byte layout, and finds, reads
 * and writes the file that holds them. An empty path argument leads through settingsFilePath(),
 * which may first copy an older file into the configuration folder, so even a read can create a
 * file. Whole writes go through saveWholeFile, while a change of port alone is made in place.
 */
#include "SettingsFile.h"

#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

namespace vardex {

namespace {
constexpr int kStringCapacity = SettingsRecord::kStringCapacity;
constexpr int kPinOffset = 0;
constexpr int kPhoneOffset = 17;
constexpr int kRememberOffset = 34;
constexpr int kRemoteOffset = 35;

// Needs `out` already zero-filled at full record size: only the length byte and the text are set,
// so the unused rest of the field stays zero. "1234" at offset 0 gives byte 0 = 4 and bytes 1 to 4
// the digits; text over 16 bytes is cut.
void putString(QByteArray& out, int offset, const QByteArray& text)
{
    const QByteArray cut = text.left(kStringCapacity);
    out[offset] = static_cast<char>(cut.size());
    for (int i = 0; i < cut.size(); ++i)
        out[offset + 1 + i] = cut[i];
}

QByteArray getString(const QByteArray& in, int offset)
{
    // The unsigned cast comes first because char may be signed: 0xFF must read as 255 and be
    // capped to 16, not become a negative length, which mid() takes as everything to the end.
    const int length = qMin(static_cast<int>(static_cast<unsigned char>(in[offset])), kStringCapacity);
    return in.mid(offset + 1, length);
}

} // namespace

QByteArray SettingsRecord::toBytes() const
{
    QByteArray out(kSize, '\0');
    putString(out, kPinOffset, pin);
    putString(out, kPhoneOffset, phone);
    out[kRememberOffset] = remember ? 1 : 0;
    out[kRemoteOffset] = remote ? 1 : 0;
    qToLittleEndian<qint32>(port, out.data() + kPortOffset);
    return out;
}

SettingsRecord SettingsRecord::fromBytes(const QByteArray& bytes)
{
    QByteArray in = bytes.left(kSize);
    // Padding to 40 bytes keeps every fixed offset below within bounds, even for an empty file.
    in.append(QByteArray(kSize - in.size(), '\0'));
    SettingsRecord r;
    r.pin = getString(in, kPinOffset);
    r.phone = getString(in, kPhoneOffset);
    r.remember = in[kRememberOffset] != 0;
    r.remote = in[kRemoteOffset] != 0;
    r.port = qFromLittleEndian<qint32>(in.constData() + kPortOffset);
    return r;
}

QString programSettingsPath()
{
    return QDir(configFolder()).filePath(QStringLiteral("vardex-programmer.ini"));
}

QString configFolder()
{
    const QString folder = qEnvironmentVariable("VARDEX_CONFIG_DIR");
    if (!folder.isEmpty())
        return folder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("vardex-programmer"));
}

QString settingsFilePath()
{
    const QString path = QDir(configFolder()).filePath(kSettingsFileName);
    // The bare file name resolves against the working folder. Once the copy exists this branch is
    // skipped; if copying fails, the new path is still returned and the error text dropped.
    if (!QFile::exists(path) && QFile::exists(kSettingsFileName)) {
        QFile older(kSettingsFileName);
        QString error;
        if (older.open(QIODevice::ReadOnly) && QDir().mkpath(configFolder()))
            saveWholeFile(path, older.read(SettingsRecord::kSize), &error, true);
    }
    return path;
}

bool readSettingsFile(SettingsRecord* record, const QString& path)
{
    QFile file(path.isEmpty() ? settingsFilePath() : path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *record = SettingsRecord::fromBytes(file.read(SettingsRecord::kSize));
    return true;
}

bool writeSettingsFile(const SettingsRecord& record, QString* error, const QString& path)
{
    const QString target = path.isEmpty() ? settingsFilePath() : path;
    QDir().mkpath(QFileInfo(target).absolutePath());
    return saveWholeFile(target, record.toBytes(), error, true);
}

void patchSettingsPort(int port, const QString& path)
{
    // In place: only the port field changes. A file that cannot be opened for writing (missing, read-only)
    // is left alone, and a longer file keeps what follows the record.
    QFile file(path.isEmpty() ? settingsFilePath() : path);
    // Opening with ReadWrite would create a missing file, hence the exists() check; it also keeps
    // the present contents, which WriteOnly alone would truncate.
    if (!file.exists() || !file.open(QIODevice::ReadWrite))
        return;
    QByteArray field(4, '\0');
    qToLittleEndian<qint32>(port, field.data());
    if (file.size() < SettingsRecord::kSize) {
        // A short file reads with zeros: it becomes the whole record, as the reader sees it.
        QByteArray bytes = file.readAll();
        bytes.append(QByteArray(SettingsRecord::kSize - bytes.size(), '\0'));
        bytes.replace(SettingsRecord::kPortOffset, 4, field);
        // readAll() left the position at the end, so without this the record would be appended to
        // the old bytes.
        file.seek(0);
        file.write(bytes);
        return;
    }
    if (file.seek(SettingsRecord::kPortOffset))
        file.write(field);
}

} // namespace vardex

#pragma once

#include <QByteArray>
#include <QString>

namespace vardex {

// "vardexdata.ini": a 40-byte binary record, despite its name. Offsets: 0 PIN (length byte + 16 bytes),
// 17 remote number (same form), 34 "Remember Details", 35 "Remote", 36 port number (32-bit little endian).
struct SettingsRecord
{
    QByteArray pin;
    QByteArray phone;
    bool remember = false;
    bool remote = false;
    qint32 port = 0;

    static constexpr int kSize = 40;
    static constexpr int kStringCapacity = 16; // characters of the PIN and of the number
    static constexpr int kPortOffset = 36;

    QByteArray toBytes() const;
    // Reads as far as the bytes go; missing bytes count as zero and a length byte never reaches past its
    // 16 characters.
    static SettingsRecord fromBytes(const QByteArray& bytes);
};

inline const QString kSettingsFileName = QStringLiteral("vardexdata.ini");

// Reads the file in the current folder; false when it cannot be opened.
bool readSettingsFile(SettingsRecord* record, const QString& path = kSettingsFileName);
// Writes the whole record, atomically and readable by its owner only. The error text on failure.
bool writeSettingsFile(const SettingsRecord& record, QString* error, const QString& path = kSettingsFileName);
// Sets the port field of an existing file; a missing file is not created.
void patchSettingsPort(int port, const QString& path = kSettingsFileName);

} // namespace vardex

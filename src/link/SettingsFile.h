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

// The program's own configuration folder: VARDEX_CONFIG_DIR when set, else "vardex-programmer" in the
// user's configuration folder.
QString configFolder();
// The program's own settings in that folder ("vardex-programmer.ini", an INI file): the chosen port, the site
// database. The PIN is never kept there.
QString programSettingsPath();
// Where the settings file lives: in the configuration folder, never the folder the program was started in
// (a launcher starts it in the home folder, and the file may hold the PIN). A file in the working folder,
// the older programs' place, is taken over once when the configuration folder has none.
QString settingsFilePath();

// Reads the file (settingsFilePath() when `path` is empty); false when it cannot be opened.
bool readSettingsFile(SettingsRecord* record, const QString& path = {});
// Writes the whole record, atomically and readable by its owner only, creating the folder. The error text
// on failure.
bool writeSettingsFile(const SettingsRecord& record, QString* error, const QString& path = {});
// Sets the port field of an existing file; a missing file is not created.
void patchSettingsPort(int port, const QString& path = {});

} // namespace vardex

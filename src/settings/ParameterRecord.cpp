/*
 * Keeps short strings in a byte block of fixed length and moves that block to and from a file
 * unchanged. The length chosen at construction decides where the speed dials lie, so loading never
 * alters it. Both file functions report a failure in a dialog and return false.
 */
#include "ParameterRecord.h"

#include "SettingsTr.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/WholeFile.h"

#include <QFile>

namespace vardex {

ParameterRecord::ParameterRecord(int length) : m_bytes(length, '\0') {}

bool ParameterRecord::setBytes(const QByteArray& bytes)
{
    if (bytes.size() < length())
        return false;
    // Surplus bytes are dropped to keep length() constant; a short input has already returned,
    // leaving the record untouched.
    m_bytes = bytes.left(length());
    return true;
}

QString ParameterRecord::text(int offset, int capacity) const
{
    // Read as unsigned, a length byte of 200 in a 16-character field is capped to 16 instead of
    // turning negative.
    const int n = qMin(static_cast<int>(static_cast<unsigned char>(m_bytes.at(offset))), capacity);
    return fromCodePage(m_bytes.mid(offset + 1, n));
}

void ParameterRecord::setText(int offset, int capacity, const QString& value)
{
    const QByteArray bytes = toCodePage(value).left(capacity);
    m_bytes[offset] = static_cast<char>(bytes.size());
    // Zeroing the rest removes what a longer earlier text left: "AB" in a field of four is stored
    // as 2, A, B, 0, 0.
    for (int i = 0; i < capacity; ++i)
        m_bytes[offset + 1 + i] = i < bytes.size() ? bytes.at(i) : '\0';
}

bool SaveParameterFile(const ParameterRecord& record, const QString& fileName)
{
    QString error;
    bool created = true;
    if (saveWholeFile(fileName, record.bytes(), &error, false, &created))
        return true;
    dialogs().message(created ? SettingsTr::tr("Could not save") : error);
    return false;
}

bool LoadParameterFile(ParameterRecord& record, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs().message(SettingsTr::tr("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
        return false;
    }
    if (!record.setBytes(file.read(record.length()))) {
        dialogs().message(SettingsTr::tr("Could not Load from file\r\n") + fileName);
        return false;
    }
    return true;
}

} // namespace vardex

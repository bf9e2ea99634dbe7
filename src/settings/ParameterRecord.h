#pragma once

#include <QByteArray>
#include <QString>

namespace vardex {

// The packed record of the system-controls page, stored whole as a parameter file: short strings (a
// length byte and the field's capacity of character bytes) and flag bytes at fixed offsets. 388 bytes with
// the "Corvo1 Compatibility" flag at 251, 387 bytes without it (the speed dials then start at 251).
class ParameterRecord
{
public:
    explicit ParameterRecord(int length = 388);

    int length() const { return static_cast<int>(m_bytes.size()); }
    bool hasCorvo1() const { return length() == 388; }
    const QByteArray& bytes() const { return m_bytes; }
    // Takes the first length() bytes; false when there are fewer.
    bool setBytes(const QByteArray& bytes);

    // Fields: codes 0..8 (g1..g3, ic1..ic3, sd1..sd3), messages 0..9, parameters 0..7 (run, but, rt, sl, ml,
    // lt, ls, na), options 0..7 (opt930..opt937), speed dials 1..8.
    QString code(int i) const { return text(kCodes + i * 5, 4); }
    void setCode(int i, const QString& v) { setText(kCodes + i * 5, 4, v); }
    QString message(int i) const { return text(kMessages + i * 17, 16); }
    void setMessage(int i, const QString& v) { setText(kMessages + i * 17, 16, v); }
    QString parameter(int i) const { return text(kParameters + i * 3, 2); }
    void setParameter(int i, const QString& v) { setText(kParameters + i * 3, 2, v); }
    bool option(int i) const { return flag(kOptions + i); }
    void setOption(int i, bool on) { setFlag(kOptions + i, on); }
    bool globalCode() const { return flag(kGlobalCode); }
    void setGlobalCode(bool on) { setFlag(kGlobalCode, on); }
    bool corvo1() const { return hasCorvo1() && flag(kCorvo1); }
    void setCorvo1(bool on)
    {
        if (hasCorvo1())
            setFlag(kCorvo1, on);
    }
    QString speedDial(int n) const { return text(speedDialOffset(n), 16); }
    void setSpeedDial(int n, const QString& v) { setText(speedDialOffset(n), 16, v); }

    static constexpr int kCodes = 0;
    static constexpr int kMessages = 45;
    static constexpr int kParameters = 215;
    static constexpr int kReserved = 239;
    static constexpr int kOptions = 242;
    static constexpr int kGlobalCode = 250;
    static constexpr int kCorvo1 = 251;

private:
    int speedDialOffset(int n) const { return (hasCorvo1() ? 252 : 251) + (n - 1) * 17; }
    // A length byte beyond the field's capacity (a damaged or foreign file) is cut to the capacity: the
    // reader never takes characters from beyond its field.
    QString text(int offset, int capacity) const;
    void setText(int offset, int capacity, const QString& value);
    bool flag(int offset) const { return m_bytes.at(offset) != 0; }
    void setFlag(int offset, bool on) { m_bytes[offset] = on ? 1 : 0; }

    QByteArray m_bytes;
};

// The file is written whole; "Could not save" when it cannot be. The platform's error when it cannot be
// created.
bool SaveParameterFile(const ParameterRecord& record, const QString& fileName);
// "Could not Load from file" CR LF and the name when the file has fewer bytes than the record.
bool LoadParameterFile(ParameterRecord& record, const QString& fileName);

} // namespace vardex

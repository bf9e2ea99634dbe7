#pragma once

#include <QByteArray>
#include <QString>

// What may cross the serial line: every command sent and every reply line taken is checked here, once.
namespace vardex {

// A byte below space, or DEL: it has no place inside a command or a reply line.
bool isControlByte(char c);
bool holdsControlByte(const QByteArray& bytes);

// The one check every command passes on its way to the unit: the command's own bytes, then a single CR.
// A CR, LF, NUL or any other control byte inside it would make the unit read a second command (a PIN of
// "1234" CR "f5a61" erases the directory), so such a text is never written. Empty when it may go.
QString commandProblem(const QByteArray& framed);

// The unit's PIN: 1 to 16 digits. Empty when it is one, else what is wrong (no digit of it is repeated).
QString pinProblem(const QByteArray& pin);
// The number a modem dials: printable characters only.
QString dialNumberProblem(const QByteArray& number);

// Every run of the PIN's digits in `bytes` made '*', also when other bytes that are not letters or digits
// (a NUL, a CR LF, a space: up to four of them) stand between two of its digits.
QByteArray maskPin(QByteArray bytes, const QByteArray& pin);
// The most bytes one run of the PIN's digits that maskPin masks may span, the gaps between its digits included.
qsizetype maskReach(const QByteArray& pin);

// A text as one printable line: control characters written as \r, \n or \xNN, never raw (a reply, a file name
// with a line break).
QString printableText(const QString& text);
// The same of bytes in the code page.
QString printableLine(const QByteArray& bytes);

} // namespace vardex

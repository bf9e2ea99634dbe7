#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Text on the wire and in every file is 8-bit, one byte a character, in the Windows ANSI code page of the
// western locales the unit is sold in (Windows-1252), as the older programs wrote it. Every edge converts
// through these two functions, so a file written by an older program reads back byte for byte.
namespace vardex {

// Windows-1252 bytes of a text. A character the code page cannot carry becomes '?' and its position is
// added to `unmappable` (when given); callers that can refuse such a text check `fitsCodePage` first.
QByteArray toCodePage(const QString& text, QList<qsizetype>* unmappable = nullptr);
QString fromCodePage(const QByteArray& bytes);
bool fitsCodePage(QChar c);
bool fitsCodePage(const QString& text);

// A character of a text file that the code page cannot carry, and the line (from 1) it stands on.
struct UnmappableChar
{
    int line = 0;
    QString character;
};

// A text file's bytes in the code page: a file saved as UTF-8 (with a byte-order mark, or without one when
// its bytes are valid UTF-8 with characters beyond ASCII, which a code-page file practically never is) is
// converted, and so is one saved as UTF-16 ("Unicode Text", told by its byte-order mark); characters that do
// not fit become '?' and each is listed in `unmappable`.
QByteArray textFileToCodePage(const QByteArray& bytes, QList<UnmappableChar>* unmappable);

} // namespace vardex

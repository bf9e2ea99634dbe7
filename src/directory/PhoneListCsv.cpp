#include "PhoneListCsv.h"

#include "MemTable.h"
#include "link/CodePage.h"

namespace vardex::csv {

QByteArray escape(const QString& value)
{
    const QByteArray bytes = toCodePage(value);
    QByteArray out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        switch (c) {
        case '%':
            out += "%%";
            break;
        case '\r':
            out += "%c";
            break;
        case '\n':
            out += "%n";
            break;
        case '\0':
            out += "%0";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescape(const QByteArray& piece)
{
    QByteArray out;
    out.reserve(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c == '%' && i + 1 < piece.size()) {
            const char next = piece[i + 1];
            if (next == '%' || next == 'c' || next == 'n' || next == '0') {
                out += next == '%' ? '%' : next == 'c' ? '\r' : next == 'n' ? '\n' : '\0';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return fromCodePage(out);
}

QByteArray write(const MemTable& table, int limit)
{
    QByteArray out;
    const auto& fields = table.fields();
    for (int f = 0; f < fields.size(); ++f) {
        if (f > 0)
            out += ',';
        out += escape(fields.at(f).name);
    }
    out += "\r\n";
    int written = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isPendingRow(row))
            continue;
        if (limit > 0 && written >= limit)
            break;
        for (int f = 0; f < fields.size(); ++f) {
            if (f > 0)
                out += ',';
            out += escape(table.cell(row, f));
        }
        out += "\r\n";
        ++written;
    }
    return out;
}

namespace {
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}
} // namespace

ReadResult read(const QByteArray& fileBytes, const MemTable& table, int limit)
{
    ReadResult result;
    QList<UnmappableChar> unmappable;
    const QByteArray bytes = textFileToCodePage(fileBytes, &unmappable);
    for (const UnmappableChar& u : unmappable) {
        // Records start on line 2, after the header.
        result.unmappable.append(
            QStringLiteral("line %1 (record %2): '%3'").arg(u.line).arg(u.line - 1).arg(u.character));
    }
    QList<int> columns; // field index of each header column, -1 when it names no field
    bool header = true;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        while (pos < bytes.size() && isLineEnd(bytes[pos]))
            ++pos;
        if (pos >= bytes.size())
            break;
        qsizetype end = pos;
        while (end < bytes.size() && !isLineEnd(bytes[end]))
            ++end;
        const QList<QByteArray> pieces = bytes.mid(pos, end - pos).split(',');
        pos = end;
        if (header) {
            for (const QByteArray& name : pieces)
                columns.append(table.fieldIndex(unescape(name)));
            header = false;
            continue;
        }
        if (limit > 0 && result.records.size() >= limit)
            break;
        QStringList record;
        for (int f = 0; f < table.fields().size(); ++f)
            record.append(QString());
        for (int c = 0; c < columns.size() && c < pieces.size(); ++c) {
            const int field = columns.at(c);
            if (field < 0)
                continue;
            // Columns apply in order: a repeated column's empty piece leaves its field null.
            if (pieces.at(c).isEmpty()) {
                record[field] = QString();
                continue;
            }
            const int size = table.fields().at(field).size;
            const QString value = unescape(pieces.at(c));
            record[field] = size > 0 ? value.left(size) : value;
        }
        result.records.append(record);
    }
    return result;
}

QString UnmappableReport(const QStringList& unmappable)
{
    constexpr int kShown = 10;
    QString text = QStringLiteral("The file holds characters the unit cannot show; each became '?': ") +
                   unmappable.mid(0, kShown).join(QStringLiteral(", "));
    if (unmappable.size() > kShown)
        text += QStringLiteral(" and %1 more").arg(unmappable.size() - kShown);
    return text + QLatin1Char('.');
}

QList<int> recordsWithComma(const MemTable& table)
{
    QList<int> found;
    int number = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isPendingRow(row))
            continue;
        ++number;
        for (int f = 0; f < table.fields().size(); ++f) {
            if (table.cell(row, f).contains(QLatin1Char(','))) {
                found.append(number);
                break;
            }
        }
    }
    return found;
}

} // namespace vardex::csv

// The files a command reads and writes: a phone list or a spreadsheet read and checked, an output's place
// checked before the log-on.
#include "Runner.h"

#include "CliTr.h"
#include "directory/SheetImport.h"
#include "link/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace vardex::cli {

bool isSettingsText(const QString& file)
{
    return file.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

bool checkWritable(const QString& path, QString* error)
{
    // What the write will meet: through a link, the folder and file of its target.
    const QFileInfo info(writeTarget(path));
    const QDir folder = info.absoluteDir();
    switch (outputKind(path)) {
    case OutputKind::Refused:
        *error = CliTr::tr("cannot write %1: %2").arg(quotedPath(path), outputProblem(path));
        return false;
    case OutputKind::Stream: // written as it is: nothing is made beside a device
        if (!info.isWritable()) {
            *error = CliTr::tr("cannot write %1: permission denied").arg(quotedPath(path));
            return false;
        }
        return true;
    case OutputKind::NewFile:
    case OutputKind::RegularFile:
        break;
    }
    if (!folder.exists()) {
        *error =
            CliTr::tr("cannot write %1: the folder %2 does not exist").arg(quotedPath(path), quotedPath(folder.path()));
        return false;
    }
    QTemporaryFile probe(folder.filePath(QStringLiteral(".vardex-XXXXXX")));
    if (!probe.open()) {
        *error = CliTr::tr("cannot write %1: %2").arg(quotedPath(path), probe.errorString());
        return false;
    }
    if (info.exists() && !info.isWritable()) {
        *error = CliTr::tr("cannot write %1: it is read-only").arg(quotedPath(path));
        return false;
    }
    return true;
}

int readList(const Options& o, MemTable& fields, csv::ReadResult* read, QStringList* mapping, QStringList* changes)
{
    QByteArray bytes;
    QString error;
    if (!readInputFile(o.file, &bytes, &error))
        return fileError(error);
    const int limit = o.profile->phoneListFileLimit;
    if (o.spreadsheet) {
        // As the window's import: the columns recognised by their headers, phones and names made the unit's.
        const csv::SheetRows sheet = csv::parseSpreadsheet(bytes);
        const SheetImport import = ImportSheet(sheet, GuessSheetColumns(sheet.header), fields, limit);
        *read = import.read;
        if (mapping)
            *mapping = import.mappingLines;
        if (changes)
            *changes = SheetChangeLines(import, fields);
    } else {
        *read = csv::read(bytes, fields, limit);
    }
    if (read->records.isEmpty())
        return fileError(
            CliTr::tr("%1 holds no phone-list records (is its first line the header?)").arg(quotedPath(o.file)));
    return -1;
}

} // namespace vardex::cli

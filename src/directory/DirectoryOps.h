#pragma once

#include "link/Engine.h"

#include <QByteArray>
#include <QString>

namespace vardex {

struct DirectoryDownload
{
    OperationEnd end = OperationEnd::Done;
    int records = 0;
    int errors = 0;                  // lines with a bad checksum
    bool communicationError = false; // the unit fell silent before its "OK"
};

struct DirectoryUpload
{
    OperationEnd end = OperationEnd::Done;
    int total = 0;   // records in the table
    int records = 0; // records tried
    int errors = 0;  // records that needed more than one write (the count the unit's message gives)
    int failed = 0;  // records that no write and read-back held
};

// "GetData": "d", then the reply into the directory table. The table is replaced only after the reply has
// come (a cancel leaves it as it was); "There were n ERROR" for lines with a bad checksum.
DirectoryDownload DownloadDirectory(Engine& engine);

// "WriteAllData": the questions, the sort and renumbering, the erase "f5a", and every record written and
// verified. Stops after 1000 records, more than 20 records with errors, or when the unit logs off.
DirectoryUpload UploadDirectory(Engine& engine);

// The write-through of one record (five tries; "Failed to Write" when none holds) and of a delete (an
// empty record text). The caller holds the operation.
bool WriteRecordThrough(Engine& engine, const QString& address, const QString& text);
bool EraseRecordThrough(Engine& engine, const QString& address);

} // namespace vardex

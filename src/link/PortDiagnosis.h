#pragma once

#include <QList>
#include <QString>

namespace vardex {

// A serial port the system has, as the port finder lists it.
struct PortListing
{
    QString name;       // ttyUSB0, COM3
    QString path;       // /dev/ttyUSB0
    QString stablePath; // /dev/serial/by-id/... where there is one
    QString description;
    QString manufacturer;
    QString serialNumber;
    int vendorId = -1; // -1 where unknown
    int productId = -1;
};

QList<PortListing> listSerialPorts();

// Why a port cannot be opened and the way out, in one line: missing (and the ports there are), permission
// denied (the group that owns the device and the command that joins it), or busy (the program that holds
// it, where it can be found).
QString diagnosePortFailure(const QString& devicePath, const QString& portError);

} // namespace vardex

// vardex ports: the serial ports the system has, with their maker, serial number, USB id and stable path.
#include "Commands.h"

#include "CliTr.h"
#include "link/PortDiagnosis.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vardex::cli {

// The JSON listing is an array written straight to standard output, not handed to printResult. No
// result object is stored, so on success printFailureAsJson adds nothing after the array.
int runPorts(const Options& o)
{
    const QList<PortListing> ports = listSerialPorts();
    if (o.json) {
        QJsonArray list;
        for (const PortListing& p : ports) {
            QJsonObject item{{QStringLiteral("name"), p.name},
                             {QStringLiteral("path"), p.path},
                             {QStringLiteral("stablePath"), p.stablePath},
                             {QStringLiteral("description"), p.description},
                             {QStringLiteral("manufacturer"), p.manufacturer},
                             {QStringLiteral("serialNumber"), p.serialNumber}};
            // An id below zero is taken as absent and its key is left out. Otherwise it is four
            // hexadecimal digits with leading zeros: 1027 becomes "0403".
            if (p.vendorId >= 0)
                item.insert(QStringLiteral("vendorId"), QStringLiteral("%1").arg(p.vendorId, 4, 16, QLatin1Char('0')));
            if (p.productId >= 0)
                item.insert(QStringLiteral("productId"),
                            QStringLiteral("%1").arg(p.productId, 4, 16, QLatin1Char('0')));
            list.append(item);
        }
        out() << QJsonDocument(list).toJson(QJsonDocument::Indented) << Qt::flush;
        return kCliOk;
    }
    // Finding no port is still a success: the text says so, and JSON gives an empty array.
    if (ports.isEmpty())
        out() << CliTr::tr("No serial ports found.") << Qt::endl;
    for (const PortListing& p : ports) {
        // Each optional part brings its own separator, so a missing one leaves no gap behind it.
        out() << p.path;
        if (!p.description.isEmpty())
            out() << "  " << p.description;
        if (!p.manufacturer.isEmpty())
            out() << ", " << p.manufacturer;
        // The text shows the ids only as a pair, while JSON gives either one alone.
        if (p.vendorId >= 0 && p.productId >= 0)
            out() << QStringLiteral("  [%1:%2]")
                         .arg(p.vendorId, 4, 16, QLatin1Char('0'))
                         .arg(p.productId, 4, 16, QLatin1Char('0'));
        if (!p.serialNumber.isEmpty())
            out() << "  " << CliTr::tr("serial %1").arg(p.serialNumber);
        out() << Qt::endl;
        if (!p.stablePath.isEmpty())
            out() << "    " << p.stablePath << Qt::endl;
    }
    return kCliOk;
}
} // namespace vardex::cli

/*
 * Lists the system's serial ports and explains a failed open by ruling out causes in turn: a
 * missing device, denied permission, something that is no terminal, and last a port in use. The
 * order matters, because each message assumes that the earlier causes do not apply, and the busy
 * text is simply what remains. The permission and terminal tests exist only on Unix.
 */
#include "PortDiagnosis.h"

#include "LinkTr.h"
#include "SerialServer.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vardex {

namespace {

// Finds the link under /dev/serial/by-id that leads to the same device. Both sides are resolved to
// canonical paths first, so the match holds whichever alias the caller passes. Empty where the
// directory is absent or no link matches.
QString stablePathFor(const QString& devicePath)
{
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    if (!byId.exists())
        return {};
    const QString target = QFileInfo(devicePath).canonicalFilePath();
    // QDir::System is needed because the links lead to character devices, which QDir does not
    // count as plain files.
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (link.canonicalFilePath() == target)
            return link.absoluteFilePath();
    }
    return {};
}

// The process that holds a device open, found through /proc where the system has it.
QString holderOf(const QString& devicePath)
{
    // The entries in a process's fd directory point at the real device node, so a by-id link must
    // be resolved to, say, /dev/ttyUSB0 before comparing.
    const QString target = QFileInfo(devicePath).canonicalFilePath();
    const QDir proc(QStringLiteral("/proc"));
    if (target.isEmpty() || !proc.exists())
        return {};
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        pid.toInt(&numeric);
        // Only the numbered directories in /proc are processes; others, such as /proc/sys, are
        // skipped.
        if (!numeric)
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        // A process whose fd directory this user may not read yields no entries, so a holder run
        // by another user can go unfound and the result is then empty.
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() == target) {
                QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
                const QString name =
                    comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
                return QStringLiteral("%1 (process %2)").arg(name, pid);
            }
        }
    }
    return {};
}

} // namespace

QList<PortListing> listSerialPorts()
{
    QList<PortListing> out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortListing p;
        p.name = info.portName();
        p.path = info.systemLocation();
        p.stablePath = stablePathFor(p.path);
        p.description = info.description();
        p.manufacturer = info.manufacturer();
        p.serialNumber = info.serialNumber();
        // Copied only when the system reports it, so an unknown identifier keeps its -1 and is not
        // mistaken for a real 0.
        if (info.hasVendorIdentifier())
            p.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            p.productId = info.productIdentifier();
        out.append(p);
    }
    return out;
}

QString diagnosePortFailure(const QString& devicePath, const QString& portError)
{
    if (SerialServer::isAddress(devicePath)) // the connection's own cause says it all
        return portError;
    const QFileInfo device(devicePath);
    if (!device.exists()) {
        QStringList there;
        for (const PortListing& p : listSerialPorts())
            there.append(p.path);
        return LinkTr::tr("%1 is not present. Plug in the adapter or choose another port; ports there are: %2")
            .arg(devicePath, there.isEmpty() ? QStringLiteral("none") : there.join(QStringLiteral(", ")));
    }
#ifdef Q_OS_UNIX
    // Tests reading and writing together, since the link needs both; a device that may only be
    // read counts as denied.
    if (::access(QFile::encodeName(devicePath).constData(), R_OK | W_OK) != 0) {
        // Without USER in the environment the text keeps a literal $USER, which the shell fills in
        // when the command is run.
        const QString user = qEnvironmentVariable("USER", QStringLiteral("$USER"));
        const QFileDevice::Permissions groupRw = QFileDevice::ReadGroup | QFileDevice::WriteGroup;
        // Joining the group helps only if the group itself may read and write. A device with mode
        // 660 and group dialout gets the usermod advice; with mode 600 the message below also has
        // the group's access changed.
        if ((device.permissions() & groupRw) == groupRw && !device.group().isEmpty()) {
            return LinkTr::tr("%1: permission denied. Your user is not in the group '%2' that owns it: run "
                              "'sudo usermod -aG %2 %3', then log out and in again.")
                .arg(devicePath, device.group(), user);
        }
        // Joining its group would not help: the group may not open it either.
        return QStringLiteral(
                   "%1: permission denied. Only %2 may open it: give the group dialout access ('sudo chgrp "
                   "dialout %1 && sudo chmod 660 %1', or the package's udev rule for USB adapters), then run "
                   "'sudo usermod -aG dialout %3' and log out and in again.")
            .arg(devicePath, device.owner().isEmpty() ? LinkTr::tr("its owner") : device.owner(), user);
    }
    // A file or a device that is no terminal (/dev/null, a disk): no serial port, whatever holds it.
    const int fd = ::open(QFile::encodeName(devicePath).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    // The open does not wait for a carrier (O_NONBLOCK) or take the port as controlling terminal
    // (O_NOCTTY). If it fails, as on a port held exclusively, nothing is known about the device's
    // kind, so the busy message follows.
    if (fd >= 0) {
        const bool terminal = ::isatty(fd);
        ::close(fd);
        if (!terminal) {
            return LinkTr::tr("%1 is not a serial device. Choose the adapter's port (vardex ports lists them).")
                .arg(devicePath);
        }
    }
#endif
    const QString holder = holderOf(devicePath);
    // All three values go in through one arg() call, so a percent sign and digit within a path or
    // an error text is not taken for a placeholder. An unknown holder or an empty port error
    // leaves no empty brackets behind.
    return LinkTr::tr("%1 is busy: another program holds it%2. Close it and try again; on Linux, ModemManager "
                      "often probes new adapters: 'sudo systemctl stop ModemManager' stops it.%3")
        .arg(devicePath, holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder),
             portError.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(portError));
}

} // namespace vardex

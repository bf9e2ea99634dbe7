/*
 * Holds the link and the tables for a programming session, files backups and history for the
 * current unit, and lets one device operation run at a time. The non-empty operation name is
 * itself the busy state: an Operation object sets it and clears it on destruction. Backups are
 * filed by site when one is open, otherwise by the link's device.
 */
#include "Engine.h"

#include "Backups.h"
#include "EngineTr.h"
#include "link/DialogSeam.h"
#include "link/LegacySerialLayer.h"
#include "link/QtSerialLayer.h"

namespace vardex {

Engine::Engine(const BuildProfile& profile, SerialLayer* port, QObject* parent)
    : QObject(parent), m_profile(profile), m_directory(profile.directoryTableName),
      m_events(QStringLiteral("EventTable"))
{
    if (!port)
        port = profile.olderSerialLayer ? static_cast<SerialLayer*>(new LegacySerialLayer) : new QtSerialLayer;
    m_link = new DeviceLink(port, &m_rxLog, this);
}

QString Engine::unitName() const
{
    if (siteId > 0)
        return Backups::siteFolder(siteId);
    return Backups::unitName(devicePathForPort(m_link->port()->portName()), m_link->RemoteMode, m_link->RemotePhone);
}

QString Engine::unitLabel() const
{
    return siteId > 0 ? siteName : unitName();
}

QString Engine::backup(int kind, const QByteArray& bytes)
{
    QString error;
    const QString path = Backups::save(unitName(), static_cast<Backups::Kind>(kind), bytes, &error);
    if (path.isEmpty())
        dialogs().message(EngineTr::tr("The automatic backup was not written: %1").arg(error));
    // A complete read of the unit is history; the list an upload is about to replace was read already.
    static const char* const kRead[] = {"download", "read all", "events", nullptr};
    // Kind 3 has no name here, so it is backed up without a history entry. The others are recorded
    // even when saving the file failed.
    if (kind >= 0 && kind < 4 && kRead[kind])
        recordHistory(QString::fromLatin1(kRead[kind]), kind, bytes);
    return path;
}

void Engine::recordHistory(const QString& operation, int kind, const QByteArray& content)
{
    QString error;
    if (m_history && !m_history->record(operation, kind, content, &error)) {
        historyNotStored = error;
        dialogs().message(EngineTr::tr("The site's history was not written: %1").arg(error));
    }
}

void Engine::resetDirectoryTable()
{
    DefineDirectoryFields(m_directory, m_profile.resetTableOnDefine);
    m_directory.open();
    m_directory.emptyTable();
    m_flags.ListIncomplete = false;
    syncBase.clear();
}

Engine::Operation::Operation(Engine& engine, const QString& name) : m_engine(engine), m_owner(!engine.busy())
{
    if (!m_owner)
        return;
    // The name must not be empty, or busy() would stay false and a second operation would be let
    // in.
    engine.m_operation = name.isEmpty() ? EngineTr::tr("Working") : name;
    engine.m_link->CancelRequested = false;
    emit engine.busyChanged(true, engine.m_operation);
}

Engine::Operation::~Operation()
{
    // A refused Operation must not clear the name of the one still running.
    if (!m_owner)
        return;
    // Copied before clearing, so that listeners get the name while busy() is already false.
    const QString name = m_engine.m_operation;
    m_engine.m_operation.clear();
    emit m_engine.busyChanged(false, name);
}

} // namespace vardex

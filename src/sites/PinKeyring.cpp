/*
 * Keeps one PIN per site in the system keyring and makes QtKeychain's asynchronous jobs look like
 * plain calls. Each operation builds its job on the stack, names the entry through keyOf() and
 * hands it to run(), which waits in a local event loop and words the error. Other events of the
 * thread are handled during that wait, so callers can be re-entered.
 */
#include "PinKeyring.h"

#include "SitesTr.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace vardex::PinKeyring {

namespace {

// Together with keyOf() this names the entry; changing either leaves PINs already stored unfound.
const QString kService = QStringLiteral("vardex-programmer");
constexpr int kWaitMs = 15000;

QString keyOf(const QString& site)
{
    return QStringLiteral("site:") + site.toCaseFolded();
}

// Runs a keyring job to its end (the keyring answers over D-Bus); false with the reason when it failed.
bool run(QKeychain::Job& job, QString* error)
{
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // never a PIN in a plain file
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() == QKeychain::NoError)
        return true;
    if (error) {
        switch (job.error()) {
        case QKeychain::EntryNotFound:
            *error = SitesTr::tr("the keyring holds no PIN for this site");
            break;
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
            *error = SitesTr::tr("the keyring refused (%1)").arg(job.errorString());
            break;
        default:
            *error = SitesTr::tr("the system keyring (Secret Service) is not available (%1)").arg(job.errorString());
        }
    }
    return false;
}

} // namespace

bool store(const QString& site, const QByteArray& pin, QString* error)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(keyOf(site));
    job.setBinaryData(pin);
    return run(job, error);
}

std::optional<QByteArray> read(const QString& site, QString* error)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(keyOf(site));
    if (!run(job, error))
        return std::nullopt;
    return job.binaryData();
}

bool forget(const QString& site, QString* error)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(keyOf(site));
    // `error` is filled even when a missing entry counts as success, so go by the result.
    return run(job, error) || job.error() == QKeychain::EntryNotFound;
}

} // namespace vardex::PinKeyring

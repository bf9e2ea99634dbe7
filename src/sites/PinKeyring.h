#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vardex {

// A site's PIN in the system keyring (the Secret Service, through QtKeychain), and nowhere else: where
// there is no keyring the PIN is not remembered, never written in the clear instead.
namespace PinKeyring {

bool store(const QString& site, const QByteArray& pin, QString* error);
// The remembered PIN; none with `error` when there is no keyring or it holds none for the site.
std::optional<QByteArray> read(const QString& site, QString* error);
// Forgets the site's PIN (nothing to forget is no failure).
bool forget(const QString& site, QString* error);

} // namespace PinKeyring

} // namespace vardex

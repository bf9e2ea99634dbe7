#pragma once

#include "Cancelled.h"

#include <QString>

#include <stdexcept>

namespace vardex {

// An error that ends the running handler and is shown to the user in a message box, as the platform's
// conversion and file errors did. Handlers that own the cursor or the transfer window restore them with
// scope guards, so every way out is covered.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// The conversion error: "'%s' is not a valid integer value".
[[noreturn]] void throwNotInteger(const QString& text);
// Delphi-style whole-number conversion: optional leading spaces, an optional sign, decimal digits (or
// hexadecimal after "$"), nothing after them, within signed 32 bits. An empty text does not convert.
bool isWholeNumber(const QString& text, int* value = nullptr);
int StrToInt(const QString& text); // throws the conversion error

// Runs `fn` when the scope ends, on every way out.
template <typename F> class ScopeExit
{
public:
    explicit ScopeExit(F fn) : m_fn(std::move(fn)) {}
    ~ScopeExit() { m_fn(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F m_fn;
};

} // namespace vardex

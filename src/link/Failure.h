#pragma once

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

// A device operation ended by Log Off, Exit or closing the window: thrown from its next wait or send, so
// nothing after the cancel reaches the line. Not an error: the handlers' guards end quietly on it.
class Cancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "operation cancelled"; }
};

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

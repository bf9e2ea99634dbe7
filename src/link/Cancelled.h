#pragma once

#include <exception>

namespace vardex {

// A device operation ended by Log Off, Exit or closing the window: thrown from its next wait or send, so
// nothing after the cancel reaches the line. Not an error: the handlers' guards end quietly on it.
class Cancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "operation cancelled"; }
};

} // namespace vardex

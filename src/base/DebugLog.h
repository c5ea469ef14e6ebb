#pragma once

#include "base/Log.h"

/// Lines for whoever works on the game, below the log's levels: the log file never holds them, the console does not
/// show them, and they raise no `Written`.
namespace Log {

void WriteDebug(const std::string& line);

template <class... Values>
void Debug(std::string_view format, const Values&... values)
{
    if constexpr (sizeof...(values) == 0)
        WriteDebug(std::string(format));
    else
        WriteDebug(TryFormat(format, std::initializer_list<FormatArg>{values...}).value_or(std::string(format)));
}

} // namespace Log

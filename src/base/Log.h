#pragma once

#include "base/Event.h"
#include "base/Format.h"

#include <string>
#include <string_view>

/// The developers' log; the player never sees it. Placeholders are numbered: `Log::Error("No club {0}", id)`.
namespace Log {

enum class Level { Info, Warning, Error, Silent };

/// Raised for every line, whatever the console shows.
Event<Level, const std::string&>& Written();

void SetConsoleLevel(Level lowest);
void AlsoWriteToFile(const std::string& path);
void Write(Level level, const std::string& line);

/// Without values the text is written as it stands, braces and all.
template <class... Values>
void Write(Level level, std::string_view format, const Values&... values)
{
    if constexpr (sizeof...(values) == 0)
        Write(level, std::string(format));
    else
        Write(level, TryFormat(format, std::initializer_list<FormatArg>{values...}).value_or(std::string(format)));
}

template <class... Values>
void Info(std::string_view format, const Values&... values)
{
    Write(Level::Info, format, values...);
}

template <class... Values>
void Warning(std::string_view format, const Values&... values)
{
    Write(Level::Warning, format, values...);
}

template <class... Values>
void Error(std::string_view format, const Values&... values)
{
    Write(Level::Error, format, values...);
}

} // namespace Log

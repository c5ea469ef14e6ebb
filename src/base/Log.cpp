/*
 * Log lines go to one shared spdlog logger, built on first use, and those from Write are then
 * raised as an event too. Each sink filters by its own level, so the console and the file can show
 * different lines.
 */
#include "base/Log.h"

#include "base/DebugLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

constexpr size_t kLargestLogFile = 1 << 20;

spdlog::level::level_enum ToSpdlog(Log::Level level)
{
    // Indexed by Log::Level, so the order must match the enumeration: Error is 2 and gives err.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::off};
    return kLevels[static_cast<int>(level)];
}

spdlog::logger& Logger()
{
    static spdlog::logger logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::warn);
        spdlog::logger made("touchline", console);
        // The logger filters before its sinks do, and spdlog's default of info would drop debug
        // lines here.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}

} // namespace

Event<Log::Level, const std::string&>& Log::Written()
{
    static Event<Level, const std::string&> event;
    return event;
}

void Log::SetConsoleLevel(Level lowest)
{
    // The console is the first sink; files are appended after it.
    Logger().sinks().front()->set_level(ToSpdlog(lowest));
}

void Log::AlsoWriteToFile(const std::string& path)
{
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kLargestLogFile, 1);
        // The file tells what the game did, not how it works inside.
        file->set_level(spdlog::level::info);
        Logger().sinks().push_back(file);
        // A line must outlast a kill or a crash of the game that wrote it.
        Logger().flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("The log file cannot be written: {0}", error.what());
    }
}

void Log::Write(Level level, const std::string& line)
{
    // Passed as a string view, the line is not parsed as a format, so braces in it are harmless.
    Logger().log(ToSpdlog(level), spdlog::string_view_t(line));
    Written()(level, line);
}

void Log::WriteDebug(const std::string& line)
{
    Logger().debug(spdlog::string_view_t(line));
}

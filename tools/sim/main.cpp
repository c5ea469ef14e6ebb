// Plays whole careers of the real game with no window, to prove its rules and to measure its speed.

#include "base/Log.h"
#include "game/core/World.h"
#include "platform/Platform.h"
#include "sim/Bands.h"
#include "sim/Inspect.h"
#include "sim/ManagerWatch.h"
#include "sim/Simulation.h"

#include <fmt/format.h>

namespace {

// Differs from the 1 of a fault and the 2 of bad arguments, so that a script can tell a busy
// folder from a failed career.
constexpr int kFolderInUse = 3;

// Plays one career and returns the exit code. Faults gather in one string, a line for each, and
// any text in it at the end means 1.
int Play(const Options& options)
{
    Log::SetConsoleLevel(Log::Level::Silent);
    // Stands outside the try block so that its complaints can still be listed after Run throws.
    Simulation simulation(options);
    std::string fault;
    try {
        const Report report = simulation.Run();
        fmt::print("save {:.0f} ms  load {:.0f} ms  memory {:.0f} MB\n", report.save_ms, report.load_ms,
                   report.peak_rss_mb);
        if (!options.reportFile.empty())
            report.Write(options.reportFile);
        // Seasons count from 0 here but are printed from 1.
        for (std::size_t season = 0; season < report.seasons.size(); ++season) {
            if (const std::string faults = FaultsOf(report.seasons[season].as_manager); !faults.empty())
                fault += fmt::format("{}AS HIS OWN MANAGER with seed {}, season {}: {}", fault.empty() ? "" : "\n",
                                     options.seed, season + 1, faults);
        }
        if (options.checkFrom > 0) {
            // The known ones are only printed; the others join the faults and so change the exit
            // code.
            const OutOfBounds out = CheckBounds(report, options.checkFrom);
            for (const std::string& line : out.known)
                fmt::print("out of bounds with seed {}, {}\n", options.seed, line);
            for (const std::string& line : out.faults)
                fault += fmt::format("{}OUT OF BOUNDS with seed {}, {}", fault.empty() ? "" : "\n", options.seed, line);
        }
    } catch (const Platform::FolderInUse& error) {
        // Returns at once, so neither the complaints nor a fault are printed for a folder in use.
        fmt::print(stderr, "touchline-sim: {}; it has been left alone\n", error.what());
        return kFolderInUse;
    } catch (const std::exception& error) {
        fault = fmt::format("FAILED with seed {} on {}: {}", options.seed, Today().Format("yyyy-MM-dd"), error.what());
    }
    for (const auto& [line, count] : simulation.Complaints())
        fmt::print("logged {} x {}\n", count, line);
    if (fault.empty())
        return 0;
    // The two streams buffer differently. Without the flush, the fault could appear before the
    // season lines when both go to one terminal or file.
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", fault);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    Platform::KeepLargeBlocksApart();
    Options options;
    try {
        options = Options::Parse(std::span(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "touchline-sim: {}\n{}", error.what(), Options::kUsage);
        return 2;
    }
    // A folder to inspect takes the place of a career; nothing is played then.
    return options.inspectFolder.empty() ? Play(options) : Inspect(options.inspectFolder);
}

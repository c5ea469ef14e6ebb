// The end-to-end test: walks every journey through the real game and takes a picture of each screen.

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "tour/Monkey.h"

#include <iostream>

namespace {

constexpr std::string_view kUsage = "usage: touchline-tour --out DIR [--orientation landscape|portrait] "
                                    "[--language CODE] [--seed N] [--journey NAME | --monkey STEPS]\n";

// Turns an exception into a false result, so one failed journey does not keep the others from
// being walked. Begin stands inside the try and counts as part of the journey.
bool Walk(Tour& tour, const Journey& journey)
{
    try {
        tour.Begin();
        journey.walk(tour);
        std::cout << "walked " << journey.name << std::endl;
        return true;
    } catch (const std::exception& error) {
        const std::string picture = tour.OutFolder() + "/FAILED-" + journey.name + ".png";
        Window::Instance().Capture(picture);
        std::cout << "FAILED " << journey.name << ": " << error.what() << " (" << picture << ")" << std::endl;
        return false;
    }
}

/// The tour never opens a window on the desktop. With an X server it draws through OpenGL, as the game does.
void ChooseHowToDraw()
{
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    // The last argument lets a backend already set in the environment stand, while the platform
    // above is forced.
    setenv("QT_QUICK_BACKEND", getenv("DISPLAY") ? "rhi" : "software", false);
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> arguments = {{"--out", ""},           {"--orientation", "landscape"},
                                                    {"--language", "en-GB"}, {"--seed", "1"},
                                                    {"--journey", ""},       {"--monkey", "0"}};
    // A mistyped option adds a key: "--sed 5" makes seven entries out of six, and the comparison
    // below then prints the usage.
    const size_t known = arguments.size();
    for (int i = 1; i + 1 < argc; i += 2)
        arguments[argv[i]] = argv[i + 1];
    // An empty name keeps every journey, and an unknown one keeps none, which is refused below.
    std::vector<const Journey*> journeys = Filter(
        Journey::All(), [&](const Journey* journey) { return IsOneOf(arguments["--journey"], "", journey->name); });
    // The program's name counts in argc, so an even number means an option without its value.
    if (argc % 2 == 0 || arguments.size() != known || arguments["--out"].empty() || !ParseInt(arguments["--seed"]) ||
        !ParseInt(arguments["--monkey"]) || !IsOneOf(arguments["--orientation"], "landscape", "portrait") ||
        journeys.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    ChooseHowToDraw();
    Log::SetConsoleLevel(Log::Level::Silent);
    Tour tour({arguments["--out"], arguments["--orientation"] == "portrait", arguments["--language"],
               *ParseInt(arguments["--seed"])});
    const int steps = *ParseInt(arguments["--monkey"]);
    const Journey monkey([&](Tour&) { Monkey(tour, std::abs(*ParseInt(arguments["--seed"]))).Play(steps); }, "Monkey");
    if (steps > 0)
        journeys = {&monkey};
    SortBy(journeys, &Journey::name);
    // The counting does the walking: each journey runs once, in order of name, and the failures
    // are added up.
    const int failed = CountIf(journeys, [&](const Journey* journey) { return !Walk(tour, *journey); });
    tour.WriteUnreached();
    for (const std::string& flaw : tour.Flaws())
        std::cout << "FLAW " << flaw << '\n';
    // A flaw fails the run even when every journey was walked; 2 is kept for wrong arguments.
    return failed == 0 && tour.Flaws().empty() ? 0 : 1;
}

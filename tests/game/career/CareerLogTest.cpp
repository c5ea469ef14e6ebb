/*
 * Listens to the log while a user works through a career, and checks that each event leaves one
 * readable line with the names, sums and day. The fixture gathers whatever Log::Written announces;
 * the test acts through the controllers, looks for the start of the expected line, and prints all
 * the lines if it is missing. The steps form one story, so later ones rely on the job, club and
 * players that earlier ones left.
 */
#include "base/Log.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"
#include "support/WorldTest.h"

#include <algorithm>

namespace {

using UserRole = ZEFUser::UserRole;

/// The log is what a player's report of a fault is read against: it must say what he did, on which day, and which day
/// each save holds, in a line each, and stay quiet while the days pass.
class CareerLogTest : public WorldTest {
protected:
    /// A line that starts with the text.
    bool Logged(const std::string& text, Log::Level level = Log::Level::Info) const
    {
        // Only the start of the line has to match, so a test can leave out a tail it does not want
        // to fix. The level must match too: an error never passes for information.
        return std::ranges::any_of(
            lines, [&](const auto& line) { return line.first == level && line.second.starts_with(text); });
    }

    std::string Lines() const
    {
        std::string all;
        for (const auto& [level, line] : lines)
            all += line + "\n";
        return all;
    }

    // Declared before the connection that fills it. Members are destroyed in reverse order, so the
    // connection goes first and cannot write to a list that is gone.
    std::vector<std::pair<Log::Level, std::string>> lines;

private:
    // Made after the base class has been built, so what is logged while the world is set up is not
    // gathered.
    Connection _logging =
        Log::Written().Connect([this](Log::Level level, const std::string& line) { lines.emplace_back(level, line); });
};

TEST_F(CareerLogTest, TellsTheJobsTheDealsAndTheDayEachSaveHolds)
{
    Club& club = TakeJob(UserRole::Director);
    const std::string ours = club._clubName;
    const std::string today = Today().ToLongString();
    EXPECT_TRUE(Logged("Took the job of director at " + ours + ", on " + today)) << Lines();

    // Same club, different role: this is told as a change of role, in a line that names both.
    GameController::Instance().SetClub(&club, 2, false, false, UserRole::Manager);
    EXPECT_TRUE(Logged("Now the manager of " + ours + ", no longer its director, on " + today)) << Lines();

    Club& rival = ClubIn(Country::England, 1, 1);
    Player& star = *rival.Squad().GetHighestRatedPlayer();
    const std::string starName = star._playerName;
    club.Squad().Hire(star, 900, 25'000);
    EXPECT_TRUE(
        Logged("Signed " + starName + ", from " + rival._clubName + " to " + ours + ", fee £25000, £900 a week"))
        << Lines();

    Staff& physio = *rival.GetPermanentStaffMember(StaffType::Physiotherapist);
    const std::string physioName = physio._name;
    club.Staffing().Hire(physio, 600, 5'000, 2, -1, StaffType::Max);
    EXPECT_TRUE(Logged("Signed " + physioName + " to the back room, from " + rival._clubName + " to " + ours +
                       ", fee £5000, £600 a week"))
        << Lines();

    Player& sold = *club.Squad().GetPlayers().front();
    const std::string soldName = sold._playerName;
    // Read before the sale, because the line for a departure gives the wage the player had with
    // us, not the one his new club pays.
    const int soldWage = sold._wages;
    // The same call as for a signing. Here the user's club is the seller, so the line begins with
    // "Let go".
    rival.Squad().Hire(sold, soldWage + 100, 10'000);
    EXPECT_TRUE(Logged("Let go " + soldName + ", from " + ours + " to " + rival._clubName + ", fee £10000, £" +
                       std::to_string(soldWage) + " a week"))
        << Lines();

    Player& kept = *club.Squad().GetPlayers().front();
    ContractRules::AcceptContractOffer(kept, 700, 2, 0);
    // Stops at the pound sign, so the amount of the fees is left open.
    EXPECT_TRUE(Logged("Renewed " + kept._playerName + " for 2 years, £700 a week, fees £")) << Lines();

    // Forgets the earlier lines, so that the ones found below come from this save and this load.
    lines.clear();
    SaveAndReload();
    EXPECT_TRUE(Logged("Saved slot 1: " + ours + ", " + today)) << Lines();
    EXPECT_TRUE(Logged("Loaded slot 1: " + ours + ", " + today)) << Lines();

    // Makes the writing of files fail at once. The save must both throw and leave a line at error
    // level, and writing is restored before the days go on.
    files->FailAfter(0);
    EXPECT_THROW(DataManager::Instance().SaveGame(), std::runtime_error);
    files->StopFailing();
    EXPECT_TRUE(Logged("Save Failed, slot 1, " + today, Log::Level::Error)) << Lines();

    // A fortnight of the season, matches included, is no news by itself.
    AdvanceTo(Date(2022, 8, 6));
    lines.clear();
    AdvanceDays(14);
    // Fewer than 14 lines in 14 days means that there is not one for every day. Only information
    // is counted.
    EXPECT_LT(std::ranges::count(lines, Log::Level::Info, &std::pair<Log::Level, std::string>::first), 14) << Lines();

    lines.clear();
    // Having no club is how a job is left; the line still names the role and the club given up.
    GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Manager);
    EXPECT_TRUE(Logged("Left the job of manager at " + ours + ", on " + Today().ToLongString())) << Lines();
}

} // namespace

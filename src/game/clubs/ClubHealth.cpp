/*
 * Grades one side of the user's club at a time as poor, okay or good, and finds the localized
 * texts that go with it. GetHealth takes a measure for the side asked about, such as a squad mean
 * or a gap to the club's own rating, and holds it against that side's two limits. The texts are
 * looked up by keys built from the enumerators' names, so renaming an enumerator changes its key.
 * Grades are worked out afresh on each call; only the random source for general hints lives on
 * between calls.
 */
#include "game/clubs/ClubHealth.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "platform/Platform.h"
#include "text/ScriptLocalization.h"

using ClubHealth::Health;

namespace {

/// The manager's sides of the club, when the manager is the user himself.
bool SpokenToHimself(ClubHealth::HintType hintType)
{
    using enum ClubHealth::HintType;
    const Staff* manager = MyClub() ? MyClub()->GetManager() : nullptr;
    return IsOneOf(hintType, ManagerRating, ManagerMorale) && manager &&
           manager->_staffID == ZEFUser::kYourselfAsManagerID;
}

constexpr int kGeneralHints = 25;

// Must stay in falling order, because DressingRoomText takes the first row whose limit the rating
// reaches: 60 misses 65 and stops at 55, the supportive text. Anything under 35 falls through to
// the disruptive one.
constexpr std::pair<float, Term> kDressingRoomTexts[] = {
    {65, ScriptLocalization::HintsDynamicPositive},
    {55, ScriptLocalization::HintsDynamicSupportive},
    {45, ScriptLocalization::HintsDynamicDivided},
    {35, ScriptLocalization::HintsDynamicNegative},
};

Health Grade(bool good, bool okay)
{
    return good ? Health::Good : okay ? Health::Okay : Health::Poor;
}

// Both limits are exclusive: with limits 3 and -2, a value of 3 is only okay and -2 is already
// poor.
Health Above(float value, float good, float okay)
{
    return Grade(value > good, value > okay);
}

float MeanOf(const std::vector<Player*>& players, auto value)
{
    float total = 0;
    for (const Player* player : players)
        total += std::invoke(value, player);
    // An empty list yields 0 rather than a division by zero, so a squad with nobody fit to play
    // has a mean fitness of 0 and grades as poor.
    return players.empty() ? 0 : total / Count(players);
}

Health SquadRatingHealth(const Club& club)
{
    const League* league = club.GetCurrentLeague();
    return league ? Above(club.GetClubRating() - league->GetAverageSquadRating(), 3, -3) : Health::Okay;
}

Health FitnessHealth(const SquadController& squad)
{
    const float fitness = MeanOf(Filter(squad.allPlayers, std::not_fn(&Player::IsInjured)), &Player::_fitness);
    return Grade(fitness > 90, fitness >= 70);
}

Health AgeHealth(const SquadController& squad)
{
    const std::vector<Player*> firstString = squad.GetFirstStringPlayers();
    // Judges the first string alone, so that reserves and youngsters don't shift the mean; the
    // whole squad stands in when no first string is picked.
    const float age = MeanOf(firstString.empty() ? squad.allPlayers : firstString, &Player::GetAge);
    return Grade(age < 24, age < 29);
}

Health ProfitHealth(const Club& club)
{
    // The int drops the fraction towards zero before grading. In the top tier a net of 1,050,000
    // over 100,000 fans counts as 10, which is okay, not good; a loss of 8.9 a fan counts as -8
    // and is still okay.
    const int perFan = club._fanbase == 0 ? 0 : club.Finances().GetAnnualNet() / club._fanbase;
    return club.GetTier(true) == 1 ? Grade(perFan > 10, perFan >= -8) : Grade(perFan > 2, perFan >= -2);
}

std::string DressingRoomText(const Club& club)
{
    for (const auto& [least, text] : kDressingRoomTexts) {
        if (club.Squad().GetDressingRoomRating() >= least)
            return text();
    }
    return ScriptLocalization::HintsDynamicDisruptive();
}

} // namespace

Health ClubHealth::GetHealth(HintType hintType)
{
    const Club* club = MyClub();
    if (!club)
        return Health::Okay;
    const SquadController& squad = club->Squad();
    const Staff* manager = club->GetManager();
    const int rating = club->GetClubRating();

    using enum HintType;
    switch (hintType) {
    // Staff are measured against the club's own rating, so the same manager can be good at a small
    // club and poor at a big one. A vacant post is poor.
    case ManagerRating: return manager ? Above(manager->GetRating() - rating, 3, -2) : Health::Poor;
    case ManagerMorale: return manager ? Above(manager->_morale, 70, 50) : Health::Poor;
    case StaffRating: return Above(club->GetStaffRating() - rating, 3, -2);
    case SquadRating: return SquadRatingHealth(*club);
    case SquadMorale: {
        const float morale = MeanOf(squad.allPlayers, &Player::_morale);
        return Grade(morale > 75, morale >= 60);
    }
    case SquadFitness: return FitnessHealth(squad);
    case Injuries: return Grade(squad.GetNumInjuredPlayers() == 0, squad.GetNumInjuredPlayers() <= 3);
    case AverageAge: return AgeHealth(squad);
    case Playstyle: return Grade(squad.GetStyleRating() > 2, squad.GetStyleRating() >= 0);
    // The limits move with the club's rating: at 70, attractiveness must exceed 76 to be good and
    // 72 to be okay.
    case Atrractiveness: return Above(club->GetClubAttractiveness(), rating + 6, rating + 2);
    case ProfitLoss: return ProfitHealth(*club);
    case SquadDynamic: return Grade(squad.GetDressingRoomRating() >= 60, squad.GetDressingRoomRating() >= 40);
    default: return Health::Okay;
    }
}

std::string ClubHealth::GetHintName(HintType hintType)
{
    return Localization::Text((SpokenToHimself(hintType) ? "Hints.You." : "Hints.") +
                              std::string(EnumName<HintType::Max>(hintType)));
}

std::string ClubHealth::GetHealthText(HintType hintType, Health health)
{
    // The dressing room's text follows the rating itself in five bands and ignores `health`, so a
    // rating of 57 grades as okay yet reads as supportive.
    if (hintType == HintType::SquadDynamic)
        return MyClub() ? DressingRoomText(*MyClub()) : std::string();
    return Localization::Format((SpokenToHimself(hintType) ? "Tips.You." : "Tips") +
                                std::string(EnumName<HintType::Max>(hintType)) +
                                std::string(EnumName<Health::Good>(health)));
}

std::string ClubHealth::RandomHint()
{
    // Seeded from the clock once, on the first call; later calls carry on the same sequence.
    static RandomSource hints(Platform::WallClock().Now().time_since_epoch().count());
    return Localization::Text("Hints" + std::to_string(hints.Range(1, kGeneralHints + 1)));
}

/*
 * Chooses the words for each kind of moment: the caller's dice pick a numbered line, and its text
 * is looked up under a family's prefix followed by that number. The functions for single events
 * return one text, while QuietRemarks returns all the candidates and leaves the choice to its
 * caller. The tables record which lines take no name, two players' names or a manager's, so that
 * the values handed to a text suit it. Nothing is remembered between calls.
 */
#include "game/match/live/CommentaryLines.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchSquad.h"
#include "text/Localization.h"

#include <cstdint>

namespace {

using CommentaryLines::Line;

// Bit n stands for line n: `Variants({6, 7})` is 64 + 128 = 192. Lines count from 1, so bit 0
// stays clear, and a number above 63 would shift past the end of the word.
constexpr std::uint64_t Variants(std::initializer_list<int> variants)
{
    std::uint64_t set = 0;
    for (const int variant : variants)
        set |= std::uint64_t{1} << variant;
    return set;
}

/// The terms "<prefix>1" to "<prefix><lines>". The lines among `nameless` name no one: they are written with no
/// values, so that a placeholder in one shows as it stands.
struct Family {
    const char* prefix;
    int lines;
    std::uint64_t nameless = 0; ///< A family has at most 63 lines.

    // The division rounds down. With 7 lines, draws of 100 to 199 give 1 and those from 700 give
    // 7; as 799 is the highest possible, 8 cannot come up.
    int Draw(RandomSource& dice) const { return dice.Range(100, 100 * lines + 99) / 100; }

    std::string Say(int variant, const auto&... names) const
    {
        return Localization::Format(prefix + std::to_string(variant), names...);
    }

    std::string SayAny(RandomSource& dice, const auto&... names) const
    {
        // The same draw settles the text and whether names go with it. In `kSaves` a 7 is in the
        // mask and is said without the keeper, while a 2 gets his name.
        const int variant = Draw(dice);
        return nameless & (std::uint64_t{1} << variant) ? Say(variant) : Say(variant, names...);
    }
};

constexpr Family kCorners{"CO_", 7};
constexpr Family kShortShots{"SS_", 32};
constexpr Family kLongShots{"LS_", 20};
constexpr Family kCrosses{"CR_", 31};
constexpr Family kFreeKicks{"FKS_", 11, Variants({3})};
constexpr Family kPenalties{"PE_", 3};
constexpr Family kRebounds{"RS_", 6};
// Needs no mask, since Miss passes no names at all.
constexpr Family kMisses{"MS_", 20};
constexpr Family kSaves{"KS_", 10, Variants({6, 7, 8, 9})};
constexpr Family kParries{"SR_", 10, Variants({1, 4, 5, 6, 7, 8, 9, 10})};
constexpr Family kGoals{"GS_", 16, Variants({1, 2, 3, 4, 6, 7, 9, 11, 12, 13, 14, 16})};
// This family and `kSendingsOff` do not go through SayAny: Foul hands both players to whichever
// line is drawn.
constexpr Family kPenaltyFouls{"PF_", 5};
constexpr Family kBookings{"FKY_", 5};
constexpr Family kSendingsOff{"FKR_", 5};
// Not drawn from: AddAll offers all the lines of this family, of the next and of a style.
constexpr Family kHavingTheBall{"POS_", 4};
constexpr Family kPressingForward{"AREAS_", 4};
/// In the order of `PlayStyle`.
constexpr Family kStyles[] = {{"PS_POS_", 2}, {"PS_DIR_", 2}, {"PS_LB_", 2}, {"PS_CO_", 2}};

/// A line that names the crosser too, and the one that stands in for it when there is none.
struct TwoNameCross {
    int variant;
    // Settles the order in which the two names are handed to the text.
    bool crosserFirst;
    int standIn;
};
constexpr TwoNameCross kTwoNameCrosses[] = {{1, false, 2},   {3, true, 4},    {8, false, 9},   {12, true, 13},
                                            {18, false, 21}, {19, false, 21}, {20, false, 21}, {29, true, 30}};

/// Five equally likely lines. A 0 names the club in that line; any other number marks a line that names the manager,
/// and is the line on the club that stands in for it when there is none.
struct PlanLines {
    Family family;
    std::array<int, 5> withoutManager;
};
constexpr int kSilence = -1;
/// In the order of `GamePlan`.
constexpr PlanLines kPlans[] = {
    {{"UD", 5}, {0, 3, 0, kSilence, kSilence}},
    {{"CA", 5}, {0, 3, 0, kSilence, kSilence}},
    {{"NO", 5}, {0, 0, 5, 5, 0}},
    {{"AT", 5}, {2, 0, 5, 5, 0}},
    {{"AOA", 5}, {0, 5, 5, 5, 0}},
};
constexpr PlanLines kCautiousWhenLevel{{"CD", 5}, {0, 0, 5, 5, 0}};

// In per cent of both sides' possession together; exactly 53 is not enough.
constexpr float kDominantPossession = 53;
constexpr int kTerritoryMargin = 2;
// Counts the shots of both sides, on and off target, and 7 itself is still few.
constexpr int kFewShots = 7;

std::string CrossMet(const Player& striker, const Player* crosser, RandomSource& dice)
{
    const int variant = kCrosses.Draw(dice);
    const TwoNameCross* both = FindRow(kTwoNameCrosses, &TwoNameCross::variant, variant);
    // Without a crosser a drawn 8 becomes 9. With one, a line outside the table still names the
    // striker alone.
    if (!both || !crosser)
        return kCrosses.Say(both ? both->standIn : variant, striker._playerName);
    return both->crosserFirst ? kCrosses.Say(variant, crosser->_playerName, striker._playerName)
                              : kCrosses.Say(variant, striker._playerName, crosser->_playerName);
}

void AddAll(std::vector<Line>& lines, const Family& family, const Club& club, const Club& opponent)
{
    for (int variant = 1; variant <= family.lines; ++variant)
        lines.push_back({family.Say(variant, club._clubName, opponent._clubName), &club});
}

std::vector<Line> WhoIsOnTop(const Club& home, const Club& away, float homeBall, float awayBall,
                             Territory::Thirds thirds)
{
    std::vector<Line> lines;
    // Both sides of the comparison are scaled by 100 instead of dividing by the sum, so no
    // possession at all gives 0 > 0 and no remark. With 27 against 23 it is 2700 > 2650, and the
    // home side dominates.
    const float dominant = kDominantPossession * (homeBall + awayBall);
    if (homeBall * 100 > dominant)
        AddAll(lines, kHavingTheBall, home, away);
    else if (awayBall * 100 > dominant)
        AddAll(lines, kHavingTheBall, away, home);

    // The right third counts for the home side and the left for the away side. With 38 on the
    // left, 40 on the right is not enough but 41 is. This is judged apart from possession, so the
    // two remarks may be about different clubs.
    if (thirds.right > thirds.left + kTerritoryMargin)
        AddAll(lines, kPressingForward, home, away);
    else if (thirds.left > thirds.right + kTerritoryMargin)
        AddAll(lines, kPressingForward, away, home);
    return lines;
}

void AddStyle(std::vector<Line>& lines, const MatchSquad& squad, const Club& club, const Club& opponent)
{
    // Counts styles from Possession, the first row of `kStyles`. A style before it or beyond the
    // last row adds nothing.
    const int style = Index(squad.GetPlayStyle(true)) - Index(PlayStyle::Possession);
    if (style >= 0 && style < Count(kStyles))
        AddAll(lines, kStyles[style], club, opponent);
}

} // namespace

std::string CommentaryLines::Corner(const Player& taker, RandomSource& dice)
{
    return kCorners.SayAny(dice, taker._playerName);
}

std::string CommentaryLines::Shot(ShotType shotType, const Player& striker, const Player* crosser, RandomSource& dice)
{
    switch (shotType) {
    case ShotType::ShortShot: return kShortShots.SayAny(dice, striker._playerName);
    case ShotType::LongShot: return kLongShots.SayAny(dice, striker._playerName);
    case ShotType::Cross:
    case ShotType::Corner: return CrossMet(striker, crosser, dice);
    case ShotType::Freekick: return kFreeKicks.SayAny(dice, striker._playerName);
    case ShotType::Penalty: return kPenalties.SayAny(dice, striker._playerName);
    case ShotType::Rebound: return kRebounds.SayAny(dice, striker._playerName);
    }
    // A type without a case gives the empty text, which Commentary does not show.
    return {};
}

std::string CommentaryLines::Miss(RandomSource& dice)
{
    return kMisses.SayAny(dice);
}

std::string CommentaryLines::Save(const Player& goalKeeper, bool parry, RandomSource& dice)
{
    return (parry ? kParries : kSaves).SayAny(dice, goalKeeper._playerName);
}

std::string CommentaryLines::Goal(const Player& scorer, RandomSource& dice)
{
    return kGoals.SayAny(dice, scorer._playerName);
}

std::string CommentaryLines::Foul(bool isPenalty, MatchEngine::Card card, const Player& challenger,
                                  const Player& victim, RandomSource& dice)
{
    if (!isPenalty && card == MatchEngine::Card::None)
        return {};
    if (!isPenalty && card == MatchEngine::Card::Yellow)
        return kBookings.SayAny(dice, challenger._playerName);

    // What is left is a penalty, with or without a card, or a sending-off. A penalty takes
    // precedence, so a booking that comes with it is not mentioned.
    const Family& family = isPenalty ? kPenaltyFouls : kSendingsOff;
    const int variant = family.Draw(dice);
    const bool victimFirst = isPenalty ? IsOneOf(variant, 2, 3) : variant == 5;
    return victimFirst ? family.Say(variant, victim._playerName, challenger._playerName)
                       : family.Say(variant, challenger._playerName, victim._playerName);
}

std::string CommentaryLines::NewGamePlan(const Club& club, const Staff* manager, GamePlan plan, bool areTied,
                                         RandomSource& dice)
{
    // The plan's place in the enum picks the row, so a plan added to `GamePlan` needs a row in
    // `kPlans` at the same position.
    const PlanLines& lines = plan == GamePlan::Cautious && areTied ? kCautiousWhenLevel : kPlans[Index(plan)];
    const int variant = dice.Range(0, lines.family.lines) + 1;
    const int standIn = lines.withoutManager[variant - 1];
    // Tested before the manager, as these lines take the club's name even when there is one.
    if (standIn == 0)
        return lines.family.Say(variant, club._clubName);
    if (manager)
        return lines.family.Say(variant, manager->_name);
    return standIn == kSilence ? "" : lines.family.Say(standIn, club._clubName);
}

std::vector<Line> CommentaryLines::QuietRemarks(const Fixture& fixture, const MatchSquad& home, const MatchSquad& away,
                                                Territory::Thirds thirds)
{
    // Both teams of the fixture must be set, as they are dereferenced unchecked.
    const Club& homeClub = *fixture._homeTeam;
    const Club& awayClub = *fixture._awayTeam;
    std::vector<Line> lines = WhoIsOnTop(homeClub, awayClub, home.stats._possession, away.stats._possession, thirds);
    // A side on top shuts out the remarks below, so they cannot dilute the choice.
    if (!lines.empty())
        return lines;

    AddStyle(lines, home, homeClub, awayClub);
    AddStyle(lines, away, awayClub, homeClub);
    // At 1-2 the lead is -1: the home side is trailing, and "SC_AW_1" is about the away side. A
    // level score adds neither line.
    if (const int lead = home.stats._goals - away.stats._goals; lead != 0) {
        const Club& trailing = lead > 0 ? awayClub : homeClub;
        lines.push_back({Localization::Format("SC_L_1", trailing._clubName), &trailing});
        lines.push_back({Localization::Format(lead > 0 ? "SC_HW_1" : "SC_AW_1"), lead > 0 ? &homeClub : &awayClub});
    }

    int shots = 0;
    for (const auto& [squad, club] : {std::pair{&home, &homeClub}, std::pair{&away, &awayClub}}) {
        shots += squad->stats._shotsOnTarget + squad->stats._shotsOffTarget;
        if (squad->stats._shotsOnTarget == 0)
            lines.push_back({Localization::Format("SH_Low_1", club->_clubName), club});
    }
    // The list can still be empty here, for instance when it is level, both sides have hit the
    // target, there were 8 shots and neither style has a row.
    if (shots <= kFewShots)
        lines.push_back({Localization::Format("SH_Low_2")});
    return lines;
}

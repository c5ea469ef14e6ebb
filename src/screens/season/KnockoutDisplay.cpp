#include "screens/season/KnockoutDisplay.h"

#include "base/Format.h"
#include "base/Lists.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/domestic/CupData.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "screens/season/FixtureList.h"
#include "text/Localization.h"
#include "ui/ClubBadge.h"

#include <algorithm>
#include <utility>

namespace {

/// One side's goals in one match, with its kicks of a shoot-out in brackets.
std::string GoalsOf(const Fixture* match, bool hosts)
{
    if (!match || !match->_played)
        return "-";
    const int score = hosts ? match->_homeScore : match->_awayScore;
    const int kicks = hosts ? match->_homePenalties : match->_awayPenalties;
    return match->WentToPenalties() ? Utils::StringFormat("{0}({1})", score - kicks, kicks) : std::to_string(score);
}

/// Whether the round's second matches are replays of drawn ties rather than second legs.
bool IsReplayRound(std::string_view compID, int round)
{
    const CupData* cup = CompetitionManager::GetCupByID(compID);
    const CupData::Round* rules = cup ? cup->GetRound(round) : nullptr;
    return rules && rules->_roundType == CupData::RoundType::ReplayOnDraw;
}

} // namespace

namespace {

/// The club that a played tie sends through, and whether away goals sent it; none while the tie is still open.
std::pair<const Club*, bool> WentThrough(const Standings::Tie& tie)
{
    if (!tie.first || !tie.first->_played)
        return {nullptr, false};
    if (tie.second && tie.second != tie.first) {
        if (!tie.second->_played)
            return {nullptr, false};
        const ::Tie legs{*tie.first, *tie.second};
        return {legs.Winner(), legs.IsLevel() && !legs.AreAwayGoalsLevel()};
    }
    // Shoot-out kicks are stored as goals, so a played match is level only when nothing decided it.
    if (tie.first->_homeScore == tie.first->_awayScore)
        return {nullptr, false};
    return {tie.first->_homeScore > tie.first->_awayScore ? tie.first->_homeTeam : tie.first->_awayTeam, false};
}

} // namespace

void KnockoutEntry::SetData(const Standings::Tie& tie) const
{
    Set("twoLegs", tie.second != nullptr);
    const auto [through, onAwayGoals] = WentThrough(tie);
    for (const bool hosts : {true, false}) {
        const Node side = Find(hosts ? "home" : "away");
        const Club* club = !tie.first ? nullptr : hosts ? tie.first->_homeTeam : tie.first->_awayTeam;
        side.Set("mine", IsMyClub(club));
        side.Set("through", club && club == through);
        side.Set("onAwayGoals", club && club == through && onAwayGoals);
        ClubBadge(side.Find("crest")).SetBadge(club);
        // A place that nobody has won yet waits for its draw.
        Text(side.Find("name")).SetText(club ? SideName(club) : Localization::Text("Tables.ToBeDrawn"));
        Text(side.Find("firstLeg")).SetText(GoalsOf(tie.first, hosts));
        Text(side.Find("secondLeg")).SetText(GoalsOf(tie.second == tie.first ? nullptr : tie.second, !hosts));
    }
}

void KnockoutDisplay::SetCompetition(std::string_view compID)
{
    const Standings::Bracket bracket = Standings::BracketOf(compID);
    constexpr const char* kRoundNames[] = {"lastSixteen", "quarterFinals", "semiFinals", "final"};
    for (int round = 0; round < Count(bracket); ++round) {
        _rounds[round].SetListData(bracket[round],
                                   [](const KnockoutEntry& entry, const Standings::Tie& tie) { entry.SetData(tie); });
        const bool twoLegs =
            std::ranges::any_of(bracket[round], [](const Standings::Tie& tie) { return tie.second != nullptr; });
        Find(kRoundNames[round]).Set("twoLegs", twoLegs);
        const Fixture* first = bracket[round].empty() ? nullptr : bracket[round].front().first;
        Find(kRoundNames[round]).Set("replays", first && IsReplayRound(compID, first->_round));
    }
    const Fixture* opener = bracket.front().front().first;
    Set("drawn", opener && opener->_homeTeam);
}

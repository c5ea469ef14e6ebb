/*
 * Fills the home page's cards on the next match, the fixtures, the finances, the confidence and
 * the squad. Each RefreshPanel reads the present state of the user's club and writes it into the
 * widgets, without keeping any of it. Without a club the match card says that there is none, and
 * the finance and squad cards put a not-applicable text in their places. Fixtures are turned round
 * to the view of the user's club, so that its own figures come first whether it plays at home or
 * away.
 */
#include "screens/hub/Snapshots.h"

#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kFormSlots = 4;
// The strip has exactly this many entries or none at all.
constexpr int kFixturesInTheStrip = 7;

/// The last result and what is to come, or more results as the season runs out. Empty when there are too few.
FixtureManager::List FixturesAroundToday(const Club& club)
{
    const FixtureManager::List past = FixtureManager::GetLastXFixturesForClub(club._clubID, kFixturesInTheStrip);
    // An unplayed match dated before today counts neither as a result nor as still to come.
    FixtureManager::List coming = Filter(FixtureManager::GetAllFixturesForClub(&club), [](const Fixture* each) {
        return !each->_played && each->_matchDate >= Today();
    });
    SortBy(coming, &Fixture::_matchDate);
    // With 3 results and 3 matches to come the strip stays empty. Passing this test also
    // guarantees that the iterators below stay within both lists.
    if (Count(past) + Count(coming) < kFixturesInTheStrip)
        return {};
    // With 10 matches to come, 7 - 10 is negative and one result is shown before 6 of them; with
    // only 2 to come, 5 results go before them. If nothing has been played yet the minimum is 0.
    const int results = std::max(past.empty() ? 0 : 1, kFixturesInTheStrip - Count(coming));
    // The results are read as running from the newest back. Taking the first few in reverse puts
    // the oldest at the left and the newest next to the coming matches.
    FixtureManager::List strip(past.rend() - results, past.rend());
    strip.insert(strip.end(), coming.begin(), coming.begin() + (kFixturesInTheStrip - results));
    return strip;
}

void ShowNotApplicable(std::initializer_list<Node> texts)
{
    // Plain nodes are taken so that widgets of different kinds fit in one list; each is then
    // written to as a text.
    for (const Text text : texts) {
        text.SetText(ScriptLocalization::NotApplicable());
        text.SetTone(Tone::Quiet);
    }
}

} // namespace

void NextMatchPanel::Side::SetClub(const Club* club)
{
    badge.SetBadge(club);
    name.SetText(club ? club->_clubName : "");
    // A club without a current league gets no form, and neither does an empty side.
    form.SetResults(club && club->GetCurrentLeague() ? club->GetMatchHistory(kFormSlots) : "");
}

void NextMatchPanel::RefreshPanel()
{
    const Fixture* next = MyClub() ? FixtureManager::GetNextFixtureForClub(MyClub()) : nullptr;
    _home.SetClub(next ? next->_homeTeam : nullptr);
    _away.SetClub(next ? next->_awayTeam : nullptr);
    // Between seasons, or out of work, the card says so instead of showing two blank crests.
    _home.SetVisible(next != nullptr);
    _away.SetVisible(next != nullptr);
    // League games and play-offs have no round name here; the play-off gets its own word below,
    // and for a league game the line is hidden.
    const bool hasRounds = next && !IsOneOf(next->_fixtureType, FixtureType::League, FixtureType::Playoffs);
    // A play-off goes under its league's name; the round line says that it is the play-off, not one more league game.
    const bool playoff = next && next->_fixtureType == FixtureType::Playoffs;
    _nmRound.SetTextOrHide(hasRounds ? CompetitionManager::GetRoundName(next->_compID, next->_round)
                           : playoff ? ScriptLocalization::Playoffs()
                                     : "");
    _venue.SetTextOrHide(next && next->_homeTeam ? CompetitionManager::GetFixtureVenue(*next) : "");
    if (!next) {
        _nmCompetition.SetText("");
        return _nmNextMatchDate.SetText(Localization::Text("Hub.NoMatch"));
    }
    _nmCompetition.SetText(
        Localization::Format("Hub.NextMatch", CompetitionManager::GetCompetitionName(next->_compID)));
    _nmNextMatchDate.SetText(next->_matchDate == Today() ? Localization::Text("Hub.Today")
                                                         : Dates::Short(next->_matchDate));
}

void FixturesSnapshotPanel::Entry::SetFixture(const Fixture& fixture) const
{
    const bool atHome = IsMyClub(fixture._homeTeam);
    // When the user's club is not at home it is taken to be the away side, so the fixture has to
    // be one of its own. The opponent can be null while it is still to be decided.
    const Club* other = atHome ? fixture._awayTeam : fixture._homeTeam;
    badge.SetBadge(other);
    opponent.SetText(other ? other->_clubName : Localization::Text("Hub.ToBeDecided"));
    competition.SetText((atHome ? ScriptLocalization::HomeShort() : ScriptLocalization::AwayShort()) + " · " +
                        CompetitionManager::GetShortCompetitionName(fixture._compID));
    date.SetTextOrHide(fixture._played ? ""
                                       : Localization::Format("Hub.DayAndMonth", fixture._matchDate.Day(),
                                                              fixture._matchDate.Month()));
    score.SetVisible(fixture._played);
    score.SetText(ScoreOf(fixture, atHome));
    // The kicks alone would read as the match's score.
    // A play-off goes under its league's short name; the line below says that it is the play-off.
    std::string note = fixture._fixtureType == FixtureType::Playoffs ? ScriptLocalization::Playoffs() : "";
    // The two remarks can meet in a play-off settled by a shoot-out, and the dot is put only
    // between them.
    if (const std::string kicks = ShootOutOf(fixture, atHome); !kicks.empty())
        note += (note.empty() ? "" : " · ") + kicks;
    shootOut.SetTextOrHide(note);
    const Club* winner = fixture.GetWinner();
    // Without a winner the tone stays quiet, so a draw is marked neither good nor bad.
    score.SetTone(!winner ? Tone::Quiet : IsMyClub(winner) ? Tone::Good : Tone::Bad);
}

namespace {

// Puts the figure of the user's club first: a home score of 1 and an away score of 3 become 3 and
// 1 when it plays away.
std::pair<int, int> Ours(bool atHome, int home, int away)
{
    return atHome ? std::pair{home, away} : std::pair{away, home};
}

} // namespace

std::string FixturesSnapshotPanel::Entry::ScoreOf(const Fixture& fixture, bool atHome)
{
    // After a shoot-out the large score shows the kicks, in brackets, and ShootOutOf supplies the
    // goals for the line below.
    if (fixture.WentToPenalties()) {
        const auto [kicks, against] = Ours(atHome, fixture._homePenalties, fixture._awayPenalties);
        return Utils::StringFormat("({0})–({1})", kicks, against);
    }
    const auto [goals, against] = Ours(atHome, fixture._homeScore, fixture._awayScore);
    return Utils::StringFormat("{0}–{1}", goals, against);
}

std::string FixturesSnapshotPanel::Entry::ShootOutOf(const Fixture& fixture, bool atHome)
{
    if (!fixture._played || !fixture.WentToPenalties())
        return "";
    // The stored scores include the kicks, so these are taken off to get the goals. A match that
    // stood at 1–1 and went 4–3 on penalties is stored as 5 and 4, and 5 - 4 and 4 - 3 give 1 and
    // 1 again.
    const auto [goals, against] =
        Ours(atHome, fixture._homeScore - fixture._homePenalties, fixture._awayScore - fixture._awayPenalties);
    return Localization::Format("Live.AfterPenalties", goals, against);
}

void FixturesSnapshotPanel::RefreshPanel()
{
    if (!MyClub())
        fixtures.ClearList();
    else if (const FixtureManager::List strip = FixturesAroundToday(*MyClub()); !strip.empty())
        fixtures.SetListData(strip, [](const Entry& entry, const Fixture* fixture) { entry.SetFixture(*fixture); });
    SetVisible(fixtures.Count() > 0);
}

void FinancialSnapshotPanel::RefreshPanel() const
{
    if (!MyClub())
        return ShowNotApplicable(
            {balanceTextCol, wageBudgetTextCol, transferBudgetTextCol, netTextCol, financialHealthText});
    const FinanceController& finances = MyClub()->Finances();
    balanceTextCol.SetAmount(finances._balance);
    wageBudgetTextCol.SetBudgetLeft(finances.GetRemainingWageBudget(true), MyClub()->GetWageOverspendAllowed());
    transferBudgetTextCol.SetBudgetLeft(finances.GetRemainingTransferBudget(true),
                                        MyClub()->GetTransferOverspendAllowed());
    netTextCol.SetAmount(finances.GetAnnualNet());

    constexpr Tone kHealthTones[] = {Tone::Good, Tone::Good, Tone::Caution, Tone::Poor, Tone::Bad};
    financialHealthText.SetText(finances.GetFinancialHealthString());
    // Grades count from 1, hence the subtraction: grade 3 takes index 2, Caution. The clamp brings
    // a value outside the table to its nearest end, so 0 is coloured as 1, and 9 as 5.
    financialHealthText.SetTone(kHealthTones[std::clamp(finances._financialHealth, 1, Count(kHealthTones)) - 1]);
}

void ConfidenceSnapshotPanel::RefreshPanel(Judge judge, float inYou, float inManager) const
{
    // The fans' grounds take more words than portrait's narrow card has room for, and have a short form for it.
    const bool shortened = judge == Judge::Fans && User().IsManager();
    _you.SetConfidence(ToInt(inYou));
    _you.Set("caption", Localization::Text(CaptionInYou(judge)));
    // The short form is emptied when it does not apply, so that one set at an earlier refresh does
    // not remain.
    _you.Set("shortCaption", shortened ? Localization::Text("Hub.FansOnTheClubShort") : std::string());
    _manager.SetConfidence(ToInt(inManager));
    _manager.Set("caption", Localization::Text(CaptionInTheManager(judge)));
    _manager.Set("shortCaption", shortened ? Localization::Text("Hub.FansOnTheTeamShort") : std::string());
}

// In the dugout he is judged twice, by the board and by the fans, each on its own grounds: the board on how he runs
// the club and on its results, the fans on its facilities, squad and money and on the team's results and style.
const char* ConfidenceSnapshotPanel::CaptionInYou(Judge judge)
{
    // Outside the manager's role the captions are the same for both judges.
    if (!User().IsManager())
        return "Hub.InYou";
    return judge == Judge::Fans ? "Hub.FansOnTheClub" : "Hub.RunningTheClub";
}

const char* ConfidenceSnapshotPanel::CaptionInTheManager(Judge judge)
{
    if (!User().IsManager())
        return "Hub.InTheManager";
    return judge == Judge::Fans ? "Hub.FansOnTheTeam" : "Hub.TeamsResults";
}

void StaffSquadSnapshotPanel::RefreshPanel() const
{
    const Club* club = MyClub();
    // The gauges are hidden without a club, while the five texts below stay and say that they do
    // not apply. Setting the visibility both ways brings the gauges back with a new job.
    for (const Node& gauge : std::initializer_list<Node>{squadFitness, squadSharpness, _morale})
        gauge.SetVisible(club != nullptr);
    if (!club)
        return ShowNotApplicable({_squadRating, _staffRating, _academyRating, _staffMorale, _dressingRoom});

    const SquadController& squad = club->Squad();
    _squadRating.SetRating(club->GetClubRating());
    _staffRating.SetRating(club->GetStaffRating());
    _academyRating.SetRating(club->GetAcademyRating());
    // The gauge takes a share of 1. Fitness is first rounded up to a whole number, so 86.2 becomes
    // 87 and then 0.87.
    squadFitness.SetValue(std::ceil(squad.GetSquadFitness()) / 100);
    // The cast rules out a whole-number division, in which 86 / 100 would be 0 instead of 0.86.
    squadSharpness.SetValue(static_cast<float>(squad.GetAverageSquadSharpness()) / 100);
    _morale.SetMorale(squad.GetAverageSquadMorale(), squad.GetAverageSquadMoraleChange());
    _staffMorale.SetText(Utils::GetMoraleString(club->Staffing().GetAverageStaffMorale()));
    _dressingRoom.SetText(squad.GetDressingRoomRatingString());
}

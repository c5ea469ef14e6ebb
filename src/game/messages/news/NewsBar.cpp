/*
 * Builds the ticker's lines either from recent player and staff moves or from today's fixtures,
 * then hands them out in a loop. Startup must run before there is anything to show: it empties the
 * list, lets one of the two setup methods fill it, and drops blank lines. The MoveLine helpers
 * return an empty string for a move that isn't worth a line, so the setup methods can push every
 * result unchecked.
 */
#include "game/messages/news/NewsBar.h"

#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

using EntryType = SocialMediaNewsEntry::EntryType;
using enum SocialMediaNewsEntry::EntryType;

constexpr int kDaysOnTheBar = 5;
// A wage of 5,000 is printed to the unit; from 5,001 upwards it is rounded to a multiple of 1,000.
constexpr int kHighestExactWage = 5'000;
constexpr int kPlayOffFinalRound = 2;

// Picks the wording of a loan from the month it ends. The end of the season and December have
// their own texts, so they are tested before the distance in months.
EntryType LoanType(int expiryMonth)
{
    if (expiryMonth == 0)
        return NewsBarLoan;
    if (expiryMonth == DateManager::GetEndOfSeasonDate().Month())
        return NewsBarEndofSeason;
    if (expiryMonth == 12)
        return NewsBarEndofDec;
    // Adding 12 keeps the difference from going negative across the new year: in December a loan
    // to January gives (1 - 12 + 12) % 12 = 1, the one-month text, and in November it gives 2, the
    // three-month text.
    return (expiryMonth - Today().Month() + 12) % 12 < 2 ? NewsBarLoan1m : NewsBarLoan3m;
}

std::string RenewalLine(const Player& player, const Club& club, int wage)
{
    const int shown = wage > kHighestExactWage ? Utils::RoundToIncrement(static_cast<float>(wage), 1'000) : wage;
    return ScriptLocalization::NewsbarTopPlayer(player._playerName, player.GetContractExpiryYear() - Today().Year(),
                                                club._clubName, Utils::GetFormattedCurrency(shown));
}

std::string MoveLine(const TransferHistory& move)
{
    // A move stays on the bar through its fifth day. Later ones, and those without a player or a
    // new club, give an empty line.
    if (!move.player || !move.to || Today() - move.timeStamp > kDaysOnTheBar)
        return {};
    // A positive fee from a club to itself is a new contract, and the fee is then the weekly wage.
    // This must be tested before the ordinary transfer, which is also a positive fee.
    if (move.fee > 0 && move.to == move.from)
        return RenewalLine(*move.player, *move.to, move.fee);

    // The sign of the fee tells the kind of move: below zero a loan, above zero a transfer, and
    // zero a free transfer or a promoted scholar.
    SocialMediaNewsEntry item{.club1 = move.to, .club2 = move.from, .player = move.player, .arg1 = move.fee};
    if (move.fee < 0)
        item.entryType = LoanType(move.player->_loanExpiryMonth);
    else if (move.fee > 0)
        item.entryType = NewsBarTransfer;
    else if (!move.from && move.player->_lastClubID == kSecondYearScholarClub)
        item.entryType = NewsBarYouthPromoted;
    else
        item.entryType = NewsBarFreeTransfer;
    return item.GetNews();
}

std::string MoveLine(const StaffTransferHistory& move)
{
    using enum StaffType;
    // A move without a staff member gets the role Max, which is not in the list below, so from
    // there on move.staff is not null.
    const StaffType role = move.staff ? move.staff->GetStaffRole() : Max;
    if (!IsOneOf(role, Manager, AssistantManager1, AssistantManager2, HeadCoach))
        return {};
    const EntryType arrival = role == Manager ? NewsBarManagerAppointed : NewsBarStaffAppointed;
    const EntryType departure = role == Manager ? NewsBarManagerSacked : NewsBarStaffLeft;
    // A new club makes it an arrival there; without one it is a departure, told of the old club.
    const SocialMediaNewsEntry item{.entryType = move.to ? arrival : departure,
                                    .club1 = std::to_address(move.to ? move.to : move.from),
                                    .staff = std::to_address(move.staff),
                                    .arg1 = static_cast<int>(role),
                                    .arg2 = move.term};
    return item.GetNews();
}

/// On the user's match day only the matches that bear on his own are of interest.
std::vector<Fixture*> FixturesOfInterest()
{
    std::vector<Fixture*> fixtures = FixtureManager::GetFixturesForDate(Today());
    // Without a club there is no match of ours, which also means MyClub() is not null in the
    // filters below.
    const Fixture* ours = MyClub() ? GameController::Instance().GetTodaysFixture() : nullptr;
    if (!ours)
        return fixtures;

    const bool playOffs = ours->_fixtureType == FixtureType::Playoffs;
    // An ID longer than a league's marks another kind of competition, and then only matches of
    // that same competition are kept.
    if (!playOffs && ours->_compID.size() > CompID::kLeagueIDLength)
        return Filter(fixtures, [ours](const Fixture* other) { return other->_compID == ours->_compID; });

    const auto isDomestic = [](const Club* club) { return club && club->GetCountry() == MyClub()->GetCountry(); };
    std::erase_if(fixtures, [&](const Fixture* other) {
        return !isDomestic(other->_homeTeam) || !isDomestic(other->_awayTeam) ||
               (playOffs && other->_fixtureType != FixtureType::Playoffs);
    });
    // Sorting reads the home team's tier, so it has to follow the filter, which has removed
    // fixtures without a team.
    SortBy(fixtures, [](const Fixture* other) { return other->_homeTeam->GetTier(false); });
    return fixtures;
}

// Both teams must be set; SetupTodaysFixtureMessages checks that before it calls.
std::string ScoreLine(const Fixture& match)
{
    const std::string& home = match._homeTeam->_clubName;
    const std::string& away = match._awayTeam->_clubName;
    const bool homeWonShootOut = match._homePenalties > match._awayPenalties;

    // A final still to be played names no winner: it shows its score like any other match.
    if (match._played && match._fixtureType == FixtureType::Playoffs && match._round == kPlayOffFinalRound)
        return ScriptLocalization::NewsBarPlayOffFinal(match._homeScore > match._awayScore || homeWonShootOut ? home
                                                                                                              : away,
                                                       CompetitionManager::GetCompetitionName(match._compID));
    // Equal penalties, normally 0 and 0, mean there was no shoot-out.
    if (match._homePenalties == match._awayPenalties)
        return Utils::StringFormat("{0} {1} - {2} {3}", home, match._homeScore, match._awayScore, away);
    // The stored score counts the kicks as goals; the line gives the match's score and the shoot-out's apart.
    const auto [fewer, more] = std::minmax(match._homePenalties, match._awayPenalties);
    // A stored 5 - 4 with kicks of 4 - 3 becomes a match score of 1 - 1, and the shoot-out is
    // given from the winner's side as 4 and 3.
    return ScriptLocalization::NewsBarScorePenalties(home, match._homeScore - match._homePenalties,
                                                     match._awayScore - match._awayPenalties, away,
                                                     homeWonShootOut ? home : away, more, fewer);
}

} // namespace

void NewsBar::Startup()
{
    newsText.clear();
    // The position must go back to the start with the list, as the new one may be shorter than the
    // old position.
    stringsShown = 0;
    if (newsType == NewsType::transfers)
        SetupTodaysTransferMessages();
    else
        SetupTodaysFixtureMessages();
    std::erase(newsText, std::string());
}

void NewsBar::SetupTodaysTransferMessages()
{
    for (const TransferHistory& move : TransferMarket::GetGlobalTransferHistory())
        newsText.push_back(MoveLine(move));
    for (const StaffTransferHistory& move : StaffTransferMarket::GetGlobalStaffTransferHistory())
        newsText.push_back(MoveLine(move));
}

void NewsBar::SetupTodaysFixtureMessages()
{
    const Fixture* previous = nullptr;
    for (const Fixture* match : FixturesOfInterest()) {
        // A competition's name is put in front whenever it differs from the previous fixture's:
        // matches in A, A, B give A, two scores, B, one score. Fixtures of one competition must be
        // adjacent or its name is repeated.
        if (!previous || previous->_compID != match->_compID)
            newsText.push_back(CompetitionManager::GetCompetitionName(match->_compID));
        if (match->_homeTeam && match->_awayTeam)
            newsText.push_back(ScoreLine(*match));
        previous = match;
    }
}

std::string NewsBar::GetNextString()
{
    // An empty list has no line to index and would make the remainder below a division by zero.
    if (newsText.empty())
        return {};
    const std::string& line = newsText[stringsShown];
    stringsShown = (stringsShown + 1) % newsText.size();
    return line;
}

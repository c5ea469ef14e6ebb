/*
 * Estimates what a club can still expect to earn from home matches, cup prizes and its league
 * place. Both cup projections build a `CupRun` from the club's fixtures, return 0 when every one
 * of them has been played, turn the board's target into the round of the expected exit, and let
 * `KnockoutPrizes` add up the rounds through a prize callback. The continental one adds
 * `GroupPrizes` while the club is not yet past the group. Gate and merchandise take a separate
 * path, which feeds a crowd estimate for each unplayed home fixture to `GetHomeMatchIncome`.
 */
#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/ContinentalEntry.h"
#include "game/clubs/board/TargetsController.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"

using namespace ResultCode;

namespace {

using CupTarget = TargetsController::CupTarget;

/// How a continental competition's prize table is numbered.
struct PrizeLadder {
    std::string_view compID;
    std::string_view logName;
    int groupStage;
    int final;
};

// Knockout rounds start right after `groupStage`, and exits are counted back from `final`: in the
// Champions League they run from 4 to 7.
constexpr PrizeLadder kLadders[] = {
    {CompID::kChampionsLeague, "Champions League", 3, 7},
    {CompID::kEuropaLeague, "Europa League", 1, 6},
    {CompID::kCopa, "Copa", 1, 5},
};

/// The club's fixtures in one knockout competition.
struct CupRun {
    CupRun(const Club& club, std::string_view compID)
        : fixtures(FixtureManager::GetAllFixturesForClubInCompetition(club._clubID, compID))
    {
        // Without fixtures the round stays at -1 and `HasNothingToPlay` is false, so a club still
        // waiting for its first draw is credited from the first round on.
        for (const Fixture* fixture : fixtures)
            round = std::max(round, fixture->_round);
    }

    /// Knocked out, or waiting for the next draw.
    bool HasNothingToPlay() const { return !fixtures.empty() && std::ranges::all_of(fixtures, &Fixture::_played); }

    FixtureManager::List fixtures;
    int round = -1; ///< The furthest reached.
};

/// The prizes still to come for winning every round from `firstRound` on and then losing in `exitRound`.
int KnockoutPrizes(const CupRun& run, CupTarget target, int firstRound, int exitRound, auto prize)
{
    // A club already beyond `exitRound` gets no exit prize, unless the target is the final. With
    // `firstRound` 4, `exitRound` 6 and the club in round 5, the sum is a defeat in 6 plus a win
    // in 5; round 4 is behind it.
    int prizes = target == CupTarget::Final || run.round <= exitRound ? prize(exitRound, kDefeat) : 0;
    for (int round = std::max(firstRound, run.round); round < exitRound; ++round)
        prizes += prize(round, kWin);
    return prizes;
}

/// The board counts on two wins, two draws and two defeats. South America pays for each home game instead.
int GroupPrizes(const Club& club, const CupRun& run, const PrizeLadder& ladder)
{
    const auto prize = [&](int stage, int result) {
        return CompetitionManager::GetInternationalCupAwardMoney(ladder.compID, stage, result);
    };
    const int stage = ladder.groupStage;
    const int entryFee = prize(0, kDraw);
    const auto played =
        Filter(run.fixtures, [&](const Fixture* game) { return game->_played && game->_round == stage; });
    int prizes = prize(stage, kThroughFromGroup);

    if (ladder.compID == CompID::kCopa) {
        // Three home games are expected, so a club that has hosted one still counts two payments.
        // The floor of 0 keeps extra home games from becoming a deduction.
        const int hosted = CountIf(played, [&](const Fixture* game) { return game->_homeTeamID == club._clubID; });
        return prizes + std::max(3 - hosted, 0) * prize(stage, kDraw) + entryFee;
    }

    constexpr int kExpectedResults[] = {kDefeat, kDraw, kWin, kDefeat, kDraw, kWin};
    // Games already played are skipped by number, whatever their real results: after four, only
    // the last two entries, a draw and a win, are added.
    for (int game = Count(played); game < Count(kExpectedResults); ++game)
        prizes += prize(stage, kExpectedResults[game]);
    // The entry fee counts here only until the first group game has been played.
    if (ladder.compID == CompID::kEuropaLeague)
        prizes += prize(stage, kGroupRunnerUp) + (played.empty() ? entryFee : 0);
    return prizes;
}

std::vector<Club*> Entrants(const std::string& cupID)
{
    std::vector<Club*> entrants;
    for (const std::string& leagueID : CompetitionManager::GetAllParticipatingLeagues(cupID)) {
        if (const League* league = CompetitionManager::GetLeagueByID(leagueID))
            Append(entrants, league->GetLeagueTable());
    }
    return entrants;
}

void LogPrizes(std::string_view competition, CupTarget target, int prizes)
{
    Log::Debug("{0} target = {1}, projectedCompetitionIncome = {2}", competition,
               EnumName<CupTarget::FirstRound>(target), prizes);
}

int DomesticCupPrizes(const Club& club, int cupTier)
{
    const std::string cupID = CompetitionManager::GetCupID(club.GetCountry(), cupTier);
    const std::vector<Club*> entrants = Entrants(cupID);
    const CupRun run(club, cupID);
    if (!Contains(entrants, &club) || run.HasNothingToPlay())
        return 0;

    const int rounds = CompetitionManager::GetRoundCount(cupID);
    const CupTarget target = TargetsController::GetDomesticCupTarget(entrants);
    int prizes = 0;
    if (target != CupTarget::FirstRound) {
        // The third round is a fixed place in the cup, while other targets count back from its
        // last round: with 7 rounds and a target index of 2, the exit is in round 5.
        const int exitRound = target == CupTarget::ThirdRound ? 3 : rounds - Index(target);
        prizes = KnockoutPrizes(run, target, 1, exitRound, [&](int round, int result) {
            return CompetitionManager::GetDomesticCupAwardMoney(cupTier, round, rounds, result);
        });
    }
    LogPrizes(CompetitionManager::GetCompetitionName(cupID), target, prizes);
    return prizes;
}

/// Bigger visitors, visitors from a higher tier and a good league position all draw a larger crowd.
int ExpectedCrowd(const Club& host, const Club& visitors)
{
    // At least 1, because the fanbase is a divisor below.
    const float fans = std::max(host._fanbase, 1);
    // Visitors with as many fans as the host give exactly 1; twice as many give 1.15.
    const float appeal = visitors._fanbase / fans * 0.15f + 0.85f;
    const float glamour = (host.GetTier(true) - visitors.GetTier(true)) * 0.0015f;
    const int demand = CeilToInt((host.FanDesire() * appeal + glamour) * fans);
    // The league position adds from 6.8% for first place (24 / 500 + 0.02) down to 3% for
    // twentieth, before the ground's capacity caps the crowd.
    return std::min(ToInt(demand * ((25 - host._leagueRank) / 500.0f + 0.02f + 1)), host.GetCapacity(true));
}

} // namespace

FinanceController::MatchdayIncome FinanceController::GetProjectedGateAndMerchIncom() const
{
    MatchdayIncome total;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClub(_parentClub)) {
        // A fixture whose visitors are not known yet is left out, since the crowd estimate needs
        // both clubs.
        if (fixture->_played || fixture->_homeTeam != _parentClub || !fixture->_awayTeam)
            continue;
        const MatchdayIncome match =
            GetHomeMatchIncome(ExpectedCrowd(*_parentClub, *fixture->_awayTeam), _seasonTicketSales);
        Money::Add(total.gate, match.gate);
        Money::Add(total.merchandise, match.merchandise);
    }
    return total;
}

int FinanceController::GetProjectedDomesticCupIncomeInGamesNotYetPlayed() const
{
    int prizes = 0;
    for (int cupTier = 1; cupTier <= CompetitionManager::GetCupCountForCountry(_parentClub->GetCountry()); ++cupTier)
        prizes += DomesticCupPrizes(*_parentClub, cupTier);
    return prizes;
}

int FinanceController::GetProjectedContinentalCupIncomeInGamesNotYetPlayed() const
{
    const Club& club = *_parentClub;
    const std::optional<ContinentalEntry> entry = club.GetTier(true) == 1 ? ContinentalEntry::Of(club) : std::nullopt;
    if (!entry)
        return 0;
    const CupRun run(club, entry->compID);
    if (run.HasNothingToPlay())
        return 0;

    // The row is dereferenced unchecked, so each competition that `ContinentalEntry::Of` can
    // return must have one in `kLadders`.
    const PrizeLadder& ladder = *FindRow(kLadders, &PrizeLadder::compID, entry->compID);
    const CupTarget target = TargetsController::GetContinentalCupTarget(entry->qualifiers, entry->compID);
    int prizes = 0;
    if (target <= CupTarget::Last16) {
        const int exitRound = ladder.final - Index(target);
        prizes = KnockoutPrizes(run, target, ladder.groupStage + 1, exitRound, [&](int round, int result) {
            return CompetitionManager::GetInternationalCupAwardMoney(ladder.compID, round, result);
        });
        // Round -1 passes this test too, so a club without fixtures yet is credited with the whole
        // group stage.
        if (run.round <= ladder.groupStage)
            prizes += GroupPrizes(club, run, ladder);
    }
    LogPrizes(ladder.logName, target, prizes);
    return prizes;
}

int FinanceController::GetProjectedFinishingPositionTVMoney() const
{
    return _parentClub->GetCurrentLeague() ? _parentClub->GetTVRewardMoney(_parentClub->_leagueRank) : 0;
}

/*
 * Adds up the points that a club's season is worth in the board's review and decides whether they
 * are too few for the user to stay. GetSeasonReviewScore sums the league, cup, finance, target and
 * upgrade points, then corrects for the user's rating and for a board that has backed him.
 * WillBeFiredOrReleased holds that sum against BoardDemands. Much of the input comes from the
 * user's own global data, so the score has meaning just for the club he works at.
 */
#include "base/Rounding.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/SeasonReview.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"

#include <algorithm>

namespace {

using TargetType = TargetsController::TargetType;

constexpr int kPointsForMeetingExpectation = 14;
constexpr int kPointsForNewStadium = 10;
constexpr int kPointsForOtherUpgrade = 4;
constexpr int kMostConsolationPoints = 18;
// The last score that backing still lifts: 29 becomes 39, while 30 stays 30.
constexpr int kHighestScoreThatBackingLifts = 29;
constexpr int kPointsForBacking = 10;
constexpr int kScoreThatKeepsAnyClubJob = 16;

struct ContinentalCup {
    std::string_view id;
    TargetType target;
    int pointsForWinning;
};
constexpr ContinentalCup kContinentalPrizes[] = {
    {"UEFA_1", TargetType::ChampsLeagueTarget, 20},
    {"UEFA_2", TargetType::EuropaLeagueTarget, 12},
    {"COPA_1", TargetType::CopaLibatoresTarget, 20},
};
// CupPoints clamps its index to the last entry, so a fourth or fifth domestic cup is worth 3
// points.
constexpr int kDomesticCupPoints[] = {10, 6, 3}; // By the cup's tier; lesser cups count as the last.

// True for a club below the top tier that was not expected to go up and finished beneath the
// promotion places but inside the playoff places.
bool ReachedPlayoffsAsOutsider(const Club& club, const League& league)
{
    const int lastPlayoffPlace =
        Club::GetExpectedFinishLowerBound(ExpectedFinish::Playoffs, club._tier, club._countryID);
    return club._tier > 1 && club.GetExpectedFinish() != ExpectedFinish::Promotion &&
           club._leagueRank > league.GetPromotionCount(true) && club._leagueRank <= lastPlayoffPlace;
}

int LeaguePoints(const Club& club, const League& league)
{
    // The rank difference is negative when the club finished above its expected place. A
    // difference of -8 leaves 8 places to spare and gives 14 + 8 / 4 = 16 points; fewer than 4
    // spare places add nothing.
    const int placesToSpare = -club.GetRankDifference();
    const bool metExpectation = placesToSpare >= 0;
    int points = metExpectation ? kPointsForMeetingExpectation + placesToSpare / 4
                                : club.GetMidSeasonTakeOverConsolationPoints();
    if (club._leagueRank == 1)
        points += club._tier == 1 ? 15 : 8;
    // Promotion counts for more when the expectation was missed, as the points for meeting it are
    // then absent.
    if (club.CheckForPromotion())
        points += metExpectation ? 10 : 18;
    if (ReachedPlayoffsAsOutsider(club, league))
        points += 6;
    if (club.CheckForRelegation())
        points -= 5;
    return points;
}

int CupPoints(const Club& club)
{
    int points = User().targets.HasHitDomesticCupTarget() ? 5 : 0;
    if (SeasonReview::MissedContinentalTarget())
        points -= 8;
    for (const ContinentalCup& cup : kContinentalPrizes) {
        if (club.HasWonCompetition(cup.id))
            points += cup.pointsForWinning;
    }
    // The order of this list sets the value of a win, so the most important cup must come first.
    const std::vector<std::string> domesticCups = club.GetDomesticCupIDs();
    for (std::size_t cup = 0; cup < domesticCups.size(); ++cup) {
        if (club.HasWonCompetition(domesticCups[cup]))
            points += kDomesticCupPoints[std::min(cup, std::size(kDomesticCupPoints) - 1)];
    }
    return points;
}

int FinancePoints(const FinanceController& finances)
{
    // A lower health number is better, so a fall from 4 to 3 is a grade gained.
    const int gradesGained = finances._financialHealth - finances.GetCurrentFinancialHealth();
    const int healthPoints = gradesGained > 0 ? 8 : gradesGained < 0 ? -10 : 0;
    const std::int64_t net = finances.GetAnnualNet();
    if (net > finances.GetThreshold())
        return healthPoints + 5;
    // A loss is forgiven up to the size of both budgets: a net of -30 million against budgets of
    // 10 and 15 million leaves -5 million and costs 5 points.
    const bool lostMoreThanBudgeted = net + finances._transferBudget + finances.GetTotalWageBudget() < 0;
    return lostMoreThanBudgeted ? healthPoints - 5 : healthPoints;
}

// The league and domestic cup targets have their own points.
int BoardTargetPoints(const Club& club)
{
    const TargetsController& targets = User().targets;
    int points = 0;
    for (int slot = 0; slot < TargetsController::maxSlots; ++slot) {
        const TargetType target = targets.GetTarget(slot);
        if (target == TargetType::None || target == TargetType::CupTarget || target == TargetType::LeagueTarget ||
            !targets.HasHitTarget(slot))
            continue;
        // A continental target met without the trophy earns 6. With the trophy it earns 3, because
        // CupPoints has already paid for the win.
        const auto cup = std::ranges::find(kContinentalPrizes, target, &ContinentalCup::target);
        const bool goodRunWithoutTheTrophy = cup != std::end(kContinentalPrizes) && !club.HasWonCompetition(cup->id);
        points += goodRunWithoutTheTrophy ? 6 : 3;
    }
    return points;
}

} // namespace

int Club::GetSeasonReviewScore() const
{
    const League* league = CompetitionManager::GetLeague(_countryID, _tier);
    if (!league)
        return 0;
    int score = LeaguePoints(*this, *league) + CupPoints(*this) + FinancePoints(Finances()) + BoardTargetPoints(*this) +
                GetSeasonReviewUpgradesScore();
    if (!User().playingAnyClubMode)
        score += ToInt((User().GetRating() - GetClubRating()) / 5);
    // This test comes last because it must see the sum of all the other points.
    if (score <= kHighestScoreThatBackingLifts && UserMsgData().TalkToBoardDirectorBacked)
        score += kPointsForBacking;
    return score;
}

int Club::GetSeasonReviewUpgradesScore() const
{
    int score = 0;
    for (int kind = 0; kind < ZEFUser::kUpgradeKinds; ++kind) {
        if (User().upgradesThisSeason[kind])
            score +=
                kind == static_cast<int>(ConstructionType::stadium) ? kPointsForNewStadium : kPointsForOtherUpgrade;
    }
    return score;
}

// A user who took over on or after 1 October of last year gets points in place of a met
// expectation. They shrink by one for each full 30 days in the job, so 60 days give 18 - 2 = 16.
int Club::GetMidSeasonTakeOverConsolationPoints() const
{
    const std::optional<Date> start = User().GetCurrentJobStartDate();
    if (!start || *start < Date(Today().Year() - 1, October, 1))
        return 0;
    return kMostConsolationPoints - User().GetTimeInCurrentJob() / 30;
}

bool Club::WillBeFiredOrReleased() const
{
    const ZEFUser& user = User();
    // This comes before the exemption below, so even a chairman or a custom club's user loses his
    // place when the club drops out of the leagues.
    if (IsDroppingOutOfTheLeagues())
        return true;
    if (IsCustomClub() || user.IsChairman())
        return false;
    const int score = GetSeasonReviewScore();
    if (user.playingAnyClubMode)
        return score < kScoreThatKeepsAnyClubJob;
    const BoardDemands& demands = BoardDemands::Of(*this);
    // A score equal to the demand is enough. With no contract years left he has to earn a new
    // deal, otherwise just the right to stay on.
    return score < (user.GetRemainingContractYears() <= 0 ? demands.newDeal : demands.staysOn);
}

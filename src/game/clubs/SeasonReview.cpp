/*
 * Holds the board's end-of-season review of the user and decides on his contract. Hold gives the
 * verdict if one is due, posts the new season's messages, lets the manager object to cuts, and
 * stores the outcome in the user record, where the summer tactics check reads part of it. The
 * verdict goes through finances, league finish, upgrades and cups before it comes to the contract.
 * Its messages go out through Say with one shared delay, so they are timed for the review day.
 */
#include "game/clubs/SeasonReview.h"

#include "base/DebugLog.h"
#include "base/Log.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/generators/Captions.h"

#include <algorithm>

namespace {

// Rows go by `_boardStyle - 1`; each asks for 2 points more than the row above in every column.
constexpr BoardDemands kBoardDemands[] = {
    // contract ending  contract running
    {12, 16, 24, 10, 14, 18}, // Loyal
    {14, 18, 26, 12, 16, 20}, // Supportive
    {16, 20, 28, 14, 18, 22}, // Expectant
    {18, 22, 30, 16, 20, 24}, // Impatient
    {20, 24, 32, 18, 22, 26}, // Erratic
};

constexpr int kGermanPlayoffPlace = 16;
constexpr int kPlacesShortOfTargetThatAnger = 4;
constexpr int kUpgradesScoreThatImpresses = 10;
constexpr int kHighestWageThatIsRenegotiated = 6'000;
constexpr int kPayOffPerYear = 10'000;
// Three years left would come to 30,000 and are paid 20,000.
constexpr int kHighestPayOff = 20'000;
constexpr int kRatingGapThatWorriesBoard = 10;
constexpr int kManagersLastDays = 60;

bool HasKnownBoardStyle(const Club& club)
{
    return club._boardStyle >= 1 && club._boardStyle <= std::ssize(kBoardDemands);
}

bool HealthHasWorsened(const FinanceController& finances)
{
    // A higher number is worse, so a stored value below the current one means decline.
    return finances._financialHealth < finances.GetCurrentFinancialHealth();
}

} // namespace

const BoardDemands& BoardDemands::Of(const Club& club)
{
    return kBoardDemands[HasKnownBoardStyle(club) ? club._boardStyle - 1 : std::ssize(kBoardDemands) - 1];
}

void Club::EndOfSeasonReview()
{
    SeasonReview(*this).Hold();
}

// HasHitTargets reads `_club`, so `_club` has to be declared before `_hitTargets` in the class.
SeasonReview::SeasonReview(Club& club)
    : _club(club), _user(User()), _delay(DaysUntilReview()), _hitTargets(HasHitTargets())
{}

int SeasonReview::DaysUntilReview()
{
    return Date(Today().Year(), Club::endSeaeonReviewMonth, Club::endSeaeonReviewDay) - Today();
}

void SeasonReview::Hold()
{
    if (IsVerdictDue())
        GiveVerdict();
    _club.ShowNewSeasonMessages(_delay + 1);
    LetManagerObjectToCuts();

    _user.HitTargets = _hitTargets;
    _user.FinanceSuitableForJobOffers = _financesOK;
    // Negative when the club fell short: 9th with 6th expected gives -3. Must be taken before
    // FinalWeeklyUpdate revises `_expectedRank`.
    _user.LastSeasonTargetRankDiff = _club._expectedRank - _club._leagueRank;
}

bool SeasonReview::HasHitTargets() const
{
    // Going down from 16th in the German top tier counts as failure even if the rank alone would
    // meet the target. Otherwise promotion is a success whatever rank was expected.
    const bool lostGermanPlayoff = _club._countryID == Country::Germany && _club._tier == 1 &&
                                   _club._leagueRank == kGermanPlayoffPlace && _club.CheckForRelegation();
    return !lostGermanPlayoff && (_club.GetRankDifference() <= 0 || _club.CheckForPromotion());
}

bool SeasonReview::IsVerdictDue() const
{
    // Compares time in the job with the days since 1 February, so a user who came later is not
    // judged unless the club drops out of the leagues.
    const bool arrivedBeforeFebruary = _user.GetTimeInCurrentJob() > Today() - Date(Today().Year(), February, 1);
    return !_user.IsChairman() && (arrivedBeforeFebruary || _club.IsDroppingOutOfTheLeagues());
}

void SeasonReview::GiveVerdict()
{
    Say(MessageType::EndSeasonReviewIntro);
    ReviewFinances();
    ReviewLeagueFinish();
    if (!_club.WillBeFiredOrReleased()) {
        ReviewUpgrades();
        RateAppManager::RateOurApp();
    }
    ReviewCups();
    if (_club.GetMidSeasonTakeOverConsolationPoints() > 0)
        Say(MessageType::EndSeasonReviewMidSeasonStart);
    if (!_club.IsCustomClub())
        Say(MessageType::EndSeasonReviewSummary);
    DecideOnContract();
}

void SeasonReview::ReviewFinances()
{
    const FinanceController& finances = _club.Finances();
    const int net = finances.GetAnnualNet();
    // Breaking even is not enough: a net of 0 leaves this false and falls to the last two
    // messages.
    _financesOK = net > 0;
    if (net > finances.GetThreshold())
        Say(MessageType::EndSeasonReviewFinance1);
    else if (net > 0)
        Say(MessageType::EndSeasonReviewFinance2);
    else
        Say(HealthHasWorsened(finances) ? MessageType::EndSeasonReviewFinance4 : MessageType::EndSeasonReviewFinance3);

    const std::int64_t budgets =
        std::int64_t{finances.GetRemainingTransferBudget(true)} + finances.GetTotalWageBudget();
    if (budgets < finances._netWageCosts)
        Say(MessageType::EndSeasonReviewFinance5);
}

void SeasonReview::ReviewLeagueFinish()
{
    if (!_hitTargets) {
        const bool farShort = _club.GetRankDifference() > kPlacesShortOfTargetThatAnger;
        Say(farShort ? MessageType::EndSeasonReviewTarget3 : MessageType::EndSeasonReviewTarget2);
    } else if (_club._leagueRank == 1) {
        Say(MessageType::EndSeasonReviewLgeWon);
    } else {
        Say(_club.CheckForPromotion() ? MessageType::EndSeasonReviewPromotion : MessageType::EndSeasonReviewTarget1);
    }
}

void SeasonReview::ReviewUpgrades()
{
    const int upgrades = _club.GetSeasonReviewUpgradesScore();
    if (_user.upgradesThisSeason[static_cast<int>(ConstructionType::stadium)])
        Say(MessageType::EndSeasonReviewUpgradedStad);
    else if (upgrades >= kUpgradesScoreThatImpresses)
        Say(MessageType::EndSeasonReviewUpgrades2);
    else if (upgrades > 0)
        Say(MessageType::EndSeasonReviewUpgrades1);
}

void SeasonReview::ReviewCups()
{
    // The message knows a cup by its place in this list.
    std::vector<std::string> cups = _club.GetDomesticCupIDs();
    // Continental cups go in front, so their numbers stay the same whichever domestic cups the
    // club's list holds.
    cups.insert(cups.begin(), std::begin(Club::kContinentalCups), std::end(Club::kContinentalCups));
    const auto won = [this](std::string_view cup) { return _club.HasWonCompetition(cup); };
    const auto wins = std::ranges::count_if(cups, won);
    if (wins > 1)
        Say(MessageType::EndSeasonReviewCupWin2);
    else if (wins == 1)
        Say(MessageType::EndSeasonReviewCupWin1,
            {.param1 = static_cast<int>(std::ranges::find_if(cups, won) - cups.begin())});

    if (const auto missed = MissedContinentalTarget())
        Say(MessageType::EndSeasonReviewCupTargetMissed, {.param1 = static_cast<int>(*missed)});
}

std::optional<TargetsController::TargetType> SeasonReview::MissedContinentalTarget()
{
    const auto result = User().targets.HasHitInterantionalCupTarget();
    // Only the first two slots count as priorities; a missed target in a later slot is passed
    // over.
    const bool priority = result.slot == 0 || result.slot == 1;
    if (result.met || !priority || result.target == TargetsController::TargetType::None)
        return std::nullopt;
    return result.target;
}

void SeasonReview::DecideOnContract()
{
    // Returns before the scores are shifted, so such a season leaves no mark on the review
    // history.
    if (_club.IsDroppingOutOfTheLeagues()) {
        Say(MessageType::EndSeasonExpireDismiss);
        return;
    }
    _score = _club.GetSeasonReviewScore();
    // Taken before the shift below, or this season's score would count as last year's. Scores of
    // 20 and 10 give 10 + 2 = 12; a negative score counts as 0.
    _pastCredit = 0.5f * std::max(_user.reviewScoreOneYearAgo, 0) + 0.2f * std::max(_user.reviewScoreTwoYearsAgo, 0);
    _user.reviewScoreTwoYearsAgo = _user.reviewScoreOneYearAgo;
    _user.reviewScoreOneYearAgo = _score;
    Log::Debug("endSeasonReviewScore = {0}", _score);

    const bool contractEnding = _user.GetRemainingContractYears() <= 0;
    // The order matters: any-club mode goes first, and a running contract on more than 6,000 a
    // month is not put to the board's demands. Past these two cases, an unknown board style gets
    // no contract message.
    if (_user.playingAnyClubMode)
        DecideInAnyClubMode();
    else if (_club.IsCustomClub() || (!contractEnding && _user.GetMonthlyWage() > kHighestWageThatIsRenegotiated))
        Say(MessageType::ChooseAnyClubSalary, Terms(0));
    else if (HasKnownBoardStyle(_club))
        contractEnding ? DecideOnEndingContract() : DecideOnRunningContract();
}

void SeasonReview::DecideOnEndingContract()
{
    const BoardDemands& demands = BoardDemands::Of(_club);
    if (_score >= demands.twoYearDeal)
        Say(MessageType::ContractExpireNewDealOffer, Terms(_score >= demands.threeYearDeal ? 3 : 2));
    else if (_score >= demands.newDeal)
        Say(MessageType::EndSeasonContractNewDeal, DeclineOrAccept());
    else if (HasCreditAbove(11))
        Say(MessageType::EndOfSeasonBoardBenefit1YearDeal, DeclineOrAccept(Terms(1)));
    else
        Say(MessageType::EndSeasonExpireDismiss);
}

void SeasonReview::DecideOnRunningContract()
{
    const BoardDemands& demands = BoardDemands::Of(_club);
    const int years = _user.GetRemainingContractYears();
    // Two more years are on offer only with one year left; with more, the score goes straight to
    // the extension test.
    if (years == 1 && _score >= demands.twoYearExtension)
        Say(MessageType::ContractNew2YearOffer, Terms(2));
    else if (_score >= demands.extension)
        Say(MessageType::EndSeasonContractNewDeal, DeclineOrAccept());
    else if (_score >= demands.staysOn)
        Say(MessageType::EndSeasonContractNoDeal, {.param1 = years});
    else if (HasCreditAbove(10))
        Say(MessageType::EndOfSeasonBoardBenefit, {.param1 = years});
    else
        Say(MessageType::EndSeasonContractDismiss, {.param1 = std::min(years * kPayOffPerYear, kHighestPayOff)});
}

void SeasonReview::DecideInAnyClubMode()
{
    constexpr int kOutstanding = 35, kGood = 27, kAdequate = 21, kNearMiss = 15;
    // Strictly more than 10 points below the club: a user at 60 is out of his depth at a club of
    // 71, not at 70. A score of 30 then brings the choose-any-club offer instead of the new deal.
    const bool outOfHisDepth = _user.GetRating() < _club.GetClubRating() - kRatingGapThatWorriesBoard;
    if (_score >= kOutstanding || (_score >= kGood && !outOfHisDepth))
        Say(MessageType::ContractExpireNewDealOffer, Terms(1));
    else if (_score >= kGood)
        Say(MessageType::BoardOfferChooseAnyClub, DeclineOrAccept(Terms(_user.GetCoachingLevel() + 1)));
    else if (_score >= kAdequate)
        Say(MessageType::EndSeasonExpireNewDeal1Year, DeclineOrAccept(Terms(-1)));
    else if (_score >= kNearMiss && outOfHisDepth)
        Say(MessageType::EndSeasonExpireDismissRep);
    else
        Say(MessageType::EndSeasonExpireDismiss);
}

void SeasonReview::LetManagerObjectToCuts()
{
    if (_user.IsChairman() || !HealthHasWorsened(_club.Finances()))
        return;
    Staff* manager = _club.GetPermanentStaffMember(StaffType::Manager);
    if (manager && !manager->_wontRenew && manager->GetRemainingContractDays() > kManagersLastDays) {
        TickerTapeList::NewMessage(manager, MessageType::ManagerUnhappyAtBudgetCut,
                                   {.delay = _delay + 5, .param1 = manager->_staffID});
    }
}

bool SeasonReview::HasCreditAbove(float base) const
{
    // A higher board style needs more credit: style 5 adds 4 to the base, so a base of 11 asks for
    // more than 15; style 1 adds 0.8. DecideOnContract must have set `_pastCredit` first.
    return _pastCredit > _club._boardStyle / 1.25f + base;
}

MessageOptions SeasonReview::Terms(int lastParam) const
{
    const int tierChange = _club.CheckForPromotion() ? 1 : _club.CheckForRelegation() ? -1 : 0;
    return {.param1 = _score, .param2 = tierChange, .param3 = lastParam};
}

void SeasonReview::Say(MessageType type, MessageOptions options)
{
    // Replaces any delay the caller has set, which keeps the whole verdict on the review day.
    options.delay = _delay;
    TickerTapeList::NewMessage(_club, type, options);
}

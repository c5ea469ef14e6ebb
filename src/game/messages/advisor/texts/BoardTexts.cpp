/*
 * Supplies the values for the board's messages about targets, budgets, results and the user's own
 * contract. A table ties message types to an ordered list of value functions and, in some rows, a
 * condition. RuleFor in MessageText.cpp finds the row, then Build checks the condition and calls
 * the functions in turn; one that returns no value drops the whole message. Functions that
 * dereference MyClub() without a test rely on UserHasClub standing in their row.
 */
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/finance/Money.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/advisor/texts/MessageText.h"

namespace MessageText {
namespace {

using enum MessageType;

// CupWon and CupMissed both index this list with a number from the entry, so a change of order
// would make them name the wrong cup.
constexpr const char* kContinentalCups[] = {CompID::kChampionsLeague, CompID::kEuropaLeague, CompID::kCopa};

Value ClubsStyle(const Entry&)
{
    return Of(MyClub(),
              [](Club& club) { return Utils::GetPlayingStyleInSentence(static_cast<int>(club._playingStyle)); });
}

Value FinancialHealth(const Entry&)
{
    return Of(MyClub(), [](Club& club) { return club.Finances().GetFinancialHealthString(); });
}

/// The whole of it, as the board's offer gave it, before what has been spent.
Value WholeTransferBudget(const Entry&)
{
    // BoardBudgetsRaised shows this next to TransferBudget, which asks for the remaining sum, so
    // the two figures in one message can differ.
    return Of(MyClub(), [](Club& club) { return Utils::GetFormattedCurrency(club.Finances()._transferBudget); });
}

Value LoweredTarget(const Entry&)
{
    return Of(MyClub(), [](Club& club) {
        const int tier = club.GetTier(false);
        const int rank = Club::GetNextLowestExpectedRank(club._expectedRank, club._countryID, tier);
        return Utils::GetExpectedFinishAsString(Club::GetExpectedFinish(rank, tier, club._countryID), club._countryID);
    });
}

Value LoweredWageBudget(const Entry&)
{
    return Of(MyClub(), [](Club& club) {
        return Utils::GetFormattedCurrency(club.Finances().GetNewBudgetsIfTargetsLowered().wageBudget /
                                           Money::kWeeksPerYear);
    });
}

Value LoweredTransferBudget(const Entry&)
{
    return Of(MyClub(), [](Club& club) {
        return Utils::GetFormattedCurrency(club.Finances().GetNewBudgetsIfTargetsLowered().transferBudget);
    });
}

// Only the sign of param1 counts: -1 gives the text without a surplus, 0 and 5000 both give the
// one with a surplus.
Value MidSeasonFunds(const Entry& entry)
{
    return entry.param1 < 0 ? ScriptLocalization::TargetsMidSeasonNoSurplus()
                            : ScriptLocalization::TargetsMidSeasonSurplus();
}

Value LatestCompetition(const Entry&)
{
    // The competition comes from the club's last fixture at the moment the text is built, not from
    // the entry. A club without such a fixture gets no message.
    const auto latest = FixtureManager::GetLastXFixturesForClub(MyClub()->_clubID, 1);
    return latest.empty() ? std::nullopt : Value(CompetitionManager::GetCompetitionName(latest.front()->_compID));
}

/// The continental cups come first, then the domestic ones by their tier.
Value CupWon(const Entry& entry)
{
    if (entry.param1 < 0)
        return std::nullopt;
    if (entry.param1 < Count(kContinentalCups))
        return CompetitionManager::GetCompetitionName(kContinentalCups[entry.param1]);
    // Domestic tiers start at 1: with three continental cups, param1 3 gives tier 1 and param1 4
    // gives tier 2.
    const int cupTier = entry.param1 - Count(kContinentalCups) + 1;
    return CompetitionManager::GetCompetitionName(CompetitionManager::GetCupID(MyClub()->GetCountry(), cupTier));
}

Value CupMissed(const Entry& entry)
{
    // param1 is counted differently here than in CupWon: 26, 27 and 28 stand for the three
    // continental cups in list order, and 25 or 29 drops the message.
    constexpr int kFirstContinentalTarget = 26;
    const int cup = entry.param1 - kFirstContinentalTarget;
    if (cup < 0 || cup >= Count(kContinentalCups))
        return std::nullopt;
    return CompetitionManager::GetCompetitionName(kContinentalCups[cup]);
}

using Pay = OfferedTerms::UserPay;

template <int Pay::*Figure>
Value Offered(const Entry& entry)
{
    // The contract is worked out anew for each figure, so the wage and bonuses of one message
    // agree only while NewUserContract gives equal results for an equal club and entry.
    return OfferedTerms::NewUserContract(*MyClub(), entry).*Figure;
}

template <int Pay::*Figure>
Value Reduced(const Entry&)
{
    return OfferedTerms::ReducedUserContract().*Figure;
}

Value AnyClubYears(const Entry&)
{
    return OfferedTerms::kAnyClubContractYears;
}

Value RequiredBadge(const Entry& entry)
{
    return Staff::GetCoachingStringForLevel(entry.param3);
}

Value RequiredQualification(const Entry& entry)
{
    return Staff::GetCoachingQualification(entry.param3);
}

// The order of functions in a row is the order in which Build hands the values to
// Localization::Fill, so it has to match the placeholders of the text.
constexpr Rule kRules[] = {
    // Targets and budgets.
    {{BoardSetPhilosophy}, {ClubsStyle}},
    {{BoardTargetsIntro}, {UsersNameToAddress, FinancialHealth}},
    {{BoardTargetSet}, {ExpectedFinishOfMyClub}},
    {{BoardBudgetsSet}, {WeeklyWageBudget, TransferBudget}},
    {{BoardBudgetsRaised}, {WeeklyWageBudget, WholeTransferBudget, ExpectedFinishOfMyClub, TransferBudget}},
    {{BoardTargetNotHappyTargets2}, {LoweredTarget, LoweredWageBudget, LoweredTransferBudget}},
    {{TargetsSetMidSeason}, {MidSeasonFunds}},
    {{Boardurgesimprovements, BoardAnnouncesStadiumBuild}, {Amount<1>}},
    {{NewBoardInvestment, NewBoardReducedInvestment}, {Amount<1>, Amount<2>, Amount<3>}},

    // Results.
    {{BoardDisapointedCupExit, BoardDelightedCupWin}, {LatestCompetition}, UserHasClub},
    {{BoardSacksManagerWithoutTelling}, {StaffName<1>}},
    {{EndSeasonReviewCupWin1}, {CupWon}, UserHasClub},
    {{EndSeasonReviewCupTargetMissed}, {CupMissed}},

    // The user's contract.
    {{EndSeasonContractNewDeal2Year}, {Number<2>}},
    {{ContractDismissCompensation}, {Number<1>}},
    {{ContractExpireNewDealOffer}, {Number<3>}},
    {{ContractOfferWithAgent, ContractOfferWithoutAgent, ContractOfferAgentImprove, ChooseAnyClubSalary},
     {Offered<&Pay::monthlyWage>, Offered<&Pay::winBonus>, Offered<&Pay::hitTargetBonus>},
     UserHasClub},
    {{EndOfSeasonBoardBenefit1YearDeal},
     {Reduced<&Pay::monthlyWage>, Reduced<&Pay::winBonus>, Reduced<&Pay::hitTargetBonus>},
     UserHasClub},
    {{BoardOfferChooseAnyClub}, {AnyClubYears, RequiredBadge}},
    {{BoardOfferChooseAnyClubLowOffer}, {AnyClubYears, RequiredQualification}, UserHasClub},
};

} // namespace

std::span<const Rule> BoardRules()
{
    return kRules;
}

} // namespace MessageText

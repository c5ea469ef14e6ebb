#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/clubs/Club.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/messages/news/Newspaper.h"

// The user's own contract. In the talks the parameters are the season's review score, the change of tier and the years.
namespace {

using enum MessageType;
namespace Terms = ScriptLocalization;

constexpr int kPayOffFromNewBoard = 15'000; // Coins.

struct Raise {
    float withAgent;
    float alone;
};
constexpr Raise kRaiseUnderContract{1.3f, 1.15f};
constexpr Raise kRaiseAtExpiry{1.25f, 1.1f};

void ReportDeparture(NewsPaperHeadline headline)
{
    if (!User().IsManager())
        Newspaper::SetPendingNewspaper(headline, {.param1 = MyClub()->_clubID});
}

void ReportOneYearDeal()
{
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ContractNewDealYou, {.param1 = 1});
}

void Sign(int years, const OfferedTerms::UserPay& pay, int signingOnBonus)
{
    User().ExtendContract(years, pay.monthlyWage, pay.winBonus, pay.hitTargetBonus, signingOnBonus);
}

int LoyaltyBonus()
{
    return MyClub()->GetSigningOnBonusCalc(MyClub(), MyClub());
}

void ExtendByOneYear(MessageAnswer&)
{
    User().ExtendContract(1, false);
    ReportOneYearDeal();
}

void ExtendByTwoYears(MessageAnswer& answer)
{
    const Raise raise = answer.entry.panelType == EndSeasonContractNewDeal2Year ? kRaiseUnderContract : kRaiseAtExpiry;
    User().ExtendContract(2, true);
    User().IncreaseSalaryWithNewContract(User().HasAgent() ? raise.withAgent : raise.alone);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ContractTwoYearDeal);
}

void CarryOnWithoutNewDeal(MessageAnswer& answer)
{
    if (answer.entry.param1 == 1)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::ContractNoDealFinalYear);
}

void TakePayCut(MessageAnswer&)
{
    Sign(1, OfferedTerms::ReducedUserContract(), LoyaltyBonus());
    ReportOneYearDeal();
}

void BeShownTheDoor(MessageAnswer& answer)
{
    answer.LeaveClub(true);
}

void LetContractRunOut(MessageAnswer& answer)
{
    ReportDeparture(NewsPaperHeadline::ContractExpired);
    answer.LeaveClub(true);
}

void BeDismissed(MessageAnswer& answer)
{
    ReportDeparture(NewsPaperHeadline::ContactDismissed);
    AwardCoins(answer.entry.param1);
    JobManager::UpdateJobs();
    answer.LeaveClub(true);
}

void HearOfDismissal(MessageAnswer& answer)
{
    if (answer.entry.param1 > 0)
        Say(MyClub(), ContractDismissCompensation, {.param1 = answer.entry.param1});
    else
        BeDismissed(answer);
}

void MakeWayForNewDirector(MessageAnswer& answer)
{
    AwardCoins(kPayOffFromNewBoard);
    answer.LeaveClub(true);
}

void BoardOffers(MessageType offer, const MessageAnswer& answer)
{
    const TickerTapeEntry& talks = answer.entry;
    Say(answer.SpeakingClub(), offer,
        {.back = Terms::Decline,
         .answer = Terms::Accept,
         .param1 = talks.param1,
         .param2 = talks.param2,
         .param3 = talks.param3});
}

void HearOffer(MessageAnswer& answer)
{
    BoardOffers(User().HasAgent() ? ContractOfferWithAgent : ContractOfferWithoutAgent, answer);
}

void LetAgentHaggle(MessageAnswer& answer)
{
    BoardOffers(ContractOfferAgentImprove, answer);
}

void Haggle(MessageAnswer& answer)
{
    BoardOffers(ContractOfferBest, answer);
}

void AcceptOffer(MessageAnswer& answer)
{
    Sign(answer.entry.param3, OfferedTerms::NewUserContract(*MyClub(), answer.entry), LoyaltyBonus());
    Say(answer.SpeakingClub(), ContractOfferAcceptance, {.answer = Terms::Okay});
}

void EndTalks(MessageAnswer& answer)
{
    const bool underContract = User().GetRemainingContractYears() != 0;
    Say(answer.SpeakingClub(), underContract ? ContractOfferDeclineUnderContract : ContractOfferDeclineNoContract,
        {.answer = Terms::Okay});
}

void GoOnSalary(MessageAnswer& answer)
{
    Sign(answer.entry.param3, OfferedTerms::NewUserContract(*MyClub(), answer.entry), 0);
}

/// Here the third parameter is the coaching badge that the board asks for.
void AskForPaidContract(MessageAnswer& answer)
{
    const TickerTapeEntry& talks = answer.entry;
    if (User().GetCoachingLevel() < talks.param3)
        return answer.Refuse();
    Say(answer.SpeakingClub(), ContractNew2YearOffer,
        {.param1 = talks.param1, .param2 = talks.param2, .param3 = OfferedTerms::kAnyClubContractYears});
}

void StayUnpaid(MessageAnswer& answer)
{
    Say(answer.SpeakingClub(), EndSeasonExpireNewDeal1Year,
        {.back = Terms::Decline,
         .answer = Terms::Accept,
         .param1 = answer.entry.param1,
         .param2 = answer.entry.param2});
}

constexpr AnswerRule kRules[] = {
    // The board's decision at the season's end.
    {{EndSeasonContractNewDeal}, ExtendByOneYear},
    {{EndSeasonExpireNewDeal1Year}, ExtendByOneYear, BeShownTheDoor},
    {{EndSeasonContractNewDeal2Year}, ExtendByTwoYears},
    {{EndSeasonExpireNewDeal2Year}, ExtendByTwoYears, BeShownTheDoor},
    {{EndSeasonContractNoDeal, EndOfSeasonBoardBenefit}, CarryOnWithoutNewDeal},
    {{EndOfSeasonBoardBenefit1YearDeal}, TakePayCut, LetContractRunOut},

    // Leaving.
    {{EndSeasonContractDismiss}, HearOfDismissal},
    {{ContractDismissCompensation}, BeDismissed},
    {{BoardSacksYou}, BeShownTheDoor},
    {{EndSeasonExpireDismiss, EndSeasonExpireDismissRep, ContractOfferDeclineNoContract}, LetContractRunOut},
    {{NewBoardWantsNewDirector}, MakeWayForNewDirector},

    // The negotiation.
    {{ContractNew2YearOffer, ContractExpireNewDealOffer}, HearOffer},
    {{ContractOfferWithAgent}, AcceptOffer, LetAgentHaggle},
    {{ContractOfferWithoutAgent}, AcceptOffer, Haggle},
    {{ContractOfferBest, ContractOfferAgentImprove}, AcceptOffer, EndTalks},
    {{ChooseAnyClubSalary}, GoOnSalary},
    {{BoardOfferChooseAnyClub}, AskForPaidContract, StayUnpaid},
    {{BoardOfferChooseAnyClubLowOffer}, AskForPaidContract, EndTalks},
};

} // namespace

std::span<const AnswerRule> ContractAnswers()
{
    return kRules;
}

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

using enum MessageType;
namespace Terms = ScriptLocalization;

constexpr float kBoardBacksManager = 10;
constexpr float kBoardBacksUser = 15;
constexpr float kUserBacksManager = 25;
constexpr float kLoyaltyRespected = 5;
constexpr float kSupportShown = 5;

constexpr int kWorstHealthForMoreMoney = 3;
constexpr int kPlacesOfUnderfunding = 4;

void TalkToBoard(MessageAnswer& answer)
{
    if (answer.Chose(Terms::Budgets)) {
        Say(MyClub(), TalkToBoardIncreaseFunds, {.showInstQuit = true});
    } else if ((answer.Chose(Terms::BackManager) || answer.Chose(Terms::BackMeAsManager)) &&
               answer.PayDP(StoreManager::GetStandardDirectorsActionCost())) {
        UserMsgData().TalkToBoardManagerBacked = true;
        MoraleManager::UpdateBoardConfidenceInManager(kBoardBacksManager);
        Say(MyClub(), MTB_BackManager);
    } else if (answer.Chose(Terms::BackMe) && answer.PayDP(StoreManager::GetBoardBackMeDPCost())) {
        UserMsgData().TalkToBoardDirectorBacked = true;
        MoraleManager::UpdateBoardConfidenceInYou(kBoardBacksUser);
        Say(MyClub(), BoardBackMe);
    }
}

/// The board hears a request only while no answer to the same one is in the post.
void AskBoard(void (FinanceController::*request)(), std::initializer_list<MailType> replies)
{
    if (std::ranges::any_of(replies, MailManager::DoesMailExist)) {
        Say(MyClub(), TalkToBoardIncreaseFundsAlreadyAsked);
        return;
    }
    Say(MyClub(), TalkToBoardIncreaseFundsReply);
    (MyClub()->Finances().*request)();
}

void AskForFunds(MessageAnswer& answer)
{
    if (answer.Chose(Terms::IncreaseWageCap))
        AskBoard(&FinanceController::RequestWageCapIncrease, {MailType::WageCapRequestYes, MailType::WageCapRequestNo});
    else if (answer.Chose(Terms::IncreaseBudgets))
        Say(MyClub(), TalkToBoardAvailableFundsQ1, {.showInstQuit = true});
}

void SayWhatFundsAreFor(MessageAnswer& answer)
{
    if (answer.Chose(Terms::SquadDevelopment))
        AskBoard(&FinanceController::RequestAllBudgetsIncrease, {MailType::AllBudgetsIncreaseRequest});
    else if (answer.Chose(Terms::IncreaseCapcity))
        AskBoard(&FinanceController::RequestBudgetIncreaseForSeating, {MailType::FundsIncreaseCapacity});
}

void BackManager(MessageAnswer& answer)
{
    if (!answer.PayDP(StoreManager::GetBackManagerCost(*MyClub())))
        return;
    ++UserMsgData().NumManagerBackings;
    MoraleManager::UpdateBoardConfidenceInManager(kUserBacksManager);
    MoraleManager::UpdateBoardConfidenceInYou(kLoyaltyRespected);
}

void SupportManager(MessageAnswer&)
{
    MoraleManager::UpdateBoardConfidenceInManager(kSupportShown);
}

void AgreeToTargets(MessageAnswer& answer)
{
    Say(answer.SpeakingClub(), BoardTargetsAgreed, {.answer = Terms::Okay});
}

void ObjectToTargets(MessageAnswer& answer)
{
    Say(answer.SpeakingClub(), BoardTargetNotHappy);
}

void ThreatenToResign(MessageAnswer& answer)
{
    Say(answer.SpeakingClub(), BoardTargetsResign,
        {.back = Terms::BACK, .answer = Terms::Resign, .param1 = Index(answer.entry.panelType)});
}

std::optional<MessageType> ReplyToBudgetComplaint(const Club& club)
{
    if (club.Finances()._financialHealth > kWorstHealthForMoreMoney)
        return BoardTargetNotHappyBudget1;
    if (!club.GetCurrentLeague())
        return std::nullopt;
    const bool refuses = club._expectedRank + kPlacesOfUnderfunding < WageBudgetRank(club) ||
                         IsOneOf(club._boardStyle, Club::kExpectantBoard, Club::kErraticBoard);
    return refuses ? BoardTargetNotHappyBudget2 : BoardTargetNotHappyBudget4;
}

void StateObjection(MessageAnswer& answer)
{
    constexpr Reply kTakeItOrLeaveIt{.back = Terms::Resign, .answer = Terms::AgreeToTargets};
    const Club& club = *MyClub();
    if (answer.Chose(Terms::NotEnoughBudget)) {
        if (const auto reply = ReplyToBudgetComplaint(club))
            Say(answer.SpeakingClub(), *reply, kTakeItOrLeaveIt);
    } else if (club._boardStyle > Club::kSupportiveBoard || // Styles above supportive never lower a target.
               club.GetExpectedFinish() == ExpectedFinish::AvoidRelegation) {
        Say(answer.SpeakingClub(), BoardTargetNotHappyTargets1, kTakeItOrLeaveIt);
    } else {
        Say(answer.SpeakingClub(), BoardTargetNotHappyTargets2, {.answer = Terms::AgreeToTargets});
    }
}

void TakeBiggerBudgets(MessageAnswer& answer)
{
    MyClub()->Finances().GiveAllBudgetBoost();
    AgreeToTargets(answer);
}

void ChooseBetweenTargets(MessageAnswer& answer)
{
    if (answer.Chose(Terms::Resign))
        return ThreatenToResign(answer);
    if (answer.Chose(Terms::AgreeToNewTarget))
        MyClub()->Finances().AcceptAllBudgetDecreaseRequest();
    AgreeToTargets(answer);
}

void Resign(MessageAnswer& answer)
{
    answer.LeaveClub(false);
}

void ReopenTalks(MessageAnswer& answer)
{
    Say(answer.SpeakingClub(), BoardBudgetsSet, {.back = Terms::BtnNo, .answer = Terms::BtnYes});
}

void SetOwnTarget(MessageAnswer& answer)
{
    Club& club = *MyClub();
    const auto options = Club::GetExpectedFinishOptions(club._expectedRank, club.GetCountry(), club.GetTier(false));
    if (answer.button >= Count(options))
        return;
    club._expectedRank = options[answer.button];
    club.Finances().CalculateBudgets(false, false);
}

void AskForWageOffer(MessageAnswer&)
{
    const FinanceController& finances = MyClub()->Finances();
    const auto offer = finances.GetNewBudgetsIfWageIncreaseRequestAccepted();
    if (!offer)
        return;
    MailManager::AddMail(MailType::WageBudgetIncreaseRequest, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7,
                          .answer = MailAnswer::Due,
                          .club = MyClub(),
                          .value1 = offer->wageBudget / Money::kWeeksPerYear,
                          .value2 = finances._transferBudget - offer->transferBudget});
}

void LowerTicketPrices(MessageAnswer& answer)
{
    User().gatePrice = static_cast<GatePriceEnum>(answer.entry.param1);
}

constexpr AnswerRule kRules[] = {
    // Talking to the board.
    {{TalkToBoardIntro}, TalkToBoard},
    {{TalkToBoardIncreaseFunds}, AskForFunds},
    {{TalkToBoardAvailableFundsQ1}, SayWhatFundsAreFor},
    {{BackManagerBoard}, BackManager},
    {{ManagerRequestsSupport}, SupportManager},

    // The season's target and budgets.
    {{BoardBudgetsSet}, AgreeToTargets, ObjectToTargets},
    {{BoardTargetNotHappy}, StateObjection},
    {{BoardTargetNotHappyBudget1, BoardTargetNotHappyBudget2, BoardTargetNotHappyBudget3, BoardTargetNotHappyTargets1},
     AgreeToTargets,
     ThreatenToResign},
    {{BoardTargetNotHappyBudget4}, TakeBiggerBudgets, ThreatenToResign},
    {{BoardTargetNotHappyTargets2}, ChooseBetweenTargets},
    {{BoardTargetsResign}, Resign, ReopenTalks},
    {{AdvisorTargets}, SetOwnTarget},
    {{BoardWageIncreaseOffer}, AskForWageOffer},
    {{LowerPricesRequest}, LowerTicketPrices},
};

} // namespace

std::span<const AnswerRule> BoardAnswers()
{
    return kRules;
}

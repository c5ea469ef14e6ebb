#include "game/messages/advisor/answers/MessageAnswer.h"

#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/LoadingScene.h"
#include "game/messages/MessageSubjects.h"
#include "game/squad/staff/StaffController.h"

namespace {

const AnswerRule* FindRule(std::initializer_list<std::span<const AnswerRule>> topics, MessageType type)
{
    for (const auto topic : topics) {
        if (const AnswerRule* rule = RowFor(topic, type))
            return rule;
    }
    return nullptr;
}

const AnswerRule* RuleFor(MessageType type)
{
    if (const AnswerRule* rule = FindRule({AgentAnswers(), RewardAnswers(), ScreenAnswers()}, type); rule || !MyClub())
        return rule;
    return FindRule({BoardAnswers(), MoneyAnswers(), PlayerAnswers(), RetirementAnswers(), ManagerAnswers(),
                     StaffAnswers(), ContractAnswers()},
                    type);
}

} // namespace

void MessageAnswer::CarryOut()
{
    const AnswerRule* rule = RuleFor(entry.panelType);
    if (!rule)
        return;
    if (const auto consequence = button == kBackButton ? rule->decline : rule->accept)
        consequence(*this);
}

bool MessageAnswer::Paid(bool success)
{
    if (!success)
        Refuse();
    return success;
}

bool MessageAnswer::PayCoins(int amount)
{
    return Paid(User().SpendCoins(amount));
}

bool MessageAnswer::PayDP(int amount)
{
    return Paid(User().SpendDP(amount));
}

bool MessageAnswer::Buy(StoreManager::PurchaseID purchase)
{
    return Paid(StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(purchase)));
}

void MessageAnswer::GoToStadium()
{
    _leavesScene = true;
    LoadingScene::GoTo(SceneID::Stadium);
}

void MessageAnswer::LeaveClub(bool fired)
{
    _leavesScene = true;
    User().SetFiredFromJob(fired);
    GameController::Instance().SetClub(nullptr, 0, false, false, User().userRole);
}

void Say(const MessageSpeaker& speaker, MessageType type, const Reply& reply)
{
    TickerTapeList::NewMessage(speaker, type,
                               {.backBtnText = reply.back(),
                                .advanceBtnText = reply.answer(),
                                .delay = kFrontOfQueue,
                                .param1 = reply.param1,
                                .param2 = reply.param2,
                                .param3 = reply.param3,
                                .showInstQuit = reply.showInstQuit});
}

void AwardCoins(int amount)
{
    if (amount > 0)
        User().AddCoins(amount, CoinsEarnedMethod::InGame, true);
}

void LetGo(Staff* staff)
{
    if (IsUsersStaff(staff))
        MyClub()->Staffing().Fire(staff, false, false, false);
}

int WageBudgetRank(const Club& club)
{
    if (!club.GetCurrentLeague())
        return 0;
    std::vector<Club*> clubs = club.GetCurrentLeague()->GetLeagueTable();
    SortByDescending(clubs, [](const Club* rival) { return rival->Finances().GetTotalWageBudget(); });
    return IndexOf(clubs, &club) + 1;
}

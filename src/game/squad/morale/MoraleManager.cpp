/*
 * Holds the basic rules that a change of morale passes through, and the messages that high or low
 * morale sets off. UpdateStaffMorale and UpdatePlayersMorale cap a rise by the manager's own
 * morale before it is damped, which makes the extremes hard to reach. PostMoraleUpdateChecks then
 * looks at the user's squad and manager and may send a message. The weeks of past messages are
 * kept in UserMsgData, so that a subject does not come up too often.
 */
#include "game/squad/morale/MoraleManager.h"

#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr float kLowerBound = 25;
constexpr float kUpperBound = 75;
constexpr float kScaleAppliedToLowHighMorale = 3.5f;

constexpr float kInjuredFloor = 40;
constexpr float kUnhappyManager = 40;
constexpr float kHappySquad = 70;
constexpr float kUnhappySquad = 50;

// Weeks before the same subject is raised again.
constexpr int kPressQuestionGap = 6;
constexpr int kSquadMessageGap = 12;
constexpr int kManagerMessageGap = 9;

/// How much more a person can gain before he is too far ahead of his manager.
float RoomToRise(float morale, const Staff& manager)
{
    // With a manager at 50 and a margin of, say, 15, someone at 60 can gain 5. At 70 the room is
    // -5, which the callers treat as no rise at all.
    return manager._morale + MoraleManager::Instance().maxPlayerMoraleRelativeToManager - morale;
}

void LetThePressAskAboutTheManager()
{
    if (!HasUser() || User().IsManager())
        return;
    // 0 stands for never asked. After a question in week 10, the next can come from week 16 on.
    const int asked = UserMsgData().PreMatchManagerMoraleQuestioned;
    if (asked == 0 || DateManager::GetWeek() >= asked + kPressQuestionGap)
        SetPendingPreMatchQuestion(PreConferenceType::ManagerMorale);
}

void SuggestPurchase(Staff* speaker, MessageType type, StoreManager::PurchaseID purchase)
{
    TickerTapeList::NewMessage(speaker, type,
                               {.backBtnText = ScriptLocalization::BtnNo(),
                                .advanceBtnText = ScriptLocalization::BtnYes(),
                                .delay = 1,
                                .param1 = StoreManager::GetBasePrice(purchase)});
}

bool IsInSeason(const Club& club)
{
    const bool summer = Today().Month() == 6 || Today().Month() == 7;
    // A club whose fixtures are over still counts for a few days, as long as it has played within
    // the last 7.
    return !summer && (FixtureManager::AnyRemainingSeasonFixturesForClub(club._clubID) ||
                       FixtureManager::MatchPlayedInLastXDaysForClub(7, club._clubID));
}

} // namespace

const MoraleSettings& MoraleManager::Instance()
{
    static constexpr MoraleSettings kSettings;
    return kSettings;
}

void MoraleManager::AdvanceDay()
{
    if (HasUser())
        UserMorale().playersLostToday = 0;
}

float MoraleManager::GetAdjustedMoraleChange(float currentMorale, float moraleChange)
{
    const float target = currentMorale + moraleChange;
    // Counts the stretch up to the bound in full and the rest divided by 3.5: from 70, a change of
    // 12 aims at 82 and yields 5 + 7 / 3.5 = 7.
    const auto dampedBeyond = [&](float bound) {
        return (bound - currentMorale) + (target - bound) / kScaleAppliedToLowHighMorale;
    };
    // Past a bound and moving further out, the whole change is divided: 80 with +7 gains 2.
    if ((currentMorale < kLowerBound && moraleChange < 0) || (currentMorale > kUpperBound && moraleChange > 0))
        return moraleChange / kScaleAppliedToLowHighMorale;
    if (target < kLowerBound)
        return dampedBeyond(kLowerBound);
    return target > kUpperBound ? dampedBeyond(kUpperBound) : moraleChange;
}

float MoraleManager::GetNewMoraleAfterMoraleChange(const Staff* staffMember, float moraleChange)
{
    return staffMember ? staffMember->_morale + GetAdjustedMoraleChange(staffMember->_morale, moraleChange) : 0;
}

void MoraleManager::UpdateStaffMorale(Staff* staffMember, const Staff* manager, float moraleChange)
{
    if (!staffMember || !manager)
        return;
    const float before = staffMember->_morale;
    // The manager is not held back by his own morale, and falls are not capped for anyone.
    if (staffMember != manager && moraleChange > 0) {
        moraleChange = std::min(moraleChange, RoomToRise(before, *manager));
        if (moraleChange <= 0)
            return;
    }
    AdjustSTaffMorale(*staffMember, moraleChange);
    // Both pointers mean the same person here, so manager->_morale already holds the new value.
    // Comparing it with the old one raises the subject only as morale drops through 40, not on
    // each later fall.
    if (staffMember == manager && before >= kUnhappyManager && manager->_morale < kUnhappyManager)
        LetThePressAskAboutTheManager();
}

void MoraleManager::UpdatePlayersMorale(Player* player, const Staff* manager, float moraleChange)
{
    if (!player || !manager)
        return;
    const float morale = player->_morale;
    if (const float room = RoomToRise(morale, *manager); moraleChange > 0 && moraleChange > room) {
        if (room > 0)
            player->AdjustMorale(GetAdjustedMoraleChange(morale, room));
        return;
    }
    float change = GetAdjustedMoraleChange(morale, moraleChange);
    // The floor is tested after damping: an injured player at 42 facing -5 loses just 2, and one
    // already at 40 or lower loses nothing.
    if (change < 0 && player->IsInjured() && morale + change < kInjuredFloor) {
        if (morale <= kInjuredFloor)
            return;
        change = kInjuredFloor - morale;
    }
    player->AdjustMorale(change);
}

void MoraleManager::PostMoraleUpdateChecks()
{
    if (Club* club = MyClub()) {
        CheckAverageSquadMorale(*club);
        CheckManagerMorale(*club);
    }
}

void MoraleManager::CheckAverageSquadMorale(Club& club)
{
    const int week = DateManager::GetWeek();
    // A reference, so the assignments below write to the user's record. Both messages share it:
    // good news in week 10 also holds back a complaint until week 22.
    int& lastMessage = UserMsgData().LastSquadMoraleMessage;
    if (club.Squad().allPlayers.empty() || !IsInSeason(club) ||
        (lastMessage != 0 && week < lastMessage + kSquadMessageGap))
        return;

    const float average = club.Squad().GetAverageSquadMorale();
    if (average > kHappySquad) {
        lastMessage = week;
        TickerTapeList::NewMessage(club.GetAssistantManager(), MessageType::SquadMoraleHigh,
                                   {.backBtnText = ScriptLocalization::ButtonOkay(),
                                    .advanceBtnText = ScriptLocalization::View_Squad(),
                                    .delay = 1});
    } else if (average < kUnhappySquad) {
        lastMessage = week;
        SuggestPurchase(club.GetStaffWhoReportsToUser(), MessageType::ManagerRequestMoraleCamp,
                        StoreManager::PurchaseID::MoraleCamp);
    }
}

void MoraleManager::CheckManagerMorale(Club& club)
{
    int& lastMessage = UserMsgData().LastManagerMoraleMessage;
    if (User().IsManager() || DateManager::GetWeek() < lastMessage + kManagerMessageGap)
        return;
    if (const Staff* manager = club.GetManager(); !manager || manager->_morale >= kUnhappyManager)
        return;
    // Recorded only when a message really goes out, so a check that finds a contented manager does
    // not start the gap.
    lastMessage = DateManager::GetWeek();
    SuggestPurchase(club.GetAssistantManager(), MessageType::ManagerMoraleLow,
                    StoreManager::PurchaseID::ManagerAwayTrip);
}

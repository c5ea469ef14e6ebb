/*
 * Schedules reminders for a player who leaves the game and settles what the long ones promised
 * when he returns. SetUpReturnNotifications replaces all reminders and stores the kind and due
 * time of the three long ones in the settings, under keys of the save slot.
 * CheckNotificationPrompts later compares those times with the clock and hands out the bonus or
 * the incident. For one slot the check must come before the new set-up, which overwrites the
 * stored promises.
 */
#include "game/online/ZEFNotificationManager.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/SquadController.h"
#include "platform/Platform.h"
#include "platform/Reminders.h"
#include "text/ScriptLocalization.h"

using ZEFNotificationManager::ZEFNotificationType;
using enum ZEFNotificationType;

namespace {

constexpr int kDaysOfShortReminders = 6;
// After 7, 10 and 14 days.
constexpr int kLongReminderHours[] = {168, 240, 336};

std::string Key(const char* name, int saveSlot, int index)
{
    // Slot 1 has no mark, and any other slot gets a "2" before the index. "LastNotificationType2"
    // is thus slot 1, index 2, and "LastNotificationType20" is slot 2, index 0. The keys stay
    // distinct because the index only runs from 0 to 2; an index of 20 in slot 1 would clash.
    return name + std::string(saveSlot == 1 ? "" : "2") + std::to_string(index);
}

std::string TypeKey(int saveSlot, int index)
{
    return Key("LastNotificationType", saveSlot, index);
}

std::string DateKey(int saveSlot, int index)
{
    return Key("LastNotificationDate", saveSlot, index);
}

Clock::Time InHours(float hours)
{
    return Platform::WallClock().Now() + std::chrono::seconds(RoundToInt(hours * 3600));
}

void ScheduleShortReminders(RandomSource& chance)
{
    std::vector kinds = {Return1, Return2, Return3, Return4, Return5};
    // An empty text means that there is no next fixture to remind him of, so this kind joins the
    // draw only when it has something to say.
    if (!ZEFNotificationManager::GetNotificationString(ReturnGame).empty())
        kinds.push_back(ReturnGame);

    // Each day has one at this hour, and one a few hours to either side of it.
    for (int i = 0; i < 2 * kDaysOfShortReminders; ++i) {
        // The first six turns give 24 to 144 hours, and the next six go through the same days
        // again with a shift. For i = 6 the base is 24 hours, and a shift of 2 makes it 22 or 26.
        float hours = 24.0f * static_cast<float>(i % kDaysOfShortReminders + 1);
        if (i >= kDaysOfShortReminders) {
            const float shift = chance.Range(1.0f, 3.0f);
            hours += chance.Range(0, 100) > 50 ? -shift : shift;
        }
        // Uses the numbers 1 to 12. Kinds are not removed once drawn, so the same text can come up
        // on several days.
        Reminders::Schedule(i + 1, ZEFNotificationManager::GetNotificationString(chance.Pick(kinds)), InHours(hours));
    }
}

void ScheduleLongReminders(RandomSource& chance, int saveSlot)
{
    std::vector kinds = {ReturnLong1, ReturnLong2, ReturnLong3, ReturnBonus, ReturnIncident};
    for (int i = 0; i < Count(kLongReminderHours); ++i) {
        // Each kind is drawn from those left, so the three are different.
        const auto drawn = kinds.begin() + chance.Range(0, Count(kinds));
        const ZEFNotificationType kind = *drawn;
        kinds.erase(drawn);
        const Clock::Time due = InHours(static_cast<float>(kLongReminderHours[i]));
        // Numbers 13 to 15, following on from the short reminders so that neither set takes the
        // other's.
        Reminders::Schedule(2 * kDaysOfShortReminders + 1 + i, ZEFNotificationManager::GetNotificationString(kind),
                            due);
        // The kind is stored as its position in the enum, so inserting or moving a value in
        // ZEFNotificationType changes the meaning of settings already saved.
        Platform::Settings().SetInt(TypeKey(saveSlot, i), Index(kind));
        Platform::Settings().SetString(DateKey(saveSlot, i), Clock::ToText(due));
    }
}

void RaiseIncident()
{
    Club* club = MyClub();
    // Without a squad there is no player to draw for the message below.
    if (!club || club->Squad().allPlayers.empty())
        return;
    const MessageType type = Random::Pick(
        std::array{MessageType::PlayerBehaviour1, MessageType::PlayerBehaviour2, MessageType::PlayerBehaviour3});
    TickerTapeList::NewMessage(club, type,
                               {.backBtnText = ScriptLocalization::Decline(),
                                .advanceBtnText = ScriptLocalization::AGREE(),
                                .delay = -1,
                                .param1 = Random::Pick(club->Squad().allPlayers)->_pID,
                                .param2 = type == MessageType::PlayerBehaviour1 ? -30 : -40});
}

} // namespace

std::string ZEFNotificationManager::GetNotificationString(ZEFNotificationType notification)
{
    switch (notification) {
    case Return1: return ScriptLocalization::PN_Return1();
    case Return2: return ScriptLocalization::PN_Return2();
    case Return3: return ScriptLocalization::PN_Return3(User().GetFormalName());
    case Return4: return ScriptLocalization::PN_Return4();
    case Return5: return ScriptLocalization::PN_Return5();
    case ReturnGame: return FixtureManager::GetNextFixtureForClub(MyClub()) ? ScriptLocalization::PN_ReturnGame() : "";
    case ReturnLong1: return ScriptLocalization::PN_ReturnLong1();
    case ReturnLong2: return ScriptLocalization::PN_ReturnLong2();
    case ReturnLong3: return ScriptLocalization::PN_ReturnLong3();
    case ReturnBonus:
        return ScriptLocalization::PN_ReturnBonus(Reward::GetRewardAmount(Reward::RewardType::ReturnBonus));
    case ReturnIncident: return ScriptLocalization::PN_ReturnIncident();
    default: return {};
    }
}

void ZEFNotificationManager::CheckNotificationPrompts(int saveSlot)
{
    SettingsStore& settings = Platform::Settings();
    for (int i = 0; i < Count(kLongReminderHours); ++i) {
        const auto kind = static_cast<ZEFNotificationType>(settings.GetInt(TypeKey(saveSlot, i)));
        // A date that is missing or cannot be read yields no time, which counts as not having
        // stayed away.
        const std::optional<Clock::Time> due = Clock::FromText(settings.GetString(DateKey(saveSlot, i)));
        const bool stayedAway = due && Platform::WallClock().Now() > *due;
        if (stayedAway && kind == ReturnBonus)
            RewardsList::NewReward(Reward::RewardType::ReturnBonus);
        if (stayedAway && kind == ReturnIncident)
            RaiseIncident();
        // Cleared whether or not the reminder was due. Coming back early forfeits the promise, and
        // a second call finds no kind to act on even though the date is still there.
        settings.SetInt(TypeKey(saveSlot, i), Index(none));
    }
}

void ZEFNotificationManager::SetUpReturnNotifications(int saveSlot)
{
    // Chance of its own, so that loading a career never changes what happens in it next.
    RandomSource chance(Platform::WallClock().Now().time_since_epoch().count());
    // Cancelling covers the reminders of every slot, so those of one career are pending at a time,
    // while the stored promises are kept per slot. It must come first, or it would remove the new
    // ones too.
    Reminders::CancelAll();
    ScheduleShortReminders(chance);
    ScheduleLongReminders(chance, saveSlot);
    Reminders::Commit();
}

void ZEFNotificationManager::ClearNotificationKeys(int saveSlot)
{
    for (int i = 0; i < Count(kLongReminderHours); ++i) {
        Platform::Settings().DeleteKey(TypeKey(saveSlot, i));
        Platform::Settings().DeleteKey(DateKey(saveSlot, i));
    }
}

/*
 * Keeps the queue of advisor messages, from posting through the daily countdown to removal, and
 * saves and loads it. `NewMessage` adds an entry and may start the pump at once; `AdvanceDay`
 * brings delayed entries closer and halts the calendar when something waits. `GetNextEntry` only
 * picks the next message, and whoever shows it must remove it. Entries are shared, so one that has
 * left the queue can live on in the dialogue.
 */
#include "game/messages/advisor/TickerTapeList.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/JsonIo.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/RewardsList.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr char kFileName[] = "TickerMessage.txt";

TickerTapeList::Entries tickerMessages;

void RemoveWhere(auto test)
{
    std::erase_if(tickerMessages, [&](const auto& entry) { return test(*entry); });
}

bool Any(auto test)
{
    return std::ranges::any_of(tickerMessages, [&](const auto& entry) { return test(*entry); });
}

// Setting a speaker leaves his id alone, and only ids are saved, so they must be brought into
// line. An id that no longer finds anyone becomes -1.
void StoreSpeakerIDs(TickerTapeEntry& entry)
{
    entry.staffID = entry.GetMsgStaff() ? entry.GetMsgStaff()->_staffID : -1;
    entry.playerID = entry.GetMsgPlayer() ? entry.GetMsgPlayer()->_pID : -1;
    entry.clubID = entry.GetMsgClub() ? entry.GetMsgClub()->_clubID : -1;
}

} // namespace

void TickerTapeList::NewMessage(const MessageSpeaker& speaker, MessageType type, const MessageOptions& options)
{
    if (!speaker.staff && !speaker.player && !speaker.club && !speaker.agent)
        return;
    // What a manager says to his director goes unsaid when the user is the manager: he would hear his own words.
    if (speaker.staff && speaker.staff->_staffID == ZEFUser::kYourselfAsManagerID) {
        Log::Debug("An advisor message from the user to himself is not said: {0}",
                   EnumName<static_cast<MessageType>(kMessageTypeCount - 1)>(type));
        return;
    }

    const auto entry = std::make_shared<TickerTapeEntry>();
    entry->SetMsgStaff(speaker.staff);
    entry->SetMsgPlayer(speaker.player);
    entry->SetMsgClub(speaker.club);
    StoreSpeakerIDs(*entry);
    entry->agent = speaker.agent.value_or(-1);
    entry->panelType = type;
    entry->backBtnText = options.backBtnText;
    entry->advanceBtnText = options.advanceBtnText.empty() ? ScriptLocalization::ButtonOkay() : options.advanceBtnText;
    entry->delay = options.delay;
    entry->param1 = options.param1;
    entry->param2 = options.param2;
    entry->param3 = options.param3;
    entry->showInstQuit = options.showInstQuit;
    // Of several messages posted to the front, the last one posted comes first.
    tickerMessages.insert(options.delay == kFrontOfQueue ? tickerMessages.begin() : tickerMessages.end(), entry);

    // The pump starts from the top, so something other than this entry may be shown. Otherwise the
    // entry waits in the queue for a later run.
    if (entry->IsDue() && Presenter::Current().Has(Screen::AdvisorDialogue) &&
        !AdvisorDialogue::Instance().IsShowingMsg())
        ShowNextMessage();
}

std::shared_ptr<TickerTapeEntry> TickerTapeList::GetNextEntry()
{
    // Walks a copy, because removal changes the queue. The copy also keeps each entry alive while
    // it is being removed.
    for (const auto& entry : Entries(tickerMessages)) {
        // A message that is not yet due is left alone even if it has no text today.
        if (entry->IsDue() && !entry->GetMessage())
            RemoveEntry(*entry);
    }
    return FirstWhere(tickerMessages, &TickerTapeEntry::IsDue);
}

void TickerTapeList::AdvanceDay()
{
    Newspaper::AdvanceDay();
    for (const auto& entry : tickerMessages) {
        // A delay of 2 becomes 1, then 0, so the message is due after the second day.
        if (entry->delay > 0)
            --entry->delay;
    }
    // The pump holds back while the calendar advances, so the calendar has to stop for these to be
    // seen.
    if (GetAvailableEntries() > 0 || Newspaper::IsPendingNewsPaperHeadline() || RewardsList::IsPendingReward())
        GameController::Halt();
}

const TickerTapeList::Entries& TickerTapeList::Messages()
{
    return tickerMessages;
}

// Goes by the delay alone, so it also counts due messages whose text no longer applies.
int TickerTapeList::GetAvailableEntries()
{
    return CountIf(tickerMessages, &TickerTapeEntry::IsDue);
}

bool TickerTapeList::IsTickerTapePending(MessageType type)
{
    return Any([&](const TickerTapeEntry& entry) { return entry.panelType == type; });
}

// The waiting completion message is the record of the training: once it leaves the queue, the
// training no longer counts as in progress.
bool TickerTapeList::IsStaffTrainingInProgress(const Staff& staff)
{
    return Any([&](const TickerTapeEntry& entry) {
        return entry.panelType == MessageType::StaffTrainingComplete && entry.staffID == staff._staffID;
    });
}

void TickerTapeList::RemoveEntriesFromStaff(const Staff& staff)
{
    // The speaker is looked up by id if need be, so entries fresh from a saved game match too.
    RemoveWhere([&](const TickerTapeEntry& entry) { return entry.GetMsgStaff() == &staff; });
}

void TickerTapeList::RemoveEntriesFromPlayer(const Player& player)
{
    RemoveWhere([&](const TickerTapeEntry& entry) { return entry.GetMsgPlayer() == &player; });
}

// A -1 matches any value: with 7, -1, -1, every entry of the type whose first parameter is 7 goes.
void TickerTapeList::RemoveEntriesOfType(MessageType type, int param1, int param2, int param3)
{
    RemoveWhere([&](const TickerTapeEntry& entry) {
        return entry.panelType == type && IsOneOf(param1, -1, entry.param1) && IsOneOf(param2, -1, entry.param2) &&
               IsOneOf(param3, -1, entry.param3);
    });
}

void TickerTapeList::RemoveEntry(const TickerTapeEntry& entry)
{
    // Removing one of these drops all of its type. Other types go by address, so an equal but
    // separate entry stays.
    if (entry.panelType == MessageType::TalkToManagerIntro)
        RemoveEntriesOfType(MessageType::TalkToManagerIntro);
    else
        RemoveWhere([&](const TickerTapeEntry& queued) { return &queued == &entry; });
}

void TickerTapeList::ClearAllMessages()
{
    tickerMessages.clear();
}

void TickerTapeList::HardReset()
{
    tickerMessages.clear();
    AdvisorDialogue::HardReset();
    PaidApproach::HardReset();
    RateAppManager::HardReset();
}

void TickerTapeList::Save()
{
    // The message on show has already left the queue, so it is not written.
    for (const auto& entry : tickerMessages)
        StoreSpeakerIDs(*entry);
    DataManager::Instance().WriteDataFile(kFileName, JsonIo::ToJSON(tickerMessages));
}

void TickerTapeList::Load()
{
    // Without a file the queue stays as it was, not emptied. Loaded entries hold only ids, and
    // their speakers are looked up when first asked for.
    if (DataManager::Instance().FileExists(kFileName))
        tickerMessages = JsonIo::FromJSON<Entries>(DataManager::Instance().ReadTextFile(kFileName));
}

#pragma once

#include "game/messages/advisor/TickerTapeEntry.h"

#include <memory>
#include <string>
#include <vector>

/// Who says an advisor message: a staff member, a player, a club's board or a numbered agent.
/// A null staff member, player or club says nothing, so posters need not check.
struct MessageSpeaker {
    MessageSpeaker(Staff* speaker) : staff(speaker) {}
    MessageSpeaker(Staff& speaker) : staff(&speaker) {}
    MessageSpeaker(Player* speaker) : player(speaker) {}
    MessageSpeaker(Player& speaker) : player(&speaker) {}
    MessageSpeaker(Club* speaker) : club(speaker) {}
    MessageSpeaker(Club& speaker) : club(&speaker) {}
    MessageSpeaker(int agentNumber) : agent(agentNumber) {}

    Staff* staff = nullptr;
    Player* player = nullptr;
    Club* club = nullptr;
    std::optional<int> agent;
};

/// The delay that puts a message at the front of the queue.
constexpr int kFrontOfQueue = -1;

struct MessageOptions {
    std::string backBtnText{};    ///< Left out: no back button.
    std::string advanceBtnText{}; ///< Left out: the text of "ButtonOkay".
    int delay = 0;                ///< Days to wait; 0 joins the end of the queue, due at once.
    int param1 = -1;
    int param2 = -1;
    int param3 = -1;
    bool showInstQuit = false;
};

/// The queue of advisor messages, and the pump that decides which interrupting pop-up comes next.
class TickerTapeList {
public:
    using Entries = std::vector<std::shared_ptr<TickerTapeEntry>>;

    /// Posts a message. One that is due at once may already be showing when the call returns.
    ///     NewMessage(scout, MessageType::ScoutSearchResults, {.delay = 1, .param1 = position});
    static void NewMessage(const MessageSpeaker& speaker, MessageType type, const MessageOptions& options = {});

    /// The pump. Shows the first that waits of: a new signing, a phone call, the rating prompt, a headline,
    /// a reward, the season awards, an advisor message. Whatever it shows runs it again on closing.
    static void ShowNextMessage();

    /// The first due message, or null. Drops the due messages that no longer apply.
    static std::shared_ptr<TickerTapeEntry> GetNextEntry();

    /// Counts the delays down and halts the calendar while a message, headline or reward is due.
    static void AdvanceDay();

    static const Entries& Messages();
    /// The number of due messages.
    static int GetAvailableEntries();
    static bool IsTickerTapePending(MessageType type);
    static bool IsStaffTrainingInProgress(const Staff& staff);

    static void RemoveEntriesFromStaff(const Staff& staff);
    static void RemoveEntriesFromPlayer(const Player& player);
    /// A parameter of -1 matches any value.
    static void RemoveEntriesOfType(MessageType type, int param1 = -1, int param2 = -1, int param3 = -1);
    /// Removing a TalkToManagerIntro takes every other one with it.
    static void RemoveEntry(const TickerTapeEntry& entry);
    static void ClearAllMessages();
    static void HardReset();

    /// Write and read "TickerMessage.txt" in the current save folder. A damaged file throws; a missing one is fine.
    static void Save();
    static void Load();
};

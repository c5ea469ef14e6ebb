#pragma once

#include "game/messages/advisor/MessageType.h"

#include <optional>
#include <string>

class Club;
class JsonIo;
class Player;
class Staff;

/// One advisor message. It stores no text: the words are built when it is about to be shown.
class TickerTapeEntry {
public:
    using TickerTapePanelType = MessageType;

    int staffID = -1;
    int playerID = -1;
    int clubID = -1;
    int agent = -1; ///< 0 to 3 the four agents, 4 the shady one, 10 and 11 the bank's advisers.
    MessageType panelType{};
    std::string backBtnText;    ///< Empty: no back button.
    std::string advanceBtnText; ///< Shown by the types that have no button set of their own.
    int delay = 0;              ///< Days until the message is due.
    int param1 = -1;
    int param2 = -1;
    int param3 = -1;
    bool showInstQuit = false;

    bool IsDue() const { return delay < 1; }

    /// The words to show, or nothing when the message no longer applies.
    std::optional<std::string> GetMessage() const;

    /// The speaker, looked up by id the first time it is asked for.
    Staff* GetMsgStaff() const;
    Player* GetMsgPlayer() const;
    Club* GetMsgClub() const;

    /// Replace the speaker without touching its id.
    void SetMsgStaff(Staff* speaker) { staff = speaker; }
    void SetMsgPlayer(Player* speaker) { player = speaker; }
    void SetMsgClub(Club* speaker) { club = speaker; }

    /// Null for a negative or unknown id.
    static Staff* GetStaff(int id);
    static Player* GetPlayer(int id);
    static Club* GetClub(int id);

    void Fields(JsonIo& io);

private:
    mutable Staff* staff = nullptr;
    mutable Player* player = nullptr;
    mutable Club* club = nullptr;
};

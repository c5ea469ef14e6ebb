#pragma once

#include "base/Colour.h"
#include "base/Event.h"
#include "game/messages/advisor/AnswerButtons.h"
#include "game/messages/advisor/TickerTapeEntry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The conversation in which advisor messages are spoken and answered. `Screen::AdvisorDialogue` draws it, and goes on
/// drawing it for as long as the same speaker has something to add.
class AdvisorDialogue {
public:
    struct Speaker {
        std::string name;
        std::string role;
        int avatarSeed = -1;
        std::optional<std::array<Colour, 2>> kit{}; ///< The colours of the shirt that a player wears.
    };

    /// The speaker has gone on to his next message.
    static inline Event<> MessageChanged;
    /// An answer has changed what the manager's card shows.
    static inline Event<> OnStaffDataChange;

    static AdvisorDialogue& Instance();
    static void HardReset();

    /// Halts the calendar and opens the pop-up. False, with nothing shown, for a message without text.
    bool ShowMessage(std::shared_ptr<TickerTapeEntry> entry);
    bool IsShowingMsg() const { return showingMsg; }

    // What is on show. `GetEntry` needs `IsShowingMsg()`.
    const TickerTapeEntry& GetEntry() const { return *thisEntry; }
    const Speaker& GetSpeaker() const { return _speaker; }
    const std::string& GetText() const { return displayText; }
    /// One to four.
    const std::vector<AnswerButton>& GetButtons() const { return _buttons; }
    /// Empty when there is no back button.
    std::string GetBackCaption() const;
    /// Whether the quit button is there. It also appears when the only answers on offer cost more than the user has.
    bool CanQuit() const { return _canQuit; }

    /// An answer that cannot be paid for changes nothing and leaves the message on show.
    void OnAccept(int acceptBtnNumber);
    void OnDecline();
    /// Closes without an answer and without running the pump: the quit button, the back key, the end of the scene.
    void DismissThisPanel();

    bool CanSamePanelBeUsed(const TickerTapeEntry* nextEntry) const;

private:
    bool TakeMessage(std::shared_ptr<TickerTapeEntry> entry);
    bool ShowMessageFromSameAvatar(std::shared_ptr<TickerTapeEntry> entry);
    void Answer(int button);
    void GoOnToNextMessage();

    std::shared_ptr<TickerTapeEntry> thisEntry;
    std::string displayText;
    bool showingMsg = false;
    Speaker _speaker;
    std::vector<AnswerButton> _buttons;
    bool _canQuit = false;
};

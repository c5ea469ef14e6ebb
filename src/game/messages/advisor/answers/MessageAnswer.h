#pragma once

#include "game/Presenter.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/StoreManager.h"
#include "text/ScriptLocalization.h"

#include <initializer_list>
#include <optional>
#include <span>

/// A reply that follows an answer at once. The captions are terms, and a left-out answer is "ButtonOkay".
struct Reply {
    Term back{};
    Term answer{};
    int param1 = -1;
    int param2 = -1;
    int param3 = -1;
    bool showInstQuit = false;
};

/// One answer to an advisor message while its consequence runs, and what the dialogue is to do afterwards.
class MessageAnswer {
public:
    static constexpr int kBackButton = -1;

    MessageAnswer(TickerTapeEntry& message, int buttonNumber, Term buttonTerm)
        : entry(message), button(buttonNumber), _term(buttonTerm)
    {}

    /// Runs the consequence from the tables below. Most types have none, and only close.
    void CarryOut();

    bool Chose(Term caption) const { return _term == caption; }
    Staff* SpeakingStaff() const { return entry.GetMsgStaff(); }
    Player* SpeakingPlayer() const { return entry.GetMsgPlayer(); }
    Club* SpeakingClub() const { return entry.GetMsgClub(); }

    /// Passes on whether a purchase went through. If not, the message stays on show.
    [[nodiscard]] bool Paid(bool success);
    [[nodiscard]] bool PayCoins(int amount);
    [[nodiscard]] bool PayDP(int amount);
    [[nodiscard]] bool Buy(StoreManager::PurchaseID purchase);
    /// The answer is not open to the user; the message stays on show.
    void Refuse() { _refused = true; }

    /// The screen takes the pop-up's place, if the scene has it.
    void Open(ScreenRequest screen) { _screen = std::move(screen); }
    void GoToStadium();
    void LeaveClub(bool fired);

    bool WasRefused() const { return _refused; }
    bool LeavesScene() const { return _leavesScene; }
    const std::optional<ScreenRequest>& ScreenToOpen() const { return _screen; }

    TickerTapeEntry& entry;
    const int button; ///< 0 to 3, or `kBackButton`.

private:
    Term _term;
    bool _refused = false;
    bool _leavesScene = false;
    std::optional<ScreenRequest> _screen;
};

/// Puts a message at the front of the queue, so that it is the next thing said.
void Say(const MessageSpeaker& speaker, MessageType type, const Reply& reply = {});

/// What the answer buttons and the back button of some message types do.
struct AnswerRule {
    using Consequence = void (*)(MessageAnswer&);

    std::initializer_list<MessageType> kinds;
    Consequence accept = nullptr;
    Consequence decline = nullptr;
};

// The rules by topic. Each consequence in the first group runs only while the user has a club.
std::span<const AnswerRule> BoardAnswers();
std::span<const AnswerRule> MoneyAnswers();
std::span<const AnswerRule> PlayerAnswers();
std::span<const AnswerRule> RetirementAnswers();
std::span<const AnswerRule> ManagerAnswers();
std::span<const AnswerRule> StaffAnswers();
std::span<const AnswerRule> ContractAnswers();

std::span<const AnswerRule> AgentAnswers();
std::span<const AnswerRule> RewardAnswers();
std::span<const AnswerRule> ScreenAnswers();

void AwardCoins(int amount);

/// Takes somebody out of his post at the user's club, with no pay-off. Nothing happens if he has already left.
void LetGo(Staff* staff);

/// The club's place, from 1, when its league is ranked by wage budget; 0 outside the leagues.
int WageBudgetRank(const Club& club);

#include "screens/messages/TickerTapePopUp.h"

#include "base/Lists.h"
#include "game/messages/advisor/AdvisorDialogue.h"

namespace {
constexpr int kMostAnswers = 4;
constexpr float kSecondsToRestBeforeAChoice = 0.5f;
} // namespace

std::string DirectorPointsText(int points)
{
    return Localization::Format(points == 1 ? "Messages.PointCost" : "Messages.PointsCost", points);
}

TickerTapePopUp::TickerTapePopUp() : Interruption("messages/Dialogue")
{
    // An answer that cannot be paid for leaves the message up, perhaps with a new way out.
    const auto showWayOut = [this] {
        if (IsCurrent())
            Root().Set("closable", AdvisorDialogue::Instance().CanQuit());
    };
    for (int i = 0; i < kMostAnswers; ++i) {
        actionBtns.emplace_back(Find("answer" + std::to_string(i))).OnClick([i, showWayOut] {
            AdvisorDialogue::Instance().OnAccept(i);
            showWayOut();
        });
    }
    button1.OnClick([] { AdvisorDialogue::Instance().OnDecline(); });
    Listen(AdvisorDialogue::MessageChanged, [this] { ShowMessage(); });
}

void TickerTapePopUp::Refresh()
{
    const AdvisorDialogue::Speaker& speaker = AdvisorDialogue::Instance().GetSpeaker();
    avatar.SetFromSeed(speaker.avatarSeed);
    if (speaker.kit)
        avatar.SetPlayerClothes(1, speaker.kit->front(), speaker.kit->back());
    titleTextTop.SetText(speaker.name);
    titleTextBottom.SetTextOrHide(speaker.role);
    ShowMessage();
}

void TickerTapePopUp::ShowMessage()
{
    const AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
    const std::string backCaption = dialogue.GetBackCaption();
    m_allowBackOnEsc = !backCaption.empty();
    button1.SetText(backCaption);
    Root().Set("declinable", !backCaption.empty());
    Root().Set("closable", dialogue.CanQuit());
    SetUpActionBtns();
    // Each message is a page of its own. One that asks a choice waits for the finger to rest, so that tapping a run
    // of messages through never answers it.
    const bool choice = !backCaption.empty() || dialogue.GetButtons().size() > 1;
    TapGuard::Hold(choice ? kSecondsToRestBeforeAChoice : kSecondsToReadBeforeTaps, choice);
    TapGuard::KeepAnswersClear(Root());
    messageText.Start(dialogue.GetText());
    avatar.Speak(true);
}

void TickerTapePopUp::SetUpActionBtns()
{
    const std::vector<AnswerButton>& answers = AdvisorDialogue::Instance().GetButtons();
    Root().Set("answers", Count(answers));
    for (int i = 0; i < std::min(Count(answers), kMostAnswers); ++i) {
        actionBtns[i].SetText(answers[i].caption);
        // A price is the number beside the emblem of the points in the top bar, which names no role.
        actionBtns[i].Set("detail", answers[i].dpCost ? std::to_string(*answers[i].dpCost) : "");
        actionBtns[i].Set("picture", answers[i].dpCost ? "points" : "");
    }
}

void TickerTapePopUp::ActivePanelUpdate()
{
    if (!messageText.IsTyping())
        return;
    messageText.Update();
    if (!messageText.IsTyping())
        avatar.Speak(false);
}

void TickerTapePopUp::OnDismissed()
{
    avatar.Speak(false);
    AdvisorDialogue::Instance().DismissThisPanel();
}

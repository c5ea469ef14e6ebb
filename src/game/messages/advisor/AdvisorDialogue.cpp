/*
 * Carries a message through the pop-up, from taking it up to acting on the answer, with one shared
 * instance holding what is on show. Both ways of showing a message go through `TakeMessage`, which
 * settles the text and buttons before the screen is opened or told of the change. An answer is
 * carried out first, and its outcome then decides whether the pop-up closes, gives way to another
 * screen, stays or moves on. Moving on keeps the pop-up for the same speaker; otherwise it closes
 * and the pump runs.
 */
#include "game/messages/advisor/AdvisorDialogue.h"

#include "base/Lists.h"
#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "text/ScriptLocalization.h"

using Speaker = AdvisorDialogue::Speaker;

namespace {

Speaker Describe(const Staff& staff, const TickerTapeEntry& entry)
{
    Speaker speaker{staff._name, Utils::GetRoleString(staff), staff._avatarID};
    // A player whose career has just ended speaks as the coach he has become, but still looks the player.
    const Player* formerSelf = TickerTapeEntry::GetPlayer(entry.param1);
    // The first parameter is taken for a player's id with this type alone; what the lookup finds
    // for another type is ignored.
    if (entry.panelType == MessageType::PlayerRetiresDueToInjury && formerSelf && MyClub()) {
        speaker.role = formerSelf->GetRoleString();
        speaker.kit = {Utils::HexToColor(MyClub()->_color1), Utils::HexToColor(MyClub()->_color2)};
    }
    return speaker;
}

Speaker Describe(const Player& player)
{
    return {player._playerName, player.GetRoleString(), player._avatarID,
            std::array{player.GetKitColor(1), player.GetKitColor(2)}};
}

Speaker Describe(int agent)
{
    const Term role = agent > Utils::kDodgyAgent ? ScriptLocalization::BankManager : ScriptLocalization::Agent;
    return {Utils::GetAgentName(agent), role(), Utils::GetAgentAvatar(agent)};
}

Speaker Describe(const Club& club)
{
    const int seed = AvatarSeed::GetSeedForBoard(&club);
    if (User().IsChairman())
        return {ScriptLocalization::Advisor(), "", seed};
    return {ScriptLocalization::Chairman(), ScriptLocalization::Board_of_Directors(), seed};
}

// The first match speaks: a message with both a staff member and a club comes from the staff
// member. With no match, `ShowMessage` keeps the previous speaker.
std::optional<Speaker> DescribeSpeaker(const TickerTapeEntry& entry)
{
    if (const Staff* staff = entry.GetMsgStaff())
        return Describe(*staff, entry);
    if (const Player* player = entry.GetMsgPlayer())
        return Describe(*player);
    if (entry.agent != -1)
        return Describe(entry.agent);
    if (const Club* club = entry.GetMsgClub())
        return Describe(*club);
    return std::nullopt;
}

} // namespace

AdvisorDialogue& AdvisorDialogue::Instance()
{
    static AdvisorDialogue dialogue;
    return dialogue;
}

void AdvisorDialogue::HardReset()
{
    Instance() = {};
}

// Without text, the fields of the former message stay untouched, though the calendar has been
// halted by then.
bool AdvisorDialogue::TakeMessage(std::shared_ptr<TickerTapeEntry> entry)
{
    GameController::Halt();
    const auto text = entry->GetMessage();
    if (!text)
        return false;
    displayText = *text;
    _buttons = SetUpActionBtns(*entry);
    _canQuit = entry->showInstQuit;
    thisEntry = std::move(entry);
    showingMsg = true;
    return true;
}

bool AdvisorDialogue::ShowMessage(std::shared_ptr<TickerTapeEntry> entry)
{
    if (!TakeMessage(std::move(entry)))
        return false;
    _speaker = DescribeSpeaker(*thisEntry).value_or(_speaker);
    Presenter::Current().Open({.screen = Screen::AdvisorDialogue});
    return true;
}

bool AdvisorDialogue::ShowMessageFromSameAvatar(std::shared_ptr<TickerTapeEntry> entry)
{
    if (!TakeMessage(std::move(entry)))
        return false;
    // The pump removes an entry before it calls `ShowMessage`. This path bypasses the pump, so it
    // must remove the entry itself or the message would come up again.
    TickerTapeList::RemoveEntry(*thisEntry);
    MessageChanged();
    return true;
}

bool AdvisorDialogue::CanSamePanelBeUsed(const TickerTapeEntry* nextEntry) const
{
    if (!thisEntry || !nextEntry)
        return false;
    // Two nulls do not match, so two messages that both lack a player are not taken for one
    // speaker.
    const auto same = [](const auto* one, const auto* other) { return one && one == other; };
    return same(thisEntry->GetMsgStaff(), nextEntry->GetMsgStaff()) ||
           same(thisEntry->GetMsgPlayer(), nextEntry->GetMsgPlayer()) ||
           same(thisEntry->GetMsgClub(), nextEntry->GetMsgClub()) ||
           (thisEntry->agent != -1 && thisEntry->agent == nextEntry->agent);
}

std::string AdvisorDialogue::GetBackCaption() const
{
    // A message that waited across a change of language keeps its captions as they read when it was posted.
    return thisEntry ? Localization::InCurrentLanguage(thisEntry->backBtnText) : std::string();
}

void AdvisorDialogue::OnAccept(int acceptBtnNumber)
{
    if (showingMsg && acceptBtnNumber >= 0 && acceptBtnNumber < Count(_buttons))
        Answer(acceptBtnNumber);
}

void AdvisorDialogue::OnDecline()
{
    if (showingMsg)
        Answer(MessageAnswer::kBackButton);
}

void AdvisorDialogue::DismissThisPanel()
{
    // The flag falls before the screen closes, so a second call, even one made during the closing,
    // does nothing.
    if (std::exchange(showingMsg, false))
        Presenter::Current().Close(Screen::AdvisorDialogue);
}

void AdvisorDialogue::Answer(int button)
{
    // Keeps the entry alive to the end, since going on to the next message replaces `thisEntry`.
    const std::shared_ptr<TickerTapeEntry> entry = thisEntry;
    MessageAnswer answer(*entry, button, button == MessageAnswer::kBackButton ? Term{} : _buttons[button].term);
    answer.CarryOut();

    if (answer.LeavesScene()) {
        DismissThisPanel();
    } else if (const auto screen = answer.ScreenToOpen(); screen && Presenter::Current().Has(screen->screen)) {
        DismissThisPanel();
        Presenter::Current().Open(*screen);
    } else if (answer.WasRefused()) {
        // A refused answer leaves the message up, so without a back button the user needs the quit
        // button to get out.
        _canQuit = _canQuit || entry->backBtnText.empty();
    } else {
        GoOnToNextMessage();
    }
}

void AdvisorDialogue::GoOnToNextMessage()
{
    // The entry stays queued here, so the pump can find it again if it has another speaker.
    const auto next = TickerTapeList::GetNextEntry();
    // An answer that has closed the pop-up (the user left his club) does not bring the speaker back into it.
    if (showingMsg && CanSamePanelBeUsed(next.get()) && ShowMessageFromSameAvatar(next))
        return;
    // Must come before the pump, which brings in no advisor message while one is showing.
    DismissThisPanel();
    TickerTapeList::ShowNextMessage();
}

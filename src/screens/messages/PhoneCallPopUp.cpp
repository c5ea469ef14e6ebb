/*
 * Shows the current PhoneCall and passes the user's presses to it. The call holds the phase and
 * the words; after each press this pop-up compares both with what it showed before, then updates
 * the buttons and types out any new words. A call that is hung up closes at once, while one that
 * is ending stays until its last words have been read. After closing, the pop-up may ring again if
 * another call is due.
 */
#include "screens/messages/PhoneCallPopUp.h"

#include "game/messages/calls/PhoneCall.h"
#include "text/ScriptLocalization.h"
#include "ui/SoundManager.h"

using Phase = PhoneCall::Phase;

namespace {
constexpr float kLeastSecondsForLastWords = 2;
} // namespace

PhoneCallPopUp::PhoneCallPopUp() : Interruption("messages/PhoneCall")
{
    // The call has to be answered through its own buttons.
    m_allowBackOnEsc = false;
    answer.OnClick([this] { Press(&PhoneCall::OnAnswer); });
    hangUp.OnClick([this] { Press(&PhoneCall::OnHangUp); });
    agreeBtn.OnClick([this] { Press(&PhoneCall::OnAgree); });
    disagreeBtn.OnClick([this] { Press(&PhoneCall::OnDisagree); });
}

void PhoneCallPopUp::Refresh()
{
    const PhoneCall* call = PhoneCall::Current();
    if (!call)
        return Dismiss();
    const PhoneCall::Caller& caller = call->GetCaller();
    _avatar.SetFromSeed(caller.avatarSeed);
    _callerName.SetText(caller.name);
    _callerRole.SetTextOrHide(caller.role);
    _clubName.SetText(caller.organisation);
    _about.SetTextOrHide(caller.about);
    _clubBadge.SetVisible(caller.club != nullptr);
    _clubBadge.SetBadge(caller.club);
    _logo.SetVisible(!caller.club);
    _logo.SetPicture(PictureOf::SponsorMark(caller.sponsor));
    // Starting with no words clears the last call's talk, so that Press sees this caller's first
    // words as new.
    conversationText.Start({});
    ShowPhase(*call);
    // A ring that is already sounding is left to run instead of starting over.
    if (!SoundManager::Get().IsSoundEffectPlaying(SFX::incomingCall))
        SoundManager::Get().PlaySoundEffect(SFX::incomingCall, true);
}

void PhoneCallPopUp::Press(void (PhoneCall::*button)())
{
    PhoneCall* call = PhoneCall::Current();
    if (!call)
        return;
    // Taken before the button acts, since the handler may move the call on to another phase.
    const Phase before = call->GetPhase();
    (call->*button)();
    SoundManager::Get().StopSoundEffect(SFX::incomingCall);
    if (call->GetPhase() == Phase::HungUp)
        return Dismiss();
    ShowPhase(*call);
    // Compares with the words on screen, so a press that changes nothing in the talk does not type
    // it out again.
    const bool newWords = call->GetWords() != conversationText.Words();
    // What the caller says next may ask for a choice where the last button stood.
    if (newWords || call->GetPhase() != before)
        TapGuard::KeepAnswersClear(Root());
    if (newWords) {
        TapGuard::Hold(kSecondsToReadBeforeTaps, call->CanDisagree());
        conversationText.Start(call->GetWords());
        SetTalking(true);
    }
}

void PhoneCallPopUp::ShowPhase(const PhoneCall& call)
{
    const Phase phase = call.GetPhase();
    Root().Set("ringing", phase == Phase::Ringing);
    answer.SetVisible(phase == Phase::Ringing);
    hangUp.SetVisible(phase == Phase::Ringing);
    agreeBtn.SetVisible(phase == Phase::Talking);
    // Where the caller offers no choice, the one button left is a plain okay.
    agreeBtn.SetText(call.CanDisagree() ? Localization::Text("Call.Agree") : ScriptLocalization::ButtonOkay());
    disagreeBtn.SetVisible(phase == Phase::Talking && call.CanDisagree());
}

void PhoneCallPopUp::SetTalking(bool talking)
{
    // Stores the new state and compares the old one. ActivePanelUpdate calls this each time it
    // runs, and without the early return the talking sound would be started again and again.
    if (std::exchange(_talking, talking) == talking)
        return;
    _avatar.Speak(talking);
    if (talking)
        SoundManager::Get().PlaySoundEffect(SFX::phoneCall, true);
    else
        SoundManager::Get().StopSoundEffect(SFX::phoneCall);
}

void PhoneCallPopUp::ActivePanelUpdate()
{
    if (!IsCurrent())
        return;
    conversationText.Update();
    // Press turns the talking on with new words; this turns it off when the typing ends.
    SetTalking(conversationText.IsTyping());

    const PhoneCall* call = PhoneCall::Current();
    // Typing must be over and the words up for at least two seconds, so that a short farewell can
    // still be read.
    if (call && call->GetPhase() == Phase::Ending && !conversationText.IsTyping() &&
        conversationText.TimeOnScreen() >= kLeastSecondsForLastWords)
        Dismiss();
}

void PhoneCallPopUp::OnDismissed()
{
    // The pop-up can be dismissed in mid-sentence, when the voice and the moving face are still
    // on.
    SetTalking(false);
    SoundManager::Get().StopSoundEffect(SFX::incomingCall);
    if (!SoundManager::Get().IsSoundEffectPlaying(SFX::hangUp))
        SoundManager::Get().PlaySoundEffect(SFX::hangUp);
}

void PhoneCallPopUp::DismissCompleteEvent()
{
    PhoneCall::Close();
    // Asked after Close, so a call found here is a further one. If the pop-up is already current
    // again, it needs no second opening.
    if (PhoneCall::inPhoneCall() && !IsCurrent())
        StartRoutine(CallAfterHangUp());
}

Routine PhoneCallPopUp::CallAfterHangUp()
{
    // Keeps the user from moving to another screen during the wait before the phone rings.
    Presenter::Current().EnableNavButtons(false);
    co_await Seconds(PhoneCall::kSecondsToCallBack);
    Open({.screen = Screen::PhoneCall});
}

/*
 * Carries an incoming call through its phases and keeps the one running call in s_current. Ring
 * halts the game and opens the phone screen, the buttons move the phase and hand over to the
 * subclass's Greet, Agree, Disagree or Refuse, and Close lets the phone ring again or ends the
 * call with Finish. One call type can also wait in the user's message data until MakePendingCall
 * starts it.
 */
#include "game/messages/calls/PhoneCall.h"

#include "base/Enums.h"
#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/UserMessageData.h"
#include "game/core/World.h"

PhoneCall::PhoneCall(PhoneCallType type, Caller caller) : phoneCallType(type), _caller(std::move(caller)) {}

bool PhoneCall::CanRing()
{
    return !inPhoneCall() && Presenter::Current().Has(Screen::PhoneCall);
}

void PhoneCall::Ring(std::unique_ptr<PhoneCall> call)
{
    GameController::Halt();
    // Only a waiting call of the same type is used up: a loan call leaves a waiting sacking in
    // place.
    if (UserMsgData().PendingPhoneCall == Index(call->phoneCallType))
        SetPendingPhoneCall(PhoneCallType::None);
    s_current = std::move(call);
    Presenter::Current().Open({.screen = Screen::PhoneCall});
}

void PhoneCall::Close()
{
    if (!s_current)
        return;
    // Answering also sets timesCalledBack, so only a first ring that was never answered comes
    // back.
    if (!s_current->IsLastRing()) {
        s_current->timesCalledBack = 1;
        s_current->_phase = Phase::Ringing;
        return;
    }
    // The line is free before the call's last step, which may start another.
    const std::unique_ptr<PhoneCall> call = std::move(s_current);
    call->Finish();
}

void PhoneCall::SetPendingPhoneCall(PhoneCallType type)
{
    UserMsgData().PendingPhoneCall = Index(type);
}

bool PhoneCall::IsPendingPhoneCall()
{
    return HasUser() && UserMsgData().PendingPhoneCall != Index(PhoneCallType::None);
}

void PhoneCall::MakePendingCall()
{
    StartPhoneCall(static_cast<PhoneCallType>(UserMsgData().PendingPhoneCall));
}

void PhoneCall::OnAnswer()
{
    if (_phase != Phase::Ringing)
        return;
    timesCalledBack = 1;
    _phase = Phase::Talking;
    Greet();
}

void PhoneCall::OnHangUp()
{
    if (_phase != Phase::Ringing)
        return;
    // The phase changes first, so a second press during Refuse finds nothing to hang up.
    EndAtOnce();
    Refuse();
}

void PhoneCall::OnAgree()
{
    if (_phase == Phase::Talking)
        Agree();
}

void PhoneCall::OnDisagree()
{
    if (_phase == Phase::Talking)
        Disagree();
}

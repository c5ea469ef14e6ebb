/*
 * Declares the phone's widgets and the little state it keeps itself. The call is not stored: the
 * methods fetch the current one or are handed it, so no pointer is left over from a call that has
 * ended.
 */
#pragma once

#include "screens/messages/Interruption.h"
#include "screens/messages/Typewriter.h"
#include "ui/Avatar.h"
#include "ui/ClubBadge.h"

class PhoneCall;

/// The phone: it rings, and then carries the talk of the running `PhoneCall`.
class PhoneCallPopUp : public Interruption {
public:
    PhoneCallPopUp();

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnDismissed() override;
    void DismissCompleteEvent() override;

    // Takes the call's handler as a member pointer, so that the four buttons share the same checks
    // and updates around it.
    void Press(void (PhoneCall::*button)());
    void ShowPhase(const PhoneCall& call);
    void SetTalking(bool talking);
    Routine CallAfterHangUp();

    Button answer = Find("answer");
    Button hangUp = Find("hangUp");
    Button agreeBtn = Find("agree");
    Button disagreeBtn = Find("disagree");
    Avatar _avatar = Find("portrait");
    Text _callerName = Find("name");
    Text _callerRole = Find("role");
    Text _clubName = Find("organisation");
    Text _about = Find("about");
    ClubBadge _clubBadge = Find("badge");
    Image _logo = Find("logo");
    Typewriter conversationText = Find("words");
    // Whether the voice and the moving face are on; changed only through SetTalking, which keeps
    // both in step.
    bool _talking = false;
};

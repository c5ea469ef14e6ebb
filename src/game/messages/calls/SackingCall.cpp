// The chairman rings to sack the user.

#include "game/messages/calls/PhoneCall.h"

#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/AvatarSeed.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "text/ScriptLocalization.h"

namespace {

// Agree takes the club away, and Finish then moves on to the next message. A user who never
// answers keeps the club for now.
class SackingCall final : public PhoneCall {
public:
    explicit SackingCall(const Club& club)
        : PhoneCall(PhoneCallType::SackedByBoard, {.name = ScriptLocalization::Chairman(),
                                                   .role = ScriptLocalization::Board_of_Directors(),
                                                   .organisation = club._clubName,
                                                   .avatarSeed = AvatarSeed::GetSeedForBoard(&club),
                                                   .club = &club})
    {}

    // Disagree is not overridden either, so a press that came through would do nothing.
    bool CanDisagree() const override { return false; }

private:
    void Greet() override { Say(ScriptLocalization::E_BoardSacksYou()); }

    void Agree() override
    {
        EndAtOnce();
        User().SetFiredFromJob(true);
        GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Director);
    }

    /// Not picking up only puts it off until tomorrow.
    void Refuse() override
    {
        // OnHangUp runs this before Close, so at the first ring IsLastRing is still false and the
        // phone will ring again. Only the second hang-up queues the message, with a delay of 1.
        Presenter::Current().Open({.screen = Screen::Home});
        if (IsLastRing())
            TickerTapeList::NewMessage(MyClub(), MessageType::BoardSacksYou, {.delay = 1});
    }

    void Finish() override
    {
        // A club that is still there means that the sacking was not carried out, so no message is
        // brought up here.
        if (!MyClub())
            TickerTapeList::ShowNextMessage();
    }
};

} // namespace

// Only the sacking is made here; another type, or a user without a club, just clears the waiting
// call. When the phone cannot ring at the moment, the record stays and the call can be tried
// again.
void PhoneCall::StartPhoneCall(PhoneCallType type)
{
    // A call that nobody could make must not wait for ever at the head of the pop-ups.
    if (type != PhoneCallType::SackedByBoard || !MyClub())
        SetPendingPhoneCall(PhoneCallType::None);
    else if (CanRing())
        Ring(std::make_unique<SackingCall>(*MyClub()));
}

/*
 * Runs the speaking side of a talks panel and judges whether the user has had time to read. Say
 * starts the typewriter and sets the silent seconds to zero; ActivePanelUpdate adds frame time to
 * them only while nothing is being typed, and HasBeenRead and MayTapOn compare them with their
 * thresholds. A panel that overrides ActivePanelUpdate must call this one, or the silent seconds
 * stand still.
 */
#include "screens/transfers/TalksPopUp.h"

#include "base/Utf8.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {
constexpr float kSecondsToRead = 2;
/// A reader's pace: some twenty letters a second.
constexpr float kSecondsToReadALetter = 0.05f;
/// The tap that hurried the words along, or a second one close behind it, leaves them standing.
constexpr float kSecondsBeforeATapMovesOn = 0.6f;
} // namespace

std::string PostAtClub(const Club& club, const Staff* speaker)
{
    const std::string post = speaker ? Utils::GetRoleString(*speaker) : ScriptLocalization::Board_of_Directors();
    return Utils::StringFormat("{0} · {1}", post, club._clubName);
}

void TalksPopUp::SetSpeaker(int portrait, std::string_view name, std::string_view role) const
{
    _speaker.SetFromSeed(portrait);
    Text(Find("speech/name")).SetTextOrHide(name);
    Text(Find("speech/role")).SetText(role);
}

void TalksPopUp::SetSpeaker(const Club& club) const
{
    const Staff* manager = club.GetManager();
    SetSpeaker(manager ? manager->_avatarID : AvatarSeed::GetSeedForBoard(&club), manager ? manager->_name : "",
               PostAtClub(club, manager));
}

void TalksPopUp::Say(std::string words)
{
    _secondsSilent = 0;
    speechText.Start(std::move(words));
}

void TalksPopUp::SetButtons(std::string_view back, std::string_view accept) const
{
    backButton.SetTextOrHide(back);
    acceptButton.SetTextOrHide(accept);
}

bool TalksPopUp::HasBeenRead() const
{
    const float letters = static_cast<float>(Utf8::Length(speechText.Words()));
    // Short words still get the two seconds: 20 letters need 1 second by pace and get 2, while 100
    // letters get 5.
    return _secondsSilent > std::max(kSecondsToRead, letters * kSecondsToReadALetter);
}

bool TalksPopUp::MayTapOn() const
{
    return !speechText.IsTyping() && _secondsSilent > kSecondsBeforeATapMovesOn;
}

void TalksPopUp::ActivePanelUpdate()
{
    speechText.Update();
    _speaker.Speak(speechText.IsTyping());
    if (!speechText.IsTyping())
        _secondsSilent += Scheduler::FrameTime();
}

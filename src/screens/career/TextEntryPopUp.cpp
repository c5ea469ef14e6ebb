/*
 * One pop-up serves each kind of rename. TargetOf turns the request into a Target, which holds the
 * prompt, a pointer to the string to edit and the event to raise. Refresh fills the fields from
 * it, and OnEndEdit writes the text back through the same pointer before raising the event. A
 * competition has no string to point at, so its name is read and set through CompetitionManager by
 * its ID.
 */
#include "screens/career/TextEntryPopUp.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "text/Localization.h"

TextEntryPopUp::TextEntryPopUp() : BasePanel("career/NameEntry")
{
    _confirm.OnClick([this] { OnEndEdit(); });
    inputField.OnSubmit([this] { OnEndEdit(); });
}

TextEntryPopUp::Target TextEntryPopUp::TargetOf(const ScreenRequest& request)
{
    const bool mainName = request.value != 0;
    // The first match wins, so a request with both a player and a club renames the player. The
    // value counts just for clubs and the user: nonzero picks the club's name or the last name,
    // zero the ground or the first name.
    if (request.player)
        return {"Names.Person", &request.player->_playerName, &OnPlayerNameChanged, true};
    if (request.staff)
        return {"Names.Person", &request.staff->_name, &OnStaffNameChanged, true};
    if (request.club && mainName)
        return {"Overview.EditName", &request.club->_clubName, &OnTeamNameChanged};
    if (request.club)
        return {"Overview.EditGround", &request.club->_ground, &OnGroundNameChanged};
    if (!request.text.empty())
        return {"Names.Competition", nullptr, &OnCompetitionNameChanged};
    if (mainName)
        return {"Director.LastName", &User()._lastName, &OnYourNameChanged};
    return {"Director.FirstName", &User()._firstName, &OnYourNameChanged};
}

void TextEntryPopUp::Prepare(const ScreenRequest& request)
{
    _target = TargetOf(request);
    competitionID = request.text;
}

void TextEntryPopUp::Refresh()
{
    const std::string name = _target.name ? *_target.name : CompetitionManager::GetCompetitionName(competitionID);
    // The split is at the first point: "T.Marsh" gives "T" and "Marsh". A person's name without a
    // point goes whole into the main field and leaves the initial empty, which blocks confirming
    // until one is typed.
    const size_t point = _target.withInitial ? name.find('.') : name.npos;
    Root().Set("title", Localization::Text(_target.prompt));
    inputFieldInitial.SetVisible(_target.withInitial);
    inputFieldInitial.SetText(point == name.npos ? "" : name.substr(0, point));
    inputField.SetText(point == name.npos ? name : name.substr(point + 1));
    inputField.Call("forceActiveFocus");
}

bool TextEntryPopUp::IsComplete() const
{
    return !_target.withInitial || (!inputFieldInitial.GetText().empty() && !inputField.GetText().empty());
}

void TextEntryPopUp::OnEndEdit()
{
    // Submitting from the text field gets here without the confirm button, so disabling that
    // button is not enough.
    if (!IsComplete())
        return;
    if (!_target.name)
        CompetitionManager::SetCompetitionName(competitionID, inputField.GetText());
    else
        *_target.name = (_target.withInitial ? inputFieldInitial.GetText() + "." : "") + inputField.GetText();
    (*_target.changed)();
    Dismiss();
}

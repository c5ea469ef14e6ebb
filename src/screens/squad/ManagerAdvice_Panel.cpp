/*
 * Fills the squad report: a line-up on a pitch, the reserves, the surplus players and two texts
 * that are typed out letter by letter. Refresh works out the squad's needs and keeps them in
 * _needs; SwitchFormation asks that stored result for another line-up. Both pass through
 * ShowLineUp to DrawCards, which draws from the stored members alone. The typing runs apart from
 * this, moved on by ActivePanelUpdate.
 */
#include "screens/squad/ManagerAdvice_Panel.h"

#include "base/Enums.h"
#include "base/Utf8.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/FormationManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "text/Localization.h"

#include <algorithm>

namespace {

// At 0.01 seconds a letter, half a second uncovers about 50 letters.
constexpr float kSecondsPerLetter = 0.01f;

// SetPlayer has two overloads, so its bare name could not be handed to SetListData; this function
// picks the one for an entry.
void FillCard(const PlayerAdvice_Display& card, const SquadNeeds::Entry& place)
{
    card.SetPlayer(place);
}

} // namespace

ManagerAdvice_Panel::ManagerAdvice_Panel() : BasePanel("squad/SquadReport")
{
    formation.OnChanged([this](int) { SwitchFormation(); });
    OnClick("askManager", SquadNeeds::OnManagersReport);
    OnClick("reassign", [] {
        if (!MyClub())
            return;
        MyClub()->Squad().UpdateSquadStatuses(true);
        Presenter::Current().ShowNotification(Localization::Text("Report.Reassigned"), "", false);
    });
    // A new shirt number only redraws the cards, so the typing does not start again. The event may
    // come before the first Refresh, when _needs is still empty and DrawCards could not read it.
    Listen(SquadController::shirtNumberAssigned, [this] {
        if (IsCurrent() && _needs)
            DrawCards();
    });
}

void ManagerAdvice_Panel::Refresh()
{
    Club* club = MyClub();
    if (!club)
        return GoToLastPanel();
    const Staff& manager = *club->GetManager();
    // The user who is his own manager reads the report as his assistant puts it to him.
    const Staff* speaker = User().IsManager() ? club->GetAssistantManager() : &manager;
    Root().Set("ownReport", User().IsManager());
    Find("askManager").SetVisible(!User().IsManager());
    Find("reassign").SetVisible(OwnPlayer::CanChangeShirtNumbers());
    // There may be no assistant manager; the portrait is then hidden and the name left blank.
    Find("manager").SetVisible(speaker != nullptr);
    if (speaker)
        Avatar(Find("manager")).SetStaff(*speaker);
    Text(Find("managersName")).SetText(speaker ? speaker->_name : std::string());
    Root().Set("subtitle", club->_clubName);
    // The user who is his own manager plans for one formation, the one he picks.
    std::vector<std::string> shapes{Utils::GetFormationString(manager._preferredFormation)};
    // The order matters: SwitchFormation takes option 0 as the preferred formation and any other
    // as the secondary one.
    if (manager.GetSecondaryFormation() != manager._preferredFormation)
        shapes.push_back(Utils::GetFormationString(manager.GetSecondaryFormation()));
    formation.SetOptions(shapes);

    _needs = SquadNeeds(*club);
    ShowLineUp(manager._preferredFormation, {_needs->firstEleven, _needs->reserves});

    _managersThoughts1 = SquadNeeds::GetManagersThoughts1();
    _managersThoughts2 = SquadNeeds::GetManagersThoughts2();
    timeOnScreen = 0;
    // No count of letters equals -1, so the call below draws even at nought letters and wipes what
    // an earlier visit had typed.
    _lettersShown = -1;
    TypeThoughts();
}

void ManagerAdvice_Panel::SwitchFormation()
{
    if (!_needs || !MyClub())
        return;
    const Staff& manager = *MyClub()->GetManager();
    const FormationID shown =
        formation.GetSelected() == 0 ? manager._preferredFormation : manager.GetSecondaryFormation();
    ShowLineUp(shown, _needs->SwitchFormation(shown));
}

void ManagerAdvice_Panel::ShowLineUp(FormationID shape, SquadNeeds::LineUp lineUp)
{
    _shape = shape;
    _lineUp = std::move(lineUp);
    DrawCards();
}

void ManagerAdvice_Panel::DrawCards()
{
    // The slot picks both the player and his cell, so _shape and _lineUp must belong together;
    // ShowLineUp stores both before it draws.
    _activeEleven.Show(Count(_lineUp.firstEleven), [&](const PlayerAdvice_Display& card, int slot) {
        const PitchCoord cell = FormationManager::GetPositionOrigin(_shape, slot);
        card.Set("cellX", cell.x);
        card.Set("cellY", cell.y);
        card.SetPlayer(_lineUp.firstEleven[slot]);
    });
    _reserves.SetListData(_lineUp.reserves, FillCard);
    _surplus.SetListData(_needs->others, FillCard);
    Root().Set("hasSurplus", !_needs->others.empty());
    Root().Set("hasVacancies", std::ranges::any_of(_lineUp.reserves, [](const auto& place) { return !place.player; }));
}

void ManagerAdvice_Panel::ActivePanelUpdate()
{
    timeOnScreen += Scheduler::FrameTime();
    TypeThoughts();
}

void ManagerAdvice_Panel::TypeThoughts()
{
    const int first = Utf8::Length(_managersThoughts1);
    // One count runs through both texts. With 30 and 20 letters, a count of 40 shows the first in
    // full and 10 letters of the second; it stops at 50.
    const int letters = std::min(ToInt(timeOnScreen / kSecondsPerLetter), first + Utf8::Length(_managersThoughts2));
    if (std::exchange(_lettersShown, letters) == letters)
        return;
    _managersThoughts1Text.Reveal(_managersThoughts1, std::min(letters, first));
    _managersThoughts2Text.Reveal(_managersThoughts2, std::max(letters - first, 0));
}

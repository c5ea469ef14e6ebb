/*
 * Shows one member of staff and binds the buttons for dealing with him. The constructor binds each
 * button once; Refresh then fills the card for whoever the page was last opened with and, if he is
 * the user's, goes on to OfferActions and UpdatePanels. A change of role reaches ChooseNewRole
 * either straight from its button or later through ResumePaidApproach.
 */
#include "screens/staff/MyStaffDataCard.h"
#include "screens/career/Facts.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadSummary.h"
#include "game/squad/staff/ManagerTalks.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffController.h"
#include "screens/staff/StaffPopUps.h"
#include "screens/staff/TrainingPanel.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

using enum StaffType;
using PurchaseID = StoreManager::PurchaseID;

/// A button that leads from the card of one line of work to another screen.
struct Link {
    const char* button;
    StaffType family;
    Screen screen;
    // Passed on in the screen request; links that name no value send -1.
    int value = -1;
};
// The family is compared with GetStaffType, which is broader than the role. OfferActions narrows
// two of these links further.
constexpr Link kLinks[] = {
    {"shortlist", HeadScout, Screen::Shortlist},
    {"finances", CommercialManager, Screen::Finances},
    {"campaigns", CommercialManager, Screen::Fans},
    {"fitnessCamp", SportsScientist, Screen::Purchase, Index(PurchaseID::FitnessCamp)},
    {"squadRehab", Physiotherapist, Screen::Purchase, Index(PurchaseID::SquadRehabilitation)},
    {"u23Players", Manager, Screen::Squad, Index(SquadSummary::SquadList::U23)},
};

} // namespace

MyStaffDataCard::MyStaffDataCard() : StaffCardPage("staff/OwnCard")
{
    // The handlers capture the page, not the person: staffMember is still null here and changes
    // with each opening, so it has to be read at the click.
    OnClick("renew", [this] { OwnStaff::OnClickRenewContract(*staffMember); });
    OnClick("terminate", [this] { OwnStaff::OnClickTerminateContract(*staffMember); });
    OnClick("course", [this] { OnClickTraining(); });
    // The choice opens at once only on a true answer.
    OnClick("newRole", [this] {
        if (OwnStaff::OnOfferNewRole(*staffMember))
            ChooseNewRole();
    });
    OnClick("promote", [this] { OwnStaff::OnPromoteStaffMember(*staffMember); });
    OnClick("demote", [this] {
        MyClub()->Staffing().RestoreManagerToAssistantManager();
        GoToLastPanel();
    });
    OnClick("moraleBoost", [this] {
        if (StoreManager::PurchaseStaffMoraleBoost(*staffMember))
            Refresh();
    });
    OnClick("meet", ManagerTalks::OnMeetManager);
    OnClick("instruct", [] { Panel<ManagerInteraction>().BringIn(); });
    OnClick("playingStyle", [this] { OwnStaff::OnSetPlayingStyle(*staffMember); });
    OnClick("training", [] { Panel<TrainingPanel>().BringIn(); });
    // Capturing the link by reference is sound because it refers to an element of kLinks, which
    // has static storage, and not to a variable of the loop.
    for (const Link& link : kLinks)
        OnClick(link.button, [&link] { Presenter::Current().Open({.screen = link.screen, .value = link.value}); });
}

void MyStaffDataCard::Refresh()
{
    // Relies on StaffCardPage::Open, which turns away a request without staff.
    Staff& staff = *staffMember;
    Root().Set("title", Utils::GetRoleString(staff));
    dataCard.UpdateDisplayData(staff);
    attributesData.SetupAttributes(staff);
    tactical.SetVisible(IsOneOf(staff.GetStaffType(), Manager, HeadCoach));
    tactical.UpdateDisplayData(staff, staff.GetPreferredPlaystyle(true));

    Root().Set("onThePitch", !IsOffThePitch(staff.GetStaffRole()));
    Root().Set("ours", IsUsersStaff(&staff));
    Root().Set("employed", OwnStaff::IsEmployee(&staff));
    // For anyone else the flags above are set, but the actions and panels are left as they were.
    if (!IsUsersStaff(&staff))
        return;
    OfferActions(staff);
    UpdatePanels(staff);
}

void MyStaffDataCard::OfferActions(Staff& staff) const
{
    const Figures page = Root();
    const StaffType role = staff.GetStaffRole();
    // This pass must come first, because the lines below withdraw links that it may have offered.
    // A physiotherapist is offered squadRehab here and loses it again if rehabilitation is not
    // worthwhile.
    for (const Link& link : kLinks)
        page.Offer(link.button, staff.GetStaffType() == link.family && Presenter::Current().Has(link.screen));
    if (!OwnStaff::IsSquadRehabWorthwhile())
        page.Offer("squadRehab", false);
    // Compares the role, since the family of this link is Manager and would let in the first-team
    // manager too.
    if (role != U23Manager)
        page.Offer("u23Players", false);
    page.Offer("meet", role == Manager);
    page.Offer("instruct", role == Manager);
    page.Offer("playingStyle", role == HeadCoach);
    page.Offer("training", role == HeadCoach);
    page.Offer("promote", OwnStaff::CanPromote(staff));
    page.Offer("demote", OwnStaff::IsInterimManager(staff));
    page.Offer("newRole", OwnStaff::IsAlternativeRoleAvailable(staff));

    const int boostPrice = StoreManager::GetBasePrice(PurchaseID::MoraleBoost);
    Find("moraleBoost").Set("detail", Facts::Coins(boostPrice));
    Find("moraleBoost").SetEnabled(User().CanAfford(boostPrice));
    // Coin prices follow the coins held, so the same action can cost more today than yesterday.
    const int multiplier = User().GetStoreMultiplier();
    // The empty text is needed at a multiplier of 1, or the page would keep the note from an
    // earlier refresh.
    Text(Find("priceScale"))
        .SetText(multiplier > 1 ? Localization::Format("Boost.PriceScale", multiplier,
                                                       Facts::Coins(User().GetStoreMultiplierThreshold()))
                                : "");

    // Without a course the button stays in place, disabled and with other words.
    const bool course = OwnStaff::HasCourseOnOffer(staff);
    Find("course").SetEnabled(course);
    page.Put("course", course ? ScriptLocalization::Train_Staff() : ScriptLocalization::Training_NA());
}

void MyStaffDataCard::OnClickTraining() const
{
    // A refusal is shown in place of the pop-up. Nothing is bought here: that waits for the
    // pop-up's accept button.
    if (const auto refusal = OwnStaff::CheckTraining(*staffMember))
        Refuse(*refusal, *staffMember);
    else
        Panel<StaffTrainingPopUp>().ShowFor(*staffMember);
}

void MyStaffDataCard::ChooseNewRole() const
{
    // The pop-up only reports the role chosen; OnDoOfferNewRole carries the offer out.
    Panel<RoleChoicePopUp>().ShowFor(*staffMember, OwnStaff::OnDoOfferNewRole);
}

// Reached from ActivePanelUpdate, so only while this page is current and no pop-up is active.
void MyStaffDataCard::ResumePaidApproach()
{
    if (OwnStaff::ResumePaidApproach(*staffMember))
        ChooseNewRole();
}

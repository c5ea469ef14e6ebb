/*
 * Shows a club's back room: summary figures, a tile for each post, contracts that end soon and the
 * user's own tile. Refresh picks the club, sets the "managing" flag and hands the parts to the
 * Show methods; isShown reads that flag, so it must be set first. In editor mode the same tiles
 * lead to the portrait and name editors instead of to staff dealings. Many events from other
 * panels trigger a redraw, so everything is built again from the club's present state.
 */
#include "screens/staff/Staff_Panel.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Contract.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffApproach.h"
#include "game/squad/staff/StaffController.h"
#include "screens/career/CreateAvatar_Panel.h"
#include "screens/career/TextEntryPopUp.h"
#include "screens/transfers/SettlementPopUps.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

namespace {

using enum StaffType;

constexpr StaffType kKeyPosts[] = {Manager,   AssistantManager1, AssistantManager2,
                                   HeadCoach, AcademyManager,    U23Manager};
// Inclusive: 11 months left is listed, 12 is not.
constexpr int kMostMonthsLeftToWarn = 11;
constexpr int kMostContractsListed = 6;

void Ask(const ScreenRequest& request)
{
    Presenter::Current().Open(request);
}

} // namespace

Staff_Panel::Staff_Panel(bool forEditing) : BasePanel("staff/BackRoom"), editorMode(forEditing)
{
    Root().Set("editing", editorMode);
    OnClick("director", [this] { Ask({.screen = editorMode ? Screen::PortraitEditor : Screen::Profile}); });
    // The value tells the name editor which part to edit, 0 for the first name and 1 for the last.
    OnClick("firstName", [] { Ask({.screen = Screen::NameEditor, .value = 0}); });
    OnClick("lastName", [] { Ask({.screen = Screen::NameEditor, .value = 1}); });
    OnClick("market", [] { Ask({.screen = Screen::StaffMarket}); });
    RefreshOn(PanelManager::Instance().GetPanelGroup(Groups::Messages)->Changed);
    RefreshOn(CreateAvatar_Panel::OnStaffAvatarChanged);
    RefreshOn(CreateAvatar_Panel::OnUserAvatarChanged);
    RefreshOn(TextEntryPopUp::OnStaffNameChanged);
    RefreshOn(TextEntryPopUp::OnYourNameChanged);
}

void Staff_Panel::Refresh()
{
    // A club set from outside takes precedence over the user's own. With neither, the body is
    // hidden and nothing further is read.
    Club* club = setupForClub ? setupForClub : MyClub();
    Find("body").SetVisible(club);
    // True only for the user's own club outside the editor.
    Root().Set("managing", IsMyClub(club) && !editorMode);
    if (!club)
        return;
    const Figures summary = Find("summary");
    summary.Put("club", club->_clubName);
    ClubBadge(summary.Find("badge")).SetBadge(club);
    RatingColour(summary.Find("rating")).SetRating(club->GetStaffRating());
    // The total counts the director's pay, which no card shows, so it is given apart.
    summary.Put("wages", Utils::GetFormattedCurrency(club->Staffing().GetTotalStaffWage()));
    summary.Put("directorPay", Utils::GetFormattedCurrency(club->Staffing().GetDirectorWage()));
    summary.Find("directorPay")
        .Set("caption", Localization::Text(IsMyClub(club) ? "Staff.WageBillYours" : "Staff.WageBillDirector"));
    MoraleFace(summary.Find("mood")).SetMorale(club->Staffing().GetAverageMajorStaffMorale());

    // A vacancy is shown only where the user can do something about it.
    const auto isShown = [&](StaffType role) {
        // A filled post is always shown. An empty one needs to be a key or support role at a club
        // the user is managing, so the editor never shows vacancies.
        const bool canBeFilled = StaffController::IsKeyRole(role) || StaffController::IsSupportRole(role);
        return club->GetPermanentStaffMember(role) || (canBeFilled && Root().GetBool("managing"));
    };
    const auto show = [&](const StaffDataCard& tile, StaffType role) { ShowPost(tile, *club, role); };
    _keyPosts.SetListData(Filter(kKeyPosts, isShown), show);
    // Takes all roles that are not key roles, then drops those isShown turns down, so nobody
    // appears in both lists.
    _supportPosts.SetListData(Filter(Filter(kStaffRoles, std::not_fn(StaffController::IsKeyRole)), isShown), show);
    Find("supportHeading").SetVisible(_supportPosts.Count() > 0);
    ShowExpiringContracts(*club);
    ShowDirector(IsMyClub(club));
}

void Staff_Panel::ShowPost(const StaffDataCard& tile, Club& club, StaffType role) const
{
    Staff* holder = club.GetPermanentStaffMember(role);
    holder ? tile.UpdateDisplayData(*holder) : tile.SetBlankCard(role);
    // An interim manager keeps the role text that UpdateDisplayData gave him; everybody else, and
    // every vacancy, gets the name of the post. The holder is tested first because he may be null.
    if (!(holder && OwnStaff::IsInterimManager(*holder)))
        tile.Put("role", Utils::GetPostString(role));
    tile.Set("vacant", !holder);
    tile.SetEnabled(editorMode || IsMyClub(&club));
    // Captures the role, not the holder, so the click looks up who has the post at that moment.
    tile.OnClick([this, &club, role] { OnClickStaffMember(club, role); });
    Button(tile.Find("rename")).OnClick([holder] { Ask({.screen = Screen::NameEditor, .staff = holder}); });
}

void Staff_Panel::OnClickStaffMember(Club& club, StaffType role) const
{
    Staff* holder = club.GetPermanentStaffMember(role);
    // The editor comes first, ahead of any dealings. The holder is set here, as vacancies have no
    // tile in this mode.
    if (editorMode)
        Ask({.screen = Screen::PortraitEditor, .staff = holder});
    else if (role == Manager && User().IsManager())
        Ask({.screen = Screen::Profile});
    else if (holder)
        Ask({.screen = Screen::OwnStaff, .staff = holder});
    else
        StaffApproach::FillVacancy(role);
}

void Staff_Panel::ShowExpiringContracts(const Club& club)
{
    // Entries that IsReal turns down are left out before their contract is looked at.
    std::vector<Staff*> ending = Filter(club.Staffing().GetAllStaff(), [](const Staff* staff) {
        return StaffController::IsReal(staff) && staff->GetRemainingContractMonths() <= kMostMonthsLeftToWarn;
    });
    // Cuts the list to its first six in the order of GetAllStaff, not by date. Nine names become
    // six; four stay four, since the smaller number is taken and resize never adds empty entries.
    ending.resize(std::min(Count(ending), kMostContractsListed));
    _expiring.SetListData(ending, [this](const Figures& row, Staff* staff) {
        row.Put("name", staff->_name);
        // The date shown is the contract's written end, derived from the stored expiry and not the
        // expiry itself.
        row.Put("date", Dates::MonthAndYear(Contract::WrittenEnd(staff->GetContractExpiry())));
        // Paying somebody off is offered only for an employee and never in the editor.
        row.Offer("payOff", !editorMode && OwnStaff::IsEmployee(staff));
        Button(row.Find("payOff")).OnClick([staff] { Panel<StaffTerminateContractPopUp>().ShowFor(*staff); });
    });
    Find("noneExpiring").SetVisible(ending.empty());
}

void Staff_Panel::ShowDirector(bool ours) const
{
    const Figures tile = Find("director");
    // A user who is his own manager has no director's tile; clicking the manager's post opens his
    // profile instead. The rest of the tile is filled even while hidden.
    tile.SetVisible(ours && !User().IsManager());
    Avatar(tile.Find("avatar")).SetUser();
    tile.Put("name", User().GetFormalName());
    tile.Put("detail", Localization::Format("Staff.ContractUntil", User().contractExpiry));
    RatingColour(tile.Find("rating")).SetRating(ToInt(User().GetRating()));
}

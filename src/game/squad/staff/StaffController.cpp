/*
 * Keeps the table of who holds which role at a club, and answers questions about roles from one
 * fixed row per role. Initialise builds the table and has to run before slots are changed, since
 * it sets the club that new holders are linked to. Install and Vacate then change single slots,
 * while SetPlayerAsManager and RestoreNonPlayerManager move the user's own record in and out of
 * the manager's. Reading is not always passive: GetStaffMember may put a caretaker into an empty
 * slot.
 */
#include "game/squad/staff/StaffController.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/market/StaffMarketRecords.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

// A specialist coach is neither key nor support, so IsKeyRole and IsSupportRole both answer false
// for him.
enum class RoleKind { Key, Support, SpecialistCoach };

struct RoleRow {
    RoleKind kind;
    // Separate from the kind: the U23 manager is a key role, yet no caretaker takes over when he
    // leaves.
    bool caretakerStepsIn;
    Term title;
};

// In the order of StaffType.
constexpr RoleRow kRoles[kStaffRoleCount] = {
    {RoleKind::Key, true, ScriptLocalization::Manager},
    {RoleKind::Key, true, ScriptLocalization::Assistant_Manager},
    {RoleKind::Key, true, ScriptLocalization::Head_Coach},
    {RoleKind::Support, false, ScriptLocalization::Physio},
    {RoleKind::Key, true, ScriptLocalization::AcademyManager},
    {RoleKind::Support, false, ScriptLocalization::Scout},
    {RoleKind::Support, false, ScriptLocalization::CommercialMan},
    {RoleKind::Support, false, ScriptLocalization::SportsScientist},
    {RoleKind::Support, false, ScriptLocalization::OverseasScout},
    {RoleKind::Key, false, ScriptLocalization::U23Manager},
    {RoleKind::Key, true, ScriptLocalization::Assistant_Manager},
    {RoleKind::Support, false, ScriptLocalization::GKCoach},
    {RoleKind::SpecialistCoach, false, ScriptLocalization::DefCoach},
    {RoleKind::SpecialistCoach, false, ScriptLocalization::PassCoach},
    {RoleKind::SpecialistCoach, false, ScriptLocalization::AttCoach},
    {RoleKind::SpecialistCoach, false, ScriptLocalization::SetPieceCoach},
    {RoleKind::Support, false, ScriptLocalization::YouthScout},
};

// Compared by enum order, so a role inserted before this one would also be filled on reading. The
// range takes in support roles such as the physio, for whom no caretaker steps in on a vacancy.
constexpr StaffType kLastRoleFilledOnReading = StaffType::SportsScientist;

// RowOf and Slot index their arrays unchecked, so a role of doubtful origin has to pass this
// first; Max fails it.
bool IsRole(StaffType role)
{
    return role >= StaffType::Manager && role < StaffType::Max;
}

const RoleRow& RowOf(StaffType role)
{
    return kRoles[static_cast<std::size_t>(role)];
}

// Asks the career record, because clubs are set up before the game loop exists.
bool IsManagedByUser(const Club& club)
{
    // HasUser comes first, so the user is not asked for when there is none.
    return HasUser() && User().IsManager() && User()._club == club._clubID;
}

void ForgetMessages()
{
    MailManager::ClearMail(true);
    TickerTapeList::ClearAllMessages();
    Newspaper::ClearNewspaperHeadlines();
}

} // namespace

// Both are defined here because the header only declares Staff, and destroying the owned
// caretakers needs the complete type.
StaffController::StaffController() = default;
StaffController::~StaffController() = default;

void StaffController::Initialise(Club& parentClub)
{
    Initialise(parentClub, AllStaff());
}

void StaffController::Initialise(Club& parentClub, const std::vector<Staff*>& clubStaff)
{
    _parentClub = &parentClub;
    // A repeated call starts from empty slots, while caretakers made earlier stay owned and
    // pointers to them stay good.
    _allStaff = {};
    for (Staff* staff : clubStaff) {
        const StaffType role = staff->GetStaffRole();
        if (staff->_clubID != parentClub._clubID || !IsRole(role))
            continue;
        // List order decides: of two physios at the club, the first keeps the post and the second
        // is retired.
        if (Slot(role))
            staff->Retire();
        else
            Slot(role) = staff;
    }
    // Done after the staff are placed, so the user displaces a manager found in the list, and
    // before the caretakers, so none is made for his post.
    if (IsManagedByUser(parentClub))
        Slot(StaffType::Manager) = &User().GetYourselfAsManager();

    for (StaffType role : kStaffRoles) {
        // One stand-in assistant is enough.
        if (!Slot(role) && RowOf(role).caretakerStepsIn && role != StaffType::AssistantManager2)
            Slot(role) = &CreateCaretaker(role);
        if (Staff* holder = Slot(role)) {
            holder->SetClub(&parentClub);
            holder->InitialiseContract();
        }
    }
}

Staff* StaffController::GetStaffMember(StaffType role)
{
    if (!IsRole(role))
        return nullptr;
    // Needs the club, so before Initialise an empty slot is answered with null.
    if (!Slot(role) && role <= kLastRoleFilledOnReading && _parentClub)
        Slot(role) = &CreateCaretaker(role);
    return Slot(role);
}

Staff* StaffController::GetRealStaffMember(StaffType role) const
{
    return IsRole(role) && IsReal(Slot(role)) ? Slot(role) : nullptr;
}

Staff* StaffController::GetAssistantManager()
{
    Staff* first = GetStaffMember(StaffType::AssistantManager1);
    Staff* second = GetRealStaffMember(StaffType::AssistantManager2);
    // The second assistant is preferred only when he is real and the first is not.
    return !IsReal(first) && second ? second : first;
}

int StaffController::GetNumKeyStaffRolesUnfilled()
{
    // The two assistants' posts count as one, so a real second assistant is enough, and the result
    // runs from 0 to 4.
    const std::array holders{GetStaffMember(StaffType::Manager), GetAssistantManager(),
                             GetStaffMember(StaffType::HeadCoach), GetStaffMember(StaffType::AcademyManager)};
    return static_cast<int>(std::ranges::count_if(holders, [](const Staff* staff) { return !IsReal(staff); }));
}

bool StaffController::IsKeyRole(StaffType role)
{
    return IsRole(role) && RowOf(role).kind == RoleKind::Key;
}

bool StaffController::IsSupportRole(StaffType role)
{
    return IsRole(role) && RowOf(role).kind == RoleKind::Support;
}

bool StaffController::IsAssistantRole(StaffType role)
{
    return role == StaffType::AssistantManager1 || role == StaffType::AssistantManager2;
}

bool StaffController::IsReal(const Staff* staff)
{
    return staff && !staff->IsCaretaker();
}

std::string StaffController::GetStaffRoleString(StaffType role)
{
    return IsRole(role) ? RowOf(role).title() : std::string();
}

bool StaffController::ShouldHireCaretaker(StaffType staffType, Club* forClub)
{
    if (IsAssistantRole(staffType) && forClub)
        forClub->GetAssistantManager(); // Makes sure that the first assistant's slot is kept.
    return !IsRole(staffType) || RowOf(staffType).caretakerStepsIn;
}

void StaffController::Install(Staff& staff, StaffType role)
{
    // The previous holder loses his link to the club, unless he is the very person being
    // installed. Only the new slot is written: a slot that the newcomer held before still points
    // to him.
    if (Slot(role) && Slot(role) != &staff)
        Slot(role)->SetClub(nullptr);
    Slot(role) = &staff;
    staff.SetStaffRole(role);
    staff.SetClub(_parentClub);
}

void StaffController::Vacate(StaffType role)
{
    Slot(role) = nullptr;
    if (RowOf(role).caretakerStepsIn)
        Slot(role) = &CreateCaretakerFromAssistantManager(role);
}

void StaffController::SetPlayerAsManager()
{
    Staff& user = User().GetYourselfAsManager();
    user.SetClubForYouAsManager(_parentClub); // The record may have been made at an earlier club.
    // Unlike Install, this does not cut the former manager's link to the club;
    // RestoreNonPlayerManager looks for him by club and role.
    Slot(StaffType::Manager) = &user;
    ForgetMessages();
}

void StaffController::RestoreNonPlayerManager()
{
    Staff*& manager = Slot(StaffType::Manager);
    if (IsManagedByUser(*_parentClub)) {
        manager = &User().GetYourselfAsManager();
    } else {
        const auto found = std::ranges::find_if(AllStaff(), [&](const Staff* staff) {
            return staff->_clubID == _parentClub->_clubID && staff->GetStaffRole() == StaffType::Manager;
        });
        // With no match the slot is left empty, and the next GetStaffMember for the role puts in a
        // caretaker.
        manager = found != AllStaff().end() ? *found : nullptr;
        if (manager)
            manager->SetClub(_parentClub); // He had no slot, and so no link, if the game was loaded meanwhile.
    }
    ForgetMessages();
}

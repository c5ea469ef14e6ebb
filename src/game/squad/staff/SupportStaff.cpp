/*
 * Finds or makes the people for a club's support posts, and turns former players into staff.
 * Records of people without a club are reused before new ones are added, and a support rating is
 * drawn around a base set by the club's facility levels. At the user's club a vacated support post
 * brings a mail with a list of applicants, while FillEmptySupportPosts puts someone straight into
 * the post at other clubs. A person needs his record, role and rating before his wage is asked,
 * and is installed before old applications for the post are cleared.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

// Offsets from the base that the facilities give. IsWithinSupportStaffRating accepts both ends, so
// a base of 61 takes ratings from 57 to 64.
constexpr int supportStaffRatingLowerBounds = -4;
constexpr int supportStaffRatingUpperBounds = 3;
constexpr int kApplicantsPerVacancy = 6;

/// The facilities that set the standard of a support role: the mean of two levels, for most roles the same one.
struct SupportRow {
    StaffType role;
    int Club::*level;
    int Club::*otherLevel;
    Term facility;
};

// A role without a row gets a base rating of 0 and an empty facility name. Both senior scouting
// roles are rated on training and youth levels together, though the text names the training ground
// alone. Loops over this table also set the order in which posts are filled.
constexpr SupportRow kSupportRoles[] = {
    {StaffType::Physiotherapist, &Club::_medicalLevel, &Club::_medicalLevel, ScriptLocalization::MedicalFacilities},
    {StaffType::HeadScout, &Club::_trainingLevel, &Club::_youthLevel, ScriptLocalization::Training_Ground},
    {StaffType::CommercialManager, &Club::_facilitiesLevel, &Club::_facilitiesLevel, ScriptLocalization::Facilities},
    {StaffType::SportsScientist, &Club::_fitnessLevel, &Club::_fitnessLevel, ScriptLocalization::FitnessFacilities},
    {StaffType::OverseasScout, &Club::_trainingLevel, &Club::_youthLevel, ScriptLocalization::Training_Ground},
    {StaffType::GKCoach, &Club::_trainingLevel, &Club::_trainingLevel, ScriptLocalization::Training_Ground},
    {StaffType::YouthScout, &Club::_youthLevel, &Club::_youthLevel, ScriptLocalization::Academy_Facilites},
};

/// All of them key roles.
constexpr StaffType kFirstJobsOfAFormerPlayer[] = {StaffType::Manager, StaffType::AssistantManager1,
                                                   StaffType::HeadCoach, StaffType::AcademyManager,
                                                   StaffType::U23Manager};

const SupportRow* FindSupportRow(StaffType role)
{
    const auto* row = std::ranges::find(kSupportRoles, role, &SupportRow::role);
    return row != std::end(kSupportRoles) ? row : nullptr;
}

Staff& AddRecord()
{
    // The ID is set before the move, because ownership then passes to DataManager and callers are
    // left with a reference.
    auto staff = std::make_unique<Staff>();
    staff->_staffID = DataManager::Instance().GetNextFreeStaffID();
    return DataManager::Instance().AddStaff(std::move(staff));
}

/// The first record from `position` on of someone in this line of work who has no club; `position` moves past it.
Staff* NextUnattached(StaffType role, std::size_t& position, std::size_t end, const Staff* except = nullptr)
{
    while (position < end) {
        // The position moves on before the tests, so one walk does not offer the same person
        // twice, whether or not he was accepted.
        Staff* staff = AllStaff()[position++];
        if (staff != except && !staff->GetClub() && staff->GetStaffRole(true) == role) {
            // Bids left on him from earlier are dropped here, before the caller gives him a new
            // post or a new identity.
            StaffTransferMarket::ClearPlayerBid(*staff);
            return staff;
        }
    }
    return nullptr;
}

/// Turns a spare record, or else a new one, into a new free agent. His name is drawn before his rating.
Staff& InventPerson(Staff* spare, const StaffController& staffing, Country country, StaffType role)
{
    Staff& staff = spare ? *spare : AddRecord();
    std::string name = Utils::WithRandomInitial(Random::Pick(AllPlayers())->_playerName);
    const int rating = staffing.GetSupportStaffRating(role);
    staff.InitialiseAsNewStaffMember(std::move(name), rating, country, role);
    return staff;
}

void DrawTacticalHabits(Staff& staff)
{
    staff._preferredFormation = static_cast<FormationID>(Random::Range(0, static_cast<int>(FormationID::Count)));
    staff._mentality = Random::Range(0, 3);
    staff._tactic = Random::Range(0, 3);
    staff._personality = Random::Range(1, 6);
}

/// A staff record in the player's likeness, with no club and no rating yet. It reuses a retired person's if it can.
Staff& StartSecondCareer(const Player& player, StaffType role)
{
    // The first record at or below kFreeRecordClub is taken, provided its old role and the new one
    // are both key roles or both not. Everything that marks the earlier person, from name to
    // avatar, is then overwritten. Both callers set the rating afterwards.
    const auto spare = std::ranges::find_if(AllStaff(), [&](const Staff* staff) {
        return staff->_clubID <= kFreeRecordClub &&
               StaffController::IsKeyRole(staff->GetStaffRole()) == StaffController::IsKeyRole(role);
    });
    Staff& staff = spare != AllStaff().end() ? **spare : AddRecord();
    staff._name = player._playerName;
    staff._dateOfBirth = player._dateOfBirth;
    staff._countryID = player._countryID;
    staff._morale = player._morale;
    staff._avatarID = player._avatarID;
    staff.preferredPlayStyle = player._preferredPlaystyle;
    DrawTacticalHabits(staff);
    staff.SetStaffRole(role);
    staff.SetClub(nullptr);
    return staff;
}

int FirstStaffWage(const Player& player, int managersWage, StaffType role)
{
    // The base lies between the manager's wage and one and a half times that. With a manager on
    // 10,000, a player on 8,000 starts from 10,000, one on 12,000 keeps 12,000, and one on 40,000
    // is held to 15,000. The role's modifier, the rounding and the minimum wage follow.
    const float base =
        managersWage > player._wages ? managersWage : std::min<float>(1.5f * managersWage, player._wages);
    return std::max(Utils::RoundToSignificantFigure(base * Staff::GetWageModifier(role)), Staff::minStaffWage);
}

} // namespace

int StaffController::GetBaseSupportStaffRating(StaffType position) const
{
    const SupportRow* row = FindSupportRow(position);
    // The mean of the two levels is a whole-number division that drops the half: levels 4 and 5
    // give 4, so 8 * 4 + 45 = 77. A role with the same level in both columns simply gets that
    // level.
    return row ? 8 * ((_parentClub->*row->level + _parentClub->*row->otherLevel) / 2) + 45 : 0;
}

// Each call draws afresh, so keep the result if the same figure is needed twice.
int StaffController::GetSupportStaffRating(StaffType position) const
{
    return GetBaseSupportStaffRating(position) +
           Random::Range(supportStaffRatingLowerBounds, supportStaffRatingUpperBounds);
}

bool StaffController::IsWithinSupportStaffRating(StaffType position, int rating) const
{
    const int offset = rating - GetBaseSupportStaffRating(position);
    return offset >= supportStaffRatingLowerBounds && offset <= supportStaffRatingUpperBounds;
}

std::string StaffController::GetFacilitiesRequiredForSupportStaff(StaffType position)
{
    const SupportRow* row = FindSupportRow(position);
    return row ? row->facility() : std::string();
}

bool StaffController::GenerateApplicantsForSupportStaffRole(StaffType supportRole, int numApplicants,
                                                            const Staff* leaver)
{
    if (!IsSupportRole(supportRole))
        return false;
    // Mail about earlier applicants for this role goes first, so the new list replaces the old
    // one.
    MailManager::ClearMailWithArg(MailType::MultipleStaffJobApply, static_cast<int>(supportRole));

    std::vector<Staff*> applicants;
    std::size_t position = 0;
    // Taken before the loop, which may add records of its own, so the walk keeps to the positions
    // that existed at the start.
    const std::size_t knownPeople = AllStaff().size();
    for (int count = 0; count < numApplicants; ++count) {
        Staff* applicant = NextUnattached(supportRole, position, knownPeople, leaver);
        // Someone who last worked at this club, or whose rating does not suit the facilities, is
        // not passed over: his record is rewritten as a new person. With nobody found, a new
        // record is added. Either way each turn yields one applicant, so the list has exactly
        // numApplicants people.
        if (!applicant || applicant->_lastClub == _parentClub->_clubID ||
            !IsWithinSupportStaffRating(supportRole, applicant->GetRating()))
            applicant = &InventPerson(applicant, *this, _parentClub->GetCountry(), supportRole);
        applicant->SetStaffRole(supportRole);
        applicant->SetClub(nullptr);
        applicants.push_back(applicant);
    }
    if (applicants.empty())
        return false;

    // These two posts can stay empty, so their mail asks to be opened, while the mail for any
    // other support post is marked as due an answer.
    const bool optionalPost = supportRole == StaffType::OverseasScout || supportRole == StaffType::YouthScout;
    MailManager::AddMail(MailType::MultipleStaffJobApply, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7,
                          .answer = optionalPost ? MailAnswer::MustOpen : MailAnswer::Due,
                          .staff = applicants.front(),
                          .value1 = static_cast<int>(supportRole),
                          .fixedString = MarketRules::ListOfIds(applicants)});
    return true;
}

void StaffController::InviteApplicants(StaffType role, const Staff& leaver)
{
    // The club is tested first, so no records are changed or added for other clubs. A role that is
    // not a support role makes the second call return false, which lets ChangeStaffRole pass in
    // any old role.
    if (IsMyClub(_parentClub) && GenerateApplicantsForSupportStaffRole(role, kApplicantsPerVacancy, &leaver)) {
        TickerTapeList::NewMessage(_parentClub, MessageType::SupportStaffApplicants,
                                   {.delay = kFrontOfQueue, .param1 = static_cast<int>(role)});
    }
}

Staff* StaffController::CreateSupportStaff(Club& forClub, StaffType supportRole)
{
    if (IsKeyRole(supportRole) || supportRole >= StaffType::Max)
        return nullptr;
    const int years = Random::Range(1, 3);
    std::size_t position = 0;
    // The first person found is enough, whatever his rating, because InventPerson gives his record
    // a new name and a rating to suit the facilities.
    Staff& staff = InventPerson(NextUnattached(supportRole, position, AllStaff().size()), *this, forClub.GetCountry(),
                                supportRole);
    // The wage is asked of the person just made, so this has to follow InventPerson.
    staff.SetWage(staff.GetNewMinimumAndAgentDemands(*_parentClub, supportRole).minWage);
    staff.SetContract(Today(), ContractRules::EndOfTerm(years));
    Install(staff, supportRole);
    ClearApplications(supportRole);
    return &staff;
}

void StaffController::GenerateSupportingStaffWhenPlayerJoinsClub()
{
    const int tier = _parentClub->GetTier(true);
    for (const SupportRow& row : kSupportRoles) {
        // Only big clubs keep the extra scouts, and only half of those.
        if (row.role == StaffType::OverseasScout && (tier > 1 || Random::Range(0, 100) >= 50))
            continue;
        if (row.role == StaffType::YouthScout && (tier > 2 || Random::Range(0, 100) >= 50))
            continue;
        CreateSupportStaff(*_parentClub, row.role);
    }
}

// A snapshot for FillEmptySupportPosts, to be taken before the posts change.
std::vector<StaffType> StaffController::HeldSupportPosts() const
{
    std::vector<StaffType> held;
    for (const SupportRow& row : kSupportRoles) {
        if (GetRealStaffMember(row.role))
            held.push_back(row.role);
    }
    return held;
}

void StaffController::FillEmptySupportPosts(const std::vector<StaffType>& heldBefore)
{
    if (IsMyClub(_parentClub))
        return;
    for (const SupportRow& row : kSupportRoles) {
        // Relies on the order of StaffType: roles up to SportsScientist are refilled at any club,
        // and those after it just where heldBefore lists them.
        const bool everyClubKeepsIt = row.role <= StaffType::SportsScientist;
        if (!GetRealStaffMember(row.role) && (everyClubKeepsIt || Contains(heldBefore, row.role)))
            CreateSupportStaff(*_parentClub, row.role);
    }
}

// They go quietly: the user is leaving, and has no use for applicants to posts at this club.
void StaffController::DestroySupportStaffUponLeavingYourClub()
{
    for (const SupportRow& row : kSupportRoles) {
        // Fetched before Vacate empties the slot, since the holder still has to be detached,
        // retired and removed from the ticker.
        Staff* holder = Slot(row.role);
        if (!holder)
            continue;
        Vacate(row.role);
        holder->SetClub(nullptr);
        holder->Retire();
        TransferMarket::CancelScoutSearch(row.role);
        TickerTapeList::RemoveEntriesFromStaff(*holder);
    }
    // Once, after the loop, so the rating reflects all the departures together.
    _parentClub->UpdateStaffRating();
}

Staff& StaffController::CreateStaffMemberFromPlayer(const Player& player)
{
    // Every first job of a former player is a key role, so the record is found before the job is drawn.
    Staff& staff = StartSecondCareer(player, kFirstJobsOfAFormerPlayer[0]);
    const StaffType role = Random::Pick(kFirstJobsOfAFormerPlayer);
    staff.SetStaffRole(role);
    const int rating = player.GetRoundedOverallRating();
    // A player of 80 draws between 55 and 85, and one of 60 between 50 and 75. For one of 30 both
    // limits would meet the wrong way round, 50 and 45, so the upper one is raised to 51 to keep
    // the range valid.
    const int lowest = std::max(rating - 25, 50);
    staff.SetRating(Random::Range(lowest, std::max(std::min(rating + 15, 85), lowest + 1)), role);
    return staff;
}

Staff& StaffController::MovePlayerIntoStaffRoleWithinClub(Player& player, StaffType newRole)
{
    // Read before Install, because the new role may be the manager's own, and the slot would then
    // hold the former player.
    const int managersWage = GetStaffMember(StaffType::Manager)->_wage;
    Staff& staff = StartSecondCareer(player, newRole);
    // The contract starts and ends today; ExtendContract below gives it its length.
    staff.SetContract(Today(), Today());
    staff.SetWage(FirstStaffWage(player, managersWage, newRole));
    Install(staff, newRole);
    // For a role outside support the rating is drawn from 90% of the club's rating up to the full
    // figure: 72 to 80 at a club of 80.
    const float clubRating = _parentClub->GetClubRating();
    staff.SetRating(IsSupportRole(newRole) ? GetSupportStaffRating(newRole)
                                           : ToInt(Random::Range(0.9f * clubRating, clubRating)),
                    newRole);
    staff.ExtendContract(1);
    // The player is released after his details and wage have been used for the staff record.
    _parentClub->Squad().ReleasePlayer(player, false);
    ClearApplications(newRole);
    return staff;
}

void StaffController::ChangeStaffRole(Staff& staff, StaffType newRole)
{
    // Read before Install, which gives him the new post; the old role is still needed to vacate
    // the slot and to invite successors.
    const StaffType oldRole = staff.GetStaffRole(true);
    if (staff.GetClub() != _parentClub || newRole == oldRole || newRole >= StaffType::Max)
        return;
    Install(staff, newRole);
    Vacate(oldRole);
    if (oldRole == StaffType::Manager || IsAssistantRole(oldRole))
        RetryInterimManagersReturn();
    // He is named as the leaver so that he is not listed among the applicants for his old post.
    InviteApplicants(oldRole, staff);
}

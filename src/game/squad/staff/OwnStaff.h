#pragma once

#include "game/core/StaffType.h"
#include "game/squad/staff/StaffRefusal.h"

#include <optional>

/// What the user can do with a member of his own staff. A check gives the first reason against; its action shows that
/// refusal or goes on.
namespace OwnStaff {

/// On the user's payroll: no caretaker, and not the user himself.
bool IsEmployee(const Staff* staff);
bool IsInterimManager(const Staff& staff);

std::optional<StaffRefusal> CheckRenewal(const Staff& staff);
void OnClickRenewContract(Staff& staff);
/// The agent names his price for tearing the contract up.
void OnClickTerminateContract(Staff& staff);

bool IsAlternativeRoleAvailable(const Staff& staff);
std::optional<StaffRefusal> CheckNewRole(const Staff& staff);
/// True when it is time to choose among `StaffApproach::RolesOpenTo` him.
bool OnOfferNewRole(Staff& staff);
void OnDoOfferNewRole(Staff& staff, StaffType role);
/// Takes up the offer that the user has just paid his agent for, if he has. True as for `OnOfferNewRole`.
bool ResumePaidApproach(Staff& staff);

/// An assistant can step up while the manager's post is vacant.
bool CanPromote(const Staff& staff);
void OnPromoteStaffMember(const Staff& assistant);

/// There is a qualification left to take, and he is not studying for it already.
bool HasCourseOnOffer(const Staff& staff);
std::optional<StaffRefusal> CheckTraining(const Staff& staff);
/// False, with nothing spent, when the coins are short.
bool BuyCourse(Staff& staff);
/// What follows the payment.
void EnrolOnCourse(Staff& staff);

/// Asks the head coach to teach the user's style.
void OnSetPlayingStyle(Staff& coach);
/// The injuries are long enough, and the club's own centre poor enough, for a clinic to help.
bool IsSquadRehabWorthwhile();

} // namespace OwnStaff

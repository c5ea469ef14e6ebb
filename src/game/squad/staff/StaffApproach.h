#pragma once

#include "game/core/StaffType.h"
#include "game/squad/staff/StaffRefusal.h"

#include <optional>
#include <vector>

/// Going after a member of staff: the gates, his club's compensation, the role, his answer and a manager's interview.
/// The user must have a club.
namespace StaffApproach {

/// Still working, and not for the user.
bool IsCandidate(const Staff& staff);
/// His club has yet to agree to let him talk.
bool NeedsCompensation(const Staff& staff);
/// The vacancies that he could fill and that have no offer out. The two assistants' posts count as the first.
std::vector<StaffType> RolesOpenTo(const Staff& staff);

std::optional<StaffRefusal> CheckApproach(const Staff& staff);
/// Forgets the role of any earlier approach and shows the refusal, if there is one. True when there is none.
bool BeginApproach(Staff& staff);
/// Shows the refusal or asks his club. True when it is time to choose a role for him.
bool OnMakeApproach(Staff& staff);
/// Offers him the role. Unless he balks, the interview or the contract talks follow.
void OnDoGoToSalary(Staff& staff, StaffType role);
/// Takes up the approach that the user has just paid for, if he has. True as for `OnMakeApproach`.
bool ResumePaidApproach(Staff& staff);

/// The lower it is, the more control a would-be manager demands; from 6 on, none.
int InterviewScore(const Staff& staff);
/// Remembers the control that goes with that score, for when he signs.
void PromiseControl(StaffType role, int score);

/// The terms on which a free member of the support staff starts at once.
struct QuickHire {
    int wage = 0;
    int term = 0;

    /// The wage he is signed on: at least the staff minimum, rounded as every staff wage is.
    int SignedWage() const;
    /// Paid out of the transfer budget the day he signs, on top of his wage.
    int AgentFee() const;
    int SigningOnFee() const;
};
std::optional<QuickHire> DrawQuickHire(Staff& staff);
void OnQuickHire(Staff& staff, QuickHire terms);

/// A key post leads to the market, and a support post to a mail of applicants.
void FillVacancy(StaffType role);

} // namespace StaffApproach

/*
 * Fills the sections that describe a member of staff, and holds what the pages about him have in
 * common. StaffCardPage::Open stores the person before the page opens, and the page's Refresh then
 * hands him to the card, the attributes and the tactics. The page refreshes when the pop-up or
 * message group changes, and on its updates it tries to resume an approach once no pop-up is
 * active. The same widgets serve one person after another, so whatever one of them hides has to be
 * shown again for the next.
 */
#include "screens/staff/StaffDataCard.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/staff/OwnStaff.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/Avatar.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

namespace {

namespace T = ScriptLocalization;
using enum StaffType;

// The order of each list is that of _attribute1 to _attribute5, which SetupAttributes pairs with
// it by index. Scouts have three names, so their last two attributes are not shown.
constexpr const char* kManagerSkills[] = {"Staff.Reputation", "Staff.Tactical", "Staff.Development", "Staff.Coaching",
                                          "Staff.ManManagement"};
constexpr const char* kCoachSkills[] = {"Staff.Goalkeeping", "Staff.Defending", "Staff.Possession", "Staff.Attacking",
                                        "Staff.SetPieces"};
constexpr const char* kScoutSkills[] = {"Staff.Judgement", "Staff.Contacts", "Staff.EyeForYouth"};

// Goes by the type of the role, so roles of one type share a list. The empty span for the rest is
// what hides the section. The spans stay valid after the return because the arrays are static.
std::span<const char* const> SkillsOf(StaffType role)
{
    switch (Staff::GetRoleType(role)) {
    case Manager: return kManagerSkills;
    case HeadCoach: return kCoachSkills;
    case HeadScout: return kScoutSkills;
    default: return {};
    }
}

} // namespace

bool IsOffThePitch(StaffType role)
{
    return IsOneOf(role, Physiotherapist, CommercialManager, SportsScientist);
}

std::string Paragraphs(const std::vector<std::string>& sentences)
{
    std::string text;
    // The break goes in front of a sentence, and only when there is text before it and something
    // to add: "A", "", "B" gives "A" and "B" on two lines, with no blank line between and none at
    // the ends.
    for (const std::string& sentence : sentences)
        text += text.empty() || sentence.empty() ? sentence : "\n" + sentence;
    return text;
}

void StaffDataCard::UpdateDisplayData(const Staff& staff) const
{
    // Null for a free agent, which the club, wage, contract end and joining date below each have
    // to allow for.
    const Club* club = staff.GetClub();
    const bool offThePitch = IsOffThePitch(staff.GetStaffRole());
    const Avatar avatar = Find("avatar");
    staff.IsCaretaker() ? avatar.SetNullAvatar() : avatar.SetStaff(staff);
    Put("name", staff._name);
    Put("role", OwnStaff::IsInterimManager(staff) ? T::InterimManager() : Utils::GetRoleString(staff));
    RatingColour(Find("rating")).SetRating(staff.GetRating());
    Put("club", club ? club->_clubName : T::FreeAgent());
    ClubBadge(FindOptional("badge")).SetBadge(club);
    Put("age", staff.GetAge());
    Put("nation", Utils::GetNationality(staff._countryID));
    // A free agent is paid by nobody: what he asks of a club is only heard in talks.
    Put("wage", club ? T::WageAmount(Utils::GetFormattedCurrency(staff._wage)) : Localization::Text("Staff.NoWage"));
    // Three cases: empty for a free agent, a dash for a caretaker, and otherwise the year in which
    // the contract ends.
    Put("ends", !club ? "" : !staff.IsCaretaker() ? staff.GetContractExpiryYearString() : "-");
    Text(FindOptional("joined"))
        .SetTextOrHide(club ? T::JoinedTheClubOn(Dates::Medium(staff.ContractStartDate())) : "");
    ContractStatusColour(FindOptional("status")).SetContractStatus(staff.GetContractStatus());
    // Chooses one of two functions and then calls it with the rating, so both must take the same
    // argument and return the same type.
    Put("level", (offThePitch ? Staff::GetPhysioQualification : Staff::GetCoachingQualification)(staff.GetRating()));
    Put("levelBadge", offThePitch ? "school" : "verified");
    MoraleFace(FindOptional("mood")).SetMorale(staff._morale, staff._moraleChange);
    Put("morale", Utils::GetMoraleString(staff._morale));
    // The user's own record as manager has the agent that the user has, or none.
    if (staff._staffID == ZEFUser::kYourselfAsManagerID) {
        const bool agent = User().HasAgent();
        Put("agentName", agent ? Utils::GetAgentName(User().GetAgent()) : T::None());
        Avatar(FindOptional("agentAvatar")).SetVisible(agent);
        if (agent)
            Avatar(FindOptional("agentAvatar")).SetFromSeed(Utils::GetAgentAvatar(User().GetAgent()));
        // Without this return the lines below would overwrite the user's agent with one worked out
        // from the staff record.
        return;
    }
    // Undoes the hiding above, in case the card last showed a user without an agent.
    Avatar(FindOptional("agentAvatar")).SetVisible(true);
    Put("agentName", Utils::GetAgentName(staff));
    Avatar(FindOptional("agentAvatar")).SetFromSeed(Utils::GetAgentAvatar(staff));
}

// Sets only the picture, the role and the name; the other figures keep what they held.
void StaffDataCard::SetBlankCard(StaffType role) const
{
    Avatar(Find("avatar")).SetNullAvatar();
    Put("role", Utils::GetRoleString(role));
    Put("name", Localization::Text("Staff.Vacant"));
}

void StaffDataCardAttributes::SetupAttributes(const Staff& staff)
{
    const auto skills = SkillsOf(staff.GetStaffRole());
    // All five are listed whatever the role, but the number of skill names decides how many are
    // read. A list with more than five names would read past the end.
    const float values[] = {staff._attribute1, staff._attribute2, staff._attribute3, staff._attribute4,
                            staff._attribute5};
    SetVisible(!skills.empty());
    ratings.Show(Count(skills), [&](const Meter& row, int i) {
        row.Set("caption", Localization::Text(skills[i]));
        row.SetText(ToInt(values[i]));
        // The bar takes a fraction, so 80 fills 0.8 of it. The number and its colour both use
        // ToInt, which keeps them in step with each other.
        row.SetValue(values[i] / 100);
        row.SetTone(RatingColour::GetRatingColour(ToInt(values[i])));
    });
}

void StaffDataCardTactical::UpdateDisplayData(const Staff& staff, int playStyle) const
{
    // Wraps Put so that each line below reads as unknown for a role off the pitch.
    const auto put = [&](const char* name, const std::string& text) {
        Put(name, IsOffThePitch(staff.GetStaffRole()) ? T::Unknown() : text);
    };
    put("temper", Utils::GetPersonalityString(staff._personality));
    put("selection", Utils::GetSelectionPolicyString(staff._selection));
    put("style", Utils::GetPlayingStyleString(playStyle));
    put("formation", Utils::GetFormationString(staff._preferredFormation));
    put("mentality", Utils::GetMentalityString(staff._mentality));
    put("pressing", Utils::GetTacticString(staff._tactic));
    // The user is not told a temper or a selection policy of his own: he picks his side himself, and nothing he does
    // draws on either.
    const bool you = staff._staffID == ZEFUser::kYourselfAsManagerID;
    Offer("temper", !you && !IsOneOf(staff.GetStaffType(), HeadCoach, HeadScout));
    Offer("selection", !you && staff.GetStaffType() == Manager);
}

// Listens to both groups, as either a pop-up or a message can lead to a change in the person
// shown.
StaffCardPage::StaffCardPage(std::string_view layout) : BasePanel(layout)
{
    for (const char* group : {Groups::PopUps, Groups::Messages})
        RefreshOn(PanelManager::Instance().GetPanelGroup(group)->Changed);
}

void StaffCardPage::Open(const ScreenRequest& request)
{
    // A request without a person neither opens the page nor replaces the one it has. That is why
    // Refresh may dereference staffMember unchecked.
    if (!request.staff)
        return;
    // Set ahead of BasePanel::Open, so that a refresh from there on finds the new person and not
    // the last.
    staffMember = request.staff;
    ScrollView(Find("body")).ScrollToTop();
    BasePanel::Open(request);
}

void StaffCardPage::ActivePanelUpdate()
{
    // Waits until this page is in front, the user has a club and no pop-up is active, since
    // resuming may itself bring one in.
    if (IsCurrent() && MyClub() && !Presenter::Current().IsPopUpActive())
        ResumePaidApproach();
}

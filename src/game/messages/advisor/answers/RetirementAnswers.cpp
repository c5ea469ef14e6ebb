/*
 * Leads the talk with a player or staff member who wants to retire. TalkAboutRetiring turns the
 * user's choice into the person's reply, put at the front of the queue, and the answer to that
 * reply comes back here to sign him on, withdraw the offer or give him a staff role. Two lists in
 * UserMsgData remember who has already signed on for another season; they are filled after payment
 * and read at the next talk, which makes a second success less likely.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/staff/StaffController.h"

namespace {

using enum MessageType;
namespace Terms = ScriptLocalization;

// Chances in 100.
constexpr int kChanceToSpurnStaffRole = 10;
constexpr int kHarderTheSecondTime = 25;

constexpr float kMoraleAfterOfferWithdrawn = 25;

void AskForAnotherSeason(auto& person, bool talkedRoundBefore)
{
    // Morale 80 at the age of 35 gives 45 chances in 100 the first time and 20 the second. The
    // lowest draw is 0, so a result of 0 or less always fails.
    const int chance = ToInt(person._morale) - person.GetAge() - (talkedRoundBefore ? kHarderTheSecondTime : 0);
    if (Random::Range(0, 100) < chance)
        Say(person, PostponeRetiring, {.back = Terms::Reject});
    else
        Say(person, StillRetiring);
}

void TalkAboutRetiring(MessageAnswer& answer)
{
    Staff* staff = answer.SpeakingStaff();
    Player* player = answer.SpeakingPlayer();
    if (answer.Chose(Terms::OfferStaffRole))
        Say(player, Random::Range(0, 100) < kChanceToSpurnStaffRole ? NoStaffRoleWanted : StaffRoleWanted);
    else if (answer.Chose(Terms::PlayAnotherSeason) && IsUsersStaff(staff))
        AskForAnotherSeason(*staff, Contains(UserMsgData().staffTalkedOutOfRetirement, staff->_staffID));
    else if (answer.Chose(Terms::PlayAnotherSeason) && IsUsersPlayer(player))
        AskForAnotherSeason(*player, Contains(UserMsgData().playersTalkedOutOfRetirement, player->_pID));
}

// Nothing about the contract changes until the director points are paid. The return value tells
// the caller whether to record the extension.
bool SignForOneMoreYear(MessageAnswer& answer, auto& person)
{
    const OfferedTerms::Extension offer = OfferedTerms::OneMoreYear(answer.entry);
    if (!answer.PayDP(offer.price))
        return false;
    person.ExtendContract(1);
    person.SetWage(offer.wage);
    return true;
}

void PayForAnotherSeason(MessageAnswer& answer)
{
    Staff* staff = answer.SpeakingStaff();
    Player* player = answer.SpeakingPlayer();
    if (IsUsersStaff(staff) && SignForOneMoreYear(answer, *staff)) {
        UserMsgData().staffTalkedOutOfRetirement.push_back(staff->_staffID);
        // Only a manager, or somebody rated above the club, makes the news. The headline takes a
        // staff ID in param1 but a player ID in param2.
        if (staff->GetStaffRole() == StaffType::Manager || staff->GetRating() > MyClub()->GetClubRating())
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::PersonOneMoreYear, {.param1 = staff->_staffID});
    } else if (IsUsersPlayer(player) && SignForOneMoreYear(answer, *player)) {
        UserMsgData().playersTalkedOutOfRetirement.push_back(player->_pID);
        if (player->GetRoundedOverallRating() > MyClub()->GetClubRating())
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::PersonOneMoreYear, {.param2 = player->_pID});
    }
}

void WithdrawOffer(MessageAnswer& answer)
{
    // Morale is set to 25, not lowered by 25.
    if (Staff* staff = answer.SpeakingStaff())
        staff->_morale = kMoraleAfterOfferWithdrawn;
    else if (Player* player = answer.SpeakingPlayer())
        player->_morale = kMoraleAfterOfferWithdrawn;
}

void GiveStaffRole(MessageAnswer& answer)
{
    Player* player = answer.SpeakingPlayer();
    if (!player || !IsMyClub(player->GetClub()))
        return;
    // The roles are worked out again here and the button number picks one, so they must come in
    // the same order as the captions the user saw.
    const std::vector<StaffType> roles = MyClub()->GetAvailableStaffRoleForRetiringPlayer(*player);
    // A button beyond the list does nothing. The back button, -1, would pass this test, so this
    // function must stay an accept consequence.
    if (answer.button >= Count(roles))
        return;
    // From here on the new staff record counts: its ID goes to the newspaper and it speaks the
    // reply.
    Staff& newcomer = MyClub()->Staffing().MovePlayerIntoStaffRoleWithinClub(*player, roles[answer.button]);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::PlayerJoinsStaff, {.param1 = newcomer._staffID});
    Say(newcomer, RoleAccepted);
}

constexpr AnswerRule kRules[] = {
    {{RetiringPerson}, TalkAboutRetiring},
    {{PostponeRetiring}, PayForAnotherSeason, WithdrawOffer},
    {{StaffRoleWanted}, GiveStaffRole},
};

} // namespace

std::span<const AnswerRule> RetirementAnswers()
{
    return kRules;
}

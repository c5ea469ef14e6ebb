/*
 * Takes a staff member out of his club and sets off what follows: severance, retirement, news,
 * morale and the search for a successor. `Fire` first records the facts in a `Departure`, then
 * empties the post, then branches by whether it is the user's club and whether the manager left.
 * The helpers work from that record because the person's club and post have changed by the time
 * they run.
 */
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/PreMatchQuestion.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kOldestJobSeeker = 65;
constexpr int kYearsForARetirementStory = 7;
constexpr int kYearsForAManagersRetirementStory = 3;
constexpr int kAdmiredManagerMargin = 3; // Over the club's rating.
constexpr int kBigNameManagerMargin = 4; // Likewise.
constexpr int kPlacesThatExcuseASacking = 5;
constexpr int kLoyaltyAfterAnExpectedExit = 10;

/// What is known of someone while he still holds his post.
struct Departure {
    // A reference, so it shows him as he is now, already without a club; the other fields are
    // copies from before he left.
    Staff& staff;
    StaffType role;
    int rating;
    int daysInJob;
    bool wouldNotRenew;
    bool severance;
    bool firedByBoard;

    // Neither a retirement nor a move to another club sets these flags, so those count as ordinary
    // departures.
    bool IsSacking() const { return severance || firedByBoard; }
};

void ReportRetirement(const Departure& departure)
{
    // Years are rounded, not cut off: 2,400 days is about 6.6 years and counts as 7, which is
    // enough for a story about a non-manager.
    const int years = RoundToInt(departure.daysInJob / 365.0f);
    if (years >=
        (departure.role == StaffType::Manager ? kYearsForAManagersRetirementStory : kYearsForARetirementStory)) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::PersonRetires,
                                       {.param1 = departure.staff._staffID, .param3 = years});
    }
}

void UndoForcedTactics(Staff& manager)
{
    UserMessageData& memory = UserMsgData();
    // The counter doubles as the sign that saved tactics exist. At 0 the remembered values must
    // not be copied onto the manager, and setting it to 0 at the end stops a second restore.
    if (memory.MatchesRemainingForManagersForcedChange <= 0)
        return;
    User().ResetManagerHireConditionsOnHire();
    manager._mentality = memory.ManagerMentalityBeforeForceChange;
    manager._tactic = memory.ManagerTacticBeforeForceChange;
    manager._preferredFormation = memory.ManagerPreferredFormationBeforeForceChange;
    memory.MatchesRemainingForManagersForcedChange = 0;
}

void DropManagersBusiness()
{
    // Reads and clears the flag in one step, so the mail about the interim manager's return is
    // cleared just when a spell was running.
    if (std::exchange(UserMsgData().PromotedAssistantManagerToManager, false))
        MailManager::ClearMailOfType(MailType::InterimManagerReturns);
    MailManager::ClearMailOfType(MailType::BoardConfInManager1);
    MailManager::ClearMailOfType(MailType::BoardConfInManager2);
    TickerTapeList::RemoveEntriesOfType(MessageType::ManagerContractExpireWontRenew);
    TickerTapeList::RemoveEntriesOfType(MessageType::ManagerContractExpireRenew);
}

void SuggestInterimManager(Club& club)
{
    const Staff* assistant = club.GetAssistantManager();
    if (!StaffController::IsReal(assistant))
        return;
    TickerTapeList::NewMessage(club, MessageType::PromoteAssistantManagerToManager,
                               {.backBtnText = ScriptLocalization::Okay(),
                                .advanceBtnText = ScriptLocalization::ViewProfile(),
                                .delay = 1,
                                .param1 = static_cast<int>(assistant->GetStaffRole())});
}

void ReportSacking(Club& club, const Departure& departure)
{
    const int month = Today().Month();
    // A sacking is understandable from April to August, or at other times when the rank difference
    // is 6 or more.
    const bool understandable = (month >= 4 && month <= 8) || club.GetRankDifference() > kPlacesThatExcuseASacking;
    const int managerID = departure.staff._staffID;
    if (!understandable) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::SackedManagerMoreTime,
                                       {.param1 = managerID, .param2 = club._clubID});
    } else if (departure.rating < club.GetClubRating() + kBigNameManagerMargin) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::Managersacked3, {.param1 = managerID});
    } else {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::Managersacked1, {.param1 = managerID});
    }
    // The history entry is made whatever the headline. The null club and the term of 0 stand for
    // leaving without a new employer.
    StaffTransferMarket::AddToGlobalTransferHistory(departure.staff, Today(), &club, nullptr, 0);
}

void ReactToManagersDeparture(Club& club, const Departure& departure)
{
    ZEFUser& user = User();
    Staff& manager = departure.staff;
    // Order matters here. The forced tactics are undone first so that he leaves with his own, and
    // his records are checked before `ClearCurrentManagerRecords` wipes them. The old manager's
    // messages are dropped before an interim successor is suggested.
    UndoForcedTactics(manager);
    user.CheckManagersCareerForRecords(&manager);
    MoraleManager::UpdateMoraleAfterSackingManager(departure.firedByBoard, departure.rating, departure.severance);
    user.ClearCurrentManagerRecords();
    DropManagersBusiness();
    SuggestInterimManager(club);
    club.Staffing().CheckAssistantAndCoachAfterFiringManager(departure.wouldNotRenew);

    // With a club rating of 70, the best player reacts to losing a manager rated 74 or more.
    if (departure.rating > club.GetClubRating() + kAdmiredManagerMargin) {
        TickerTapeList::NewMessage(club.Squad().GetHighestRatedPlayer(), MessageType::PlayerReactionToManagerLeaving,
                                   {.delay = 1, .param1 = manager._staffID});
    }
    if (departure.IsSacking())
        ReportSacking(club, departure);
    else if (!user.IsManager())
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::Managerleaves, {.param1 = manager._staffID});
    if (!user.IsManager())
        SetPendingPreMatchQuestion(PreConferenceType::ManagerChange);
}

void ReportRivalsSacking(const Club& club, const Departure& departure)
{
    // `Fire` calls this for clubs other than the user's, so it covers sackings in the top tier of
    // the user's own country. The test of `MyClub()` comes first because its country is read at
    // the end.
    if (MyClub() && departure.role == StaffType::Manager && departure.IsSacking() && club._tier == 1 &&
        club.GetCountry() == MyClub()->GetCountry()) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TopTierManagerSacked,
                                       {.param1 = departure.staff._staffID, .param2 = club._clubID});
    }
}

void PostToNewsFeed(const Club& club, const Departure& departure)
{
    using EntryType = SocialMediaNewsEntry::EntryType;
    // Sackings below the manager stay out of the feed, while other departures are posted for any
    // role.
    if (!SocialMediaNews::Covers(&club) || (departure.IsSacking() && departure.role != StaffType::Manager))
        return;
    SocialMediaNews::NewMessage({
        .entryType = departure.IsSacking() ? EntryType::NewsBarManagerSacked : EntryType::NewsBarStaffLeft,
        .club1 = &club,
        .staff = &departure.staff,
        .arg1 = static_cast<int>(departure.role),
    });
}

} // namespace

void StaffController::Fire(Staff* firee, bool severance, bool retiring, bool firedByBoard)
{
    if (!firee)
        return;
    Club& club = *_parentClub;
    const bool usersClub = IsMyClub(&club);
    // Taken before anything changes, since vacating the post, clearing the club or retiring him
    // could alter these answers.
    const Departure departure{
        *firee,    firee->GetStaffRole(), firee->GetRating(), firee->GetTimeInJob(), IsLeavingAnyway(*firee),
        severance, firedByBoard};

    // Someone not found in `_allStaff` gets no severance and vacates nothing, but the rest of the
    // method still runs.
    if (const auto slot = std::ranges::find(_allStaff, firee); slot != _allStaff.end()) {
        if (severance)
            club.Finances().PaySeverance(firee->GetDefaultSeverence());
        firee->SetClub(nullptr);
        // `_allStaff` is indexed by `StaffType`, so the position found is the post to vacate,
        // whatever role the person himself carries.
        Vacate(static_cast<StaffType>(slot - _allStaff.begin()));
    }
    if (usersClub && retiring && !severance)
        ReportRetirement(departure);
    // At 65 he may still look for work; at 66 he retires even when `retiring` is false.
    if (retiring || firee->GetAge() > kOldestJobSeeker)
        firee->Retire();

    if (usersClub) {
        if (departure.role == StaffType::Manager)
            ReactToManagersDeparture(club, departure);
        else
            ReactToDeparture(*firee, firedByBoard);
        TickerTapeList::RemoveEntriesFromStaff(*firee);
        club.CheckBudgets(false);
    } else {
        ReportRivalsSacking(club, departure);
    }
    PostToNewsFeed(club, departure);
    club.UpdateStaffRating();
}

bool StaffController::IsLeavingAnyway(const Staff& staff)
{
    // `Fire` passes this on as `wouldNotRenew`, and the check after a manager's exit uses it to
    // leave out people who are going in any case.
    return staff._retiring || staff._wontRenew || staff.GetRemainingContractDays() < staff.GetDaysToContractDeadline();
}

void StaffController::ReactToDeparture(Staff& firee, bool firedByBoard)
{
    // The role comes from the person, as his slot was vacated before this call.
    const StaffType role = firee.GetStaffRole();
    // Just the board's dismissals are recorded here. A move to another club is recorded by that
    // club's `Hire`.
    if (firedByBoard)
        StaffTransferMarket::AddToGlobalTransferHistory(firee, Today(), _parentClub, nullptr, 0);
    if (IsAssistantRole(role)) {
        // The suggestion to promote an assistant stays as long as a real one remains. The vacated
        // post may also be what an interim manager was waiting for, so his return is tried again.
        if (!IsReal(GetAssistantManager()))
            TickerTapeList::RemoveEntriesOfType(MessageType::PromoteAssistantManagerToManager);
        RetryInterimManagersReturn();
    }
    TransferMarket::CancelScoutSearch(role);
    MoraleManager::UpdateMoraleAfterLosingStaff(firee);
    InviteApplicants(role, firee);
}

void StaffController::CheckAssistantAndCoachAfterFiringManager(bool wouldNotRenew)
{
    // One roll serves all three posts, and the lower the morale, the likelier a resignation. A
    // roll of 40 catches a morale of 35, but after an expected exit the threshold drops to 30 and
    // he stays. This queues the message and leaves him in his post.
    const int threshold = Random::Range(0, 100) - (wouldNotRenew ? kLoyaltyAfterAnExpectedExit : 0);
    for (StaffType role : {StaffType::HeadCoach, StaffType::AssistantManager1, StaffType::AssistantManager2}) {
        Staff* staff = GetRealStaffMember(role);
        if (staff && staff->_morale <= threshold && !IsLeavingAnyway(*staff)) {
            TickerTapeList::NewMessage(
                staff, role == StaffType::HeadCoach ? MessageType::CoachResigns : MessageType::AssistantResigns,
                {.delay = 1});
        }
    }
}

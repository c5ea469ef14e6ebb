/*
 * Sends the messages that greet a user at a new club, and sets his season targets on the way.
 * SetupNewClubMessage takes one ClubSituation snapshot and passes it through the steps in order:
 * press, staff, targets, philosophy, first-job gift, vacancies. The user's role, the date and the
 * rating gap between user and club decide which message each step sends. Some steps change more
 * than the inbox: reputation, sponsorship and staff applicants are touched too.
 */
#include "base/Enums.h"
#include "game/calendar/FixtureManager.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/market/StaffTransferMarket.h"

namespace {

constexpr int kRatingGapThatPressMocks = 16;
constexpr int kRatingGapThatStaffDoubt = 14;
constexpr int kCoinsThatNeedNoGift = 100'000;
constexpr int kChairmansGift = 10'000;
constexpr int kCustomClubGift = 25'000;
constexpr int kStandardGift = 15'000;

void AnnounceAppointment(const ClubSituation& now, int term)
{
    if (now.user.IsManager())
        return;
    // A user rated 50 is mocked at a club rated 67 but not at 66. A custom club is exempt,
    // whatever its rating.
    const bool unknown =
        now.user.GetRating() + kRatingGapThatPressMocks < now.club.GetClubRating() && !now.club.IsCustomClub();
    const NewsPaperHeadline appointed = unknown ? NewsPaperHeadline::YouAppointedNeg : NewsPaperHeadline::YouAppointed;
    // A chairman gets the purchase headline whichever of the two was chosen above.
    Newspaper::SetPendingNewspaper(now.user.IsChairman() ? NewsPaperHeadline::BuysClub : appointed,
                                   {.param1 = term, .delay = 0});
}

void AnnounceDefection(ZEFUser& user)
{
    // Without a record there is no club to name, so both the headline and the loss of reputation
    // are skipped.
    if (user._playerClubRecords.empty())
        return;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::LeaveClubToJoinClub,
                                   {.param1 = user._playerClubRecords.back()._clubID});
    user.AdjustReputation(-1, true);
}

void IntroduceStaff(const ClubSituation& now)
{
    // For a user rated 50 the limit is 64: a manager or club rated 65 raises doubts, one rated 64
    // does not.
    const float respectedUpTo = now.user.GetRating() + kRatingGapThatStaffDoubt;
    if (now.user.IsChairman())
        Post(now.club, MessageType::AdvisorIntroduction);
    if (!now.user.IsManager()) {
        Post(now.Holder(StaffType::CommercialManager), MessageType::ComManagerIntroduction,
             OkayOr(ScriptLocalization::CommercialProfile, {.delay = 14}));
        if (Staff* manager = now.club.GetPermanentStaffMember(StaffType::Manager)) {
            const bool doubtful = manager->GetRating() > respectedUpTo;
            Post(manager, doubtful ? MessageType::ManagerQuestionsYourAbility : MessageType::ManagerIntroduction,
                 OkayOr(ScriptLocalization::ManagerProfile, {.delay = 3}));
        } else {
            Post(now.club, MessageType::NoManagerIntroduction, {.delay = 3});
        }
    }
    if (!now.user.IsChairman() && now.club.GetClubRating() > respectedUpTo)
        Post(now.club.GetAssistantManager(), MessageType::AssistantManPlayerConcerns, {.delay = 3});
}

void SetTargets(const ClubSituation& now)
{
    // From March to May no new season targets are set up, and a chairman hears nothing.
    if (now.IsBetween(March, May)) {
        if (!now.user.IsChairman())
            Post(now.club, MessageType::BoardTargetsLateInSeason);
        return;
    }
    // Set up before either message below is sent, so that the targets are in place by then.
    now.user.targets.SetupSeasonTargets();
    if (now.month == February || (now.month == June && now.day <= 10))
        now.club.ShowNewSeasonMessages(0);
    else if (!now.user.IsChairman())
        Post(now.club, MessageType::TargetsSetMidSeason, {.param1 = now.FundsUncommitted()});
}

void SetPhilosophy(const ClubSituation& now)
{
    if (now.user.IsChairman() || now.club.IsCustomClub())
        Post(now.club, MessageType::BoardSetPhilosophyForCustom);
    else
        Post(now.club, MessageType::BoardSetPhilosophy, {.param1 = Index(now.club._playingStyle)});
}

// The order of the tests matters: wealth rules out any gift, and a chairman of a custom club gets
// the chairman's 10,000, not the 25,000.
int StartingGift(const ZEFUser& user)
{
    if (user._coins >= kCoinsThatNeedNoGift)
        return 0;
    if (user.IsChairman())
        return kChairmansGift;
    if (user.RunningCustomClub())
        return kCustomClubGift;
    return user.playingAnyClubMode ? 0 : kStandardGift;
}

void WelcomeToFirstJob(const ClubSituation& now)
{
    Post(now.club, MessageType::BoardIntroductionadvice, {.delay = 4});
    if (const int gift = StartingGift(now.user); gift > 0)
        Post(now.club, MessageType::CoinRewardSup, {.param1 = gift});
}

void AdvertiseVacancies(Club& club)
{
    for (StaffType role : kStaffRoles) {
        // Roles with a permanent holder are passed over, so applicants are set up for open posts
        // alone.
        if (StaffTransferMarket::NeedToSetUpStaffApplicatsForRole(role, &club) && !club.GetPermanentStaffMember(role))
            StaffTransferMarket::SetUpStaffApplicants(role);
    }
}

void CatchUpOnNewSeason(Club& club)
{
    FixtureManager::SendFixtureEmails();
    club.SendTVMoneyEmail();
    club.Finances().StartSeasonSponsorship();
    Utils::ResetAllAgentsConfidenceInYou();
}

} // namespace

void Club::SetupNewClubMessage(bool switchedFromAnotherClub, int term)
{
    const ClubSituation now(*this);
    if (switchedFromAnotherClub)
        AnnounceDefection(now.user);
    else
        AnnounceAppointment(now, term);
    IntroduceStaff(now);
    if (now.user.IsDirector())
        Post(this, IsCustomClub() ? MessageType::CustomClubIntro : MessageType::BoardWelcome);
    SetTargets(now);
    SetPhilosophy(now);
    if (now.user.IsDirector())
        Post(this, MessageType::BoardWelcome1);
    // Judged by the user's records, not by the switch flag.
    if (now.user._playerClubRecords.empty())
        WelcomeToFirstJob(now);
    AdvertiseVacancies(*this);
    // From 6 to 10 June this runs as well as the new season messages sent by SetTargets.
    if (now.month == June && now.day >= 6)
        CatchUpOnNewSeason(*this);
}

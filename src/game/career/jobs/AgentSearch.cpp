/*
 * Chooses the ticker message in which an agent speaks to the user about work. One path follows the
 * loss of a club and picks its text from how the job ended. The other starts a search for a new
 * job, where CanFindJobs reports whether earlier agent mail blocks it and OnFindJobs reports
 * whether the questions go ahead.
 */
#include "game/career/jobs/AgentSearch.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kOutOfHisDepth = 15;
constexpr int kDaysBeforeLookingElsewhere = 90;

// A null club selects the resignation texts. A user rated 40 is out of his depth at a club rated
// 56, but not at 55.
MessageType AdviceFor(const Club* sackedBy, bool hasAgent)
{
    using enum MessageType;
    if (!sackedBy)
        return hasAgent ? AgentAdviceResignWithAgent : AgentAdviceResignWithoutAgent;
    if (User().GetRating() + kOutOfHisDepth < sackedBy->GetClubRating())
        return hasAgent ? AgentAdviceClubToGoodWithAgent : AgentAdviceClubToGoodNoAgent;
    return hasAgent ? AgentAdviceSackingWithAgent : AgentAdviceSackingWithoutAgent;
}

} // namespace

void AgentSearch::ShowNoClubMessage(bool firedFromJob)
{
    const ZEFUser& user = User();
    if (user.IsChairman() || user._playerClubRecords.empty())
        return;
    const Club* sackedBy = firedFromJob ? FindClub(user._playerClubRecords.back()._clubID) : nullptr;
    TickerTapeList::NewMessage(
        user.HasAgent() ? user.currentAgent : Utils::GetRandomAgent(), AdviceFor(sackedBy, user.HasAgent()),
        {.backBtnText = ScriptLocalization::BtnNo(), .advanceBtnText = ScriptLocalization::BtnYes()});
}

bool AgentSearch::CanFindJobs()
{
    return !MyClub() ||
           !(MailManager::DoesMailExist(MailType::AgentJobOffer) || MailManager::DoesMailExist(MailType::AgentJobFind));
}

bool AgentSearch::OnFindJobs()
{
    const ZEFUser& user = User();
    const std::optional<Date> started = user.GetCurrentJobStartDate();
    // This return also protects the dereference of the start date below.
    if (MyClub() && !started)
        return false;
    // Day 89 is still too soon and day 90 is not; without a club there is no wait.
    const bool tooSoon = MyClub() && Today() - *started < kDaysBeforeLookingElsewhere;
    TickerTapeList::NewMessage(user.currentAgent, tooSoon ? MessageType::AgentNoJobs : MessageType::AgentJobSearchIntro,
                               {.delay = kFrontOfQueue});
    return !tooSoon;
}

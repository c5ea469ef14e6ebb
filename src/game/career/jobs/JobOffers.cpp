/*
 * Decides which clubs approach the user with a job and sends their offers as mail. Each check
 * first tests whether the user can be approached, then filters a list of clubs, picks from it and
 * passes the result to OfferJob. A null club stands for "nobody suitable" throughout, so a check
 * can pass on an empty pick without testing it.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobSearch.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"

#include <cmath>

namespace {

constexpr int kDaysInJobBeforeOffers = 180;
constexpr int kDaysInJobBeforeAgentLooks = 90;
constexpr int kLowestRankThatIsNoticed = 5;
constexpr int kLowestRankThatIsNoCrisis = 15;
constexpr int kAgentOffers = 3;
constexpr int kOfferExpiry = 4;
constexpr int kStepUp = 5;        // Rating points above the best job that the user could apply for.
constexpr int kRescueStepUp = 10; // The same, for a club in financial trouble.
constexpr int kBestHealthThatNeedsRescue = 4;

// Clubs approach only a user who has a club, is not its chairman and has spent at least 180 days
// in the job. The agent's check has its own, looser conditions.
bool IsWorthApproaching()
{
    return MyClub() && !User().IsChairman() && User().GetTimeInCurrentJob() >= kDaysInJobBeforeOffers;
}

Club* PickOne(const std::vector<Club*>& clubs)
{
    return clubs.empty() ? nullptr : Random::Pick(clubs);
}

/// Nothing is sent without a club.
void OfferJob(MailType type, Club* club, MailOptions options = {})
{
    if (!club)
        return;
    options.expiry = kOfferExpiry;
    options.answer = MailAnswer::Due;
    options.club = club;
    const bool viaAgent = type == MailType::AgentJobOffer;
    MailManager::AddMail(type, viaAgent ? Utils::GetAgentName(User().GetAgent()) : club->_clubName, options);
}

/// The more clubs there are to choose from, the more the agent keeps to the best of them.
int AgentsShortlist(int candidates)
{
    if (candidates > 100)
        return candidates / 10;
    return candidates > 50 ? candidates / 5 : candidates;
}

std::vector<Club*> OtherLeagueClubsOf(Country country)
{
    return Filter(AllClubs(), [country](const Club* club) {
        return club->GetCountry() == country && club->GetCurrentLeague() && !IsMyClub(club);
    });
}

// The rating must lie less than one point from the target. With a best reachable job of 60 and a
// step of 5, that means above 64 and below 66.
bool IsAStepUpOf(const Club* club, int points)
{
    return std::abs(club->GetClubRating() - (User().MaxRatedJobYouCanApplyFor() + points)) < 1;
}

Club* BestClubWithinReach(const std::vector<Club*>& clubs)
{
    const std::vector<Club*> withinReach = Filter(clubs, [](const Club* club) {
        return User().CanApplyForJob(*club) && !User().HasManangedClubInTheLastYear(*club);
    });
    // The maximum of an empty range is undefined, hence the null for no match.
    return withinReach.empty() ? nullptr : std::ranges::max(withinReach, {}, &Club::GetClubRating);
}

Club* PickClubOneDivisionDown(const Club& myClub)
{
    if (!myClub.GetCurrentLeague() || myClub.GetCurrentLeague()->IsBottomLeague())
        return nullptr;
    // Tier numbers grow downwards, so one division down is the user's tier plus 1.
    return PickOne(Filter(OtherLeagueClubsOf(myClub.GetCountry()),
                          [&](const Club* club) { return club->GetTier(true) == myClub.GetTier(true) + 1; }));
}

} // namespace

// Gives the table of the division above when the user's club stands fifth or better. In the top
// tier the max keeps the tier at 1, so the club's own league comes back with the club in it;
// callers therefore filter out the user's club.
std::vector<Club*> GameController::GetPotentialEmployers() const
{
    if (!_myClub || _myClub->GetCurrentRank() > kLowestRankThatIsNoticed)
        return {};
    const League* above = CompetitionManager::GetLeague(_myClub->GetCountry(), std::max(_myClub->GetTier(true) - 1, 1));
    return above ? above->GetLeagueTable() : std::vector<Club*>();
}

void GameController::CheckForJobOfferAfterErraticSackings()
{
    if (!IsWorthApproaching())
        return;
    const std::vector<Club*> leaderless = Filter(GetPotentialEmployers(), [](const Club* club) {
        return !IsMyClub(club) && !club->GetPermanentStaffMember(StaffType::Manager);
    });
    OfferJob(MailType::JobEmail2, PickOne(leaderless), {.delay = 1});
}

void GameController::CheckForJobOfferFromTeamBelowExpectations()
{
    if (!IsWorthApproaching())
        return;
    const std::vector<Club*> struggling = Filter(GetPotentialEmployers(), [](const Club* club) {
        // A club must be below both 15th place and its own expectation. Expected 4th, it qualifies
        // from 16th; expected 18th, only from 19th.
        return !IsMyClub(club) && club->GetCurrentRank() > std::max(kLowestRankThatIsNoCrisis, club->_expectedRank);
    });
    OfferJob(MailType::JobEmail1, PickOne(struggling));
}

void GameController::CheckForAgentJobOffers()
{
    // A user without a club or a known start date does not count as new, so the agent may look for
    // him at once.
    const ClubRecord& spell = User()._currentClubRecords;
    const bool newInJob =
        spell._clubID != -1 && spell._startDate && Today() - *spell._startDate < kDaysInJobBeforeAgentLooks;
    if (User().IsChairman() || !User().HasAgent() || newInJob)
        return;

    std::vector<Club*> candidates = JobSearch::ClubsOpenToAgent();
    for (int offer = 0; offer < kAgentOffers && !candidates.empty(); ++offer) {
        // The shortlist is worked out again for each draw, because the list has just lost a club.
        Club* club = candidates[Random::Range(0, AgentsShortlist(Count(candidates)))];
        Remove(candidates, club);
        OfferJob(MailType::AgentJobOffer, club, {.delay = 1});
    }
}

// Sends up to four kinds of approach after a season that met its targets. Each club chosen from
// the home list is removed before the next pick, so that it does not write twice from there.
// Removing a null pick changes nothing.
void GameController::CheckForEndOfSeasonJobOffers(bool targetsReached, bool financesAcceptable)
{
    if (!targetsReached || !IsWorthApproaching())
        return;
    std::vector<Club*> homeClubs = OtherLeagueClubsOf(User()._prefCountry);

    Club* best = BestClubWithinReach(homeClubs);
    // The best club shares its mail type with the next offer; value1 tells the two apart.
    OfferJob(MailType::JobEmail3, best, {.value1 = 1});
    Remove(homeClubs, best);

    Club* good = PickOne(Filter(homeClubs, [](const Club* club) { return IsAStepUpOf(club, kStepUp); }));
    OfferJob(MailType::JobEmail3, good);
    Remove(homeClubs, good);

    // Without acceptable finances, the season ends with the two offers above at most.
    if (!financesAcceptable)
        return;
    Club* troubled = PickOne(Filter(homeClubs, [](const Club* club) {
        // Higher health figures count as worse here: 4 and above qualifies for a rescue.
        return club->Finances()._financialHealth >= kBestHealthThatNeedsRescue && IsAStepUpOf(club, kRescueStepUp);
    }));
    OfferJob(MailType::JobEmail4, troubled);

    // Drawn from the current club's country, not the preferred one, so it can turn out to be the
    // troubled club again. The funding is set up only once that is ruled out and an offer will go
    // out.
    if (Club* ambitious = PickClubOneDivisionDown(*_myClub); ambitious && ambitious != troubled) {
        ambitious->SetUpNewJobWithFunding();
        OfferJob(MailType::JobEmail5, ambitious);
    }
}

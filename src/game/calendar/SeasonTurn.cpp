/*
 * Closes one season and opens the next, in coroutines that yield between heavy steps so that
 * frames keep running. EndOfSeason reads the season's goals into the user's records, gives each
 * club its last updates and then advances the date. PrepareNewSeason makes the new fixtures,
 * resets the season's figures, lets the clubs start their season, retires unwanted free agents and
 * ends at the user's club. It wipes what EndOfSeason reads, so it has to run second. The other
 * methods settle contracts and keep an owner's club out of relegation from the bottom tier.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kClubsClosedPerFrame = 30;
constexpr int kMostPlayersTheWorldNeeds = 25'000;

void RecordSeasonsGoals(const Club& club, int year)
{
    int scored = 0;
    int conceded = 0;
    club.GetGoalsScoredAndConceededThisSeason(scored, conceded);
    // Both comparisons are strict, so a season that only equals a record leaves the older one
    // standing. A season of -1 marks a record that was never set; without that test the amount it
    // starts with would count as a real one to beat.
    for (ClubRecord* record : User().CurrentRecords()) {
        if (scored > record->mostGoalsScoredAmount) {
            record->mostGoalsScoredAmount = scored;
            record->mostGoalsScoredSeason = year;
        }
        if (record->leastGoalsConceededSeason == -1 || conceded < record->leastGoalsConceededAmount) {
            record->leastGoalsConceededAmount = conceded;
            record->leastGoalsConceededSeason = year;
        }
    }
}

void RetireUnwantedPlayers(const std::vector<Player*>& freePlayers)
{
    // Counts only players who have a club. At 25,000 the flag passed below is still false, and
    // from 25,001 it is true.
    const int onTheBooks = CountIf(AllPlayers(), [](const Player* player) { return player->_clubID >= 0; });
    for (Player* player : freePlayers)
        player->FreeAgentRetirementCheck(onTheBooks > kMostPlayersTheWorldNeeds);
}

void RetireUnwantedStaff(const std::vector<Staff*>& freeStaff)
{
    for (Staff* staff : freeStaff) {
        if (staff->RetirementRoll())
            staff->Retire();
    }
}

void ServeAdministrationPenalties(Club& club)
{
    UserMessageData& memory = UserMsgData();
    // Reads and clears the flag in one step, so that a pending deduction is taken only once. The
    // ranks are worked out again because the points have just changed.
    if (std::exchange(memory.PointsDeductionPending, false)) {
        club.SetPoints(club.GetLeagueInfo().points - League::kAdministrationPenalty);
        if (League* league = club.GetCurrentLeague())
            league->SetClubRanks();
    }
    // Counts down one step at each season's opening: 2 becomes 1, and 1 becomes 0 a season later.
    // Other values stay as they are.
    if (IsOneOf(memory.OverdraftDefaultStatus, 1, 2))
        --memory.OverdraftDefaultStatus;
}

} // namespace

void GameController::SeasonContractUpdates()
{
    for (const Club* club : AllClubs())
        club->Squad().ResolveRemainingContracts();

    // In the career's first year nobody is asked to sign for life and no agent renewal is offered.
    if (const int year = Today().Year(); year > DateManager::startYear) {
        if (_myClub)
            _myClub->Squad().SeeIfAnyPlayersWantToSignForLife();
        if (User().HasAgent() && year >= User().GetAgentContractExpire()) {
            TickerTapeList::NewMessage(User().GetAgent(), MessageType::AgentRenewal,
                                       {.backBtnText = ScriptLocalization::Decline(),
                                        .advanceBtnText = ScriptLocalization::Accept(),
                                        .delay = 1});
        }
    }

    // Fills vacancies at the other clubs only; one at the user's club is left open here.
    for (const Club* club : AllClubs()) {
        if (club != _myClub)
            club->Staffing().ForceHireManagerIfPositionVacant();
    }
}

// Lifts the user's club over the last safe place by cutting the points of the clubs between, not
// by adding to its own. It acts only for a custom club or a chairman, in the bottom tier, when the
// club is due to go down.
void GameController::PreventRelegationFromBottomLeague()
{
    if (!_myClub || !(_myClub->IsCustomClub() || User().IsChairman()))
        return;
    League* league = _myClub->GetCurrentLeague();
    if (!league || !CompetitionManager::IsInBottomTier(_myClub) || !_myClub->CheckForRelegation())
        return;

    const std::vector<Club*> table = league->GetLeagueTable();
    // In a league of 20 with three going down this is place 17. The lower limit of 1 keeps the
    // index place - 1 below from going negative.
    const int lastSafePlace = std::max(league->GetTeamCount() - league->GetRelegationCount(true), 1);
    if (_myClub->GetCurrentRank() <= lastSafePlace)
        return; // Beaten in a play-off: docking points cannot help.
    const int points = _myClub->GetLeagueInfo().points;
    // With the user 20th and 17 the last safe place, the clubs in places 17, 18 and 19 each drop
    // to one to five points below the user, who then stands above them. The table is a copy, so
    // the places keep their meaning while points change; the league itself is sorted afterwards.
    for (int place = lastSafePlace; place < _myClub->GetCurrentRank(); ++place)
        table[place - 1]->SetPoints(Random::Range(points - 5, points - 1));
    league->Sort();
    TickerTapeList::NewMessage(_myClub, MessageType::ClubsPointsDeducted);
}

Routine GameController::EndOfSeason()
{
    const int year = Today().Year();
    if (year == DateManager::startYear + 10)
        AchievementManager::UnlockAchievement(Achievement::Play10Seasons);
    if (year == DateManager::startYear + 20)
        AchievementManager::UnlockAchievement(Achievement::Play20Seasons);
    CompetitionManager::UpdateClubRanks();
    if (_myClub)
        RecordSeasonsGoals(*_myClub, year);
    StaffTransferMarket::ProcessOffers();
    StaffTransferMarket::ClearSearchRequests();
    User().campaignController.EndOfSeason(_myClub);
    co_await NextFrame();

    // The loop holds an index and asks for the list again at each step, because an iterator might
    // not outlive a change made while the coroutine is suspended. It yields after clubs 0, 30, 60
    // and so on.
    for (int i = 0; i < Count(AllClubs()); ++i) {
        AllClubs()[i]->FinalWeeklyUpdate();
        AllClubs()[i]->EndOfYearUpdate();
        if (i % kClubsClosedPerFrame == 0)
            co_await NextFrame();
    }

    // Always advances at least one day, then stops on the first date whose day of the month is not
    // below startDay. The month is not looked at.
    do {
        co_await AdvanceDate();
    } while (Today().Day() < DateManager::startDay);
}

Routine GameController::PrepareNewSeason()
{
    co_await NextFrame();
    MoraleManager::UpdateMoraleAfterSeasonFinish();
    // Dropped before the new fixtures are made, so that it cannot go on pointing at one from the
    // old season.
    _todaysFixture = nullptr;
    FixtureManager::GenerateFixtures(false);
    CompetitionManager::DrawContinentalCompetitions();
    ProcessingStageChanged(1);
    co_await NextFrame();

    ResetSeasonRecords();
    co_await NextFrame();
    ProcessingStageChanged(2);
    co_await NextFrame();

    // Those whom the clubs are about to release get a year to find another.
    const std::vector<Player*> freePlayers = Filter(AllPlayers(), &Player::IsFreeAgent);
    const std::vector<Staff*> freeStaff = Filter(AllStaff(), &Staff::IsFreeAgent);
    for (Club* club : AllClubs())
        club->StartOfSeasonUpdate();
    ProcessingStageChanged(3);
    // Filtering a second time leaves out those who found a club during StartOfSeasonUpdate. The
    // lists hold plain pointers, so they are used up before StaffAndPlayerRecycling runs.
    RetireUnwantedPlayers(Filter(freePlayers, &Player::IsFreeAgent));
    co_await NextFrame();
    RetireUnwantedStaff(Filter(freeStaff, &Staff::IsFreeAgent));
    co_await NextFrame();
    DataManager::Instance().StaffAndPlayerRecycling();
    co_await NextFrame();

    ProcessingStageChanged(4);
    for (Player* player : AllPlayers())
        player->NewSeason();
    YouthManager::ReleaseAllYouth(2, true);
    // Empties the history from which the checks at the close of a transfer window count a club's
    // signings.
    TransferMarket::ClearTransferHistory();
    co_await NextFrame();

    JobManager::GenerateVacancies();
    // Reads HitTargets before OpenSeasonAtUsersClub sets up the new season's targets.
    CheckForEndOfSeasonJobOffers(User().HitTargets, User().FinanceSuitableForJobOffers);
    CheckForAgentJobOffers();
    OpenSeasonAtUsersClub();
    ProcessingStageChanged(5);
}

void GameController::ResetSeasonRecords()
{
    for (Club* club : AllClubs()) {
        club->ResetSeasonStats();
        club->Finances().CalculateBudgets(true, false);
    }
    if (_myClub)
        _myClub->SendTVMoneyEmail();

    ZEFUser& user = User();
    user.TeamMeddlingCostToDate = 0;
    user.U23OpponentClubID = -1;
    user.competitionHistoryManager.StartNewSeason();
    user.userMessageData.PrepareNewSeason();
    user.ClearMonthlyAwards();
    user.diary.InitialiseDiary();
    user.upgradesThisSeason = {};
    Utils::ResetAllAgentsConfidenceInYou();
}

void GameController::OpenSeasonAtUsersClub()
{
    if (!_myClub)
        return;
    _myClub->Finances().StartSeasonSponsorship();
    User().targets.SetupSeasonTargets();
    if (!User().IsManager() && UserMsgData().PromotedAssistantManagerToManager &&
        _myClub->GetPermanentStaffMember(StaffType::Manager)) {
        TickerTapeList::NewMessage(
            _myClub, MessageType::MakeAssistantManagerPromotionPermenant,
            {.backBtnText = ScriptLocalization::Decline(), .advanceBtnText = ScriptLocalization::AGREE(), .delay = 1});
    }
    ServeAdministrationPenalties(*_myClub);
}

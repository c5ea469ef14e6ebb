/*
 * Works out everything that follows from a match of the user's club.
 * Club::CheckForPostMatchMessages builds a PostMatch, reports records, runs and injuries, and then
 * lets ReactToWin or ReactToDefeat choose the main reaction. Their Aftermath decides how much more
 * may follow: NothingMore ends the sequence, while the other values still allow fines, trial
 * countdowns, resentment of meddling and the next fixture's messages. The order of the calls is
 * therefore part of the behaviour.
 */
#include "game/messages/generators/PostMatch.h"

#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/core/Fixture.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/generators/ManagersLot.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/RewardsList.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kFirstVerdictWeek = 20;
constexpr int kWeeksBetweenVerdicts = 6;
constexpr int kDaysOutThatEndALoan = 42;
constexpr int kDaysOutThatCallForRehab = 30;
constexpr int kBestMedicalLevelThatSendsAway = 4;
constexpr int kGamesBetweenBoardViews = 8;
constexpr int kBanThatMayBringFine = 3;
constexpr int kWeeksWagesFined = 2;

// What a result's first reactions leave room for.
enum class Aftermath { CarriesOn, ChangeAtTheTop, NothingMore };

void CelebrateWin(const PostMatch& now)
{
    if (now.user.GetWinBonus() > 0)
        RewardsList::NewReward(Reward::RewardType::MatchWin);
    now.ReportWinningRun();
    // Holds for the first win only if the season's figures already include this match.
    if (now.club._seasonStats.won == 1)
        Post(now.club, MessageType::FirstWin);
    now.ReportPraise();
    RateAppManager::CountWin();
}

void SendBackToLender(Player& player)
{
    // A loan is ended through the lender's squad, and only if that squad still lists the player as
    // loaned out.
    const Club* lender = FindClub(player._lastClubID);
    if (lender && lender->Squad().IsLoanedOutFromThisClub(player))
        lender->Squad().RetrieveLoan(player, true);
}

// Called once for the starters and once for the substitutes. The list is passed by value, so
// sending a player back to his lender cannot disturb the loop.
void ReportInjuries(const PostMatch& now, std::vector<Player*> players, bool started)
{
    for (Player* player : players) {
        // Empty places and fit players count as zero days out, and anything up to one day is
        // passed over.
        const int daysOut = player && player->IsInjured() ? player->GetEstimatedDaysLeftUntilRecovery() : 0;
        if (daysOut <= 1)
            continue;
        const bool endsLoan = player->IsOnLoan() && daysOut > kDaysOutThatEndALoan;
        // A substitute whose loan ends through the injury is sent back without a physiotherapist's
        // report; a starter gets both.
        if (started || !endsLoan)
            Post(now.Holder(StaffType::Physiotherapist), MessageType::PlayerInjured1,
                 {.delay = 1, .param1 = player->_pID});
        if (endsLoan) {
            // Rehab is for first-team players who stay, out for 31 days or more, at a club whose
            // medical level is 4 or lower. A loan player out for 35 days can still qualify, as his
            // loan ends only beyond 42.
            SendBackToLender(*player);
        } else if (player->_squadStatus == SquadStatus::FirstString && daysOut > kDaysOutThatCallForRehab &&
                   now.club._medicalLevel <= kBestMedicalLevelThatSendsAway) {
            Post(now.ManagerOr(StaffType::Physiotherapist), MessageType::ManagerRequestPlayerRehab,
                 NoOrYes({.delay = 3, .param1 = player->_pID, .param2 = StoreManager::GetPlayerRehabPrice(*player)}));
        }
    }
}

void GiveBoardsViewOfForm(const PostMatch& now)
{
    constexpr int kGames = 6;
    const int played = now.club.GetGamesPlayed();
    // Speaks after games 8, 16, 24 and so on. Zero has to be excluded separately, since it is a
    // multiple of eight too.
    if (played == 0 || played % kGamesBetweenBoardViews != 0 || now.user.GetTimeInCurrentJob() <= 7 ||
        !now.HasFixturesLeft() || now.form.Games() < kGames)
        return;
    const int points = now.form.PointsInLast(kGames);
    // The board speaks at 12 points or more and at 5 or fewer out of 18, but not to a chairman,
    // who is the board's own voice. Between 6 and 11 it stays silent.
    if (!now.user.IsChairman() && (points >= 12 || points <= 5))
        Post(now.club, points >= 12 ? MessageType::BoardPleasedWithForm : MessageType::BoardConcernedWithForm);
    if (points > 7)
        return;

    // Of the totals that get this far, 5 to 7 bring only a press question, and 4 or fewer add the
    // unrest headline.
    const bool dire = points <= 4;
    if (dire && !now.user.IsManager())
        SetPendingPreMatchQuestion(PreConferenceType::Points2);
    else
        SetPendingPreMatchQuestion(Random::Range(1, 100) <= 50 ? PreConferenceType::Points1
                                                               : PreConferenceType::Points3);
    if (dire)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::FansUnrest);
}

Aftermath ReactToWin(const PostMatch& now)
{
    // The smaller rank is the better, so a positive figure means the opponent stood higher. A side
    // in 20th place that beats the one in 2nd gets 18: enough for the headline and, unless the
    // user is the manager, for the day off.
    const int upset = now.ourRank - now.theirRank;
    if (upset > 17)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::ExceptionalResult, {.param1 = now.opponent._clubID});
    if (upset <= 10 || now.user.IsManager())
        return Aftermath::CarriesOn;
    Post(now.Manager(), MessageType::ManagerLadsPerformedWell);
    now.user.diary.SetTomorrowsEvent(DiaryEvent::training, static_cast<int>(TrainingIntensity::dayOff));
    return Aftermath::NothingMore;
}

bool StarBlamesTeamMates(const PostMatch& now)
{
    std::vector<Player*> eleven = now.LastEleven();
    if (eleven.empty() || !now.IsBetween(August, December) || !PercentChance(20))
        return false;
    // Lowest first, so that of two starters of one rating the later in the line-up counts as the better.
    SortBy(eleven, &Player::_overall);
    // After the sort the best players are at the end. With eleven starters this picks index 7 to
    // 10, one of the best four, while the blamed player is the weakest, at index 0.
    Player* star = eleven[Count(eleven) - 1 - Random::Range(0, std::min(Count(eleven), 4))];
    if (PercentChance(50))
        Post(star, MessageType::PlayerMoansAboutPlayer,
             OkayOr(ScriptLocalization::Squad, {.param1 = eleven.front()->_pID}));
    else
        Post(star, MessageType::PlayerComplainsTeam, OkayOr(ScriptLocalization::Squad));
    return true;
}

bool PlayerBlamesManagersMood(const PostMatch& now, const Staff& manager)
{
    // Nobody is picked while the manager's morale is 35 or more. The return value tells the caller
    // whether a player was found.
    Player* player = manager._morale < 35 ? PickAny(now.LastEleven()) : nullptr;
    Post(player, MessageType::ManagersMoodNotHelping,
         OkayOr(ScriptLocalization::ManagerProfile, {.delay = 2, .param1 = manager._staffID}));
    return player != nullptr;
}

bool BoardSacksManager(const PostMatch& now, Staff& manager)
{
    // All of these must hold, and a narrow defeat is never enough. The chance is rolled last, once
    // everything else fits.
    if (!now.IsBetween(December, April) || UserMorale().boardConfidenceInManager >= 40 ||
        now.club._boardStyle != Club::kErraticBoard || now.club.GetRankDifference() <= 5 || now.Margin() < 2 ||
        !PercentChance(30))
        return false;
    // The message reads the manager's ID after he has been fired, so the Staff object must outlive
    // the call to Fire.
    now.club.Staffing().Fire(&manager, true, false, true);
    Post(now.club, MessageType::BoardSacksManagerWithoutTelling, {.param1 = manager._staffID});
    return true;
}

bool ManagerResigns(const PostMatch& now, Staff& manager)
{
    // Low morale and low board confidence must coincide with a poor place. In a league of 20, the
    // second rank test holds from 18th down.
    const bool hopeless = manager._morale < 30 && UserMorale().boardConfidenceInManager < 30 &&
                          (now.PlacesBehind() > 5 || now.club._leagueRank > now.LeagueSize() - 3);
    // He leaves only if he is rated above both the club and the user.
    const bool canDoBetter =
        manager.GetRating() > now.club.GetClubRating() && manager.GetRating() > now.user.GetRating();
    if (manager.IsCaretaker() || !now.AtHome() || !now.IsBetween(November, May) || !hopeless || !canDoBetter)
        return false;
    Post(manager, MessageType::ManagerResignsUnhappy);
    return true;
}

bool ManagerBlamesPlayers(const PostMatch& now, Staff& manager)
{
    // The subtraction runs the other way round from ReactToWin, so it is positive when the club
    // lost to a lower-placed side. A team in 3rd beaten by the one in 12th gets 9 and the milder
    // message; from 11 on the attitude is blamed.
    const int upset = now.theirRank - now.ourRank;
    if (now.opponent._tier != now.club._tier || upset <= 7)
        return false;
    if (upset > 10)
        Post(manager, MessageType::ManagerNotHappyWithAttitude);
    else
        Post(manager, MessageType::ManagerNotHappyWithPerformance, OkayOr(ScriptLocalization::MeetTheManager));
    return true;
}

// At most one of the complaints is made, and the first one ends the sequence. The board's decision
// is tried before the manager's own, and a manager who has just gone no longer blames his players.
Aftermath ReactToDefeat(const PostMatch& now)
{
    now.ReportBlame();
    now.ReportLackOfEffort();
    if (StarBlamesTeamMates(now))
        return Aftermath::NothingMore;

    bool changeAtTheTop = false;
    if (Staff* manager = now.user.IsManager() ? nullptr : now.Manager()) {
        if (PlayerBlamesManagersMood(now, *manager))
            return Aftermath::NothingMore;
        changeAtTheTop = BoardSacksManager(now, *manager) || ManagerResigns(now, *manager);
        if (!changeAtTheTop && ManagerBlamesPlayers(now, *manager))
            return Aftermath::NothingMore;
    }
    now.ReportPoorStyle();
    return changeAtTheTop ? Aftermath::ChangeAtTheTop : Aftermath::CarriesOn;
}

// The stricter the manager, the likelier the fine.
// The user who is his own manager decides on fines himself.
void FineRedCards(const PostMatch& now)
{
    const Staff* manager = now.Manager();
    if (!manager || now.user.IsManager())
        return;
    std::vector<Player*> involved = now.LastEleven();
    Append(involved, now.squad.GetLastStartingSubs());
    for (Player* player : involved) {
        // A personality of 3 gives draws 0 to 7 out of 14, and from 6 upwards the fine is certain.
        // The ban is tested first, so a dismissal with a shorter ban is never fined.
        if (player && player->_lastMatchStats._redCards > 0 && player->GetBanDuration() >= kBanThatMayBringFine &&
            Random::Range(0, 14) < manager->_personality * 2 + 2)
            now.club.FinePlayerForBadDiscipline(*player);
    }
}

} // namespace

// Members are initialised in the order of their declaration, and IsLeagueMatch reads fixture, so
// fixture and opponent must stay declared before the ranks. Subtracting a rating from 100 makes a
// cup rank run the same way as a league place: a rating of 80 becomes 20, better than the 30 of a
// side rated 70.
PostMatch::PostMatch(Club& usersClub, Fixture& todaysFixture, Club& otherSide, int matchResult)
    : ClubSituation(usersClub), fixture(todaysFixture), opponent(otherSide), result(matchResult),
      form(club, RecentForm::kWholeSeason), ourRank(IsLeagueMatch() ? club._leagueRank : 100 - club.GetClubRating()),
      theirRank(IsLeagueMatch() ? opponent._leagueRank : 100 - opponent.GetClubRating())
{}

bool PostMatch::AtHome() const
{
    return fixture._homeTeam == &club;
}

bool PostMatch::IsLeagueMatch() const
{
    return fixture._fixtureType == FixtureType::League;
}

int PostMatch::Margin() const
{
    return std::abs(fixture._homeScore - fixture._awayScore);
}

bool PostMatch::IsVerdictWeek() const
{
    // Gives weeks 20, 26, 32 and so on, as far as the months allow.
    return week >= kFirstVerdictWeek && (week - kFirstVerdictWeek) % kWeeksBetweenVerdicts == 0 &&
           IsBetween(October, March);
}

void Club::CheckForPostMatchMessages(int result, int meddlingCost)
{
    // Does nothing when there is no game controller, no match today or a match between other
    // clubs.
    Fixture* fixture = GameController::Exists() ? GameController::Instance().GetTodaysFixture() : nullptr;
    if (fixture && fixture->Involves(_clubID))
        CheckForPostMatchMessages(*fixture, result, meddlingCost);
}

void Club::CheckForPostMatchMessages(Fixture& fixture, int result, int meddlingCost)
{
    Club* opponent = fixture._homeTeam == this ? fixture._awayTeam : fixture._homeTeam;
    if (!opponent)
        return;
    const PostMatch now(*this, fixture, *opponent, result);
    now.UnlockAchievements();
    now.UpdateRecords();
    if (now.Won()) {
        CelebrateWin(now);
    } else {
        now.ReportWinlessRun();
        now.ReportUnbeatenRun();
    }
    CheckForCompetitionMessages(result, fixture, now.ourRank, *opponent, now.theirRank);
    ReportInjuries(now, Squad().GetLastStartingEleven(), true);
    now.ReportInjuryCrisis();
    ReportInjuries(now, Squad().GetLastStartingSubs(), false);
    GiveBoardsViewOfForm(now);
    now.ReportBoringFootball();

    const Aftermath aftermath = now.Won() ? ReactToWin(now) : now.Lost() ? ReactToDefeat(now) : Aftermath::CarriesOn;
    if (aftermath == Aftermath::NothingMore)
        return;
    // Draws count here as well as defeats.
    if (!now.Won())
        FineRedCards(now);
    // After a change at the top, the trials go on only if the club was ranked above its opponent.
    if (aftermath == Aftermath::CarriesOn || now.ourRank < now.theirRank)
        ManagersLot::CountDownTrials(now);
    ManagersLot::ResentMeddling(now, meddlingCost);
    CheckForNextFixtureMessages();
}

void Club::FinePlayerForBadDiscipline(Player& player)
{
    Staff* manager = GetManager();
    if (!manager)
        return;
    Post(manager, MessageType::ManagerRedCard, {.param1 = player._pID});
    MoraleManager::AdjustStaffMoraleByPercentage(*this, StaffType::Manager, -5);
    MoraleManager::AdjustPlayersMorale(player, -5);
    // The fine is income for the club: a player on 10,000 a week pays 20,000.
    Finances().ReceiveFunds(kWeeksWagesFined * player._wages);
}

/*
 * Decides day by day which messages, headlines and press questions the user's club produces.
 * Club::CheckDailyMessage builds one ClubSituation and hands it to each rule in the all-year
 * table, then to the playing-season table unless it is June or July or the season is over. Rules
 * return nothing, so none can stop a later one. Many match a single date, and the count of days
 * with empty posts grows by one per run, so the check has to run once for every game day.
 */
#include "game/messages/generators/DailyMessages.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/clubs/RecentForm.h"
#include "game/competitions/domestic/League.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/YouthManager.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

namespace {

using enum DayOfWeek;

constexpr int kOldestHealthyAverageAge = 28;
constexpr int kRatingGapThatShowsStaffUp = 4;
constexpr int kDogfightRank = 20;
constexpr int kMoraleLostPerEmptyPost = 2;
constexpr int kDaysBeforeManagerIsJudged = 90;

void LetManagerPromoteYouth(const ClubSituation& now)
{
    // The comparison below relies on the order of the ManagerControl values: with Youth or a value
    // below it, the manager's promotions are checked.
    const bool decisionDay = now.today.Is(July, 1) || now.today.Is(August, 31);
    if (decisionDay && now.user._managerHireConditions <= ManagerControl::Youth && now.Manager())
        YouthManager::CheckManagerYouthPromotions(now.month);
}

void AnnounceRetirements(const ClubSituation& now)
{
    if ((now.month == May && now.day >= 20) || now.month == June)
        now.club.CheckForRetiringPlayersAndStaffMessages(now.today);
}

void RequestSquadBonus(const ClubSituation& now)
{
    if (!now.today.Is(July, 25) || !now.Manager())
        return;
    Post(now.user.IsManager() ? MessageSpeaker(now.club) : MessageSpeaker(now.Manager()),
         MessageType::ManagerRequestsBonus, {.param1 = Index(now.club.GetExpectedFinish())});
}

void AdviseOnFacilities(const ClubSituation& now)
{
    if (now.month != September || !now.IsOn(Tuesday, 25) || now.memory.IsSpendingLocked() || now.IsBuilding())
        return;
    const Club& club = now.club;
    const int lowestLevel = std::min({club._youthLevel, club._trainingLevel, club._facilitiesLevel});
    if (lowestLevel < Club::GetMaxFacilityTier() || club.CanUpgradeStadium())
        Post(now.club, MessageType::BoardUpgradeAdvice, OkayOr(ScriptLocalization::SeeFacilities));
}

void RemindOfIdleScout(const ClubSituation& now)
{
    Staff* scout = now.club.GetPermanentStaffMember(StaffType::HeadScout);
    if (now.today.Is(June, 15) && scout && TransferMarket::GetActiveScoutSearchCount(scout) == 0)
        Post(scout, MessageType::ScoutRequestInfo, NotNowOr(ScriptLocalization::PlayerSearch));
}

void BeginPreSeason(const ClubSituation& now)
{
    if (now.today.Is(June, 29))
        TrainingSettings::SetIntensityForPreSeason();
    if (!now.today.Is(June, 30))
        return;
    // Listed by preference: the first filled post speaks, so the manager does so only when the
    // other three are vacant.
    Staff* const speakers[] = {now.Holder(StaffType::SportsScientist), now.Holder(StaffType::HeadCoach),
                               now.club.GetAssistantManager(), now.Manager()};
    Post(FirstWhere(speakers, [](const Staff* staff) { return staff != nullptr; }), MessageType::PlayersPreseason);
}

void ComplainOfAgeingSquad(const ClubSituation& now)
{
    if (!now.today.Is(June, 15) && !now.today.Is(July, 15))
        return;
    // The age check covers the first team plus reserves; the Contains test keeps a reserve already
    // in the first team from being counted twice.
    std::vector<Player*> seniors = now.squad.GetFirstTeamSquad();
    for (Player* player : now.squad.GetPlayers()) {
        if (player->_squadStatus == SquadStatus::Reserves && !Contains(seniors, player))
            seniors.push_back(player);
    }
    int totalAge = 0;
    for (const Player* player : seniors)
        totalAge += player->GetAge();
    // Whole-number division drops the fraction: 25 players totalling 724 years average 28 and
    // pass, while 725 gives 29 and draws the complaint. Testing for an empty list first avoids
    // dividing by zero.
    if (seniors.empty() || totalAge / Count(seniors) <= kOldestHealthyAverageAge)
        return;
    Post(now.Manager(), MessageType::SquadAgetoHigh);
    MoraleManager::AdjustStaffMoraleByPercentage(now.club, StaffType::Manager, -5);
}

void OpenTheSeason(const ClubSituation& now)
{
    if (now.month != July || !now.IsOn(Monday, 1, 7) || !now.Manager())
        return;
    // Reached once a season, on the first Monday of July, and only with a manager in post; the
    // intensity is set whatever the dressing room is like.
    TrainingSettings::SetIntensityForNewSeason();
    const float dressingRoom = now.squad.GetDressingRoomRating();
    if (dressingRoom < 35)
        Post(now.ManagerOrAssistant(), MessageType::ManagerCultureNotRight);
    else if (dressingRoom < 50)
        Post(now.ManagerOrAssistant(), MessageType::ManagerCultureVeryPoor);
}

void HearManagersStaffWishes(const ClubSituation& now)
{
    Staff* manager = now.club.GetPermanentStaffMember(StaffType::Manager);
    if (now.today.Is(June, 14) && manager && !now.user.IsManager())
        now.club.Staffing().CheckManagerWantsStaff(*manager);
}

void TalkOfProgress(const ClubSituation& now, MessageType concerned, MessageType pleased, MessageType satisfied)
{
    const League* league = now.club.GetCurrentLeague();
    if (!league || now.user.IsChairman())
        return;
    const int rank = now.club._leagueRank;
    // Covers the relegation places and the two above them: with 20 teams and 3 going down, ranks
    // 16 to 20 qualify.
    const bool nearTheDrop = rank > league->GetTeamCount() - league->GetRelegationCount(true) - 2;
    // Concern takes precedence, so in that league a club expected to finish 18th can sit 17th,
    // above expectation, and still hear it.
    if (now.PlacesBehind() > 3 || nearTheDrop)
        Post(now.club, concerned);
    else
        Post(now.club, rank == 1 || now.PlacesBehind() < 0 ? pleased : satisfied);
}

void ReportOnCulture(const ClubSituation& now)
{
    const RecentForm form(now.club, 6);
    if (form.Games() < 6)
        return;
    const float dressingRoom = now.squad.GetDressingRoomRating();
    // With six games counted, 9 points is half of the 18 on offer. Position, points and dressing
    // room must all be poor before the bad story runs; the good one ignores points.
    if (now.PlacesBehind() > 6 && form.Points() <= 9 && dressingRoom < 50) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::PoorCulture);
    } else if (now.PlacesBehind() <= 0 && dressingRoom > 60) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::GoodCulture);
        MaybeAskPress(PreConferenceType::PressConfQ1);
    }
}

void TakeStockInWinter(const ClubSituation& now)
{
    if (now.today.Is(December, 2)) {
        TalkOfProgress(now, MessageType::BoardProgressConcernsDec, MessageType::BoardProgressPleasedDec,
                       MessageType::BoardProgressSatisfiedDec);
    }
    if (now.today.Is(December, 15))
        ReportOnCulture(now);
    // Days 8 to 14 hold exactly one Monday, the second of the month, so this talk comes once. The
    // other seven-day spans in these rules work alike.
    if (now.month == January && now.IsOn(Monday, 8, 14)) {
        TalkOfProgress(now, MessageType::BoardProgressConcernsJan, MessageType::BoardProgressPleasedJan,
                       MessageType::BoardProgressSatisfiedJan);
    }
}

void AdmitRelegationFears(const ClubSituation& now)
{
    if (now.user.IsManager() || now.club._leagueRank < kDogfightRank)
        return;
    if (now.month == January && now.IsOn(Sunday, 8, 14))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerAdmitsWeInDogFight);
    if (now.month == February && now.IsOn(Sunday, 1, 7))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerAdmitsRelegationFears);
}

void OfferHints(const ClubSituation& now)
{
    if (now.today.Is(July, 31))
        Post(now.club, MessageType::Hints, OkayOr(ScriptLocalization::ViewHints));
}

void HearUnhappyPlayers(const ClubSituation& now)
{
    if (IsOneOf(now.month, July, January) && now.IsOn(Monday, 1, 7))
        MoraleManager::SeasonPlayerMoraleChecks();
}

bool IsShownUp(const Staff* staff, const Staff* by)
{
    // A tie on the gap is not enough: a 60 is shown up by a 65 but not by a 64. A vacant post on
    // either side gives false, so callers may read the staff ID after a true result.
    return staff && by && staff->GetRating() + kRatingGapThatShowsStaffUp < by->GetRating();
}

void QuestionWeakStaff(const ClubSituation& now)
{
    if (IsOneOf(now.month, August, January) && now.IsOn(Monday, 12, 18)) {
        const Staff* scout = now.Holder(StaffType::HeadScout);
        if (Staff* critic = now.ManagerOrAssistant(); IsShownUp(scout, critic))
            Post(critic, MessageType::ScoutNotGoodEnough, {.param1 = scout->_staffID});
    }
    if ((now.month == July && now.IsOn(Monday, 19, 25)) || (now.month == March && now.IsOn(Monday, 12, 18))) {
        const Staff* commercialManager = now.Holder(StaffType::CommercialManager);
        if (IsShownUp(commercialManager, now.Manager()))
            Post(now.club, MessageType::CommercialManNotGoodEnough, {.param1 = commercialManager->_staffID});
    }
}

void ComplainOfBloatedSquad(const ClubSituation& now)
{
    if (!now.today.Is(January, 2) && !now.today.Is(July, 2))
        return;
    const int players = now.squad.GetPlayerCount() + now.squad.GetNumLoanedPlayers();
    const int wanted = now.squad.GetTargetSquadSize();
    if (players <= wanted)
        return;
    const MessageType type = now.Holder(StaffType::U23Manager) ? MessageType::TooManyPlayersU23ManagerHired
                                                               : MessageType::TooManyPlayersNoU23Manager;
    Post(now.club, type, {.param1 = players, .param2 = wanted});
}

// A chairman who leaves key posts empty hears of it every fortnight, and loses his manager after eight weeks.
void ComplainOfEmptyPosts(const ClubSituation& now)
{
    // With no permanent manager there is nobody to complain, so the number of empty posts is taken
    // as 0 and the run of days starts afresh.
    Staff* manager = now.club.GetPermanentStaffMember(StaffType::Manager);
    const int emptyPosts = manager ? now.club.Staffing().GetNumKeyStaffRolesUnfilled() : 0;
    int& days = now.memory.DaysWithoutKeyStaff;
    days = emptyPosts > 0 ? days + 1 : 0;
    // Zero has to be ruled out by itself because 0 % 14 is also 0.
    if (days == 0 || days % 14 != 0)
        return;
    // Each 56th day is also a 14th and a 28th, so it is tested first; it brings only the
    // resignation message, with no morale loss.
    if (days % 56 == 0) {
        Post(manager, MessageType::ManagerQuitsNoStaff);
        return;
    }

    const bool teamIsUncoached = !StaffController::IsReal(now.club.GetAssistantManager()) ||
                                 !now.club.GetPermanentStaffMember(StaffType::HeadCoach);
    // Of the fortnights left, the captain speaks on days 28 and 140 if a coaching post is vacant;
    // day 84 is a multiple of 42 and goes to the manager, as do 14, 42 and 70.
    if (days % 28 == 0 && days % 42 != 0 && teamIsUncoached)
        Post(now.squad.GetCaptain(), MessageType::KeyStaffNotInPlacePlayer);
    else
        Post(manager, MessageType::KeyStaffInPlace);
    // Three empty posts give -6, applied alike to staff, players and the fans' confidence.
    const float loss = -kMoraleLostPerEmptyPost * emptyPosts;
    MoraleManager::AdjustAllStaffMoraleByPercentage(now.club, loss);
    MoraleManager::AdjustAllPlayersMoraleByPrecentage(now.club, loss);
    MoraleManager::UpdateFansConfidenceInYou(loss);
}

void HoldUserToAccount(const ClubSituation& now)
{
    if (now.user.IsChairman()) {
        ComplainOfEmptyPosts(now);
        return;
    }
    DailyMessages::WarnOfOverspending(now);
    DailyMessages::WarnOfPoorFinances(now);
}

bool WasAGoodMonth(const RecentForm& form, bool onTarget)
{
    const bool lostLast = form.ResultOf(0) == RecentForm::Result::Defeat;
    // Last result and standing settle it when they agree: no defeat while on target is good, a
    // defeat while behind is bad. Otherwise the average decides: 6 points from 4 games (1.5) are
    // enough on target after a defeat, but not off target without one.
    if (lostLast != onTarget)
        return onTarget;
    return form.PointsPerGame() >= (onTarget ? 1.4f : 1.6f);
}

void HoldMonthlyTalk(const ClubSituation& now)
{
    // A 30-day month gives 24, so the Friday must fall on 24 to 30, the last one of the month.
    const int firstOfLastSevenDays = Date::DaysInMonth(now.today.Year(), now.month) - 6;
    if (now.user.IsManager() || !now.IsBetween(November, April) || !now.IsOn(Friday, firstOfLastSevenDays))
        return;
    const RecentForm form(now.club, 4);
    Staff* manager = now.Manager();
    if (!form.LastWasCompetitive() || !manager || manager->GetTimeInJob() < kDaysBeforeManagerIsJudged)
        return;
    Post(manager, MessageType::TalkToManagerMonthly,
         {.param1 = WasAGoodMonth(form, now.club.GetRankDifference() <= 0)});
}

void RunU23Week(const ClubSituation& now)
{
    if (now.IsOn(Monday) && now.IsBetween(September, April))
        now.club.CheckForU23Game();
    // The Friday alert hangs on the opponent ID alone, not on the months above; -1 means none is
    // set.
    if (now.IsOn(Friday) && now.user.U23OpponentClubID != -1)
        now.club.SendU21MatchAlert();
}

// The leagues are over by the middle of May, so this reminder does not wait for a match.
void RemindOfLeavingScholars(const ClubSituation& now)
{
    if (now.today.Is(May, 31)) {
        Post(now.Holder(StaffType::AcademyManager), MessageType::AcademyManagerRemind,
             OkayOr(ScriptLocalization::ViewPlayers));
    }
}

using Rule = void (*)(const ClubSituation&);

constexpr Rule kAllYearRules[] = {
    DailyMessages::WarnOfAdministration,
    LetManagerPromoteYouth,
    AnnounceRetirements,
    RequestSquadBonus,
    AdviseOnFacilities,
    RemindOfIdleScout,
    BeginPreSeason,
    ComplainOfAgeingSquad,
    OpenTheSeason,
    HearManagersStaffWishes,
    TakeStockInWinter,
    AdmitRelegationFears,
    OfferHints,
    HearUnhappyPlayers,
    QuestionWeakStaff,
    ComplainOfBloatedSquad,
    HoldUserToAccount,
    RemindOfLeavingScholars,
};

constexpr Rule kPlayingSeasonRules[] = {
    HoldMonthlyTalk,
    DailyMessages::ReportOnTrainingAfterDefeat,
    RunU23Week,
    DailyMessages::SuggestInvestment,
    DailyMessages::UrgeImprovements,
    DailyMessages::SuggestLowerPrices,
    DailyMessages::RiskTrainingInjury,
    DailyMessages::QuestionTrainingIntensity,
    DailyMessages::ReportOnFitnessBeforeMatch,
};

} // namespace

void Club::CheckDailyMessage()
{
    const ClubSituation now(*this);
    for (Rule rule : kAllYearRules)
        rule(now);
    // HasFinishedSeason stays false for a week after the last match, so rules that look back at
    // that match still get their turn.
    if (now.IsBetween(June, July) || now.HasFinishedSeason())
        return;
    for (Rule rule : kPlayingSeasonRules)
        rule(now);
}

/*
 * Produces the reports and requests that come from training, fitness and preparation for the next
 * match. The DailyMessages functions test the weekday or the days left before a match themselves,
 * so they expect to be called every day. Several messages leave the current week in now.memory,
 * and IsFreeAfter uses it to space them out. Club::CheckTrainingFocus stands apart: it also
 * changes the user's training focus when he is not the manager.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/RecentForm.h"
#include "game/core/Fixture.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/generators/DailyMessages.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/morale/InjuryData.h"

#include <utility>

namespace {

using Intensity = TrainingSettings::TrainingIntensity;
using Focus = TrainingSettings::TrainingFocus;

constexpr int kPlayersWhoSetTheMood = 12;
constexpr int kTrainingInjuryOdds = 75;
// Out of kTrainingInjuryOdds, so 24, about 11 and 4 per cent. The entries must follow the order of
// the intensities, with the relaxed one last.
constexpr int kTrainingInjuryChances[] = {18, 8, 3}; // By intensity, each Thursday.
constexpr float kFitSquad = 70;
constexpr float kExhausted = 30;
constexpr float kFitnessThatCallsForCamp = 55;
constexpr float kFitnessThatRaisesQuestions = 65;
constexpr int kDaysThatFocusLooksAhead = 7;
/// The week's questions are heard the day after the Monday that raises them.
constexpr int kDaysUntilHeard = 1;

// By focus.
constexpr MessageType kFocusMessages[] = {
    MessageType::ManagerWantsFocusDefending, MessageType::ManagerWantsFocusPossession,
    MessageType::ManagerWantsFocusAttacking, MessageType::ManagerWantsFocusFinishing};

std::vector<Player*> Uninjured(const std::vector<Player*>& players)
{
    return Filter(players, [](const Player* player) { return !player->IsInjured(); });
}

// Needs at least one player.
float Average(const std::vector<Player*>& players, float Player::*measure)
{
    float total = 0;
    for (const Player* player : players)
        total += player->*measure;
    return total / Count(players);
}

// Each upper limit belongs to the lower band: exactly 75 is good and exactly 60 is okay, while 45
// is still okay.
MessageType MoodReport(float morale)
{
    if (morale > 75)
        return MessageType::ManagerTrainingVeryGood;
    if (morale > 60)
        return MessageType::ManagerTrainingGood;
    return morale >= 45 ? MessageType::ManagerTrainingOkay : MessageType::ManagerTrainingPoor;
}

std::vector<MessageType> FittingTrainingReports(const ClubSituation& now)
{
    // This reorders the squad's own list, and the new order outlasts the call. Taking the first
    // twelve below yields the best players only if GetPlayers keeps that order.
    SortByDescending(now.squad.allPlayers, &Player::GetRoundedOverallRating);
    std::vector<Player*> leaders = Uninjured(now.squad.GetPlayers());
    // Taking the smaller count keeps resize from padding a short list with null players, which
    // Average would then dereference.
    leaders.resize(std::min(Count(leaders), kPlayersWhoSetTheMood));

    std::vector<MessageType> reports;
    if (!leaders.empty())
        reports.push_back(MoodReport(Average(leaders, &Player::_morale)));
    if (now.HasInjuryCrisis())
        reports.push_back(MessageType::ManagerTrainingInjuries);
    // Added unconditionally, so the caller always has at least one report to pick from.
    reports.push_back(MessageType::ManagerTrainingGeneric1);
    if (!now.user.IsManager())
        reports.push_back(MessageType::ManagerTrainingGeneric2);
    reports.push_back(MessageType::ManagerTrainingGeneric3);
    return reports;
}

void FlagExhaustedPlayers(const ClubSituation& now, const std::vector<Player*>& regulars)
{
    Staff* scientist = now.club.GetPermanentStaffMember(StaffType::SportsScientist);
    const std::vector<Player*> stars = now.squad.GetTopPlayers();
    for (const Player* player : regulars) {
        if (player->_fitness >= kExhausted)
            continue;
        // For one of the top players the scientist asks for a decision; for the others he only
        // reports the low fitness.
        if (Contains(stars, player)) {
            Post(scientist, MessageType::SportsScientistPlayerFitnessboostrequest,
                 TwoButtons(ScriptLocalization::BtnNo, ScriptLocalization::ButtonOkay, {.param1 = player->_pID}));
        } else {
            Post(scientist, MessageType::SportsScientistPlayerFitnessLow, {.param1 = player->_pID});
        }
    }
}

// Returns true only if the request was posted, which keeps the question about the scientist off
// the same day.
bool RequestFitnessCamp(const ClubSituation& now, float fitness)
{
    if (fitness >= kFitnessThatCallsForCamp || !now.IsFreeAfter(6, now.memory.TrainingCampMessageShown))
        return false;
    // The request is made only if the camp can be booked today. The week is stamped after posting,
    // so a day without a free slot does not use up the waiting time.
    const auto bookable = DiaryManager::GetPotentialEventsForDay(now.user.diary.thisMonthsDiary, now.today, false);
    if (!Contains(bookable, DiaryEvent::squadRecoveryResort))
        return false;
    Post(now.ManagerOr(StaffType::HeadCoach), MessageType::ManagerRequestFitnessCamp,
         NoOrYes({.param1 = StoreManager::GetBasePrice(StoreManager::PurchaseID::FitnessCamp)}));
    now.memory.TrainingCampMessageShown = now.week;
    return true;
}

void QuestionSportsScientist(const ClubSituation& now, float fitness)
{
    const Staff* scientist = now.club.GetPermanentStaffMember(StaffType::SportsScientist);
    // Doubts arise only if the scientist is rated more than four below the club: at a club rated
    // 70, a 65 is questioned and a 66 is not.
    if (fitness >= kFitnessThatRaisesQuestions || !now.IsFreeAfter(3, now.memory.SportsScientistMsgShown) ||
        !scientist || scientist->GetRating() >= now.club.GetClubRating() - 4)
        return;
    Post(now.ManagerOrAssistant(), MessageType::ManagerConcernsSportsS);
    now.memory.SportsScientistMsgShown = now.week;
}

bool IsShortOfGoals(const Club& club)
{
    constexpr int kGames = 4;
    const RecentForm form(club, kGames);
    // Fewer than four goals in four games, that is, less than one a game. Both counts must be
    // reached, so a short record is never taken for a lack of goals.
    return club.GetGamesPlayed() >= kGames && form.Games() == kGames && form.GoalsScored() < kGames;
}

// The first rule that fits wins, so a stronger opponent is met by defending whatever his style.
// Home advantage is worth one point: a lead of 3 calls for defence away, but not at home.
Focus FocusAgainst(const Club& club, const Club& opponent, bool atHome)
{
    const int theirLead = opponent.GetClubRating() - club.GetClubRating();
    if (theirLead > (atHome ? 3 : 2))
        return Focus::Defending;
    if (opponent._playingStyle == PlayStyle::Possession)
        return Focus::Possession;
    if (theirLead < -2 || IsShortOfGoals(club))
        return Focus::Finishing;
    return atHome ? Focus::Attacking : Focus::Possession;
}

} // namespace

void DailyMessages::ReportOnTrainingAfterDefeat(const ClubSituation& now)
{
    if (!now.IsOn(DayOfWeek::Thursday) || !now.HasFixturesLeft())
        return;
    // With a single match in view the losing run cannot exceed one, so the test below simply asks
    // whether the last match was lost.
    const RecentForm form(now.club, 1);
    if (!form.LastWasCompetitive() || form.LosingRun() != 1 || !PercentChance(40) || !now.Manager())
        return;
    // Each fitting report is one entry in the list. The one about the week's drills also carries
    // the current focus; the others carry -1.
    const MessageType report = Random::Pick(FittingTrainingReports(now));
    // The week's drills are the work chosen for it, and the report names them as they were when it was made.
    Post(now.ManagerOr(StaffType::HeadCoach), report,
         {.param1 = report == MessageType::ManagerTrainingGeneric1 ? now.user.TrainingFocus : -1});
}

void DailyMessages::RiskTrainingInjury(const ClubSituation& now)
{
    // The clamp keeps the index inside the table whatever value is stored for the intensity.
    const int chances = kTrainingInjuryChances[std::clamp(now.user.trainingIntensity, 0, Index(Intensity::Relaxed))];
    if (!now.IsOn(DayOfWeek::Thursday) || Random::Range(0, kTrainingInjuryOdds) >= chances)
        return;
    const std::vector<Player*> training = Uninjured(now.squad.GetPlayers());
    Player* victim = PickAny(training);
    if (!victim)
        return;
    victim->InjurePlayer(InjuryData::GetRandomInjury(true));
    Post(now.Holder(StaffType::Physiotherapist), MessageType::PlayerInjuredTraining, {.param1 = victim->_pID});
    // Very intense training of a squad that is already fit, above 70 on average, draws a complaint
    // on top of the injury.
    if (now.Trains(Intensity::VeryIntense) && now.squad.GetSquadFitness() > kFitSquad)
        Post(PickAny(training), MessageType::PlayerMoansAboutTrainingToHard);
}

void DailyMessages::QuestionTrainingIntensity(const ClubSituation& now)
{
    UserMessageData& memory = now.memory;
    if (now.Trains(Intensity::Relaxed) && now.IsBetween(September, March) &&
        now.IsFreeAfter(4, memory.PlayerMoansAboutTrainingMsgShown) && now.squad.GetSquadFitness() < kFitSquad) {
        // The week is stamped only when someone was there to speak, so an empty list does not
        // start the waiting time. The scientist's advice below works the same way.
        if (Player* regular = PickAny(now.squad.GetFirstStringPlayers())) {
            Post(regular, MessageType::PlayersMoansAboutTrainingToRelaxed);
            memory.PlayerMoansAboutTrainingMsgShown = now.week;
        }
    }
    if (now.Trains(Intensity::VeryIntense) && now.IsFreeAfter(4, memory.SportsScientistTrainingAdviceMsgShown) &&
        now.HasInjuryCrisis()) {
        if (Staff* scientist = now.Holder(StaffType::SportsScientist)) {
            Post(scientist, MessageType::SportsScientistTrainingAdvice);
            memory.SportsScientistTrainingAdviceMsgShown = now.week;
        }
    }
}

void DailyMessages::ReportOnFitnessBeforeMatch(const ClubSituation& now)
{
    const bool seasonUnderWay = now.IsBetween(September, May) || (now.month == August && now.day >= 15);
    const Fixture* next = FixtureManager::GetNextFixtureForClub(&now.club);
    const std::vector<Player*> regulars = Uninjured(now.squad.GetFirstStringPlayers());
    // Average divides by the number of players, so an empty list must be turned away before it is
    // called.
    if (!seasonUnderWay || !next || regulars.empty())
        return;
    const int daysToGo = next->_matchDate - now.today;
    const float fitness = Average(regulars, &Player::_fitness);
    // Exact days, not limits: exhausted players are reported three days before the match, the
    // squad's fitness two days before.
    if (daysToGo == 3)
        FlagExhaustedPlayers(now, regulars);
    // The second call runs only if no camp was requested.
    if (daysToGo == 2 && !RequestFitnessCamp(now, fitness))
        QuestionSportsScientist(now, fitness);
}

void Club::CheckTrainingFocus(const Fixture* nextFixture)
{
    if (!nextFixture || nextFixture->_matchDate - Today() > kDaysThatFocusLooksAhead)
        return;
    if (User().IsManager()) {
        // A match on the day he hears the question leaves no week to work on anything before it.
        if (nextFixture->_matchDate - Today() > kDaysUntilHeard)
            Post(GetStaffMember(StaffType::HeadCoach), MessageType::ManagerFocusTraining);
        return;
    }
    const bool atHome = nextFixture->_homeTeam == this;
    const Club* opponent = atHome ? nextFixture->_awayTeam : nextFixture->_homeTeam;
    if (!opponent || !GetManager())
        return;
    // The index picks the message as well, so kFocusMessages must follow the order of the
    // TrainingFocus values.
    const int focus = Index(FocusAgainst(*this, *opponent, atHome));
    // Stores the new focus and compares it with the old one in a single step, so the manager
    // speaks only when the focus changes.
    if (std::exchange(User().TrainingFocus, focus) != focus)
        Post(GetManager(), kFocusMessages[focus]);
}

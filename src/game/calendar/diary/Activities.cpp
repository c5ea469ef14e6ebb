/*
 * Holds the figures of the diary's events and applies one day's entry to the user's club.
 * RunActivity books the cost first and then branches: recovery and training change each squad
 * player directly, while other events go to GoOnActivity, which calls the matching StoreManager
 * operation and usually queues a message for the return. The getters read one table through RowOf,
 * so a price or duration is changed there alone.
 */
#include "base/Lists.h"
#include "game/calendar/diary/DiaryManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"

namespace {

// A table row may stop early, and its remaining columns are then zero. That is why a match, a
// friendly or a training day has no price and no effects here.
struct EventRow {
    DiaryEvent event{};
    int duration = 0;
    // Covers the activity and the rest after it: a training camp lasts 3 days and needs 5, which
    // leaves 2 days of rest.
    int daysNeeded = 0;
    int fitness = 0;
    float sharpness = 0;
    int morale = 0;
    int behaviour = 0;
    int price = 0; // Coins.
};

// clang-format off
constexpr EventRow kEvents[] = {
    //                                days needs fitness sharpness morale behaviour price
    {DiaryEvent::none,                  1,  1},
    {DiaryEvent::recovery,              1,  1},
    {DiaryEvent::training,              1,  1},
    {DiaryEvent::match,                 1,  0},
    {DiaryEvent::squadStaffLuxeryBreak, 3,  5,    30,     -5,      40,      5,     7500},
    {DiaryEvent::squadMoraleCamp,       2,  4,    -5,     -5,      40,      5,     4000},
    {DiaryEvent::squadRecoveryResort,   2,  4,    40,     -5,       5,      0,     4000},
    {DiaryEvent::managerAwayTrip,       1,  3,     0,      0,      30,      0,     3000},
    {DiaryEvent::teamBuildingBreak,     2,  4,    -5,     -5,      30,     15,     4000},
    {DiaryEvent::squadRehab,            1,  0,    30,      0,       0,      0,     3000},
    {DiaryEvent::staffBreak,            2,  4,     0,      0,      25,      0,     2500},
    {DiaryEvent::teamNightOut,          1,  3,    -5,     -5,      30,     10,     3000},
    {DiaryEvent::trainingCamp,          3,  5,    20,     20,      15,     10,     6000},
    {DiaryEvent::friendly,              1,  3},
};
// clang-format on

constexpr int kPercentOfPriceWhenPlanned = 60;
constexpr int kDailyCostPerCoin = 3; // In money, for a top-flight club.

// The defaults are neutral: no change of morale or sharpness, and the daily fitness gain as it is.
struct TrainingRow {
    float morale = 0;
    float sharpness = 0;
    // Scales the player's daily fitness gain: a day off doubles it, the hardest training leaves a
    // quarter.
    float fitnessMultiplier = 1;
    Colour colour{};
};

/// From a day off to high intensity.
constexpr TrainingRow kTraining[] = {
    {1.0f, -1.0f, 2.0f, Colour::Rgb(0x70AD47)},  {-0.5f, 0.5f, 1.0f, Colour::Rgb(0xFFFF00)},
    {0.25f, 2.0f, 1.0f, Colour::Rgb(0xFFCC66)},  {0.0f, 3.0f, 0.5f, Colour::Rgb(0xFFC000)},
    {-0.5f, 4.0f, 0.25f, Colour::Rgb(0xFF0000)},
};

constexpr Colour kRecoveryColour = Colour::Rgb(0xC6E0B4);
constexpr float kRecoveryMorale = -0.15f;
constexpr float kRecoveryFitnessMultiplier = 2.5f;
constexpr float kNeutralMorale = 70;
constexpr float kEffortPerMoralePoint = 0.002f;
constexpr float kSharpnessFromTrainingAlone = 75;

// Returns a copy, and a row of zeros for an event the table lacks, so callers need no check.
EventRow RowOf(DiaryEvent event)
{
    const EventRow* row = FindRow(kEvents, &EventRow::event, event);
    return row ? *row : EventRow();
}

// The parameter indexes the table directly, so its rows must stay in the order of
// TrainingIntensity. A value out of range gives the neutral row.
TrainingRow TrainingOf(const DiaryEntry& day)
{
    return day.eventParam >= 0 && day.eventParam < Count(kTraining) ? kTraining[day.eventParam] : TrainingRow();
}

/// Near 1; higher for a hard worker under a good sports scientist.
float Conditioning(const Player& player)
{
    return player.GetSportsScientistScalar() * player.GetWorkRateModifier();
}

void GoOnActivity(Club& club, DiaryEvent activity)
{
    // The delay equals the activity's duration, so the report on a three-day camp waits for 3 and
    // not for the moment of departure.
    const auto reportOnReturn = [activity](const MessageSpeaker& speaker, MessageType message) {
        TickerTapeList::NewMessage(speaker, message, {.delay = DiaryManager::GetActivityDuration(activity)});
    };
    switch (activity) {
    case DiaryEvent::squadStaffLuxeryBreak: StoreManager::DoLuxaryRetreat(); break;
    case DiaryEvent::squadMoraleCamp:
        StoreManager::DoMoraleCamp();
        // A user who manages the team hears from his captain; any other user hears from the
        // manager.
        reportOnReturn(User().IsManager() ? MessageSpeaker(club.Squad().GetCaptain()) : club.GetManager(),
                       MessageType::SquadMoraleCamp);
        break;
    case DiaryEvent::squadRecoveryResort:
        StoreManager::DoRecoveryResort();
        reportOnReturn(club.GetStaffMember(StaffType::HeadCoach), MessageType::SquadRecovery);
        break;
    case DiaryEvent::managerAwayTrip:
        StoreManager::DoManagerAwayTrip();
        // A manager thanks his director for the break; a user who is the manager had it himself.
        reportOnReturn(User().IsManager() ? nullptr : club.GetManager(), MessageType::ManagerAwayTrip);
        break;
    case DiaryEvent::teamBuildingBreak:
        StoreManager::DoTeamBuildingBreak();
        reportOnReturn(club.GetStaffWhoReportsToUser(), MessageType::TeamBuildingBreakReturn);
        break;
    case DiaryEvent::squadRehab: StoreManager::DoSquadRehab(); break;
    case DiaryEvent::staffBreak:
        reportOnReturn(club.GetStaffWhoReportsToUser(), MessageType::StaffBreakReturn);
        StoreManager::DoStaffBreak();
        break;
    case DiaryEvent::teamNightOut:
        reportOnReturn(club.GetStaffWhoReportsToUser(), MessageType::TeamNightOutReturn);
        StoreManager::DoTeamNightOut();
        break;
    case DiaryEvent::trainingCamp:
        reportOnReturn(club.GetStaffWhoReportsToUser(), MessageType::TrainingCampReturn);
        StoreManager::DoTrainingCamp();
        break;
    // Empty days, matches and friendlies come through here and have no effect of their own.
    default: break;
    }
}

} // namespace

void DiaryManager::RunActivity(DiaryEntry activity)
{
    Club* club = MyClub();
    if (!club)
        return;
    // Zero for events without a price, so ordinary days cost nothing. The sum already covers the
    // whole duration, so an activity must stand in the diary on its first day only, or it would be
    // charged and carried out again.
    club->Finances().AccrueOperatingCosts(GetActivityCostToClub(activity.todaysEvent));

    if (activity.todaysEvent == DiaryEvent::recovery) {
        for (Player* player : club->Squad().GetPlayers())
            ApplyRecoveryDay(*player);
    } else if (activity.todaysEvent == DiaryEvent::training) {
        const TrainingRow training = TrainingOf(activity);
        for (Player* player : club->Squad().GetPlayers())
            ApplyTrainingDay(*player, training.fitnessMultiplier, training.sharpness, training.morale);
    } else {
        GoOnActivity(*club, activity.todaysEvent);
    }
}

void DiaryManager::ApplyRecoveryDay(Player& forPlayer)
{
    // An injured player is left out altogether: his morale and sharpness stay as they are too.
    if (forPlayer.IsInjured())
        return;
    forPlayer.AdjustMorale(kRecoveryMorale);
    // Good conditioning helps both ways, as it multiplies the fitness gained and divides the
    // sharpness lost. At 1.25 a player gains a quarter more fitness and loses 0.8 of sharpness
    // instead of 1.
    const float conditioning = Conditioning(forPlayer);
    forPlayer.ApplyFitnessChange(conditioning * kRecoveryFitnessMultiplier * GetDailyFitnessChange(forPlayer));
    forPlayer.AdjustMatchSharpness(-1 / conditioning);
}

void DiaryManager::ApplyTrainingDay(Player& forPlayer, float fitnessMultiplier, float sharpnessChange,
                                    float moraleChange)
{
    if (forPlayer.IsInjured())
        return;
    // Exactly 1 at a morale of 70. A morale of 20 gives 1 - 0.002 * 50 = 0.9, and 100 gives 1.06.
    // It is read before the day's own morale change, which therefore affects only later days.
    const float effort = 1 - kEffortPerMoralePoint * (kNeutralMorale - forPlayer._morale);
    forPlayer.AdjustMorale(moraleChange);
    forPlayer.ApplyFitnessChange(GetDailyFitnessChange(forPlayer) * fitnessMultiplier * effort);

    const float conditioning = Conditioning(forPlayer);
    // A loss is divided by conditioning and a gain multiplied by it. The ceiling for gains moves
    // as well: at a conditioning of 1.2 training still helps up to a sharpness of 90. Beyond it a
    // day loses a full point, even one whose own change is zero.
    if (sharpnessChange < 0)
        forPlayer.AdjustMatchSharpness(effort * sharpnessChange / conditioning);
    else if (forPlayer.GetMatchSharpness() <= kSharpnessFromTrainingAlone * conditioning)
        forPlayer.AdjustMatchSharpness(effort * conditioning * sharpnessChange);
    else
        forPlayer.AdjustMatchSharpness(-1); // Only matches keep a player sharper than that.
}

float DiaryManager::GetDailyFitnessChange(const Player& forPlayer)
{
    // Falls with age: 100 / (11 + 9) = 5 at 22, and 100 / (16 + 9) = 4 at 32.
    return 100 / (forPlayer.GetAge() * 0.5f + 9);
}

void DiaryManager::HandleRefundIfApplicable(DiaryEvent activity)
{
    // Pays back the discounted price, not the full one: 2400 coins for a morale camp listed at
    // 4000. Events without a price give nothing back.
    if (const int refund = GetActivityIAPCost(activity, true); refund > 0)
        User().AddCoins(refund, CoinsEarnedMethod::InGame, true);
}

int DiaryManager::GetActivityDuration(DiaryEvent activity)
{
    return RowOf(activity).duration;
}

int DiaryManager::GetDaysNeededForActivity(DiaryEvent activity)
{
    return RowOf(activity).daysNeeded;
}

int DiaryManager::GetFitnessChange(DiaryEvent fromEvent)
{
    return RowOf(fromEvent).fitness;
}

float DiaryManager::GetSharpnessChange(DiaryEvent fromEvent)
{
    return RowOf(fromEvent).sharpness;
}

int DiaryManager::GetMoraleChange(DiaryEvent fromEvent)
{
    return RowOf(fromEvent).morale;
}

int DiaryManager::GetBehaviourChange(DiaryEvent fromEvent)
{
    return RowOf(fromEvent).behaviour;
}

int DiaryManager::GetActivityIAPCost(DiaryEvent activity, bool withDiscount)
{
    const int price = RowOf(activity).price;
    // Multiplies before dividing, because 60 / 100 in whole numbers would be 0. A price of 7500
    // becomes 4500.
    return withDiscount ? price * kPercentOfPriceWhenPlanned / 100 : price;
}

int DiaryManager::GetActivityCostToClub(DiaryEvent activity)
{
    const EventRow row = RowOf(activity);
    // At least 1, since it is divided by below. Without a club the top-flight figure is given.
    const int tier = MyClub() ? std::max(MyClub()->GetTier(true), 1) : 1;
    // A training camp costs 6000 * 3 * 3 = 54000 in the top tier and half of that, 27000, in the
    // second.
    return row.price * kDailyCostPerCoin * row.duration / tier;
}

Colour DiaryManager::GetTrainingIntensityColour(const DiaryEntry& diaryEntry)
{
    // Recovery has no intensity, so its colour stands outside the training table. Events other
    // than these two get the default colour.
    if (diaryEntry.todaysEvent == DiaryEvent::recovery)
        return kRecoveryColour;
    return diaryEntry.todaysEvent == DiaryEvent::training ? TrainingOf(diaryEntry).colour : Colour();
}

/*
 * Runs what falls due at a club by the day, week, month, year and season, handing much of the work
 * to its finance, staff and squad controllers. The budget methods share one margin: the check
 * counts the days on which the wage bill or the transfer spending goes past it, while the queries
 * ask beforehand how far the club may go, so both must keep the same comparisons. Once a week,
 * players may also take on the head coach's play style.
 */
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>

namespace {

constexpr float kJulyBudgetMargin = 0.2f;
constexpr int kLoanTargetsMailDelay = 3;
constexpr int kWageChangePercent = 20;
constexpr int kTopTierWageChangePercent = 50;
constexpr int kAgeThatLearnsAtOnce = 14;

// A computer club's board looks at its manager the sooner, the less patient it is.
struct StaffReviewDate {
    int month;
    int leastBoardStyle;
    int review;
};
// A row applies from its board style upwards, so the rows add up: style 5 is reviewed in all three
// months, style 3 in December and January, style 2 in January alone and style 1 in none.
constexpr StaffReviewDate kStaffReviews[] = {{November, 5, 1}, {December, 3, 2}, {January, 2, 3}};

void RetireBadlyInjuredPlayers(Club& club)
{
    // The loop walks its own copy of the list, so releasing a player cannot upset the iteration.
    const std::vector<Player*> players = club.Squad().GetPlayers();
    for (auto each = players.rbegin(); each != players.rend(); ++each) {
        Player& player = **each;
        if (!player.CheckForInjuryRetirement())
            continue;
        Staff& inNewCareer = StaffController::CreateStaffMemberFromPlayer(player);
        player.SetRetiring(true);
        club.Squad().ReleasePlayer(player, false);
        TickerTapeList::NewMessage(inNewCareer, MessageType::PlayerRetiresDueToInjury, {.param1 = player._pID});
    }
}

// A change made during the day starts the count, but only a new day adds to it.
void CountDaysOver(int& days, bool overBudget, bool newDay)
{
    // Going over during the day makes the count 1 and further calls that day leave it there; the
    // next daily check makes it 2. A single call within budget wipes the count.
    if (!overBudget)
        days = 0;
    else if (newDay || days == 0)
        ++days;
}

void MailWageChange(const Club& club)
{
    if (Today().Year() <= DateManager::startYear || club._lastTier == club._tier)
        return;
    const MailType type = club._lastTier < club._tier ? MailType::RelegationWageFall : MailType::PromotionWageRise;
    // The higher of the two tiers decides: a move between 1 and 2 gives 50 in either direction, a
    // move between 2 and 3 gives 20.
    const int percent = std::min(club._lastTier, club._tier) == 1 ? kTopTierWageChangePercent : kWageChangePercent;
    MailManager::AddMail(type, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .value1 = percent});
}

void TakeInYouth(Club& club)
{
    const auto promote = [&] { club.Squad().PromoteYouthPlayer(PlayerRole::None, false); };
    // The draw decides only the first youth. A rating above 77 brings a second without luck, and
    // an under-23 manager adds one at any rating.
    const int draw = Random::Range(0, 100);
    const bool strongSquad = club.GetClubRating() > 64;
    if (draw < (strongSquad ? 40 : 30))
        promote();
    if (strongSquad && club.GetClubRating() > 77)
        promote();
    if (club.GetStaffMember(StaffType::U23Manager))
        promote();
}

// Time served before the career began does not count.
template <class Person>
int DaysAtClub(const Person& person)
{
    // Thirty days into the career, someone whose contract is older than it counts 30 days.
    const Date careerStart = DateManager::GetGameStartDate();
    return person.ContractStartDate() < careerStart ? Today() - careerStart : person.GetTimeInJob();
}

bool CanLearn(PlayStyle present, PlayStyle taught)
{
    switch (present) {
    case PlayStyle::Possession: return taught == PlayStyle::Counter;
    case PlayStyle::LongBall: return taught == PlayStyle::Direct || taught == PlayStyle::Counter;
    case PlayStyle::Direct:
    case PlayStyle::Counter: return taught != present;
    default: return false;
    }
}

} // namespace

void Club::DailyUpdate(DayOfWeek dayOfWeek)
{
    const bool myClub = IsMyClub(this);
    Staffing().ProcessStaffActions(myClub);
    if (dayOfWeek == DayOfWeek::Monday || dayOfWeek == DayOfWeek::Thursday)
        _oldRank = _leagueRank;
    if (myClub) {
        CheckBudgets(true);
        RetireBadlyInjuredPlayers(*this);
        Squad().CheckLoanedPlayersForLongInjuries();
    }
    if (dayOfWeek == DayOfWeek::Monday)
        CheckPlayerPlayStylesAgainstCoach();
}

void Club::WeeklyUpdate()
{
    Finances().UpdateWeeklyFinances();
}

void Club::MonthlyUpdate()
{
    const int month = Today().Month();
    for (const StaffReviewDate& date : kStaffReviews) {
        if (month == date.month && _boardStyle >= date.leastBoardStyle)
            Staffing().StaffReview(date.review);
    }
    if (month == February)
        Squad().RenegotiateContracts();
    if (month == December)
        Squad().ForceReleaseSurplus();
    // The rating is cached, so it is worked out afresh after the steps above may have changed the
    // squad.
    UpdateClubRating();
}

void Club::EndOfYearUpdate()
{
    Squad().RetrieveLoans(true);
}

void Club::StartOfSeasonUpdate()
{
    // Whoever `DetermineRetirees` picks now cannot be retired by this same update, because
    // `RetirePlayers` has already run.
    Squad().RetirePlayers();
    Squad().ResolveContracts();
    Squad().DetermineRetirees();
    if (IsMyClub(this))
        MailWageChange(*this);
    else
        TakeInYouth(*this);
}

float Club::GetBudgetMargin() const
{
    return GetBudgetMargin(Today());
}

float Club::GetBudgetMargin(Date day) const
{
    // Outside July a style 1 board gives 0.09 and a style 5 board 0.05.
    return day.Month() == July ? kJulyBudgetMargin : (6 - _boardStyle) * 0.01f + 0.04f;
}

bool Club::StaysWithinBudgets(int64_t weeklyWageRise, int64_t spending) const
{
    const FinanceController& finances = Finances();
    // The tighter day counts, because the July margin ends overnight: on 31 July a style 5 board
    // allows 0.2 today but 0.05 tomorrow, so 0.05 is used.
    const float margin = std::min(GetBudgetMargin(Today()), GetBudgetMargin(Today().AddDays(1)));
    const int64_t bill = finances.GetTotalWageBill(true) + weeklyWageRise;
    const int64_t fundsLeft = finances.GetRemainingTransferBudget(true) - spending;
    // Both tests are the exact opposites of those in `CheckBudgets`, so landing right on a limit
    // is still within it.
    return (1 + margin) * finances.GetWeeklyWageBudget() >= static_cast<float>(bill) &&
           fundsLeft >= -ToInt(margin * finances._transferBudget);
}

int Club::GetWageOverspendAllowed() const
{
    // The bill is over by a whole number of pounds, and within the margin up to its whole part.
    return static_cast<int>(GetBudgetMargin() * Finances().GetWeeklyWageBudget());
}

int Club::GetTransferOverspendAllowed() const
{
    // A budget of 1,000,000 at a margin of 0.05 may be overspent by 50,000. The daily check rounds
    // in the same way, so the two agree.
    return ToInt(GetBudgetMargin() * Finances()._transferBudget);
}

bool Club::BoardAllowsLoanee(int weeklyWage) const
{
    // Passing no spending still tests the transfer budget, so a club already too far over it is
    // refused even if the wage fits.
    return User().IsChairman() ||
           (weeklyWage <= Finances().GetRemainingWageBudget(true) && StaysWithinBudgets(weeklyWage, 0));
}

void Club::CheckBudgets(bool newDay)
{
    const FinanceController& finances = Finances();
    const float margin = GetBudgetMargin();
    const bool overWages = (1 + margin) * finances.GetWeeklyWageBudget() < finances.GetTotalWageBill(true);
    const bool overTransfers = finances.GetRemainingTransferBudget(true) < -ToInt(margin * finances._transferBudget);
    CountDaysOver(UserMsgData().DaysOverBudget, overWages, newDay);
    CountDaysOver(UserMsgData().DaysOverTransferBudget, overTransfers, newDay);
}

void Club::CheckPlayerPlayStylesAgainstCoach()
{
    const Staff* coach = GetStaffMember(StaffType::HeadCoach);
    if (!coach)
        return;
    const int coachDays = DaysAtClub(*coach);
    if (coachDays < daysTakenToChangePlayStyleMultiplier / 2)
        return;

    const int taught = coach->GetPreferredPlaystyle(false);
    const auto learns = [&](const Player& player) {
        if (!CanLearn(static_cast<PlayStyle>(player._preferredPlaystyle), static_cast<PlayStyle>(taught)))
            return false;
        // Each year of age above 14 costs 30 days, so a player of 20 needs 180, served by both him
        // and the coach. From 14 down, the coach's minimum of 60 days is enough.
        const int daysNeeded = (player.GetAge() - kAgeThatLearnsAtOnce) * daysTakenToChangePlayStyleMultiplier / 4;
        return std::min(coachDays, DaysAtClub(player)) >= daysNeeded;
    };
    // Most days nobody is ready: then choosing the first team would only bring it up to date.
    if (!IsMyClub(this) && std::ranges::none_of(Squad().allPlayers, [&](const Player* p) { return learns(*p); })) {
        Squad().PrepareFirstTeamSquad();
        return;
    }
    // Only the first team is converted, although the shortcut above asks about all players.
    for (Player* player : Squad().GetFirstTeamSquad()) {
        if (!learns(*player))
            continue;
        player->_preferredPlaystyle = taught;
        // A caretaker's style is still taken on, but without a message.
        if (IsMyClub(this) && !coach->IsCaretaker())
            TickerTapeList::NewMessage(player, MessageType::PlayerChangePlaystyle, {.param1 = taught});
    }
}

void Club::FindLoanTargetsForProspects()
{
    if (!IsMyClub(this))
        return;
    for (Player* prospect : Squad().GetProspectPlayers()) {
        if (User().GetNumLoanOffersForPlayer(*prospect) == 0)
            TransferMarket::FindLoanTargetsForPlayer(*prospect, kLoanTargetsMailDelay);
    }
}

void Club::SetSponsorsForNewManager()
{
    Finances().SetSponsorsForNewManager();
}

/*
 * Turns the month's standing and recent results into messages, headlines, press questions and
 * mails for the user. Club::CheckForMonthlyMessages builds one ClubSituation and one RecentForm
 * and hands them to helpers, which test their own conditions and do nothing when these fail. The
 * dressing-room headline leaves its week in now.memory, which holds back the next one. September,
 * December and March bring a forecast or a budget review, depending on the user's role, and March
 * adds the academy's recommendations.
 */
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/clubs/RecentForm.h"
#include "game/clubs/finance/SeasonProjection.h"
#include "game/core/Fixture.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/YouthManager.h"

namespace {

constexpr int kIncidentOdds = 25; // Each kind of incident has one chance in this many a month.
constexpr int kFormGames = 6;
// Compared both with a player's average rating and with his match points, and a player must be
// below it in both to count as a flop.
constexpr float kPoorMatchRating = 4.5f;
constexpr float kBehaviourOfAGoodScholar = 50;

// Which part of the squad a culprit is drawn from. RoundUp turns each value into a list of
// players.
enum class Suspects { Anyone, Regulars, Fringe, RegularsAtOddsWithManager };

// One row of the table below. The order of the fields matters, because the rows are filled by
// position and may leave out the last one.
struct Incident {
    MessageType type;
    Suspects suspects;
    // Negative in every row, and passed on unchanged as the message's second parameter.
    int moraleAtStake;
    bool seenInTraining = false; // The head coach reports it to a user who is the manager.
};
constexpr Incident kIncidents[] = {
    {MessageType::PlayerBehaviour1, Suspects::Anyone, -30},
    {MessageType::PlayerBehaviour2, Suspects::Anyone, -40},
    {MessageType::PlayerBehaviour3, Suspects::Regulars, -40},
    {MessageType::PlayerBehaviour4, Suspects::Fringe, -30},
    {MessageType::PlayerBehaviour5, Suspects::Regulars, -30, true},
    {MessageType::PlayerBehaviour6, Suspects::Fringe, -30},
    {MessageType::PlayerBehaviour7, Suspects::RegularsAtOddsWithManager, -40},
};

// Returns the candidates for an incident. The list may be empty, in which case no culprit is found
// and the month passes without a report.
std::vector<Player*> RoundUp(const ClubSituation& now, Suspects suspects)
{
    switch (suspects) {
    case Suspects::Anyone: return now.squad.GetPlayers();
    case Suspects::Regulars: return now.squad.GetFirstStringPlayers();
    case Suspects::Fringe: return now.squad.GetSurplusAndReservePlayers();
    case Suspects::RegularsAtOddsWithManager: break;
    }
    // A user who is the manager cannot be at odds with himself, so manager is null then, as it is
    // when the post is vacant. The filter below lets nobody through in either case.
    const Staff* manager = now.user.IsManager() ? nullptr : now.Manager();
    return Filter(now.squad.GetFirstStringPlayers(), [&](const Player* player) {
        return manager && player->_preferredPlaystyle != manager->GetPreferredPlaystyle(false);
    });
}

void ReportMisbehaviour(const ClubSituation& now)
{
    // One draw decides both whether something happens and what. With seven rows, draws 0 to 6 pick
    // a row and 7 to 24 mean a quiet month, so there is at most one incident a month. The table
    // must not grow beyond kIncidentOdds rows, or the last ones could not be drawn.
    const int draw = Random::Range(0, kIncidentOdds);
    if (draw >= Count(kIncidents))
        return;
    const Incident& incident = kIncidents[draw];
    Player* culprit = Club::GetRandomPoorlyBehavedPlayer(RoundUp(now, incident.suspects));
    if (!culprit)
        return;
    // A fringe player's incident also costs him fitness, unless he is injured already.
    if (incident.suspects == Suspects::Fringe && !culprit->IsInjured())
        culprit->DropFitnessAfterBadBehaviour();

    MessageOptions options{.param1 = culprit->_pID, .param2 = incident.moraleAtStake};
    // The regular at odds with the manager is reported without the pair of answer buttons that the
    // other incidents carry.
    if (incident.suspects != Suspects::RegularsAtOddsWithManager)
        options = TwoButtons(ScriptLocalization::Decline, ScriptLocalization::AGREE, options);
    Post(incident.seenInTraining ? now.ManagerOr(StaffType::HeadCoach) : now.ManagerOrAssistant(), incident.type,
         options);
}

// Names the player whom the supporters blame, when the club is at least six places behind, has
// lost its last two matches or more, and the fans' confidence is below 45. It does not depend on a
// full six games of form.
void FansFindScapegoat(const ClubSituation& now, const RecentForm& form)
{
    if (!now.IsBetween(November, April) || now.PlacesBehind() < 6 || form.LosingRun() < 2 ||
        UserMorale().fansConfidenceInYou >= 45)
        return;
    const std::vector<Player*> flops = Filter(now.LastEleven(), [](const Player* player) {
        return player->GetAverageMatchRating() < kPoorMatchRating &&
               SquadController::GetPlayerMatchPoints(*player) < kPoorMatchRating;
    });
    // Must come before the search for the minimum, which is undefined on an empty range.
    if (flops.empty())
        return;
    const int scapegoat = std::ranges::min(flops, {}, &Player::GetAverageMatchRating)->_pID;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::FansTurnOn, {.param1 = scapegoat});
    SetPendingPreMatchQuestion(PreConferenceType::PressConfQ6, scapegoat);
}

void AskIfDressingRoomIsLost(const ClubSituation& now, const RecentForm& form)
{
    // Six games offer 18 points, so five or fewer is a very poor run. The rank test catches the
    // bottom two: in a league of 20, places 19 and 20.
    const bool inCrisis = (now.PlacesBehind() >= 8 || now.club._leagueRank > now.LeagueSize() - 2) &&
                          form.Points() <= 5 && UserMorale().boardConfidenceInManager < 35;
    // A reference, so that the assignment at the end writes the week back into the user's memory.
    int& stamp = now.memory.ManagerLostDressingRoomHeadline;
    if (!now.IsBetween(December, April) || !inCrisis || !now.IsFreeAfter(9, stamp) ||
        now.squad.GetSquadMorale() >= 50 || now.squad.GetDressingRoomRating() >= 30)
        return;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::HasManagerLostDressingRoom);
    MaybeAskPress(PreConferenceType::PressConfQ8);
    // The same week is also entered for the booing headline, so both stamps count from this one.
    stamp = now.memory.FansBooManagerHeadline = now.week;
}

// Tells whether the club does better than its board expects. PlacesBehind is negative when the
// club stands above its expected place, so the default case asks for at least nine places better.
// Clubs expected in the top four or in Europe never qualify, and one expected in the playoffs also
// needs a manager rated more than two above the club.
bool IsExceedingHopes(const ClubSituation& now)
{
    switch (now.club.GetExpectedFinish()) {
    case ExpectedFinish::Win: return now.club._leagueRank == 1;
    case ExpectedFinish::TopFour:
    case ExpectedFinish::QualifyEuropa: return false;
    case ExpectedFinish::Promotion: return now.PlacesBehind() <= 0;
    case ExpectedFinish::Playoffs:
        return now.PlacesBehind() < 0 && now.Manager() && now.Manager()->GetRating() > now.club.GetClubRating() + 2;
    default: return now.PlacesBehind() < -8;
    }
}

void PlayersReflectOnForm(const ClubSituation& now, const RecentForm& form)
{
    if (!now.IsBetween(September, April))
        return;
    // Four wins and two draws make 14 points, the least that counts here. This branch and the one
    // below exclude each other, since that one allows nine points at most.
    if (form.Points() >= 14 && form.WinningRun() >= 2 && IsExceedingHopes(now)) {
        // Match 0 is the latest one, and the headline names whichever of its two sides is not this
        // club.
        const Fixture& last = form.Match(0);
        const int opponent = last._homeTeamID == now.club._clubID ? last._awayTeamID : last._homeTeamID;
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::PlayersPraiseManager, {.param1 = opponent});
        RateAppManager::RateOurApp();
    }
    const float dressingRoom = now.squad.GetDressingRoomRating();
    // The worse the dressing room, the likelier the talk: a rating of 40 leaves draws 0 to 59 out
    // of 120, an even chance, and a rating of 0 gives 100 in 120.
    if (now.PlacesBehind() > 0 && form.Points() <= 9 && dressingRoom < 60 &&
        Random::Range(0, 120) < 100 - ToInt(dressingRoom)) {
        Post(now.squad.GetBiggestPersonality(),
             PercentChance(50) ? MessageType::PlayerCultureChange1 : MessageType::PlayerCultureChange);
    }
}

void MailChairmansForecast(const ClubSituation& now)
{
    // The projection is taken before the mail is built, as two of the mail's figures come from it.
    const SeasonProjection projection = SeasonProjection::UpdateFinanceStrings();
    MailManager::AddMail(MailType::QtrBudgetReviewCM, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7,
                          .club = &now.club,
                          .value1 = now.finances._balance,
                          .value2 = projection.ProfitOrLoss(),
                          .value3 = projection.projectedClosingBalance,
                          .value4 = now.user.GetOverDraftLimit()});
}

// From December on, a short-tempered board with little money freezes the budgets of a failing club that overspends.
void ReviewBudgets(const ClubSituation& now)
{
    FinanceController& finances = now.finances;
    // Negative when the club has committed more than its budgets allow.
    const int unspent = now.FundsUncommitted();
    const bool freeze = now.month != September && unspent < 0 && finances._financialHealth > 2 &&
                        now.club._boardStyle > 3 && now.club._boardType < 3 && now.club.GetRankDifference() > 8;
    // Sent before any freeze, so the mail quotes the budgets as they stood during the
    // overspending. Wage and transfer budgets are added in 64 bits and then clamped, because their
    // sum could overflow an int. The third value is what has been spent of the transfer budget.
    MailManager::AddMail(MailType::QtrBudgetReview, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7,
                          .club = &now.club,
                          .value1 = ClampToInt(int64_t{finances.GetTotalWageBudget()} + finances._transferBudget),
                          .value2 = finances.GetProjectedAnnualWage(),
                          .value3 = finances._transferBudget - finances.GetRemainingTransferBudget(true),
                          .value4 = unspent,
                          .value5 = freeze});
    // The clamp changes the budgets that the mail has just read, so it has to stay after it.
    if (freeze) {
        Post(now.club, MessageType::BudgetReviewNewChanges, {.delay = 1});
        finances.ClampBudgetsToCurrentSpending();
    }
}

} // namespace

void Club::CheckForMonthlyMessages()
{
    const ClubSituation now(*this);
    const RecentForm form(*this, kFormGames);
    ReportMisbehaviour(now);
    FansFindScapegoat(now, form);
    // The point limits in these two are meant for six games. Early in a season, with fewer played,
    // a low total would look like a crisis.
    if (form.Games() == kFormGames) {
        AskIfDressingRoomIsLost(now, form);
        PlayersReflectOnForm(now, form);
    }
    if (IsOneOf(now.month, September, December, March))
        now.user.IsChairman() ? MailChairmansForecast(now) : ReviewBudgets(now);
    if (now.month == March)
        RecommendYouthPlayers();
}

void Club::RecommendYouthPlayers()
{
    Staff* academyManager = GetStaffMember(StaffType::AcademyManager);
    if (!academyManager)
        return;
    std::string names;
    for (Player* scholar : YouthManager::secondYearScholars) {
        // The bar is the academy manager's own rating, so a better one recommends fewer scholars.
        // Potential and behaviour must both be above their limits, not equal to them.
        if (!scholar || scholar->_potential <= academyManager->GetRating() ||
            scholar->_behaviour <= kBehaviourOfAGoodScholar)
            continue;
        scholar->PotentialScouted();
        // The parentheses are needed: without them the name would belong to the second branch
        // only, and the first scholar would be missing from the list.
        names += (names.empty() ? "" : ", ") + scholar->_playerName;
    }
    if (!names.empty()) {
        MailManager::AddMail(MailType::AcademyRecommends, academyManager->_name,
                             {.expiry = 7, .delay = 1, .staff = academyManager, .fixedString = names});
    }
}

// The chance falls away with the cube of a player's place among the worst behaved.
Player* Club::GetRandomPoorlyBehavedPlayer(std::vector<Player*> players)
{
    // Worst behaviour first, and among equals the more aggressive first, hence the minus sign. The
    // list is the function's own copy, so the caller's order is untouched.
    SortBy(players, [](const Player* player) { return std::pair(player->_behaviour, -player->_aggression); });
    const int count = Count(players);
    const int triangle = count * (count + 1) / 2;
    // The cubes of 1 to n add up to the square of their triangular number, so the draw covers the
    // weights exactly. Three players give 6 * 6 = 36, made up of 27, 8 and 1. The product fits an
    // int for up to 303 players.
    int draw = Random::Range(0, triangle * triangle); // The sum of the cubes.
    for (int place = 0; place < count; ++place) {
        const int weight = count - place;
        // Walks through the weights until the draw is used up. With three players, a draw of 26
        // falls to -1 and picks the worst behaved; 27 falls to 0, then to -8, and picks the
        // second.
        draw -= weight * weight * weight;
        if (draw < 0)
            return players[place];
    }
    // Reached when the list is empty, so callers must check for null.
    return nullptr;
}

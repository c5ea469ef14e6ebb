/*
 * Turns a player's ratings into the statements and figures of a scouting report, and lets the user
 * ask for more. ScoutReport and PotentialReport are filled completely by their constructors and do
 * not follow later changes to the player. Their texts are Terms chosen by thresholds, so the order
 * of the comparisons matters. The two request functions produce no report themselves: they send a
 * message from a scout, carrying the player's id.
 */
#include "game/squad/dealings/PlayerReports.h"

#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/generators/Captions.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

namespace {

namespace T = ScriptLocalization;

constexpr float kPotentialAnyScoutSees = 85;
// A scout rated 80 notices a potential above 76.
constexpr int kScoutsMargin = 4;
constexpr int kSquadPlayersMargin = 4;
constexpr int kSkillsThatGrow = 5; // Crossing and pace stay as they are.
// Shares of the overall rating: for a player rated 80, Good starts above 78.4 and Fair above 76.8.
constexpr float kGoodShareOfRating = 0.98f, kFairShareOfRating = 0.96f;

// Must stay sorted from high to low, because VerdictOn takes the first floor that is exceeded. A
// floor itself belongs to the row below: 79 gives the top leagues, 79.5 the highest level.
constexpr std::pair<float, Term> kVerdictsAbove[] = {
    {88, T::PotentialReportStarLevel},  {79, T::PotentialReportHighestLevel}, {71, T::PotentialReportTopLeagues},
    {63, T::PotentialReportSecondTier}, {56, T::PotentialReportThirdTier},    {49, T::PotentialReportFourthTier},
};

Term QualityOf(const Player& player, Club& club)
{
    // While a potential report can still be had, the text only hints at his potential and the
    // comparison with the club is left out. Without a scout, only a potential above
    // kPotentialAnyScoutSees gives the favourable hint.
    if (player.CanGetPotentialReport() && !player._potentialScouted) {
        const Staff* scout = club.Staffing().GetScoutForPlayer(player);
        const bool catchesTheEye =
            player._potential > kPotentialAnyScoutSees ||
            (scout && player._potential > static_cast<float>(scout->GetRating() - kScoutsMargin));
        return catchesTheEye ? T::ScoutPotText : T::ScoutPotNoText;
    }
    // For a club rated 75, a player rated 75 or more adds quality, 71 to 74 strengthens the squad,
    // and 70 would not improve it.
    const int gap = club.GetClubRating() - player.GetRoundedOverallRating();
    return gap <= 0                     ? T::ScoutReportAddQuality
           : gap <= kSquadPlayersMargin ? T::ScoutReportStrengthen
                                        : T::ScoutReportWontImprove;
}

Term StandingOf(const Player& player, const Club& club)
{
    if (!player.GetClub())
        return T::ScoutReportPlayerWithoutClub;
    // The club's own player gets an empty Term, which means no statement, as does a squad status
    // without a case below.
    if (player.GetClub() == &club)
        return {};
    switch (player._squadStatus) {
    case SquadStatus::FirstString: return T::ScoutReportImportantFirstTeam;
    case SquadStatus::Reserves: return T::ScoutReportSquadPlayerFeatures;
    case SquadStatus::Prospects: return T::ScoutReportGoodPotential;
    case SquadStatus::Surplus: return T::ScoutReportSquadPlayerDoesntFeature;
    default: return {};
    }
}

Term VerdictOn(float potential)
{
    for (const auto& [floor, verdict] : kVerdictsAbove) {
        if (potential > floor)
            return verdict;
    }
    return T::PotentialReportNonLeague;
}

std::array<int, 7> SkillsGrownBy(const Player& player, float factor)
{
    // The order is a contract with SkillsOf and with kSkillsThatGrow: the first five are
    // multiplied, the last two are not. Moving an entry changes which skills grow.
    const float skills[] = {player._goalkeeping, player._defending, player._midfielding, player._attacking,
                            player._finishing,   player._crossing,  player._pace};
    std::array<int, 7> grown{};
    // Fractions are dropped after multiplying: with a factor of 1.25 a finishing of 62 becomes
    // 77.5 and shows as 77, while a pace of 62 stays 62.
    for (int i = 0; i < Count(skills); ++i)
        grown[i] = FloorToInt(i < kSkillsThatGrow ? skills[i] * factor : skills[i]);
    return grown;
}

} // namespace

ScoutReport::ScoutReport(const Player& player, Club& club)
    : quality(QualityOf(player, club)), standing(StandingOf(player, club)),
      response(player.GetApproachResponsForRole(&club))
{
    const bool sameStyle = player._preferredPlaystyle == club.GetManager()->_preferredPlaystyle();
    style = sameStyle ? T::ScoutReportPlayStyleSame : T::ScoutReportPlayStyleDifferent;
    // Every response other than Interested and Persuadable reads as not interested.
    interest = response == ClubApproachResponse::Interested    ? T::ScoutReportInterested
               : response == ClubApproachResponse::Persuadable ? T::ScoutReportPersuaded
                                                               : T::ScoutReportNotInterested;
}

// Skills grow in the ratio of potential to overall: 80 over 64 gives 1.25. An overall of zero
// takes a factor of 1, which avoids dividing by zero.
PotentialReport::PotentialReport(const Player& player)
    : overall(ToInt(player._potential)),
      skills(SkillsGrownBy(player, player._overall > 0 ? player._potential / player._overall : 1)),
      verdict(VerdictOn(player._potential))
{
    // A behaviour of exactly 85 falls in the second band; 60 and 30 are the lowest values of the
    // second and third.
    behaviour = player._behaviour > 85    ? T::PotRepBehaviour1
                : player._behaviour >= 60 ? T::PotRepBehaviour2
                : player._behaviour >= 30 ? T::PotRepBehaviour3
                                          : T::PotRepBehaviour4;
}

std::array<int, 7> PlayerReports::SkillsOf(const Player& player)
{
    // A factor of 1 changes nothing but the rounding, so present and potential skills are listed
    // and rounded alike and can be compared.
    return SkillsGrownBy(player, 1);
}

PlayerReports::Aptitude PlayerReports::AptitudeFor(const Player& player, PlayingPosition position)
{
    const bool keeper = player._position == PlayingPosition::GK;
    if (position == PlayingPosition::GK && !keeper)
        return Aptitude::None;
    if (position == player.GetBestPosition())
        return Aptitude::Best;
    // Past this point only outfield players in outfield positions remain, so a keeper is never
    // judged by the rating shares below.
    if (keeper)
        return Aptitude::None;
    const float rating = player.GetRatingForPosition(position);
    return rating > kGoodShareOfRating * player._overall   ? Aptitude::Good
           : rating > kFairShareOfRating * player._overall ? Aptitude::Fair
                                                           : Aptitude::None;
}

PlayerReports::Growth PlayerReports::GrowthOf(const Player& player)
{
    // Tested first: once the decline has begun, growth still outstanding no longer counts.
    if (player.GetGrowthMonth() >= Player::monthGrowthDeclineStarts)
        return Growth::Decline;
    return player._cumulativeGrowth < 1 ? Growth::ToCome : Growth::Achieved;
}

std::optional<float> PlayerReports::PassSuccess(const Player& player)
{
    const PlayerSeasonStats& stats = player._seasonStats;
    const int passes = stats._successfulPasses + stats._failedPasses;
    // Avoids a division by zero and keeps "no passes yet" apart from a true 0 per cent. With 30
    // good passes and 10 failed ones the result is 75.
    if (passes == 0)
        return std::nullopt;
    return static_cast<float>(stats._successfulPasses) / static_cast<float>(passes) * 100;
}

Staff* PlayerReports::GetScoutForReport(const Player& player)
{
    if (!MyClub())
        return nullptr;
    // The overseas scout is preferred for overseas players; if there is none, the head scout takes
    // the job.
    Staff* overseas =
        TransferMarket::IsOverseasPlayer(player) ? MyClub()->GetStaffMember(StaffType::OverseasScout) : nullptr;
    return overseas ? overseas : MyClub()->GetStaffMember(StaffType::HeadScout);
}

void PlayerReports::OnScoutPlayer(const Player& player, bool withPotential)
{
    // A finished report blocks a new request just as a running one does, so the user is not asked
    // twice for the same player.
    if (TransferMarket::IsScoutReportAvailable(player._pID, PlayerScoutReportType::ScoutReport) ||
        TransferMarket::IsScoutReportInProgress(player._pID, PlayerScoutReportType::ScoutReport))
        return;
    // The choice about potential travels in param2, so whatever handles the answer needs no other
    // record of it.
    TickerTapeList::NewMessage(
        GetScoutForReport(player), MessageType::ScoutPlayer,
        TwoButtons(T::Decline, T::PROCEED, {.delay = kFrontOfQueue, .param1 = player._pID, .param2 = withPotential}));
}

void PlayerReports::OnPotentialReport(const Player& player)
{
    if (!MyClub() || player._potentialScouted)
        return;
    TickerTapeList::NewMessage(MyClub()->Staffing().GetScoutForPlayer(player), MessageType::PotentialReportPopRequest,
                               {.backBtnText = T::Decline(), .delay = kFrontOfQueue, .param1 = player._pID});
}

std::vector<PlayerScoutReport> PlayerReports::ReportsInProgress()
{
    // Reports are returned by value. One whose player id can no longer be found is left out, so
    // callers can look up the player of each entry.
    return Filter(TransferMarket::GetScoutReportList(), [](const PlayerScoutReport& report) {
        return report.daysRemaining > 0 && FindPlayer(report.playerID);
    });
}

/*
 * Keeps the scout reports in one shared list, `scoutReports`, and prices new ones. A report goes
 * in with a number of days, each call of `UpdateScoutReports` takes one off, and the call that
 * brings it to zero delivers it. Finished reports stay in the list, since an entry with no days
 * left is what makes a report available.
 */
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>

namespace {

constexpr int kCostPerRatingPointShort = 25;
constexpr int kCostPerRunningReport = 50;
constexpr int kUsualExpenses = 50;
constexpr int kExpensesOfATripAbroad = 250;

StaffType ScoutRoleFor(const Player& player)
{
    // Without a user's club `IsOverseasPlayer` is false, so `MyClub()` is not null by the second
    // test.
    const bool overseasScout =
        TransferMarket::IsOverseasPlayer(player) && MyClub()->GetStaffMember(StaffType::OverseasScout);
    return overseasScout ? StaffType::OverseasScout : StaffType::HeadScout;
}

Staff* UsersScout(StaffType role)
{
    return MyClub() ? MyClub()->GetStaffMember(role) : nullptr;
}

// Nothing is sent for a player who cannot be found. A scout report works out its sender anew on
// delivery; one on potential also marks the player and is signed by the role stored with it.
void Deliver(const PlayerScoutReport& report)
{
    Player* player = FindPlayer(report.playerID);
    if (!player)
        return;
    if (report.reportType == PlayerScoutReportType::ScoutReport) {
        TransferMarket::SendScoutingCompleteEmail(*player);
        return;
    }
    player->PotentialScouted();
    if (!MailManager::DoesMailForPlayerExist(MailType::ScoutReportComp, *player))
        TransferMarket::SendScoutingPotentialCompleteEmail(*player, report.staffRole);
}

} // namespace

void TransferMarket::AddScoutReport(int playerID, PlayerScoutReportType scoutReportType, StaffType scoutsRole,
                                    int duration)
{
    scoutReports.push_back({playerID, duration, scoutReportType, scoutsRole});
    OnScoutReportCreated();
}

void TransferMarket::UpdateScoutReports()
{
    // Copies are delivered once the countdown is over, so nothing that delivery sets off can
    // disturb the loop over `scoutReports`.
    std::vector<PlayerScoutReport> finished;
    for (PlayerScoutReport& report : scoutReports) {
        // The first test keeps finished reports from being delivered again. A report added with no
        // days fails it from the start and is never delivered.
        if (report.daysRemaining > 0 && --report.daysRemaining == 0)
            finished.push_back(report);
    }
    for (const PlayerScoutReport& report : finished)
        Deliver(report);
}

void TransferMarket::SendScoutingCompleteEmail(Player& scoutedPlayer)
{
    SendScoutingPotentialCompleteEmail(scoutedPlayer, ScoutRoleFor(scoutedPlayer));
}

void TransferMarket::SendScoutingPotentialCompleteEmail(Player& scoutedPlayer, StaffType scoutingStaff)
{
    if (const Staff* scout = UsersScout(scoutingStaff))
        MailManager::AddMail(MailType::ScoutReportComp, scout->_name, {.expiry = 5, .player = &scoutedPlayer});
}

bool TransferMarket::IsOverseasPlayer(const Player& player)
{
    return MyClub() && player.GetClub() && player.GetClub()->GetCountry() != MyClub()->GetCountry();
}

bool TransferMarket::IsScoutReportInProgress(int playerID, PlayerScoutReportType reportType)
{
    return std::ranges::any_of(scoutReports, [&](const PlayerScoutReport& report) {
        return report.playerID == playerID && report.reportType == reportType && report.daysRemaining > 0;
    });
}

bool TransferMarket::IsScoutReportAvailable(int playerID, PlayerScoutReportType reportType)
{
    return std::ranges::any_of(scoutReports, [&](const PlayerScoutReport& report) {
        // A finished report on potential answers for every type asked about, but a finished scout
        // report does not answer for potential.
        return report.playerID == playerID && report.daysRemaining <= 0 &&
               IsOneOf(report.reportType, reportType, PlayerScoutReportType::PotentialReport);
    });
}

int TransferMarket::GetRemainingScoutingReoprtDuration(int playerID, PlayerScoutReportType reportType)
{
    const auto found = std::ranges::find_if(scoutReports, [&](const PlayerScoutReport& report) {
        return report.playerID == playerID && report.reportType == reportType;
    });
    return found != scoutReports.end() ? found->daysRemaining : 0;
}

void TransferMarket::RemoveScoutReportForRetiredPlayer(int playerID)
{
    std::erase_if(scoutReports, [&](const PlayerScoutReport& report) { return report.playerID == playerID; });
}

int TransferMarket::GetNumActiveScoutingAssignments(StaffType scoutRole)
{
    return CountIf(scoutReports, [&](const PlayerScoutReport& report) {
        return report.staffRole == scoutRole && report.reportType == PlayerScoutReportType::ScoutReport &&
               report.daysRemaining > 0;
    });
}

int TransferMarket::GetScoutReportDuration(const Player& player)
{
    const Staff* scout = UsersScout(ScoutRoleFor(player));
    // Each 20 points of rating save a day, down to a single day: a scout rated 60 takes 5 - 3 = 2.
    return scout ? ToInt(std::max(5 - scout->GetRating() / 20.0f, 1.0f)) : 0;
}

int TransferMarket::GetScoutReportCost(const Player& player, StaffType scoutRole)
{
    const Staff* scout = UsersScout(scoutRole);
    if (!scout)
        return 0;
    const bool tripAbroad = IsOverseasPlayer(player) && scoutRole != StaffType::OverseasScout;
    // A club rated 70 with a scout rated 60 and two reports running pays 250 + 100 + 50 = 400, or
    // 600 for a head scout's trip abroad. A scout rated above the club makes the first term
    // negative, hence the floor at zero.
    return std::max((MyClub()->GetClubRating() - scout->GetRating()) * kCostPerRatingPointShort +
                        kCostPerRunningReport * GetNumActiveScoutingAssignments(scoutRole) +
                        (tripAbroad ? kExpensesOfATripAbroad : kUsualExpenses),
                    0);
}

TransferMarket::ReportQuote TransferMarket::GetScoutReportAndPotentialCost(const Player& player, StaffType scoutRole)
{
    if (!UsersScout(scoutRole))
        return {};
    const auto potential = MyClub()->Staffing().GetPotentialReportDetails(player).value_or(PotentialReportDetails());
    // Ordered together, the two cost half the sum of their prices and take half the sum of their
    // days: 2 and 4 make 3.
    return {Utils::RoundToSignificantFigure((GetScoutReportCost(player, scoutRole) + potential.coinCost) * 0.5f),
            (GetScoutReportDuration(player) + potential.days) / 2};
}

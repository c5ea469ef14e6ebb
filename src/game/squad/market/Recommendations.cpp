/*
 * Finds players for the user's staff to put before him, and remembers whom they have asked for.
 * The three finders filter all players by the staff member's standards and the budget, and mail
 * the user about one picked at random. SetManagerRequest serves the club's own search instead: its
 * player becomes the current request, with a deadline, until ClearManagerRequest ends it. Both
 * kinds of request are added to _prevManagerRequests, the history that the queries read and that
 * keeps the under-23 manager from asking twice.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr int kCyclesToActOnARequest = 5;
constexpr float kManagersReactionToARequest = 0.25f;
constexpr int kRequestsThatCountAsRecent = 2;

constexpr int kEliteLevel = 80;
constexpr int kOldestYouthTip = 17;
constexpr int kOldestU23Signing = 23;

// By TransferPrio; the under-23 manager writes his own.
constexpr MailType kRequestMails[] = {MailType::ManagerSigningReq1stString, MailType::ManagerSigningReqReserve,
                                      MailType::ManagerSigningReq1stStringUpgrade,
                                      MailType::ManagerSigningReqReserveUpgrade};

struct Level {
    int floor;
    int target;
};

/// Better staff aim higher, and at an elite club the sky is the limit.
Level LevelSoughtBy(const Staff& staff, const Club& club)
{
    const int clubRating = club.GetClubRating();
    int target = (clubRating + staff.GetRating() + club.GetManager()->GetRating()) / 3 + 6;
    // With a club of 70, a scout of 75 and a manager of 65 the average is 70, plus 6 makes 76, and
    // the clamp to 67 to 75 gives a target of 75 and a floor of 68. Where all three are 84 the
    // clamp gives 89, which rises to 104, while the floor stops at 80.
    target = std::clamp(target, clubRating - 3, clubRating + 5);
    if (target > kEliteLevel)
        target += 15;
    return {std::min(target - 7, kEliteLevel), target};
}

// Null when the user has no club or the post is empty, so a caller that got somebody may use
// MyClub() without asking again.
Staff* UsersStaff(StaffType role)
{
    return MyClub() ? MyClub()->GetStaffMember(role) : nullptr;
}

Player* AnyPlayerWho(auto qualifies)
{
    const auto candidates = Filter(AllPlayers(), [&](const Player* player) { return qualifies(*player); });
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void ShortlistWithReport(const Player& player, StaffType listedBy, StaffType reportedBy)
{
    TransferMarket::AddShortlistedPlayer(player, listedBy);
    TransferMarket::AddScoutReport(player._pID, PlayerScoutReportType::ScoutReport, reportedBy, 0);
}

} // namespace

void TransferMarket::RecommendOverseasPlayer()
{
    const Staff* scout = UsersStaff(StaffType::OverseasScout);
    if (!scout)
        return;
    const Club& club = *MyClub();
    // The better the scout against the club, the shorter the wait: a scout of 60 at a club of 70
    // writes every 35 days, one of 85 or more every 10.
    const int daysBetweenTips = std::max(club.GetClubRating() - scout->GetRating() + 25, 10);
    // Day 0 is ruled out by itself, because it would divide evenly by whatever interval.
    if (DateManager::GetDayIndex() < 1 || DateManager::GetDayIndex() % daysBetweenTips != 0)
        return;

    const Level level = LevelSoughtBy(*scout, club);
    const int budget = club.Finances().GetRemainingTransferBudget(true);
    std::vector<Player*> candidates = Filter(AllPlayers(), [&](const Player* player) {
        const int rating = player->GetRoundedOverallRating();
        return player->GetClub() && rating > level.floor && rating < level.target && player->IsPoachable() &&
               MarketRules::WhereHePlays(*player) != club.GetCountry() && player->GetListedValue() < budget &&
               !MarketRules::BelongsOrBelongedTo(*player, club) && MarketRules::CanBeSpared(*player);
    });
    if (candidates.empty())
        return;
    // He shuffles his notes before he picks one.
    Random::source.Shuffle(candidates);
    Player* tip = Random::Pick(candidates);
    MailManager::AddMail(MailType::ScoutPlayerRecommend, scout->_name,
                         {.expiry = 7, .answer = MailAnswer::MustOpen, .player = tip});
    ShortlistWithReport(*tip, StaffType::OverseasScout, StaffType::OverseasScout);
}

void TransferMarket::FindYouthPlayerToRecommend()
{
    const Staff* scout = UsersStaff(StaffType::HeadScout);
    if (!scout)
        return;
    const int eye = scout->GetRating();
    const int budget = MyClub()->Finances().GetRemainingTransferBudget(true);
    // A scout rated 70 looks for a potential from 69 to 80. The contract must have less than a
    // year to run.
    Player* tip = AnyPlayerWho([&](const Player& player) {
        return player.GetClub() && !IsMyClub(player.GetClub()) && player._potential >= eye - 1 &&
               player._potential <= eye + 10 && player.GetAge() <= kOldestYouthTip && !player.IsOnLoan() &&
               player.GetRemainingContractDays() < 365 && player.GetGenericPlayerValuation() < budget;
    });
    if (tip) {
        MailManager::AddMail(MailType::ScoutYouthPlayerRecommend2, scout->_name,
                             {.expiry = 7, .answer = MailAnswer::Due, .player = tip});
    }
}

void TransferMarket::FindU23PlayerToRecommend(bool inTransferWindow)
{
    const Staff* u23Manager = UsersStaff(StaffType::U23Manager);
    if (!u23Manager)
        return;
    const Club& club = *MyClub();
    const std::vector<PlayingPosition> needs = club.Squad().GetU23Requirements(StaffType::U23Manager);
    const Level level = LevelSoughtBy(*u23Manager, club);
    const int budget = club.Finances().GetRemainingTransferBudget(true);
    // Without an overseas scout the choice narrows to players in the club's own country.
    const bool scoutsAbroad = club.GetStaffMember(StaffType::OverseasScout) != nullptr;
    const auto playsAtHome = [&](const Player& player) {
        return MarketRules::WhereHePlays(player) == club.GetCountry();
    };

    Player* target = AnyPlayerWho([&](const Player& player) {
        // Outside the window only free agents can be had.
        const bool available =
            player.IsFreeAgent() || (inTransferWindow && player.GetClub() && player.GetClub() != &club);
        return available && player._potential > level.floor && player._potential <= level.target &&
               Contains(needs, player._position) && player.GetAge() <= kOldestU23Signing && !player.IsOnLoan() &&
               (scoutsAbroad || playsAtHome(player)) && !WasU23ManagerRequest(player._pID) &&
               player.GetGenericPlayerValuation() < budget &&
               player.GetApproachResponsForRole(&club) == ClubApproachResponse::Interested &&
               MarketRules::IsSignable(player, club);
    });
    if (!target)
        return;
    MailManager::AddMail(playsAtHome(*target) ? MailType::U23ManagerSigningReq : MailType::U23ManagerSigningReqSS,
                         u23Manager->_name, {.expiry = 7, .player = target});
    ShortlistWithReport(*target, StaffType::U23Manager, StaffType::U23Manager);
    // Goes into the history alone, so it sets no deadline and leaves the manager's current request
    // as it was. WasU23ManagerRequest reads it to rule the player out next time.
    _prevManagerRequests.push_back({target->_pID, TransferPrio::U23Squad});
}

void TransferMarket::SetManagerRequest(Player& target, TransferPrio status)
{
    // Set before a speaker is sought, so the request stands even when there is nobody to write the
    // mail.
    _currentManagerRequest = {target._pID, status};
    _prevManagerRequests.push_back(_currentManagerRequest);
    _manReqDeadline = kCyclesToActOnARequest;

    const Staff* speaker = UsersStaff(User().IsManager() ? StaffType::HeadScout : StaffType::Manager);
    if (!speaker)
        return;
    // kRequestMails has no entry for U23Squad, so that priority must not be used as an index.
    if (status != TransferPrio::U23Squad) {
        MailManager::AddMail(kRequestMails[static_cast<std::size_t>(status)], speaker->_name,
                             {.expiry = 5, .answer = MailAnswer::MustOpen, .player = &target});
    }
    ShortlistWithReport(target, speaker->GetStaffRole(true), StaffType::HeadScout);
}

void TransferMarket::ClearManagerRequest(bool adjustMorale)
{
    if (!MyClub())
        return;
    if (adjustMorale) {
        // Looked up before the ID is reset below. The manager gains 0.25 if the player is now at
        // the club and loses as much if not; a player who can no longer be found counts as not
        // signed.
        const Player* target = FindPlayer(_currentManagerRequest.playerID);
        const bool wasSigned = target && IsMyClub(target->GetClub());
        MyClub()->GetManager()->AdjustMorale(wasSigned ? kManagersReactionToARequest : -kManagersReactionToARequest);
    }
    _currentManagerRequest.playerID = -1;
    _manReqDeadline = 0;
}

bool TransferMarket::IsManagerReqActive()
{
    return _currentManagerRequest.playerID >= 0;
}

std::optional<TransferPrio> TransferMarket::WasPlayerRecentManagerRequest(int playerID)
{
    if (IsManagerReqActive() && _currentManagerRequest.playerID == playerID)
        return _currentManagerRequest.priority;
    int passed = 0;
    // Goes back over the last two requests, not counting those for the under-23 squad. In a
    // history of A, B, an under-23 request and C, the newest, C and B still count and A does not.
    for (const SearchRequest& request : std::views::reverse(_prevManagerRequests)) {
        if (request.priority == TransferPrio::U23Squad)
            continue;
        if (request.playerID == playerID)
            return request.priority;
        if (++passed == kRequestsThatCountAsRecent)
            break;
    }
    return std::nullopt;
}

bool TransferMarket::WasU23ManagerRequest(int playerID)
{
    return std::ranges::any_of(_prevManagerRequests, [&](const SearchRequest& request) {
        return request.priority == TransferPrio::U23Squad && request.playerID == playerID;
    });
}

bool TransferMarket::WasTransferTargetPosition(PlayingPosition position)
{
    const auto mail = MailManager::GetMail(MailType::TransferTargets);
    // Each position has one bit of _value1, so index 3 is tested with 8. Count is no real position
    // and is turned away before the shift.
    return mail && position != PlayingPosition::Count && (mail->_value1 & (1 << Index(position))) != 0;
}

bool TransferMarket::WasTransferTarget(int transferredPlayerID)
{
    const auto mail = MailManager::GetMail(MailType::TransferTargets);
    if (!mail || !mail->_fixedString1)
        return false;
    // The commas around both sides make whole IDs match: 12 is found in "7,12" but not in "112,7".
    return ("," + *mail->_fixedString1 + ",").find("," + std::to_string(transferredPlayerID) + ",") !=
           std::string::npos;
}

/*
 * Builds the player suggestions that reach the user: surplus players to release, targets for
 * positions in need, and clients whom an agent puts forward. The target mail is fed by
 * TargetSearch, which takes the club's figures once, draws up several lists for a position and
 * picks from them in rotation. The agent mail is driven by a table keyed by month. Both mails end
 * in GetPlayersStringFromPlayerList, which turns players into a string of ids and also shortlists
 * them, so building the text changes the transfer market's records.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/market/TransferMarket.h"

#include <span>

namespace {

using Players = std::vector<Player*>;

// Compared with the squad as it would stand if every request were granted: from 21 players, at
// most two releases are asked for.
constexpr int kSmallestSquadAfterReleases = 19;
constexpr int kLastMonthsOfContract = 11;
constexpr int kFewestTargetsPerPosition = 4;
constexpr int kMostTargetsPerPosition = 8;

// A free agent passes the first test because his club is null, which never equals the address of a
// club.
bool PlaysElsewhereOrIsFree(const Player& player, const Club& club)
{
    return player.GetClub() != &club && !player.IsScholar() && !player.IsInPool();
}

bool IsInterested(const Player& player, const Club& club)
{
    return player.GetApproachResponsForRole(&club) == ClubApproachResponse::Interested;
}

// The manager's search for summer signings. He keeps several lists for each position, from dream signings down to
// free transfers, and takes from each in turn.
class TargetSearch {
public:
    // Rating, budget and highest wage are read once here, so a search does not notice later
    // changes to them.
    explicit TargetSearch(const Club& club)
        : _club(club), _manager(club.GetManager()), _rating(club.GetClubRating()),
          _funds(club.Finances().GetRemainingTransferBudget(true)), _highestWage(club.Squad().GetHighestWage())
    {}

    Players Pick(PlayingPosition position, int quota) const
    {
        std::vector<Players> lists = ListsFor(position);
        Players picks;
        // Each pass takes at most one player from each list, and the loop ends after a pass that
        // adds nobody, because the quota is full or the lists have run dry. Starting at -1 lets
        // the first pass run. With a quota of 4 and separate lists of 5, 1 and 2 players, the
        // first pass takes three and the second one more.
        for (int before = -1; Count(picks) > before;) {
            before = Count(picks);
            for (const Players& list : lists) {
                // The same player can stand in several lists, so those already picked are skipped
                // and the list offers its next one.
                Player* next = FirstWhere(list, [&](const Player* player) { return !Contains(picks, player); });
                // Tested for each list, as the quota can fill up in the middle of a pass.
                if (next && Count(picks) < quota)
                    picks.push_back(next);
            }
        }
        return picks;
    }

private:
    using Test = bool (TargetSearch::*)(const Player&) const;

    std::vector<Players> ListsFor(PlayingPosition position) const
    {
        Players anyStyle = Filter(AllPlayers(), [&](const Player* player) {
            return player->_position == position && PlaysElsewhereOrIsFree(*player, _club);
        });
        // Sorted before the other lists are drawn from it, as those not sorted again below rely on
        // this order.
        SortByDescending(anyStyle, &Player::GetRoundedOverallRating);
        // Without a manager there is no style to match, and every player counts as suited.
        const Players suited = Filter(anyStyle, [&](const Player* player) {
            return !_manager || player->_preferredPlaystyle == _manager->GetPreferredPlaystyle(false);
        });

        std::vector<Players> lists;
        // The returned reference points into `lists` and may dangle after the next add, so use it
        // at once, as the SortBy calls do.
        const auto add = [&](const Players& from, Test test) -> Players& {
            return lists.emplace_back(Filter(from, [&](const Player* player) { return (this->*test)(*player); }));
        };
        // A lower number opens more lists: 2 or less allows both of the next two, 3 allows the
        // second for the top two tiers, and 4 allows neither.
        const int health = _club.Finances()._financialHealth;
        if (health <= 2)
            add(anyStyle, &TargetSearch::IsMarqueeSigning);
        if (_manager && (health <= 2 || (health == 3 && _club._tier <= 2)))
            add(suited, &TargetSearch::IsWillingProfessional);
        // These two lists are reordered by contract, so players with the least time left are
        // picked before stronger ones.
        SortBy(add(suited, &TargetSearch::IsStepUp), &Player::GetRemainingContractDays);
        SortBy(add(suited, &TargetSearch::IsWillingSquadPlayer), &Player::GetRemainingContractDays);
        add(suited, &TargetSearch::IsSoundFreeAgent);
        if (_club._tier > 1) {
            add(suited, &TargetSearch::IsYoungFreeAgent);
            add(suited, &TargetSearch::IsStopgapFreeAgent);
        }
        return lists;
    }

    // The mail says that any of its players would do the job, so even a dream signing must be willing to come.
    bool IsMarqueeSigning(const Player& player) const
    {
        // The lead has a ceiling but no floor: a club rated 70 looks at players up to 76, and the
        // order of the list brings the best of them forward.
        return Lead(player) <= 6 && player.GetAge() <= 29 && IsAffordable(player, 2, 2) && IsInterested(player, _club);
    }

    bool IsWillingProfessional(const Player& player) const
    {
        return player.GetAge() <= 31 && IsWillingAndWithinReach(player);
    }

    bool IsStepUp(const Player& player) const
    {
        // For a club rated 70 this means players rated 71 to 74.
        return Lead(player) > 0 && Lead(player) <= 4 && player.GetAge() <= 32 && player._personality > 50 &&
               !player.IsRetiring() && IsCloseEnough(player) && IsAffordable(player, 2, 1.5f) &&
               IsInterested(player, _club);
    }

    bool IsWillingSquadPlayer(const Player& player) const
    {
        return Lead(player) > -3 && player.GetAge() <= 32 && IsWillingAndWithinReach(player);
    }

    bool IsSoundFreeAgent(const Player& player) const
    {
        return Lead(player) > -3 && player.GetAge() <= 32 && player._personality > 40 && !player.IsRetiring() &&
               IsWillingLocalFreeAgent(player);
    }

    bool IsYoungFreeAgent(const Player& player) const
    {
        // Judged on potential alone; his present rating is not tested.
        return player.GetAge() <= 20 && player._potential >= _rating - 1 && IsWillingLocalFreeAgent(player);
    }

    bool IsStopgapFreeAgent(const Player& player) const
    {
        // One point and one year more lenient than IsSoundFreeAgent, and without its personality
        // test.
        return Lead(player) > -4 && player.GetAge() <= 33 && !player.IsRetiring() && IsWillingLocalFreeAgent(player);
    }

    int Lead(const Player& player) const { return player.GetRoundedOverallRating() - _rating; }

    bool IsAffordable(const Player& player, float timesFunds, float timesHighestWage) const
    {
        // Both limits are strict. With a highest wage of 20,000 and a factor of 1.5, wages of
        // 29,999 pass and 30,000 fail. With no funds left, a player valued at 0 or more fails.
        return player._wages < timesHighestWage * _highestWage &&
               player.GetGenericPlayerValuation() < timesFunds * _funds;
    }

    // Clubs below the second tier shop at home.
    bool IsCloseEnough(const Player& player) const
    {
        // A player under contract is placed by his club's country, a free agent by his own.
        return _club._tier <= 2 ||
               (player.GetClub() ? player.GetClub()->_countryID : player._countryID) == _club._countryID;
    }

    bool IsWillingAndWithinReach(const Player& player) const
    {
        return player._personality > 60 && !player.IsRetiring() && IsCloseEnough(player) &&
               IsAffordable(player, 1.5f, 1.5f) && IsInterested(player, _club);
    }

    bool IsWillingLocalFreeAgent(const Player& player) const
    {
        return !player.GetClub() && player._countryID == _club._countryID && IsInterested(player, _club);
    }

    const Club& _club;
    const Staff* _manager;
    int _rating;
    int _funds;
    int _highestWage;
};

// One month's round of agent mail: who qualifies, which mail is sent and how many names it may
// hold.
struct AgentRound {
    int month;
    MailType mail;
    int mostPlayers;
    bool (*isAvailable)(const Player&, Date today);
};

// The date is unused, but the table needs one signature for all its tests.
bool IsWithoutClub(const Player& player, Date)
{
    return !player.GetClub();
}

bool IsRunningDownContract(const Player& player, Date today)
{
    return player.GetContractExpiryYear() == today.Year() || player.GetWontRenewContract();
}

bool IsUnhappyOnTheBench(const Player& player, Date)
{
    // The club is checked first because the last test reads its games. Half is rounded down: after
    // 15 games a player with 6 matches qualifies, one with 7 does not.
    return player.GetClub() && player._morale < 50 &&
           player._seasonStats._matchesPlayed < player.GetClub()->GetGamesPlayed() / 2;
}

// A month without a row sends no agent mail. Keep months unique, since one row is looked up per
// month.
constexpr AgentRound kAgentRounds[] = {
    {June, MailType::AgentPlayerOffers, 8, IsWithoutClub},
    {April, MailType::AgentplayersExpiring, 8, IsRunningDownContract},
    {December, MailType::AgentplayersUnhappy, 6, IsUnhappyOnTheBench},
};

// The agent only offers players whom the club could sign: never one of its own, or one of its scholars.
bool WouldSuit(const Player& player, const Club& club)
{
    return PlaysElsewhereOrIsFree(player, club) && player.GetRoundedOverallRating() > club.GetClubRating() - 4 &&
           (club._tier == 1 || player._countryID == club._countryID) && IsInterested(player, club) &&
           club.CanClubSignPlayer(player) == Utils::ForeignPlayerPolicy::NoRestriction;
}

} // namespace

void Club::TransferWindowOpenCheckSquad()
{
    Staff* manager = GetPermanentStaffMember(StaffType::Manager);
    if (!manager || User().IsManager())
        return;
    int remaining = Squad().GetPlayerCount();
    // Walks a copy of the squad list, so the loop does not depend on that list staying unchanged.
    for (Player* player : Players(Squad().GetPlayers())) {
        if (remaining <= kSmallestSquadAfterReleases)
            return;
        if (player->IsOnLoan() || player->_squadStatus != SquadStatus::Surplus ||
            player->GetRemainingContractMonths() > kLastMonthsOfContract)
            continue;
        // Listed before the question is posted, so he stays on the list even if the user declines.
        if (!player->IsTransferListed())
            player->TransferListPlayer(player->GetMinTransferFee(true));
        Post(manager, MessageType::ManagerPlayerTerminateRequest,
             TwoButtons(ScriptLocalization::Decline, ScriptLocalization::PROCEED,
                        {.param1 = player->_pID, .param2 = SquadController::GetDefaultSeverence(*player)}));
        // Counts the release as done although the user has yet to answer.
        --remaining;
    }
}

void Club::TransferWindowOpenCheckManagersThoughts()
{
    std::vector<PlayingPosition> positions = SquadNeeds::InitialiseDisplay(true);
    // Targets are appended position by position, so this order is also the order of the ids in the
    // mail.
    std::ranges::sort(positions);
    const Staff* scout = GetStaffMember(StaffType::HeadScout);
    if (!scout || !GetManager())
        return;
    // A better scout finds more names. At a club rated 70, a scout rated 70 gives 6, one rated 75
    // gives 11, cut to 8, and one rated 60 gives -4, raised to 4.
    const int quota =
        std::clamp(scout->GetRating() - GetClubRating() + 6, kFewestTargetsPerPosition, kMostTargetsPerPosition);

    const TargetSearch search(*this);
    Players targets;
    int positionBits = 0;
    for (PlayingPosition position : positions) {
        Append(targets, search.Pick(position, quota));
        // One bit per position, set even if the search found nobody for it: indexes 2 and 5 give 4
        // + 32 = 36.
        positionBits |= 1 << Index(position);
    }
    if (targets.empty())
        return;
    // The user who is his own manager hears the targets from his assistant, whose face the mail shows.
    const Staff* adviser = GetStaffWhoReportsToUser();
    MailManager::AddMail(MailType::TransferTargets, adviser ? adviser->_name : MailManager::GetFromMyClubAddress(),
                         {.expiry = 60,
                          .answer = MailAnswer::MustOpen,
                          .club = this,
                          .value1 = positionBits,
                          .fixedString = GetPlayersStringFromPlayerList(targets, true, true, -1)});
}

void Club::CheckAgentRecommendations(Date today)
{
    const AgentRound* round = FindRow(kAgentRounds, &AgentRound::month, today.Month());
    if (!round || !User().HasAgent())
        return;
    const std::vector<PlayingPosition> positions = SquadNeeds::InitialiseDisplay(true);
    Players clients = Filter(AllPlayers(), [&](const Player* player) {
        return Contains(positions, player->_position) && round->isAvailable(*player, today) &&
               WouldSuit(*player, *this);
    });
    if (clients.empty())
        return;
    // Shuffled before the list is cut to the round's limit, so that the names sent are a random
    // draw from all who suit.
    Random::source.Shuffle(clients);
    MailManager::AddMail(round->mail, Utils::GetAgentName(User().currentAgent),
                         {.expiry = 7,
                          .answer = MailAnswer::MustOpen,
                          .club = this,
                          .value1 = User().currentAgent,
                          .fixedString = GetPlayersStringFromPlayerList(clients, true, false, round->mostPlayers)});
}

// Despite its name it does more than format: the flags also shortlist the players or file scout
// reports on them. Those beyond the limit are left out of both.
std::string Club::GetPlayersStringFromPlayerList(const std::vector<Player*>& players, bool shortlistPlayers,
                                                 bool scoutReportPlayers, int playerLimit)
{
    // A limit of 0 or less means everybody. The count must not exceed the list, as first()
    // requires.
    const int count = playerLimit > 0 ? std::min(playerLimit, Count(players)) : Count(players);
    std::string ids;
    for (const Player* player : std::span(players).first(count)) {
        ids += (ids.empty() ? "" : ",") + std::to_string(player->_pID);
        if (shortlistPlayers)
            TransferMarket::AddShortlistedPlayer(*player, StaffType::Manager);
        if (scoutReportPlayers)
            TransferMarket::AddScoutReport(player->_pID, PlayerScoutReportType::ScoutReport, StaffType::HeadScout, 0);
    }
    return ids;
}

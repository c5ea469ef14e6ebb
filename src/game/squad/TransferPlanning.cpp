/*
 * Carries out a club's transfer planning for one update of the window. TransferWindowUpdate
 * decides whether the club acts now and builds a TransferPlan, whose constructor reviews the
 * squad. TrimSquad then lets players go in several passes, and Search places at most one request
 * for a new one. The passes share the review's lists, `headroom` and `projectedSize`: whoever is
 * let go changes all three, and later passes and the search rely on the result, so trimming has to
 * come first.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/PlayerValues.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/SquadReview.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kJanuary = 1;
constexpr int kJuly = 7;
constexpr int kAugust = 8;
constexpr int kDecember = 12;
constexpr int kLastEarlyDay = 9;
constexpr int kUsersFirstPlanningDay = 27; // The user's manager speaks up only in a month's last days.

constexpr int kRatingMargin = 3; // Below the club's rating.
constexpr int kMonthsWorthMentioning = 12;
constexpr int kLargeSquad = 29;
constexpr int kWeeksOfWageTopUp = 55;

/// Why the manager brings a player up with the user. The number picks his words.
enum class ListingReason { NotInPlans, Advice, SquadSize, OverBudget };

/// The second half of a club's transfer planning: it lists whom it can spare and then searches for what it lacks.
class TransferPlan {
public:
    // Members are initialised in the order of their declaration, and several build on earlier
    // ones: `review` needs `early`, `vacancies` needs `review`, and `projectedSize` needs
    // `vacancies`. Keep that order when adding or moving one. A roster of 24 with two empty places
    // starts with a projected size of 26.
    TransferPlan(Club& forClub, bool onlyAdvise)
        : club(forClub), squad(forClub.Squad()), finances(forClub.Finances()), ourClub(IsMyClub(&forClub)),
          adviceMode(onlyAdvise), early(Today().Day() <= kLastEarlyDay && Today().Month() != kAugust),
          hasU23Side(forClub.GetStaffMember(StaffType::U23Manager) != nullptr), review(forClub, early),
          targetSize(squad.GetTargetSquadSize()), averageWage(finances.GetAverageWage()),
          vacancies(SquadReview::Vacancies(review.firstString) + SquadReview::Vacancies(review.reserves)),
          headroom(finances.GetRemainingWageBudget(true)), projectedSize(squad.GetPlayerCount() + vacancies)
    {}

    void TrimSquad()
    {
        // A computer club takes its chosen first string and reserves off the transfer list; for
        // the user's club any such listing is left alone.
        if (!ourClub)
            for (const auto* places : {&review.firstString, &review.reserves})
                for (const SquadReview::Place& place : *places)
                    KeepOffTheList(place.player);

        ShedWeakSurplus();
        // Prospects get two passes. With an under-23 side the first spares ten and the later one
        // nine, so a further prospect can go only after the surplus has been tried.
        ShedProspects(hasU23Side ? 10 : 2);
        ShedSurplusForSize();
        ShedSurplusForBudget();
        ShedProspects(hasU23Side ? 9 : 1);

        // Shed has removed from these lists whoever was let go, so what remains are the players to
        // keep, and they come off the transfer list. Doing this before the passes would leave out
        // that distinction.
        std::ranges::for_each(review.surplus, KeepOffTheList);
        std::ranges::for_each(review.prospects, KeepOffTheList);
        UpdateValues(squad.allPlayers);
    }

    void Search()
    {
        // One search at a time: nothing new is started while the squad has an active one.
        if (squad.activeSearch || (ourClub && TransferMarket::IsManagerReqActive()))
            return;
        if (vacancies > 0) {
            // For a club rated 70 the first string search asks for at least 67 early in a window
            // and 60 otherwise. Reserves are searched for only if this call placed nothing.
            if (!SearchToFill(review.firstString, TransferPrio::FirstString, early ? kRatingMargin : 10))
                SearchToFill(review.reserves, TransferPrio::Reserve, 10);
        } else if ((hasU23Side || squad.GetPlayerCount() <= kLargeSquad) && FindRoomForAWage()) {
            // No place is empty here, so `projectedSize` is the roster less those let go.
            if (projectedSize < targetSize)
                SearchForUpgrade();
            else if (!hasU23Side)
                SearchForYoungster();
        }
    }

private:
    static void KeepOffTheList(Player* player)
    {
        if (player && player->IsTransferListed())
            player->Unlist();
    }

    /// Goes from the back of `players` to the first `spared`, for as long as `tooMany()`. Whoever can move and
    /// `letGo` agrees to is counted as gone from then on.
    template <typename TooMany, typename LetGo>
    void Shed(std::vector<Player*>& players, std::size_t spared, TooMany tooMany, LetGo letGo)
    {
        // `tooMany` is asked again before each player, since every departure changes the figures
        // it reads. Going backwards means that an erasure shifts only players already visited.
        for (std::size_t i = players.size(); i-- > spared && tooMany();) {
            Player& player = *players[i];
            // `letGo` comes last because it may list the player or send a message, which must not
            // happen to one who is locked or on loan.
            if (player.IsTransferLocked() || player.IsOnLoan() || !letGo(player))
                continue;
            players.erase(players.begin() + static_cast<std::ptrdiff_t>(i));
            // His wage is counted as free at once, though he has yet to be sold.
            headroom += player._wages;
            --projectedSize;
        }
    }

    bool HasSpareNumbers() const { return projectedSize > SquadController::kMatchDaySquadSize; }
    bool IsFull() const { return projectedSize >= targetSize; }
    bool MayList(const Player& player) const
    {
        return !player.IsTransferListed() && squad.CanTransferListPlayer(player);
    }

    /// Returns whether he has just been listed.
    bool List(Player& player) const
    {
        // False for a man already listed, which also spares the user a repeated message.
        if (!MayList(player))
            return false;
        player.TransferListPlayer(player.GetMinTransferFee(true));
        return true;
    }

    void TellUser(Player& player, ListingReason reason) const
    {
        // Players with less than twelve months left on their contracts are not brought up.
        if (!ourClub || player.GetRemainingContractMonths() < kMonthsWorthMentioning)
            return;
        TickerTapeList::NewMessage(club.GetManager(), MessageType::ManagerPlayerNotInPlans,
                                   {.backBtnText = ScriptLocalization::ButtonOkay(),
                                    .advanceBtnText = ScriptLocalization::PlayerProfile(),
                                    .param1 = player._pID,
                                    .param2 = static_cast<int>(reason)});
        // Advice stops at the message; for the other reasons buyers are sought straight away.
        if (reason != ListingReason::Advice)
            TransferMarket::FindImmediateBuyersForPlayer(player, player.GetGenericPlayerValuation(), false);
    }

    void ShedWeakSurplus()
    {
        const auto letGo = [this](Player& player) {
            // With a club rating of 70, a player at 67.0 stays and one at 66.9 may go.
            if (player._overall >= static_cast<float>(club.GetClubRating() - kRatingMargin))
                return false;
            // When only advising, this pass checks that he could be listed but does not list him.
            if (adviceMode ? MayList(player) : List(player))
                TellUser(player, adviceMode ? ListingReason::Advice : ListingReason::NotInPlans);
            // He counts as gone even if he was listed before or was only suggested, so the figures
            // assume that he leaves.
            return true;
        };
        Shed(
            review.surplus, 0, [this] { return HasSpareNumbers(); }, letGo);
    }

    void ShedProspects(std::size_t spared)
    {
        const auto letGo = [this](Player& player) {
            List(player);
            return true;
        };
        Shed(
            review.prospects, spared, [this] { return IsFull(); }, letGo);
    }

    void ShedSurplusForSize()
    {
        const auto letGo = [this](Player& player) {
            if (List(player) && ourClub)
                TellUser(player, User().handleTransferListings ? ListingReason::Advice : ListingReason::SquadSize);
            return true;
        };
        Shed(
            review.surplus, 0, [this] { return IsFull(); }, letGo);
    }

    void ShedSurplusForBudget()
    {
        // Healthy finances and a patient kind of board tolerate up to a fifth of overspending.
        const auto slack = static_cast<float>(26 - 4 * finances._financialHealth - 2 * club._boardType) / 100;
        // Widened before adding, so that two large budgets cannot overflow an int.
        const auto budgets = static_cast<float>(std::int64_t{finances.GetTotalWageBudget()} + finances._transferBudget);
        // With a financial health of 2 and a board type of 3 the slack is (26 - 8 - 6) / 100 =
        // 0.12, so spending up to 1.12 times the budgets is accepted. The clamp keeps the factor
        // from falling below 1 or rising above 1.2.
        if (std::clamp(1 + slack, 1.0f, 1.2f) * budgets >= static_cast<float>(finances.GetProjectedAnnualSpend()))
            return;
        const auto letGo = [this](Player& player) {
            if (List(player) && ourClub && !User().IsChairman())
                TellUser(player, ListingReason::OverBudget);
            return true;
        };
        // Goes on until the headroom would pay an average wage for each vacancy: with an average
        // of 20,000 and two vacancies, until it reaches 40,000. Without vacancies it acts only
        // while the headroom is negative.
        Shed(
            review.surplus, 0, [this] { return HasSpareNumbers() && headroom < averageWage * vacancies; }, letGo);
    }

    /// At either end of the winter window a computer club turns transfer money into the wage it is short of.
    bool FindRoomForAWage()
    {
        // The user's club always passes, so its wage budget is never topped up here.
        if (ourClub || headroom >= averageWage)
            return true;
        // An average wage of 10,000 against a headroom of 4,000 gives 55 * 6,000 = 330,000.
        const std::int64_t topUp = std::int64_t{kWeeksOfWageTopUp} * (averageWage - headroom);
        const bool lastChance = Today().Month() == kJanuary && (Today().Day() == 1 || Today().Day() >= 25);
        // The transfer budget must exceed the sum, not just equal it.
        if (!lastChance || finances.GetRemainingTransferBudget(true) <= topUp)
            return false;
        finances.TransferToWageBudget(static_cast<int>(topUp), false);
        return true;
    }

    bool SearchToFill(const std::vector<SquadReview::Place>& places, TransferPrio priority, int ratingMargin)
    {
        const int empty = SquadReview::Vacancies(places);
        const std::vector<PlayingPosition> roles = review.Shortages();
        // Guards the indexing below: an empty place means at least one role in the list, and the
        // second is read only when more than one place is empty.
        if (empty == 0 || (empty > 1 && roles.size() < 2))
            return false;
        // With a single empty place the same role serves as both position and backup.
        PlaceSearch(roles[0], roles[empty > 1 ? 1 : 0], priority, club.GetClubRating() - ratingMargin,
                    squad.GetTargetTransferRating(true));
        return true;
    }

    void SearchForYoungster()
    {
        // A target of 70 leads to a search from 55 up, aiming at 65.
        const int target = squad.GetTargetTransferRating(false);
        PlaceSearch(PlayingPosition::Count, PlayingPosition::Count, TransferPrio::U23Squad, target - 15, target - 5);
    }

    void SearchForUpgrade()
    {
        const auto overall = [](const SquadReview::Place& place) { return place.player->_overall; };
        // The lookups here and below go through `place.player` unchecked, so this may be called
        // only when there are no vacancies, as Search ensures.
        const SquadReview::Place starter = std::ranges::min(review.firstString, {}, overall);
        const SquadReview::Place reserve = std::ranges::min(review.reserves, {}, overall);

        const int target = squad.GetTargetTransferRating(false);
        const auto gap = [this](const SquadReview::Place& place) {
            return club.GetClubRating() - place.player->GetRoundedOverallRating();
        };
        const auto minimumToBeat = [target](const SquadReview::Place& place) {
            // Never below one point better than the man to be replaced: with a target of 75 and a
            // player at 70 it is max(67, 71) = 71.
            return std::max(target - 8, place.player->GetRoundedOverallRating() + 1);
        };
        const std::vector<PlayingPosition>& needs = review.secondFormationNeeds;

        // The weakest starter comes first unless the weakest reserve lags at least twice as far
        // behind. For a club rated 75, a starter at 72 and a reserve at 70 give 5 < 6 and favour
        // the starter; a reserve at 68 gives 7 and turns to him.
        if (gap(reserve) < 2 * gap(starter) && static_cast<float>(target) > overall(starter))
            PlaceSearch(starter.role, starter.role, TransferPrio::FirstStringUpgrade, minimumToBeat(starter), target);
        else if (static_cast<float>(target) > overall(reserve))
            PlaceSearch(reserve.role, reserve.role, TransferPrio::ReserveUpgrade, minimumToBeat(reserve), target);
        else if (!needs.empty())
            PlaceSearch(needs[0], needs[needs.size() > 1 ? 1 : 0], TransferPrio::ReserveUpgrade, minimumToBeat(reserve),
                        target);
    }

    void PlaceSearch(PlayingPosition position, PlayingPosition backup, TransferPrio priority, int minRating,
                     int targetRating)
    {
        // Stored with the squad as well as handed to the market, because Search checks it to avoid
        // a second request.
        squad.activeSearch = std::make_shared<PlayerSearchRequest>(
            club, position, backup, priority, minRating, targetRating, finances.GetRemainingTransferBudget(true));
        TransferMarket::AddSearchRequest(squad.activeSearch);
    }

    Club& club;
    SquadController& squad;
    FinanceController& finances;
    const bool ourClub;
    const bool adviceMode; ///< The manager suggests listings instead of making them.
    const bool early;
    const bool hasU23Side;
    SquadReview review;
    const int targetSize;
    const int averageWage;
    const int vacancies;
    int headroom;      ///< In the weekly wage budget, once those marked for sale have gone.
    int projectedSize; ///< The same for the roster, with its vacancies filled.
};

} // namespace

void SquadController::TransferWindowUpdate(WindowState state)
{
    bool adviceMode = IsUserClub() && User().handleTransferListings;
    // A closing window skips the calendar test, so the user's club is then planned for on any
    // date.
    if (IsUserClub() && state != WindowState::Closing) {
        const int month = Today().Month();
        if ((month != kJuly && month != kAugust && month != kDecember) || Today().Day() < kUsersFirstPlanningDay)
            return;
        // In July the manager is put in advice mode whatever the user's setting.
        adviceMode = adviceMode || month == kJuly;
    }
    TransferPlan plan(*parentClub, adviceMode);
    plan.TrimSquad();
    plan.Search();
}

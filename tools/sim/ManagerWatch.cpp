/*
 * Listens to the automatic player's events and to the log, and tallies in `_counts` what the game
 * says to a user who manages his own side. The constructor connects a handler to each event, and
 * they share state: the formation kept when a team is chosen is compared when the next team sheet
 * is offered. `Look` compares the squad with that of the day before, while `BeforeReload` and
 * `AfterReload` must be called as a pair around a reload. Remarks are recognised by building the
 * localized line and looking for exactly that text. `FaultsOf` puts the tallies into words.
 */
#include "sim/ManagerWatch.h"

#include "autoplay/AutoPlayer.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/FormationManager.h"
#include "game/match/day/PostMatchStatement.h"
#include "game/match/day/TeamSelection.h"
#include "game/match/live/MatchChanges.h"
#include "game/messages/advisor/TickerTapeEntry.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/Mail.h"
#include "game/squad/SquadController.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

namespace T = ScriptLocalization;

bool Says(const std::vector<MatchFeedback::Point>& points, const std::string& text)
{
    // The whole text must be equal, so a line about a player is found only if it is built here
    // with the same name as in the review.
    return std::ranges::any_of(points, [&](const MatchFeedback::Point& point) { return point.text == text; });
}

// Without a speaker the answer is false. For any other speaker `MyClub()` is dereferenced, so
// callers ask `IsWatching` first.
bool IsHimself(const Staff* speaker)
{
    return speaker && (speaker == MyClub()->GetManager() || speaker->_staffID == ZEFUser::kYourselfAsManagerID);
}

} // namespace

std::string FaultsOf(const ManagersWord& counts)
{
    // A count missing from this table is not reported as a fault: `signed_as_surplus` and
    // `chances_blamed_in_a_clear_win`, for instance, are tallied but not named here. A new kind of
    // fault needs its row as well as its counter.
    const std::pair<int, const char*> faults[] = {
        {counts.mails_from_himself, "mails from himself"},
        {counts.messages_from_himself, "advisor messages from himself"},
        {counts.fines, "fines in his name"},
        {counts.changes_dropped, "changes during a match dropped"},
        {counts.formations_not_offered, "formations not offered again"},
        {counts.record_changed_by_reload, "reloads that changed his record"},
        {counts.contract_wrong, "days with another contract than his"},
        {counts.unasked_praise_of_a_target, "targets praised as unasked for"},
        {counts.unfit_remark_about_injured, "fitness remarks about an injured starter"},
        {counts.out_of_position_at_own_position, "players out of position in their own position"},
        {counts.starters_not_in_plans, "starters left out of his plans"},
        {counts.keepers_praised_though_beaten, "keepers beaten twice or more and called hard to beat"},
        {counts.outfinished_in_a_win, "wins in which the opponent is called the more ruthless"},
        {counts.keeper_blamed_for_one, "keepers beaten once or not at all and said to have let in too many"},
        {counts.running_praised_and_blamed, "reviews that praise running or work and blame the same"},
    };
    std::string text;
    // Two fines and three dropped changes give "2 fines in his name, 3 changes during a match
    // dropped". Counts of zero leave no trace, so the text stays empty when nothing went wrong.
    for (const auto& [count, what] : faults) {
        if (count > 0)
            text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + what;
    }
    return text;
}

ManagerWatch::Habits ManagerWatch::Habits::Of(const Staff& manager)
{
    // The values fill the fields of `Habits` by position, so this order must follow the
    // declaration. They are copies, which lets them be compared after the reload.
    return {manager._preferredFormation,
            manager._personality,
            manager.preferredPlayStyle,
            manager._mentality,
            manager._tactic,
            manager._morale,
            manager._dateOfBirth,
            manager.GetContractExpiry()};
}

// The handlers capture `this`, so the watch must stay at the same address for as long as they are
// connected.
ManagerWatch::ManagerWatch(AutoPlayer& autoPlayer)
{
    AutoPlayer::Witness& witness = autoPlayer.witness;
    // This handler counts by the wording of the log line alone and does not ask `IsWatching`. If
    // the logged phrase is changed, the phrase here must change with it.
    _connections.push_back(Log::Written().Connect([this](Log::Level, const std::string& line) {
        if (line.find("from the user to himself") != std::string::npos)
            ++_counts.words_not_said;
    }));
    _connections.push_back(witness.heard.Connect([this](const TickerTapeEntry& entry) {
        if (!IsWatching())
            return;
        ++_counts.messages_heard;
        if (IsHimself(entry.GetMsgStaff())) {
            ++_counts.messages_from_himself;
            ++_counts.kinds_from_himself[std::string(EnumName<MessageType::GrowthBoostConfirmed>(entry.panelType))];
        }
        if (entry.panelType == MessageType::ManagerLikesNewSigning) {
            // A man signed for a position that the targets mail named was asked for as well.
            const Player* signing = TickerTapeEntry::GetPlayer(entry.param1);
            // The three tests are joined before they are added, so a signing counts once even when
            // he was both a named target and a recent request.
            _counts.unasked_praise_of_a_target +=
                TransferMarket::WasTransferTarget(entry.param1) ||
                TransferMarket::WasPlayerRecentManagerRequest(entry.param1) ||
                (signing && TransferMarket::WasTransferTargetPosition(signing->_position));
        }
    }));
    _connections.push_back(witness.read.Connect([this](const Mail& mail) {
        // The insertion comes second, so a mail seen while nobody is watched is not marked as
        // read. The set outlives `TakeCounts`, and a mail opened again in a later period is not
        // counted twice.
        if (!IsWatching() || !_mailsRead.insert(static_cast<int>(mail._mailID)).second)
            return;
        ++_counts.mails_read;
        if (mail._sender == User().GetFormalName()) {
            ++_counts.mails_from_himself;
            ++_counts.kinds_from_himself["mail " + std::to_string(Index(mail._mailType))];
        }
    }));
    // Compares with what the `chosen` handler stored last. Until a first team has been chosen, or
    // after `Look` has cleared the choice, there is nothing to compare and nothing is counted.
    _connections.push_back(witness.offered.Connect([this](const TeamSelection& selection) {
        if (!IsWatching() || selection.IsUnder23())
            return;
        // As the team sheet shows it: with the day's game plan.
        if (_lastChosen && selection.GetSquad().GetFormation(true) != *_lastChosen)
            ++_counts.formations_not_offered;
    }));
    // Both handlers must read the formation with the same argument, or a mere game plan would look
    // like a forgotten formation.
    _connections.push_back(witness.chosen.Connect([this](const TeamSelection& selection) {
        if (!IsWatching() || selection.IsUnder23())
            return;
        _lastChosen = selection.GetSquad().GetFormation(true);
        ++_counts.formations_chosen;
    }));
    _connections.push_back(witness.confirmed.Connect([this](const MatchChanges&, bool taken) {
        if (!IsWatching())
            return;
        ++_counts.changes_confirmed;
        _counts.changes_dropped += !taken;
    }));
    // Runs once for each review and checks its points against the match. Most checks add a truth
    // value, so a remark raises its counter by at most one for each man or side concerned.
    _connections.push_back(
        witness.reviewed.Connect([this](const Fixture& fixture, const std::vector<MatchFeedback::Point>& points) {
            if (!IsWatching())
                return;
            SquadController& squad = MyClub()->Squad();
            const SquadNeeds needs(*MyClub());
            // A starter who is no longer among the club's players is passed over. The others count
            // when no place in the first eleven of `needs` holds them.
            for (const Player* starter : squad.GetLastStartingEleven())
                _counts.starters_not_in_plans +=
                    Contains(squad.GetPlayers(), starter) &&
                    std::ranges::none_of(needs.firstEleven, [&](const auto& place) { return place.player == starter; });
            // Both keepers are checked, since the praise may be for the opponent's.
            for (const bool home : {true, false}) {
                const Club& side = home ? *fixture._homeTeam : *fixture._awayTeam;
                // Goals against are the other side's score less its penalties: an away score of 5
                // with 4 penalties leaves the home keeper beaten once, too few to count here.
                const int conceded =
                    home ? fixture._awayScore - fixture._awayPenalties : fixture._homeScore - fixture._homePenalties;
                const Player* keeper = FirstWhere(side.Squad().GetLastStartingEleven(), [](const Player* p) {
                    return p && p->GetRole() == PlayerRole::GoalKeeper;
                });
                if (keeper && conceded >= 2)
                    _counts.keepers_praised_though_beaten += Says(points, T::PMFGKPos(keeper->_playerName));
            }
            // A copy, so that the substitutes can be appended without touching the squad's own
            // list.
            std::vector<Player*> involved = squad.GetLastStartingEleven();
            std::ranges::copy(squad.GetLastStartingSubs(), std::back_inserter(involved));
            for (const Player* player : involved)
                _counts.red_cards += player && player->_lastMatchStats._redCards > 0;
            for (const auto& entry : TickerTapeList::Messages())
                _counts.fines += entry->panelType == MessageType::ManagerRedCard;
            for (const Player* starter : squad.GetLastStartingEleven()) {
                if (starter && starter->IsInjured())
                    _counts.unfit_remark_about_injured += Says(points, T::PMFFitnessIndNeg(starter->_playerName));
            }
            const MatchSquad& played = squad.GetMatchDaySquad();
            // The slot number serves twice, as the index of the player and as the place in the
            // formation whose role is looked up. A remark counts when that role is already his
            // main position.
            for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
                const Player* player = played.activePlayers[slot];
                if (player && player->_position == FormationManager::GetRoleForPos(played.GetFormation(false), slot))
                    _counts.out_of_position_at_own_position += Says(points, T::AssistantPlayerOOP(player->_playerName));
            }
            _counts.fit_and_outrun += Says(points, T::PMFFitnessPos()) && Says(points, T::PMFWorkRateOpp());
            // Any praise of the running or the work of the side or of a man beside a blame of the same.
            const auto saysOfAStarter = [&](Term term) {
                // The term is passed as a function because its text has to be built anew with each
                // starter's name.
                return std::ranges::any_of(squad.GetLastStartingEleven(),
                                           [&](const Player* p) { return p && Says(points, term(p->_playerName)); });
            };
            const bool sideOutworked = Says(points, T::PMFWorkRateOpp()) || Says(points, T::PMFWorkRateNeg());
            bool manPraisedAndBlamed = false;
            // Collected in one flag, so several such men still make one contradictory review.
            for (const Player* p : squad.GetLastStartingEleven())
                manPraisedAndBlamed |= p && Says(points, T::PMFWorkRateIndPos(p->_playerName)) &&
                                       (sideOutworked || Says(points, T::PMFFitnessIndNeg(p->_playerName)));
            // At most one is added per review, whichever of the three contradictions holds. Praise
            // of the side's fitness beside `PMFWorkRateOpp` counts both here and in
            // `fit_and_outrun`.
            _counts.running_praised_and_blamed +=
                manPraisedAndBlamed ||
                (Says(points, T::PMFFitnessPos()) && (sideOutworked || saysOfAStarter(T::PMFFitnessIndNeg))) ||
                (Says(points, T::PMFWorkRatePos()) &&
                 (Says(points, T::PMFWorkRateOpp()) || Says(points, T::PMFPerformNeg()) ||
                  saysOfAStarter(T::PMFWorkRateIndNeg)));
            const bool atHome = fixture._homeTeam == MyClub();
            // Seen from the user's side: a 1-3 score away from home gives (1 - 3) * -1 = 2, a win
            // by two.
            const int margin = (fixture._homeScore - fixture._awayScore) * (atHome ? 1 : -1);
            const Club& opponent = atHome ? *fixture._awayTeam : *fixture._homeTeam;
            _counts.outfinished_in_a_win +=
                fixture.GetWinner() == MyClub() && Says(points, T::PMFOppShotsNeg(opponent._clubName));
            const int conceded =
                atHome ? fixture._awayScore - fixture._awayPenalties : fixture._homeScore - fixture._homePenalties;
            // The complement of the check on praise above: that one starts at two goals conceded,
            // this one ends at one, and it looks at the user's keeper alone.
            if (const Player* keeper =
                    FirstWhere(squad.GetLastStartingEleven(),
                               [](const Player* p) { return p && p->GetRole() == PlayerRole::GoalKeeper; });
                keeper && conceded <= 1)
                _counts.keeper_blamed_for_one += Says(points, T::PMFOurGKNeg(keeper->_playerName));
            _counts.chances_blamed_in_a_clear_win +=
                margin >= 2 && (Says(points, T::PMFShotsNeg()) || Says(points, T::PMFShotsOnNeg()));
            ++_counts.reviews;
            _counts.fit_praised += Says(points, T::PMFFitnessPos());
            _counts.fit_praised_in_defeat += margin < 0 && Says(points, T::PMFFitnessPos());
            // Counted beside `clear_wins`, so that the verdicts of 2 or less can be read as a
            // share of them.
            if (margin >= 3) {
                ++_counts.clear_wins;
                _counts.clear_wins_called_close += ToInt(PostMatchStatement(fixture, atHome).GetMatchPoints()) <= 2;
            }
        }));
}

bool ManagerWatch::IsWatching()
{
    return User().IsManager() && MyClub() && MyClub()->GetManager();
}

void ManagerWatch::Look()
{
    // Forgetting the squad makes the next watched day a fresh start: with `_squad` empty, no
    // player is taken for a signing.
    if (!IsWatching()) {
        _squad.clear();
        _lastChosen.reset();
        return;
    }
    ++_counts.days;
    const Staff& manager = *MyClub()->GetManager();
    const Date contractEnd = manager.GetContractExpiry();
    // The contract must end in June of the year kept in the user's own record; a difference is
    // counted again on each day it lasts.
    _counts.contract_wrong += contractEnd.Year() != User().contractExpiry || contractEnd.Month() != June;

    std::set<int> squad;
    for (const Player* player : MyClub()->Squad().GetPlayers()) {
        // Recorded before the scholars are skipped, so a scholar who later becomes a full player
        // is already known and does not count as signed.
        squad.insert(player->_pID);
        if (_squad.empty() || _squad.contains(player->_pID) || player->IsScholar())
            continue;
        ++_counts.signings;
        _counts.signed_as_surplus += player->_squadStatus == SquadStatus::Surplus;
    }
    // Replaces the set instead of adding to it, so a player who leaves and comes back counts as a
    // signing again.
    _squad = std::move(squad);
}

void ManagerWatch::BeforeReload()
{
    // Cleared first, so that a reload made while nobody is watched is not compared with an older
    // record.
    _beforeReload.reset();
    if (IsWatching())
        _beforeReload = Habits::Of(*MyClub()->GetManager());
}

void ManagerWatch::AfterReload()
{
    if (!_beforeReload || !IsWatching())
        return;
    ++_counts.reloads;
    // The comparison is exact, morale included, so even a small rounding in the save counts as a
    // change.
    _counts.record_changed_by_reload += Habits::Of(*MyClub()->GetManager()) != *_beforeReload;
}

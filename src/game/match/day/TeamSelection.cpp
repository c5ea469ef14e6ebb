#include "game/match/day/TeamSelection.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchKit.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

#include <span>

namespace {

namespace T = ScriptLocalization;

constexpr int kMatchesOfForm = 6;
constexpr SelectionPreference kPolicyCycle[] = {SelectionPreference::Default, SelectionPreference::RestPlayers,
                                                SelectionPreference::RaiseSharpness, SelectionPreference::Tinkerer};

int OutOfHundred(float rating)
{
    return std::clamp(ToInt(rating), 0, 100);
}

/// A blank and a sentence that names everybody who is missing for that reason; empty when nobody is.
std::string Absentees(const Club& club, bool (Player::*isOut)() const, Term one, Term many)
{
    std::vector<std::string> names;
    for (const Player* player : club.Squad().GetPlayers()) {
        if ((player->*isOut)())
            names.push_back(player->_playerName);
    }
    if (names.empty())
        return {};
    const std::string last = names.back();
    names.pop_back();
    return " " + (names.empty() ? one(last) : many(Join(names, ", "), last));
}

/// The places of a shape for these men: where each stood in `stood`, else where his position is called for, else
/// his second one, and the rest where each rates best. Only `anyoneInGoal` puts an outfield man there.
std::array<Player*, MatchSquad::kSlots> PlaceInShape(std::vector<Player*> men, FormationID formation,
                                                     const std::vector<Player*>& stood, bool anyoneInGoal)
{
    std::array<Player*, MatchSquad::kSlots> eleven{};
    const auto place = [&](auto&& fits) {
        for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
            if (eleven[slot])
                continue;
            const auto found = std::ranges::find_if(men, [&](const Player* p) { return fits(*p, slot); });
            if (found != men.end()) {
                eleven[slot] = *found;
                men.erase(found);
            }
        }
    };
    place([&](const Player& p, int slot) { return slot < Count(stood) && stood[slot] == &p; });
    place([&](const Player& p, int slot) { return p._position == IdealRole(formation, slot); });
    place([&](const Player& p, int slot) {
        return slot > 0 && p._position != PlayingPosition::GK && p._secondaryPosition == IdealRole(formation, slot);
    });
    for (Player* p : men) {
        int best = -1;
        float bestRating = 0;
        for (int slot = anyoneInGoal ? 0 : 1; slot < MatchSquad::kSlots; ++slot) {
            const float rating = p->GetRatingForPitchPosition(IdealRole(formation, slot), false, true);
            if (!eleven[slot] && (best < 0 || rating > bestRating)) {
                best = slot;
                bestRating = rating;
            }
        }
        if (best >= 0)
            eleven[best] = p;
    }
    return eleven;
}

} // namespace

SquadRatings SquadRatings::Of(const MatchSquad& squad)
{
    int total = 0;
    for (const Player* player : squad.activePlayers)
        total += player ? player->GetRoundedOverallRating() : 0;
    return {.defence = OutOfHundred(squad.GetDefensiveRating(false, true)),
            .midfield = OutOfHundred(squad.GetMidRating(false, true)),
            .attack = OutOfHundred(squad.GetAttackRating(false, true)),
            .overall = total / std::max(squad.PlayersOnPitch(), 1),
            .fitness = squad.GetFitnessRating()};
}

TeamSelection::TeamSelection(Fixture& fixture, Club& club)
    : _fixture(fixture), _club(club), _opponent(fixture._homeTeam == &club ? *fixture._awayTeam : *fixture._homeTeam)
{
    MatchKit::ChooseKits(*fixture._homeTeam, *fixture._awayTeam);
    if (IsUnder23())
        PickUnder23Sides();
    else
        PickSeniorSides();
    Autopick();
    if (!IsUnder23())
        _managersRemarks = ManagersRemarks();
    // The assistant's advice is written from his own pick; the sheet then shows the side the user left, unless it was
    // the side of a cup tie or a friendly and this is a league match: men rested or tried out there are no choice
    // of his for the league, whose sheet is the assistant's, in the shape he sent out last.
    if (!IsUnder23() && UserManagesTheSide() && !AfterASideForAnotherKindOfMatch())
        BringBackHisLastSide();
}

bool TeamSelection::AfterASideForAnotherKindOfMatch() const
{
    if (_fixture._fixtureType != FixtureType::League)
        return false;
    const Fixture* last = nullptr;
    for (const Fixture* match : FixtureManager::FixturesOfClub(_club._clubID)) {
        if (match && match != &_fixture && match->_played && match->_fixtureType != FixtureType::U23 &&
            match->_matchDate <= _fixture._matchDate && (!last || last->_matchDate <= match->_matchDate))
            last = match;
    }
    return last && last->_fixtureType != FixtureType::League;
}

void TeamSelection::BringBackHisLastSide()
{
    const SquadController& squad = _club.Squad();
    const auto available = [&](Player* p) { return p && Contains(squad.GetPlayers(), p) && IsAvailable(*p); };
    std::vector<Player*> eleven = squad.GetLastStartingEleven();
    if (eleven.empty()) // After a load: the men whose last match for the club began with them on, slots unknown.
        eleven = PlayersWhere(squad.GetPlayers(), [](const Player& p) { return p._lastClubMatchStartTime == 0; });
    std::erase_if(eleven, [&](Player* p) { return !available(p); });
    if (eleven.empty() || eleven.size() > MatchSquad::kSlots)
        return;

    const LineUp advised = _lineUp;
    LineUp his;
    his.eleven = PlaceInShape(eleven, GetSquad().GetFormation(true), squad.GetLastStartingEleven(), false);
    const FormationID formation = GetSquad().GetFormation(true);
    // A place whose man is missing goes to the assistant's man for it, or to the best of his others.
    std::vector<Player*> others(advised.eleven.begin(), advised.eleven.end());
    others.insert(others.end(), advised.bench.begin(), advised.bench.end());
    others.insert(others.end(), advised.unpicked.begin(), advised.unpicked.end());
    std::erase_if(others, [&](Player* p) { return !p || Contains(his.eleven, p); });
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        if (his.eleven[slot])
            continue;
        Player* pick = Contains(others, advised.eleven[slot]) ? advised.eleven[slot] : nullptr;
        const PlayingPosition role = IdealRole(formation, slot);
        for (Player* p : others)
            if (!pick ||
                p->GetRatingForPitchPosition(role, false, true) > pick->GetRatingForPitchPosition(role, false, true))
                pick = p;
        if (pick) {
            his.eleven[slot] = pick;
            Remove(others, pick);
        }
    }

    // His bench as he left it, then the assistant's men to fill the seats he had. Men of theirs who took places in
    // the eleven leave seats empty that the assistant's sheet filled: those go to the men the assistant would have
    // started, then to the best of the rest, so that the sheet offered can always take the field when the assistant's
    // could.
    std::vector<Player*> bench =
        PlayersWhere(squad.GetLastStartingSubs(), [&](Player& p) { return available(&p) && Contains(others, &p); });
    const auto addToBench = [&](std::span<Player* const> men) {
        for (Player* p : men)
            if (p && Contains(others, p) && !Contains(bench, p))
                bench.push_back(p);
    };
    addToBench(advised.bench);
    const int seatsTaken = std::min(Count(bench), LineUp::kBenchSeats);
    addToBench(advised.eleven);
    std::vector<Player*> rest = PlayersWhere(others, [&](Player& p) { return available(&p); });
    SortByDescending(rest, [](const Player* p) { return p->GetRoundedOverallRating(); });
    addToBench(rest);
    const int seats = std::max(seatsTaken, CountIf(advised.bench, [](const Player* p) { return p != nullptr; }));
    for (int seat = 0; seat < seats && seat < Count(bench); ++seat) {
        his.bench[seat] = bench[seat];
        Remove(others, bench[seat]);
    }
    his.unpicked = others;
    _lineUp = his;
    ApplyChanges();
}

bool TeamSelection::UserManagesTheSide() const
{
    const Staff* manager = _club.GetManager();
    return manager && manager->_staffID == ZEFUser::kYourselfAsManagerID;
}

bool TeamSelection::IsUnder23() const
{
    return _fixture._fixtureType == FixtureType::U23;
}

bool TeamSelection::HasBuildUp() const
{
    return !IsOneOf(_fixture._fixtureType, FixtureType::U23, FixtureType::Friendly);
}

MatchSquad& TeamSelection::SquadOf(const Club& club) const
{
    return IsUnder23() ? club.Squad().GetU23MatchDaySquad(false) : club.Squad().GetMatchDaySquad();
}

void TeamSelection::PickUnder23Sides()
{
    std::vector<int> freeAgentsUsed;
    _club.Squad().GetU23MatchDaySquad(true, &freeAgentsUsed);
    _opponent.Squad().GetU23MatchDaySquad(true, &freeAgentsUsed);
}

void TeamSelection::PickSeniorSides()
{
    const bool atHome = _fixture._homeTeam == &_club;
    GetSquad().ResetFormation();
    GetOpponentSquad().ResetFormation();
    // A user who manages his side himself is offered the shape he sent out last as he sent it out: no manager's
    // plan for the day alters it before he has seen it.
    if (UserManagesTheSide())
        GetSquad().gamePlan = GamePlan::Normal;
    else
        GetSquad().PrepareGamePlan(_club.GetClubRating(), _opponent.GetClubRating(), atHome);
    GetOpponentSquad().PrepareGamePlan(_opponent.GetClubRating(), _club.GetClubRating(), !atHome);

    SelectionPreference homePolicy = SelectionPreference::Default;
    SelectionPreference awayPolicy = SelectionPreference::Default;
    MatchEngine::GetSelectionPolicy(_fixture, homePolicy, awayPolicy);
    _fixture._homeTeam->Squad().AutoSelectSquad(homePolicy);
    _fixture._awayTeam->Squad().AutoSelectSquad(awayPolicy);
    _predictedEleven = _opponent.Squad().GetPredictedFormation();

    selectionPolicy = UserMsgData().OverrideSelectionPref;
    if (selectionPolicy == SelectionPreference::None)
        selectionPolicy = atHome ? homePolicy : awayPolicy;
}

FormationID TeamSelection::GetPredictedFormation() const
{
    return _opponent.GetManager()->_preferredFormation;
}

std::string TeamSelection::ManagersRemarks() const
{
    std::string remarks =
        T::ManagersThoughtsStarting() +
        Absentees(_club, &Player::IsInjured, T::ManagersThoughtsOnePlayerOut, T::ManagersThoughtsManyPlayersOut) +
        Absentees(_club, &Player::IsSuspended, T::ManagersThoughtsOnePlayerSuspended,
                  T::ManagersThoughtsManyPlayersSuspended);
    // The shape is the manager's to name. When the user is the manager, his assistant gives the eleven he would pick
    // and leaves the shape to him.
    if (!UserManagesTheSide())
        remarks += " " + T::ManagersThoughtsStartingFormation(Utils::GetFormationString(GetSquad().GetFormation(true)));
    return remarks;
}

std::string TeamSelection::GetScoutsReport() const
{
    const MatchSquad& squad = GetOpponentSquad();
    // The results stay on one line, so that a line break cannot pass for a gap between them.
    const std::string form = ReplaceAll(_opponent.GetMatchHistory(kMatchesOfForm), " ", "\u00A0");
    return T::ManagerSpeechText(_opponent._clubName, Utils::GetFormationString(squad.GetFormation(false)),
                                Utils::GetPlayingStyleInSentence(static_cast<int>(squad.GetPlayStyle(false))),
                                form.empty() ? T::Unknown() : form);
}

bool TeamSelection::UserPicksTheTeam()
{
    const ZEFUser& user = User();
    return !user.IsChairman() && !(user.IsDirector() && user._managerHireConditions == ManagerControl::TeamSelection);
}

void TeamSelection::Move(LineUpPlace from, LineUpPlace to)
{
    Log::Debug("marker 1: {0}", EnumName<SelectionState::Unpicked>(from.state));
    Log::Debug("marker 2: {0}", EnumName<SelectionState::Unpicked>(to.state));
    _lineUp.Move(from, to);
    Log::Debug("Got past the switch");
    ApplyChanges();
}

void TeamSelection::Autopick()
{
    if (IsUnder23()) {
        _lineUp = LineUp::Of(GetSquad());
    } else {
        _club.Squad().AutoSelectSquad(selectionPolicy, false);
        _lineUp = LineUp::Of(GetSquad(), _club.Squad().GetBackupPlayers());
    }
    ApplyChanges();
}

void TeamSelection::ToggleRestPlayers()
{
    if (const int step = IndexOf(kPolicyCycle, selectionPolicy); step >= 0)
        selectionPolicy = kPolicyCycle[(step + 1) % Count(kPolicyCycle)];
    Autopick();
}

void TeamSelection::RestPlayers()
{
    selectionPolicy = SelectionPreference::RestPlayers;
    Autopick();
}

void TeamSelection::StepFormation(int step)
{
    constexpr int kFormations = Index(FormationID::Count);
    MatchSquad& squad = GetSquad();
    const int next = (Index(squad.GetFormation(true)) + step + kFormations) % kFormations;
    squad.SetFormationAndUpdateGamePlan(static_cast<FormationID>(next), true);
    // The same eleven take the places of the new shape that suit them, rather than each keeping his slot's number.
    std::vector<Player*> men;
    for (Player* p : _lineUp.eleven)
        if (p)
            men.push_back(p);
    _lineUp.eleven = PlaceInShape(men, squad.GetFormation(true), {}, true);
    ApplyChanges();
}

std::optional<TeamSelection::Refusal> TeamSelection::CheckLineUp() const
{
    const MatchSquad& squad = GetSquad();
    if (squad.PlayersOnPitch() < MatchSquad::kSlots)
        return Refusal::IncompleteEleven;
    if (!IsUnder23() && Count(squad.reserves) < kFewestSubstitutes)
        return Refusal::TooFewSubstitutes;
    return std::nullopt;
}

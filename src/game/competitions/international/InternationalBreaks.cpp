/*
 * Sends players on international duty and brings them back, with the flag _onInternationalDuty on
 * each player as the record of who is away. CallUp picks a squad and sets the flag; the mails, the
 * toll and the return find their players by reading it. A break runs from
 * StartInternationalBreakForAllNations to EndInternationalBreakForAllNations, while a tournament
 * names its squads nation by nation through SelectInternationalSquad and comes home by the same
 * ending. That ending has a fixed order: toll and injuries first, then the flags, then the
 * messages to the user.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/InjuryData.h"
#include "text/ScriptLocalization.h"

#include <map>

namespace {

using Players = std::vector<Player*>;
using enum PlayingPosition;

/// Squads are named on the Monday that ends each of these fixture weeks, and return a week later.
constexpr int kBreakWeeks[] = {8, 13, 19, 37};

struct SquadPlaces {
    PlayingPosition position;
    PlayingPosition alternative;
    int inFriendlies;
    int inTournaments;
};

// The rows add up to 27 places for friendlies and 22 for tournaments. Only the full-backs have a
// real alternative, the wing-back on their side. No position stands in two rows, so one player
// can't fill two places.
constexpr SquadPlaces kSquadPlaces[] = {
    {GK, GK, 3, 3},   {LB, LWB, 2, 2}, {RB, RWB, 2, 2}, {CB, CB, 4, 4}, {CDM, CDM, 3, 1}, {CM, CM, 3, 2},
    {CAM, CAM, 2, 2}, {LM, LM, 2, 1},  {RM, RM, 2, 1},  {LW, LW, 1, 1}, {RW, RW, 1, 1},   {CF, CF, 2, 2},
};

constexpr int kLongestInjuryWaitedFor = 13; // Days.
constexpr int kLeastYouthRating = 55;
constexpr int kLeastRatingWithoutALeague = 68;
// Also the floor below which duty can't tire a player, so a healthy man who returns is still fit
// enough for the next friendly.
constexpr float kFitEnoughForFriendlies = 60;
constexpr float kSharpnessFromDuty = 15;
constexpr int kSmallestSquadWithInjuries = 11;

/// By `InternationalType`.
constexpr MailType kCallUpMails[] = {MailType::InternationalCallups, MailType::WorldCup,
                                     MailType::EuropeanChampionships, MailType::AfricanCupOfNations,
                                     MailType::CopaAmerica};

bool IsYoungster(const Player* player)
{
    return player->_squadStatus == SquadStatus::Prospects;
}

Players NationalsOf(Country nation)
{
    return Filter(AllPlayers(), [nation](const Player* player) { return player->_countryID == nation; });
}

std::map<Country, Players> ByNation(const Players& players)
{
    std::map<Country, Players> nations;
    for (Player* player : players)
        nations[player->_countryID].push_back(player);
    return nations;
}

// The flag doesn't say what a player was called up for, so the type can only narrow the list by
// nation. For friendlies and the World Cup, Concerns accepts every nation and everyone on duty is
// returned.
Players OnDuty(const Players& players, InternationalType type)
{
    return Filter(players, [type](const Player* player) {
        return player->_onInternationalDuty && Concerns(type, player->_countryID);
    });
}

// Fills the places row by row. It sets flags but never clears old ones, so a squad has to be sent
// home before its nation is called up again, or the earlier picks stay away beside the new ones.
void CallUp(const Players& nationals, Country nation, InternationalType type, bool senior)
{
    const bool friendly = type == InternationalType::Friendly;
    const bool hasLeague = CompetitionManager::GetLeagueCountForCountry(nation) > 0;
    // The stricter bar wins. A nation with a league takes seniors from 1 and youngsters from 55;
    // one without takes both from 68, since max(68, 55) is 68.
    const int leastRating = std::max(hasLeague ? 1 : kLeastRatingWithoutALeague, senior ? 1 : kLeastYouthRating);
    Players eligible = Filter(nationals, [&](const Player* player) {
        return !player->IsInPool() && IsYoungster(player) != senior &&
               player->GetRoundedOverallRating() >= leastRating &&
               (!friendly || player->_fitness >= kFitEnoughForFriendlies) &&
               (!player->IsInjured() || player->GetEstimatedDaysLeftUntilRecovery() <= kLongestInjuryWaitedFor);
    });
    // The loop below takes the first player who suits a row, so this order is what makes him the
    // best one.
    SortByDescending(eligible, &Player::GetRoundedOverallRating);

    for (const SquadPlaces& row : kSquadPlaces) {
        int places = friendly ? row.inFriendlies : row.inTournaments;
        // Stops when places or players run out, so a nation with a single goalkeeper leaves two
        // places empty.
        for (auto player = eligible.begin(); player != eligible.end() && places > 0; ++player) {
            if (IsOneOf((*player)->_position, row.position, row.alternative)) {
                (*player)->_onInternationalDuty = true;
                --places;
            }
        }
    }
}

void TellOfCallUps(MailType type, const Players& players)
{
    if (players.empty())
        return;
    std::vector<std::string> names;
    for (const Player* player : players)
        names.push_back(player->_playerName);
    MailManager::AddMail(
        type, MailManager::GetFromMyClubAddress(),
        {.expiry = 14, .answer = MailAnswer::MustOpen, .club = MyClub(), .fixedString = Join(names, ", ")});
}

void TakeTheToll(const Players& squad)
{
    // Even odds, and at most one injury a squad. The size test also keeps the pick below from
    // meeting an empty list.
    const bool injury = ::Count(squad) >= kSmallestSquadWithInjuries && Random::Range(0, 2) == 1;
    for (Player* player : squad) {
        // Without this test the floor in the next step would lift a player from 50 to 60. Those
        // skipped gain no sharpness either.
        if (player->_fitness <= kFitEnoughForFriendlies)
            continue;
        // The upper end is excluded, so the loss is 18 to 27: 95 less 20 leaves 75, but 70 less 20
        // stops at 60.
        player->_fitness = std::max(player->_fitness - Random::Range(18, 28), kFitEnoughForFriendlies);
        player->_matchSharpness = std::min(player->_matchSharpness + kSharpnessFromDuty, 100.0f);
    }
    if (injury) {
        Player* unlucky = Random::Pick(squad);
        unlucky->InjurePlayer(InjuryData::GetRandomInjury(true));
    }
}

void WelcomeBack(const Club& club, const Players& players)
{
    for (const Player* player : Filter(players, &Player::IsInjured)) {
        TickerTapeList::NewMessage(club.GetStaffMember(StaffType::Physiotherapist), MessageType::InjuredOnDuty,
                                   {.param1 = player->_pID});
    }
    // True for an empty list as well, so no mail goes out when nobody was away or when everybody
    // came back injured.
    if (std::ranges::all_of(players, &Player::IsInjured))
        return;
    if (const Staff* assistant = club.GetAssistantManager())
        MailManager::AddMail(MailType::PlayersReturn, assistant->_name, {.expiry = 7, .answer = MailAnswer::MustOpen});
}

} // namespace

bool CompetitionManager::IsWeekInternationalBreak(int fixtureWeek)
{
    return Contains(kBreakWeeks, fixtureWeek);
}

bool CompetitionManager::IsInternationalBreak()
{
    return IsWeekInternationalBreak(DateManager::GetFixtureWeek());
}

// Covers the days players are away, not the break week itself. For week 8 that is the Monday
// closing week 8 and then all of week 9, up to and including the Monday of the return.
bool CompetitionManager::IsInternationalBreak(Date date)
{
    const int week = DateManager::GetFixtureWeek(date);
    return IsWeekInternationalBreak(week - 1) ||
           (IsWeekInternationalBreak(week) && date.Weekday() == DayOfWeek::Monday);
}

void CompetitionManager::StartInternationalBreakForAllNations()
{
    for (const auto& [nation, nationals] : ByNation(AllPlayers())) {
        CallUp(nationals, nation, InternationalType::Friendly, true);
        SendSquadEmail(nation, InternationalType::Friendly);
        CallUp(nationals, nation, InternationalType::Friendly, false);
    }
    // Waits until the loop is done, because the user's squad may hold players of many nations and
    // is reported in one mail.
    CheckForInternationalCallUpsForTournament(InternationalType::Friendly);
}

void CompetitionManager::SelectInternationalSquad(Country nation, InternationalType type, bool senior)
{
    CallUp(NationalsOf(nation), nation, type, senior);
}

void CompetitionManager::SendSquadEmail(Country nation, InternationalType type)
{
    const bool homeCountry = nation == User()._prefCountry;
    // Without a club, only the preferred country can bring a mail.
    if (!homeCountry && !(MyClub() && MyClub()->GetCountry() == nation))
        return;
    Players squad = Filter(NationalsOf(nation),
                           [](const Player* player) { return player->_onInternationalDuty && !IsYoungster(player); });
    if (squad.empty())
        return;
    // The text is grouped by role, so this order shows within each role's line.
    SortBy(squad, &Player::_position);
    MailManager::AddMail(type == InternationalType::Friendly ? MailType::SquadAnnouncedQ : MailType::SquadAnnounced,
                         MailManager::GetFromMyClubAddress(),
                         {.expiry = homeCountry ? 7 : 14,
                          .answer = homeCountry ? MailAnswer::MustOpen : MailAnswer::None,
                          .value1 = Index(nation),
                          .value2 = Index(type),
                          .fixedString = GetSquadStringFromPlayerList(squad)});
}

std::string CompetitionManager::GetSquadStringFromPlayerList(const std::vector<Player*>& players)
{
    std::vector<std::string> lines;
    for (const PlayerRole role : EnumsBelow<PlayerRole::None>()) {
        std::vector<std::string> names;
        for (const Player* player : players) {
            if (player->GetRole() == role)
                // A space before the bracket, as the name and the club are written.
                names.push_back(player->_playerName +
                                (player->GetClub() ? " (" + player->GetClub()->_clubName + ")" : ""));
        }
        if (!names.empty())
            lines.push_back(Join(names, ", "));
    }
    return Join(lines, ScriptLocalization::NewLine() + ScriptLocalization::NewLine());
}

void CompetitionManager::CheckForInternationalCallUpsForTournament(InternationalType type)
{
    if (!MyClub())
        return;
    const Players& squad = MyClub()->Squad().GetPlayers();
    // The table is read by the type's index, so kCallUpMails has to keep the order of
    // InternationalType.
    TellOfCallUps(kCallUpMails[Index(type)], Filter(OnDuty(squad, type), std::not_fn(IsYoungster)));
    TellOfCallUps(MailType::InternationalCallupsU21, Filter(OnDuty(squad, InternationalType::Friendly), IsYoungster));
}

// The toll has to come first: it finds the squads by the flag that the return clears, and its
// injuries must be in place when the user is told who came back hurt.
void CompetitionManager::EndInternationalBreakForAllNations(InternationalType type)
{
    for (const auto& [nation, squad] : ByNation(OnDuty(AllPlayers(), type)))
        TakeTheToll(squad);
    ReturnInternationalPlayersAndCheckInjures(type);
}

void CompetitionManager::ReturnInternationalPlayersAndCheckInjures(InternationalType type)
{
    const Players returning = OnDuty(AllPlayers(), type);
    for (Player* player : returning)
        player->_onInternationalDuty = false;
    if (const Club* club = MyClub())
        WelcomeBack(*club, Filter(returning, [club](const Player* player) { return player->GetClub() == club; }));
}

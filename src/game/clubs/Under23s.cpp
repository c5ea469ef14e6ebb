/*
 * Arranges, announces and plays the matches of the club's under-23 side. CheckForU23Game picks an
 * opponent and stores its ID in the user's data; the alert, the fixture and the quick simulation
 * all start from that ID later. Without an under-23 manager none of these steps goes ahead.
 * QuickSimU23Match builds the fixture, fields both sides, plays the match and mails a report.
 */
#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

constexpr int kNoOpponent = -1;
constexpr int kLowestOpponentTier = 3;
constexpr std::size_t kFewestRealSidesToChooseFrom = 15;
constexpr int kMailExpiry = 7;

// A real side needs both a manager for it and at least one player with prospect status.
bool RunsU23Side(const Club* club)
{
    return club->GetStaffMember(StaffType::U23Manager) &&
           std::ranges::count(club->Squad().GetPlayers(), SquadStatus::Prospects, &Player::_squadStatus) > 0;
}

Club* DrawOpponent(const Club& club)
{
    // A country with fewer than three leagues is searched down to its last one.
    const int lowestTier = std::min(CompetitionManager::GetLeagueCountForCountry(club._countryID), kLowestOpponentTier);
    const std::vector<Club*> neighbours = Filter(AllClubs(), [&](const Club* other) {
        // The stored ID is still that of the previous opponent here, since CheckForU23Game
        // overwrites it after the draw. That keeps the same club from being drawn twice running.
        return other->_countryID == club._countryID && other->_tier >= 1 && other->_tier <= lowestTier &&
               other != &club && other->_clubID != User().U23OpponentClubID;
    });
    const std::vector<Club*> realSides = Filter(neighbours, RunsU23Side);
    // With fewer than 15 real sides the choice widens to all neighbours, so that the same few
    // clubs do not keep coming up.
    const auto& candidates = realSides.size() >= kFewestRealSidesToChooseFrom ? realSides : neighbours;
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

// The report singles out two of the club's own youngsters.
void MailMatchReport(const Club& club, const Fixture& fixture, const MatchSquad& side)
{
    std::vector<Player*> own;
    for (Player* player : side.activePlayers) {
        // The line-up can hold empty places and players from outside the club. Scholars carry a
        // club ID of their own but still count as the club's youngsters.
        if (player && (player->_clubID == club._clubID || player->_clubID == kSecondYearScholarClub))
            own.push_back(player);
    }
    if (own.size() < 2)
        return;
    Player* first = Random::Pick(own);
    // The first player is taken out so that the second draw cannot name him again. The check for
    // two players above ensures that someone is left.
    Remove(own, first);
    const Player* second = Random::Pick(own);
    const std::string result =
        Utils::StringFormat("{0} {1} - {2} {3}", fixture._homeTeam->_clubName, fixture._homeScore,
                            fixture._awayTeam->_clubName, fixture._awayScore);
    MailManager::AddMail(MailType::U23Game, club.GetStaffMember(StaffType::U23Manager)->_name,
                         {.expiry = kMailExpiry,
                          .club = fixture._homeTeam == &club ? fixture._awayTeam : fixture._homeTeam,
                          .value1 = first->_pID,
                          .value2 = second->_pID,
                          .fixedString = result});
}

void LogSide(const Club& club, const MatchSquad& side)
{
    std::vector<Player*> players(side.activePlayers.begin(), side.activePlayers.end());
    players.insert(players.end(), side.reserves.begin(), side.reserves.end());
    // Empty places must go before the loop below reads the players.
    std::erase(players, nullptr);

    Log::Debug("CLM {0} Team", club._clubName);
    int total = 0;
    for (const Player* player : players) {
        Log::Debug("CLM {0} Rated {1}", player->_playerName, player->GetRoundedOverallRating());
        total += player->GetRoundedOverallRating();
    }
    // The average is cut to a whole number, so 131 over two players shows 65. An empty side shows
    // 0 and avoids a division by zero.
    Log::Debug("CLM {0} Rating = {1}", club._clubName, players.empty() ? 0 : total / Count(players));
}

} // namespace

bool Club::CanPlayU23GameThisWeek() const
{
    const bool summer = Today().Month() >= May && Today().Month() <= July;
    if (summer || CompetitionManager::IsInternationalBreak() || !GetStaffMember(StaffType::U23Manager))
        return false;
    const Fixture* next = FixtureManager::GetNextFixtureForClub(this);
    if (!next)
        return false;
    const DayOfWeek day = next->_matchDate.Weekday();
    // A first-team match from Tuesday to Thursday rules out the under-23 game, whereas one on
    // Saturday leaves the week free. The test relies on the order of the days in the enum.
    return day < DayOfWeek::Tuesday || day > DayOfWeek::Thursday;
}

void Club::CheckForU23Game()
{
    const Club* opponent = CanPlayU23GameThisWeek() ? SelectU23OpponentAndSendMail() : nullptr;
    // The ID is written even when no game is found, which clears the previous opponent.
    User().U23OpponentClubID = opponent ? opponent->_clubID : kNoOpponent;
}

// Returns the opponent without storing it; that is left to the caller. Null means that there is no
// under-23 manager or no club to play.
Club* Club::SelectU23OpponentAndSendMail()
{
    const Staff* u23Manager = GetStaffMember(StaffType::U23Manager);
    Club* opponent = u23Manager ? DrawOpponent(*this) : nullptr;
    if (!opponent)
        return nullptr;
    // Approval starts as given for each new match.
    UserMsgData().FirstTeamPlayersApprovedForNextU23Match = true;

    const bool toManager = User().IsManager();
    // A manager hears from his assistant, anyone else from the under-23 manager. If there is no
    // assistant the mail is dropped, but the match still stands.
    if (const Staff* sender = toManager ? GetAssistantManager() : u23Manager) {
        MailOptions options{.expiry = kMailExpiry, .club = opponent};
        if (std::string names = GetFirstTeamPlayersInU23MatchString(); !names.empty())
            options.fixedString = std::move(names);
        MailManager::AddMail(toManager ? MailType::U23GameThisWeekToManager : MailType::U23GameThisWeek, sender->_name,
                             options);
    }
    return opponent;
}

std::string Club::GetFirstTeamPlayersInU23MatchString() const
{
    std::string names;
    for (const Player* player : Squad().GetFirstTeamPlayersInU23Match()) {
        // The break goes before each name but the first, so the text does not end with an empty
        // line.
        if (!names.empty())
            names += ScriptLocalization::NewLine();
        names += player->_playerName;
    }
    return names;
}

void Club::SendU21MatchAlert()
{
    const Staff* u23Manager = GetStaffMember(StaffType::U23Manager);
    Club* opponent = FindClub(User().U23OpponentClubID);
    // The alert needs at least two players picked for the match, besides a manager and an
    // opponent.
    if (!u23Manager || !opponent || Squad().GetAllPlayersInU23Match().size() < 2)
        return;
    MailManager::AddMail(MailType::WatchU23Match, u23Manager->_name,
                         {.expiry = kMailExpiry, .answer = MailAnswer::Due, .club = opponent});
}

std::optional<Fixture> Club::GetU23MatchFixture() const
{
    const Club* opponent = FindClub(User().U23OpponentClubID);
    if (!opponent || !GetStaffMember(StaffType::U23Manager))
        return std::nullopt;
    // The venue is drawn anew on each call, so a caller must hold on to the fixture it gets
    // instead of asking twice.
    const bool atHome = Random::Range(0, 100) > 50;
    Fixture fixture;
    fixture._compID = "U23";
    fixture._fixtureType = FixtureType::U23;
    fixture._matchDate = Today();
    fixture._homeTeamID = atHome ? _clubID : opponent->_clubID;
    fixture._awayTeamID = atHome ? opponent->_clubID : _clubID;
    // The team IDs have to be in place before this call, as QuickSimU23Match goes on to use the
    // fixture's team pointers.
    fixture.Initialise();
    return fixture;
}

void Club::QuickSimU23Match()
{
    std::optional<Fixture> fixture = GetU23MatchFixture();
    if (!fixture)
        return;
    // Both sides get the same list, so the free agents who fill gaps in the home side are known
    // when the away side is picked.
    std::vector<int> freeAgentsUsed;
    MatchSquad& home = fixture->_homeTeam->Squad().GetU23MatchDaySquad(true, &freeAgentsUsed);
    MatchSquad& away = fixture->_awayTeam->Squad().GetU23MatchDaySquad(true, &freeAgentsUsed);
    MatchEngine().QuickSimU23Fixture(*fixture, home, away);
    // The report comes after the simulation because it quotes the score, and it is given the side
    // that belongs to this club.
    MailMatchReport(*this, *fixture, fixture->_homeTeam == this ? home : away);
}

void Club::ShowDebugInfoU23(const Fixture& fixture, const MatchSquad& home, const MatchSquad& away)
{
    LogSide(*fixture._homeTeam, home);
    LogSide(*fixture._awayTeam, away);
}

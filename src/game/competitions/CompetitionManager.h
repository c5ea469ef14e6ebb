#pragma once

#include "base/Date.h"
#include "game/competitions/Competition.h"
#include "game/competitions/continental/CupEntry.h"
#include "game/competitions/domestic/CupData.h"
#include "game/competitions/domestic/League.h"
#include "game/competitions/international/InternationalType.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ChampionsLeague;
class CopaLibertadores;
class EuropaLeague;
enum class FixtureType;

/// The registry of every competition and the rules that they share. It is built from fixed tables whenever a career
/// starts or loads and is never saved; do not keep a league or a cup across a reset.
class CompetitionManager {
public:
    static std::vector<League*> Leagues;
    static std::vector<CupData*> Cups;
    static CopaLibertadores Copa;
    static ChampionsLeague ChampsLeague;
    static EuropaLeague EuroLeague;

    // Life cycle.

    static void HardReset();
    /// Builds the leagues and cups from the loaded clubs; for a saved game also every table and group.
    static void InitialiseLoadedGame(bool newGame);
    /// The first draws of the three continental competitions, once a season's fixtures exist.
    static void DrawContinentalCompetitions();
    static void UpdateClubRanks();
    static void ResetCups();

    // Lookups.

    /// The fixed table of leagues, there even when no career is loaded.
    static std::span<const League::Rules> LeagueRules();
    static int GetLeagueCountForCountry(Country country);
    static int GetCupCountForCountry(Country country);
    static League* GetLeague(Country country, int tier);
    /// A play-off id finds nothing here.
    static League* GetLeagueByID(std::string_view id);
    static CupData* GetCupByID(std::string_view id);
    /// Throws when there is no such league.
    static std::string GetLeagueID(Country country, int tier);
    /// Empty when there is no such cup.
    static std::string GetCupID(Country country, int cupTier);
    /// Also true for no club and for a club outside the leagues.
    static bool IsInBottomTier(const Club* club);
    static bool IsWinnersCup(std::string_view compID);
    /// A play-off id gives its league; a friendly or a super cup is fresh at every call. Throws for an unknown id.
    static Competition& GetCompetition(std::string_view id);
    static FixtureType GetCompetitionType(std::string_view id);
    static int GetRoundCount(std::string_view compID);
    /// Ties in a round of a domestic cup; 0 for anything else.
    static int GetMatchCount(std::string_view compID, int round);

    // Names and countries.

    static std::string GetCompetitionName(std::string_view compID);
    static std::string GetShortCompetitionName(std::string_view compID);
    static std::string GetRoundName(std::string_view compID, int round);
    /// Where the career record keeps the user's name for the competition; -1 for one that cannot be renamed.
    static int GetCompetitionIndex(std::string_view compID);
    /// Empty when the user has set none.
    static std::string GetUserSetCompetitionName(std::string_view compID);
    static void SetCompetitionName(std::string_view compID, std::string_view newName);
    static std::vector<std::uint8_t> SerialiseCompetitionName(std::string_view compID, int idx);
    static std::vector<std::uint8_t> SerialiseCompetitionNames();
    /// Stores the name of the record at `index` and returns the index after it. Throws, storing nothing, when the
    /// record runs past the data.
    static std::size_t DeserializeCompetitionName(std::span<const std::uint8_t> data, std::size_t index);
    static std::string GetCountryName(Country country);
    static Country GetRandomCountry();
    static Club* GetTopRatedClubFromCountry(Country country);

    // Results and match days.

    /// The road of every competitive result: fans, television money, the competition itself, the user's diary.
    static void ReportMatchResult(Fixture& fixture, bool skipChecks);
    static void CheckForCompetitionMessages(int result, const Fixture& fixture, int ourRank, Club& opponent,
                                            int opponentRank);
    static bool GoToExtraTime(const Fixture& fixture);
    /// One of RevenueType.
    static int GetRevenueType(const Fixture& fixture);
    static std::string GetFixtureVenue(const Fixture& fixture);
    /// Whether the fixture is a knockout tie; also gives its competition's round count (or -1) and its kind.
    static bool GetCupFixtureDetails(const Fixture& fixture, int& numRounds, CupData::RoundType& roundType);
    /// Mails the user the draw if his club is in the new cup fixture.
    static bool CheckForClubCupDrawMessages(const Fixture& newFixture);
    static bool CheckForClubCupDrawMessages(const std::vector<Fixture*>& newFixtures);

    // Money.

    /// No competition pays for turning up.
    static int GetPrematchAward(const Fixture& /*fixture*/) { return 0; }
    /// The commercial manager of `sendEmailToClub` mails the news of a televised fixture.
    static bool WillFixtureBeTelevised(const Fixture& fixture, Club* sendEmailToClub = nullptr);
    /// The fee for the whole fixture, which the two clubs share.
    static int GetBroadcastMatchTVMoney(const Fixture& fixture);
    static int GetDomesticCupAwardMoney(int cupTier, int round, int totalRounds, int result);
    static int GetInternationalCupAwardMoney(std::string_view compID, int round, int result);

    // The turn of the season, winners and places.

    /// Closes the old season while its fixtures are still listed and gathers every league's clubs for the new one.
    static void HandlePromotionRelegation();
    static void StoreCupWinners();
    /// The winner of a knockout competition's final; null until it is played.
    static Club* GetCompetitionWinner(std::string_view competitionID);
    /// The leagues whose clubs enter a domestic cup, lowest first. A pool of spare clubs is named like a league.
    static std::vector<std::string> GetAllParticipatingLeagues(std::string_view cupID);
    static int GetGuaranteedCLOrCopaQualifiers(Country country);
    static int GetGuaranteedEuropaQualifiers(Country country);
    static const CupGroup& GetChampionsLeagueGroup(int groupNum);
    static const CupGroup& GetEuropaLeagueGroup(int groupNum);
    static const CupGroup& GetCopaGroup(int groupNum);

    // International breaks and national squads (international/). National teams play no matches: a call-up takes
    // players from their clubs and sends them back tired.
    using InternationalType = ::InternationalType;
    /// Names squads, sends them home and runs the summer tournaments, each on its Monday.
    static void CheckInternationalSchedule(Date today);
    /// From the Monday on which squads are named to the Monday on which they return. Tournaments do not count.
    static bool IsInternationalBreak(Date date);
    /// Whether this fixture week ends with a call-up.
    static bool IsInternationalBreak();
    static bool IsWeekInternationalBreak(int fixtureWeek);
    static void StartInternationalBreakForAllNations();
    static void SelectInternationalSquad(Country nation, InternationalType type, bool senior);
    /// Only for the user's home country and that of the user's club.
    static void SendSquadEmail(Country nation, InternationalType type);
    static std::string GetSquadStringFromPlayerList(const std::vector<Player*>& players);
    /// Tells the user which of the club's players have been called up.
    static void CheckForInternationalCallUpsForTournament(InternationalType type);
    /// Tires and injures the squads of every nation that the type concerns, and sends them home.
    static void EndInternationalBreakForAllNations(InternationalType type);
    static void ReturnInternationalPlayersAndCheckInjures(InternationalType type);

    // The summer tournaments (international/Tournaments.cpp).
    static void SelectQualifiers(InternationalType tournament);
    static void StartTournament(InternationalType tournament);
    /// Draws a winner from the favourites and sends the squads home.
    static void EndTournament(InternationalType tournament);
    static void ForceEndAllInternationals();

private:
    static void InitialiseLeagues();
    static void InitialiseCups();
    static void RebuildLeagueTables();
    /// By its own id or by that of its play-off.
    static League* FindLeague(std::string_view id);
    /// The competition that takes in the fixture's result; null for a super cup, a friendly or an unknown id.
    static Competition* Organiser(const Fixture& fixture);
};

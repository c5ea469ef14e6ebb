#pragma once

#include "base/Date.h"
#include "game/calendar/generation/TargetDate.h"
#include "game/core/Country.h"
#include "game/core/Fixture.h"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Club;
class CupData;
class League;

/// Builds a season's fixtures. Every fixture week has a midweek and a weekend slot for each league; the other
/// competitions take theirs first, and the leagues fill what is left.
class FixtureGenerator {
public:
    using TargetDate = ::TargetDate;
    using Fixtures = std::vector<Fixture>;
    /// The (home, away) seeds of one league round.
    using SeededRound = std::vector<std::pair<int, int>>;

    static constexpr int freeDaysDesiredBetweenMatches = 1;
    static constexpr int friendliesSpreadOverDays = 3;

    /// The whole season, in the order in which its fixtures are numbered: the other competitions' parts, then one for
    /// each league. In parts rather than one list, so that the season is never held twice over while it is filed.
    std::vector<Fixtures> GenerateFixtures();
    /// Starts the season of the game date's year with every slot free.
    void Reset();

    /// Finds week one of the running season again after a load.
    static void UpdateStartDates();
    static Date GetGameDateFromTargetDate(const TargetDate& date);
    /// The match days of a continental competition or of the friendlies ("F"); empty for any other id.
    static std::span<const TargetDate> GetTargetDates(std::string_view competitionID);

    void AddOccupiedDate(Date date, const auto& leaguesAffected)
    {
        for (const std::string_view league : leaguesAffected)
            _taken.insert({SlotOf(date), std::string(league)});
    }
    bool IsDateOccupied(Date date, std::string_view league) const;

    Fixtures GenerateFriendlies();
    static Fixtures GenerateFixturesForFriendlyPots(const TargetDate& date, std::vector<Club*> pot1,
                                                    std::vector<Club*> pot2);
    /// The region's clubs that play in no league.
    static std::vector<Club*> GetDummyClubsForRegion(Country region);

    static Fixtures GenerateWinnersCups();
    Fixtures GenerateCopaLiberatoresFixtures();
    Fixtures GenerateChampionsLeagueFixtures();
    Fixtures GenerateEuropaFixtures();
    Fixtures GenerateCupFixtures();
    /// The first round with its clubs, the later ones open for their draws.
    Fixtures GenerateFixturesForCup(const CupData& cup);

    /// Each league's rounds and play-offs, as a part of its own.
    void AddLeagueFixtures(std::vector<Fixtures>& parts) const;
    /// The last fixture week that a league of the tier may use.
    static int GetLeagueDuration(int tier);
    /// A round robin with alternating venues. With an odd number of teams, seed `teams` is the bye.
    static std::vector<SeededRound> GenerateMatchSeeds(int teams, int timesToPlayEachother);

    /// Moves a newly drawn tie, or the matches it clashes with, to a later day.
    static void ResheduleGameIfCupClash(Fixture& newFixture);
    /// Moves the fixture to the first later day that leaves both clubs free days around it, if there is one in time.
    static void RescheduleMatch(Fixture& resheduleFixture, int daysUntilNearestGame, int daysDesiredBetweenMatches);

private:
    struct LeagueDates {
        std::vector<Date> dates;
        bool usedFallback = false;
    };

    static Fixture MakeFixture(std::string_view compID, FixtureType type, Date date, int round, Club* home = nullptr,
                               Club* away = nullptr);
    static void StartSeasonOf(int year);
    static int WeekIndex(Date date);
    /// Two for each week: midweek, then the weekend.
    static int SlotOf(Date date);
    void BlockInternationalWeeks();
    Fixtures GenerateContinentalFixtures(std::string_view compID, FixtureType type,
                                         std::span<const std::string_view> leaguesKeptFree);
    LeagueDates FindLeagueDates(const League& league, std::size_t rounds) const;
    void AddLeagueRounds(const League& league, Fixtures& fixtures) const;

    static inline Date dayOne;  ///< 1 July.
    static inline Date weekOne; ///< The first Tuesday of July.

    /// The slots that are taken, each with the id of the league that must keep it free.
    std::set<std::pair<int, std::string>> _taken;
};

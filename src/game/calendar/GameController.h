#pragma once

#include "base/Date.h"
#include "base/Event.h"
#include "base/Routine.h"
#include "game/career/CareerTypes.h"
#include "game/core/Country.h"
#include "game/core/PlayerTypes.h"

#include <memory>
#include <vector>

class Club;
class Fixture;
class MatchEngine;
class Player;

/// The game loop of a career: holds the user's club and advances the world a day at a time until something halts it.
class GameController {
public:
    static inline Event<> AdvanceStarted;
    static inline Event<> AdvanceFinished;
    /// The progress of the new season's preparation, from 1 to 5 (finished).
    static inline Event<int> ProcessingStageChanged;
    /// The setting that marks a device whose careers no longer need a lagging reputation raised; new careers set it.
    static constexpr const char* kReputationFixedKey = "RepFixed";
    /// Holds the advisor's messages back while the user changes jobs.
    static inline bool pauseMessagesWhileNewClubSetUp = false;

    /// Makes the one instance for the loaded career, unless it exists.
    static void Create();
    static bool Exists();
    static GameController& Instance();
    /// Ends the instance with any run in progress, and drops the listeners of its advance events.
    static void HardReset();
    ~GameController();

    Club* GetMyClub() const { return _myClub; }
    bool IsMatchDay() const { return _matchDay; }
    /// Whether the user's club has a match today that is still to be played.
    bool HasMatchToday() const;
    bool IsAdvancing() const { return _advancing; }
    Fixture* GetTodaysFixture() const { return _todaysFixture; }
    /// Keeps an under-23 match, which the fixture list does not hold, as today's fixture.
    void SetTodaysU23Fixture(Fixture fixture);

    /// Starts the day loop, or goes to the match on a match day. Refuses while a mail waits for the user.
    void Advance();
    /// Asks a running loop to stop at the end of the day.
    void HaltAdvance();
    /// The same from anywhere, also when there is no career.
    static void Halt();
    /// The calendar strip has shown the new day.
    void ResumeAdvance();

    /// Puts the user into a role at a club or, with none, out of work.
    void SetClub(Club* club, int term, bool customClub, bool anyClubMode, UserRole userRole);

    // The season's turn.
    void SeasonContractUpdates();
    Routine EndOfSeason();
    Routine PrepareNewSeason();
    /// A club that the user built or owns is lifted out of the bottom league's relegation places.
    void PreventRelegationFromBottomLeague();

    // The day's matches.
    Routine ProcessTeamFitness(Date date);
    Routine ProcessMatches(Date date);
    /// The user's match has come to its end: the day's other fixtures of his club's competitions, which have waited
    /// for it so that nothing of their day is known before his kick-off, are played. His own result is still to come.
    void PlayFixturesAlongside(const Fixture& usersMatch);
    void CheckForTelevisedFixtureTomorrow(Date today);
    static void CheckForLoanRecalls(Date today);
    static Routine CheckAllLastWeeksFixturesArePlayed(Date today);
    static Routine CheckAllLastMonthsFixturesArePlayed(Date today);
    static Routine CheckAllSeasonsFixturesArePlayed();

    // Awards.
    static void SendManagerOfTheMonthAndTopScorersEmails(Country forCountry);
    static void CalculateTeamOfTheWeek(const Club* myClub);
    static Player* GetBestPlayerForPosition(const std::vector<Player*>& players, PlayingPosition position);
    static Player* GetBestSub(const std::vector<Player*>& players, const std::vector<PlayingPosition>& rolesUsed);

    // Transfer windows.
    void OpenTransferWindow(Date tomorrowDate);
    void WarnAboutClosingTransferWindow();
    void CloseTransferWindow();
    void CheckManagersThoughtsOnSummerWindow();
    void CheckManagersThoughtsOnWinterWindow();
    void CheckForStaffAndPlayerRumours(Date today);

    // Job offers.
    std::vector<Club*> GetPotentialEmployers() const;
    void CheckForJobOfferAfterErraticSackings();
    void CheckForJobOfferFromTeamBelowExpectations();
    void CheckForAgentJobOffers();
    void CheckForEndOfSeasonJobOffers(bool targetsReached, bool financesAcceptable);

    /// Set on 1 January and cleared when the calendar strip has closed.
    bool _awaitingRating = false;
    bool _newSeasonProcessing = false;

private:
    GameController();
    void Initialise();

    // The day loop (GameController.cpp).
    void StartAdvance();
    void StopAdvance();
    Routine AdvancementProcess();
    Routine RunDays();
    Routine AdvanceDate();
    void StartDay(Date date);
    static bool IsLastFridayOfSeason(Date date);
    Routine StartNewSeason();
    void HoldTodaysFixture(Fixture& fixture, MatchEngine& engine);
    /// The user's fixture that makes the day a match day, if one does.
    const Fixture* WatchedMatch(const std::vector<Fixture*>& fixtures, Date date) const;
    /// Those of the day's fixtures that are of the competitions of the user's club and wait for his match.
    std::vector<Fixture*> FixturesAlongside(const std::vector<Fixture*>& fixtures, const Fixture& usersMatch) const;

    // A day's dated duties (DailyDuties.cpp).
    void RunJuneDuties(Date date);
    /// True when the intake has brought new scholars, who are worth a save.
    bool FinishPreSeasonBusiness();
    void RunStaffMarket(Date date);
    void RunMorningDuties(Date date);
    void RunMonthlyDuties(Date date);
    Routine PayFinalTvMoney();
    void RunWeeklyDuties(Date date);
    void RunDailyDuties(Date date);
    void RunTransferWindows(Date date);

    // The steps of the new season (SeasonTurn.cpp).
    void ResetSeasonRecords();
    void OpenSeasonAtUsersClub();

    /// Keeps `MyClub()` in step.
    void SetMyClub(Club* club);

    Club* _myClub = nullptr;
    Fixture* _todaysFixture = nullptr;
    std::unique_ptr<Fixture> _u23Fixture;
    bool _matchDay = false;
    bool _advancing = false;
    bool _haltAdvancement = false;
    /// The date has moved, and the calendar strip has yet to show it.
    bool _pauseAdvance = false;
    /// A match day starts twice, before and after the match, but its call-ups must happen only once.
    Date _internationalsCheckedOn;
    RoutineOwner _routines;
};

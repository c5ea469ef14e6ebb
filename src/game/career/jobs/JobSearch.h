#pragma once

#include "game/core/Country.h"

#include <vector>

class Club;

/// The settings of the job centre's list, and the clubs they bring up.
struct JobSearch {
    using Clubs = std::vector<Club*>;

    enum class GameMode { Career, AnyClub };
    enum class CareerModeSelection {
        Standard,
        Easy,
        Hard,
        CashStrapped,
        StrongSquad,
        ErraticBoards,
        SupportiveBoards,
        HighestPaid,
        GoodFacilities,
        AgentSearch,
    };

    GameMode gameMode = GameMode::Career;
    CareerModeSelection careerMode = CareerModeSelection::Standard;
    bool agentSearchHigherRated = true;
    bool agentSearchPrefferedCountry = true;
    /// Pads the vacancies with home clubs that are out of the user's reach.
    bool fakeJobs = false;
    // The league of the any-club mode.
    Country country = Country::England;
    int tier = 1;

    /// The clubs to list, in order.
    Clubs PopulateJobsList() const;

    static Clubs VacanciesNewestFirst();
    /// Up to that many home clubs that are out of the user's reach.
    static Clubs DrawLongShots(int most);
    /// The clubs within reach that advertise no vacancy, best first.
    static Clubs ClubsOpenToAgent();
    /// Merges four ordered lists into about two dozen rows, home clubs within reach first.
    static Clubs GetJobsFromLists(Clubs clubsCanApplyPrefCountry, Clubs clubsCanApplyNotPrefCountry,
                                  Clubs clubsCannotApplyPrefCountry, Clubs clubsCannotApplyNotPrefCountry);
};

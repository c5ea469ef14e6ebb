#pragma once

/// A day of the year. A 0 in either end of a yearly window leaves the window always open.
struct DayMonthType {
    int day = 0;
    int month = 0;
};

/// The numbers of the morale rules, in points of morale unless they say otherwise.
struct MoraleSettings {
    // After a match
    float inTeamMoraleChange = 3;
    float onBenchMoraleChange = -1;
    float notInSquadMoraleChange = -3;
    float winMoraleChange = 4;
    float loseMoraleChange = -4;
    float drawMoraleChange = 1;
    float cleanSheetMoraleChange = 0.5f;
    float yellowCardMoraleChange = -0.5f;
    float redCardMoraleChange = -3;
    float lossMultiplierWhenNotInSquad = 0.5f;

    /// How far above the manager's morale a rise may take anybody else.
    float maxPlayerMoraleRelativeToManager = 15;

    // Every fortnight
    float managersMoraleEffectMultiplier = 5;
    float managersRatingEffectPerPoint = 0.5f;
    float assManagersRatingEffectPerPoint = 0.5f;
    float coachesRatingEffectPerPoint = 0.5f;
    float staffRatingMultiplier = 0.2f;
    float matchManagersPlayingStyle = 1;
    float doesntMatchManagersPlayingStyle = -1;
    float matchCoachesPlayingStyle = 0.5f;
    float doesntMatchCoachesPlayingStyle = -0.5f;
    float matchAssManagersPlayingStyle = 0.5f;
    float doesntMatchAssManagersPlayingStyle = -0.5f;
    float injuredMoraleChange = -2;
    float trainingGroundFacilitiesAdequateChange = 1;
    float trainingGroundFacilitiesInSdequateChange = -1;
    float youthFacilitiesAdequateChange = 1;
    float youthFacilitiesInAdequateChange = -1;
    float commercialFacilitiesAdequateChange = 1;
    float commercialFacilitiesInAdequateChange = -1;
    float financialHealthAboveEffect = 1;
    float financialHealthBelowEffect = -1;
    float underWageBudgetEffect = 1;
    float overWageBudgetEffect = -1;
    float inLineWExpectationsEffect = 1;
    float notInLineWExpectationsEffect = -1;
    float higherThanSquadRatingExp = 0.25f;
    float lowerThanSquadRatingExp = -0.25f;

    // Moods rest over the summer, and nobody judges the table before it has taken shape.
    DayMonthType startAddingBiWeeklyMorale{1, 8};
    DayMonthType stopAddingBiWeeklyMorale{31, 5};
    DayMonthType startAddingExpectationMorale{15, 9};
    DayMonthType stopAddingExpectationMorale{31, 5};
};

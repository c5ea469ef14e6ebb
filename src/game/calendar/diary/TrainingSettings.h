#pragma once

#include <string>

/// What the user's squad trains and how hard, with the intensities that the coaches set as the season turns.
class TrainingSettings {
public:
    enum class TrainingFocus { Defending, Possession, Attacking, Finishing, Max };
    enum class TrainingIntensity { VeryIntense, Balanced, Relaxed, Max };

    /// Very intense, announced by the head coach.
    static void SetIntensityForPreSeason();
    /// Back to balanced.
    static void SetIntensityForNewSeason();
    static std::string GetTrainingINtensityString(TrainingIntensity intensity);
};

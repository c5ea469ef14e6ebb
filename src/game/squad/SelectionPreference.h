#pragma once

/// How a manager tilts his choice of line-up. Also known as `SquadController::SelectionPreference`.
enum class SelectionPreference {
    None,
    Default,
    RestPlayers,    ///< Favours fit, younger players.
    RaiseSharpness, ///< Favours players short of match sharpness.
    Tinkerer,       ///< Favours fit, young, happy players short of sharpness.
    Predictive,     ///< No tilt; used to predict an opponent's eleven.
};

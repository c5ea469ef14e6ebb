#pragma once

enum class PlayingPosition {
    GK,
    CB,
    LB,
    RB,
    LWB,
    RWB,
    CDM,
    CM,
    LM,
    RM,
    CAM,
    LW,
    RW,
    CF,
    Count
}; // Count: none, or any.

constexpr PlayingPosition kPlayingPositions[] = {
    PlayingPosition::GK,  PlayingPosition::CB,  PlayingPosition::LB, PlayingPosition::RB, PlayingPosition::LWB,
    PlayingPosition::RWB, PlayingPosition::CDM, PlayingPosition::CM, PlayingPosition::LM, PlayingPosition::RM,
    PlayingPosition::CAM, PlayingPosition::LW,  PlayingPosition::RW, PlayingPosition::CF,
};

/// The line of the team that a position belongs to.
enum class PlayerRole { GoalKeeper, Defender, Midfielder, Forward, None };

/// A player's stronger foot, and the flank he likes when that is the other one.
enum class Side { Left, Right, LeftPrefersRight, RightPrefersLeft };

enum class SquadStatus { None, FirstString, SecondString, Reserves, Prospects, Surplus };

/// How a manager picks his eleven.
enum class SelectionPreference { None, Default, RestPlayers, RaiseSharpness, Tinkerer, Predictive };

/// How a player or a staff member answers a club that wants him.
enum class ClubApproachResponse { NotInterested, Interested, Persuadable };

namespace Utils {
enum class ContractStatus {
    FreeAgent,
    UnderContract,
    Retiring,
    Expiring,
    OnLoan,
    WontRenew,
    TransferListed,
    YouthPlayer
};
}

/// The weekly wages around which a contract is negotiated.
struct WageDemands {
    int agentDemands = 0; ///< What the agent asks for.
    int minWage = 0;      ///< The least he will sign for.
};

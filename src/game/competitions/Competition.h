#pragma once

#include "game/core/Country.h"

#include <string>

class Club;
class Fixture;

/// The ids of the competitions that belong to no country. A league is "E_1", its play-off "E_1_P", a cup "E_1C" and a
/// super cup "ES".
namespace CompID {
constexpr char kChampionsLeague[] = "UEFA_1";
constexpr char kEuropaLeague[] = "UEFA_2";
constexpr char kCopa[] = "COPA_1";
constexpr char kFriendly[] = "F";
constexpr char kU23[] = "U23";
/// A league's id has three characters; a cup's, a play-off's and a continental competition's are longer.
constexpr std::size_t kLeagueIDLength = 3;
} // namespace CompID

/// How a fixture's gate is earned.
namespace RevenueType {
constexpr int kHomeGate = 0;
constexpr int kSharedGate = 1;
constexpr int kNeutralVenue = 2;
} // namespace RevenueType

/// A result from one club's point of view. The last three are known to the continental prize table only.
namespace ResultCode {
constexpr int kWin = 1;
constexpr int kDraw = 0;
constexpr int kDefeat = -1;
constexpr int kThroughFromGroup = 100;
constexpr int kGroupWinner = 101;
constexpr int kGroupRunnerUp = 102;
} // namespace ResultCode

/// Anything that fixtures are played in. Reach one through CompetitionManager, which alone calls the virtuals.
class Competition {
public:
    virtual ~Competition() = default;

    /// Takes in a played fixture. `skipChecks` spares a cup draw its rescheduling and its mails.
    virtual void ReportMatchResult(Fixture& /*fixture*/, bool /*skipChecks*/) {}
    /// Raises the news that follows a match of the user's club.
    virtual void CheckForCompetitionMessages(int /*result*/, const Fixture& /*fixture*/, int /*ourRank*/,
                                             Club& /*opponent*/, int /*opponentRank*/)
    {}
    /// Whether the fixture, at its present score, still needs a winner. Asked again before a shoot-out.
    virtual bool GoToExtraTime(const Fixture& /*fixture*/) const { return false; }
    virtual int GetRevenueType(const Fixture& /*fixture*/) const { return RevenueType::kHomeGate; }

    /// The built-in names. For display ask CompetitionManager, which knows the names that the user has set.
    const std::string& Name() const { return _displayName; }
    const std::string& ShortName() const { return _displayNameShort; }

    Country _country{};
    std::string _compID;
    std::string _displayName;
    std::string _displayNameShort;
    /// A league's level, or a cup's rank within its country; 1 is the top.
    int _tier = 0;
};

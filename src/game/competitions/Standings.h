#pragma once

#include <array>
#include <string_view>
#include <vector>

class Fixture;
class League;

/// How a competition stands, in the shape of a table or of a bracket.
namespace Standings {

/// In a top division the first two are the places in the greater and the lesser continental cup.
enum class Zone { Promotion, Playoff, Safe, RelegationPlayoff, Relegation };

/// Places count from 1.
Zone ZoneOf(const League& league, int place);

/// Seen from the side of the first match's hosts. The second match is a return leg or a replay.
struct Tie {
    const Fixture* first = nullptr;
    const Fixture* second = nullptr;
};

/// The last sixteen, the quarter-finals, the semi-finals and the final. A tie that has no fixture yet is empty.
using Bracket = std::array<std::vector<Tie>, 4>;
Bracket BracketOf(std::string_view compID);

/// Whether the browser opens a continental cup on its finals rather than its groups: the greater cup after its
/// third round, the other two after their first.
bool OpensOnTheFinals(std::string_view continentalID, int currentRound);

} // namespace Standings

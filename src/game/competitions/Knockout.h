#pragma once

#include <optional>
#include <string_view>
#include <vector>

class Club;
class Fixture;

/// The two legs of a tie. "Host" and "visitor" are the clubs' parts in the first leg. Shoot-out kicks are stored as
/// goals, so a finished tie that needed them is never level.
struct Tie {
    const Fixture& first;
    const Fixture& second;

    /// The host's aggregate minus the visitor's.
    int HostsLead() const;
    bool IsLevel() const { return HostsLead() == 0; }
    bool AreAwayGoalsLevel() const;
    /// On aggregate, then on away goals, then the host.
    Club* Winner() const;
    Club* Loser() const;
};

/// What cups, play-offs and continental competitions do alike with their fixtures.
namespace Knockout {

/// A second leg or a replay.
bool FollowsEarlierMatch(const Fixture& fixture);
bool IsLevel(const Fixture& fixture);
/// The other club of the fixture.
Club* OpponentOf(const Club& club, const Fixture& fixture);

/// In the order of the fixture list.
std::vector<Fixture*> RoundFixtures(std::string_view compID, int round);
std::vector<Fixture*> ByDate(std::vector<Fixture*> fixtures);

/// Writes two clubs into both legs of a tie and links the second leg to the first.
void DrawTie(Fixture& first, Fixture& second, Club* host, Club* visitor);
/// The tie that a second leg or a replay belongs to; none for any other fixture.
std::optional<Tie> TieOf(const Fixture& second);
/// The played ties of a two-leg round. Throws, naming the competition, when its legs do not pair up.
std::vector<Tie> PlayedTies(std::string_view compID, int round, std::string_view competitionName);

} // namespace Knockout

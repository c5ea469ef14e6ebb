#pragma once

#include <string>
#include <vector>

class Club;
class Fixture;
class Player;
struct MatchStats;

/// How the user's match is reported while it runs and when it is over.
namespace MatchReport {

struct Scoreline {
    std::string home;
    std::string away;
    bool operator==(const Scoreline&) const = default;
};

/// In a second leg the aggregate stands outside the goals: "(3)1" and "2(4)".
Scoreline RunningScore(const Fixture& fixture, int homeGoals, int awayGoals);
/// After a shoot-out, its kicks in brackets.
Scoreline FinalScore(const Fixture& fixture);

/// A whole percentage; 0 while nobody has had the ball.
int PossessionShare(const MatchStats& ours, const MatchStats& theirs);

/// The club's starters, and then the substitutes who came on.
std::vector<Player*> PlayersUsed(const Fixture& fixture, const Club& club);

/// The under-23 manager writes about the two best of the club's own players. Nothing after any other match.
void SendUnder23Report(const Fixture& fixture, const Club& club);

} // namespace MatchReport

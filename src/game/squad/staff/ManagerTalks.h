#pragma once

#include <vector>

class Staff;
enum class FormationID;

/// What a director can take up with his manager. The user must have a club.
namespace ManagerTalks {

enum class Topic {
    DemandImprovements,
    PraisePerformance,
    PoorDiscipline,
    SuggestTactics,
    SetTarget,
    VoteOfConfidence,
    ChangePhilosophy,
    PlayStrongestTeam,
    PlayYoungPlayers,
    RestKeyPlayers,
    RestSquad,
};

/// What there is cause to raise today.
std::vector<Topic> OpenTopics();
/// In director points.
int PriceOf(Topic topic);
/// False, with nothing changed, when the price cannot be paid.
bool Raise(Topic topic);

/// The manager opens a general conversation.
void OnMeetManager();
/// An easygoing manager changes his ways at once, a firmer one must be talked round, and a controlling one will not.
void ForceTactics(Staff& manager, FormationID formation, int mentality, int tactic);

// The manager's replies, which a general conversation can also lead to.
void Praise(Staff* manager);
void DemandImprovements(Staff* manager);
void RaisePlayStyle(Staff& manager);
void AskToAdoptStyle(Staff& manager, int delay);

} // namespace ManagerTalks

#pragma once

/// What the user's agent does about finding him a job.
namespace AgentSearch {

/// The agent's advice on losing a club. A user without an agent hears from one who would like the work.
void ShowNoClubMessage(bool firedFromJob);

/// False while the agent's last search has yet to be answered.
bool CanFindJobs();
/// The agent asks what to look for, unless the user is too new in his job to move. True when he asks.
bool OnFindJobs();

} // namespace AgentSearch

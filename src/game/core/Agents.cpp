// The four agents who share every player and staff member between them, and what they think of the user.

#include "game/core/Utils.h"

#include "base/Random.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"

#include <algorithm>

namespace {

struct AgentRow {
    const char* name;
    int avatar;
    int hireCost;
    float fee;
    int reputationBoost;
};

// An agent's number is his row, so reordering the rows would give players and staff another agent.
constexpr AgentRow kAgents[] = {
    {"B.Quillan", 330'237'168, 10'000, 0.15f, 8}, {"S.Dunmore", 512'678'136, 8'000, 0.10f, 6},
    {"E.Verrick", 395'183'302, 3'000, 0.06f, 3},  {"L.Farrow", 465'497'406, 5'000, 0.08f, 4},
    {"R.Pellowe", 440'914'136, 5'000, 0.08f, 4},
};

constexpr int kSecondOutsider = 11;
constexpr int kBankManagerAvatar = 311'331'874;
constexpr int kSecondOutsiderAvatar = 447'122'467;
constexpr int kFansAvatar = 480'951'438;
constexpr float kDailyReturnToDefault = 1;

// The flag, or a number outside 0 to kAgentCount - 1, leads to the dodgy agent's row.
const AgentRow& RowOf(int agent, bool dodgy = false)
{
    return kAgents[dodgy || agent < 0 || agent >= Utils::kAgentCount ? Utils::kDodgyAgent : agent];
}

// Returns the stored meter itself, so writing to the result changes it. A number out of range is
// clamped to the nearest meter, where RowOf would turn to the dodgy agent.
float& ConfidenceOf(Utils::Agent agent)
{
    return UserMorale().agentConfidenceInYou[std::clamp(agent.number, 0, Utils::kAgentCount - 1)];
}

} // namespace

// Play styles count from 1 and agents from 0, so play style 3 belongs to agent 2.
Utils::Agent::Agent(const Player& player) : number(player._preferredPlaystyle - 1) {}

Utils::Agent::Agent(const Staff& staff) : number(staff._preferredPlaystyle() - 1) {}

std::string Utils::GetAgentName(Agent agent, bool dodgyAgent)
{
    // Numbers above kDodgyAgent stand for people who aren't agents, and for them the flag has no
    // effect.
    return agent.number > kDodgyAgent ? GetThirdPartyStaffName(agent.number) : RowOf(agent.number, dodgyAgent).name;
}

int Utils::GetAgentAvatar(Agent agent, bool dodgyAgent)
{
    return agent.number > kDodgyAgent ? GetThirdPartyStaffAvatar(agent.number) : RowOf(agent.number, dodgyAgent).avatar;
}

std::string Utils::GetThirdPartyStaffName(int staff)
{
    // An unknown number gives an empty name, while its avatar is that of the second outsider.
    return staff == kBankManager ? "Orrin Vasey" : staff == kSecondOutsider ? "Tamsin Dole" : "";
}

int Utils::GetThirdPartyStaffAvatar(int staff)
{
    return staff == kBankManager ? kBankManagerAvatar : kSecondOutsiderAvatar;
}

int Utils::GetFansAvatar()
{
    return kFansAvatar;
}

int Utils::GetAgentCost(int agent)
{
    // The result is a whole number, so any fraction left by the multiplier is dropped.
    return RowOf(agent).hireCost * User().GetStoreMultiplier();
}

float Utils::GetAgentFee(int agent)
{
    return RowOf(agent).fee;
}

int Utils::GetAgentRepBoost(int agent)
{
    return RowOf(agent).reputationBoost;
}

int Utils::GetRandomAgent()
{
    // The upper end is excluded, so the number drawn always has a confidence meter.
    return Random::Range(0, kAgentCount);
}

int Utils::GetAgentConfidenceInYou(Agent agent)
{
    return ToInt(ConfidenceOf(agent));
}

void Utils::SetAgentConfidenceInYou(Agent agent, int confidence)
{
    ConfidenceOf(agent) = std::clamp(confidence, 0, 100);
}

// The drops and boosts below all pass through here, each with its own constant as the adjustment.
void Utils::AdjustAgentConfidenceInYou(Agent agent, float adjustment)
{
    ConfidenceOf(agent) = MoveMeter(ConfidenceOf(agent), adjustment);
}

bool Utils::HasAgentLostConfidenceInYou(Agent agent)
{
    // Compares the converted whole number that callers also see, not the stored float.
    return GetAgentConfidenceInYou(agent) < agentLostConfidence;
}

void Utils::DropAgentConfidenceOnFailedBid(Agent agent)
{
    AdjustAgentConfidenceInYou(agent, agentConfidenceDropOnFailedBid);
}

void Utils::DropAgentConfidenceOnAwfulBid(Agent agent)
{
    AdjustAgentConfidenceInYou(agent, agentConfidenceDropOnAwfulBid);
}

void Utils::BoostAgentConfiedenceOnSuccessfulDeal(Agent agent)
{
    AdjustAgentConfidenceInYou(agent, boostOnSuccesfulAgentDeal);
}

void Utils::BoostAgentConfidenceOnBribe(Agent agent)
{
    AdjustAgentConfidenceInYou(agent, agentIncreaseOnBribe);
}

void Utils::ResetAllAgentsConfidenceInYou()
{
    UserMorale().agentConfidenceInYou.fill(defaultAgentConfidence);
}

void Utils::UpdateAllAgentsConfidenceInYou()
{
    for (float& confidence : UserMorale().agentConfidenceInYou) {
        // Under the threshold a meter climbs by a fixed step. From there up it drifts towards the
        // default by at most 1 a call and stops exactly on it: 3.4 above becomes 2.4, 1.4, 0.4,
        // then 0.
        if (confidence < agentHappinessThreshold)
            confidence += agentDailyIncrease;
        else
            confidence +=
                std::clamp(defaultAgentConfidence - confidence, -kDailyReturnToDefault, kDailyReturnToDefault);
    }
}

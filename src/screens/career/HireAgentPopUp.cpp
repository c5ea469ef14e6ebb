/*
 * Fills one card per agent and hires the one whose button is clicked. OnAgentSelected raises
 * AgentChangedEvent and closes the pop-up only once StoreManager reports success, so after a
 * refusal the cards stay up for another choice.
 */
#include "screens/career/HireAgentPopUp.h"

#include "game/career/ZEFUser.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "screens/career/Facts.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/Avatar.h"

void HireAgentPopUp::Refresh()
{
    Text(Find("about"))
        .SetText(
            Localization::Format("Profile.AgentsAbout", Dates::InWords(ZEFUser::AgentEngagedUntilIfHiredOn(Today()))));
    _agents.Show(Utils::kAgentCount, [this](Widget& card, int agent) {
        const bool hired = agent == User().currentAgent;
        const int cost = Utils::GetAgentCost(agent);
        Avatar(card.Find("avatar")).SetFromSeed(Utils::GetAgentAvatar(agent));
        Text(card.Find("name")).SetText(Utils::GetAgentName(agent));
        Text(card.Find("boost"))
            .SetText(ScriptLocalization::RepBoost() + " +" + std::to_string(Utils::GetAgentRepBoost(agent)));
        const Button hire = card.Find("hire");
        hire.SetText(Localization::Text(hired ? "Profile.Hired" : "Profile.Hire"));
        hire.Set("detail", Facts::Coins(cost));
        // The agent who is already hired stays disabled however many coins the user has, so he
        // cannot be bought a second time from here.
        hire.SetEnabled(!hired && User().CanAfford(cost));
        hire.OnClick([this, agent] { OnAgentSelected(agent); });
    });
}

void HireAgentPopUp::OnAgentSelected(int agent)
{
    // The button was enabled by the balance at the last Refresh, so the store's answer now is what
    // decides.
    if (!StoreManager::HireAgent(agent))
        return;
    AgentChangedEvent();
    Dismiss();
}

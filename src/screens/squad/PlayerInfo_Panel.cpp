/*
 * Shows one player's profile and keeps it up to date while things happen to him. Prepare takes the
 * player from the request, and Refresh redraws every card and then the buttons. Refresh also runs
 * on outside events, after each step of Browse and after each rule wrapped by Doing, so it must be
 * harmless to repeat at any time.
 */
#include "screens/squad/PlayerInfo_Panel.h"

#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/squad/LoanAgreement.h"
#include "game/squad/SquadSummary.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/dealings/Retraining.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

PlayerInfo_Panel::PlayerInfo_Panel() : BasePanel("squad/Profile")
{
    WireButtons();
    OnClick("previous", [this] { Browse(-1); });
    OnClick("next", [this] { Browse(1); });
    RefreshOn(TransferMarket::OnScoutReportCreated);
    RefreshOn(LoanAgreement::OnLoanAgreed);
    RefreshOn(Retraining::retrainTriggered);
    RefreshOn(DateManager::DateChanged);
    // Whatever was said or settled in front of the profile may have changed the player.
    for (const char* group : {Groups::PopUps, Groups::Messages})
        RefreshOn(PanelManager::Instance().GetPanelGroup(group)->Changed);
}

// The tab and the scroll positions are reset here and not in Refresh, which runs on many events
// and would throw the user back to the top while he reads.
void PlayerInfo_Panel::Prepare(const ScreenRequest& request)
{
    _player = request.player;
    TabBar(Find("sections")).SetSelected(0);
    ScrollView(Find("body")).ScrollToTop();
    ScrollView(Find("actionList")).ScrollToTop();
}

void PlayerInfo_Panel::Refresh()
{
    // The events wired in the constructor can arrive before any player has been chosen.
    if (!_player)
        return;
    const Player& player = *_player;
    Root().Set("title", player._playerName);
    Root().Set("subtitle", player.GetRoleString());
    Root().Set("canBrowse", player.GetClub() != nullptr);
    _header.SetPlayer(player);
    _skills.SetPlayer(player);
    _positions.SetPlayer(player);
    _condition.SetPlayer(player);
    _statsDisplay.SetPlayer(player);
    _character.SetPlayer(player, player.PlayerScouted());
    _report.SetPlayer(player);

    Avatar(_dealings.Find("agent")).SetFromSeed(Utils::GetAgentAvatar(player));
    _dealings.Put("agentName", Utils::GetAgentName(player));
    // A user without a club has no budgets, so that part is offered only with one and its figures
    // are left unwritten otherwise.
    _dealings.Offer("budgets", MyClub() != nullptr);
    if (const Club* club = MyClub()) {
        const FinanceController& finances = club->Finances();
        _dealings.Put("funds", TransferBudgetLeftText(finances.GetRemainingTransferBudget(true),
                                                      ScriptLocalization::FundsAvailableAmount));
        _dealings.Put("wageRoom", WageBudgetLeftText(finances.GetRemainingWageBudget(true),
                                                     ScriptLocalization::WagesAvailableAmount));
    }
    UpdateButtons();
}

void PlayerInfo_Panel::ActivePanelUpdate()
{
    // Asked again on each update, but only while this panel is the current one.
    if (_player && IsCurrent())
        PlayerApproach::ResumePaidApproach(*_player);
}

void PlayerInfo_Panel::Browse(int step)
{
    if (!_player || !_player->GetClub())
        return;
    // Built afresh for each step, from the club of the player now shown, so it follows changes in
    // the squad.
    const SquadSummary squad(*_player->GetClub(), SquadSummary::SquadList::All);
    // With no neighbour to go to, the present player stays.
    if (Player* teamMate = step > 0 ? squad.GetNextPlayer(*_player) : squad.GetPreviousPlayer(*_player))
        _player = teamMate;
    Refresh();
}

// The player is looked up when the handler runs, not when it is made, so after Browse the same
// button acts on the player now shown. Refresh follows the rule, to draw what it changed.
std::function<void()> PlayerInfo_Panel::Doing(std::function<void(Player&)> rule)
{
    return [this, rule = std::move(rule)] {
        if (_player)
            rule(*_player);
        Refresh();
    };
}

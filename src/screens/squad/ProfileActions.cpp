/*
 * Decides what the user may do with the player on the profile and shows it in two ways: five fixed
 * buttons, and a list of further actions. WireButtons gives the fixed buttons their handlers,
 * while UpdateButtons works out afresh which of them to show and with what words. The Add methods
 * then append to one Actions list in the order in which the rows appear, and the list is drawn
 * once they are done. Handlers are wrapped by Doing and take the player as an argument. WhyNoDeal
 * gives the sentence for a deal that cannot be made.
 */
#include "screens/squad/PlayerInfo_Panel.h"

#include "base/Enums.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/dealings/PlayerReports.h"
#include "game/squad/dealings/Retraining.h"
#include "game/squad/market/TransferMarket.h"
#include "screens/squad/PlayerPopUps.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

namespace T = ScriptLocalization;
using OwnPlayer::Perk;

// One perk as a row of the action list. The name becomes the row's objectName, and the caption is
// a term that is turned into text when the row is made.
struct PerkRow {
    Perk perk;
    const char* name;
    const char* icon;
    Term caption;
};

// Perks are offered in the order of this table. It lasts as long as the program, which the
// handlers made in AddPerks rely on.
constexpr PerkRow kPerks[] = {
    {Perk::Fitness, "boostFitness", "fitness_center", {"Player.BoostFitness"}},
    {Perk::Sharpness, "boostSharpness", "bolt", {"Player.BoostSharpness"}},
    {Perk::Morale, "boostMorale", "mood", {"Player.BoostMorale"}},
    {Perk::Behaviour, "boostBehaviour", "psychology", {"Player.BoostBehaviour"}},
    {Perk::Growth, "boostGrowth", "trending_up", {"Player.BoostGrowth"}},
    {Perk::Captain, "makeCaptain", "military_tech", {"Player.MakeCaptain"}},
    {Perk::PenaltyTaker, "makePenaltyTaker", "sports_soccer", {"Player.MakePenaltyTaker"}},
};

void GetPotentialPositions_Pressed(Player& player)
{
    // Willingness is asked at the click and not when the action is listed, so an unwilling player
    // still has the row and answers with a refusal.
    if (Retraining::IsWilling(player))
        Panel<PlayerRetraining_Popup>().ShowFor(player);
    else
        Refuse(Refusal::WontRetrain, player);
}

} // namespace

void PlayerInfo_Panel::WireButtons()
{
    shortlistButton.OnClick(Doing(PlayerApproach::OnShortlist));
    makeApprochButton.OnClick(Doing(PlayerApproach::OnClickMakeApproach));
    renewContractButton.OnClick(Doing(PlayerApproach::OnClickRenewContract));
    transferButton.OnClick(Doing(OwnPlayer::OnClickTransferListPlayer));
    // One button serves both directions of a loan. Whose player he is gets decided at the click:
    // the user's own is lent out, another club's is asked for.
    loanButton.OnClick(Doing([](Player& player) {
        IsUsersPlayer(&player) ? OwnPlayer::OnClickLoanOutPlayer(player) : PlayerApproach::OnClickLoanPlayer(player);
    }));
}

void PlayerInfo_Panel::UpdateButtons()
{
    // All five start hidden because the branches below only show what they need. Without this a
    // button shown for the last player would stay for the next, and a player in the pool, or a
    // user without a club, would still see buttons.
    for (const Button& button : {shortlistButton, loanButton, transferButton, renewContractButton, makeApprochButton})
        button.SetVisible(false);

    Actions actions;
    if (MyClub() && !_player->IsInPool()) {
        loanButton.SetText(OwnPlayer::IsLentOut(*_player) ? T::Recall_Player() : T::Loan_Player());
        // A player who is lent out can be recalled whether or not he is fit for a loan; for others
        // fitness decides. Text and state are set here for both branches, which afterwards only
        // settle whether the button is seen.
        loanButton.SetEnabled(OwnPlayer::IsLentOut(*_player) || OwnPlayer::IsFitForLoan(*_player));
        IsUsersPlayer(_player) ? UpdateOwnButtons() : UpdateApproachButtons();
        AddScouting(actions);
        AddRetraining(actions);
        AddPerks(actions);
        AddClubBusiness(actions);
    }
    // Set outside the condition above, since a player in the pool and a user without a club are
    // two of the cases that need an explanation.
    Text(Find("whyNot")).SetTextOrHide(WhyNoDeal());
    Root().Set("hasActions", !actions.empty());
    _actionButtons.SetListData(actions, [](const Button& row, const Action& action) {
        row.Set("objectName", action.name);
        row.SetIcon(action.icon);
        row.SetText(action.text);
        // A price below zero means that the action has none and leaves the field blank, whereas a
        // price of 0 is written out.
        row.Set("price", action.price < 0 ? "" : FormatNumber(action.price, "N0"));
        row.Set("inPoints", action.inPoints);
        row.Set("affordable", OwnPlayer::Price{action.price, action.inPoints}.IsAffordable());
        // An action without a handler is only a notice, such as the days left on a scout report.
        // Its row is marked as under way and gets no click.
        row.Set("underWay", !action.handler);
        if (action.handler)
            row.OnClick(action.handler);
    });
}

void PlayerInfo_Panel::UpdateOwnButtons()
{
    const Player& player = *_player;
    renewContractButton.SetVisible(true);
    // A scholar's button is enabled without asking CanRenew, which decides for everybody else.
    renewContractButton.SetEnabled(player.IsScholar() || OwnPlayer::CanRenew(player));
    loanButton.SetVisible(!player.IsScholar());
    transferButton.SetVisible(OwnPlayer::CanList(player));
    transferButton.SetText(player.IsTransferListed() ? T::RemoveFromTransferList() : T::Transfer_List());
}

void PlayerInfo_Panel::UpdateApproachButtons()
{
    // Indexed by the result of NextStep, so the order here has to follow that enumeration. Only
    // the chosen term is called to give its text.
    constexpr Term kByStep[] = {T::Make_Approach, T::Offer_Contract, T::RegisterInterest, T::UnRegisterInterest};
    const Player& player = *_player;
    makeApprochButton.SetVisible(true);
    makeApprochButton.SetText(kByStep[Index(PlayerApproach::NextStep(player))]());
    // The same button also registers and withdraws interest, so it stays enabled when an approach
    // is impossible but interest can be registered.
    makeApprochButton.SetEnabled(PlayerApproach::CanApproach(player) || PlayerApproach::CanRegisterInterest(player));
    shortlistButton.SetVisible(true);
    shortlistButton.SetText(TransferMarket::IsShortlisted(player) ? T::RemoveFromShortlist() : T::Shortlist_Player());
    // MyClub is known to exist here, as UpdateButtons checks it before calling.
    loanButton.SetVisible(!player.IsOnLoan() && player.IsPlayerLoanableByClub(MyClub(), true));
}

std::string PlayerInfo_Panel::WhyNoDeal() const
{
    // The checks run from the most final reason to the least, and the first that holds is
    // returned. A retired player is thus described as retired even to a user who has no club. An
    // empty result hides the line.
    const Player& player = *_player;
    if (player.IsInPool())
        return Localization::Text("Player.HasRetired");
    if (!MyClub())
        return Localization::Text("Player.NeedsClub");
    // This has to come before the test for a loan: the user's own player who is lent out would
    // otherwise be described as borrowed.
    if (player.IsScholar() || OwnPlayer::IsLentOut(player))
        return {};
    if (player.IsOnLoan())
        return Localization::Text("Player.OnlyBorrowed");
    // Free agents sign in any month but June, when they too wait for the summer window.
    if (player.IsFreeAgent() && !PlayerApproach::CanSignFreeAgents())
        return Localization::Format("Player.FreeAgentsWait", Dates::Medium(Date(Today().Year(), July, 1)));
    // A shut window is no obstacle if the player can be approached all the same, so both must fail
    // before it is given as the reason.
    if (!PlayerApproach::IsTransferWindowOpen() && !PlayerApproach::CanApproach(player))
        return Localization::Text("Player.WindowShut");
    return {};
}

void PlayerInfo_Panel::AddScouting(Actions& actions)
{
    using enum PlayerScoutReportType;
    // The scout report and the potential report run separately. For a player with neither, whose
    // potential can be reported on, three rows appear: the scout report, both together, and the
    // potential alone. Once the scout report is under way, a notice replaces the first two and the
    // third remains.
    const Player& player = *_player;
    const auto daysLeft = [&](auto type) {
        return TransferMarket::GetRemainingScoutingReoprtDuration(player._pID, type);
    };
    const bool potentialUnderWay = TransferMarket::IsScoutReportInProgress(player._pID, PotentialReport);
    const bool potentialWanted = player.CanGetPotentialReport() && !player._potentialScouted && !potentialUnderWay;

    if (TransferMarket::IsScoutReportInProgress(player._pID, ScoutReport)) {
        actions.push_back({"scouting", "schedule", Localization::Format("Player.Scouting", daysLeft(ScoutReport))});
    } else if (!player.PlayerScouted()) {
        // The price depends on the role of the scout who would do the work, so he is looked up
        // before the rows are made.
        const StaffType scout = PlayerReports::GetScoutForReport(player)->GetStaffRole();
        // The flag is captured by value because the handler runs long after this method has
        // returned.
        const auto ask = [this](bool both) {
            return Doing([both](Player& p) { PlayerReports::OnScoutPlayer(p, both); });
        };
        actions.push_back({"scout", "visibility", Localization::Text("Player.Scout"), ask(false),
                           TransferMarket::GetScoutReportCost(player, scout)});
        if (potentialWanted)
            actions.push_back({"scoutBoth", "manage_search", Localization::Text("Player.ScoutBoth"), ask(true),
                               TransferMarket::GetScoutReportAndPotentialCost(player, scout).cost});
    }
    if (potentialUnderWay)
        actions.push_back({"potentialDue", "schedule", T::ReportDue(daysLeft(PotentialReport))});
    else if (potentialWanted)
        actions.push_back(
            {"getPotential", "insights", T::Get_Potential_Report(), Doing(PlayerReports::OnPotentialReport)});
}

void PlayerInfo_Panel::AddRetraining(Actions& actions)
{
    const Player& player = *_player;
    // A lent player's course stands still until he is back, so his profile says how much of it is left.
    if (OwnPlayer::IsLentOut(player)) {
        // The remaining countdown is shown instead of a date, since no end date can be worked out
        // while the course stands still.
        if (const PlayerRetrainingTimer* timer = User().GetPlayerRetrainingTimer(player._pID))
            actions.push_back({"retrainingWaits", "schedule",
                               Localization::Format("Player.RetrainingWaits", Player::GetExactRoleString(timer->newPos),
                                                    timer->countdown)});
        // Returns even without a timer, so no new course can be started for a player who is away.
        return;
    }
    if (!OwnPlayer::IsOursAndHere(player) && !player.IsScholar())
        return;
    // Count stands for no position. A list holding nothing but such entries offers no retraining.
    const auto isOption = [](const Player::RetrainingOption& option) {
        return option.position != PlayingPosition::Count;
    };
    // A running course hides the offer of another. Its end is today plus the countdown: with 10
    // left on 1 March, the row says 11 March.
    if (const PlayerRetrainingTimer* timer = User().GetPlayerRetrainingTimer(player._pID))
        actions.push_back({"retraining", "schedule",
                           T::TrainingInProgress(Player::GetExactRoleString(timer->newPos),
                                                 Dates::Medium(Today().AddDays(timer->countdown)))});
    else if (std::ranges::any_of(player.GetPotentialPositions(), isOption))
        actions.push_back(
            {"retrain", "sync_alt", Localization::Text("Player.Retrain"), Doing(GetPotentialPositions_Pressed)});
}

void PlayerInfo_Panel::AddPerks(Actions& actions)
{
    // The row must be taken by reference: the handler below keeps a reference to it, which stays
    // valid because it points into the static table. A copy local to the loop would be gone by the
    // time of the click.
    for (const PerkRow& row : kPerks) {
        if (!OwnPlayer::IsOnOffer(row.perk, *_player))
            continue;
        // The amount and its kind belong together, as a price may be in points or in money.
        const OwnPlayer::Price price = OwnPlayer::PriceOf(row.perk);
        actions.push_back({row.name, row.icon, row.caption(), Doing([&row](Player& p) { OwnPlayer::Buy(row.perk, p); }),
                           price.amount, price.inPoints});
    }
}

void PlayerInfo_Panel::AddClubBusiness(Actions& actions)
{
    const Player& player = *_player;
    // GetClub is the club he plays for now. Players lent to the user therefore pass and his own
    // who are lent out do not.
    if (!IsMyClub(player.GetClub()))
        return;
    // Specialist training takes over where no potential report can be had, and only if the current
    // presenter has that screen.
    if (!player.CanGetPotentialReport() && Presenter::Current().Has(Screen::SpecialistTraining))
        actions.push_back({"specialistTraining", "sports", T::SpecialistTraining(), Doing([](Player& p) {
                               Presenter::Current().Open({.screen = Screen::SpecialistTraining, .player = &p});
                           })});
    if (OwnPlayer::CanChangeShirtNumbers())
        actions.push_back({"shirtNumber", "checkroom", Localization::Text("Player.ChangeShirt"),
                           Doing([](Player& p) { Panel<ShirtNumberPopUp>().ShowFor(p); })});
    // A borrowed player gets this far, but his contract is with the club that lent him, so it is
    // not the user's to end.
    if (!player.IsOnLoan())
        actions.push_back({"release", "person_remove", Localization::Text("Player.Release"),
                           Doing(OwnPlayer::OnClickTerminateContract)});
}

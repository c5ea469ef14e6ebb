/*
 * Warnings wait in a queue, and the one on screen is moved out of it into `s_showing`. It stays
 * there until `OnDismiss` or `OnWarningBypass` takes it, so `ShowWaiting` can bring it up again if
 * its pop-up vanished unanswered. Dismissing leads straight to the next warning; bypassing does
 * not, and the rest wait for a later call.
 */
#include "game/messages/WarningPopUpList.h"

#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

#include <utility>

namespace {

constexpr int kGapTheManagerAccepts = 10;
constexpr int kRatingNoManagerRefuses = 76;

/// The manager will not have staff brought in who are far below him.
bool IsVetoedByManager(const Staff& staff)
{
    // Only a permanent manager has this say; with a caretaker or nobody in the post there is no
    // veto.
    const Staff* manager = MyClub() ? MyClub()->GetPermanentStaffMember(StaffType::Manager) : nullptr;
    // Under a manager rated 85, staff rated 74 are refused (84 is below 85) and those rated 75 are
    // not. Under one rated 95, 75 is still refused, but 76 passes however wide the gap.
    return manager && !IsMyClub(staff.GetClub()) && staff.GetRating() + kGapTheManagerAccepts < manager->GetRating() &&
           staff.GetRating() < kRatingNoManagerRefuses;
}

int BypassCost(const Player& player)
{
    // A player lent out is still ours, so he costs a renewal and not an approach to his agent.
    const bool ours = IsMyClub(player.GetClub()) || (MyClub() && MyClub()->Squad().IsLoanedOutFromThisClub(player));
    return ours ? StoreManager::GetPersuadeContractRenewCost(player) : StoreManager::GetAgentBribeCost(player);
}

int BypassCost(const Staff& staff)
{
    // Tested first, as in `OnWarningBypass`, so that the price shown belongs to the step that
    // follows.
    if (IsVetoedByManager(staff))
        return StoreManager::GetConvinceManagerToAllowWeakStaffSigningCost();
    if (IsMyClub(staff.GetClub()))
        return StoreManager::GetPersuadeContractRenewCost(staff);
    if (staff.AreFacilitiesGoodEnoughForStaff(MyClub()))
        return StoreManager::GetAgentBribeCost(staff);
    return StoreManager::GetPersuadeFacilitiesGoodEnoughCost();
}

void AskAgent(Utils::Agent agent, MessageOptions subject)
{
    subject.backBtnText = ScriptLocalization::BtnNo();
    subject.advanceBtnText = ScriptLocalization::BtnYes();
    // Goes ahead of other waiting messages, as the user has only just asked for it.
    subject.delay = kFrontOfQueue;
    TickerTapeList::NewMessage(agent.number, MessageType::AgentBribe, subject);
}

void OverruleManager(const Staff& staff)
{
    // If this fails, nothing is marked as paid and the approach stays blocked.
    if (!StoreManager::ConvinceManagerToAllowWeakStaffSigning())
        return;
    User().AddPaidToApproachPlayerStaff(staff._staffID);
    PaidApproach::SetupPaidForBid = true;
    Utils::BoostAgentConfidenceOnBribe(staff);
}

} // namespace

int WarningEntry::GetBypassCost() const
{
    // A player takes precedence over staff, and a warning about neither costs 0.
    return player ? BypassCost(*player) : staff ? BypassCost(*staff) : 0;
}

void WarningPopUpList::NewWarning(WarningEntry warning)
{
    // Queued even when it could be shown at once, so that older warnings keep their turn.
    warnings.push_back(std::move(warning));
    // The pop-up may have gone with its scene, unanswered.
    if (!s_showing || !Presenter::Current().IsShowing(Screen::Warning))
        ShowNextWarning();
}

bool WarningPopUpList::ShowNextWarning()
{
    // On false the queue is untouched, and the warning can be shown later.
    if (warnings.empty() || !Presenter::Current().Has(Screen::Warning))
        return false;
    // Set before the screen opens, so that `Current` already has the warning to give.
    s_showing = std::move(warnings.front());
    warnings.pop_front();
    GameController::Halt();
    Presenter::Current().Open({.screen = Screen::Warning});
    return true;
}

bool WarningPopUpList::ShowWaiting()
{
    Presenter& presenter = Presenter::Current();
    if (presenter.IsShowing(Screen::Warning) || !presenter.Has(Screen::Warning))
        return false;
    // A warning still held here has lost its pop-up, so it is opened again before the queue moves
    // on.
    if (!s_showing)
        return ShowNextWarning();
    GameController::Halt();
    presenter.Open({.screen = Screen::Warning});
    return true;
}

const WarningEntry* WarningPopUpList::Current()
{
    // Points into `s_showing`, so it must not be kept past a dismissal, a bypass or the next
    // warning.
    return s_showing ? &*s_showing : nullptr;
}

void WarningPopUpList::OnDismiss()
{
    // Must be emptied here, since `ShowNextWarning` leaves it alone when the queue has run out.
    s_showing.reset();
    Presenter::Current().Close(Screen::Warning);
    ShowNextWarning();
}

void WarningPopUpList::OnWarningBypass()
{
    // Taken out into a local, so that the entry outlives the pop-up and the steps below can still
    // read it.
    const WarningEntry warning = std::exchange(s_showing, std::nullopt).value_or(WarningEntry());
    Presenter::Current().Close(Screen::Warning);

    // A player's number goes into `param1` and a staff member's into `param2`, the places where
    // `OfferedTerms::ApproachPrice` looks for them.
    if (warning.player)
        return AskAgent(*warning.player, {.param1 = warning.player->_pID});
    if (!warning.staff || !MyClub())
        return;
    // A manager's veto is settled at once, without a question from the agent.
    if (IsVetoedByManager(*warning.staff))
        OverruleManager(*warning.staff);
    else
        AskAgent(*warning.staff, {.param2 = warning.staff->_staffID, .param3 = warning.offeringNewRole});
}

void WarningPopUpList::HardReset()
{
    warnings.clear();
    s_showing.reset();
}

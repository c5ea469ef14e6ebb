/*
 * Stores the five slots as two parallel arrays, a type and its value at the same index, and
 * updates the values when something happens that cannot be measured later. A slot is empty while
 * its type is None, which is how SetNewTarget finds room.
 */
#include "game/clubs/board/TargetsController.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/RecordIo.h"

void TargetsController::Fields(RecordIo& io)
{
    for (TargetType& target : targets) {
        io.I32(target);
        io.Require(target >= TargetType::None && target <= TargetType::Max, "board target");
    }
    for (int& value : targetValues)
        io.I32(value);
}

void TargetsController::ClearTargets()
{
    *this = {};
}

int TargetsController::SlotOf(TargetType type) const
{
    return IndexOf(targets, type);
}

// Does not look for duplicates; a caller that may set the same type twice checks SlotOf first.
bool TargetsController::SetNewTarget(TargetType targetType, int value)
{
    const int slot = SlotOf(TargetType::None);
    if (slot < 0)
        return false;
    targets[slot] = targetType;
    targetValues[slot] = value;
    return true;
}

TargetsController::TargetType TargetsController::GetTarget(int slot) const
{
    return slot >= 0 && slot < maxSlots ? targets[slot] : TargetType::Max;
}

void TargetsController::OnSignPlayer(int transferFee)
{
    for (int slot = 0; slot < maxSlots; ++slot) {
        int& record = targetValues[slot];
        // A fee must beat the record, not equal it. Once negated the value is below 1, so later
        // signings leave it alone.
        if (targets[slot] == TargetType::RecordSigning && record >= 1 && record < transferFee)
            record = -record;
    }
}

void TargetsController::OnStartFanbaseCampaign(FanbaseCampaignController::CampaignType campaign)
{
    // Must keep the order of CampaignType, whose index picks the target.
    constexpr TargetType kCampaignTargets[] = {TargetType::RunSocialMediaCampaign, TargetType::RunCommunityCampaign,
                                               TargetType::RunEmergingMarketsCampaign};
    if (Index(campaign) < 0 || Index(campaign) >= Count(kCampaignTargets))
        return;
    for (int slot = 0; slot < maxSlots; ++slot) {
        if (targets[slot] == kCampaignTargets[Index(campaign)])
            targetValues[slot] = std::min(targetValues[slot], 0);
    }
}

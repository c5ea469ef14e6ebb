#pragma once

#include "game/rewards/RewardsList.h"
#include "screens/messages/Interruption.h"

/// A payment that waits to be claimed.
class RewardsPopUp : public Interruption {
public:
    explicit RewardsPopUp(RewardsList::PopUp popUp = RewardsList::PopUp::Payment);

private:
    void Refresh() override;
    void OnBack() override { RewardsList::OnClaimReward(_popUp); }

    const RewardsList::PopUp _popUp;
    Text _occasion = Find("occasion");
    Text _name = Find("name");
    Text _amount = Find("amount");
    Image _trophy = Find("trophy");
    Button _claim = Find("claim");
};

/// An honour, which has already been granted.
class BadgeAchievementRewardPopUp : public RewardsPopUp {
public:
    BadgeAchievementRewardPopUp() : RewardsPopUp(RewardsList::PopUp::Honour) {}
};

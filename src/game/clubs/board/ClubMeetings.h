#pragma once

#include "game/clubs/board/FanbaseCampaignController.h"

/// Conversations that the user starts with the people who run his club. Without a club nobody answers.
namespace ClubMeetings {

void MeetTheBoard();
/// The commercial manager sets out the campaign, and starts it if the user agrees.
void ProposeCampaign(FanbaseCampaignController::CampaignType campaign);

} // namespace ClubMeetings

/*
 * Opens the user's talks by placing messages at the front of the ticker queue.
 */
#include "game/clubs/board/ClubMeetings.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/generators/Captions.h"

void ClubMeetings::MeetTheBoard()
{
    TickerTapeList::NewMessage(MyClub(), MessageType::TalkToBoardIntro, {.delay = kFrontOfQueue, .showInstQuit = true});
}

void ClubMeetings::ProposeCampaign(FanbaseCampaignController::CampaignType campaign)
{
    // The club is used directly below to find the commercial manager, so it must exist.
    if (!MyClub())
        return;
    const bool abroad = campaign == FanbaseCampaignController::CampaignType::EmergingMarkets;
    // The campaign's index travels with the message, so the answer can be matched to it.
    TickerTapeList::NewMessage(MyClub()->GetStaffMember(StaffType::CommercialManager),
                               abroad ? MessageType::EMCampaignConf : MessageType::CampaignConf,
                               NoOrYes({.delay = kFrontOfQueue, .param1 = Index(campaign)}));
}

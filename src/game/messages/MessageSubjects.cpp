/*
 * Looks up who and what a message is about at the moment of asking, so the answer follows a person
 * who has changed clubs. The ownership checks also decide which card is opened.
 */
#include "game/messages/MessageSubjects.h"

#include "game/clubs/Club.h"
#include "game/clubs/finance/SponsorshipType.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

bool IsUsersPlayer(const Player* player)
{
    const Club* club = MyClub();
    // A scholar counts whatever club he shows, and a player lent out counts through the squad's
    // loan list.
    return player && club &&
           (player->GetClub() == club || player->IsScholar() || club->Squad().IsLoanedOutFromThisClub(*player));
}

bool IsUsersStaff(const Staff* staff)
{
    return staff && IsMyClub(staff->GetClub());
}

std::optional<StaffType> StaffRoleFromNumber(int number)
{
    if (number < 0 || number >= kStaffRoleCount)
        return std::nullopt;
    return static_cast<StaffType>(number);
}

std::optional<SponsorshipType> SponsorshipTypeFromNumber(int number)
{
    // `max` is one past the last type, so it is refused too.
    if (number < 0 || number >= static_cast<int>(SponsorshipType::max))
        return std::nullopt;
    return static_cast<SponsorshipType>(number);
}

Staff* HolderOf(const Club* club, StaffType role)
{
    return club ? club->GetStaffMember(role) : nullptr;
}

ScreenRequest PlayerCardOf(Player& player)
{
    return {.screen = IsUsersPlayer(&player) ? Screen::OwnPlayer : Screen::OtherPlayer, .player = &player};
}

ScreenRequest StaffCardOf(Staff& staff)
{
    // While the user has no club, everybody gets the own-staff card; without the first test they
    // would all count as outsiders.
    return {.screen = MyClub() && !IsUsersStaff(&staff) ? Screen::OtherStaff : Screen::OwnStaff, .staff = &staff};
}

std::string CampaignName(int campaign)
{
    constexpr Term kNames[] = {ScriptLocalization::SocialMediaCampaign, ScriptLocalization::CommunityCampaign,
                               ScriptLocalization::EmergingMarketsCampaign};
    // Valid numbers are 0 to 2, in the order of the table.
    return campaign >= 0 && campaign < Count(kNames) ? kNames[campaign]() : std::string();
}

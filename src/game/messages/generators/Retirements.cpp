/*
 * Announces the retirements of players and of the permanent manager, and lists the staff posts a
 * retiring player could take up. The announcements are tied to one exact date per play style, so
 * the check has to run every day or some would be missed.
 */
#include "base/Lists.h"
#include "game/messages/generators/ClubSituation.h"

namespace {

constexpr int kMostRolesOffered = 4;

// In the order in which they are offered. A goalkeeper hears of the goalkeeping coach's post first.
constexpr StaffType kRolesForFormerPlayers[] = {
    StaffType::AssistantManager1, StaffType::AssistantManager2, StaffType::AcademyManager,  StaffType::U23Manager,
    StaffType::HeadCoach,         StaffType::GKCoach,           StaffType::HeadScout,       StaffType::YouthScout,
    StaffType::OverseasScout,     StaffType::Physiotherapist,   StaffType::SportsScientist,
};

// Play styles stagger the announcements, so that they do not all come on one day.
bool AnnouncesToday(Date today, int playStyle)
{
    // Style 0 falls on 20 May and style 3 on 26 May.
    return today == Date(today.Year(), May, 20).AddDays(2 * playStyle);
}

} // namespace

void Club::CheckForRetiringPlayersAndStaffMessages(Date today)
{
    // Works on a copy, so the loop does not depend on the squad's list staying unchanged while
    // messages are posted.
    for (Player* player : std::vector(Squad().GetPlayers())) {
        // A player under contract beyond this year is left until the year it runs out.
        if (player->IsRetiring() && player->GetContractExpiryYear() <= today.Year() &&
            AnnouncesToday(today, player->_preferredPlaystyle))
            Post(player, MessageType::RetiringPerson);
    }
    Staff* manager = GetPermanentStaffMember(StaffType::Manager);
    if (manager && manager->IsRetiring() && AnnouncesToday(today, manager->GetPreferredPlaystyle(false)))
        Post(manager, MessageType::RetiringPerson);
}

std::vector<StaffType> Club::GetAvailableStaffRoleForRetiringPlayer(const Player& retiringPlayer) const
{
    std::vector<StaffType> roles;
    const auto offer = [&](StaffType role) {
        // Offers vacant posts only, four at most. The last test keeps a goalkeeper from being
        // offered the goalkeeping post twice, since it is also in the general list.
        if (Count(roles) < kMostRolesOffered && !GetPermanentStaffMember(role) && !Contains(roles, role))
            roles.push_back(role);
    };
    if (retiringPlayer.GetRole() == PlayerRole::GoalKeeper)
        offer(StaffType::GKCoach);
    for (StaffType role : kRolesForFormerPlayers)
        offer(role);
    return roles;
}

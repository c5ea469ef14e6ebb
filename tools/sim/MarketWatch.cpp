#include "sim/MarketWatch.h"

#include "game/calendar/DateManager.h"
#include "game/calendar/Months.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "sim/Report.h"

#include <utility>

namespace {

template <class Item>
Item& GrowTo(std::vector<Item>& list, int index)
{
    list.resize(std::max<size_t>(list.size(), index + 1));
    return list[index];
}

} // namespace

void MarketWatch::Look(SeasonReport& season)
{
    LookAtPlayers(season);
    LookAtManagers(season);
    for (const Staff* staff : AllStaff()) {
        const int before = std::exchange(GrowTo(_employers, staff->_staffID), staff->_clubID);
        _staffHired += before > 0 && before != staff->_clubID && staff->GetClub();
    }
    LookAtWindow();
}

void MarketWatch::LookAtPlayers(SeasonReport& season)
{
    for (const Player* player : AllPlayers()) {
        const bool lent = player->GetClub() && player->IsOnLoan();
        const Whereabouts now{lent ? player->_lastClubID : player->_clubID, lent ? player->_clubID : 0};
        const Whereabouts before = std::exchange(GrowTo(_players, player->_pID), now);
        if (before.owner <= 0 || !player->GetClub())
            continue;
        season.transfers += now.owner != before.owner;
        season.loans += lent && now.borrower != before.borrower;
        _playersSold += now.owner != before.owner && before.owner != kFreeAgentClub;
    }
}

void MarketWatch::LookAtManagers(SeasonReport& season)
{
    for (const Club* club : AllClubs()) {
        if (const Staff* manager = club->Staffing().GetRealStaffMember(StaffType::Manager)) {
            int& last = _managers.try_emplace(club->_clubID, manager->_staffID).first->second;
            season.manager_changes += std::exchange(last, manager->_staffID) != manager->_staffID;
        }
    }
}

void MarketWatch::LookAtWindow()
{
    if (TransferMarket::IsOpen()) {
        _daysOfWindow += _sawWindowShut;
        return;
    }
    if (_daysOfWindow > 0 && _playersSold == 0)
        throw std::logic_error("The player market stood still for a whole transfer window");
    if (_daysOfWindow > 0 && _staffHired == 0)
        throw std::logic_error("The staff market stood still for a whole transfer window");
    _sawWindowShut = true;
    _daysOfWindow = _playersSold = 0;
    // The staff market's summer begins before the window: from 8 June every club looks at its vacancies twice a day,
    // so that in a settled world nearly every post that fell vacant at the season's end is filled by July.
    if (!Today().IsBetween(June, 8, 30))
        _staffHired = 0;
}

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

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace {

/// How many players ahead the look asks for a player's fields.
constexpr std::size_t kLookAhead = 32;

template <class Item>
Item& GrowTo(std::vector<Item>& list, int index)
{
    list.resize(std::max<size_t>(list.size(), index + 1));
    return list[index];
}

template <class Someone>
MarketWatch::Person PersonOf(const Someone& someone)
{
    const std::string& name = [&]() -> const std::string& {
        if constexpr (requires { someone._playerName; })
            return someone._playerName;
        else
            return someone._name;
    }();
    return {std::hash<std::string>{}(name), someone._dateOfBirth};
}

/// Names of eight to sixteen letters, nearly all of them, are compared in two words that may overlap.
bool SameName(const std::string& a, const std::string& b)
{
    const std::size_t length = a.size();
    if (length != b.size())
        return false;
    if (length < sizeof(std::uint64_t) || length > 2 * sizeof(std::uint64_t))
        return std::memcmp(a.data(), b.data(), length) == 0;
    const auto word = [](const std::string& text, std::size_t at) {
        std::uint64_t value;
        std::memcpy(&value, text.data() + at, sizeof value);
        return value;
    };
    const std::size_t last = length - sizeof(std::uint64_t);
    return word(a, 0) == word(b, 0) && word(a, last) == word(b, last);
}

bool IsClub(int clubID)
{
    return clubID > 0 && clubID != kFreeAgentClub;
}

bool IsScholar(int clubID)
{
    return clubID == kFirstYearScholarClub || clubID == kSecondYearScholarClub;
}

bool IsRetiredOrFree(int clubID)
{
    return clubID >= kJustRetiredClub && clubID <= kFreeRecordClub;
}

/// A contract that ends this summer is over from June; one of an earlier year is over at any time.
bool HasRunOut(const Staff& staff)
{
    const int year = staff.GetContractExpiryYear();
    return year < Today().Year() || (year == Today().Year() && Today().Month() >= June);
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
    const bool firstLook = _players.empty();
    const std::vector<Player*>& players = AllPlayers();
    const std::size_t count = players.size();
    Player* const* const list = players.data();
    Whereabouts* whereabouts = _players.data();
    std::string* names = _playerNames.data();
    for (std::size_t at = 0; at < count; ++at) {
        // Most players have not moved: the look is mostly the wait for each one's fields, which lie in his first
        // line of the cache.
        if (at + kLookAhead < count)
            __builtin_prefetch(list[at + kLookAhead]);
        const Player* player = list[at];
        const auto id = static_cast<std::size_t>(player->_pID);
        if (id >= _players.size()) {
            // The lists grow seldom, not once a player.
            const std::size_t size = std::max(id + 1, 2 * _players.size());
            _players.resize(size);
            _playerNames.resize(size);
            whereabouts = _players.data();
            names = _playerNames.data();
        }
        const bool lent = player->IsOnLoan() && player->GetClub();
        const Whereabouts now{player->_dateOfBirth, player->_clubID, lent ? player->_lastClubID : player->_clubID,
                              lent ? player->_clubID : 0};
        // Field by field: a copy or a comparison of the whole would wait for the fields to be stored first.
        Whereabouts& kept = whereabouts[id];
        const Whereabouts before = kept;
        kept = now;
        std::string& name = names[id];
        const bool renamed = !SameName(name, player->_playerName);
        if (renamed)
            name = player->_playerName;
        if (firstLook || (!renamed && now == before))
            continue;
        if (renamed || before.birthday != now.birthday) {
            // Someone new, in a new record or in one that was let go, perhaps on the same day.
            season.retired += !IsRetiredOrFree(before.clubID) && !IsScholar(before.clubID);
            season.youth_promoted += IsClub(now.clubID);
            season.new_players += now.clubID == kFreeAgentClub;
            continue;
        }
        if (IsClub(now.clubID)) {
            const bool sold = IsClub(before.clubID) && now.owner != before.owner;
            season.deals += sold;
            _playersSold += sold;
            season.free_signings += before.clubID == kFreeAgentClub;
            season.youth_promoted += IsScholar(before.clubID);
            season.loans += lent && now.borrower != before.borrower;
        } else if (now.clubID == kFreeAgentClub) {
            season.released += IsClub(before.clubID);
        } else if (IsRetiredOrFree(now.clubID)) {
            season.retired += IsClub(before.clubID) || before.clubID == kFreeAgentClub;
        }
    }
    season.transfers = season.deals + season.free_signings;
}

void MarketWatch::LookAtManagers(SeasonReport& season)
{
    for (const Club* club : AllClubs()) {
        const Staff* manager = club->Staffing().GetRealStaffMember(StaffType::Manager);
        const auto [post, first] = _managers.try_emplace(
            club->_clubID, manager ? ManagerPost{manager->_staffID, PersonOf(*manager), true} : ManagerPost{});
        if (first)
            continue;
        const bool same =
            manager && manager->_staffID == post->second.staffID && PersonOf(*manager) == post->second.person;
        if (post->second.held && !same) {
            ManagerDepartures& left = season.managers_left;
            const Staff* leaver = FindStaff(post->second.staffID);
            if (!leaver || PersonOf(*leaver) != post->second.person || IsRetiredOrFree(leaver->_clubID))
                ++left.retired;
            else if (leaver->GetClub() == club)
                ++left.other;
            else if (leaver->GetClub())
                ++left.poached;
            else if (HasRunOut(*leaver))
                ++left.contract_ran_out;
            else
                ++left.sacked;
            post->second.held = false;
        }
        if (manager && !same) {
            season.manager_changes += post->second.person != Person{};
            post->second = {manager->_staffID, PersonOf(*manager), true};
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

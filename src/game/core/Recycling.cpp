// The world renews itself: retired players' records become new players, and retired staff come back under the names
// of the best of them.

#include "game/core/DataManager.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kHighestGoodPlayerID = 30'000;
constexpr int kLocalsPerThousand = 900; // Of the youngsters made for the user's club.
constexpr int kSpareManagers = 30;
constexpr int kYoungestNewPlayer = 17;
constexpr int kLastAgeOfUnknownPotential = 21;
constexpr int kLeastRoomToGrow = 5;
constexpr int kHighestFreeAgentPotential = 92;
constexpr float kHighestDrawnPotential = 93;
constexpr float kPotentialSpread = 8;

struct TalentBand {
    int drawBelow; // Of a thousand.
    int lowestRating, highestRating;
    int oldest;
};

// Must stay sorted and end at 1000, as GeneratePlayers uses the search result unchecked. drawBelow
// is cumulative, so ratings 51 to 55 come up in 171 - 88 = 83 of a thousand draws.
constexpr TalentBand kTalentBands[] = {
    {88, 45, 50, 29},  {171, 51, 55, 29}, {287, 56, 60, 29}, {450, 61, 65, 29},  {700, 66, 70, 29},
    {850, 71, 75, 29}, {920, 76, 80, 29}, {970, 81, 85, 29}, {1000, 86, 90, 20},
};

void GeneratePlayers(int amount)
{
    for (int made = 0; made < amount; ++made) {
        Player& player = DataManager::Instance().GetEmptyPlayer(nullptr);
        const PlayerRole role = Player::GetRole(Player::DrawNewPlayersPosition());
        // Picks the first band whose drawBelow is above the draw: 87 gives 45 to 50, 88 gives 51
        // to 55. An integer Range leaves out its upper end, so 1000 is not drawn.
        const TalentBand& band =
            *std::ranges::upper_bound(kTalentBands, Random::Range(0, 1000), {}, &TalentBand::drawBelow);
        int rating = Random::Range(band.lowestRating, band.highestRating + 1);
        rating += Random::Range(-5, -1);
        const int age = Random::Range(kYoungestNewPlayer, band.oldest + 1);
        player.GenerateAsNewPlayer(rating, role, player._countryID, age, false);
    }
}

// Two separate draws from 1 to 10 give 42% Right, 18% LeftPrefersRight, 24% Left and 16%
// RightPrefersLeft.
Side DrawFoot()
{
    const int foot = Random::Range(1, 11);
    const int flank = Random::Range(1, 11);
    if (foot <= 6)
        return flank >= 8 ? Side::LeftPrefersRight : Side::Right;
    return flank >= 7 ? Side::RightPrefersLeft : Side::Left;
}

// 399 retirements bring 200 newcomers, 400 and 800 bring 300, and 801 bring 400.
int IntakeAfter(int retirements)
{
    return retirements < 400 ? 200 : retirements <= 800 ? 300 : 400;
}

// Halves round down: 101 clubs want 131 managers, 50 for each halved role and 101 for any other.
int StaffTarget(StaffType role)
{
    const int clubs = Count(AllClubs());
    if (role == StaffType::Manager)
        return clubs + kSpareManagers;
    return IsOneOf(role, StaffType::U23Manager, StaffType::AssistantManager2) ? clubs / 2 : clubs;
}

bool HasBadID(const Player* player)
{
    return player->_pID < 0 || player->_pID > kHighestGoodPlayerID;
}

bool IsKeyStaff(const Staff* staff)
{
    return StaffController::IsKeyRole(staff->_position);
}

// Name and country are swapped, so the staff member's old name lives on in the player record.
// Birth date and avatar are only copied, and the player record keeps them too.
void ExchangeIdentities(Staff& staff, Player& player)
{
    std::swap(staff._name, player._playerName);
    std::swap(staff._countryID, player._countryID);
    staff._dateOfBirth = player.GetDateOfBirth();
    staff._avatarID = player._avatarID;
}

} // namespace

// Takes pooled records from the front, and each one looked at leaves the pool, even one skipped
// for having a club. forClub matters only once the pool is empty and a new record has to be made.
Player& DataManager::GetEmptyPlayer(const Club* forClub)
{
    while (!EmptyPlayers.empty()) {
        Player& player = *EmptyPlayers.front();
        EmptyPlayers.erase(EmptyPlayers.begin());
        if (!player.GetClub())
            return player;
        Log::Debug("Empty Player has Club");
    }

    Log::Warning("Not enough empty players in pool");
    auto player = std::make_unique<Player>();
    player->_pID = GetNextFreePlayerID();
    if (Players.empty()) {
        player->_playerName = "T.Marsh";
        player->_countryID = Country::England;
    } else {
        player->_playerName = Random::Pick(Players)->_playerName;
        const bool local = IsMyClub(forClub) && Random::Range(0, 1000) < kLocalsPerThousand;
        player->_countryID = local ? forClub->GetCountry() : Random::Pick(Players)->_countryID;
    }
    player->_dominantFoot = DrawFoot();
    return AddPlayer(std::move(player));
}

// The lookup serves the log alone; the answer comes from the registry. Nothing is reserved, so a
// second call before the new record is registered gives the same id.
int DataManager::GetNextFreePlayerID() const
{
    if (const Player* dupe = _players.Find(Count(Players)))
        Log::Debug("dupe player {0}", dupe->_playerName);
    return _players.NextFreeID();
}

// A record that stood in the pool twice would be handed out as two different players, hence the
// search before adding.
void DataManager::PlayerRetired(Player& player)
{
    if (Contains(EmptyPlayers, &player))
        Log::Error("Retiring player who is already retired");
    else
        EmptyPlayers.push_back(&player);
}

void DataManager::CreateNewPlayers(int amount)
{
    GeneratePlayers(amount);
}

// Bad ids go before the pool is rebuilt from Players, and the just retired are listed before
// IncrementClubID touches their club ids. With 3 retired staff and 500 retired players, the three
// players of highest potential give their identities to the staff, and 300 newcomers are made.
void DataManager::StaffAndPlayerRecycling()
{
    DropBadPlayerIDs();
    EmptyPlayers = Filter(Players, [](const Player* player) { return player->IsInPool(); });

    const auto keyStaff = Filter(Staff, IsKeyStaff);
    const auto retiredStaff = Filter(keyStaff, [](const ::Staff* staff) { return staff->_clubID == kJustRetiredClub; });
    auto retiredPlayers =
        Filter(EmptyPlayers, [](const Player* player) { return player->_clubID == kJustRetiredClub; });
    SortByDescending(retiredPlayers, &Player::_potential);
    Log::Debug("Year = {0} Retired Players = {1}", Today().Year(), retiredPlayers.size());

    for (int i = 0; i < std::min(Count(retiredStaff), Count(retiredPlayers)); ++i)
        ExchangeIdentities(*retiredStaff[i], *retiredPlayers[i]);
    for (::Staff* staff : keyStaff)
        staff->IncrementClubID();
    for (Player* player : EmptyPlayers)
        player->IncrementClubID();

    for (const StaffType role : Filter(kStaffRoles, StaffController::IsKeyRole)) {
        RefillStaffMarket(role,
                          CountIf(retiredStaff, [role](const ::Staff* staff) { return staff->_position == role; }));
        TopUpStaff(role);
    }
    GeneratePlayers(IntakeAfter(Count(retiredPlayers)));
}

// A player at a club stays, even under a bad id. A dropped one's id is forgotten too, or lookups
// would still find him and numbering would go on from him: if 31000 goes and 25000 is the next
// highest, the next id is 25001.
void DataManager::DropBadPlayerIDs()
{
    Log::Debug("Players before clear: {0}", Players.size());
    Log::Debug("Players with bad ID: {0}", CountIf(Players, [](const Player* player) { return player->_pID < 0; }));
    std::erase_if(Players, [this](const Player* player) {
        const bool drop = HasBadID(player) && player->IsInPool();
        if (drop)
            _players.Forget(player->_pID);
        return drop;
    });
    Log::Debug("Players with bad ID still at clubs : {0}", CountIf(Players, HasBadID));
}

// Brings back up to `need` members of the role, highest club id first. Those still at
// kJustRetiredClub are passed over. A shortage is only logged, and TopUpStaff then fills what the
// target still lacks.
void DataManager::RefillStaffMarket(StaffType role, int need)
{
    auto retired = Filter(Staff, [role](const ::Staff* staff) {
        return staff->_position == role && staff->_clubID <= kFreeRecordClub && staff->_clubID > kJustRetiredClub;
    });
    SortByDescending(retired, &::Staff::_clubID);
    if (Count(retired) < need)
        Log::Error("Need more empty staff for position: {0}", EnumName<StaffType::Max>(role));
    for (int i = 0; i < std::min(need, Count(retired)); ++i)
        retired[i]->SetClub(nullptr);
}

// Without a rated club and a player to draw from, the role is left short. The loop relies on
// AddStaff entering each new member in _staffOrdered, or it would not end.
void DataManager::TopUpStaff(StaffType role)
{
    const auto ratedClubs = Filter(Clubs, [](const Club* club) { return club->GetClubRating() > 0; });
    if (ratedClubs.empty() || Players.empty())
        return;
    while (Count(_staffOrdered[Index(role)]) < StaffTarget(role)) {
        auto staff = std::make_unique<::Staff>();
        staff->_staffID = GetNextFreeStaffID();
        const Club& model = *Random::Pick(ratedClubs);
        staff->InitialiseAsNewStaffMember(Utils::WithRandomInitial(Random::Pick(Players)->_playerName),
                                          model.GetClubRating(), model.GetCountry(), role);
        AddStaff(std::move(staff));
    }
}

// Builds on the overall ratings, so these have to be set first. A young free agent rated 70 gets a
// fresh potential from 75 to 92.
void DataManager::RandomisePlayerPotential()
{
    const auto young =
        Filter(Players, [](const Player* player) { return player->GetAge() <= kLastAgeOfUnknownPotential; });
    for (Player* player : young) {
        if (player->IsFreeAgent())
            player->_potential =
                Random::Range(player->GetRoundedOverallRating() + kLeastRoomToGrow, kHighestFreeAgentPotential + 1);
    }
    for (Player* player : young) {
        if (!player->GetClub())
            continue;
        // Moves the existing potential by up to 8 either way. A player rated 74 with potential 80
        // draws between 72 and 88 but gets at least 79; one with potential 90 may draw 97 and gets
        // 93.
        const float drawn = Random::Range(player->_potential - kPotentialSpread, player->_potential + kPotentialSpread);
        player->_potential = Clamp(drawn, player->GetRoundedOverallRating() + kLeastRoomToGrow, kHighestDrawnPotential);
    }
}

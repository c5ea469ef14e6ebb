/*
 * Gives a test an almost empty game world, with a new user and a fixed date, and helpers that fill
 * it record by record. Each helper builds a record, gives it an id, hands ownership to the shared
 * DataManager and returns a reference to what was stored. Clubs are added first, because a player
 * or a member of staff is given his club as a pointer.
 */
#pragma once

#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"

/// A world of only the records that a test adds, on 1 November 2022.
class SmallWorldTest : public GameTest {
protected:
    SmallWorldTest()
    {
        data.CurrentUser = std::make_unique<ZEFUser>();
        DateManager::SetDate(Date(2022, 11, 1));
    }

    /// A top-tier English club.
    Club& AddClub(int rating = 70)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = static_cast<int>(data.Clubs.size()) + 1;
        club->_countryID = Country::England;
        club->_tier = 1;
        club->_clubRating = rating;
        // Initialise() is handed the club, so its id, country, tier and rating are set before; the
        // health of 3 is set after, to have the last word.
        club->Finances().Initialise(*club);
        club->Squad().Initialise(*club, {});
        club->Finances()._financialHealth = 3;
        return data.AddClub(std::move(club));
    }

    /// A central midfielder.
    Player& AddPlayer(float overall = 70, int age = 25, Club* club = nullptr)
    {
        auto player = std::make_unique<Player>();
        player->_pID = data.GetNextFreePlayerID();
        player->_playerName = "A.Tester";
        // A birthday on 15 January has passed by 1 November, so an age of 25 gives 1997 and a full
        // 25 years.
        player->_dateOfBirth = Date(2022 - age, 1, 15);
        player->_position = PlayingPosition::CM;
        player->_overall = player->_potential = overall;
        player->_squadStatus = SquadStatus::FirstString;
        player->_clubID = club ? club->_clubID : kFreeAgentClub;
        player->_currentClub = club;
        return data.AddPlayer(std::move(player));
    }

    Staff& AddStaff(StaffType role, int rating = 70, Club* club = nullptr)
    {
        auto staff = std::make_unique<Staff>();
        staff->_staffID = data.GetNextFreeStaffID();
        staff->InitialiseAsNewStaffMember("B.Backroom", rating, Country::Wales, role);
        staff->SetClub(club);
        return data.AddStaff(std::move(staff));
    }

    DataManager& data = DataManager::Instance();
};

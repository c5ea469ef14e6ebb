/*
 * Builds the small world that the market tests share: four clubs with identical squads, one
 * league, a user and a fixed date. The constructor clears the global DataManager, creates the
 * user, sets the date, adds the clubs with their players and puts them into the league, in that
 * order, because contracts are dated from today. Tests then add players, staff and searches
 * through the helpers, move the date with Wait and call the market's own processing. The
 * destructor clears the global data again, so nothing passes from one test to the next.
 */
#pragma once

#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/domestic/League.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "support/DeviceTest.h"

/// Four English top-flight clubs on 20 July, each with twenty centre backs rated 60 and no staff but caretakers.
/// The user directs the first. Everybody whom a test adds is English, and has been at his club for two years.
class MarketTest : public DeviceTest {
protected:
    static constexpr int kWageBudget = 10'400'000; // 200,000 a week.
    static constexpr int kTransferBudget = 50'000'000;

    MarketTest()
    {
        store.ResetDataForRestart();
        store.CurrentUser = std::make_unique<ZEFUser>();
        User()._club = 1;
        User().reputation = User().managerialRating = 70;
        User()._managerHireConditions = User().managerInterviewConditions = ManagerControl::None;
        // The date has to stand before the clubs are added, since AddPlayer counts birth dates and
        // contract starts from today. The 20th of July lies within the summer window.
        DateManager::SetDate(Date(2023, 7, 20));
        for (int id : {1, 2, 3, 159})
            AddClub(id);
        mine = FindClub(1), rival = FindClub(2), third = FindClub(3), holding = FindClub(159);
        // The league is made once and then stays where it is, because each club keeps a pointer to
        // it.
        league.emplace(League::Rules{"E_1", "League", "League", Country::England, 1, 4, 0, 0});
        for (Club* club : AllClubs())
            club->SetCurrentLeague(&*league);
        GameController::Create();
    }
    // A destructor's body runs before the members are destroyed, so the global data is reset while
    // the league that the clubs point to still exists.
    ~MarketTest() override { store.ResetDataForRestart(); }

    Player& AddPlayer(Club* club, int rating, PlayingPosition position = PlayingPosition::CF, int age = 25)
    {
        auto record = std::make_unique<Player>();
        // The number is the count of players so far: club 1 has 0 to 19, club 2 has 20 to 39, club
        // 3 has 40 to 59 and club 159 has 60 to 79. The first player whom a test adds is 80.
        record->_pID = Count(AllPlayers());
        Player& player = store.AddPlayer(std::move(record));
        player._playerName = "A.Player" + std::to_string(player._pID);
        player._dateOfBirth = Today().AddYears(-age).AddDays(-100);
        player._countryID = Country::England;
        player._position = position;
        player._overall = player._potential = rating;
        player._preferredPlaystyle = 1;
        player._morale = 60;
        player._fitness = 100;
        player._squadStatus = SquadStatus::Reserves;
        player._clubID = club ? club->_clubID : kFreeAgentClub;
        player._currentClub = club;
        // A free agent gets neither wage nor contract here. The club's rating is not worked out
        // again after an addition, so it stays at what the twenty centre backs gave.
        if (club) {
            player.SetWage(1'000);
            player.SetContract(Today().AddYears(-2), Date(2026, 6, 30));
            club->Squad().allPlayers.push_back(&player);
        }
        return player;
    }

    /// A free agent who rates exactly `rating` in every role of his line of work.
    Staff& AddStaff(StaffType role, int rating)
    {
        auto record = std::make_unique<Staff>();
        record->_staffID = Count(AllStaff()) + 1;
        record->InitialiseAsNewStaffMember("A.Coach" + std::to_string(record->_staffID), rating, Country::England,
                                           role);
        // The birth date, style and attributes are set after the initialisation, so that these
        // fixed values are the ones that count and a test can rely on the rating.
        record->_dateOfBirth = Date(1980, 1, 1);
        record->preferredPlayStyle = 1;
        record->_attribute1 = record->_attribute2 = record->_attribute3 = record->_attribute4 = record->_attribute5 =
            rating;
        return store.AddStaff(std::move(record));
    }

    Staff& Employ(Club* club, StaffType role, int rating, int wage = 1'000)
    {
        Staff& staff = AddStaff(role, rating);
        club->Staffing().Hire(staff, wage, 0, 3);
        // Set after Hire, so that it replaces the contract agreed there and he counts as two years
        // in the job instead of a newcomer.
        staff.SetContract(Today().AddYears(-2), Date(2026, 6, 30));
        return staff;
    }

    std::shared_ptr<PlayerSearchRequest> Search(Club* club, PlayingPosition position, int minRating, int target,
                                                int maxPrice = kTransferBudget)
    {
        auto request = std::make_shared<PlayerSearchRequest>(*club, position, position, TransferPrio::FirstString,
                                                             minRating, target, maxPrice);
        // The club and the market must hold the same request object: the market works through the
        // searches, and the club's active search shows whether one is still running.
        club->Squad().SetActiveSearch(request);
        TransferMarket::AddSearchRequest(request);
        return request;
    }

    /// Moves the calendar and nothing else.
    static void Wait(int days) { DateManager::SetDate(Today().AddDays(days)); }

    /// Delivered or not.
    static MailManager::Mails Mails(MailType type)
    {
        // Delivered mail comes first and pending mail is appended, so a test can count messages
        // without first making the post arrive.
        MailManager::Mails all = MailManager::GetMail();
        Append(all, MailManager::GetPendingMail());
        return Filter(all, [&](const auto& mail) { return mail->_mailType == type; });
    }

    static std::shared_ptr<TickerTapeEntry> Message(MessageType type)
    {
        return FirstWhere(TickerTapeList::Messages(), [&](const auto& entry) { return entry->panelType == type; });
    }

    DataManager& store = DataManager::Instance();
    Club* mine = nullptr;
    Club* rival = nullptr;
    Club* third = nullptr;
    Club* holding = nullptr;

private:
    // Optional because the league is made in the constructor's body, after the clubs have been
    // added.
    std::optional<League> league;

    void AddClub(int id)
    {
        auto record = std::make_unique<Club>();
        record->_clubID = id;
        Club& club = store.AddClub(std::move(record));
        club._clubName = "Club " + std::to_string(id);
        club._countryID = Country::England;
        club._tier = club._lastTier = 1;
        club._boardStyle = club._boardType = 3;
        club._playingStyle = PlayStyle::Possession;
        club._stadiumLevel = 10;
        club._facilitiesLevel = club._trainingLevel = club._youthLevel = club._fitnessLevel = club._medicalLevel = 3;
        club._fanbase = 1'000'000;
        club._expectedRank = 10;
        club.Finances()._financialHealth = 2;
        club.Finances()._wageBudget = kWageBudget;
        club.Finances()._transferBudget = club.Finances()._initialTransferBudget = kTransferBudget;
        // The fields above are filled in first, so that they are in place when the club
        // initialises itself. The players follow, and the club's rating comes last because it
        // needs the squad.
        club.Initialise(false, {}, {});
        for (int count = 0; count < 20; ++count)
            AddPlayer(&club, 60, PlayingPosition::CB);
        club.UpdateClubRating();
    }
};

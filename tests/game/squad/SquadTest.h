/*
 * Sets up a league world through WorldTest, gives the user the first club and builds rosters to
 * order. The constructor takes the job, fixes the formations and only then clears mail, ticker and
 * headlines, so that a test starts with no messages from the set-up. PlainRoster detaches whoever
 * is on the roster and refills it through Add, role by role. Add keeps both sides of the link, the
 * player's club and the club's list, and every helper that changes a roster has to do the same.
 */
#pragma once

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchSquad.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/FormationRoles.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"

/// The user directs `ours`; `rival` and `third` are computer clubs of his league. All three play 4-4-2, and a test
/// can give any of them a roster of identical players, so that only the differences it makes itself count.
class SquadTest : public WorldTest {
protected:
    static constexpr float kRating = 70;

    // The club references below carry their own initialisers, so they are bound before this body
    // runs and can be used in it.
    SquadTest()
    {
        TakeJob(UserRole::Director, &ours);
        for (Club* club : {&ours, &rival, &third})
            club->GetManager()->_preferredFormation = FormationID::Preset_442;
        ForgetMessages();
    }

    static void ForgetMessages()
    {
        MailManager::ClearMail(true);
        TickerTapeList::ClearAllMessages();
        Newspaper::ClearNewspaperHeadlines();
    }

    // The extra 30 days put his last birthday about a month back, so his age still holds when a
    // test moves the calendar on by some months.
    static Date BornToBe(int age) { return Today().AddYears(-age).AddDays(-30); }

    /// A fit 25-year-old with every skill of his trade at `rating`, on 1,000 a week until 2026.
    static Player& Add(Club& club, PlayingPosition position, float rating = kRating)
    {
        auto record = std::make_unique<Player>();
        record->_pID = DataManager::Instance().GetNextFreePlayerID();
        Player& player = DataManager::Instance().AddPlayer(std::move(record));
        player._playerName = "A.Player" + std::to_string(player._pID);
        player._dateOfBirth = BornToBe(25);
        player._countryID = Country::England;
        player._position = position;
        player._secondaryPosition = PlayingPosition::Count;
        player._preferredPlaystyle = 1;
        // A keeper at 70 gets 70 in goal and 10 in everything else; an outfield player at 70 gets
        // 10 in goal and 70 in the rest.
        const bool keeper = position == PlayingPosition::GK;
        const float outfield = keeper ? 10 : rating;
        player._goalkeeping = keeper ? rating : 10;
        player._defending = player._midfielding = player._attacking = player._finishing = outfield;
        player._crossing = player._pace = outfield;
        player._overall = player._potential = rating;
        player._morale = player._personality = player._behaviour = 60;
        player._fitness = 100;
        player._lastFitnessUpdate = DateManager::GetDayIndex();
        player.SetWage(1'000);
        player.SetContract(Date(2020, 7, 1), Date(2026, 6, 30));
        player.SetClub(&club);
        club.Squad().allPlayers.push_back(&player);
        club.UpdateClubRating();
        return player;
    }

    static void EmptyRoster(Club& club)
    {
        // The exchange leaves the club's list empty before the first player is released, so the
        // loop runs over a detached list that SetClub cannot disturb.
        for (Player* player : std::exchange(club.Squad().allPlayers, {}))
            player->SetClub(nullptr);
    }

    /// Eleven for the 4-4-2, then its nine reserves two points weaker.
    static std::vector<Player*>& PlainRoster(Club& club)
    {
        EmptyRoster(club);
        for (const PlayingPosition role : FirstStringRoles(FormationID::Preset_442))
            Add(club, role);
        for (const PlayingPosition role : ReserveRoles(FormationID::Preset_442))
            Add(club, role, kRating - 2);
        // This is the club's live list, not a copy: the first eleven come first, the reserves
        // after them, and players added later show up at its end.
        return club.Squad().allPlayers;
    }

    static bool IsQueued(NewsPaperHeadline kind) { return Newspaper::IsNewspaperHeadlinePending(kind); }

    Club& ours = ClubIn(Country::England, 2, 1);
    Club& rival = ClubIn(Country::England, 2, 2);
    Club& third = ClubIn(Country::England, 2, 3);
};

/*
 * Runs a whole world through part of a summer transfer window and checks that people, clubs and
 * markets still agree. Both markets are saved as text on 12 July, must come back identical after a
 * reload, and then trade on to 25 July. The closing loops compare what squads and clubs hold with
 * what each person's own record says.
 */
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using SummerWindowTest = WorldTest;

TEST_F(SummerWindowTest, TheWholeWorldTradesAndEverybodyEndsUpAtOneClub)
{
    TakeJob();
    AdvanceTo(Date(2022, 7, 12));
    const std::string players = TransferMarket::SaveToText();
    const std::string staff = StaffTransferMarket::SaveToText();
    // Written straight into their text, the files are still what the parser's own writer makes of them.
    EXPECT_THAT(players, testing::HasSubstr(R"("_requestee":{"$type":"Club","_financeController":)"));
    for (const std::string& text : {players, staff}) {
        using Json = nlohmann::ordered_json;
        // dump(-1) writes compact text and ordered_json keeps the keys in file order, so this
        // compares byte for byte, and a stray space fails it.
        EXPECT_TRUE(text == Json::parse(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    SaveAndReload();
    EXPECT_TRUE(TransferMarket::SaveToText() == players);
    EXPECT_TRUE(StaffTransferMarket::SaveToText() == staff);
    AdvanceTo(Date(2022, 7, 25));

    const auto isNewcomer = [](const auto* person) { return person->GetClub() && person->GetTimeInJob() < 25; };
    EXPECT_GT(CountIf(AllPlayers(), isNewcomer), 200);
    EXPECT_GT(CountIf(AllStaff(), isNewcomer), 0);

    std::map<const Player*, int> squadsHolding;
    for (const Club* club : AllClubs()) {
        for (const Player* player : club->Squad().GetPlayers()) {
            EXPECT_EQ(player->GetClub(), club);
            ++squadsHolding[player];
        }
    }
    for (const Player* player : AllPlayers()) {
        // operator[] adds a zero for a player no squad holds, so a clubless player compares 0 with
        // 0, while one held by two squads gives 2 and fails.
        EXPECT_EQ(squadsHolding[player], player->GetClub() ? 1 : 0) << player->_pID;
        EXPECT_EQ(TransferMarket::IsPlayerTransferListed(*player), player->IsTransferListed()) << player->_pID;
    }
    for (const Staff* person : AllStaff()) {
        if (const Club* club = person->GetClub()) {
            EXPECT_EQ(club->GetStaffMember(person->GetStaffRole()), person) << person->_staffID;
        }
    }
}

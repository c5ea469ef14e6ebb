/*
 * Writes the player and staff markets out, forgets them and reads them back, to pin down what a
 * saved game must preserve. The usual path is to build a market through MarketTest's helpers, keep
 * its text, call Save, ForgetMarkets and Load, and compare the text written afterwards. Other
 * tests feed hand-written JSON to LoadFromText, for older formats, for references that lead
 * nowhere and for damaged input. The last one saves repeatedly while clubs change, to prove that
 * each save shows a searching club in its current state.
 */
#include "base/Bytes.h"
#include "base/JsonIo.h"
#include "game/squad/market/MarketTest.h"
#include "game/squad/market/RecordSnapshots.h"

#include <functional>

using enum StaffType;
using testing::HasSubstr;

// Adds a folder to write to and a way to wipe the markets while players, staff and clubs live on,
// since the loaded data must find them again.
class MarketFilesTest : public MarketTest {
protected:
    MarketFilesTest()
    {
        store.GlobalFilePath = "/data/1/";
        files->CreateFolder(store.GlobalFilePath);
    }

    /// What a restart does to the markets, with the world left standing.
    static void ForgetMarkets()
    {
        // A running search is held by the market and by the searching club. Both have to let go of
        // it, or a club would still show its old search after a load that restored nothing.
        TransferMarket::HardReset();
        StaffTransferMarket::HardReset();
        for (Club* club : AllClubs()) {
            club->Squad().ClearActiveSearch();
            club->Staffing().ClearSearchRequests();
        }
    }
};

TEST_F(MarketFilesTest, ThePlayerMarketReadsBackAsWritten)
{
    // Players are numbered by how many exist already. The four clubs take 0 to 79, so the
    // youngster is 80 and the listed player 81.
    Player& youngster = AddPlayer(nullptr, 62, PlayingPosition::CF, 18);
    Player& listed = AddPlayer(third, 50);
    listed.TransferListPlayer(50'000);
    // Only the second search can find the youngster: he is rated 62, which lies between 55 and 66
    // but far below 80.
    Search(third, PlayingPosition::CF, 80, 90);
    Search(rival, PlayingPosition::Count, 55, 66);
    TransferMarket::ProcessSearches();
    // Signing a free agent makes a history entry without a selling club, so the null `from` has to
    // survive the round trip as well.
    mine->Squad().Hire(AddPlayer(nullptr, 55), 500);
    TransferMarket::PlayerTransferBidMade(listed, 40'000, true, true);
    TransferMarket::SetManagerRequest(*FindPlayer(0), TransferPrio::FirstString);
    TransferMarket::AddScoutSearch(mine->GetStaffMember(HeadScout),
                                   {._positions = {PlayingPosition::GK}, .playersFound = {7}});
    TransferMarket::RegisterInterest(listed);
    TransferMarket::RegisterInterest(youngster);
    const std::string written = TransferMarket::SaveToText();
    TransferMarket::Save();

    // The text was taken before the wipe. The check for lost interest proves that the wipe worked,
    // so that what is found after Load must come from the file.
    ForgetMarkets();
    EXPECT_FALSE(TransferMarket::HasInterest(listed));
    TransferMarket::Load();

    // Equal text shows that nothing written was lost or altered; the checks after it show that the
    // references lead to the living objects again.
    EXPECT_EQ(TransferMarket::SaveToText(), written);
    EXPECT_THAT(written, HasSubstr(R"("_clubName":"Club 2")"));
    EXPECT_THAT(TransferMarket::s_transferList, testing::ElementsAre(&listed));
    EXPECT_THAT(TransferMarket::preOffers, testing::ElementsAre(&listed, &youngster));
    EXPECT_EQ(TransferMarket::_prevManagerRequests.at(0).playerID, 0);
    EXPECT_FALSE(TransferMarket::IsManagerReqActive());
    EXPECT_EQ(TransferMarket::transferHistory.at(0).from, nullptr);
    EXPECT_EQ(TransferMarket::transferHistory.at(0).to, mine);

    // The offer came from a search for any position, and still closes it.
    ASSERT_TRUE(rival->Squad().activeSearch);
    // The sale closes the rival's search only if the loaded offer and the club share the search
    // again, so this tests the link and not just the two ends.
    TransferMarket::ProcessOffers(false);
    EXPECT_EQ(youngster.GetClub(), rival);
    EXPECT_FALSE(rival->Squad().activeSearch);
}

TEST_F(MarketFilesTest, OlderScoutSearchesAreConvertedAndUnknownPlayersSkipped)
{
    // The old scout search has a single position where the current one holds a list, and the youth
    // search names no play style, which must come back as `max`. Of the two interests, 9999
    // matches no player and is skipped, while 3 is one of the first club's centre backs.
    TransferMarket::LoadFromText(R"({"headScoutSearch":{"_position":13,"_backupPosition":2,"_maxPrice":-1},
        "youthScoutSearchNew":{"tier":2},"preOffers":{"$values":[9999,3]}})");
    const UserPlayerSearchRequest& search = TransferMarket::headScoutSearch.value();
    EXPECT_THAT(search._positions, testing::ElementsAre(PlayingPosition::CF));
    EXPECT_EQ(search._age, UserPlayerSearchRequest::Older);
    EXPECT_EQ(search._maxPrice, -1);
    EXPECT_EQ(TransferMarket::youthScoutSearch.value().playStyle, PlayStyle::max);
    EXPECT_THAT(TransferMarket::preOffers, testing::ElementsAre(FindPlayer(3)));
}

TEST_F(MarketFilesTest, TheStaffMarketReadsBackAsWritten)
{
    Staff& wanted = Employ(holding, Manager, 60);
    const std::string name = wanted._name;
    // The clubs start with caretakers only, so the rival's own processing opens the search for a
    // manager that the next line looks up.
    rival->Staffing().ProcessSearchRequests();
    const auto search = StaffTransferMarket::DoesRequestExistForClub(*rival, Manager);
    search->_applicants = {StaffKeyPair(wanted)};
    StaffTransferMarket::MakeOffer(wanted, {search->_requestID, search, rival->_clubID, rival, 9'000, 70'000, Manager});
    StaffTransferMarket::PlayerBidMade(wanted, 60'000, true);
    const std::string written = StaffTransferMarket::SaveToText();
    StaffTransferMarket::Save();

    ForgetMarkets();
    // Renaming him between save and load separates the two kinds of reference: applicants must
    // point to the living man, whereas the history must keep the name he had when the move took
    // place.
    wanted._name = "Somebody else";
    StaffTransferMarket::Load();

    EXPECT_EQ(StaffTransferMarket::SaveToText(), written);
    const auto restored = StaffTransferMarket::DoesRequestExistForClub(*rival, Manager);
    EXPECT_EQ(restored->_applicants.at(0)._staff, &wanted);
    // The offer and the club must share one request object. Two equal copies would pass the text
    // comparison, and yet closing one would leave the other open.
    EXPECT_EQ(StaffTransferMarket::ActiveOffers.at(wanted._staffID).offers.at(0)._linkedRequest, restored);
    const StaffTransferHistory& news = StaffTransferMarket::GetGlobalStaffTransferHistory().at(0);
    EXPECT_EQ(news.staff->_name, name);
    EXPECT_EQ(news.to->_clubName, holding->_clubName);
    EXPECT_FALSE(news.from);
}

TEST_F(MarketFilesTest, StaffSearchesThatNoClubWillTakeBackAreDropped)
{
    // Requests 1 and 2 are both from club 2, and only the first is kept. Request 3 names club 777,
    // which does not exist, and request 4 goes back to club 3, so two of four remain. The null
    // list after them is accepted.
    StaffTransferMarket::LoadFromText(R"({"_searchRequests":{"$values":[{"$values":[{"_requestID":1,"_requesteeID":2},
        {"_requestID":2,"_requesteeID":2},{"_requestID":3,"_requesteeID":777},{"_requestID":4,"_requesteeID":3}]},null]}})");
    ASSERT_EQ(StaffTransferMarket::SearchRequests[0].size(), 2u);
    EXPECT_EQ(StaffTransferMarket::DoesRequestExistForClub(*rival, Manager)->_requestID, 1);
    EXPECT_EQ(StaffTransferMarket::DoesRequestExistForClub(*third, Manager)->_requestID, 4);
}

TEST_F(MarketFilesTest, ADamagedFileFailsTheLoadAndChangesNothing)
{
    // Both markets hold something before the bad loads, because a load that wrongly cleared them
    // could not be told from a harmless one if they were empty.
    Search(rival, PlayingPosition::CF, 55, 66);
    rival->Staffing().ProcessSearchRequests();
    const std::string players = TransferMarket::SaveToText();
    const std::string staff = StaffTransferMarket::SaveToText();

    // The texts fail at different depths: no JSON at all, an array for an object, a text cut in
    // half, a wrong type, an unknown position name, a null entry and a position out of range. The
    // later ones parse as JSON and fail only when their content is read.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", players.substr(0, players.size() / 2), R"({"IDIter":"seven"})", R"({"searchDay":9})",
             R"({"_searchRequests":{"Striker":{"$values":[]}}})", R"({"_searchRequests":{"CF":{"$values":[null]}}})",
             R"({"_searchRequests":{"CF":{"$values":[{"_position":99}]}}})"})
        EXPECT_THROW(TransferMarket::LoadFromText(text), ReadError) << text;
    for (const std::string& text : std::vector<std::string>{
             staff.substr(0, staff.size() / 2), R"({"_searchRequests":{"$values":[{"$values":[{"_type":17}]}]}})",
             R"({"_activeOffers":{"x":{}}})", R"({"globalStaffTransferHistory":{"$values":[{}]}})"})
        EXPECT_THROW(StaffTransferMarket::LoadFromText(text), ReadError) << text;

    // A load is all or nothing: whatever had been read before the error must not have reached the
    // market.
    EXPECT_EQ(TransferMarket::SaveToText(), players);
    EXPECT_EQ(StaffTransferMarket::SaveToText(), staff);
}

TEST_F(MarketFilesTest, AFailedWriteIsRaised)
{
    files->FailAfter(0);
    EXPECT_ANY_THROW(TransferMarket::Save());
    EXPECT_ANY_THROW(StaffTransferMarket::Save());
}

TEST_F(MarketFilesTest, ASearchingClubIsWrittenAsItStandsAtEachSave)
{
    Search(third, PlayingPosition::CF, 80, 90);
    Search(rival, PlayingPosition::GK, 55, 66);
    // The club is serialised afresh and its text looked for in the file, so a single member that
    // is out of date makes the search fail.
    const auto holdsAsItStands = [](const std::string& file, Club* club) {
        ClubSnapshot snapshot{Borrow(club)};
        return file.find(R"("_requestee":)" + JsonIo::ToJSON(snapshot)) != std::string::npos;
    };
    // The changes add up and their order matters. The first does nothing and gives the starting
    // point. Once the third club's search is cleared it drops out of the file, and its change of
    // tier happens while it is absent.
    const std::function<void()> kChanges[] = {
        [] {},
        [&] { third->Finances()._balance += 1'000; },
        [&] { third->Finances()._tvMoney = 0.25f; },
        [&] { rival->Finances()._sponsorshipIds[2] = 7; },
        [&] { rival->Finances()._payHitSeasonTargetBonus = true; },
        [&] { rival->Finances()._lastYearsNet = -5; },
        [&] { third->_clubName = "Renamed"; },
        [&] { third->_color3 = "#123456"; },
        [&] { rival->_playingStyle = PlayStyle::max; },
        [&] { rival->_lastSeasonRank = 3; },
        [&] { third->Squad().ClearActiveSearch(); },
        [&] { third->_tier = 4; },
        [&] { // The first and the last members of the books, one left out from now on and one written from now on.
            rival->Finances()._wageBudget = 7;
            rival->Finances()._netLoansRecieved = -123'456'789;
            rival->Finances()._balance = 0;
            rival->Finances()._devBudget = 12'345'678;
        },
        [&] {
            // Negative zero compares equal to zero although its sign differs, so a plain
            // comparison of values would not notice this change.
            rival->Finances()._tvMoney = -0.0f;
            rival->Finances()._stadiumAdvertisingRevenue.fill(0);
            rival->_clubName = "Rival";
            rival->_fanbase += 1;
        },
        [&] { rival->Finances()._balance = 5; },
        [&] { // Two of the club's own members apart, one left out from now on and one written from now on.
            rival->_color1.clear();
            rival->_oldRank = 9;
        },
        [&] {
            rival->_color1 = "#ABCDEF";
            rival->_oldRank = 0;
            rival->_clubName = "R";
        },
    };
    for (std::size_t change = 0; change < std::size(kChanges); ++change) {
        kChanges[change]();
        // The market's table is rebuilt from the searches the clubs still have. Clearing a club's
        // search alone would leave its request, and so the club, in the file.
        TransferMarket::s_searchRequests.clear();
        for (Club* club : {third, rival}) {
            if (const auto& search = club->Squad().activeSearch)
                TransferMarket::s_searchRequests[search->_position].push_back(search);
        }
        const std::string file = TransferMarket::SaveToText();
        EXPECT_TRUE(holdsAsItStands(file, rival)) << change;
        EXPECT_EQ(holdsAsItStands(file, third), third->Squad().activeSearch != nullptr) << change;
    }
    // The club was renamed while no save included it, so its text from the earlier saves is out of
    // date by now.
    third->_clubName = "Renamed again";
    Search(third, PlayingPosition::CF, 80, 90); // Back in the file after a save without it.
    EXPECT_TRUE(holdsAsItStands(TransferMarket::SaveToText(), third));
}

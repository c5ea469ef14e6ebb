/*
 * Exercises the printed newspaper, the scrolling news bar and the social feed, mostly by swapping
 * English texts for bare placeholders so that an assertion sees which value lands where. Stories
 * reach the paper by two routes: straight into a NewspaperPage, built from a NewspaperData record
 * and a number that picks the variant, or through the Newspaper queue, which is filled, advanced a
 * day, shown and put down. The text table, the random stream and the chosen language are shared
 * state, so whatever a test replaces there has to be put back or copied first.
 */
#include "base/Enums.h"
#include "base/RecordIo.h"
#include "base/Utf8.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/core/Fixture.h"
#include "game/messages/news/HeadlineTexts.h"
#include "game/messages/news/NewsBar.h"
#include "game/messages/news/NewspaperPage.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/squad/SquadTest.h"
#include "game/squad/market/TransferMarket.h"

namespace {

using enum NewsPaperHeadline;
using HeadlineTexts::Value;
using testing::ElementsAre;

// Scene in which ours is the user's club and rival the opponent. The newspaper is the one screen
// the presenter is given, which the queue tests rely on when they show a headline.
class News : public SquadTest {
protected:
    News() { presenter.screens = {Screen::Newspaper}; }
    // Undoes whatever ShowValuesOf replaced. The member realTexts is still alive here, because
    // members are destroyed after the destructor's body has run.
    ~News() override { Localization::ReplaceTexts("en-GB", realTexts); }

    /// Words a term as its values alone, so that a test can see their order.
    static void ShowValuesOf(std::initializer_list<std::pair<const char*, const char*>> terms)
    {
        // Works on a copy of the whole table, because ReplaceTexts takes a whole table: keys that
        // a test does not name keep their real wording.
        Localization::Texts texts = Localization::TextsOf("en-GB");
        for (const auto& [key, text] : terms)
            texts[key] = text;
        Localization::ReplaceTexts("en-GB", std::move(texts));
    }

    // Lists a match of today with ours at home and rival away. Only the score is filled in;
    // _played, the round and the penalties keep their defaults, so a test that needs them sets
    // them on the returned reference.
    Fixture& Result(int homeGoals, int awayGoals, FixtureType type = FixtureType::League)
    {
        Fixture fixture;
        fixture._compID = ours.GetCurrentLeague()->_compID;
        fixture._fixtureType = type;
        fixture._matchDate = Today();
        fixture._homeScore = homeGoals;
        fixture._awayScore = awayGoals;
        // The local fixture is a mere template. From here on changes must go through the listed
        // one, or the paper and the bar would not see them.
        Fixture& listed = *FixtureManager::GetFixture(FixtureManager::AddFixture(fixture));
        FixtureManager::SetClubs(listed, &ours, &rival);
        return listed;
    }

    /// Parameters that suit what the story's texts ask for.
    NewspaperData FittingSubjects(const HeadlineTexts::Story& story)
    {
        // No first subject (-1), and 3 for the two other numbers. These stay as they are for a
        // story whose texts ask for nothing more specific.
        NewspaperData data{story.kind, -1, 3, 3, ours.GetCurrentLeague()->_compID};
        int& first = data.PendingNewsIntPaperParam1;
        int& second = data.PendingNewsIntPaperParam2;
        const int playerID = ours.Squad().allPlayers[0]->_pID;
        // All three texts share one set of parameters, so the last placeholder wins: a club in the
        // headline followed by a player in the quote leaves the player's ID in the first
        // parameter.
        for (const HeadlineTexts::Line& line : {story.headline, story.subHeading, story.quote})
            for (const auto& placeholder : line.values) {
                // Compares by the order in which Value declares its enumerators, so a value
                // inserted between Player1 and Player1DealValue counts as one about the first
                // player. Both ends belong to the range; giving the same value twice tests for
                // that one alone.
                const auto within = [value = placeholder.value](Value from, Value to) {
                    return value >= from && value <= to;
                };
                if (within(Value::Player1, Value::Player1DealValue))
                    first = playerID;
                else if (within(Value::Staff1, Value::PersonRole))
                    first = ours.GetManager()->_staffID;
                else if (within(Value::Club1, Value::Club1Manager))
                    first = rival._clubID;
                else if (within(Value::HomeClub, Value::HomeClub))
                    first = Result(2, 1)._gameID;
                else if (within(Value::SponsorSlot, Value::SponsorSlot))
                    first = Index(SponsorshipType::Kit);
                else if (within(Value::Player2, Value::Player2))
                    second = playerID;
                else if (within(Value::Club2, Value::Club2))
                    second = rival._clubID;
                else if (within(Value::Country2, Value::Country2))
                    second = data.PendingNewsIntPaperParam3 = Index(Country::England);
            }
        return data;
    }

    // Reads the paper on show, then goes through both steps of putting it down. A second waiting
    // paper comes up in the course of them, so calling this twice after one ShowHeadline reads two
    // papers.
    static NewsPaperHeadline ReadAndPutDown()
    {
        // Must be read before the dismissal, after which the current page may be the next story's.
        const NewsPaperHeadline kind = Newspaper::CurrentPage()->headlineData.PendingNewsPaperHeadline;
        Newspaper::OnDismiss();
        Newspaper::DismissCompleteEvent();
        return kind;
    }

    // Taken while the fixture is being built, hence before a test body can replace any text.
    const Localization::Texts realTexts = Localization::TextsOf("en-GB");
};

TEST_F(News, EveryKindOfStoryIsPrintedInFull)
{
    // The three draws fall into different hundreds, and a match report changes its variant at 100
    // and at 200, so its three wordings are all printed.
    for (const HeadlineTexts::Story& story : HeadlineTexts::Stories())
        for (const int variant : {0, 100, 200}) {
            const NewspaperPage page(FittingSubjects(story), variant);
            SCOPED_TRACE(EnumName<NoManagerHired>(story.kind));
            for (const std::string& text : {page.headline, page.subHeading, page.quote}) {
                EXPECT_NE(text, "");
                // A brace left in the text is a placeholder that was not filled in.
                EXPECT_EQ(text.find('{'), std::string::npos) << text;
            }
            // Works both ways: a blank picture must show nobody, and a story that asks for a
            // picture must find its subject among the fitting parameters.
            EXPECT_EQ(page.portrait.subject == NewspaperPage::Portrait::Subject::Nobody,
                      story.picture == HeadlineTexts::Picture::Blank);
        }
}

// Finds the interview's draw from outside the page. The stream is copied before and after the page
// is built, the earlier copy is stepped until it behaves like the later one, and the last bits it
// gave are the draw that chose the manager.
TEST_F(News, TheInterviewIsOfTheManagerAtTheDrawnPlaceOfTheRankingTheEarlierOfEqualsFirst)
{
    // Places 0 to 24 of the ranking can be drawn. They go to the ratings 99 down to 93, in groups
    // of up to four equals, so a wrong order among equals shows up as a wrong name.
    for (int index = 0; index < 40; ++index) {
        auto staff = std::make_unique<Staff>();
        staff->_staffID = DataManager::Instance().GetNextFreeStaffID();
        // Four of each rating, above every manager of the world.
        const int rating = 99 - index / 4;
        staff->InitialiseAsNewStaffMember("Manager " + std::to_string(index), rating, Country::Wales,
                                          StaffType::Manager);
        // The rating and all five attributes get one figure after the initialisation, so managers
        // meant as equals do not differ in any of these values.
        staff->_rating = rating;
        for (float* attribute :
             {&staff->_attribute1, &staff->_attribute2, &staff->_attribute3, &staff->_attribute4, &staff->_attribute5})
            *attribute = static_cast<float>(rating);
        DataManager::Instance().AddStaff(std::move(staff));
    }
    std::vector<const Staff*> ranking;
    for (const Staff* staff : AllStaff())
        if (staff->GetStaffType() == StaffType::Manager)
            ranking.push_back(staff);
    // The sort has to be stable: equals keep the order in which AllStaff lists them, which is the
    // rule under test. A plain sort might swap two managers rated 99.
    std::ranges::stable_sort(ranking, std::greater{},
                             [](const Staff* staff) { return staff->GetRatingForRole(StaffType::Manager); });

    const HeadlineTexts::Story& story = HeadlineTexts::Stories().front();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        const NewspaperData subjects = FittingSubjects(story);
        // Copied after the subjects are built and just before the page, so the replay holds
        // nothing but the page's own draws.
        const RandomSource before = Random::source;
        const NewspaperPage page(subjects, 0);
        // The interview's is the page's last draw: the one after which the stream goes on as it does now.
        const auto goesOnAs = [after = Random::source](RandomSource stream) {
            RandomSource now = after;
            // One matching draw could be chance, so four in a row are taken to mean the same
            // state. Both streams are copies, and looking ahead moves neither the replay nor the
            // game's source.
            for (int draw = 0; draw < 4; ++draw)
                if (stream.Bits() != now.Bits())
                    return false;
            return true;
        };
        RandomSource replay = before;
        uint32_t bits = 0;
        // Each pass takes one draw and keeps it, so bits holds the page's last draw when the
        // streams meet. The limit of 1000 turns a stream that is never met into a failed assertion
        // instead of an endless loop.
        for (int draws = 0; draws < 1000 && !goesOnAs(replay); ++draws)
            bits = replay.Bits();
        ASSERT_TRUE(goesOnAs(replay));
        // Scales 32 random bits to a place from 0 to 24: bits of 0x80000000 give 25 * 2^31 >> 32 =
        // 12. The 64-bit factor keeps the product from wrapping, and the minimum holds the place
        // inside a shorter ranking.
        const auto place = std::min<std::size_t>((uint64_t{25} * bits) >> 32, ranking.size() - 1);
        EXPECT_EQ(page.interview.name, ranking[place]->_name) << seed;
    }
}

TEST_F(News, TextsWhoseSubjectHasGoneAreLeftOut)
{
    ShowValuesOf(
        {{"NewsHeadlinePlayerSold", "Sold"}, {"NewsSubTextPlayerSold", "{2}"}, {"NewsQuotePlayerSold", "{0}"}});
    Player& player = Add(rival, PlayingPosition::CF);
    // Without a club he still has a name, so the quote's {0} can be told while the sub-heading's
    // {2} has nothing to name. That text alone comes out empty.
    rival.Squad().ReleasePlayer(player, false);

    const RandomSource before = Random::source;
    const NewspaperPage page({PlayerSold, player._pID}, 0);
    EXPECT_EQ(std::tie(page.headline, page.subHeading, page.quote), std::tuple("SOLD", "", player._playerName));
    // Nor is a wording drawn for a signing's text that cannot be told.
    RandomSource afterSold = std::exchange(Random::source, before);
    EXPECT_EQ(NewspaperPage({NewSigningFans1, player._pID}, 0).subHeading, "");
    // The exchange above rewound the stream to where the sold story began. Both pages must leave
    // it at the same point; a wording drawn for the signing before its text was given up would put
    // it one draw further.
    EXPECT_EQ(Random::source.Bits(), afterSold.Bits());

    // Whatever a kind looks up by these numbers or by the competition's name, the page must still
    // be built, with texts left out rather than an exception.
    for (const HeadlineTexts::Story& story : HeadlineTexts::Stories())
        EXPECT_NO_THROW(NewspaperPage({story.kind, 31'000, 31'000, 31'000, "no such cup"}, 150));
}

TEST_F(News, UserWithoutSurnameLosesOnlyTheHeadlinesThatNeedOne)
{
    // The square brackets keep an empty surname visible. Two of the headlines put up with it and
    // print [], whereas the one for an expired contract is dropped whole and its sub-heading
    // survives.
    ShowValuesOf({{"NewsHeadlineContractTwoYearDeal", "[{0}] {1}"},
                  {"NewsHeadlineContractNoDealFinalYear", "[{0}]"},
                  {"NewsHeadlineContractExpired", "{0} [{1}]"},
                  {"NewsSubTextContractExpired", "{0}"}});
    User()._lastName.clear();

    EXPECT_EQ(NewspaperPage({ContractTwoYearDeal}, 0).headline, Utf8::ToUpper("[] " + ours._clubName));
    EXPECT_EQ(NewspaperPage({ContractNoDealFinalYear}, 0).headline, "[]");
    const NewspaperPage expired({ContractExpired, ours._clubID}, 0);
    EXPECT_EQ(expired.headline, "");
    EXPECT_EQ(expired.subHeading, ours._clubName);
}

TEST_F(News, StoriesAboutOtherClubsArePrintedWhileTheUserIsOutOfWork)
{
    ShowValuesOf({{"NewsQuoteTeamwinsLeague", "{0}"}, {"NewsQuoteNewBoard", "{0}"}});
    // With no club the user has no manager to quote, so the new board's quote is empty. The league
    // winners' quote is unaffected, because its manager comes from the club in the story's
    // parameter.
    GameController::Instance().SetClub(nullptr, 0, false, false, UserRole::Director);

    EXPECT_EQ(NewspaperPage({TeamwinsLeague, rival._clubID}, 0).quote, rival.GetManager()->_name);
    EXPECT_EQ(NewspaperPage({NewBoard}, 0).quote, "");
}

TEST_F(News, MatchReportKeepsToOneVariant)
{
    ShowValuesOf({{"NewsSubTextLose1", "1 {0}"}, {"NewsSubTextLose2", "2 {1}"}, {"NewsSubTextLose3", "3 {1}"}});
    const NewspaperData defeat{NewsHeadlineScoreLose, Result(0, 1)._gameID, ours.Squad().allPlayers[0]->_pID};
    using Subject = NewspaperPage::Portrait::Subject;
    // The hundreds decide: 99 is still the first variant, 100 and 199 are both the second, and 200
    // is the third. Text and portrait must switch together, so the player is pictured beside the
    // second text and a staff member beside the others.
    for (const auto& [draw, text, subject] : {std::tuple(99, "1 " + ours._clubName, Subject::StaffMember),
                                              std::tuple(100, "2 " + rival._clubName, Subject::Player),
                                              std::tuple(199, "2 " + rival._clubName, Subject::Player),
                                              std::tuple(200, "3 " + rival._clubName, Subject::StaffMember)}) {
        const NewspaperPage page(defeat, draw);
        EXPECT_EQ(page.subHeading, text);
        EXPECT_EQ(page.portrait.subject, subject);
    }
}

TEST_F(News, ThreeHeadlinesWaitAndTwoAreShownADay)
{
    // Four stories are offered to a queue that holds three, so the last one is turned away.
    for (const NewsPaperHeadline kind : {FansUnrest, NewBoard, BoringFootball, GoodCulture})
        Newspaper::SetPendingNewspaper(kind);
    // A story queued without a delay of its own is not due on the same day; it takes an AdvanceDay
    // first. Tests that want the paper at once pass a delay of 0.
    EXPECT_FALSE(Newspaper::IsPendingNewsPaperHeadline());
    EXPECT_FALSE(IsQueued(GoodCulture));

    Newspaper::AdvanceDay();
    Newspaper::ShowHeadline(true);
    EXPECT_EQ(ReadAndPutDown(), FansUnrest);
    EXPECT_EQ(ReadAndPutDown(), NewBoard);
    // The third story is as old as the other two but is held back by the daily limit of two, until
    // the next AdvanceDay.
    EXPECT_FALSE(Newspaper::showingHeadline || Newspaper::IsPendingNewsPaperHeadline());

    Newspaper::AdvanceDay();
    Newspaper::ShowHeadline(true);
    EXPECT_EQ(ReadAndPutDown(), BoringFootball);
}

TEST_F(News, TwoPapersOfOneMorningGiveTwoSigningsTheirOwnWords)
{
    Player& first = Add(ours, PlayingPosition::CF);
    Player& second = Add(ours, PlayingPosition::CB);
    const auto quoteOnShow = [] {
        // Copied, since putting the paper down may replace the page that owns the string.
        const std::string quote = Newspaper::CurrentPage()->quote;
        ReadAndPutDown();
        return quote;
    };
    for (const NewsPaperHeadline kind : {NewSigningFans1, BigSigning}) {
        SCOPED_TRACE(Index(kind));
        for (const Player* signing : {&first, &second})
            Newspaper::SetPendingNewspaper(kind, {.param1 = signing->_pID, .param2 = 1'000'000, .delay = 0});
        Newspaper::AdvanceDay();
        Newspaper::ShowHeadline(true);
        const std::string firstQuote = quoteOnShow();
        // Putting down the first paper has to bring up the second without another ShowHeadline.
        // The check stops the test before it reads a page that is not there.
        ASSERT_TRUE(Newspaper::showingHeadline);
        const std::string secondQuote = quoteOnShow();
        EXPECT_NE(firstQuote, "");
        EXPECT_NE(secondQuote, "");
        EXPECT_NE(firstQuote.find(first._playerName), std::string::npos) << firstQuote;
        EXPECT_NE(secondQuote.find(second._playerName), std::string::npos) << secondQuote;
        // Whole quotes would differ by the player's name alone, so the openings are compared,
        // where a different wording shows.
        EXPECT_NE(firstQuote.substr(0, 12), secondQuote.substr(0, 12)) << firstQuote << " / " << secondQuote;
        // Gives the papers of the next kind a morning of their own.
        DateManager::SetDate(Today().AddDays(1));
    }
}

TEST_F(News, StoryHasItsEffectOnceWhenThePaperIsPutDown)
{
    Player& scapegoat = Add(ours, PlayingPosition::CF);
    UserMorale().fansConfidenceInManager = 50;
    Newspaper::SetPendingNewspaper(FansTurnOn, {.param1 = scapegoat._pID, .delay = 0});
    Newspaper::ShowHeadline(true);
    // Showing the paper changes nothing yet; the effect belongs to putting it down.
    EXPECT_EQ(scapegoat._morale, 60);

    Newspaper::OnDismiss();
    // A repeated dismissal must not count again. One effect takes 3 off the morale and 2 off the
    // fans' confidence, giving 57 and 48; two would give 54 and 46.
    Newspaper::OnDismiss();
    EXPECT_EQ(scapegoat._morale, 57);
    EXPECT_EQ(UserMorale().fansConfidenceInManager, 48);
}

TEST(HeadlineRecord, ReadsBackAndRefusesAnUnknownKind)
{
    NewspaperData headline{TeamWinsCups, 12, -1, 7, "Cup", 2};
    Bytes saved = Serialize(headline);
    NewspaperData loaded;
    // The record takes 22 bytes besides the competition's text, plus the three letters of "Cup".
    EXPECT_EQ(Deserialize(loaded, saved), 22u + 3);
    EXPECT_EQ(Serialize(loaded), saved);

    // The kind leads the record, and valid kinds end at the count minus one, so the count itself
    // is the first number to be refused.
    saved[0] = kNewsPaperHeadlineCount;
    EXPECT_THROW(Deserialize(loaded, saved), ReadError);
}

TEST_F(News, BarShowsFiveDaysOfMovesInALoop)
{
    ShowValuesOf({{"NewsBarTransfer", "{2} to {1}"}, {"NewsBarLoan1m", "one month"}, {"NewsBarLoan3m", "longer"}});
    DateManager::SetDate(Date(2022, 11, 10));
    TransferMarket::ClearGlobalTransferHistory();
    Player& player = Add(rival, PlayingPosition::CF);
    // Today is in November and the loan runs into month 1, which is further off than one month, so
    // the line reads "longer".
    player._loanExpiryMonth = 1;
    // Six days back is just outside the bar's window, and five days back is the oldest move still
    // shown.
    TransferMarket::AddToGlobalTransferHistory(player, Today().AddDays(-6), &ours, &third, 1'000);
    TransferMarket::AddToGlobalTransferHistory(player, Today().AddDays(-5), &third, &rival, 1'000);
    TransferMarket::AddToGlobalTransferHistory(player, Today(), &rival, &third, TransferHistory::kLoanFee);

    NewsBar bar(NewsBar::NewsType::transfers);
    // Lines are gathered by Startup; before it there is nothing to hand out.
    EXPECT_EQ(bar.GetNextString(), "");
    bar.Startup();
    const std::string transfer = third._clubName + " to " + rival._clubName;
    // A braced list evaluates its elements from left to right, so the calls run as written. The
    // third wraps round to the first of the two lines.
    EXPECT_THAT((std::vector{bar.GetNextString(), bar.GetNextString(), bar.GetNextString()}),
                ElementsAre(transfer, "longer", transfer));
}

TEST_F(News, BarNamesNoPlayOffWinnerBeforeTheFinalIsPlayed)
{
    ShowValuesOf({{"NewsBarPlayOffFinal", "{0} go up"}});
    Fixture& final = Result(0, 0, FixtureType::Playoffs);
    final._round = 2;
    NewsBar bar(NewsBar::NewsType::results);
    bar.Startup();
    EXPECT_EQ(bar.Lines().back(), ours._clubName + " 0 - 0 " + rival._clubName);

    // The same match now has a winner: the score is level, and four home penalties settle it.
    // Startup has to run again, because the bar keeps the lines it gathered earlier.
    final._played = true;
    final._homePenalties = 4;
    bar.Startup();
    EXPECT_EQ(bar.Lines().back(), ours._clubName + " go up");
}

TEST_F(News, BarGivesATieSettledOnPenaltiesItsScoreAndTheShootOutsApart)
{
    ShowValuesOf({{"NewsBarScorePenalties", "{0} {1} - {2} {3} ({4} win {5}-{6})"}});
    // A 2–2 draw won 5–4 on penalties is stored as 7–6 with the tallies beside it.
    Fixture& tie = Result(7, 6, FixtureType::DomCup);
    tie._homePenalties = 5;
    tie._awayPenalties = 4;
    NewsBar bar(NewsBar::NewsType::results);
    bar.Startup();
    // The shoot-out is taken back out of the stored score: 7 - 5 = 2 and 6 - 4 = 2.
    EXPECT_EQ(bar.Lines().back(), ours._clubName + " 2 - 2 " + rival._clubName + " (" + ours._clubName + " win 5-4)");
}

TEST_F(News, FeedKeepsAnItemForAWeek)
{
    ShowValuesOf({{"NewsNoRenew", "{0} will leave {1}"}});
    SocialMediaNews::HardReset();
    SocialMediaNews::NewMessage(
        {.entryType = SocialMediaNewsEntry::EntryType::NewsNoRenew, .club1 = &rival, .staff = rival.GetManager()});
    // After seven advances the item is still there, and the eighth removes it. Asking for an index
    // that has no item then gives null.
    for (int day = 0; day < 7; ++day)
        SocialMediaNews::AdvanceDay();
    ASSERT_EQ(SocialMediaNews::GetNewsFeedItems(), 1);
    EXPECT_EQ(SocialMediaNews::GetNewsFeedItem(0)->GetNews(),
              rival.GetManager()->_name + " will leave " + rival._clubName);
    SocialMediaNews::AdvanceDay();
    EXPECT_EQ(SocialMediaNews::GetNewsFeedItem(0), nullptr);
}

TEST_F(News, StaffMoveNamesTheRoleAsTheSentenceWritesIt)
{
    using enum SocialMediaNewsEntry::EntryType;
    struct Case {
        std::string_view language;
        SocialMediaNewsEntry::EntryType type;
        StaffType role;
        // A fragment with its neighbouring spaces and words, so the match checks where the role
        // stands as well as its capital.
        std::string_view written;
    };
    const Case cases[] = {
        {"en-GB", NewsBarStaffAppointed, StaffType::AssistantManager1, " as assistant manager"},
        {"en-US", NewsBarManagerAppointed, StaffType::Manager, " as its new manager on"},
        // A line that opens with the role keeps its capital.
        {"en-GB", NewsBarStaffLeft, StaffType::HeadCoach, "Head coach "},
        {"ru", NewsBarManagerSacked, StaffType::Manager, "Главный тренер "},
        {"fr-FR", NewsBarManagerSacked, StaffType::Manager, "remercie son entraîneur "},
        // German writes its nouns with a capital; an abbreviation stays as it is.
        {"de-DE", NewsBarStaffAppointed, StaffType::AssistantManager2, " als Co-Trainer zu "},
        {"tr", NewsBarStaffAppointed, StaffType::U23Manager, ", U23 teknik direktörü olarak "},
    };
    Staff& staff = *rival.GetManager();
    for (const Case& each : cases) {
        Localization::SetLanguage(each.language);
        const SocialMediaNewsEntry entry{
            .entryType = each.type, .club1 = &rival, .staff = &staff, .arg1 = static_cast<int>(each.role), .arg2 = 2};
        EXPECT_THAT(entry.GetNews(), testing::HasSubstr(std::string(each.written))) << each.language;
    }
    // The fixture restores the English texts but not the chosen language, so later tests depend on
    // this line.
    Localization::SetLanguage("en-GB");
}

} // namespace

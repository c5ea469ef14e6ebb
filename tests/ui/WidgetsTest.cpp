#include "base/Utf8.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/CarouselList.h"
#include "ui/Indicators.h"
#include "ui/SceneTest.h"
#include "ui/SmallWidgets.h"
#include "ui/TalkText.h"
#include "ui/art/Painters.h"

using Widgets = SceneTest;

TEST_F(Widgets, TheTypewriterTypesWholeLettersHoldsATextAndGoesOnToTheNext)
{
    const Text field = scene.Root().Load("kit/Label");
    TalkText talk(field, {.m_letterdelay = 0.1f});
    talk.Say("Olé!");
    talk.Say("Next");
    Step(0.28f);
    EXPECT_EQ(field.GetText(), "Olé");
    Step(0.9f);
    EXPECT_EQ(field.GetText(), "Olé!");
    Step(0.8f);
    EXPECT_EQ(field.GetText(), "Next");

    talk.Say("Never said");
    talk.SayImmediate("Now");
    Step(5);
    EXPECT_EQ(field.GetText(), "Now");
    EXPECT_FALSE(talk.IsSpeaking());
}

// Frame by frame, with frames of a length that adds up exactly: the hold counts the frame of the last letter, a text
// said in place of another starts two frames after, and a letter beyond 16 bits takes two steps and shows whole.
TEST_F(Widgets, TheTypewriterKeepsItsTimeFrameByFrame)
{
    constexpr float kFrameLength = 1 / 32.0f;
    const Text field = scene.Root().Load("kit/Label");
    const auto textAfterFrames = [&](int frames) {
        while (frames-- > 0)
            Scheduler::Step(kFrameLength);
        return field.GetText();
    };
    TalkText talk(field, {.m_letterdelay = 2 * kFrameLength, .m_minTextDisplayTime = 16 * kFrameLength});

    talk.Say("Ab");
    talk.Say("C");
    EXPECT_EQ(textAfterFrames(1), "A");
    EXPECT_EQ(textAfterFrames(1), "A");
    EXPECT_EQ(textAfterFrames(1), "Ab");
    EXPECT_EQ(textAfterFrames(15), "Ab") << "held through the 16 frames from the last letter's own";
    EXPECT_EQ(textAfterFrames(1), "C");

    talk.SayImmediate("Now");
    EXPECT_EQ(textAfterFrames(1), "");
    EXPECT_EQ(textAfterFrames(1), "N");

    talk.SayImmediate("a\U0001F600b");
    EXPECT_EQ(textAfterFrames(2), "a");
    EXPECT_EQ(textAfterFrames(2), "a");
    EXPECT_EQ(textAfterFrames(2), "a\U0001F600");
    EXPECT_EQ(textAfterFrames(2), "a\U0001F600b");

    // A second stop in the same frame waits for the first to finish, and then has its own way.
    talk.Say("Later");
    talk.SayImmediate("X");
    talk.SayImmediate("Yes");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 4; ++frame)
        shown.push_back(textAfterFrames(1));
    EXPECT_THAT(shown, testing::Not(testing::Contains("X")));
    EXPECT_EQ(shown.back(), "Y");
}

TEST_F(Widgets, OverflowingTextIsCutAtASpaceAndFollowsTheWidth)
{
    const TextOverflow text(scene.Root().Load("kit/Label", false), scene.Root().Load("kit/Label", false));
    text.Set("width", 90);
    text.Show("Kingscaster Wanderers");
    EXPECT_EQ(text.GetText() + "|" + text.overflowBox.GetText(), "Kingscaster| Wanderers");
    text.Set("width", 400);
    EXPECT_EQ(text.GetText() + "|" + text.overflowBox.GetText(), "Kingscaster Wanderers|");
}

// A spoken line is marked up to reveal it letter by letter; it must break where the same words would as plain text,
// so that "900 £" keeps its sign and "1 484 184" its digits together.
TEST_F(Widgets, WordsRevealedLetterByLetterBreakIntoLinesAsThePlainWordsDo)
{
    const std::string words =
        "Ich hätte Ihren Jungen gern für eine 6-Monats-Leihe, wir übernehmen 900\u00A0£ pro Woche "
        "vom Gehalt, nous payons 1\u202F484\u202F184\u00A0£ par an.";
    const Text plain = scene.Root().Load("kit/Label", false), typed = scene.Root().Load("kit/Label", false);
    for (const Text& label : {plain, typed})
        label.Set("wrap", true);
    plain.SetText(words);
    typed.Reveal(words, Utf8::Length(words));
    for (int width = 200; width <= 400; width += 4) {
        plain.Set("width", width);
        typed.Set("width", width);
        EXPECT_EQ(typed.GetFloat("contentWidth"), plain.GetFloat("contentWidth")) << width;
    }
}

TEST_F(Widgets, ASegmentedBarRefusesMoreThanItHas)
{
    const SegmentedProgressBar bar = scene.Root().Load("kit/Segments");
    bar.SetProgress(3, 5);
    bar.SetProgress(9, 0);
    EXPECT_EQ(bar.GetInt("active"), 3);
    EXPECT_THAT(logged, testing::Contains("Segmented Progress bar value out of range"));
}

TEST_F(Widgets, ACarouselSnapsToTheEvenNeighbourAndTurnsOnlyForAQuickLongSwipe)
{
    using enum CarouselList::CarouselControl;
    const auto restingAngle = [&](CarouselList::CarouselControl control, float distance, float seconds) {
        CarouselList carousel({.m_controlMethod = control, .m_speed = 10});
        for (int i = 0; i < 4; ++i)
            carousel.AddItem(scene.Root().Load("kit/Layer", false));
        carousel.Update(seconds, {true, {0, 0}});
        carousel.Update(seconds, {true, {distance, 0}});
        for (int frame = 0; frame < 200; ++frame)
            carousel.Update(seconds, {false, {distance, 0}});
        return carousel.AngleOf(0);
    };
    EXPECT_EQ(restingAngle(Drag, -108, 0.125f), 180);
    EXPECT_EQ(restingAngle(Drag, -36, 0.125f), 0);
    EXPECT_EQ(restingAngle(Swipe, 41, 0.125f), 90);
    EXPECT_EQ(restingAngle(Swipe, 39, 0.125f), 0);
    EXPECT_EQ(restingAngle(Swipe, 41, 0.3f), 0);
}

// A match rating is read on the scale of the ratings out of a hundred, and wears the colour of the figure it shows.
TEST_F(Widgets, AMatchRatingWearsTheColourOfTheRatingTenTimesItsFigure)
{
    const RatingColour chip = scene.Root().Load("kit/Chip");
    const Node& node = chip;
    const auto shown = [&](float rating, int decimals = 1) {
        chip.SetMatchRating(rating, decimals);
        return chip.GetText() + " " + node.GetText("tone");
    };
    const auto overall = [&](int rating) {
        chip.SetRating(rating);
        return node.GetText("tone");
    };
    const struct {
        float rating;
        int decimals;
        std::string shown;
        int onTheHundredScale;
    } kCases[] = {
        {8.9f, 1, "8.9", 89},   {8.5f, 1, "8.5", 85}, {8.46f, 1, "8.5", 85}, {8.44f, 1, "8.4", 84},
        {8.45f, 2, "8.45", 84}, {7.0f, 1, "7.0", 70}, {6.9f, 1, "6.9", 69},  {5.5f, 1, "5.5", 55},
        {5.4f, 1, "5.4", 54},   {4.5f, 1, "4.5", 45}, {4.4f, 1, "4.4", 44},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(shown(c.rating, c.decimals), c.shown + " " + overall(c.onTheHundredScale)) << c.rating;
    EXPECT_EQ(overall(85), "excellent");
    EXPECT_EQ(overall(84), "good");
}

// A budget spent beyond what it holds is not "left": its caption and its sentence say by how much it is overspent.
TEST_F(Widgets, ABudgetSpentBeyondItsSizeReadsAsOverspentByTheAmountOver)
{
    const Node page = scene.Root().Load("club/Finances");
    const ProfitLossTextColour wages = page.Find("wages");
    const Node& figure = wages;
    wages.SetBudgetLeft(-800);
    EXPECT_EQ(wages.GetText() + " | " + figure.GetText("heading"), "£800 | Weekly wage budget overspent");
    EXPECT_EQ(figure.GetText("tone"), "bad");
    wages.SetBudgetLeft(1400);
    EXPECT_EQ(wages.GetText() + " | " + figure.GetText("heading"), "£1,400 | Weekly wage budget left");

    EXPECT_EQ(WageBudgetLeftText(-800, ScriptLocalization::AvailableWages), "Wage budget overspent by £800 a week");
    EXPECT_EQ(WageBudgetLeftText(0, ScriptLocalization::AvailableWages), "Wage budget left: £0 a week");
    EXPECT_EQ(TransferBudgetLeftText(-20000, ScriptLocalization::AvailableFundsAmount),
              "Transfer budget overspent by £20,000");
    EXPECT_EQ(TransferBudgetLeftText(490000, ScriptLocalization::AvailableFundsAmount),
              "Transfer budget left: £490,000");
}

// A paragraph breaks only between words. A word longer than its line stands whole; with `shrink` the paragraph is set
// a little smaller to fit, as the German rounds of a cup need in the hub's next match.
TEST_F(Widgets, AParagraphBreaksOnlyBetweenWordsAndShrinksAWordTooLongForItsLine)
{
    const Text word = scene.Root().Load("kit/Label", false);
    word.Set("kind", "quiet");
    word.Set("fill", false);
    word.SetText("Qualifikationsrunde");
    const float wordWidth = word.GetFloat("implicitWidth");
    ASSERT_GT(wordWidth, 60);

    for (const bool shrink : {false, true}) {
        SCOPED_TRACE(shrink ? "shrink" : "at its size");
        const Text paragraph = scene.Root().Load("kit/Label", false);
        paragraph.Set("kind", "quiet");
        paragraph.Set("wrap", true);
        paragraph.Set("shrink", shrink);
        paragraph.Set("width", wordWidth - 12);
        paragraph.SetText("Qualifikationsrunde");
        EXPECT_EQ(paragraph.GetInt("lineCount"), 1) << "the word is broken";
        if (shrink)
            EXPECT_LE(paragraph.GetFloat("contentWidth"), wordWidth - 12);
        else
            EXPECT_GE(paragraph.GetFloat("contentWidth"), wordWidth - 0.5f);
        if (!shrink) {
            paragraph.SetText("Qualifikationsrunde 2");
            EXPECT_EQ(paragraph.GetInt("lineCount"), 2);
        }
    }
}

// However many marks a player's match earns, in portrait his name is read whole.
TEST_F(Widgets, ARatingRowKeepsThePlayersNameWholeBesideAllHisMarks)
{
    Painters::AddAll();
    TheWindow().SetLandscape(false);
    const Node row = scene.Root().Load("matchday/live/RatingRow", false);
    row.Set("width", 373);
    row.Set("height", 44);
    row.Set("name", "C.Jessop-Whitaker");
    row.Set("position", "CM");
    for (const char* mark : {"star", "assisted", "booked", "sentOff", "cameOn", "wentOff"})
        row.Set(mark, true);
    row.Set("goals", 3);
    Step(0.1f);
    const Node name = row.Find("name");
    EXPECT_FALSE(name.GetBool("truncated")) << name.GetFloat("width");
    TheWindow().SetLandscape(true);
}

// A substitute who came on and went off again, injured at once, shows that he came on as well as that he went off.
TEST_F(Widgets, ARatingRowShowsASubstituteTakenOffAgainBothComingOnAndGoingOff)
{
    Painters::AddAll();
    const Node row = scene.Root().Load("matchday/live/RatingRow", false);
    row.Set("width", 600);
    row.Set("height", 44);
    row.Set("name", "P.Simms");
    const struct {
        bool cameOn, wentOff;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        row.Set("cameOn", c.cameOn);
        row.Set("wentOff", c.wentOff);
        Step(0.1f);
        EXPECT_EQ(row.Find("cameOnMark").GetBool("visible"), c.cameOn) << c.cameOn << c.wentOff;
        EXPECT_EQ(row.Find("wentOffMark").GetBool("visible"), c.wentOff) << c.cameOn << c.wentOff;
    }
}

// In portrait a cup's name and round are read whole above the match, where the ground gives way to them, and above the
// day's results, on two lines.
TEST_F(Widgets, ACupsNameAndRoundAreReadWholeInPortrait)
{
    Painters::AddAll();
    TheWindow().SetLandscape(false);
    const std::string occasion = "Non League Trophy - Qualifikationsrunde 2";
    const Node board = scene.Root().Load("matchday/live/Scoreboard", false);
    board.Set("width", 405);
    Text(board.Find("occasion")).SetText(occasion);
    Text(board.Find("venue")).SetText("Johnson Road · 13.511 Zusch.");
    const Node fixtures = scene.Root().Load("matchday/DayFixtures", false);
    fixtures.Set("width", 381);
    Text(fixtures.Find("competitionName")).SetText(occasion);
    Step(0.1f);
    for (const Node& label : {board.Find("occasion"), fixtures.Find("competitionName")})
        EXPECT_FALSE(label.GetBool("truncated")) << label.GetFloat("width");
    TheWindow().SetLandscape(true);
}

// In portrait the next match's date is read whole between two long club names and their form, on whatever day and in
// whatever language it falls.
TEST_F(Widgets, TheNextMatchsDateIsReadWholeInPortrait)
{
    Painters::AddAll();
    TheWindow().SetLandscape(false);
    const Node home = scene.Root().Load("hub/Home", false);
    // The page's width between the frame's margins on a phone held upright.
    home.Set("width", 381);
    home.Set("height", 620);
    const Node card = home.Find("nextMatch");
    Text(card.Find("home").Find("name")).SetText("Norstead County");
    Text(card.Find("away").Find("name")).SetText("Redminster Wanderers");
    for (const char* side : {"home", "away"})
        FormSlots(card.Find(side).Find("form")).SetResults("NNNU");
    const Node date = card.Find("date");
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(language);
        // The three longest of the year's dates.
        std::vector<std::string> days;
        for (Date day(2022, 1, 1); day.Year() == 2022; day = day.AddDays(1))
            days.push_back(Dates::Short(day));
        std::ranges::stable_sort(days, std::greater{}, [](const std::string& day) { return Utf8::Length(day); });
        for (const std::string& day : std::span(days).first(3)) {
            Text(date).SetText(day);
            Step(0.1f);
            EXPECT_FALSE(date.GetBool("truncated")) << language << " " << day << " in " << date.GetFloat("width");
            EXPECT_LE(date.GetFloat("contentWidth"), date.GetFloat("width") + 0.5f) << language << " " << day;
        }
    }
    Localization::SetLanguage("en-GB");
    TheWindow().SetLandscape(true);
}

// On a phone held upright the empty career slot's line is read whole in the language with the longest.
TEST_F(Widgets, TheEmptySlotsLineIsReadWholeInPortrait)
{
    Painters::AddAll();
    TheWindow().SetLandscape(false);
    const Node slot = scene.Root().Load("career/SlotCard", false);
    slot.Set("width", 357);
    Text(slot.Find("club")).SetText("Niemand im Amt");
    slot.Find("upload").SetVisible(false); // An empty slot has nothing to keep in the cloud.
    const Node line = slot.Find("gameDate");
    Text(line).SetText("Eine noch ungeschriebene Geschichte");
    Step(0.1f);
    EXPECT_FALSE(line.GetBool("truncated")) << line.GetFloat("width");
    TheWindow().SetLandscape(true);
}

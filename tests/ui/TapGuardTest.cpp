#include "engine/Robot.h"
#include "engine/Widgets.h"
#include "ui/SceneTest.h"

namespace {

/// A panel that is one button, and counts the taps that reach it.
struct OneButton : BasePanel {
    OneButton() : BasePanel("kit/Button")
    {
        Button(Root()).OnClick([this] { ++taps; });
    }
    int taps = 0;
};

/// The kit's own pop-up: somebody speaks, and there are two answers.
struct Question : BasePanel {
    explicit Question(const char* layout = "kit/SheetDialog") : BasePanel(layout) {}

    std::vector<Node> Answers() const
    {
        std::vector<Node> answers;
        for (const Node& item : Robot::VisibleItems(Root()))
            if (Robot::IsControl(item))
                answers.push_back(item);
        return answers;
    }
    /// Counts the taps that reach any answer; the one with the handler `Answered` answers the question.
    void Listen(std::function<void()> answered = {})
    {
        for (const Node& answer : Answers())
            Button(answer).OnClick([this, answered] {
                ++taps;
                if (answered)
                    answered();
            });
    }
    int taps = 0;
};

Vec2 Middle(const Node& item)
{
    const Vec2 corner = item.PositionInWindow(), size = item.Size();
    return {corner.x + size.x / 2, corner.y + size.y / 2};
}

bool Covers(const Node& item, Vec2 at)
{
    const Vec2 corner = item.PositionInWindow(), size = item.Size();
    return at.x >= corner.x && at.x <= corner.x + size.x && at.y >= corner.y && at.y <= corner.y + size.y;
}

/// Lays out what has changed, as a frame drawn on the screen does.
void Draw()
{
    Window::Instance().Capture(testing::TempDir() + "/talks.png");
}

class TapGuardTest : public SceneTest {
protected:
    ~TapGuardTest() override { TheWindow().SetLandscape(true); }

    OneButton& New(const char* group) { return New<OneButton>(group); }
    template <class T>
    T& New(const char* group)
    {
        return static_cast<T&>(scene.Add<T>(group).Panel());
    }

    /// Taps every quarter of a second for as long as given, the way a finger taps a run of pages through.
    void TapThrough(OneButton& panel, float seconds)
    {
        for (; seconds > 0; seconds -= 0.25f) {
            Robot::Tap(panel.Root());
            Step(0.25f);
        }
    }
};

} // namespace

TEST_F(TapGuardTest, WhatComesInUnbiddenTakesNoTapUntilItHasBeenSeen)
{
    for (const char* group : {Groups::Messages, Groups::Warnings, Groups::PopUps, Groups::Questions}) {
        SCOPED_TRACE(group);
        OneButton& panel = New(group);
        panel.BringIn();
        Step(0.1f);
        Robot::Tap(panel.Root());
        Step(0.3f);
        Robot::Tap(panel.Root());
        EXPECT_EQ(panel.taps, 0);
        Step(0.3f);
        Robot::Tap(panel.Root());
        EXPECT_EQ(panel.taps, 1);
        panel.Dismiss();
        Step(0.5f);
    }

    // The player's own way through the hub's pages is not held up.
    OneButton& page = New(Groups::Pages);
    page.BringIn();
    Step(0.3f);
    Robot::Tap(page.Root());
    EXPECT_EQ(page.taps, 1);
}

TEST_F(TapGuardTest, AChoiceWaitsForTheFingerToRest)
{
    OneButton& page = New(Groups::Pages);
    page.BringIn();
    Step(0.5f);
    TapGuard::Hold(0.5f, true);
    TapThrough(page, 3);
    EXPECT_EQ(page.taps, 0) << "a finger that keeps tapping never answers";
    Step(0.5f);
    Robot::Tap(page.Root());
    EXPECT_EQ(page.taps, 1);
    Robot::Tap(page.Root());
    EXPECT_EQ(page.taps, 2) << "once answered, the taps count again";
}

TEST_F(TapGuardTest, AQuestionPutsNoAnswerWhereTheLastTapFell)
{
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        TheWindow().SetLandscape(landscape);
        Question& first = New<Question>(Groups::PopUps);
        Question& second = New<Question>(Groups::PopUps);
        first.BringIn();
        Step(1);
        first.Listen([&] {
            first.Dismiss();
            second.BringIn();
        });
        ASSERT_EQ(first.Answers().size(), 2u);
        // The answer at the end of the row, where the same question's would stand again.
        const Vec2 spot = Middle(first.Answers().back());
        Robot::Tap(first.Answers().back());
        Step(0.5f);
        ASSERT_TRUE(second.IsCurrent());
        second.Listen();
        for (int tap = 0; tap < 4; ++tap) {
            for (const Node& answer : second.Answers())
                EXPECT_FALSE(Covers(answer, spot)) << "tap " << tap;
            Robot::TapInWindow(spot);
            Step(1);
        }
        EXPECT_EQ(second.taps, 0) << "a tap a second where the last answer was answers nothing";
        Robot::Tap(second.Answers().front());
        EXPECT_EQ(second.taps, 1) << "an answer tapped where it stands is taken";
        second.Dismiss();
        Step(0.5f);
    }
}

// Days are read on with two buttons in turn, the advance button and a pop-up's answer. A question that comes after
// the advance button keeps its answers clear of where the pop-up's answer was too, where the finger is going next.
TEST_F(TapGuardTest, AQuestionKeepsClearOfBothButtonsOfARun)
{
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        TheWindow().SetLandscape(landscape);
        Question& word = New<Question>(Groups::PopUps);
        Question& question = New<Question>(Groups::PopUps);
        OneButton& home = New(Groups::Pages);
        home.BringIn();
        word.BringIn();
        Step(1);
        word.Listen([&] { word.Dismiss(); });
        const Vec2 answer = Middle(word.Answers().back());
        Robot::Tap(word.Answers().back());
        Step(0.5f);
        // The advance button, far from the answers: at the foot in portrait, at the top in landscape.
        Robot::TapAt(home.Root(), {0.5f, landscape ? 0.04f : 0.9f});
        question.BringIn();
        Step(1);
        Draw();
        for (const Node& node : question.Answers())
            EXPECT_FALSE(Covers(node, answer)) << "an answer stands where the last pop-up's answer was";
        question.Dismiss();
        home.Dismiss();
        Step(0.5f);
    }
}

TEST_F(TapGuardTest, AQuestionStaysWhereItStandsWhenTheLastTapFellAwayFromItsAnswers)
{
    Question& first = New<Question>(Groups::PopUps);
    Question& second = New<Question>(Groups::PopUps);
    first.BringIn();
    Step(1);
    const Vec2 centred = first.Answers().front().PositionInWindow();
    OneButton& page = New(Groups::Pages);
    page.BringIn();
    first.Dismiss();
    Step(0.5f);
    // The page is one button over the whole window: a tap at its corner is far from any answer.
    Robot::TapAt(page.Root(), {0.02f, 0.02f});
    second.BringIn();
    Step(1);
    EXPECT_EQ(second.Answers().front().PositionInWindow().y, centred.y);
}

// Talks keep their foot where it settled: a shorter or longer reply moves neither answer from under the finger. A
// dialog that does not ask for it stays centred, and its answers follow its height.
TEST_F(TapGuardTest, TalksKeepTheirAnswersWhereTheyStoodWhateverTheReply)
{
    const auto words = [](int count) {
        std::string reply;
        for (int word = 0; word < count; ++word)
            reply += "reply ";
        return reply;
    };
    for (const bool keepsItsFoot : {false, true}) {
        SCOPED_TRACE(keepsItsFoot ? "keeps its foot" : "centred");
        Question& talks = static_cast<Question&>(scene.Add<Question>(Groups::PopUps, "transfers/ReceivedBid").Panel());
        talks.Root().Set("keepsItsFoot", keepsItsFoot);
        for (const char* answer : {"decline", "accept"})
            Button(talks.Root().Find(answer)).SetText(answer);
        Text(talks.Root().Find("words")).SetText(words(60));
        talks.BringIn();
        Step(1);
        Draw();
        const float settled = talks.Root().Find("decline").PositionInWindow().y;
        for (const std::string& reply : {std::string("No."), words(80)}) {
            Text(talks.Root().Find("words")).SetText(reply);
            Step(1);
            Draw();
            const float now = talks.Root().Find("decline").PositionInWindow().y;
            // Half a pixel is the rounding of a centre.
            EXPECT_EQ(std::abs(now - settled) <= 1, keepsItsFoot) << reply.size() << ": " << settled << " then " << now;
        }
        talks.Dismiss();
        Step(0.5f);
    }
}

// A player who taps on at a steady pace reads each page whole: the first tap on words still being typed out shows
// them, and only the next answers. Words out of sight hold no tap back.
TEST_F(TapGuardTest, WordsStillBeingTypedTakeTheFirstTapOnTheirPage)
{
    Question& question = New<Question>(Groups::PopUps);
    question.BringIn();
    Step(1);
    question.Listen();
    bool typing = true;
    TapGuard::WhileTyping(
        question.Root(), [&] { return typing; }, [&] { typing = false; });
    Robot::Tap(question.Answers().back());
    EXPECT_FALSE(typing) << "the tap shows the words whole";
    EXPECT_EQ(question.taps, 0) << "and answers nothing";
    Robot::Tap(question.Answers().back());
    EXPECT_EQ(question.taps, 1) << "the next tap answers";

    typing = true;
    question.Dismiss();
    OneButton& page = New(Groups::Pages);
    page.BringIn();
    Step(0.5f);
    Robot::Tap(page.Root());
    EXPECT_EQ(page.taps, 1);
    EXPECT_TRUE(typing) << "words out of sight are left as they are";
}

// A finger learns where a button stands: the letter's answers stay put whatever their captions say, in any
// language.
TEST_F(TapGuardTest, ButtonsKeepTheirPlacesWhateverTheirCaptions)
{
    const std::pair<const char*, const char*> languages[] = {{"Not for sale", "Negotiate"},
                                                             {"Unverkäuflich", "Verhandeln"}};
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        TheWindow().SetLandscape(landscape);
        Question& mail = static_cast<Question&>(scene.Add<Question>(Groups::Pages, "messages/Mail").Panel());
        mail.BringIn();
        std::vector<Vec2> places;
        for (const auto& [left, right] : languages) {
            Button(mail.Root().Find("left")).SetText(left);
            Button(mail.Root().Find("right")).SetText(right);
            Step(0.5f);
            Draw();
            for (const char* answer : {"left", "right"}) {
                const Node button = mail.Root().Find(answer);
                places.push_back(button.PositionInWindow());
                places.push_back(button.Size());
            }
        }
        for (size_t i = 0; i < places.size() / 2; ++i)
            EXPECT_EQ(places[i].x, places[i + places.size() / 2].x) << "the letter's answers, figure " << i;
        mail.Dismiss();
        Step(0.5f);
    }
}

// A player's profile opened by a tap where the last one's actions stood, as a pop-up's button that shows him can
// stand under the advance button in portrait, puts none of its actions under that tap.
TEST_F(TapGuardTest, AProfileKeepsItsActionsOffTheTapThatOpenedIt)
{
    TheWindow().SetLandscape(false);
    const auto open = [&] {
        Question& profile = static_cast<Question&>(scene.Add<Question>(Groups::Pages, "squad/Profile").Panel());
        profile.BringIn();
        for (const char* action : {"loan", "sell", "renew"})
            Button(profile.Root().Find(action)).SetText(action);
        Step(0.5f);
        Draw();
        return &profile;
    };
    Question* first = open();
    first->Listen();
    const Vec2 spot = Middle(first->Root().Find("sell"));
    Robot::TapInWindow(spot);
    first->Dismiss();
    Question* second = open();
    Draw();
    for (const char* action : {"loan", "sell", "renew"})
        EXPECT_FALSE(Covers(second->Root().Find(action), spot)) << action;
}

// Seven quick taps on the formation's arrows once moved it four steps: every second tap came as a double click.
TEST_F(TapGuardTest, EveryQuickTapOnAnArrowSteps)
{
    BasePanel& sheet = scene.Add<BasePanel>(Groups::Pages, "matchday/TeamSelection").Panel();
    sheet.BringIn();
    Step(0.5f);
    for (const char* arrow : {"nextFormation", "previousFormation"}) {
        SCOPED_TRACE(arrow);
        int steps = 0;
        Button(sheet.Root().Find(arrow)).OnClick([&] { ++steps; });
        for (const float apart : {0.3f, 0.15f}) {
            Robot::TapTwice(sheet.Root().Find(arrow), apart);
            Step(0.05f);
        }
        EXPECT_EQ(steps, 4);
    }
}

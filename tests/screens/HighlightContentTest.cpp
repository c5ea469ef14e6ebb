/*
 * Plays recordings from the highlight catalogue frame by frame and checks that what they show
 * agrees with what the catalogue says of them. Film steps a recording to its end and keeps the
 * state after each step, so a check can look at any moment without replaying. One test goes from
 * match events to queries to recordings and judges how they end; the other walks the catalogue
 * directly and judges only movement. Slots below kTeamSize are the attacking side and slot
 * kTeamSize is the defending keeper, an order that the checks on players rest on.
 */
#include "base/Enums.h"
#include "screens/matchday/highlights/HighlightQuery.h"
#include "screens/matchday/highlights/Replay.h"
#include "support/DeviceTest.h"

using namespace KytData;

namespace {

using Outcome = HighlightsDB::Outcome;

// In twelfths of a yard.
constexpr int kGoalLine = 696, kPost = 48, kCrossbar = 32, kBackOfNet = 722, kBoxLine = 480, kBoxHalfWidth = 264;

/// A recording played through.
struct Film {
    explicit Film(const std::string& name) : replay(Replay::Load(HighlightsDB::kFolder + name))
    {
        // The starting state is stored before the first step, so n frames give n + 1 entries.
        // Flags are cleared before each step so that an event cannot linger into the next stored
        // frame, where KeeperTouchesBall would take an old contact for a new one.
        for (frames.push_back(replay.current); replay.iCurentFrame < replay.FrameCount();
             frames.push_back(replay.current)) {
            replay.current.iFlags = 0;
            replay.ProgressTo(replay.iCurentFrame + 1);
        }
    }

    /// Null when it never happens. Events on the last frames are too late to count.
    const Replay::TReplayFrame* When(int event) const
    {
        // Needs at least two stored frames, as the search stops two short of the end. The pointer
        // leads into frames and is good only while the film lives.
        const auto found =
            std::find_if(frames.begin(), frames.end() - 2, [event](const auto& frame) { return frame.iFlags & event; });
        return found == frames.end() - 2 ? nullptr : &*found;
    }

    static bool InNet(const Replay::TReplayFrame& frame)
    {
        // The goal is 2 × 48 = 96 units or 8 yards wide, and 32 units or 8 feet high. The bounds
        // are strict: a ball at 696 is on the line and not yet in.
        const Replay::TReplayObj& ball = frame.tBall;
        return ball.iPZ > kGoalLine && ball.iPZ < kBackOfNet && std::abs(ball.iPX) < kPost && ball.iPY < kCrossbar;
    }

    // Looks at depth alone, so a ball that went wide or over counts as well.
    bool EndsBehindGoalLine() const { return frames.back().tBall.iPZ > kGoalLine; }

    bool KeeperTouchesBall() const
    {
        // 20 units are 5 feet, measured over the ground without regard to height.
        constexpr int kReach = 20;
        return std::ranges::any_of(frames, [](const auto& frame) {
            const Replay::TReplayObj &keeper = frame.tPlayers[kTeamSize], &ball = frame.tBall;
            return frame.iFlags & SFX_BALL && std::hypot(keeper.iPX - ball.iPX, keeper.iPZ - ball.iPZ) < kReach;
        });
    }

    Replay replay;
    std::vector<Replay::TReplayFrame> frames;
};

/// Every different question that a match can put to the catalogue.
std::vector<HighlightQuery> MatchQueries()
{
    std::vector<HighlightQuery> queries = {HighlightQuery::ForFoul(MatchEvent::PenaltyGiven)};
    RandomSource random;
    // Each of the seven shot types gives a goal and two saves, and all but the cross a miss and an
    // offside goal. With the foul that makes 7 × 3 + 6 × 2 + 1 = 34, the count the first test
    // insists on.
    for (int kind = 0; kind <= Index(ShotType::Rebound); ++kind) {
        const auto shotType = static_cast<ShotType>(kind);
        queries.push_back(HighlightQuery::ForShot(MatchEvent::Goal, shotType, false, false, random));
        for (const bool corner : {false, true})
            queries.push_back(HighlightQuery::ForShot(MatchEvent::SavedShot, shotType, false, corner, random));
        if (shotType == ShotType::Cross)
            continue;
        for (const Outcome outcome : {Outcome::Miss, Outcome::OffsideGoal}) {
            queries.emplace_back();
            // The outcome of a missed shot is drawn at random, so the query is built again until
            // the wanted one turns up. A shot type that could never give it would loop for ever.
            while (queries.back().outcome != outcome)
                queries.back() = HighlightQuery::ForShot(MatchEvent::MissedShot, shotType, false, false, random);
        }
    }
    return queries;
}

void ExpectOffside(const Film& film)
{
    const Replay::TReplayFrame* pass = film.When(INTENTPASS);
    ASSERT_TRUE(pass);
    // Both pointers lead into the same vector, so the greater one is the later frame.
    EXPECT_GT(film.When(FLAG_UP), pass);
    const int scorer = pass->tPlayers.at(film.replay.iKeyPlayerID).iPZ;
    EXPECT_GT(scorer, pass->tBall.iPZ);
    // Starts after the keeper, who may be nearer the goal than the scorer. The comparison is
    // strict because a scorer level with a defender is onside.
    for (int slot = kTeamSize + 1; slot < kFigures; ++slot)
        EXPECT_GT(scorer, pass->tPlayers[slot].iPZ) << "played onside by " << slot;
}

void ExpectEnding(const Film& film, Outcome outcome, bool corner)
{
    const bool goesIn = outcome == Outcome::Goal || outcome == Outcome::OffsideGoal;
    EXPECT_EQ(Film::InNet(film.frames.back()), goesIn);
    EXPECT_EQ(std::ranges::any_of(film.frames, Film::InNet), goesIn);
    // A save may end behind the line only when it gives a corner, and a penalty award must end in
    // front of it.
    EXPECT_EQ(film.EndsBehindGoalLine(), goesIn || corner || outcome == Outcome::Miss);
    EXPECT_EQ(film.When(GOAL_ANIM) != nullptr, goesIn);
    EXPECT_EQ(film.When(CELEBRATION) != nullptr, outcome == Outcome::Goal);
    EXPECT_EQ(film.When(CROWD_CHEER) != nullptr, outcome == Outcome::Goal);
    // Rules out slot 0 and the whole other side. It is an ASSERT because the number is used as an
    // index below.
    ASSERT_THAT(film.replay.iKeyPlayerID, testing::AllOf(testing::Gt(0), testing::Lt(kTeamSize)));

    if (outcome == Outcome::Save) {
        EXPECT_TRUE(film.KeeperTouchesBall());
    } else if (outcome == Outcome::OffsideGoal) {
        ExpectOffside(film);
    } else if (outcome == Outcome::PenAwarded) {
        const Replay::TReplayObj& fouled = film.frames.back().tPlayers[film.replay.iKeyPlayerID];
        // The area reaches 18 yards from the goal line, 696 − 18 × 12 = 480, and 22 yards to each
        // side, 22 × 12 = 264.
        EXPECT_TRUE(Frame::FALL.Holds(fouled.iAnimFrame) && fouled.iPZ > kBoxLine &&
                    std::abs(fouled.iPX) < kBoxHalfWidth);
    }
}

using HighlightContent = DeviceTest;

TEST_F(HighlightContent, EveryEventOfAMatchFindsRecordingsThatEndAsItDid)
{
    const HighlightsDB catalogue = HighlightsDB::Load();
    const std::vector<HighlightQuery> queries = MatchQueries();
    ASSERT_EQ(queries.size(), 34u);
    for (const HighlightQuery& query : queries) {
        std::set<std::tuple<int, int, int, int>> different;
        for (const HighlightsDB::THDBEntry& entry : query.Search(catalogue)) {
            SCOPED_TRACE(entry.sName);
            const Film film(entry.sName);
            ExpectEnding(film, query.outcome, entry.iQuality & HighlightsDB::Quality::Corner);
            // Recordings alike in the ball's start, its final x and their length count once: eight
            // hits of which three agree in all four values make six.
            different.emplace(film.frames.front().tBall.iPX, film.frames.front().tBall.iPZ,
                              film.frames.back().tBall.iPX, film.replay.FrameCount());
        }
        EXPECT_GE(different.size(), 6u) << Index(query.outcome) << '/' << query.action << '/' << query.buildUp << '/'
                                        << query.quality;
    }
}

TEST_F(HighlightContent, NobodyOutrunsASprinterOrLeavesTheGrass)
{
    constexpr int kHalfASecond = 36, kSprint = 66, kEndOfGrass = 744;
    for (const auto& outcome : HighlightsDB::Load().outcomes) {
        for (const HighlightsDB::THDBEntry& entry : outcome.entries) {
            const Film film(entry.sName);
            double furthest = 0;
            int deepest = 0;
            // The windows are 36 frames long and start 9 frames apart, so a burst that straddles
            // two of them is still caught by another. The limit of 66 units is 5.5 yards a window.
            for (size_t frame = kHalfASecond; frame < film.frames.size(); frame += kHalfASecond / 4) {
                for (int slot = 0; slot < kFigures; ++slot) {
                    const Replay::TReplayObj &from = film.frames[frame - kHalfASecond].tPlayers[slot],
                                             &to = film.frames[frame].tPlayers[slot];
                    furthest = std::max(furthest, std::hypot(to.iPX - from.iPX, to.iPZ - from.iPZ));
                    deepest = std::max(deepest, std::abs(to.iPZ));
                }
            }
            EXPECT_LE(furthest, kSprint) << entry.sName;
            EXPECT_LE(deepest, kEndOfGrass) << entry.sName;
        }
    }
}

} // namespace

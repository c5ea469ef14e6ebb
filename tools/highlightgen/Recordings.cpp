/*
 * Turns the plays into replay files and lists them in a catalogue. WriteRecordings goes through
 * shot types, endings and variants, and Film has Director::Direct write a script for each, which a
 * Recorder takes down. The Recorder moves its Teams on frame by frame beside the scripted ball,
 * and stores the opening positions whole and later ones as small differences. If the ball runs
 * through somebody the take is dropped and another is made. The catalogue is written last, once it
 * has every entry.
 */
#include "base/Enums.h"
#include "highlightgen/Director.h"
#include "highlightgen/Package.h"
#include "highlightgen/Teams.h"
#include "screens/matchday/highlights/HighlightsDB.h"
#include "screens/matchday/highlights/Replay.h"

#include <fmt/format.h>

#include <ranges>

using namespace KytData;

namespace {

using Outcome = HighlightsDB::Outcome;
using Action = HighlightsDB::Action;
using Quality = HighlightsDB::Quality;

constexpr float kUnitsAYard = kYardSize / kRecordedUnitSize;
/// Of each kind of shot with each ending.
constexpr int kVariants = 8;

// A save turned behind counts as a save in the catalogue, where only its `Corner` quality tells it
// apart. The letters must differ, as they begin the file names and a shared one would overwrite
// files.
constexpr struct {
    Ending ending;
    Outcome outcome;
    char letter;
} kEndings[] = {{Ending::Goal, Outcome::Goal, 'G'},           {Ending::Miss, Outcome::Miss, 'M'},
                {Ending::Save, Outcome::Save, 'S'},           {Ending::TurnedBehind, Outcome::Save, 'C'},
                {Ending::Offside, Outcome::OffsideGoal, 'O'}, {Ending::Foul, Outcome::PenAwarded, 'F'}};
/// By `ShotType`.
constexpr const char* kShotNames[] = {"SH", "LO", "CR", "CO", "FK", "PE", "RE"};

/// Takes a script down frame by frame, in a left-right mirror if wanted.
class Recorder {
public:
    // Keeps a reference to the script, which must outlive the recorder.
    Recorder(const Script& script, bool mirrored, RandomSource& random)
        : _script(script), _teams(script, random), _mirrored(mirrored)
    {}

    /// Nothing when the ball passes through somebody.
    std::optional<Bytes> Record()
    {
        // The first place of the ball belongs to the opening positions, so there is one change
        // fewer than there are places.
        const int frames = static_cast<int>(_script.ball.size()) - 1;
        Replay::TReplayPositions last = Look(0);
        ByteWriter file;
        for (const int value : {frames, _script.key, _script.provider})
            file.Write<int32_t>(value);
        file.Write<Replay::TReplayPositions>(last);
        for (int frame = 1; frame <= frames; ++frame) {
            // The figures must move before the check and the look, which both compare them with
            // the ball of this same frame.
            _teams.Step();
            if (HitsBystander(frame))
                return std::nullopt;
            const Replay::TReplayPositions next = Look(frame);
            Replay::TReplayFrameDelta change;
            for (int slot = 0; slot < kFigures; ++slot)
                change.tPlayers[slot] = Change(last.tPlayers[slot], next.tPlayers[slot]);
            change.tBall = Change(last.tBall, next.tBall);
            change.iBallDir = next.tBall.iDir;
            if (const auto events = _script.events.find(frame); events != _script.events.end())
                change.iFlags = static_cast<uint16_t>(events->second);
            file.Write<Replay::TReplayFrameDelta>(change);
            // Differences are taken between positions already rounded to units, so they add up
            // exactly and rounding errors do not build up over a long replay.
            last = next;
        }
        return file.Release();
    }

private:
    // The ball may touch a man within 8 frames of being played (for frame 20, events from 12 to 28
    // count), when it is above head height, or when it is slow. The defending goalkeeper is left
    // out, as he is meant to meet it. Frame 0 must not be asked for, as the frame before is read.
    bool HitsBystander(int frame) const
    {
        constexpr float kBody = 0.36f, kHeadHeight = 1.7f, kSlowBall = 0.15f;
        constexpr int kFollowThrough = 8;
        const Vec3 ball = _script.ball[frame];
        const bool justPlayed = std::any_of(
            _script.events.lower_bound(frame - kFollowThrough), _script.events.upper_bound(frame + kFollowThrough),
            [](const auto& events) { return events.second & (SFX_BALL | SFX_BALLQUIET); });
        if (justPlayed || ball.y > kHeadHeight || (ball - _script.ball[frame - 1]).Length() < kSlowBall)
            return false;
        return std::ranges::any_of(std::views::iota(0, kFigures), [&](int slot) {
            return slot != kDefendingKeeper && (_teams[slot].at - ball).Flat().Length() < kBody;
        });
    }

    // Moves are held in a signed byte, from -128 to 127 units a frame. A larger one throws, and
    // since nothing here catches it, the whole writing stops. The animation frame is stored as it
    // is, not as a difference.
    static Replay::TReplayObjDelta Change(const Replay::TReplayObj& from, const Replay::TReplayObj& to)
    {
        const auto step = [](int units) {
            if (!std::in_range<int8_t>(units))
                throw std::range_error("Something moves too fast to be recorded");
            return static_cast<int8_t>(units);
        };
        return {step(to.iPX - from.iPX), step(to.iPY - from.iPY), step(to.iPZ - from.iPZ),
                static_cast<uint8_t>(to.iAnimFrame)};
    }

    Replay::TReplayObj Object(Vec3 at, int sprite, int angle = 0) const
    {
        const auto units = [](float yards) { return static_cast<int16_t>(RoundToInt(yards * kUnitsAYard)); };
        // The mask brings an angle back into one turn, so -1 becomes kTurn - 1. This relies on
        // kTurn being a power of two.
        return {units(_mirrored ? -at.x : at.x), units(at.y), units(at.z), static_cast<int16_t>(sprite),
                static_cast<int16_t>((_mirrored ? -angle : angle) & (kTurn - 1))};
    }

    // Adds to the ball's spin and keeps its last direction, so it must be called once for each
    // frame, in order.
    Replay::TReplayPositions Look(int frame)
    {
        constexpr float kSpinFramesAYard = 9, kFastestSpin = 1.3f;
        const Vec3 travel = (_script.BallAt(frame) - _script.BallAt(frame - 1)).Flat();
        // The spin stops growing at about 0.14 yards a frame, where 9 frames a yard reach 1.3.
        _spin += std::min(kFastestSpin, travel.Length() * kSpinFramesAYard);
        // A ball nearly at rest has no steady bearing, so it keeps the one it had.
        if (travel.Length() > 0.01f)
            _ballAngle = RoundToInt(travel.Bearing() * kTurn);

        Replay::TReplayPositions positions;
        positions.tBall = Object(_script.ball[frame], ToInt(_spin) % kBallFrames, _ballAngle);
        for (int slot = 0; slot < kFigures; ++slot)
            positions.tPlayers[slot] =
                Object(_teams[slot].at, _mirrored ? iFlipX[_teams[slot].sprite] : _teams[slot].sprite);
        return positions;
    }

    const Script& _script;
    Teams _teams;
    bool _mirrored;
    float _spin = 0;
    int _ballAngle = 0;
};

/// Has the play run again, a little differently, until it comes off.
Bytes Film(const Play& play, Ending ending, int variant, bool mirrored, RandomSource random)
{
    // `random` is Film's own copy, so however many takes one play needs, the other recordings are
    // unaffected.
    constexpr int kMostTakes = 60;
    for (int take = 0; take < kMostTakes; ++take) {
        const Script script = Director::Direct(play, ending, variant, random);
        if (std::optional<Bytes> file = Recorder(script, mirrored, random).Record())
            return std::move(*file);
    }
    throw std::logic_error(
        fmt::format("Somebody is always in the way of the play from {}, {}", play.steps[0].x, play.steps[0].z));
}

int ActionOf(const Play& play)
{
    if (play.strike != Play::Strike::Foot)
        return play.strike == Play::Strike::Head ? Action::Header : Action::DivingHeader;
    // A single step means a dead ball struck straight at goal. A free kick that is first passed or
    // lofted on falls through to a plain shot.
    if (play.steps.size() == 1)
        return play.shotType == ShotType::Penalty ? Action::Penalty : Action::FreeKick;
    return play.shotType == ShotType::LongShot ? Action::ShotLong : Action::Shot;
}

/// A search wants any one of its qualities, so a recording has none that would bring it up for the wrong event.
int QualityOf(const Play& play, Ending ending)
{
    // Comes before the test for a rebound, so a rebound that is turned behind is listed as a
    // corner only.
    if (ending == Ending::TurnedBehind)
        return Quality::Corner | (play.shotType == ShotType::Penalty ? Quality::Clean : 0);
    if (play.shotType == ShotType::Rebound)
        return Quality::Rebound;
    return Quality::Clean | (play.buildUp == HighlightsDB::BuildUp::Through ? Quality::OneVOne : 0);
}

// For each outcome, a count and then its entries. Nothing names the outcomes, so a reader depends
// on their order, and an empty one still writes its 0.
Bytes Catalogue(const HighlightsDB& catalogue)
{
    ByteWriter file;
    for (const HighlightsDB::HightLightOutcome& outcome : catalogue.outcomes) {
        file.Write<int32_t>(static_cast<int32_t>(outcome.entries.size()));
        for (const HighlightsDB::THDBEntry& entry : outcome.entries) {
            file.Append(AsBytes(entry.sName));
            file.Append(std::array{entry.iAction, entry.iBuildUp, entry.iQuality});
        }
    }
    return file.Release();
}

// Gives 3 for the flag 8. Exactly one bit must be set: of several only the lowest counts, and 0
// would give 32.
uint8_t BitNumber(int bit)
{
    return static_cast<uint8_t>(std::countr_zero(static_cast<unsigned>(bit)));
}

} // namespace

void WriteRecordings(const Package& package)
{
    HighlightsDB catalogue;
    // Each recording gets the next seed, so adding or removing one changes the seeds of all that
    // follow it.
    uint64_t seed = 0;
    for (int type = 0; type < std::ssize(kShotNames); ++type) {
        std::vector<Play> plays;
        std::ranges::copy_if(AllPlays(), std::back_inserter(plays),
                             [type](const Play& play) { return Index(play.shotType) == type; });
        for (const auto& [ending, outcome, letter] : kEndings) {
            // Fouls are recorded for short shots alone, which makes 36 pairs of shot and ending,
            // and 288 files.
            if (ending == Ending::Foul && type != Index(ShotType::ShortShot))
                continue;
            for (int i = 0; i < kVariants; ++i) {
                const Play& play = plays[i % plays.size()];
                // Mirroring changes sides for half of the eight. Where Index(ending) is 0, those
                // are i = 0, 3, 4 and 7.
                const int variant = i + Index(ending);
                // A penalty is the same from both sides, and its variants already choose the corner.
                const bool mirrored = play.shotType != ShotType::Penalty && variant / 2 % 2 == i % 2;
                // The first goal from a short shot is GSH00. The catalogue entry below must carry
                // the same name as the file.
                const std::string name = fmt::format("{}{}{:02}", letter, kShotNames[type], i);
                package.Write(HighlightsDB::kFolder + name,
                              Film(play, ending, variant, mirrored, RandomSource(++seed)));
                // The action and the build-up go in as bit numbers, but the quality as the bits
                // themselves, since it can have two at once.
                catalogue.outcomes[Index(outcome)].entries.push_back({name, BitNumber(ActionOf(play)),
                                                                      BitNumber(play.buildUp),
                                                                      static_cast<uint8_t>(QualityOf(play, ending))});
            }
        }
    }
    package.Write(std::string(HighlightsDB::kFolder) + "HDB", Catalogue(catalogue));
}

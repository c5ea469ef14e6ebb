// The automatic player in the stand: it hears the commentary and the team talk, and now and then meddles.

#include "autoplay/AutoPlayer.h"

#include "game/match/live/Commentary.h"
#include "game/match/live/HalfTimeTalk.h"
#include "game/match/live/MatchChanges.h"
#include "game/match/live/MatchReport.h"

namespace {

// A pause that lasted longer than one frame would cost several; at this step, the 20,000 frames
// allowed below come to 200,000 seconds.
constexpr float kSecondsPerFrame = 10; // Longer than any pause of a match.
constexpr int kMostFramesInAMatch = 20'000;
constexpr int kMatchesPerMeddling = 5;

// The composed texts are dropped, so the call matters only for what composing them sets off.
void HearTeamTalk(const MatchEngine& engine, const Club& club, RandomSource& dice)
{
    using enum HalfTimeTalk::MsgType;
    if (!HalfTimeTalk::IsHeld(engine))
        return;
    for (const HalfTimeTalk::MsgType speaker : {Manager, Assistant, SportsScientist})
        HalfTimeTalk::Compose(speaker, engine, club, dice);
}

/// Up to four substitutions, which may be more than the rules or the manager allow.
void Meddle(MatchChanges& changes, RandomSource& dice, const AutoPlayer::Witness& witness)
{
    changes.Open();
    for (int moves = dice.Range(1, 5); moves > 0; --moves) {
        const LineUpPlace slot{SelectionState::StartingEleven, dice.Range(1, MatchSquad::kSlots)};
        changes.SwitchMarkers(slot, {SelectionState::Substitute, dice.Range(0, LineUp::kBenchSeats)});
    }
    changes.GetSquad().mentality = static_cast<Mentality>(dice.Range(0, 3));
    // The wanted eleven and the cost are read before Confirm, so that the witness can be told
    // whether the squad ended up with the men who were asked for.
    const auto wanted = changes.GetLineUp().eleven;
    const bool changed = changes.GetCost() > 0;
    if (!changes.Confirm(static_cast<PlayStyle>(dice.Range(1, 5)))) {
        changes.Cancel();
        return;
    }
    // A change that was refused, or that cost nothing, is not reported.
    if (changed)
        witness.confirmed(changes, std::ranges::equal(wanted, changes.GetSquad().activePlayers));
}

} // namespace

void AutoPlayer::WatchMatch(Fixture& fixture, Club& club)
{
    MatchEngine engine;
    engine.PrepFixture(fixture);
    Territory territory;
    Commentary commentary(engine, &territory, _dice.Bits());
    MatchChanges changes(engine, club);
    // The handler holds the engine and the club by reference. The connection is declared after the
    // engine and so is destroyed before it.
    const Connection atBreaks = engine.EndOfHalf_Event.Connect([&](int) { HearTeamTalk(engine, club, _dice); });

    // Frames count from 0, so -1 never comes up and stands for "not in this match". A frame drawn
    // beyond the final whistle has no effect either.
    const auto someFrame = [this](bool wanted) { return wanted ? _dice.Range(0, MatchEngine::kMatchTicks) : -1; };
    const int skipAtFrame = someFrame(OneIn(2));
    const int meddleAtFrame = someFrame(MatchChanges::AreAllowed(fixture) && OneIn(kMatchesPerMeddling));
    engine.StartMatch();
    for (int frame = 0; engine.IsActive(); ++frame) {
        if (frame == kMostFramesInAMatch)
            throw std::runtime_error("The match does not end");
        // When both fall on the same frame, the changes go in before the skip.
        if (frame == meddleAtFrame)
            Meddle(changes, _dice, witness);
        if (frame == skipAtFrame)
            engine.SkipToEnd();
        else
            engine.Update(kSecondsPerFrame);
        // Sampled after the engine has moved and before the commentary speaks, because the
        // commentary holds a pointer to this territory.
        territory.Sample(engine.GetTeamOnBall(), engine.GetBallPos(true).y);
        commentary.Update(kSecondsPerFrame);
    }
    MatchReport::SendUnder23Report(fixture, club);
}

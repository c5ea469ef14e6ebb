// The automatic player's match day: it takes the line-up that is proposed, meets the press and watches the match live.

#include "autoplay/AutoPlayer.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/day/AdBoard.h"
#include "game/match/day/MatchDay.h"
#include "game/match/day/MatchFeedback.h"
#include "game/match/day/MatchPosts.h"
#include "game/match/day/PostMatchStatement.h"
#include "game/match/day/PreMatchConference.h"
#include "game/match/day/TeamSelection.h"

namespace {

constexpr int kFeedbackRows = 6;
constexpr int kMatchesPerNewFormation = 3;

// Does nothing when there is no question to ask. Otherwise it walks through the whole conference
// with one response, and asks for the reactions only once Respond has been called.
void FaceThePress(const Fixture& fixture, Club& club, PreMatchConference::Response response)
{
    const PreConferenceType question = PreMatchConference::ChooseQuestion(fixture, club);
    if (question == PreConferenceType::None)
        return;
    AdBoard::BeforeMatch(fixture, club);
    const PreMatchConference conference(club, question);
    conference.GetIntroText();
    conference.GetQuestionText();
    conference.GetResponseText(response);
    conference.Respond(response);
    conference.GetReactions(response);
    conference.GetFinishText();
}

// The posts are written and dropped; what comes back is the choice from the review, for which
// kFeedbackRows is asked.
std::vector<MatchFeedback::Point> ReadTheVerdicts(const Fixture& fixture, const Club& club, RandomSource& dice)
{
    using enum MatchPost::TweetType;
    for (const MatchPost::TweetType type : {press, fans, player})
        MatchPost::Write(type, fixture, club, dice);
    return MatchFeedback::Review(fixture, club).Choose(kFeedbackRows, dice);
}

/// A manager tries another shape now and then, a step or two along the list either way.
void PickFormation(TeamSelection& selection, RandomSource& dice)
{
    // The direction is drawn once for all the steps, so that they cannot cancel each other out.
    const bool forward = dice.Range(0, 2) == 0;
    for (int steps = dice.Range(1, 4); steps > 0; --steps)
        forward ? selection.NextFormation() : selection.PreviousFormation();
}

} // namespace

void AutoPlayer::PlayMatch()
{
    Fixture* fixture = MatchDay::TodaysMatch();
    // A fixture already played is refused as well as a missing one, so the same match cannot be
    // gone through twice.
    if (!fixture || fixture->_played)
        throw std::logic_error("There is no match to go to");
    Club& club = *MyClub();
    TeamSelection selection(*fixture, club);
    // The witness sees the selection twice: as it was proposed, and again below after any change
    // of formation.
    witness.offered(selection);
    if (User().IsManager() && OneIn(kMatchesPerNewFormation))
        PickFormation(selection, _dice);
    witness.chosen(selection);
    // A true answer means that something is wrong with the line-up, and it is checked after the
    // formation may have changed.
    if (selection.CheckLineUp())
        throw std::logic_error("The proposed line-up may not take the field");
    if (selection.HasBuildUp())
        FaceThePress(*fixture, club, static_cast<PreMatchConference::Response>(_dice.Range(0, 3)));

    WatchMatch(*fixture, club);
    // The verdicts need a finished match, so this comes after WatchMatch, under the same condition
    // as the conference before it.
    if (selection.HasBuildUp())
        witness.reviewed(*fixture, ReadTheVerdicts(*fixture, club, _dice));
    LoadScene(SceneID::PostMatch);
}

void AutoPlayer::CloseMatchDay()
{
    // Closing comes first: if it fails, the exception leaves before any statement is composed or
    // the hub is loaded.
    if (!MatchDay::Close())
        throw std::runtime_error("The career was not saved after the match");
    // The fixture is looked up afresh after closing and may be missing. Friendlies get no
    // statement; for other matches both the home and the away one are composed.
    if (const Fixture* fixture = MatchDay::TodaysMatch(); fixture && fixture->_fixtureType != FixtureType::Friendly) {
        for (const bool homeTeam : {true, false})
            PostMatchStatement::Compose(*fixture, homeTeam);
    }
    LoadScene(SceneID::Hub);
}

// The automatic player's match day: it takes the line-up that is proposed, meets the press and watches the match live.

#include "autoplay/AutoPlayer.h"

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
    conference.GetFinishText();
}

void ReadTheVerdicts(const Fixture& fixture, const Club& club, RandomSource& dice)
{
    using enum MatchPost::TweetType;
    for (const MatchPost::TweetType type : {press, fans, player})
        MatchPost::Write(type, fixture, club, dice);
    MatchFeedback::Review(fixture, club).Choose(kFeedbackRows, dice);
}

} // namespace

void AutoPlayer::PlayMatch()
{
    Fixture* fixture = MatchDay::TodaysMatch();
    if (!fixture || fixture->_played)
        throw std::logic_error("There is no match to go to");
    Club& club = *MyClub();
    const TeamSelection selection(*fixture, club);
    if (selection.CheckLineUp())
        throw std::logic_error("The proposed line-up may not take the field");
    if (selection.HasBuildUp())
        FaceThePress(*fixture, club, static_cast<PreMatchConference::Response>(_dice.Range(0, 3)));

    WatchMatch(*fixture, club);
    if (selection.HasBuildUp())
        ReadTheVerdicts(*fixture, club, _dice);
    LoadScene(SceneID::PostMatch);
}

void AutoPlayer::CloseMatchDay()
{
    if (!MatchDay::Close())
        throw std::runtime_error("The career was not saved after the match");
    if (const Fixture* fixture = MatchDay::TodaysMatch(); fixture && fixture->_fixtureType != FixtureType::Friendly) {
        for (const bool homeTeam : {true, false})
            PostMatchStatement::Compose(*fixture, homeTeam);
    }
    LoadScene(SceneID::Hub);
}

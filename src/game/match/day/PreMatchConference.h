#pragma once

#include "game/messages/PreMatchQuestion.h"

#include <string>
#include <vector>

class Club;
class Fixture;

/// The one question that the press puts to the user before a competitive match, and what his answer does.
class PreMatchConference {
public:
    enum class Response { Positive, Negative, Neutral };

    /// Chooses today's question, using up a queued one; `None` when the press has nothing to ask. In order: a final or
    /// a play-off, a queued question, a second leg, the calendar, and by chance one of the club's weak spots.
    static PreConferenceType ChooseQuestion(const Fixture& fixture, const Club& club);

    PreMatchConference(Club& club, PreConferenceType question) : _myClub(club), conferenceType(question) {}

    /// The opening and the closing words are drawn afresh at each call.
    std::string GetIntroText() const;
    std::string GetFinishText() const;
    /// Empty when it names a player who no longer exists.
    std::string GetQuestionText() const;
    std::string GetResponseText(Response response) const;

    /// Moves morale and confidence.
    void Respond(Response response) const;
    /// What the answer drew, as the user reads it before kick-off: a sentence for each side that it moved, in the
    /// order in which they move, or a single one when it moved nobody.
    std::vector<std::string> GetReactions(Response response) const;

private:
    Club& _myClub;
    PreConferenceType conferenceType;
};

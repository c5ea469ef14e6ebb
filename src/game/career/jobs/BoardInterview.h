#pragma once

#include "game/career/CareerTypes.h"

#include <string>

class Club;

/// A conversation with a member of a board, a page at a time with two answers: a job interview, the purchase of the
/// club, or the introduction to the game.
class BoardInterview {
public:
    enum class InterviewState {
        checkTier,
        intro,
        clubInfo,
        currentManager,
        squadDetails,
        funds,
        summary,
        GameIntro1,
        GameIntro9 = GameIntro1 + 8,
    };

    /// The introduction to the game.
    BoardInterview() = default;
    /// `termOffered` is in years.
    BoardInterview(Club& club, InterviewType type, int termOffered);
    /// Only says which coaching badge the club expects.
    static BoardInterview BadgeWarning(Club& club, InterviewType type, int termOffered);

    static int GetDesiredRatingForClub(const Club& forClub);

    /// Empty for a page that has nothing to add.
    std::string GetDisplayText() const;
    /// The captions of the two answers; empty for one that is not offered.
    std::string DeclineCaption() const;
    std::string AcceptCaption() const;
    /// False for a purchase that the user cannot pay for.
    bool CanAccept() const;
    /// Whether accepting this page gives the user the club.
    bool IsOffer() const;
    /// Counted from 0.
    int Page() const;
    int PageCount() const;

    void OnAccept();
    void OnDecline();
    /// Once it is, answers do nothing.
    bool IsOver() const { return _over; }

    Club* interviewingForClub = nullptr;
    InterviewType interviewType = InterviewType::GameIntroduction;
    int term = -1;
    InterviewState currentState = InterviewState::GameIntro1;

private:
    bool IsOnePageOffer() const;
    void TakeCharge();

    bool _over = false;
};

#pragma once

#include "game/clubs/board/TargetsController.h"
#include "game/messages/advisor/TickerTapeList.h"

#include <optional>

class Club;
class ZEFUser;

// The review scores that a board asks of the user, from the lowest that keeps his job upwards.
struct BoardDemands {
    // When his contract is running out.
    int newDeal;
    int twoYearDeal;
    int threeYearDeal;
    // While it has years to run.
    int staysOn;
    int extension;
    int twoYearExtension;

    // By board style; one that is not 1 to 5 is as hard to please as the last.
    static const BoardDemands& Of(const Club& club);
};

// The board's verdict on the user's season, told in a run of messages that end with its decision on his contract.
class SeasonReview {
public:
    explicit SeasonReview(Club& club);

    void Hold();

    static int DaysUntilReview();
    // The continental target that was one of the board's two priorities and was missed, if there is one.
    static std::optional<TargetsController::TargetType> MissedContinentalTarget();

private:
    bool HasHitTargets() const;
    bool IsVerdictDue() const;
    void GiveVerdict();
    void ReviewFinances();
    void ReviewLeagueFinish();
    void ReviewUpgrades();
    void ReviewCups();
    void DecideOnContract();
    void DecideOnEndingContract();
    void DecideOnRunningContract();
    void DecideInAnyClubMode();
    void LetManagerObjectToCuts();

    // Whether earlier seasons earn him the benefit of the doubt.
    bool HasCreditAbove(float base) const;
    MessageOptions Terms(int lastParam) const;
    void Say(MessageType type, MessageOptions options = {});

    Club& _club;
    ZEFUser& _user;
    const int _delay;
    const bool _hitTargets;
    bool _financesOK = false;
    int _score = 0;
    float _pastCredit = 0;
};

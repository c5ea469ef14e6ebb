#pragma once

#include "ui/Avatar.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"

class Fixture;

// The cards of the home page. Each can be tapped, and draws itself whether or not the user has a club.

struct NextMatchPanel : Button {
    struct Side : Widget {
        void SetClub(const Club* club);

        ClubBadge badge = Find("badge");
        Text name = Find("name");
        FormSlots form = Find("form");
    };

    void RefreshPanel();

    Text _nmCompetition = Find("competition");
    Text _nmRound = Find("round");
    Text _nmNextMatchDate = Find("date");
    Text _venue = Find("venue");
    Side _home{Find("home")};
    Side _away{Find("away")};
};

/// Seven fixtures around today.
struct FixturesSnapshotPanel : Button {
    struct Entry : Widget {
        void SetFixture(const Fixture& fixture) const;
        /// The strip names only the opponent, so a score is written with the club's own goals first, on either
        /// ground, and after a shoot-out its kicks stand apart from the goals of the match.
        static std::string ScoreOf(const Fixture& fixture, bool atHome);
        static std::string ShootOutOf(const Fixture& fixture, bool atHome);

        ClubBadge badge = Find("badge");
        Text opponent = Find("opponent");
        Text competition = Find("competition");
        Text score = Find("score");
        Text date = Find("date");
        Text shootOut = Find("shootOut");
    };

    void RefreshPanel();

    ScrollList<Entry> fixtures = Find("rows");
};

struct FinancialSnapshotPanel : Button {
    void RefreshPanel() const;

    ProfitLossTextColour balanceTextCol = Find("balance");
    ProfitLossTextColour wageBudgetTextCol = Find("wages");
    ProfitLossTextColour transferBudgetTextCol = Find("transfers");
    ProfitLossTextColour netTextCol = Find("net");
    Text financialHealthText = Find("health");
};

/// What the board or the fans think of the user and of the manager, who may be the same man.
struct ConfidenceSnapshotPanel : Button {
    enum class Judge { Board, Fans };

    void RefreshPanel(Judge judge, float inYou, float inManager) const;
    /// The captions of the two meters: what each judge looks at when the user manages the side himself.
    static const char* CaptionInYou(Judge judge);
    static const char* CaptionInTheManager(Judge judge);

    Avatar face = Find("face"); ///< Hidden, unless the card has the room of two.
    ConfidenceMeter _you = Find("you");
    ConfidenceMeter _manager = Find("manager");
};

struct StaffSquadSnapshotPanel : Button {
    void RefreshPanel() const;

    RatingColour _squadRating = Find("squadRating/chip");
    RatingColour _staffRating = Find("staffRating/chip");
    RatingColour _academyRating = Find("academyRating/chip");
    Meter squadFitness = Find("fitness");
    Meter squadSharpness = Find("sharpness");
    MoraleFace _morale = Find("morale");
    Text _staffMorale = Find("staffMorale");
    Text _dressingRoom = Find("dressingRoom");
};

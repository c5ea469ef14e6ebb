#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/day/LineUp.h"

#include <optional>
#include <string>

class Club;
class Fixture;

/// A side's strengths as the team sheet shows them, each out of 100.
struct SquadRatings {
    int defence = 0;
    int midfield = 0;
    int attack = 0;
    int overall = 0;
    int fitness = 0;

    static SquadRatings Of(const MatchSquad& squad);
};

/// The preparation of the user's match. Making one picks both sides and their kits, which a live match needs; every
/// change after that goes into the user's match squad at once.
class TeamSelection {
public:
    enum class Refusal { IncompleteEleven, TooFewSubstitutes };
    static constexpr int kFewestSubstitutes = 3;

    /// The fixture must have both its clubs, and `club` must be one of them.
    TeamSelection(Fixture& fixture, Club& club);

    Fixture& GetFixture() const { return _fixture; }
    Club& GetClub() const { return _club; }
    Club& GetOpponent() const { return _opponent; }
    bool IsUnder23() const;
    MatchSquad& GetSquad() const { return SquadOf(_club); }
    MatchSquad& GetOpponentSquad() const { return SquadOf(_opponent); }
    const LineUp& GetLineUp() const { return _lineUp; }

    /// The eleven that the scout expects, which need not be the one that plays. Empty for an under-23 match.
    const std::array<Player*, MatchSquad::kSlots>& GetPredictedEleven() const { return _predictedEleven; }
    FormationID GetPredictedFormation() const;
    /// What the manager, or the user's assistant, advised as the sheet came in. Moves and a new shape do not put words
    /// in his mouth.
    const std::string& GetManagersRemarks() const { return _managersRemarks; }
    std::string GetScoutsReport() const;

    /// A chairman never picks the team, nor does a director who has promised that to his manager.
    static bool UserPicksTheTeam();

    void Move(LineUpPlace from, LineUpPlace to);
    /// Picks the players again under the present policy. The formation and the tactics stay.
    void Autopick();
    SelectionPreference GetPolicy() const { return selectionPolicy; }
    /// On to the next of the four policies, and picks again.
    void ToggleRestPlayers();
    void RestPlayers();
    void NextFormation() { StepFormation(1); }
    /// The formation before this one in the list, as the button says.
    void PreviousFormation() { StepFormation(-1); }
    /// Also to be called after the squad's formation was changed from outside.
    void ApplyChanges() { _lineUp.WriteInto(GetSquad()); }

    /// What keeps this line-up from taking the field, if anything.
    std::optional<Refusal> CheckLineUp() const;
    /// Friendlies and under-23 matches kick off without previews or a press conference.
    bool HasBuildUp() const;

private:
    MatchSquad& SquadOf(const Club& club) const;
    void PickUnder23Sides();
    void PickSeniorSides();
    void StepFormation(int step);
    bool UserManagesTheSide() const;
    std::string ManagersRemarks() const;
    /// A user who manages the side finds the men he sent out last where they are fit to play, in his places.
    void BringBackHisLastSide();
    /// A league match after a cup tie or a friendly, whose side is not brought back.
    bool AfterASideForAnotherKindOfMatch() const;

    Fixture& _fixture;
    Club& _club;
    Club& _opponent;
    LineUp _lineUp;
    std::array<Player*, MatchSquad::kSlots> _predictedEleven{};
    SelectionPreference selectionPolicy = SelectionPreference::Default;
    std::string _managersRemarks;
};

#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/Tactics.h"

#include <string>
#include <vector>

class Club;
class Player;

/// A manager's verdict on his squad, measured against his two formations: who fills each place, where he
/// wants better, and which positions the club should sign for.
class SquadNeeds {
public:
    /// In order of urgency.
    enum class AdvicePriority {
        FirstStringHoles,
        ReserveHoles,
        FirstStringUpgrades,
        SecondStringHoles,
        ReserveUpgrades
    };
    enum class ManagerAdvice { Buy, Upgrade, OneToWatch, Sell, Release, Star, None };

    static constexpr float outOfPositionAllowance = 0.95f; ///< The effectiveness a stand-in must exceed.
    static constexpr float kEmptyPlacePriority = 2;

    struct Entry {
        Player* player = nullptr; ///< None for an empty place.
        PlayingPosition role = PlayingPosition::GK;
        float upgradePriority = kEmptyPlacePriority; ///< 0 to 1 for a filled place.
        ManagerAdvice advice = ManagerAdvice::None;
    };

    std::vector<Entry> firstEleven; ///< One for each formation position.
    std::vector<Entry> reserves;    ///< The most urgent first.
    std::vector<Entry> others;      ///< Ordered by advice.
    std::vector<AdvicePriority> priorities;
    std::vector<PlayingPosition> rolesNeedFilling;
    std::vector<Player*> wantedPlayers;
    std::vector<PlayingPosition> reserveVacancies;

    /// Analyses the club and sets the manager's thoughts.
    explicit SquadNeeds(Club& forClub);

    /// Up to six positions to sign for, the most pressing first.
    std::vector<PlayingPosition> TransferTargets() const;

    struct LineUp {
        std::vector<Entry> firstEleven, reserves;
    };
    /// The wanted players, set out afresh in a formation.
    LineUp SwitchFormation(FormationID formation) const;
    /// The mark of a player about whom the manager has nothing else to say: `Star` or `None`.
    static ManagerAdvice StarOrNone(const Player& player);
    /// The manager talks the user through the last analysis.
    static void OnManagersReport();

    /// Analyses the user's club: its transfer targets, or else its roles to fill. Empty without a club.
    static std::vector<PlayingPosition> InitialiseDisplay(bool getTransferTargets);
    /// What the manager said in the last analysis, of the first team and of the rest; empty before the first.
    static std::string GetManagersThoughts1();
    static std::string GetManagersThoughts2();
    static void HardReset();

private:
    struct Group;
    static const Group kFirstEleven;
    static const Group kReserves;

    void AddPriority(AdvicePriority newPrio, PlayingPosition pos);
    void ListRequirements();
    void Place(Entry& entry, Player& player, float priority);
    float UpgradePriority(float rating, const Group& group) const;
    /// When the user manages the side himself, the eleven he sent out last, who are his plans for the first team;
    /// empty otherwise.
    static std::vector<Player*> HisStarters(const Club& club);
    void PlaceHisStarters();
    void FillFirstElevenByPosition();
    void FillReservesByPosition();
    float TryStandIn(Entry& entry, const Group& group);
    void AdvisePlacedPlayers();
    void AdviseOthers();
    void SetManagersThoughts(float firstElevenUrgency, float reserveUrgency) const;

    Club* club;
    int clubRating;
    std::vector<Player*> pool;                   ///< The players not placed so far.
    std::vector<PlayingPosition> formationRoles; ///< The preferred formation's eleven, then the secondary's.
    std::size_t baseReserveCount = 0;            ///< The reserve places before the secondary formation's extras.
    std::vector<PlayingPosition> openPlaces;     ///< In the first eleven, then among the reserves.
    std::vector<Player*> _starters;              ///< The user's own eleven, when he manages the side.
};

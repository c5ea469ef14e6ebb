#pragma once

#include "base/Event.h"
#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"
#include "game/match/Tactics.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Club;
class Fixture;
class MatchSquad;
class Player;
class Staff;
struct PlayerSearchRequest;

/// Where in a transfer window a club's planning is run.
enum class WindowState { Opening, During, Closing };

/// A club's players: its roster, line-ups, contracts, loans and transfer planning. Every club owns one.
///
/// A player is "available" when he is not injured, not suspended and not on international duty.
/// Wherever the best of some players is picked, the one earlier in the roster wins a tie.
class SquadController {
public:
    using SelectionPreference = ::SelectionPreference;

    /// A player with his rating in the last match; none and -1 when nobody qualifies.
    struct RatedPlayer {
        Player* player = nullptr;
        float points = -1;
    };

    static constexpr float injuryDaysNeededForRehab = 14.0f;
    static constexpr std::array<float, 3> topPlayerWageIncreases = {1.2f, 1.35f, 1.5f};
    static constexpr float WageAdjustmentOnPromotion = 1.2f;
    static constexpr float WageAdjustmentOnPromotionToTier1 = 1.5f;
    static constexpr float WageAdjustmentOnRelegation = 0.8f;
    static constexpr float WageAdjustmentOnRelegationFromTier1 = 0.5f;
    static constexpr int kMatchDaySquadSize = 18;

    /// Raised after the shirts of a squad were renumbered.
    static inline Event<> shirtNumberAssigned;
    /// Raised when the user has lent a player out, which ends the other offers for him.
    static inline Event<> playerLentByUser;

    Club* parentClub = nullptr;
    const std::unique_ptr<MatchSquad> matchSquad;    ///< Refilled by every line-up choice.
    const std::unique_ptr<MatchSquad> u23MatchSquad; ///< Started afresh by every under-23 selection.
    std::vector<Player*> backupPlayers;              ///< Available, but left out of the last line-up choice.
    std::vector<Player*> allPlayers;                 ///< The roster: borrowed players included, lent ones not.
    std::vector<Player*> loanedOut;
    std::vector<Player*> lastStartingEleven;
    std::vector<Player*> lastStartingSubs;
    std::vector<Player*> lastStartingU23Eleven;
    std::vector<Player*> lastStartingU23Subs;
    std::shared_ptr<PlayerSearchRequest> activeSearch; ///< The club's one open player search, if any.

    SquadController();
    ~SquadController();

    // Set-up

    /// Takes on the club's players: those of the world whose club id is the club's, in the world's order.
    void Initialise(Club& club, std::vector<Player*> players);
    /// Tells the lenders about the players borrowed here. Runs once every club is initialised.
    void ReregisterLoans();
    void ReregisterLoan(Player& player);
    /// Ignored while a search is open.
    void SetActiveSearch(std::shared_ptr<PlayerSearchRequest> request);
    void ClearActiveSearch();
    bool IsActiveRequest(const PlayerSearchRequest* request) const;

    // The roster

    const std::vector<Player*>& GetPlayers() const { return allPlayers; }
    int GetPlayerCount() const { return static_cast<int>(allPlayers.size()); }
    const std::vector<Player*>& GetBackupPlayers() const { return backupPlayers; }
    const std::vector<Player*>& GetLoanedPlayers() const { return loanedOut; }
    int GetNumLoanedPlayers() const { return static_cast<int>(loanedOut.size()); }
    int GetAvailablePlayerCount() const;
    std::vector<Player*> GetInjuredPlayers() const;
    int GetNumInjuredPlayers() const;
    int GetNumPlayersOnInternationalDuty() const;
    int GetNumU21Players() const;
    std::vector<Player*> GetFirstStringPlayers() const;
    std::vector<Player*> GetSurplusAndReservePlayers() const;
    /// The club's own prospects: borrowed ones are left out.
    std::vector<Player*> GetProspectPlayers() const;
    /// Best first. With an under-23 manager, prospects count only as far as they are needed and good enough.
    std::vector<Player*> GetFirstTeamSquad();
    /// What choosing the first team brings up to date first: a club with an under-23 side gives its players their
    /// statuses, and their numbers when some have none.
    void PrepareFirstTeamSquad();
    /// Everybody outside the first-team squad; empty without an under-23 manager.
    std::vector<Player*> GetU23Squad();

    // Averages, 0 for an empty roster

    float GetAverageDaysUntilInjuriesRecovered() const;
    int GetAverageSquadSharpness() const;
    int GetAverageSquadCondition() const;
    float GetAverageSquadMorale() const;
    float GetAverageSquadMoraleChange() const;
    float GetSquadMorale() const { return GetAverageSquadMorale(); }
    float GetSquadFitness() const;
    int GetSquadAverageAge() const;
    int GetAverageWage() const;
    /// -1 for an empty roster.
    int GetHighestWage() const;
    /// The mean overall of the best fifteen, computed afresh; `Club::GetClubRating` is its cached copy.
    int GetClubRating() const;
    /// The strength of the selected line-up, which is chosen first if there is none.
    int GetActiveSquadRating();

    // Boosts

    void BoostSquadFitness();
    void BoostSquadMorale();
    void BoostSquadFitnessByAmount(float amount);
    void BoostSquadSharpnessByAmount(float amount);
    void BoostSquadBehaviourByAmount(float amount);
    void MaxSquadMorale();
    void BoostSquadMoraleByAmount(float amount);
    /// Players warm to a user whose standing is above the club's, and cool to one below it.
    void AdjustSquadMoraleForAnyClubMode();
    void SendPlayersToFitnessCamp();

    // Leaders and the dressing room

    Player* GetHighestRatedPlayer() const;
    Player* GetCaptain() const;
    Player* GetPenaltyTaker() const;
    Player* GetBiggestPersonality() const;
    PlayStyle GetSquadsPrefferedPlayStyle() const;
    /// How far staff and players share the manager's style, from -2.6 to 2.6.
    float GetStyleRating() const;
    /// About 0 to 100.
    float GetDressingRoomRating() const;
    std::string GetDressingRoomRatingString() const;
    std::string GetDressingRoomRatingExtraInfoString() const;
    /// A good dressing room improves the players' behaviour and a bad one worsens it.
    void UpdateDressingRoom();

    // Line-ups

    MatchSquad& GetMatchDaySquad() const { return *matchSquad; }
    /// Picks the eleven and the bench, first signing players if fewer than eighteen are available.
    /// With `resetPrefs` the formation and tactics are the manager's; without it they stay as they are.
    void AutoSelectSquad(SelectionPreference method, bool resetPrefs = true);
    /// The eleven expected in the manager's preferred formation; a slot may be empty.
    std::array<Player*, 11> GetPredictedFormation();

    // The under-23 side. `freeAgentsUsed` holds player ids and is shared by both clubs of a fixture.

    MatchSquad& GetU23MatchDaySquad(bool selectSquad, std::vector<int>* freeAgentsUsed = nullptr);
    std::vector<Player*> GetAllPlayersInU23Match();
    /// Up to three young reserves who are fit but short of match practice.
    std::vector<Player*> GetFirstTeamPlayersInU23Match() const;
    /// Starts `u23MatchSquad` afresh from these players and makes up the numbers with dummies.
    MatchSquad& CreateU23SquadFromAvailablePlayers(const std::vector<Player*>& involvedPlayers,
                                                   std::vector<int>* freeAgentsUsed);
    /// A young free agent, or else a player made up for this match, whom the controller keeps.
    Player& CreateDummyPlayerForU23Match(PlayerRole targetRole, const std::vector<int>* freeAgentsUsed);

    // Before and after a match

    void StoreMatchLineup();
    void StoreU23MatchLineup(const MatchSquad& squad);
    /// Serves and hands out bans, and books sharpness and statistics. The duration is in match seconds.
    void PostMatchUpdate(bool friendlyMatch, bool u23Match, bool leagueMatch, int matchDuration,
                         const Player* starPlayer);
    const std::vector<Player*>& GetLastStartingEleven() const { return lastStartingEleven; }
    const std::vector<Player*>& GetLastStartingSubs() const { return lastStartingSubs; }
    const std::vector<Player*>& GetLastStartingU23Eleven() const { return lastStartingU23Eleven; }
    const std::vector<Player*>& GetLastStartingU23Subs() const { return lastStartingU23Subs; }
    bool WasPlayerInLastStartingEleven(const Player& player) const;
    bool WasPlayerOnLastSubsBench(const Player& player) const;
    static float GetPlayerMatchPoints(const Player& player);
    /// Assists, and two for each goal.
    static int GetPlayerExtraMatchPoints(const Player& player);
    RatedPlayer GetLastMatchStarPlayer(const Fixture& fixture) const;
    RatedPlayer GetLastMatchWorstPlayer() const;
    Player* GetLastMatchMostOutOfPositionPlayer() const;
    /// Who faces the press: the biggest personality of the last eleven, or the captain.
    Player* GetLastMatchSpokesman(bool useCaptainIfPlayed) const;

    // Joining and leaving

    /// Signs a player, paying `fee` to his club. A `term` of -1 draws the contract's years; a signing-on
    /// amount of 1 or more is paid in place of the agent's fee. A contract `agreedInTalks` pays what the talks
    /// quoted: the agent's fee and the agreed signing-on fee, as every renewal and staff signing does.
    void Hire(Player& hiree, int wage, int fee = 0, int term = -1, int withAlternateSigningOnFee = -1,
              bool agreedInTalks = false);
    /// Without a club to move to, the player becomes a free agent or retires.
    void ReleasePlayer(Player& firee, bool severance, Club* movingToClub = nullptr, int feePaid = 0);
    /// Replaces the roster with free agents rated from `min` to `max`.
    void RandomizeRoster(float min, float max);
    /// Creates and signs a seventeen-year-old; `PlayerRole::None` draws the role.
    Player& PromoteYouthPlayer(PlayerRole role, bool emergencyCallUp);
    void SendYouthPlayerPromotedMail(Player& youthPlayer);
    static int GetDefaultSeverence(const Player& player);

    // Loans

    int GetAvailableLoanCount() const;
    bool CanLoan() const { return GetAvailableLoanCount() > 0; }
    bool CanLoanOutPlayer(const Player& player) const;
    bool IsLoanedOutFromThisClub(const Player& player) const;
    /// What a borrowed player is paid a week when his borrower offers `wagePortion`.
    static int LoaneeWage(int wagePortion);
    /// Borrows a player for `wagePortion` a week until the end of `monthExpires` (0: of the season).
    void Loan(Player& loanee, int wagePortion, bool canRecall, bool optionToBuy, int monthExpires);
    /// The lender's half of `Loan`.
    void LoanOutPlayer(Player& loanee, int reducedWage);
    /// Takes back one lent player.
    void RetrieveLoan(Player& loanedPlayer, bool earlyRecall);
    /// Takes back every lent player whose loan is up.
    void RetrieveLoans(bool endOfSeason);
    /// The borrower's half of a loan's end.
    void ReturnLoanee(Player& loanee);
    void SendLoanToBuyMail(Player& forPlayer, Club* lender);
    void CheckSquadSizeAndRecallLoanPlayersIfLess18();
    void CheckLoanedPlayersForLongInjuries();

    // Statuses and shirts

    /// Sorts the players into first string, reserves, prospects and surplus. Renumbers the shirts when asked,
    /// or when somebody has no number.
    void UpdateSquadStatuses(bool setSquadNumbers);
    /// The lowest free number; a goalkeeper never wears 2 to 11.
    int GetNewShirtNumber(const Player& player) const;
    static bool IsShirtNumberAppropriateForPosition(int shirtNumber, PlayingPosition position);
    std::vector<int> GetUsedShirtNumbers() const;
    void ResetTransferStates();

    // Transfer planning

    int GetDefaultTargetSquadSize() const;
    int GetTargetSquadSize() const;
    int GetTargetTransferRating(bool premBooster) const;
    bool CanTransferListPlayer(const Player& player) const;
    /// The roles missing from the first of two elevens that cannot be formed; empty when both can.
    static std::vector<PlayingPosition> GetRequirementsFromPlayers(FormationID formation,
                                                                   std::vector<Player*> candidates);
    std::vector<PlayingPosition> GetU23Requirements(StaffType useStaffFormation) const;
    std::vector<PlayingPosition> GetAcademyRequirements(FormationID formation) const;
    /// Reviews the squad, lists whoever is not wanted and places at most one search with the market.
    void TransferWindowUpdate(WindowState state);
    /// December's clear-out at a computer-run club.
    void ForceReleaseSurplus();

    // Contracts

    void CheckForAndWarnAboutEndingContracts();
    void CheckForAndWarnAboutEndingContracts(Player& player, const Staff& fromStaff, float managerRatingCheck);
    /// February's renewals at a computer-run club.
    void RenegotiateContracts();
    /// Young regulars on low wages ask for more, half of them in March and half in April.
    void CheckOnYouthContracts(int month);
    void RetirePlayers();
    /// The season's start: wages follow promotion and relegation, and ending contracts are renewed or end.
    void ResolveContracts();
    void DetermineRetirees();
    void FinalPlayerContractsExpiringReminder();
    void MidSeasonCOntractReminder();
    /// Up to three players who stand well above the rest.
    std::vector<Player*> GetTopPlayers() const;
    void ExtendTopPlayerDeals();
    void ResolveRemainingContracts();
    void SeeIfAnyPlayersWantToSignForLife();
    void CheckPlayerWages();

private:
    bool IsUserClub() const;
    void TopUpRoster(int need);
    void PayForContract(int wage, int term, int alternateSigningOnFee, bool fromAnotherClub, bool agreedInTalks);
    void RemoveFromRoster(Player& firee, bool severance, bool movingOn);
    void SettleSearchFor(const Player& newcomer);
    static void EndLoanOf(Player& loanee);
    void StopPayingForLoan(Player& loanee);
    void WelcomeBack(Player& loanee);
    bool ReleaseIfPlaceholder(Player& player);
    void RenewLoanedOutPlayers(int squadSize);

    /// Kept for the club's life, since reports and mails about a match may still point at them.
    std::vector<std::unique_ptr<Player>> madeUpU23Players;
};

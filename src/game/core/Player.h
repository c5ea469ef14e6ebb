#pragma once

#include "base/Colour.h"
#include "base/Date.h"
#include "base/Float4.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/core/Country.h"
#include "game/core/PlayerStats.h"
#include "game/core/PlayerTypes.h"
#include "game/core/World.h"
#include "game/match/PitchCoord.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

class MatchSquad;
class RecordIo;
class RecordWriter;

/// A footballer. His record outlives him: some years after he retires it is used for a new player. Each starts a line
/// of the cache, so that his first fields come in one read.
class alignas(64) Player {
public:
    enum class TransferState { None, Listed, Blocked, OnLoan, OnLoanBlocked };
    enum class MatchRatingEvent {
        SuccessfulPass,
        FailedPass,
        Assist,
        Goal,
        Conceded,
        OnTargetShot,
        MissedShot,
        Tackle,
        Save,
        RedCard,
        TeamGoal,
        TeamConceded,
    };
    using ClubApproachResponse = ::ClubApproachResponse;

    /// The six skills from which an outfield rating is made.
    struct OutfieldSkills {
        float defending = 0, midfielding = 0, attacking = 0, finishing = 0, crossing = 0, pace = 0;
    };
    /// How much each skill counts towards a rating in a position.
    struct SkillWeights {
        float defending, midfielding, attacking, finishing, pace;
    };
    /// A position he could be retrained for; `Count` with rating 0 when there is none.
    struct RetrainingOption {
        PlayingPosition position = PlayingPosition::Count;
        int rating = 0;
    };

    static constexpr int minPlayerWage = 200;
    static constexpr int minTransferValue = 5'000;
    static constexpr int firstTrainingDay = 23;
    static constexpr int monthGrowthDeclineStarts = 384;
    static constexpr float standardBudgetMultiplier = 0.7f;
    static constexpr float poorHealthBudgetMultiplier = 0.8f;
    static constexpr int kStartingMatchRating = 650;

    // Saved, but for his club. The passes over every player, each day or each week, read these and little else, so
    // they fill the first line of the cache together.
    int _pID = 0;
    int _clubID = kFreeRecordClub; ///< A club's id, or one of the special ids of World.h.
    std::string _playerName;
    Date _dateOfBirth;
    TransferState _transferState = TransferState::None;
    int _lastClubID = 0;
    int _injuryIndex = -1;
    Club* _currentClub = nullptr; ///< In memory only. Null for free agents, scholars and the retired.

private:
    /// His age is asked for millions of times a season, so the last answer is kept with the birth date it came from
    /// and the days over which it holds (from `from`, up to but not including `until`), in the line of the cache that
    /// holds the fields most often read with it. Not saved.
    mutable struct {
        Date from, until, birth;
        int years = 0;
    } _age;

public:
    // Saved. The market's searches read these beside the first ones.
    PlayingPosition _position = PlayingPosition::GK;
    PlayingPosition _secondaryPosition = PlayingPosition::GK; ///< `Count` when he has none.
    float _overall = 0;
    int _listedValue = 0; ///< His asking price while listed, his full wage while on loan, else his last valuation.
    Date _contractStartDate;
    Date _contractEndDate; ///< Saved as 30 June of its year.
    Country _countryID{};
    int _wages = 0; ///< Weekly. Write it through `SetWage`.
    bool _potentialScouted = false;
    bool _retiring = false;
    bool _wontRenew = false;
    bool _canRecallFromLoan = false;
    bool _optionToBuy = false;
    bool _onInternationalDuty = false;
    /// In memory only, and put here where it takes no room of its own. False until a match of his club is prepared
    /// with him on its roster.
    bool _hasLastMatchStats = false;
    int _preferredPlaystyle = 0; ///< A `PlayStyle` value, 1..4; it also picks his agent.
    float _morale = 0;
    float _moraleChange = 0;
    float _aggression = 0;
    float _potential = 0;
    float _fitness = 0; ///< While he is injured, the gauge of his recovery.
    float _matchSharpness = 50;
    float _goalkeeping = 0;
    float _defending = 0;
    float _midfielding = 0;
    float _attacking = 0;
    float _finishing = 0;
    float _crossing = 0;
    float _pace = 0;
    float _cumulativeGrowth = 0; ///< The share of his development behind him, 0..1.
    int _avatarID = 0;
    SquadStatus _squadStatus = SquadStatus::None;
    int _banDuration = 0;       ///< Matches.
    int _lastFitnessUpdate = 0; ///< The season's day index at his last catch-up of fitness.
    PlayerSeasonStats _seasonStats;
    /// In hundredths: this match, then the two before.
    std::array<int, 3> _matchRating{kStartingMatchRating, kStartingMatchRating, kStartingMatchRating};
    float _personality = 0;
    float _behaviour = 0;
    float _workRate = 0;
    int _loanExpiryMonth = 0; ///< 0: the end of the season.
    int _totalMatchesPlayedForClub = 0;
    int _shirtNumber = 0;
    Side _dominantFoot = Side::Left;
    int _weight = 0;                  ///< Kilograms.
    int _height = 0;                  ///< Centimetres.
    int _lastClubMatchStartTime = -1; ///< Match clock in seconds when he came on; -1 when he did not play.

    // In memory only, in an order that leaves no gaps, so that a player fills six cache lines and not seven.
    float baseRatingModifier = 1.3f;
    MatchSquad* _squadRef = nullptr;
    PlayerMatchStats _lastMatchStats;
    float _activeRating = 0;
    int _lastActiveIndex = -1;
    PitchCoord _lastActivePos{};
    PlayerRole _lastActiveRole = PlayerRole::GoalKeeper;
    float _statModifier = 1;
    float _fitnessDecrement = 0;

    // A world holds tens of thousands of players for as long as it lasts: they lie side by side in blocks of their
    // own, each on cache lines of its own, without the heap's bookkeeping and padding around every one.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* player, std::size_t size, std::align_val_t alignment) noexcept;

    // Record and club (Player.cpp).
    /// Reading draws the traits that a record lacks.
    void Fields(RecordIo& io);
    void Fields(RecordWriter& io);
    /// A file keeps the texts of its birthday, contract start and the year the contract ends, which seldom change from
    /// one save to the next.
    static constexpr size_t kKeptDates = 3;
    int GetAge() const
    {
        const Date today = DateManager::GetDate();
        if (_dateOfBirth.IsSet() && _age.birth == _dateOfBirth && today >= _age.from && today < _age.until)
            return _age.years;
        return WorkOutAge();
    }
    /// A stand-in when the record has none.
    Date GetDateOfBirth() const;
    /// Rounds the wage to a figure that would be written into a contract.
    void SetWage(int wage);
    Club* GetClub() const { return _currentClub; }
    /// Null releases him.
    void SetClub(Club* club);
    void SetAsUserYouth(int scholarYear);
    /// Brings a retired player's record one year nearer to reuse.
    void IncrementClubID();
    bool IsFreeAgent() const { return _clubID == kFreeAgentClub; }
    bool IsScholar() const { return _clubID <= kSecondYearScholarClub; }
    /// Retired, or a free record.
    bool IsInPool() const { return _clubID >= kJustRetiredClub && _clubID <= kFreeRecordClub; }
    void SetSquadStatus(SquadStatus status) { _squadStatus = status; }
    std::string GetSquadStatusString() const;
    bool IsCaptain() const;
    int GetKitStyle() const;
    /// Index 1 is the first colour, any other the second.
    Colour GetKitColor(int index) const;

    // Contract and wages (PlayerContract.cpp).
    /// Makes the contract what a save would hold: it ends on 30 June.
    void InitialiseContract();
    void SetContract(Date startDate, Date endDate);
    void RandomizeInitialContractExpiry(int earliestYear, int latestYear);
    /// His club pays the agent and a signing-on fee: the given one, or the standard one when that is below 1.
    void ExtendContract(int years, int withAlternateSigningOnFee = 0);
    Date ContractStartDate() const { return _contractStartDate; }
    Date GetContractExpiry() const { return _contractEndDate; }
    int GetContractExpiryYear() const;
    std::string GetContractExpiryYearString() const;
    int GetRemainingContractDays() const;
    int GetRemainingContractWeeks() const { return GetRemainingContractDays() / 7; }
    int GetRemainingContractMonths() const { return GetRemainingContractDays() / 30; }
    /// With fewer days than this left on his contract he no longer renews.
    int GetDaysToContractDeadline() const;
    /// In days; -1 for a free agent.
    int GetTimeInJob() const;
    bool GetWontRenewContract() const { return _wontRenew || _retiring; }
    void SetWontRenewContract();
    Utils::ContractStatus GetContractStatus() const;
    std::string GetContractStatusString() const;
    float GetMinimumWage() const;
    int GetWageEstimateForClub(const Club& club, bool forInit = false) const;
    /// To the nearest 50.
    static int RoundWage(float wage);
    WageDemands GetNewMinimumAndAgentDemands(const Club& biddingClub);
    int GetDisgruntledWageDemand(const Club& interestedClub) const;

    // Valuation (PlayerValuation.cpp).
    bool IsStarPlayer() const;
    float GetLowRatingModifier() const;
    int GetGenericPlayerValuation() const;
    /// His market value were he at `club` in his present squad status: for a player out on loan, at the club that
    /// lent him, which is what he is worth to it.
    int GetGenericPlayerValuationAt(const Club& club) const;
    int GetBaseValueToClub(const Club& club) const;
    int GetMinTransferFee(bool listed) const;
    int GetMinFeeThatTheClubWillAccept() const;
    void UpdateValue();
    int GetListedValue() const { return _listedValue; }
    void ClearValue() { _listedValue = 0; }

    // Ratings and positions (PlayerRatings.cpp, PlayerPositions.cpp).
    void UpdateOverallRating();
    int GetRoundedOverallRating() const { return FloorToInt(_overall); }
    /// The blend of potential and present level by which he judges a club.
    int GetRoundedOverllRatingWithPotential() const;
    float GetRatingForLocation(PitchCoord loc, bool withMods, bool usePositionalModifier) const;
    /// The same for the position of a cell of the pitch, `FormationManager::GetPosForPitchCoord`.
    float GetRatingForPitchPosition(PlayingPosition pitchPosition, bool withMods, bool usePositionalModifier) const
    {
        if (pitchPosition == PlayingPosition::GK) [[unlikely]]
            return GetRatingInGoal(withMods, usePositionalModifier);
        return GetOutfieldRating(pitchPosition, withMods, usePositionalModifier);
    }
    float GetRatingForLocation(PitchCoord loc, bool usePositionalModifier) const
    {
        return GetRatingForLocation(loc, false, usePositionalModifier);
    }
    float GetRatingForPosition(PlayingPosition pos, bool withMods = false, bool usePositionalModifier = true) const;
    static float GetRatingForLocationFromStats(PitchCoord loc, const OutfieldSkills& skills);
    static float GetRatingForPositionFromStats(PlayingPosition pos, const OutfieldSkills& skills);
    /// What he loses by playing away from his own position; never positive.
    float PositionalModifier(PitchCoord loc) const;
    float PositionalModifier(PlayingPosition pitchPosition) const
    {
        return PositionalModifier(_position, pitchPosition);
    }
    /// The same for any player whose own position is `own`.
    static float PositionalModifier(PlayingPosition own, PlayingPosition pitchPosition)
    {
        if (own == PlayingPosition::GK)
            return 0;
        if (own > PlayingPosition::CF || pitchPosition > PlayingPosition::CF)
            return kUnknownPositionPenalty;
        return kOutOfPosition[static_cast<int>(own)][static_cast<int>(pitchPosition)];
    }
    float GetPositionalEffectiveness(PlayingPosition pos) const;
    static float GetDefenseWeighting(int row) { return kDefendingByRow[WeightedRow(row)]; }
    static float GetMidfieldWeighting(int row) { return kMidfieldingByRow[WeightedRow(row)]; }
    static float GetAttackWeighting(int row) { return kAttackingByRow[WeightedRow(row)]; }
    float GetDefenseWeighting() const { return GetDefenseWeighting(_lastActivePos.y); }
    float GetMidfieldWeighting() const { return GetMidfieldWeighting(_lastActivePos.y); }
    float GetAttackWeighting() const { return GetAttackWeighting(_lastActivePos.y); }
    static float GetCrossWeighting(PitchCoord loc);
    static float GetPaceWeighting(PitchCoord loc);
    OutfieldSkills GetOutfieldSkills() const
    {
        return {_defending, _midfielding, _attacking, _finishing, _crossing, _pace};
    }
    PlayingPosition GetBestPosition() const;
    static PlayingPosition GetBestPositionFromStats(const OutfieldSkills& skills, Side side);
    /// His own position, unless his skills make him clearly better at another; his foot picks the side of a flank.
    PlayingPosition GetSettledPosition() const;
    /// A position in the shares of the starting squads, among those of the role unless it is `None`.
    static PlayingPosition DrawNewPlayersPosition(PlayerRole role = PlayerRole::None);
    /// Worked out from his skills; the stored one is `_secondaryPosition`.
    PlayingPosition GetSecondaryPosition() const;
    void SetSecondaryPosition();
    /// One option in another line of the team, one between the flank and the centre.
    std::array<RetrainingOption, 2> GetPotentialPositions() const;
    void SwitchPosition(PlayingPosition newPos);
    static constexpr PlayerRole GetRole(PlayingPosition position)
    {
        if (position == PlayingPosition::GK)
            return PlayerRole::GoalKeeper;
        if (position <= PlayingPosition::RWB)
            return PlayerRole::Defender;
        return position <= PlayingPosition::CAM ? PlayerRole::Midfielder : PlayerRole::Forward;
    }
    PlayerRole GetRole() const { return GetRole(_position); }
    static std::string GetRoleString(PlayingPosition position);
    std::string GetRoleString() const { return GetRoleString(_position); }
    static std::string GetExactRoleString(PlayingPosition position);
    static bool IsWidePosition(PlayingPosition position)
    {
        using enum PlayingPosition;
        constexpr unsigned kWide = 1u << static_cast<int>(LB) | 1u << static_cast<int>(RB) |
                                   1u << static_cast<int>(LWB) | 1u << static_cast<int>(RWB) |
                                   1u << static_cast<int>(LM) | 1u << static_cast<int>(RM) |
                                   1u << static_cast<int>(LW) | 1u << static_cast<int>(RW);
        const auto bit = static_cast<unsigned>(position);
        return bit < 32 && (kWide >> bit & 1u) != 0;
    }
    bool IsWidePlayer() const { return IsWidePosition(_position); }
    bool IsSuitableForRole(PlayingPosition pos, bool includeSecondaryPosition = false) const
    {
        return pos == PlayingPosition::Count || pos == _position ||
               (includeSecondaryPosition && pos == _secondaryPosition);
    }
    bool IsSuitableForRoles(std::span<const PlayingPosition> positions) const;

    // Growth and generation (PlayerGrowth.cpp, PlayerGeneration.cpp).
    /// His age in months, plus one.
    int GetGrowthMonth() const;
    /// The share of his development made in one month. `year` counts from 16; negative takes it from the month.
    static float GetGrowthPercent(int growthMonth, int year = -1);
    static float GetAvailableRemainingGrowthBaseline(int growthMonth);
    /// One month of development or decline.
    void ApplyGrowth();
    /// Replays one month of a new player's youth.
    void ApplyGrowth(int month);
    /// Turns this record into a new free agent.
    void GenerateAsNewPlayer(float targetPotential, PlayerRole targetRole, Country country, int age, bool myClub);
    void GenerateAsNewPlayer(float targetPotential, PlayingPosition targetPos, Country country, int age, bool myClub);
    void SetHeightWeightPaceForGeneratedPlayer();
    /// Defending, midfielding, attacking, finishing and crossing of a new outfield player made for the position.
    /// The starting world was made with a draw taken for the main skill's share as well.
    void DrawOutfieldSkills(float main, PlayingPosition position, bool drawTheMainSkillsShare = false);

    // Injuries and fitness (PlayerFitness.cpp).
    void InjurePlayer(int injury);
    bool IsInjured() const { return _injuryIndex >= 0; }
    /// The nominal healing rate. An injured player regains half of it each day.
    float GetDailyFitnessIncrease() const;
    /// At the nominal rate: the figure that rules and prices go by.
    int GetEstimatedDaysLeftUntilRecovery() const;
    /// The days he will really be out: the figure to show.
    int GetDaysLeftUntilRecovery() const;
    std::string GetEstimatedDaysLeftUntilRecoveryString() const;
    std::string GetReturnDate() const;
    bool WillReturnToTrainingThisWeek() const;
    void HalfDaysToRecovery();
    void UpdateRecovery();
    /// True when the injury ends his career.
    bool CheckForInjuryRetirement() const;
    /// Catches up on the days since the last call; for players outside the user's club.
    void UpdateFitnessLevelAndSharpness();
    float GetSportsScientistScalar() const;
    float GetMatchSharpness() const { return _matchSharpness; }
    void AdjustMatchSharpness(float amount);
    void DropFitnessAfterBadBehaviour();
    void NewSeason();

    // Morale, discipline, retirement and statistics (PlayerStanding.cpp).
    void AdjustMorale(float moraleChange);
    void AdjustBehaviourByAmount(float amount);
    std::string GetPersonaliyString() const;
    std::string GetBehaviourString() const;
    std::string GetAgressionString() const;
    std::string GetWorkRateString() const;
    /// A ban that includes the current match counts it among its matches; only a competitive match serves one, so a
    /// ban given in a friendly or an under-23 match leaves all its matches to miss, and the user is told of them.
    void SuspendPlayer(int matchCount, bool includesCurrentMatch, int dueToNumYellowCards = 0,
                       bool servedByCurrentMatch = true);
    void DecrementSuspension();
    bool IsSuspended() const { return _banDuration > 0; }
    int GetBanDuration() const { return _banDuration; }
    bool IsRetiring() const { return _retiring; }
    void SetRetiring(bool retiring) { _retiring = retiring; }
    void Retire();
    void FreeAgentRetirementCheck(bool beAggressive);
    PlayerSeasonStats& GetSeasonStats() { return _seasonStats; }
    const PlayerSeasonStats& GetSeasonStats() const { return _seasonStats; }
    /// Adds his last match to the season.
    void UpdateSeasonStats(bool wasLeague);
    void UpdateLoanPlayerStats(bool wasStarPlayer, int matchDuration);
    void UpdateAvailabilityStat();
    void IncrementStarPlayerStat() { ++_seasonStats._starPlayer; }
    void ResetSeasonStats() { _seasonStats = {}; }

    // Transfers, loans and scouting (PlayerTransfers.cpp).
    void TransferListPlayer(int askingPrice);
    void Unlist();
    void BlockTransfers();
    void LoanOut();
    void RemoveFromLoan();
    /// Ends a listing or a block; a loan goes on.
    void ResetPlayerTransferState();
    /// Does not tell the market.
    void ClearTransferState() { _transferState = TransferState::None; }
    bool IsTransferListed() const { return _transferState == TransferState::Listed; }
    bool IsOnLoan() const
    {
        return _transferState == TransferState::OnLoan || _transferState == TransferState::OnLoanBlocked;
    }
    bool IsTransferLocked() const
    {
        return _transferState == TransferState::Blocked || _transferState == TransferState::OnLoanBlocked || _retiring;
    }
    bool IsPoachable() const { return _transferState == TransferState::None && !_retiring; }
    Date GetLoanExpiryDate() const { return LoanExpiryDate(_loanExpiryMonth); }
    /// The last day of a loan that ends in that month (0 for the season's end), counted from today.
    static Date LoanExpiryDate(int loanExpiryMonth);
    bool IsPlayerLoanable() const;
    bool IsPlayerLoanableByClub(const Club* interestedClub, bool includeUnlistedProspects) const;
    float GetAttractiveness(const Club* club) const;
    ClubApproachResponse GetApproachResponsForRole(const Club* interestedClub) const;
    bool IsPlayerAttractedToNewContract() const;
    Colour GetAttractedColour(const Club* interestedClub) const;
    /// Whether the user may see his details.
    bool PlayerScouted() const;
    void PotentialScouted() { _potentialScouted = true; }
    bool CanSeePotential() const { return _potentialScouted; }
    bool CanGetPotentialReport() const;

    // Match day (PlayerMatchDay.cpp).
    float Condition() const { return (6.5f * _fitness + 3.5f * _matchSharpness) / 10; }
    // The parts of a player's stat modifier and of his tiring in a match, also for the match engine, which works them
    // out for four players at a time (`Real` is then `Float4`).
    static float MoraleFactor(float morale) { return 0.945f + 0.00075f * morale; }
    // Without the work rate, which counts only until his fitness first changes, a player's stat modifier is
    // moraleFactor * (0.9 + 0.001 * condition), with the condition a tenth of 6.5 * fitness + 3.5 * sharpness: a line
    // in his fitness, whose start and slope stay the same all through a match.
    /// What the modifier would be with no fitness.
    static float ModifierWithoutFitness(float moraleFactor, float sharpness)
    {
        return moraleFactor * (0.9f + 0.00035f * sharpness);
    }
    /// What each point of fitness adds to it.
    static float ModifierPerFitness(float moraleFactor) { return moraleFactor * 0.00065f; }
    template <class Real>
    static Real StatModifierOf(Real withoutFitness, Real perFitness, Real fitness)
    {
        return withoutFitness + perFitness * fitness;
    }
    float StatModifierFor(float fitness) const
    {
        const float moraleFactor = MoraleFactor(_morale);
        return StatModifierOf(ModifierWithoutFitness(moraleFactor, _matchSharpness), ModifierPerFitness(moraleFactor),
                              fitness);
    }
    template <class Real>
    static Real FitnessAfter(Real fitness, Real change)
    {
        return AtMost(AtLeast(fitness + change, 0.0f), 100.0f);
    }
    /// How much a player tires in a tick for each point of nearness to the ball, max(50 - distance, 1): a 450th of
    /// his fitness decrement while his side has the ball, a 300th while it has not.
    static float TiringPerNearness(float decrement, bool inPoss) { return decrement / (inPoss ? 450.0f : 300.0f); }
    /// A tick's change of fitness for a player whose nearness to the ball is known.
    template <class Real>
    static Real NearBallFitnessChange(Real nearness, Real perNearness)
    {
        return nearness * perNearness;
    }
    float GetWorkRate() const;
    float GetWorkRateModifier() const { return GetWorkRate() / 100; }
    void UpdateMatchModifiers(bool ourPlayer);
    void ApplyMoraleChange(float change);
    void ApplyFitnessChange(float change);
    void ApplyFitnessChange(float distanceFromBall, bool inPoss);
    /// The same for a player whose nearness to the ball, max(50 - distance, 1), is already known.
    void ApplyNearBallFitnessChange(float nearness, bool inPoss);
    void DecrementFitness(float matchEvents = 1) { ApplyFitnessChange(_fitnessDecrement * matchEvents); }
    // Asked for many times a tick, so they are worked out here and only the user's own players go the longer way.
    float GetGoalkeeping(bool withMods, float matchMod = 1) const
    {
        return MatchSkill(_goalkeeping, withMods, matchMod);
    }
    // The one that the user's training focus names is a little higher for his own players.
    float GetDefense(bool withMods, float matchMod = 1) const
    {
        return FocusedSkill(_defending, withMods, matchMod, kDefendingFocus);
    }
    float GetPossession(bool withMods, float matchMod = 1) const
    {
        const float possession = FocusedSkill(_midfielding, withMods, matchMod, kPossessionFocus);
        if (possession < 0)
            LogNegativePossession();
        return possession;
    }
    float GetAttacking(bool withMods, float matchMod = 1) const
    {
        return FocusedSkill(_attacking, withMods, matchMod, kAttackingFocus);
    }
    float GetFinishing(bool withMods, float matchMod = 1) const
    {
        return FocusedSkill(_finishing, withMods, matchMod, kFinishingFocus);
    }
    float GetTrainingFocusMultiplier() const;
    float GetReceiverValue(float matchMod) const { return _activeRating * _statModifier * matchMod; }
    void SetActivePosition(int index, PitchCoord pos);
    void UpdateActiveRating(PitchCoord pos);
    float GetActiveRating();
    int GetLastActiveIndex() const { return _lastActiveIndex; }
    PitchCoord GetLastActivePosition() const { return _lastActivePos; }
    /// The score by which a manager picks players for a place in the team.
    int GetSelectionRating(PitchCoord loc, SelectionPreference pref) const;
    /// The same where the position of the cell, `FormationManager::GetPosForPitchCoord(loc)`, is already known.
    int GetSelectionRating(PitchCoord loc, PlayingPosition pitchPosition, SelectionPreference pref) const;
    /// The flank of a cell as the selection rating tells it: two cells of a position on the same one score alike.
    static int FavouredFlankOf(PitchCoord loc);
    void NewMatchRating();
    void AdjustMatchRating(MatchRatingEvent source)
    {
        int rating = _matchRating[0];
        if (rating >= kInspiredMatchRating)
            rating += kInspiredBonus;
        if (_lastActiveRole != PlayerRole::None)
            rating += kRatingChanges[static_cast<int>(source)][static_cast<int>(_lastActiveRole)];
        _matchRating[0] = std::clamp(rating, kLowestMatchRating, kHighestMatchRating);
    }
    void ForceSetMatchRating(int amount) { _matchRating[0] = amount; }
    /// Over his last three matches, out of 10.
    float GetAverageMatchRating() const;
    std::string GetAverageMatchRatingString() const;
    Colour GetAverageMatchRatingColor() const { return GetAverageMatchRatingColor(GetAverageMatchRating()); }
    static Colour GetAverageMatchRatingColor(float rating);
    void ClearLastMatchStats();

    static float WeightedSum(const SkillWeights& weights, const OutfieldSkills& skills)
    {
        return weights.defending * skills.defending + weights.midfielding * skills.midfielding +
               weights.attacking * skills.attacking + weights.finishing * skills.finishing + weights.pace * skills.pace;
    }

private:
    static constexpr int kPositionCount = 14;
    /// Each position's weights of the skills, in the order of `PlayingPosition`.
    static const SkillWeights kPositionWeights[kPositionCount];
    /// What a player loses away from his own position: rows are his own, columns the one he is asked to play.
    static const float kOutOfPosition[kPositionCount][kPositionCount];
    static constexpr float kCrossingBonus = 1.025f;
    static constexpr float kCrossingForBonus = 0.75f;
    static constexpr float kUnknownPositionPenalty = -4;

    // How much of a player's effort goes to each job, by his row of the pitch.
    static constexpr int kFirstWeightedRow = 7;
    static constexpr int kLastWeightedRow = 21;
    static constexpr float kDefendingByRow[] = {80, 75, 75, 70, 55, 40, 30, 18, 10, 10, 10, 8, 7, 5, 5};
    static constexpr float kMidfieldingByRow[] = {15, 18, 18, 22, 35, 50, 60, 64, 60, 50, 35, 22, 18, 15, 15};
    static constexpr float kAttackingByRow[] = {5, 7, 7, 8, 10, 10, 10, 18, 30, 41, 55, 70, 75, 80, 80};
    static int WeightedRow(int row) { return std::clamp(row, kFirstWeightedRow, kLastWeightedRow) - kFirstWeightedRow; }

    static constexpr float kHighestMatchSkill = 200;
    // The user's training focus that lifts each skill; the order of `TrainingSettings::TrainingFocus`.
    static constexpr int kDefendingFocus = 0;
    static constexpr int kPossessionFocus = 1;
    static constexpr int kAttackingFocus = 2;
    static constexpr int kFinishingFocus = 3;

    static constexpr int kLowestMatchRating = 400;
    static constexpr int kHighestMatchRating = 950;
    static constexpr int kInspiredMatchRating = 901; // From here on everything he does earns a little more.
    static constexpr int kInspiredBonus = 5;
    // Hundredths of a point for a goalkeeper, a defender, a midfielder and a forward.
    static constexpr int kRatingChanges[][4] = {
        {10, 10, 10, 10},         // SuccessfulPass
        {-40, -20, -20, -20},     // FailedPass
        {40, 40, 50, 20},         // Assist
        {200, 180, 180, 130},     // Goal
        {-80, 0, 0, 0},           // Conceded
        {0, 20, 20, 10},          // OnTargetShot
        {0, -10, -10, -20},       // MissedShot
        {0, 15, 10, 10},          // Tackle
        {30, 0, 0, 0},            // Save
        {-200, -200, -200, -200}, // RedCard
        {30, 25, 25, 30},         // TeamGoal
        {0, -25, -30, -25},       // TeamConceded
    };

    float MatchSkill(float skill, bool withMods, float matchMod) const
    {
        return withMods ? std::clamp(_statModifier * matchMod * skill, 0.0f, kHighestMatchSkill) : skill;
    }
    float FocusedSkill(float skill, bool withMods, float matchMod, int focus) const
    {
        const float value = MatchSkill(skill, withMods, matchMod);
        return IsMyClub(_currentClub) ? WithUsersFocus(value, focus) : value;
    }
    /// The skill of one of the user's players, lifted when his training focuses on it.
    [[gnu::noinline]] float WithUsersFocus(float value, int focus) const;
    [[gnu::cold]] static void LogNegativePossession();

    template <class Io>
    void FieldsOf(Io& io);
    /// His age today, kept for the days over which it holds.
    int WorkOutAge() const;
    void DrawMissingTraits();
    /// The wage in his contract, of which a borrowing club pays only a part.
    int GetContractWage() const { return IsOnLoan() ? _listedValue : _wages; }
    bool IsLoanedOutFrom(const Club* club) const;
    WageDemands SetPlayerMinWageFromModifier(const Club& biddingClub, float ratingModifier, float minWageMod,
                                             bool renewing, float baseWage) const;
    float GetAgePenalty() const;
    /// His goalkeeping as the keeper's slot rates it, so that a keeper on the bench weighs as the one in goal does.
    float GetRatingInGoal(bool withMods, bool usePositionalModifier) const;
    float GetOutfieldRating(PlayingPosition pitchPosition, bool withMods, bool usePositionalModifier) const
    {
        float rating = WeightedSum(kPositionWeights[static_cast<int>(pitchPosition)], GetOutfieldSkills());
        if (IsWidePosition(_position) == (_crossing >= kCrossingForBonus))
            rating *= kCrossingBonus;
        if (usePositionalModifier)
            rating += PositionalModifier(pitchPosition);
        return withMods ? rating * _statModifier : rating;
    }
    float GetCoachingLevel() const;
    void ScaleTechnicalSkills(float factor);
    void Decline(int growthMonth);
    void DrawSkills(float target, PlayerRole role, PlayingPosition position);
    void DrawSkills(float target, PlayingPosition position);
    void TakePosition(PlayingPosition position);
    void GrowUp(float target, Country country, int age, bool myClub, float highestAggression);
    void StartCareer();
    void UpdateStatModifier();
};

// Six cache lines: a field more or a gap takes a seventh for each of the tens of thousands of players.
static_assert(sizeof(Player) <= 6 * 64);

// These run for every player in every tick of every match.

inline void Player::UpdateStatModifier()
{
    _statModifier = StatModifierFor(_fitness);
}

inline void Player::ApplyFitnessChange(float change)
{
    _fitness = FitnessAfter(_fitness, change);
    UpdateStatModifier();
}

inline void Player::ApplyFitnessChange(float distanceFromBall, bool inPoss)
{
    ApplyNearBallFitnessChange(std::max(50 - distanceFromBall, 1.0f), inPoss);
}

inline void Player::ApplyNearBallFitnessChange(float nearness, bool inPoss)
{
    ApplyFitnessChange(NearBallFitnessChange(nearness, TiringPerNearness(_fitnessDecrement, inPoss)));
}

#pragma once

#include "game/calendar/generation/TargetDate.h"
#include "game/competitions/Competition.h"

#include <string_view>
#include <vector>

/// A national knockout cup. Every round's fixtures exist from the start of the season; each is given its clubs by the
/// result that completes the round before it.
class CupData : public Competition {
public:
    enum class RoundType { OneLeg, TwoLeg, ReplayOnDraw };
    /// Which clubs of a tier enter first, going by last season's places.
    enum class RankPref { Top, Bottom, Random };

    /// Clubs that join the cup at a round.
    struct Participants {
        int _tier;
        Country _country;
        int _count;
        RankPref _rankPref;
    };

    struct Round {
        int _roundIndex;
        std::string _roundName;
        RoundType _roundType;
        /// The leagues that keep the round's dates free.
        std::vector<std::string> _participatingLeagues;
        int _matchCount;
        /// Ties still undecided.
        int _matchesRemaining;
        std::vector<Participants> _addParticipants;
        /// One for each leg.
        std::vector<TargetDate> _targetDates;
    };

    CupData(std::string_view id, std::string_view name, std::string_view shortName, Country country, int tier);

    void AddRound(int roundIndex, std::string_view roundName, RoundType roundType,
                  std::vector<std::string> participatingLeagues, std::vector<TargetDate> targetDates,
                  std::vector<Participants> addedParticipants);
    int GetRoundCount() const { return static_cast<int>(_rounds.size()); }
    /// Rounds count from 1; null for one that the cup does not have.
    const Round* GetRound(int roundIndex) const;
    std::string GetRoundName(int roundIndex) const;
    /// Makes every tie undecided again for a new season.
    void Reset();
    /// Null until the final is played.
    Club* GetCupWinner() const;

    void ReportMatchResult(Fixture& fixture, bool skipChecks) override;
    void CheckForCompetitionMessages(int result, const Fixture& fixture, int ourRank, Club& opponent,
                                     int opponentRank) override;
    bool GoToExtraTime(const Fixture& fixture) const override;
    int GetRevenueType(const Fixture& fixture) const override;

    void GiveResultAward(const Fixture& fixture, Club* winner, Club* loser) const;
    /// Draws the round after `round` (the first, given none), or ends the cup after its final.
    void RoundComplete(const Round* round, bool skipChecks);
    void CupFinalDecided() const;
    /// Mails the user his opponent when his club is in the newly drawn fixture.
    bool CheckForClubCupDrawMessages(const Fixture& newFixture) const;

private:
    Round* FindRound(int roundIndex);
    int CountUndecidedTies(const Round& round) const;
    /// Pays the prizes and answers true when the leg completes its tie.
    bool ReportLeg(const Round& round, const Fixture& leg) const;
    void ArrangeReplay(const Fixture& drawn) const;
    std::string Describe(const Round& round) const;
    std::vector<Club*> WinnersOf(const Round& round) const;
    void AddEntrants(const Round& round, std::vector<Club*>& participants) const;
    std::vector<Fixture*> PairUp(const Round& round, const std::vector<Club*>& participants) const;
    void CelebrateCupWin(Club& club) const;
    void RaiseExitNews(const Round& round, const Club& opponent, int ourAdvantage) const;

    std::vector<Round> _rounds;
};

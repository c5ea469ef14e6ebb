#pragma once

#include "game/competitions/Competition.h"
#include "game/competitions/continental/CupEntry.h"

#include <string_view>
#include <vector>

class Pots;

/// What the three continental competitions share: eight groups of four, two-leg knockout rounds and a one-match
/// final. The draws write clubs into fixtures that the season already holds, and Load reads the state back from them.
class ContinentalCup : public Competition {
public:
    static constexpr int kGroupCount = 8;

    const CupGroup& GetGroup(int index) const { return _groups.at(index); }
    /// 0 before the first draw.
    int GetCurrentRound() const { return _currentRound; }
    int GetGroupRound() const { return _format.groupRound; }
    int GetFinalRound() const { return _format.finalRound; }
    /// Continental rounds have no names of their own.
    static std::string GetRoundName(int /*round*/) { return {}; }

    void ReportMatchResult(Fixture& fixture, bool skipChecks) override;
    bool GoToExtraTime(const Fixture& fixture) const override;

    bool IsRoundPlayed(int round) const;

    /// Rebuilds the round, its counter and the group tables from the fixture list.
    virtual void Load();

protected:
    struct Format {
        const char* id;
        /// What the log calls the competition.
        std::string_view logName;
        int groupRound;
        int finalRound;
        /// Added to a round's number, gives its row in the prize table.
        int prizeOffset = 0;
    };

    explicit ContinentalCup(const Format& format);

    virtual void ReportQualifier(const Fixture& /*fixture*/) {}
    virtual void PayGroupMatch(const Fixture& fixture) const;
    /// Sends the best clubs of the finished groups on; by default into a round of 16.
    virtual void EndGroupStage();
    /// What it costs the user's club to finish third or fourth in its group, beyond the disappointment.
    virtual void PunishGroupExit(Club& /*club*/, int /*place*/) const {}
    /// Pairs the shuffled winners of a knockout round for the next one, and pays them.
    virtual void DrawNextRound(int round, const std::vector<Club*>& winners);
    virtual void RecordHolder(const Club& winner) const = 0;
    /// The reward and the achievement for the user's club lifting this cup.
    virtual void RewardUser() const;
    /// Whether a club may take the second seat of one that a damaged save has put into the groups twice.
    virtual bool CanStandIn(const Club& /*club*/) const { return true; }

    void ClearGroups();
    void TakeNames();
    /// In the order of their planned dates, which holds even after one has been put back for a cup tie.
    std::vector<Fixture*> FixturesOf(int round) const;
    void Pay(Club& club, int prizeRow, int result) const;
    void StartRound(int round, int matches);
    /// Shuffles the clubs into the two-leg ties of a qualifying round.
    void DrawQualifyingRound(int round, std::vector<Club*> clubs);
    /// Draws the groups, fills their fixtures and pays each club the entry fee.
    void StartGroupStage(Pots& pots, int feeRow, int feeResult);
    /// Counts a second leg off; true when it was the round's last.
    bool CompletesRound(const Fixture& leg);
    bool AreGroupsDrawn() const;
    void LoadRound();
    /// Puts the clubs back in the seats in which they were drawn.
    void SeatGroups();
    void ReplayGroupResults();
    /// Every club that has been drawn into a round.
    std::vector<Club*> ClubsIn(int round) const;

    std::array<CupGroup, kGroupCount> _groups{};
    /// Group matches, or second legs, that the current round still waits for.
    int _matchesRemaining = 0;
    int _currentRound = 0;

private:
    void DrawGroups(Pots& pots);
    void ReplaceDuplicates();
    /// The best-rated club of the duplicate's top league that plays in none of the fixtures; may be null.
    Club* ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const;
    void RecordGroupResult(const Fixture& fixture);
    void TellUserOfGroupFinish() const;
    void DrawRoundOfSixteen();
    void EndKnockoutRound(int round);
    void ReportFinal(const Fixture& fixture) const;

    Format _format;
};

#pragma once

#include "game/calendar/generation/TargetDate.h"
#include "game/competitions/Competition.h"

#include <string>
#include <string_view>
#include <vector>

class Player;
class Staff;

/// One national division with its table, its promotion and relegation places and its play-off. Nothing of it is
/// saved: the clubs' tiers say who is in it and the fixture list what has happened.
class League : public Competition {
public:
    enum class PlayoffType {
        None,
        /// Two-leg semi-finals and a final between the four clubs below the promotion places.
        Standard,
        /// Sends a challenger to the two-leg tie held by the league above.
        OneUpOneDown,
        /// Holds a two-leg tie in which its last safe club meets a challenger from below.
        OneDownOneUp,
        /// Both of the former.
        OneUpAndOneDown,
        /// Single matches between the six clubs below the promotion places; the best two skip the first round.
        SixTeam,
        /// Its last safe club joins the four-club play-off held by the league below.
        ThreeFromBelowOneFromThis,
        /// Holds a play-off between three of its own clubs and the last safe club of the league above.
        ThreeFromThisOneFromAbove,
        /// Both of the former.
        ThreeFromBelowOneFromThisAndThreeFromThisOneFromAbove
    };

    /// Turns a league's id into that of its play-off.
    static constexpr std::string_view kPlayoffSuffix = "_P";
    /// The points that the user's club loses for going into administration.
    static constexpr int kAdministrationPenalty = 12;

    /// A row of the leagues table.
    struct Rules {
        std::string_view id;
        std::string_view name;
        std::string_view shortName;
        Country country;
        int tier;
        int teamCount;
        int promoted;
        int relegated;
        PlayoffType playoffs = PlayoffType::None;
        bool bottomLeague = false;
        bool splitLeague = false;
    };

    /// Gathers the league's clubs from the world; throws when their number is not that of the rules.
    explicit League(const Rules& rules);

    /// Takes in the clubs of this country and tier with empty table lines, and counts the matches left to play.
    void PopulateLeague(bool newSeason);
    bool AllPlayed() const { return matchesRemaining == 0; }
    bool IsBottomLeague() const { return _bottomLeague; }

    void ReportMatchResult(Fixture& fixture, bool skipChecks) override;
    void CheckForCompetitionMessages(int result, const Fixture& fixture, int ourRank, Club& opponent,
                                     int opponentRank) override;
    bool GoToExtraTime(const Fixture& fixture) const override;
    int GetRevenueType(const Fixture& fixture) const override;

    // The table.

    void Sort();
    /// Sorts the table and tells each club its place.
    void SetClubRanks();
    std::vector<Club*> GetLeagueTable() const { return _teams; }
    int GetTeamCount() const { return static_cast<int>(_teams.size()); }
    int GetAverageSquadRating() const;
    std::vector<Player*> GetLeaguePlayers() const;
    Staff* GetManagerOfTheMonth() const;
    Staff* GetManagerOfTheSeason() const;
    /// Crowns the champion in the papers and on the honours roll.
    void CheckForLeagueTableHeadlines(const Fixture& fixture);

    // Going up and down.

    /// Moves this league's clubs to their new tiers, and refills a bottom league from the country's pool.
    void HandlePromotionRelegation();
    int GetPromotionCount(bool automaticOnly) const;
    int GetRelegationCount(bool automaticOnly) const;

    // The play-off.

    /// One date for each fixture that this league's own play-off holds.
    std::vector<TargetDate> GetPlayoffDates() const;
    /// How many of this league's clubs enter a play-off for promotion, or against relegation.
    int PromotionPlayoffCount() const;
    int RelegationPlayoffCount() const;
    bool HasRelegationPlayoff() const { return RelegationPlayoffCount() > 0; }
    /// The club of this league that a play-off takes up, or sends down; null when there is none (yet).
    Club* PromotionPlayoffWinner() const;
    Club* RelegationPlayoffLoser() const;
    /// The round of this league's play-off that is its final.
    int PlayoffFinalRound() const;

    /// In table order.
    std::vector<Club*> _teams;
    int _automaticPromotion;
    int _automaticRelegation;
    int _teamCount;
    /// Relegation leads out of the leagues, into the country's pool of spare clubs.
    bool _bottomLeague;
    /// One of two regional leagues that stand side by side although their tier numbers differ.
    bool _splitLeague;
    /// Empty without a play-off.
    std::string _playoffID;
    int matchesRemaining = 0;
    PlayoffType _playoffs;

private:
    /// A club's name as the table last saw it, and its dictionary key, which the table compares when clubs are level.
    struct TableName {
        const Club* club = nullptr;
        std::string name;
        std::u32string key;
    };
    /// The dictionary key of a club's name, worked out again only when the name is new.
    const std::u32string& NameKey(const Club& club);
    std::vector<TableName> _tableNames;

    /// The club at a place of the table, counted from 1.
    Club& Place(int place) const;
    Club& LastSafeClub() const { return Place(_teamCount - _automaticRelegation); }
    /// The n-th best club that misses automatic promotion.
    Club& Contender(int n) const { return Place(_automaticPromotion + n); }
    League* Above() const;
    League* Below() const;
    int PromotionTier() const;
    std::vector<Club*> PoolClubs() const;

    void ApplyPointsDeduction();
    void RefillFromPool();
    void RaiseEndOfSeasonNews() const;

    bool HoldsRelegationTie() const;
    bool HoldsFourClubPlayoff() const;
    /// Leg 0 or 1 of this league's own two-leg tie.
    Fixture* RelegationTieLeg(int leg) const;
    /// The club from below while it leads that tie; else null.
    Club* SuccessfulChallenger() const;
    /// The upper league's club once it is out of this league's four-club play-off; else null.
    Club* BeatenUpperClub() const;

    void FillPlayoffs();
    void FillSemiFinals();
    void FillSixTeamPlayoff();
    void FillRelegationTie();
    void FillFourClubPlayoff();
    void ReportPlayoffResult(const Fixture& fixture);
    void FillFinalAfterSemiFinals();
    Fixture* PlayoffFixture(int round) const;
    void SettlePlayoff();
    void RaisePlayoffNews(const Fixture& fixture, const Club& opponent) const;
};

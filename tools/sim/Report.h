#pragma once

#include <map>
#include <string>
#include <vector>

/// League matches, all together or of one kind.
struct MatchTally {
    int matches = 0;
    int goals = 0;
    int home_wins = 0;
    int draws = 0;
};

/// The strength of the clubs of some leagues as they stand at the end of the season, and their best players' skills.
struct LeagueStrength {
    int leagues = 0;
    double rating_spread = 0;  ///< The standard deviation of the clubs' ratings within a league, on average.
    double rating_range = 0;   ///< The best club's rating less the worst's, on average.
    double club_rating = 0;    ///< On average over the clubs.
    double keeping = 0;        ///< Of each club's best keeper.
    double defending = 0;      ///< Of each club's best four defenders.
    double midfielding = 0;    ///< Of each club's best four midfielders.
    double attacking = 0;      ///< Of each club's best two forwards.
    double finishing = 0;      ///< Of each club's best two forwards.
    double defenders_pace = 0; ///< Of each club's best four defenders.
    double forwards_pace = 0;  ///< Of each club's best two forwards.
};

struct LeagueReport {
    int matches = 0;
    int goals = 0;
    int home_wins = 0;
    int draws = 0;
    int top_points = 0;
    int bottom_points = 0;
    int ticked = 0; ///< Of the matches, those played tick by tick; the others' results were drawn.
    LeagueStrength strength;
};

/// The players of one position at the clubs of some leagues, on average.
struct PositionProfile {
    int players = 0;
    double age = 0;
    double overall = 0;
    double potential = 0;
    double goalkeeping = 0;
    double defending = 0;
    double midfielding = 0;
    double attacking = 0;
    double finishing = 0;
    double crossing = 0;
    double pace = 0;
};

/// Why the managers who left their clubs went.
struct ManagerDepartures {
    int contract_ran_out = 0;
    int sacked = 0; ///< Or left by agreement while under contract.
    int poached = 0;
    int retired = 0;
    int other = 0; ///< Moved to another post at the same club.
};

/// The squads of the clubs in a league on one day, and the free agents.
struct SquadCensus {
    /// Counts them as they stand.
    static SquadCensus Take();
    /// Lowers each figure of this one to the other's where that is lower.
    void Lower(const SquadCensus& other);

    int club_players = 0;
    int free_agents = 0;
    double mean_squad = 0; ///< Counting the players they have borrowed and not those they have lent.
    /// For each position, the share of league clubs with a player for it: his position or his second position.
    std::map<std::string, double> positions;
    std::map<std::string, double> main_positions; ///< Counting each player's own position alone.
    double with_a_winger = 0;                     ///< A player for the left or the right wing, as in `positions`.
};

/// A key post of the back rooms across the clubs: vacant, or kept by a caretaker, is empty.
struct KeyPost {
    int empty_at_end = 0;       ///< Clubs whose post is empty on the report's day.
    int longest_empty = 0;      ///< Days, the longest that any club's post has stood empty so far, counted on from the
                                ///< season before while it still is.
    int empty_over_a_month = 0; ///< Clubs whose post has stood empty for more than 30 days in the season.
    int at_users_club = 0;      ///< Of those, the posts that fell or stood empty at the user's club, his to fill.
    /// Clubs whose post has stood empty for more than 30 days in the season while the computer ran them, counted from
    /// the day it fell empty or the club was last the user's.
    int computer_run = 0;
};

/// The clubs' balances, in pounds.
struct Balances {
    int negative = 0;
    int tenth_percentile = 0;
    int median = 0;
};

/// The clubs of one tier, or of none, and their season's books on average, in pounds.
struct TierMoney {
    int clubs = 0;
    int worst_grade = 0; ///< Clubs in it.
    double balance = 0;
    double income = 0;      ///< Gate, television, commercial, sponsorship, merchandise, prizes and other, without fees.
    double wages = 0;       ///< Players' and staff's.
    double other_costs = 0; ///< Running the club: ground, training, academy, commercial, operating, interest.
    double net_fees = 0;    ///< Transfer fees taken less those and agents' fees paid.
};

/// What the user met while he was his own manager. Each figure from `mails_from_himself` to
/// `out_of_position_at_own_position` is a fault when it is above 0; the others say how often the faults had the chance.
struct ManagersWord {
    int days = 0;
    int mails_read = 0;
    int messages_heard = 0;
    int red_cards = 0; ///< Of his players.
    int changes_confirmed = 0;
    int formations_chosen = 0;
    int reloads = 0;
    int signings = 0;

    int mails_from_himself = 0;
    int messages_from_himself = 0;
    int fines = 0;
    int changes_dropped = 0;
    int formations_not_offered = 0; ///< At the next match, after he had sent out another one.
    int record_changed_by_reload = 0;
    int contract_wrong = 0; ///< Days on which his own contract would be listed with another end.
    int unasked_praise_of_a_target = 0;
    int unfit_remark_about_injured = 0;
    int out_of_position_at_own_position = 0;
    int starters_not_in_plans = 0;         ///< Men he sent out whom his squad report left out of its first eleven.
    int keepers_praised_though_beaten = 0; ///< "Hard to beat" of a keeper who let in two or more.
    int outfinished_in_a_win = 0;          ///< Reviews of a win that call the opponent the more ruthless finishers.
    int keeper_blamed_for_one = 0;         ///< "Should have kept more out" of our keeper who let in one or none.
    /// Not a fault in itself: "created next to nothing" or "far too few shots on target" after a win by two or more.
    int chances_blamed_in_a_clear_win = 0;

    int fit_and_outrun = 0; ///< Both verdicts in one review: fit to the end, and outworked.
    /// Reviews that praise the running or work of the side or of a man, and blame the same in another row.
    int running_praised_and_blamed = 0;
    int reviews = 0;     ///< Of his own matches.
    int fit_praised = 0; ///< Reviews that praise the side's running at the whistle.
    int fit_praised_in_defeat = 0;
    int clear_wins = 0;              ///< By three goals or more.
    int clear_wins_called_close = 0; ///< Whose run of play, as he speaks of it, put them within two points.
    int signed_as_surplus = 0;       ///< Not a fault in itself: the squad's shape decides.
    /// What a manager would have said to his director, and so went unsaid; and mails he would have written, which
    /// came from the assistant instead.
    int words_not_said = 0;
    /// The kinds of mail and message that came from himself, with how often.
    std::map<std::string, int> kinds_from_himself;
};

struct SeasonReport {
    /// Counts the players and the clubs and reads the tables, as they stand when the season's last match has been
    /// played.
    void Survey();

    double cpu_s = 0; ///< With the saves that the game makes by itself, which the days leave out.
    double median_day_ms = 0;
    double slowest_day_ms = 0; ///< Leaving out the day that prepares the season.

    int players = 0; ///< At a club, looking for one or a scholar.
    double mean_rating = 0;
    int club_players = 0;
    double club_mean_rating = 0;
    int free_agents = 0;
    double free_agents_mean_rating = 0;

    int transfers = 0;     ///< Deals between clubs and free signings.
    int deals = 0;         ///< Permanent moves from one club to another.
    int free_signings = 0; ///< Free agents who joined a club.
    int loans = 0;
    int youth_promoted = 0; ///< New players who joined a club's squad from its youth.
    int new_players = 0;    ///< New people who came into the world as free agents.
    int released = 0;       ///< Club players who became free agents.
    int retired = 0;        ///< Players at a club or free.

    int manager_changes = 0; ///< Clubs that took on a new permanent manager.
    ManagerDepartures managers_left;

    int clubs = 0;
    int league_clubs = 0;
    double mean_squad = 0; ///< Of league clubs, counting the players they have borrowed and not those they have lent.
    /// For each position, the share of league clubs with a player for it: his position or his second position.
    std::map<std::string, double> positions;
    std::map<std::string, double> main_positions; ///< Counting each player's own position alone.
    double with_a_winger = 0;                     ///< A player for the left or the right wing, as in `positions`.
    std::map<std::string, int> financial_health;  ///< Clubs by grade, 1 the best.
    /// The same for the clubs of a league alone: not those below the leagues or of a country that has none, which
    /// play no league match and so take no league gate (the first are paid their lowest league's television money,
    /// the second none).
    std::map<std::string, int> league_financial_health;
    Balances balances;
    Balances league_balances; ///< Of the clubs in a league.
    /// By tier; "none" for the clubs in no league.
    std::map<std::string, TierMoney> money_by_tier;

    /// The same count as the report's day's once the next day, which opens the next season, has released the
    /// players whose contracts ran out and retired the old.
    SquadCensus settled;
    /// Each figure at its lowest at the close of any day of the season, the next season's first included.
    SquadCensus lowest;

    /// Manager, head coach and academy manager, over all clubs.
    std::map<std::string, KeyPost> key_posts;
    /// Computer-run clubs without a physio, a head scout, a commercial manager, a sports scientist on the report's
    /// day.
    std::map<std::string, int> support_posts_empty;
    std::map<std::string, int> free_staff; ///< By the line of work of the role they held last.

    MatchTally ticked;            ///< League matches played tick by tick.
    double ticked_home_share = 0; ///< Of the league matches played tick by tick and not drawn, those won at home.
    MatchTally drawn;             ///< League matches whose results were drawn.
    /// League matches played tick by tick, by the gap between the two clubs' ratings on the day: 0 to 1, 2 to 3, 4 to
    /// 6, 7 to 10 and 11 or more.
    std::map<std::string, MatchTally> ticked_by_gap;
    LeagueStrength ticked_leagues; ///< Those whose matches were mostly played tick by tick.
    LeagueStrength drawn_leagues;  ///< Those whose results were mostly drawn.
    /// The players of the leagues played tick by tick, by their position.
    std::map<std::string, PositionProfile> ticked_profiles;
    std::map<std::string, LeagueReport> leagues;
    ManagersWord as_manager;
};

/// What a run measured, under the names of its JSON file. All times are processor times.
struct Report {
    void Write(const std::string& path) const;

    double save_ms = 0;
    double load_ms = 0;
    double peak_rss_mb = 0;
    std::vector<SeasonReport> seasons;
};

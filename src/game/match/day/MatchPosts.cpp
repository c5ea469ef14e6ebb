/*
 * Writes a social-network post about a match of the given club. MatchPost::Write works out the
 * club's result, finds a sender, gathers the sentences that suit both, draws one and adds the
 * reaction counts. Sentences come from two constant tables: one holds for any day, the other adds
 * rows while the club is in a given situation. Without a sender, nothing is drawn for text or
 * counts. All chance comes from the dice passed in, so the order of the draws shapes the outcome.
 */
#include "game/match/day/MatchPosts.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/clubs/Club.h"
#include "game/competitions/Competition.h"
#include "game/competitions/Knockout.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchSquad.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

namespace {

using TweetType = MatchPost::TweetType;
using enum MatchPost::TweetType;

using ResultCode::kDefeat, ResultCode::kDraw, ResultCode::kWin;
constexpr int kFansPerReader = 20'000;
constexpr int kSilentAfterDefeatPercent = 51;

/// Sentences for any day, numbered from 1 and filled with the club's name.
struct EverydayRow {
    TweetType type;
    int result;
    const char* stem;
    int count;
};

// A defeat has no player row, because Sentences adds four sentences of its own for that case. Any
// other pair of type and result must keep a row here, or the list that Write draws from could be
// empty.
constexpr EverydayRow kEveryday[] = {
    {press, kWin, "SM_Press_Win", 8},   {press, kDraw, "SM_Press_Draw", 6},   {press, kDefeat, "SM_Press_Lose", 8},
    {fans, kWin, "SM_Fan_Win", 6},      {fans, kDraw, "SM_Fan_Draw", 6},      {fans, kDefeat, "SM_Fan_Loss", 8},
    {player, kWin, "SM_Player_Win", 6}, {player, kDraw, "SM_Player_Draw", 4},
};

enum class Situation { BadForm, ManagerUnhappy, SquadUnhappy, SquadTired };
/// Whom a sentence names; `Nobody` is written with no values, so that a placeholder in it shows as it stands.
enum class Names { Club, Manager, ManagerAndClub, ClubAndManager, Nobody };

/// Three more sentences while the club is in a situation: the stem alone, and with 1 and 2.
struct SituationRow {
    TweetType type;
    int result;
    Situation situation;
    const char* stem;
    // Left out, all three are Names::Club, because value initialisation gives the first
    // enumerator; putting another one in front would change the rows that omit this field.
    std::array<Names, 3> names{};
};

// clang-format off
constexpr SituationRow kSituations[] = {
    {press, kWin,  Situation::BadForm,        "SM_Press_Win_badform"},
    {press, kWin,  Situation::ManagerUnhappy, "SM_Press_Win_ManagerConflow",
     {Names::Manager, Names::ManagerAndClub, Names::ManagerAndClub}},
    {press, kDefeat, Situation::BadForm,        "SM_Press_Loss_badform"},
    {press, kDefeat, Situation::ManagerUnhappy, "SM_Press_Loss_ManagerConflow",
     {Names::Manager, Names::ManagerAndClub, Names::ManagerAndClub}},
    {press, kDefeat, Situation::SquadUnhappy,   "SM_Press_Lose_SquadConflow"},
    {press, kDefeat, Situation::SquadTired,     "SM_Press_Lose_Squadfitnesslow"},
    {fans,  kWin,  Situation::BadForm,        "SM_Fans_Win_badform",
     {Names::Nobody, Names::Club, Names::Club}},
    {fans,  kWin,  Situation::ManagerUnhappy, "SM_Fans_Win_ManagerConflow",
     {Names::Manager, Names::Manager, Names::ClubAndManager}},
    {fans,  kDefeat, Situation::BadForm,        "SM_Fans_Loss_badform"},
    {fans,  kDefeat, Situation::ManagerUnhappy, "SM_Fans_Loss_ManagerConflow",
     {Names::Manager, Names::ManagerAndClub, Names::Club}},
    {fans,  kDefeat, Situation::SquadUnhappy,   "SM_Fans_Lose_SquadConflow",
     {Names::Nobody, Names::Club, Names::Club}},
    {fans,  kDefeat, Situation::SquadTired,     "SM_Fans_Lose_Squadfitnesslow",
     {Names::Nobody, Names::Club, Names::Club}},
};
// clang-format on

bool IsIn(const Club& club, Situation situation)
{
    switch (situation) {
    case Situation::BadForm: {
        // Five points or fewer from the six games is bad form. A negative figure fails the test,
        // so it adds no bad-form sentences.
        const int points = club.GetPointsEarnedInLastXGames(6, true);
        return points >= 0 && points <= 5;
    }
    case Situation::ManagerUnhappy: return club.GetManager() && club.GetManager()->_morale < 45;
    case Situation::SquadUnhappy: return club.Squad().GetSquadMorale() < 50;
    case Situation::SquadTired: return club.Squad().GetSquadFitness() < 50;
    }
    return false;
}

// Number 0 means the bare stem: SM_Press_Win_badform with 0, 1 and 2 gives that key, then the same
// key ending in 1 and in 2.
std::string Sentence(const std::string& stem, int number, const Club& club, Names names = Names::Club)
{
    const std::string key = number == 0 ? stem : stem + std::to_string(number);
    if (names == Names::Club)
        return Localization::Format(key, club._clubName);
    if (names == Names::Nobody)
        return Localization::Format(key);
    // Only ManagerUnhappy rows name the manager, and IsIn requires one to exist before such a row
    // is used. A row naming him in another situation would need the same check. Manager and
    // ManagerAndClub share a call, with the manager first.
    const std::string& manager = club.GetManager()->_name;
    return names == Names::ClubAndManager ? Localization::Format(key, club._clubName, manager)
                                          : Localization::Format(key, manager, club._clubName);
}

std::vector<std::string> Sentences(TweetType type, int result, const Club& club)
{
    std::vector<std::string> sentences;
    for (const EverydayRow& row : kEveryday) {
        for (int number = 1; row.type == type && row.result == result && number <= row.count; ++number)
            sentences.push_back(Sentence(row.stem, number, club));
    }
    for (const SituationRow& row : kSituations) {
        if (row.type != type || row.result != result || !IsIn(club, row.situation))
            continue;
        for (int number = 0; number < Count(row.names); ++number)
            sentences.push_back(Sentence(row.stem, number, club, row.names[number]));
    }
    // After a defeat a player's only sentences are about not being picked, which fits FromAPlayer
    // choosing solely among those left out.
    if (type == player && result == kDefeat) {
        for (int number = 0; number <= 3; ++number)
            sentences.push_back(Sentence("SM_Player_Loss_Notpicked", number, club));
    }
    return sentences;
}

std::string HandleOf(const std::string& name)
{
    return "@" + ReplaceAll(name, ".", "");
}

std::optional<MatchPost> FromAFan(RandomSource& dice)
{
    // The fan borrows the name and portrait of a random staff member. The list is tested before
    // the draw, and a nameless pick means no post rather than a second try.
    const Staff* fan = AllStaff().empty() ? nullptr : dice.Pick(AllStaff());
    if (!fan || fan->_name.empty())
        return std::nullopt;
    return MatchPost{.fromAddress = HandleOf(fan->_name), .fromName = fan->_name, .avatar = fan->_avatarID};
}

/// After a defeat only a senior player who was left out has something to say.
std::optional<MatchPost> FromAPlayer(int result, const Club& club, RandomSource& dice)
{
    const auto& eleven = club.Squad().GetMatchDaySquad().activePlayers;
    std::vector<Player*> senders;
    if (result != kDefeat) {
        senders = Filter(eleven, [](const Player* starter) { return starter != nullptr; });
    } else if (dice.Range(0, 100) >= kSilentAfterDefeatPercent) {
        // Nor one who was taken off: he played, whatever the line-up at the final whistle says.
        senders = Filter(club.Squad().GetPlayers(), [&](const Player* other) {
            return IsOneOf(other->_squadStatus, SquadStatus::FirstString, SquadStatus::Reserves) &&
                   !other->IsInjured() && !Contains(eleven, other) && other->_lastClubMatchStartTime < 0;
        });
    }
    if (senders.empty())
        return std::nullopt;
    const Player* sender = dice.Pick(senders);
    return MatchPost{.fromAddress = HandleOf(sender->_playerName),
                     .fromName = club._clubName,
                     .avatar = sender->_avatarID,
                     .player = sender};
}

void CountReactions(MatchPost& post, TweetType type, const Club& club, RandomSource& dice)
{
    const int readers = std::max(club._fanbase / kFansPerReader, 1);
    if (type == fans) {
        // For 50 readers this makes 10 retweets, 20 comments and 50 likes. Below 5 readers the
        // integer division leaves no retweets, and so no comments.
        post.retweets = readers * 2 / 10;
        post.comments = post.retweets * 2;
        post.likes = readers;
        return;
    }
    // Each call draws again, so the three counts rest on separate reaches. Dividing by 10 first
    // rounds down: 50 readers and a press draw of 3 give 150 / 10 * 4 = 60 comments, but a single
    // reader keeps the reach below 10 and brings likes only.
    const auto reach = [&] { return readers * (type == press ? dice.Range(3, 5) : dice.Range(6, 8)); };
    post.comments = reach() / 10 * (type == press ? 4 : 6);
    post.retweets = reach() / 10 * (type == press ? 3 : 5);
    post.likes = reach();
}

// Settles a tie for the home side of its second leg by aggregate score, then shoot-out, then away
// goals. Each later test is meant for a tie the earlier ones left level.
int HomeResultOfTie(const Fixture& fixture)
{
    const Fixture::Score aggregate = fixture.GetAggregateScore(fixture._homeScore, fixture._awayScore);
    if (aggregate.home != aggregate.away)
        return aggregate.home > aggregate.away ? kWin : kDefeat;
    if (fixture._homePenalties != fixture._awayPenalties)
        return fixture._homePenalties > fixture._awayPenalties ? kWin : kDefeat;
    const std::optional<Tie> tie = Knockout::TieOf(fixture);
    // A level tie that cannot be looked up, or that away goals do not split, counts as a draw.
    if (!tie || tie->AreAwayGoalsLevel())
        return kDraw;
    return tie->Winner() == fixture._homeTeam ? kWin : kDefeat;
}

} // namespace

int MatchPost::ResultFor(const Club& club, const Fixture& fixture)
{
    // The away side's result is the home one negated, which works because win, draw and defeat are
    // 1, 0 and -1. The club must be one of the two sides, since any other would be taken for the
    // away side.
    if (fixture.IsSecondLegMatch())
        return fixture._homeTeam == &club ? HomeResultOfTie(fixture) : -HomeResultOfTie(fixture);
    return fixture.GetWinner() == &club ? kWin : fixture.GetLoser() == &club ? kDefeat : kDraw;
}

std::optional<MatchPost> MatchPost::Write(TweetType type, const Fixture& fixture, const Club& myClub,
                                          RandomSource& dice)
{
    // Tested before anything is drawn, so these matches leave the random source untouched.
    if (IsOneOf(fixture._fixtureType, FixtureType::Friendly, FixtureType::U23))
        return std::nullopt;
    const int result = ResultFor(myClub, fixture);
    std::optional<MatchPost> post;
    if (type == press)
        post = MatchPost{.fromAddress = "@hadrow", .fromName = ScriptLocalization::SportsPress()};
    else
        post = type == fans ? FromAFan(dice) : FromAPlayer(result, myClub, dice);
    if (post) {
        const std::vector<std::string> sentences = Sentences(type, result, myClub);
        post->text = dice.Pick(sentences);
        CountReactions(*post, type, myClub, dice);
    }
    return post;
}

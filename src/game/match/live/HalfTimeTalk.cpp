/*
 * Writes what a club's staff say at the break. IsHeld tells whether there is a talk, and Compose
 * picks one line for the sender asked for. When the user is the manager, Compose has no manager's
 * message and LinesToChooseFrom offers him lines from the same list. That list rests on the goals
 * and the balance of shots, while the assistant and the sports scientist look for the outfielder
 * with the lowest rating or fitness. The line numbers worked out here must match those of the
 * texts.
 */
#include "game/match/live/HalfTimeTalk.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "text/Localization.h"

namespace {

// Match time is in seconds, and a break at 71:00 exactly is already too late.
constexpr int kLastSecondForTalk = 71 * 60;
constexpr std::size_t kLinesToChooseFrom = 3;
constexpr int kRout = 3;
// A fitness of 70 itself does not count as tired.
constexpr float kTired = 70;

// The balance of shots is counted in tenths of a shot on target. Each band reaches up to and includes its figure.
constexpr int kShotOnTarget = 10;
// Five shots off target weigh as much as one on target.
constexpr int kShotOffTarget = 2;
// Six limits make seven bands, 0 to 6. ManagersLines multiplies the band into line numbers, so
// another limit here needs further lines in the texts.
constexpr int kBands[] = {-60, -40, -20, 0, 20, 40};
constexpr int kBandsWhenBehind[] = {-40, -15, 0, 15};

/// The assistant's criticism sharpens below each of these match ratings.
constexpr int kPoorRatings[] = {600, 500, 400};

/// A line that names no player is written with no values, so that a placeholder in it shows as it stands.
void Add(std::vector<std::string>& lines, const char* prefix, int first, int count, const auto&... name)
{
    for (int number = first; number < first + count; ++number)
        lines.push_back(Localization::Format(prefix + std::to_string(number), name...));
}

int BandOf(int balance, const auto& bands)
{
    // Counts the limits that the balance exceeds, which works as long as they ascend. In `kBands`
    // a balance of 25 exceeds five and is in band 5, while -20 exceeds two and is in band 2.
    return CountIf(bands, [balance](int top) { return balance > top; });
}

int Threat(const MatchStats& stats)
{
    return stats._shotsOnTarget * kShotOnTarget + stats._shotsOffTarget * kShotOffTarget;
}

const Player* LowestOutfielder(const MatchSquad& side, auto measure)
{
    const Player* lowest = nullptr;
    for (const Player* player : side.activePlayers) {
        // Empty places are passed over, and of equals the first is kept. Without any outfielder
        // the result is null, which the callers check for.
        if (player && player->_position != PlayingPosition::GK && (!lowest || measure(*player) < measure(*lowest)))
            lowest = player;
    }
    return lowest;
}

} // namespace

bool HalfTimeTalk::IsHeld(const MatchEngine& engine)
{
    return engine.GetMatchTime() < kLastSecondForTalk && engine.GetFixture()->_fixtureType != FixtureType::U23;
}

std::optional<HalfTimeTalk::Message> HalfTimeTalk::Compose(MsgType type, const MatchEngine& engine, const Club& myClub,
                                                           RandomSource& dice)
{
    // Any club but the home side is taken for the away side, so `myClub` must be one of the two.
    const int side = &engine.ClubOf(0) == &myClub ? 0 : 1;
    const MatchSquad& ours = engine.GetTeam(side);
    // A post that nobody fills sends no message and uses no dice. The lists are not empty, so
    // there is a line to pick.
    const auto say = [&dice](const Staff* sender, const std::vector<std::string>& lines) {
        return sender ? std::optional(Message{sender, dice.Pick(lines)}) : std::nullopt;
    };
    if (type == MsgType::Manager)
        return IsTheUsersToSay(myClub)
                   ? std::nullopt
                   : say(myClub.GetManager(), ManagersLines(ours.stats, engine.GetTeam(1 - side).stats));
    if (type == MsgType::Assistant)
        return say(myClub.GetAssistantManager(), AssistantsLines(ours));
    return say(myClub.GetStaffMember(StaffType::SportsScientist), SportsScientistsLines(ours));
}

bool HalfTimeTalk::IsTheUsersToSay(const Club& myClub)
{
    const Staff* manager = myClub.GetManager();
    return manager && manager->_staffID == ZEFUser::kYourselfAsManagerID;
}

std::vector<std::string> HalfTimeTalk::LinesToChooseFrom(const MatchEngine& engine, const Club& myClub,
                                                         RandomSource& dice)
{
    if (!IsTheUsersToSay(myClub))
        return {};
    const int side = &engine.ClubOf(0) == &myClub ? 0 : 1;
    std::vector<std::string> lines = ManagersLines(engine.GetTeam(side).stats, engine.GetTeam(1 - side).stats);
    dice.Shuffle(lines);
    // A lead of one or two goals gives just two lines. Without the minimum, the resize would pad
    // the list with an empty one.
    lines.resize(std::min(lines.size(), kLinesToChooseFrom));
    return lines;
}

std::vector<std::string> HalfTimeTalk::ManagersLines(const MatchStats& ours, const MatchStats& theirs)
{
    const int lead = ours._goals - theirs._goals;
    const int balance = Threat(ours) - Threat(theirs);
    std::vector<std::string> lines;
    if (lead > 0) {
        Add(lines, "HalfTimeWin", 1 + 2 * BandOf(balance, kBands), 2);
        if (lead >= kRout)
            Add(lines, "HalfTimeWin", 15, 4);
    } else if (lead == 0) {
        Add(lines, "HalfTimeDraw", 1 + 3 * BandOf(balance, kBands), 3);
    } else {
        // Each band has three lines for any deficit, followed by three for a narrow one.
        const int first = 7 + 6 * BandOf(balance, kBandsWhenBehind);
        if (lead <= -kRout)
            Add(lines, "HalfTimeLose", 1, 6);
        else
            Add(lines, "HalfTimeLose", first + 3, 3);
        Add(lines, "HalfTimeLose", first, 3);
    }
    return lines;
}

std::vector<std::string> HalfTimeTalk::AssistantsLines(const MatchSquad& side)
{
    std::vector<std::string> lines;
    Add(lines, "AsstManagerGen", 1, 2);
    const Player* worst = LowestOutfielder(side, [](const Player& player) { return player._matchRating[0]; });
    const int severity =
        CountIf(kPoorRatings, [worst](int rating) { return worst && worst->_matchRating[0] < rating; });
    if (severity > 0)
        Add(lines, "AsstManagerPer", 3 * severity - 2, 3, worst->_playerName);
    return lines;
}

std::vector<std::string> HalfTimeTalk::SportsScientistsLines(const MatchSquad& side)
{
    std::vector<std::string> lines;
    const Player* weariest = LowestOutfielder(side, [](const Player& player) { return player._fitness; });
    if (weariest && weariest->_fitness < kTired)
        Add(lines, "SportSFitness", 1, 3, weariest->_playerName);
    else
        Add(lines, "SportSFitness", 4, 1);
    return lines;
}

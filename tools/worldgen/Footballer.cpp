/*
 * Builds one random player around a wanted rating. The steps depend on each other: height, weight
 * and pace come before the skills, the skills settle the final rating and position, and the
 * potential is worked out from that rating. The caller adds the id and name, and a club if he is
 * to have one.
 */
#include "worldgen/Footballer.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/core/AvatarSeed.h"

namespace {

using enum PlayingPosition;

constexpr float kLowestOverall = 40;
constexpr float kHighestOverall = 92;
constexpr float kHighestPotential = 93;
constexpr int kFirstGrowthMonth = 16 * 12;

struct Share {
    float least, most;
    float Draw() const { return Random::Range(least, most); }
};

constexpr Share kKeepersOutfieldSkills = {0.30f, 0.45f};

// One player in five gets the unusual foot. Wide positions not caught by the list of left-sided
// ones are on the right and reach the last line.
Side DrawFoot(PlayingPosition position)
{
    const bool unusual = Random::Range(0, 5) == 0;
    if (!Player::IsWidePosition(position))
        return unusual ? Side::Left : Side::Right;
    if (IsOneOf(position, LB, LWB, LM, LW))
        return unusual ? Side::RightPrefersLeft : Side::Left;
    return unusual ? Side::LeftPrefersRight : Side::Right;
}

void DrawSkills(Player& player, float overall)
{
    // Outfield players have the shares of the players whom the game makes later, so the play stays the same
    // as they take over.
    if (player._position == GK) {
        player._goalkeeping = overall;
        player._defending = overall * kKeepersOutfieldSkills.Draw();
        player._midfielding = overall * kKeepersOutfieldSkills.Draw();
        player._attacking = overall * Share{0.25f, 0.35f}.Draw();
        player._finishing = player._attacking * Share{0.76f, 0.92f}.Draw();
    } else {
        player.DrawOutfieldSkills(overall, player._position, true);
        player._goalkeeping = Random::Range(15.0f, 30.0f);
    }
    // The two ranges never meet: a wide player rated 60 gets 75.5 to 79.5, while anyone else stays
    // at 74 or below.
    player._crossing = player.IsWidePlayer() ? std::max(75.5f, overall) + Random::Range(0.0f, 4.0f)
                                             : std::min(74.0f, player._midfielding * Random::Range(0.7f, 0.95f));

    // Crossing and pace count towards the rating but stay as they are, so it takes a few rounds to hit the mark.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        player.UpdateOverallRating();
        // If 70 is wanted and the skills give 68, the five skills grow by 70/68, about 3%. The cap
        // of 99 can leave the rating short of the mark.
        const float factor = overall / player._overall;
        for (float* skill :
             {&player._goalkeeping, &player._defending, &player._midfielding, &player._attacking, &player._finishing})
            *skill = std::min(*skill * factor, 99.0f);
    }
    // The finished skills may settle him in another position than the one asked for, so the rating
    // is taken again for it. Callers that care must read `_position` back.
    player._position = player.GetSettledPosition();
    player.UpdateOverallRating();
    player._secondaryPosition = player.GetSecondaryPosition();
}

/// He is as far along the usual path of growth as his age says.
void DrawPotential(Player& player)
{
    float grown = 0;
    for (int month = kFirstGrowthMonth; month < player.GetGrowthMonth() && grown < 1; ++month)
        grown += Player::GetGrowthPercent(month);
    player._cumulativeGrowth = std::min(grown, 1.0f);
    const float shareAtSixteen = Random::Range(0.72f, 0.88f);
    // A player rated 60 with a share of 0.8 gets 75 if he has not grown at all, 66.7 when half
    // grown, and 60 when fully grown.
    const float potential = player._overall / Lerp(shareAtSixteen, 1, player._cumulativeGrowth);
    // The cap comes first and the floor last, so the potential is never below the rating.
    player._potential = std::max(player._overall, std::min(potential, kHighestPotential));
}

void DrawCharacter(Player& player)
{
    player._preferredPlaystyle = Random::Range(1, 5);
    player._personality = Random::Range(30.0f, 94.0f);
    player._behaviour = Clamp(player._personality + Random::Range(-5.0f, 10.0f), 20, 95);
    player._aggression = Random::Range(20.0f, std::min(player._behaviour + 10, 95.0f));
    player._workRate = Random::Range(45.0f, 95.0f);
    player._morale = Random::Range(58.0f, 76.0f);
}

} // namespace

Player MakeFootballer(PlayingPosition position, float overall, int age, Country nationality)
{
    Player player;
    player._position = position;
    player._countryID = nationality;
    player._clubID = kFreeAgentClub;
    // Going back 2 to 359 days beyond the full years keeps his age exact: at 20 he has had that
    // birthday and not yet the next.
    player._dateOfBirth = Today().AddYears(-age).AddDays(-Random::Range(2, 360));
    player._dominantFoot = DrawFoot(position);
    player._avatarID = AvatarSeed::GetRandomSeed(nationality, age, StaffType::Max);
    player._fitness = 100;
    player.SetContract(Date(Today().Year() - 1, 7, 1), Date(Today().Year(), 6, 30));
    player.SetHeightWeightPaceForGeneratedPlayer();
    DrawSkills(player, Clamp(overall, kLowestOverall, kHighestOverall));
    DrawPotential(player);
    DrawCharacter(player);
    return player;
}

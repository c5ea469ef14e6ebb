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

/// Skills as shares of the main one, chosen so that the position is the player's best.
struct Profile {
    PlayingPosition left, right;
    Share defending, midfielding, attacking;
};

constexpr Share kMain = {1, 1};
constexpr Profile kProfiles[] = {
    {GK, GK, {0.30f, 0.45f}, {0.30f, 0.45f}, {0.25f, 0.35f}}, {CB, CB, kMain, {0.72f, 0.90f}, {0.55f, 0.75f}},
    {LB, RB, kMain, {0.80f, 0.93f}, {0.70f, 0.88f}},          {LWB, RWB, kMain, {0.93f, 0.98f}, {0.92f, 0.96f}},
    {CDM, CDM, {0.91f, 0.98f}, kMain, {0.68f, 0.84f}},        {CM, CM, {0.88f, 0.92f}, kMain, {0.88f, 0.92f}},
    {LM, RM, {0.80f, 0.90f}, kMain, {0.83f, 0.95f}},          {CAM, CAM, {0.70f, 0.85f}, kMain, {0.92f, 0.98f}},
    {LW, RW, {0.65f, 0.82f}, {0.82f, 0.95f}, kMain},          {CF, CF, {0.58f, 0.78f}, {0.72f, 0.90f}, kMain},
};

const Profile& ProfileOf(PlayingPosition position)
{
    const Profile* profile = FindRow(kProfiles, &Profile::left, position);
    return profile ? *profile : *FindRow(kProfiles, &Profile::right, position);
}

Side DrawFoot(PlayingPosition position)
{
    const bool unusual = Random::Range(0, 5) == 0;
    if (!Player::IsWidePosition(position))
        return unusual ? Side::Left : Side::Right;
    if (position == ProfileOf(position).left)
        return unusual ? Side::RightPrefersLeft : Side::Left;
    return unusual ? Side::LeftPrefersRight : Side::Right;
}

void DrawSkills(Player& player, float overall)
{
    const Profile& profile = ProfileOf(player._position);
    player._goalkeeping = player._position == GK ? overall : Random::Range(15.0f, 30.0f);
    player._defending = overall * profile.defending.Draw();
    player._midfielding = overall * profile.midfielding.Draw();
    player._attacking = overall * profile.attacking.Draw();
    player._finishing = player._attacking * (player._position == CF ? Share{0.92f, 1.02f} : Share{0.76f, 0.92f}).Draw();
    player._crossing = player.IsWidePlayer() ? std::max(75.5f, overall) + Random::Range(0.0f, 4.0f)
                                             : std::min(74.0f, player._midfielding * Random::Range(0.7f, 0.95f));

    // Crossing and pace count towards the rating but stay as they are, so it takes a few rounds to hit the mark.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        player.UpdateOverallRating();
        const float factor = overall / player._overall;
        for (float* skill :
             {&player._goalkeeping, &player._defending, &player._midfielding, &player._attacking, &player._finishing})
            *skill = std::min(*skill * factor, 99.0f);
    }
    player._position = player.GetBestPosition();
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
    const float potential = player._overall / Lerp(shareAtSixteen, 1, player._cumulativeGrowth);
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

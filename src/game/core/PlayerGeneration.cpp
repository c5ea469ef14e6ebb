// New players: skills are drawn at full strength, cut back to a sixteen-year-old's, and grown to his age.

#include "game/core/Player.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "base/Utf8.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Utils.h"

#include <algorithm>

namespace {

using enum PlayingPosition;

constexpr float kLowestTarget = 45;
constexpr float kHighestTarget = 89;
constexpr float kHighestDrawnCrossing = 95;
constexpr int kFirstGrowthMonth = 16 * 12;
constexpr int kNameDonors = 1'000;
constexpr int kShortestName = 3;

struct Between {
    float low, high;
    float Draw() const { return Random::Range(low, high); }
};

constexpr Between kUntrainedSkill{15, 35};

/// An academy player's other skills as shares of his main one; finishing is a share of attacking.
struct SkillProfile {
    Between defending, midfielding, attacking, finishing;
};

constexpr Between kMainSkill{1, 1};
constexpr Between kUsualFinishing{0.85f, 0.95f};
constexpr SkillProfile kFullBack{kMainSkill, {0.75f, 0.85f}, {0.7f, 0.9f}, kUsualFinishing};
constexpr SkillProfile kWideMidfielder{{0.8f, 0.9f}, kMainSkill, {0.8f, 0.95f}, {0.89f, 0.95f}};
constexpr SkillProfile kWinger{{0.7f, 0.85f}, {0.75f, 0.9f}, kMainSkill, {0.9f, 0.99f}};

// A wing-back's profile takes one draw here; the other cases are fixed ranges whose values
// DrawOutfieldSkills draws. The default serves CF and any position without a case of its own.
SkillProfile DrawProfile(PlayingPosition position)
{
    switch (position) {
    case CB: return {kMainSkill, {0.75f, 0.92f}, {0.65f, 0.9f}, kUsualFinishing};
    case LB:
    case RB: return kFullBack;
    case LWB:
    case RWB: {
        // The two shares lie either side of what makes a wing-back of a full-back.
        constexpr float kPivot = 0.921f;
        const float share = Random::Range(0.86f, 0.98f);
        // A share of 0.90 puts midfielding between 0.90 and 0.921 and attacking between 0.921 and
        // 0.942. Their mean then lies between 0.9105 and 0.9315, close to the 0.92 of his
        // defending that GetBestPositionFromStats asks of a wing-back.
        return {kMainSkill, {share, kPivot}, {2 * kPivot - share, kPivot}, kUsualFinishing};
    }
    case CDM: return {{0.93f, 0.97f}, kMainSkill, {0.7f, 0.85f}, kUsualFinishing};
    case CM: return {{0.85f, 0.95f}, kMainSkill, {0.85f, 0.95f}, kUsualFinishing};
    case LM:
    case RM: return kWideMidfielder;
    case CAM: return {{0.7f, 0.85f}, kMainSkill, {0.93f, 0.97f}, {0.95f, 1.05f}};
    case LW:
    case RW: return kWinger;
    default: return {{0.7f, 0.85f}, {0.75f, 0.9f}, kMainSkill, {0.98f, 1.07f}};
    }
}

struct Physique {
    int shortest, tallest;
    Between pace;
};

// Indexed by position, so the rows must keep the order of PlayingPosition. The pace range is a
// base value, not the final pace.
constexpr Physique kPhysiques[] = {
    {189, 193, {30, 35}}, // GK
    {188, 193, {30, 35}}, // CB
    {174, 189, {41, 46}}, // LB
    {174, 189, {41, 46}}, // RB
    {175, 188, {41, 46}}, // LWB
    {175, 188, {41, 46}}, // RWB
    {180, 193, {30, 35}}, // CDM
    {177, 191, {30, 35}}, // CM
    {172, 188, {41, 46}}, // LM
    {172, 188, {41, 46}}, // RM
    {172, 187, {35, 40}}, // CAM
    {170, 188, {45, 49}}, // LW
    {170, 188, {45, 49}}, // RW
    {178, 193, {32, 42}}, // CF
};

float Draw(float low, float high)
{
    return Random::Range(low, high);
}

/// How much of his full strength he has at sixteen.
Between DevelopmentAtSixteen(float target, bool myClub)
{
    // The better he can become, the further back he starts. The choice rests on the clamped
    // target, not on the potential that his drawn skills give.
    if (target <= 60)
        return {0.75f, 0.9f};
    if (!myClub)
        return {0.65f, 0.85f};
    return target > 75 ? Between{0.5f, 0.75f} : Between{0.55f, 0.8f};
}

} // namespace

// The order of the steps matters: TakePosition may judge by the skills, GrowUp needs the position
// for his build, and StartCareer needs the final name. With PlayerRole::None, DrawSkills leaves
// the record's skills as they are and TakePosition, given Count, picks the position that suits
// them best.
void Player::GenerateAsNewPlayer(float targetPotential, PlayerRole targetRole, Country country, int age, bool myClub)
{
    const float target = std::clamp(targetPotential, kLowestTarget, kHighestTarget);
    const PlayingPosition position =
        targetRole == PlayerRole::None ? PlayingPosition::Count : DrawNewPlayersPosition(targetRole);
    DrawSkills(target, targetRole, position);
    TakePosition(position);
    GrowUp(target, country, age, myClub, 100);

    const auto& players = AllPlayers();
    // A name under three characters is replaced by one from the first thousand records; an empty
    // list has none to lend.
    if (Utf8::Length(_playerName) < kShortestName && !players.empty())
        _playerName = players[Random::Range(0, std::min<int>(std::ssize(players), kNameDonors))]->_playerName;
    StartCareer();
}

// With the position asked for outright, the main skill keeps within two points of the target and
// aggression stops at 95.
void Player::GenerateAsNewPlayer(float targetPotential, PlayingPosition targetPos, Country country, int age,
                                 bool myClub)
{
    const float target = std::clamp(targetPotential, kLowestTarget, kHighestTarget);
    DrawSkills(target, targetPos);
    TakePosition(targetPos);
    GrowUp(target, country, age, myClub, 95);
    StartCareer();
}

/// A keeper keeps his own draws; an outfield player of a role is made for the position drawn for him.
void Player::DrawSkills(float target, PlayerRole role, PlayingPosition position)
{
    if (role == PlayerRole::None)
        return;
    if (role == PlayerRole::GoalKeeper) {
        _goalkeeping = Draw(target - 4, target + 4);
        for (float* skill : {&_defending, &_midfielding, &_attacking, &_finishing, &_crossing})
            *skill = kUntrainedSkill.Draw();
        return;
    }
    _goalkeeping = kUntrainedSkill.Draw();
    DrawOutfieldSkills(Draw(target - 2, target + 4), position);
}

void Player::DrawSkills(float target, PlayingPosition position)
{
    if (position > CF)
        return;
    const float main = Draw(target - 2, target + 2);
    // The lowest target, 45, gives a main skill of at least 43, so the upper end is at least 38
    // and stays above 20. From a main skill of 55 upwards it is held at 50.
    const Between neglectedSkill{20, std::min(main - 5, 50.0f)};
    if (position == GK) {
        _goalkeeping = main;
        for (float* skill : {&_defending, &_midfielding, &_attacking, &_finishing, &_crossing})
            *skill = neglectedSkill.Draw();
        return;
    }
    _goalkeeping = neglectedSkill.Draw();
    DrawOutfieldSkills(main, position);
}

void Player::DrawOutfieldSkills(float main, PlayingPosition position, bool drawTheMainSkillsShare)
{
    // The main skill's share is 1, and takes no draw of its own.
    const auto share = [drawTheMainSkillsShare](const Between& between) {
        return between.low == between.high && !drawTheMainSkillsShare ? between.low : between.Draw();
    };
    const SkillProfile profile = DrawProfile(position);
    _defending = main * share(profile.defending);
    _midfielding = main * share(profile.midfielding);
    _attacking = main * share(profile.attacking);
    // A share of the attacking just worked out, so it must come after it: a main skill of 80 with
    // shares of 0.8 and 0.9 gives attacking 64 and finishing 57.6.
    _finishing = _attacking * share(profile.finishing);
    // Independent of his main skill. The wide range starts at 75, from which
    // GetBestPositionFromStats takes a player for a wide one, and the other stays below it.
    _crossing = IsWidePosition(position) ? Random::Range(75, 90) : Random::Range(50, 70);
}

/// He takes the position he was made for, and a flank player's strong foot is that of his flank.
void Player::TakePosition(PlayingPosition position)
{
    _position = position > CF ? GetBestPosition() : position;
    const bool onTheLeft = IsOneOf(_position, LB, LWB, LM, LW);
    if (IsWidePlayer() && onTheLeft != (_dominantFoot == Side::Left || _dominantFoot == Side::RightPrefersLeft)) {
        // Indexed by the foot he has now, so the entries must keep the order of Side. A preference
        // is swapped for the opposite preference.
        constexpr Side kOtherFoot[] = {Side::Right, Side::Left, Side::RightPrefersLeft, Side::LeftPrefersRight};
        _dominantFoot = kOtherFoot[Index(_dominantFoot)];
    }
}

void Player::SetHeightWeightPaceForGeneratedPlayer()
{
    if (_position > CF)
        return;
    const Physique& physique = kPhysiques[Index(_position)];
    _height = Random::Range(physique.shortest, physique.tallest + 1);
    _weight = ToInt(_height / (Draw(215, 265) / 100));
    const float bodyMassIndex = 10'000.0f * _weight / (_height * _height);
    // At 180 cm and 75 kg the index is 23.1, so a base of 32 gives a pace of 32 + 100 - 37.5 -
    // 23.1 = 71.4. Weight counts against him twice.
    _pace = physique.pace.Draw() + 100 - 0.5f * _weight - bodyMassIndex;
}

void Player::GrowUp(float target, Country country, int age, bool myClub, float highestAggression)
{
    SetHeightWeightPaceForGeneratedPlayer();
    _position = GetSettledPosition(); // Once his pace counts.
    // Read while the skills are at full strength, as this rating is the ceiling he grows towards.
    // After the cut below it would be his level at sixteen.
    _potential = GetRatingForPosition(_position);
    // The extra days keep him at the age asked for: at 20 he is 7,350 to 7,600 days old, between
    // 20 years (7,305 days) and 21 (7,670).
    _dateOfBirth = Today().AddDays(-(age * 365 + Random::Range(50, 300)));

    ScaleTechnicalSkills(DevelopmentAtSixteen(target, myClub).Draw());
    // Needed before the secondary position, which is measured against _overall, and before the
    // growth below, which starts from the gap between _overall and _potential.
    UpdateOverallRating();
    _secondaryPosition = GetSecondaryPosition();
    _cumulativeGrowth = 0;
    _wages = 0;
    _fitness = 100;
    _morale = Random::Range(70, 80);
    _moraleChange = 0;
    _personality = Random::Range(30, 95);
    _behaviour = Draw(std::max(_personality - 5, 20.0f), std::min(_personality + 10, 95.0f));
    _aggression = Draw(20, std::min(_behaviour + 10, highestAggression));
    _preferredPlaystyle = Random::Range(1, 5);
    _clubID = kFreeAgentClub;
    _currentClub = nullptr;

    // In growth month 200 he goes through months 192 to 199. With no club to coach him and no
    // early return, that is eight steps of 0.003333, about 2.7% of his development.
    for (int month = kFirstGrowthMonth, now = GetGrowthMonth(); month < now; ++month)
        ApplyGrowth(month);

    _countryID = country;
    _avatarID = AvatarSeed::GetRandomSeed(country, age, StaffType::Max);
}

// Wipes what the record still holds of its previous player. Both ways of making a player call it
// last, as the name must be settled before it gets its initial.
void Player::StartCareer()
{
    _playerName = Utils::WithRandomInitial(_playerName);
    _potentialScouted = false;
    _transferState = TransferState::None;
    _seasonStats = {};
    _totalMatchesPlayedForClub = 0;
    _banDuration = 0;
    _injuryIndex = -1;
    _onInternationalDuty = false;

    // The record's former player takes his grudges and his form with him.
    _lastClubID = 0;
    _optionToBuy = false;
    _wontRenew = false;
    _matchRating.fill(kStartingMatchRating);
}

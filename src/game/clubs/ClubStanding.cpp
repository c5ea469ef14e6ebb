/*
 * Answers how a club stands in the world: its size, pull on people, facilities, academy, healing
 * and board. Attractiveness builds on the others, starting from a weighted mean of size, squad,
 * manager and user, then adding facilities, league place, last season and any boost. The user's
 * own club often takes a separate path, since his rating, staff, training and sponsors count only
 * there. Nothing here changes the club.
 */
#include "base/Lists.h"
#include "game/calendar/Months.h"
#include "game/calendar/diary/TrainingSettings.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <span>

namespace {

constexpr float kHighestAttractiveness = 97;
constexpr int kLowestFinancialTier = 5;
constexpr int kLastPlaceRemembered = 8;
constexpr float kCustomClubFacilitiesBonus = 2;
constexpr float kHealingWithoutPhysio = 0.7f;
constexpr float kHealingPerIntensityStep = 0.05f;

constexpr Country kBigLeagueCountries[] = {Country::England, Country::France, Country::Germany, Country::Italy,
                                           Country::Spain};
// The order is tied to the numbers held in `_boardStyle`, which count from 1; inserting a term
// shifts the text of those after it. The same goes for kBoardTypes and `_boardType`.
constexpr Term kBoardStyles[] = {ScriptLocalization::Loyal, ScriptLocalization::Supportive,
                                 ScriptLocalization::Expectant, ScriptLocalization::Impatient,
                                 ScriptLocalization::Erratic};
constexpr Term kBoardTypes[] = {ScriptLocalization::Supporters_Owned, ScriptLocalization::Privately_Owned,
                                ScriptLocalization::Public_Company, ScriptLocalization::Wealthy_Owners,
                                ScriptLocalization::Billionaire_Owners};

std::string TextNumbered(int number, std::span<const Term> terms)
{
    // A number outside the list, 0 included, gives an empty text instead of reading past the
    // array.
    return number >= 1 && number <= std::ssize(terms) ? terms[number - 1]() : std::string();
}

// The club's size, its squad and the people in charge, weighed together.
float BaseAttractiveness(const Club& club)
{
    const float size = club.GetClubSizeRating();
    const float squad = club.GetClubRating();
    const Staff* manager = club.GetManager();
    // In each formula the divisor equals the sum of the weights, 8, 7 or 10, so the result stays
    // on the scale of the ratings. Change a weight and its divisor together.
    if (!IsMyClub(&club))
        return manager ? (2 * size + 3 * squad + 3 * manager->GetRating()) * 0.125f : (4 * squad + 3 * size) / 7;
    const float user = User().GetRating();
    return manager ? (2 * size + 2 * user + 3 * squad + 3 * manager->GetRating()) / 10
                   : (2.5f * size + 1.5f * user + 3 * squad) / 7;
}

float LastSeasonsShine(const Club& club)
{
    const int rank = club._lastSeasonRank;
    if (club._tier != 1 || rank < 1 || rank > kLastPlaceRemembered)
        return 0;
    // In the five big leagues a title is worth 3.5 points and each place below it half a point
    // less, down to nothing at eighth. Elsewhere a title gives 2, third place about 0.67 and
    // fourth nothing.
    if (Contains(kBigLeagueCountries, club._countryID))
        return (kLastPlaceRemembered - rank) * 0.5f;
    return std::max((4 - rank) / 1.5f, 0.0f);
}

float HealingUnder(int rating)
{
    return (rating - 60) / 200.0f + 1;
}

} // namespace

float Club::GetClubSizeRating() const
{
    const float squad = GetClubRating();
    // More fans mean a higher rating, but it is held near the squad's. A million fans with a
    // GetTier(true) of 1 give 14 + 48 = 62; a squad rated 70 lifts that to 68, the lower limit.
    return std::clamp(_fanbase * 0.000007f * (GetTier(true) + 1) + 48, squad - 2, squad + 12);
}

float Club::GetClubAttractiveness() const
{
    float attractiveness = BaseAttractiveness(*this) + GetFacilitiesReputation() * 0.5f;
    // From January to May the current place counts: first adds 1, second nothing, and lower places
    // take off up to 1. The rank is raised to at least 1, so an unset 0 can't divide by zero.
    const bool tableHasTakenShape = Today().Month() <= May;
    if (tableHasTakenShape)
        attractiveness += 2.0f / std::max(_leagueRank, 1) - 1;
    attractiveness += LastSeasonsShine(*this);
    if (IsMyClub(this))
        attractiveness += UserMsgData().GetClubRepBoostPoints();
    return std::clamp(attractiveness, 0.0f, kHighestAttractiveness);
}

float Club::GetFacilitiesReputation() const
{
    const int levels =
        5 * GetStadiumTier() + _facilitiesLevel + 2 * _youthLevel + 3 * _trainingLevel + _medicalLevel + _fitnessLevel;
    const float reputation = _tier / 2.5f - 2.5f + levels / 6.0f + 1;
    return IsMyClub(this) && IsCustomClub() ? reputation + kCustomClubFacilitiesBonus : reputation;
}

int Club::GetAcademyRating() const
{
    constexpr int kRatingWithoutManager = 50;
    const Staff* manager = GetStaffMember(StaffType::AcademyManager);
    // A vacant post counts as a manager rated 50: with youth level 5 that gives (100 + 40 + 52) /
    // 3 = 64.
    return (2 * (manager ? manager->GetRating() : kRatingWithoutManager) + 8 * _youthLevel + 52) / 3;
}

float Club::GetHealingModifier() const
{
    const float medicalCentre = 0.04f * _medicalLevel + 0.9f;
    // Other clubs' physios aren't consulted; the club's rating stands in for one.
    if (!IsMyClub(this))
        return HealingUnder(GetClubRating()) * medicalCentre;

    const Staff* physio = GetStaffMember(StaffType::Physiotherapist);
    // A physio rated 80 gives 1.1, and a level 5 medical centre another 1.1, so 1.21 together. The
    // training step is added after the multiplication and so is worth the same 0.05 at each level.
    const float healing = (physio ? HealingUnder(physio->GetRating()) : kHealingWithoutPhysio) * medicalCentre;
    switch (static_cast<TrainingSettings::TrainingIntensity>(User().trainingIntensity)) {
    case TrainingSettings::TrainingIntensity::VeryIntense: return healing + kHealingPerIntensityStep;
    case TrainingSettings::TrainingIntensity::Relaxed: return healing - kHealingPerIntensityStep;
    default: return healing;
    }
}

int Club::GetFinancialTier() const
{
    return std::min(_tier, kLowestFinancialTier);
}

bool Club::IsDummy() const
{
    // A tier beyond the country's last league marks a club that plays in none of them.
    return _tier > CompetitionManager::GetLeagueCountForCountry(_countryID);
}

bool Club::IsCustomClub() const
{
    return HasUser() && _clubID == User().CustomClub;
}

std::string Club::GetGroundName() const
{
    const int sponsor = IsMyClub(this) ? Finances().GetSponsor(SponsorshipType::NamingRights) : kNoSponsor;
    if (sponsor == kNoSponsor)
        return _ground;
    return ScriptLocalization::SponsorStadiumName(SponsorshipManager::GetSponsorName(sponsor));
}

SelectionPreference Club::GetDefaultSelectionPrefence() const
{
    const Staff* manager = GetManager();
    return manager ? manager->_selection : SelectionPreference::Default;
}

FormationID Club::GetSecondaryFormation() const
{
    const Staff* manager = GetManager();
    // Count, one past the real formations, means there is none.
    return manager ? manager->GetSecondaryFormation() : FormationID::Count;
}

std::string Club::GetBoardStyleString() const
{
    return TextNumbered(_boardStyle, kBoardStyles);
}

std::string Club::GetBoardTypeString() const
{
    return TextNumbered(_boardType, kBoardTypes);
}

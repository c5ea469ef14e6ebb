/*
 * Prices the next level of each club facility, tells whether the club can pay for some upgrade,
 * and words the ratings shown to the user. Prices grow with the level already built and with the
 * fanbase or, for the facilities at the ground, the number of seats. Ratings and affordability
 * share LagsBehindStadium, which measures a facility against the stadium's tier.
 */
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kWorksBaseCost = 100'000;
constexpr float kTrainingCostPerFan = 0.8f; // These three for each level already built.
constexpr float kAcademyCostPerFan = 0.9f;
constexpr float kClinicCostPerFan = 0.7f;
constexpr int kConcourseCostPerSeat = 60;

int UpgradeCost(const Club& club, int level, float costPerFan)
{
    // An academy at level 3 with 200,000 fans costs 3 * 0.9 * 200,000 + 100,000 = 640,000 before
    // rounding.
    return Utils::RoundToSignificantFigure(level * costPerFan * club._fanbase + kWorksBaseCost);
}

/// A facility can grow as far as the stadium's tier.
bool LagsBehindStadium(const Club& club, int level)
{
    // The first test matters where the stadium's tier exceeds the top facility level: a facility
    // at its top then no longer lags.
    return level < Club::GetMaxFacilityTier() && level < club.GetStadiumTier();
}

std::string Verdict(bool adequate, bool includePrefix, Term sentence)
{
    const Term word = adequate ? ScriptLocalization::Adequate : ScriptLocalization::Inadequate;
    // Either the bare word or the word set into the given sentence, both localised.
    return includePrefix ? sentence(word()) : word();
}

} // namespace

int Club::GetTrainingGroundUpgradeCost() const
{
    return UpgradeCost(*this, _trainingLevel, kTrainingCostPerFan);
}

int Club::GetAcademyUpgradeCost() const
{
    return UpgradeCost(*this, _youthLevel, kAcademyCostPerFan);
}

int Club::GetMedicalUpgradeCost() const
{
    return UpgradeCost(*this, _medicalLevel, kClinicCostPerFan);
}

int Club::GetFitnessUpgradeCost() const
{
    return UpgradeCost(*this, _fitnessLevel, kClinicCostPerFan);
}

int Club::GetFacilitiesUpgradeCost() const
{
    // Level 2 in a ground of 12,000 costs 2 * 12,000 * 60 = 1,440,000 before rounding. Passing
    // false counts all seats, so seating work does not make the upgrade cheaper.
    return Utils::RoundToSignificantFigure(_facilitiesLevel * GetCapacity(false) * kConcourseCostPerSeat);
}

bool Club::CanAffordUpgrade() const
{
    // Upgrades are weighed against what is left of the transfer budget, and a price equal to it
    // does not count as affordable.
    const int budget = Finances().GetRemainingTransferBudget(true);
    const int seating = GetSeatingTier();
    return (LagsBehindStadium(*this, _trainingLevel) && GetTrainingGroundUpgradeCost() < budget) ||
           (_youthLevel < _trainingLevel && GetAcademyUpgradeCost() < budget) ||
           (LagsBehindStadium(*this, _facilitiesLevel) && GetFacilitiesUpgradeCost() < budget) ||
           (seating < GetMaxSeatingTier() && GetSeatingUpgradeCost(seating + 1) < budget) ||
           (LagsBehindStadium(*this, _medicalLevel) && GetMedicalUpgradeCost() < budget);
}

std::string Club::GetStadiumFacilitiesRatingString(bool includePrefix) const
{
    return Verdict(!LagsBehindStadium(*this, _facilitiesLevel), includePrefix,
                   ScriptLocalization::FacilitiesAtStadiumRatedAs);
}

std::string Club::GetTrainingGroundRatingString(bool includePrefix) const
{
    return Verdict(!LagsBehindStadium(*this, _trainingLevel), includePrefix,
                   ScriptLocalization::ClubsTrainingGroundRatedAs);
}

std::string Club::GetAcademyRatingString(bool includePrefix) const
{
    return Verdict(!LagsBehindStadium(*this, _youthLevel), includePrefix,
                   ScriptLocalization::ClubsAcademyFacilitiesRatedAs);
}

std::string Club::GetFitnessFacilitiesRatingString(bool includePrefix) const
{
    return Verdict(true, includePrefix, ScriptLocalization::FacilitiesAtStadiumRatedAs);
}

std::string Club::GetMedicalFacilitiesRatingString(bool includePrefix) const
{
    return Verdict(true, includePrefix, ScriptLocalization::FacilitiesAtStadiumRatedAs);
}

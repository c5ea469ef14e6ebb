/*
 * Draws injuries at random and answers questions about them from one constant table. An injury is
 * passed around as a bare index: GetRandomInjury picks one from a severity group, and the two
 * getters check it before they read the table. The groups exist only as start positions, so the
 * order of the entries decides both what a saved index means and how likely an injury is.
 */
#include "game/squad/morale/InjuryData.h"

#include "base/Random.h"
#include "text/ScriptLocalization.h"

namespace {

struct Injury {
    Term name;
    // Roughly the percentage healed per day: 0.277 means about 361 days out, 14.286 about 7.
    float healRate;
};

// Saves know an injury by its place in this list.
constexpr Injury kInjuries[InjuryData::kCount] = {
    // Severe
    {ScriptLocalization::DislocatedAnkle, 0.55f},
    {ScriptLocalization::LegFracture, 0.277f},
    {ScriptLocalization::RupturedAchilles, 0.55f},
    {ScriptLocalization::AnteriorCruciateLigamentTear, 0.277f},
    // Serious
    {ScriptLocalization::Hernia, 1.667f},
    {ScriptLocalization::BrokenJaw, 3.334f},
    {ScriptLocalization::FracturedAnkle, 1.334f},
    {ScriptLocalization::Grade3Thigh_Strain, 2.223f},
    {ScriptLocalization::Grade3Hamstring_Strain, 3.334f},
    {ScriptLocalization::Grade3Ankle_Sprain, 1.429f},
    {ScriptLocalization::FracturedMetatarsal, 3.334f},
    {ScriptLocalization::Grade3CalfStrain, 2.223f},
    // Moderate
    {ScriptLocalization::BrokenNose, 6.667f},
    {ScriptLocalization::BrokenToe, 5},
    {ScriptLocalization::LowerBackStrain, 5},
    {ScriptLocalization::DislocatedShoulder, 5},
    {ScriptLocalization::AchillesTendonitis, 6.667f},
    {ScriptLocalization::MedicalLigamentStrain, 6.667f},
    {ScriptLocalization::Grade2ThighStrain, 6.667f},
    {ScriptLocalization::Grade2HamstringStrain, 5},
    {ScriptLocalization::MinorGroinTear, 4},
    {ScriptLocalization::GroinStrain, 6.667f},
    {ScriptLocalization::Grade2AnkleSprain, 5},
    {ScriptLocalization::Grade2CalfStrain, 5},
    // Minor
    {ScriptLocalization::MildConcussion, 14.286f},
    {ScriptLocalization::GashedKnee, 14.286f},
    {ScriptLocalization::GashedHead, 14.286f},
    {ScriptLocalization::SprainedWrist, 10},
    {ScriptLocalization::MinorHeadInjury, 10},
    {ScriptLocalization::StiffBack, 14.286f},
    {ScriptLocalization::NeckStrain, 10},
    {ScriptLocalization::Swollen_Heel, 10},
    {ScriptLocalization::DeadLeg, 10},
    {ScriptLocalization::BruisedShin, 14.286f},
    {ScriptLocalization::BruisedKnee, 14.286f},
    {ScriptLocalization::Grade1Thigh_Strain, 10},
    {ScriptLocalization::Grade1Hamstring_Strain, 10},
    {ScriptLocalization::BruisedToe, 14.286f},
    {ScriptLocalization::BruisedAnkle, 14.286f},
    {ScriptLocalization::StiffGroin, 14.286f},
    {ScriptLocalization::Grade1Ankle_Sprain, 14.286f},
    {ScriptLocalization::Grade1Calf_Strain, 14.286f},
    {ScriptLocalization::TightThigh, 25},
    {ScriptLocalization::TightCalf, 25},
    {ScriptLocalization::TightHamstring, 25},
    {ScriptLocalization::SoreHip, 25},
    {ScriptLocalization::TightGroin, 25},
    {ScriptLocalization::BruisedRib, 25},
};

// Where each group starts in kInjuries, with severe at 0: 4 severe, 8 serious, 12 moderate and 24
// minor entries make 48. These must change whenever an entry moves to another group, and a new
// entry also needs a higher kCount, which fixes the array's size.
constexpr int kFirstSerious = 4;
constexpr int kFirstModerate = 12;
constexpr int kFirstMinor = 24;

// Shields both getters, as a negative index or one from 48 up would read beyond the array.
bool InCatalogue(int index)
{
    return index >= 0 && index < InjuryData::kCount;
}

} // namespace

int InjuryData::GetRandomInjury(bool mildOnly)
{
    if (mildOnly)
        return Random::Range(kFirstModerate, kFirstMinor);
    // Draws 0 to 2 give a severe injury, 3 to 11 a serious one, 12 to 39 a moderate one and higher
    // ones a minor one. The tests run upwards, so each needs only its upper limit.
    const int percentile = Random::Range(0, 100);
    if (percentile < 3)
        return Random::Range(0, kFirstSerious);
    if (percentile < 12)
        return Random::Range(kFirstSerious, kFirstModerate);
    return percentile < 40 ? Random::Range(kFirstModerate, kFirstMinor) : Random::Range(kFirstMinor, kCount);
}

std::string InjuryData::GetInjuryName(int index)
{
    return InCatalogue(index) ? kInjuries[index].name() : std::string();
}

// A caller that divides by the rate has to deal with 0 first.
float InjuryData::GetInjuryHealRate(int index)
{
    return InCatalogue(index) ? kInjuries[index].healRate : 0;
}

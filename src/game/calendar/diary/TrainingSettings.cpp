/*
 * Sets how hard the squad trains at two points of the season, storing the choice on the user as a
 * plain index, and turns an intensity into localized text.
 */
#include "game/calendar/diary/TrainingSettings.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "text/ScriptLocalization.h"

void TrainingSettings::SetIntensityForPreSeason()
{
    const Club* club = MyClub();
    // Without a club no head coach can speak, and the old intensity stays too; the new-season
    // reset has no such condition.
    if (!club)
        return;
    User().trainingIntensity = Index(TrainingIntensity::VeryIntense);
    TickerTapeList::NewMessage(club->GetStaffMember(StaffType::HeadCoach), MessageType::CoachTrainingInfo,
                               {.param1 = User().trainingIntensity});
}

void TrainingSettings::SetIntensityForNewSeason()
{
    User().trainingIntensity = Index(TrainingIntensity::Balanced);
}

std::string TrainingSettings::GetTrainingINtensityString(TrainingIntensity intensity)
{
    if (intensity == TrainingIntensity::VeryIntense)
        return ScriptLocalization::VeryIntense();
    // Max ends up here as well and reads as balanced.
    return intensity == TrainingIntensity::Relaxed ? ScriptLocalization::Relaxed() : ScriptLocalization::Balanced();
}

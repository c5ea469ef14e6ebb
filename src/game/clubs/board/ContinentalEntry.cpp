/*
 * Looks for the club among the season's qualifiers, one competition after another, and returns the
 * first match with its whole field, or nothing.
 */
#include "game/clubs/board/ContinentalEntry.h"

#include "base/Lists.h"
#include "game/competitions/continental/ChampionsLeague.h"
#include "game/competitions/continental/CopaLibertadores.h"
#include "game/competitions/continental/EuropaLeague.h"

std::optional<ContinentalEntry> ContinentalEntry::Of(const Club& club)
{
    std::vector<Club*> field = ChampionsLeague::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues();
    Append(field, ChampionsLeague::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues());
    Append(field, ChampionsLeague::GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues());
    if (Contains(field, &club))
        return ContinentalEntry{CompID::kChampionsLeague, field};

    // The argument still holds the Champions League clubs gathered above, which the Europa League
    // needs to work out its own field. The two steps cannot change places.
    field = EuropaLeague::GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(field);
    if (Contains(field, &club))
        return ContinentalEntry{CompID::kEuropaLeague, field};

    field = CopaLibertadores::GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues();
    if (Contains(field, &club))
        return ContinentalEntry{CompID::kCopa, field};
    return std::nullopt;
}

/*
 * Two drop-downs that turn a selected position back into a competition id or a country entry. Each
 * keeps a list of its own in step with the options shown, so the position serves as an index into
 * both. The setters replace list, pictures and options together, and Chosen reads the list.
 */
#include "screens/season/CompetitionPickers.h"

#include "base/Lists.h"
#include "game/competitions/Catalogue.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"
#include "ui/art/PictureOf.h"

std::string CompetitionDropDown::NameOf(const std::string& compID)
{
    return compID.empty() ? ScriptLocalization::Allcomps() : CompetitionManager::GetCompetitionName(compID);
}

void CompetitionDropDown::SetCompetitions(std::vector<std::string> ids, int selected)
{
    _ids = std::move(ids);
    std::vector<std::string> names, badges;
    for (const std::string& id : _ids) {
        names.push_back(NameOf(id));
        badges.push_back(id.empty() ? "" : PictureOf::Competition(id));
    }
    Set("pictures", badges);
    // A position outside the list selects the first option, so 4 in a list of three becomes 0.
    SetOptions(names, selected >= 0 && selected < Count(_ids) ? selected : 0);
}

void CompetitionDropDown::SetStages(const std::vector<std::string>& stages, int selected)
{
    // Empties the ids and badges, so that Chosen returns an empty id while stages are shown. It
    // must come before SetOptions, since it sets an empty list of options itself.
    SetCompetitions({});
    SetOptions(stages, selected);
}

std::string CompetitionDropDown::Chosen() const
{
    return GetSelected() < Count(_ids) ? _ids[GetSelected()] : "";
}

void CountryDropDown::SetCountries(const std::vector<Country>& countries, Extras extras, const Entry& wanted)
{
    _entries.clear();
    std::vector<std::string> names, pictures;
    // Adds to all three lists at once, which keeps an entry, its name and its picture at the same
    // position.
    const auto add = [&](Entry entry, std::string name, std::string picture) {
        _entries.push_back(std::move(entry));
        names.push_back(std::move(name));
        pictures.push_back(std::move(picture));
    };
    // A default entry, with Country::Max and no continental id, is what IsUsersClub recognises.
    if (extras.myClub)
        add({}, Localization::Text("Your Club"), PictureOf::Crest(MyClub()));
    for (const Country country : countries)
        add({country}, Utils::GetCountryString(country), PictureOf::Flag(country));
    if (extras.continental) {
        // The continental cups keep their own words here, whatever the user has renamed them to.
        constexpr Term kContinentalLabels[] = {ScriptLocalization::ChampionsLeague, ScriptLocalization::UEFACup,
                                               ScriptLocalization::CopaLibatores};
        // Labels and ids are paired by position. This catches a difference in length, but not in
        // order.
        static_assert(std::size(kContinentalLabels) == std::size(Catalogue::kContinental));
        for (int i = 0; i < Count(Catalogue::kContinental); ++i) {
            const char* id = Catalogue::kContinental[i];
            add({Country::Max, id}, kContinentalLabels[i](), PictureOf::Competition(id));
        }
    }
    Set("pictures", pictures);
    // Entries are compared by country and continental id together, since the cups all share
    // Country::Max. A negative result for a missing entry becomes 0.
    SetOptions(names, std::max(IndexOf(_entries, wanted), 0));
}

CountryDropDown::Entry CountryDropDown::Chosen() const
{
    // With no entry at the selected position the result is a default one, which also passes for
    // the user's club.
    return GetSelected() < Count(_entries) ? _entries[GetSelected()] : Entry();
}

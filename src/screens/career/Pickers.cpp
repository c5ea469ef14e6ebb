/*
 * Fills lists of tiles or swatches, marks the chosen one and reports a tap through the caller's
 * function. A tap does not move the mark: the caller has to set the choices again, as
 * NewGame_Panel does.
 */
#include "screens/career/Pickers.h"

#include "game/career/ClubCreationData.h"
#include "ui/art/PictureOf.h"

void CountryPicker::SetChoice(Country chosen, const std::function<void(Country)>& choose)
{
    SetListData(ClubCreationData::kCountries, [&](Button& tile, Country country) {
        Image(tile.Find("flag")).SetPicture(PictureOf::Flag(country));
        Text(tile.Find("name")).SetText(Utils::GetCountryString(country));
        tile.Set("selected", country == chosen);
        // Copies the function, since the tap comes long after the caller's reference may have
        // gone.
        tile.OnClick([choose, country] { choose(country); });
    });
}

void Swatches::SetChoices(std::span<const Colour> colours, int chosen, const std::function<void(int)>& choose)
{
    Show(::Count(colours), [&](Button& swatch, int index) {
        swatch.Set("colour", colours[index]);
        // An index outside the list, such as -1, leaves every swatch unmarked.
        swatch.Set("selected", index == chosen);
        swatch.OnClick([choose, index] { choose(index); });
    });
}

void PictureChoice::SetChoices(int count, int chosen, const std::function<std::string(int)>& pictureOf,
                               const std::function<void(int)>& choose)
{
    Show(count, [&](Button& tile, int index) {
        tile.Set("picture", pictureOf(index));
        tile.Set("selected", index == chosen);
        tile.OnClick([choose, index] { choose(index); });
    });
}

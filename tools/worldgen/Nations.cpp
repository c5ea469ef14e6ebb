/*
 * Links each country to its name lists and to its share of the players abroad. `NationOf` looks a
 * row up, while `NationDeck` turns the shares into a shuffled stock of cards, which is refilled
 * when it holds none that suits.
 */
#include "worldgen/Nations.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "worldgen/Shuffle.h"

namespace {

using enum Country;

// `exports` is the number of cards in a fresh deck: Brazil has 22 and Bolivia 2. ROI and
// NewZealand have 0, so they are never dealt, but their rows are still needed for names.
constexpr Nation kNations[] = {
    {Argentina, "latin", 16},
    {Bolivia, "latin", 2},
    {Brazil, "brazilian", 22},
    {Chile, "latin", 4},
    {Colombia, "latin", 7},
    {Ecuador, "latin", 3},
    {Paraguay, "latin", 3},
    {Peru, "latin", 3},
    {Uruguay, "latin", 7},
    {Venezuela, "latin", 2},
    {CostaRica, "latin", 2},
    {Honduras, "latin", 2},
    {Mexico, "latin", 3},
    {Panama, "latin", 2},
    {US, "american", 3},
    {Iceland, "icelandic", 2},
    {Norway, "nordic", 3},
    {Russia, "russian", 1},
    {Turkey, "turkish", 2},
    {Ukraine, "ukrainian", 2},
    {Austria, "german", 5},
    {Belgium, "dutch", 9},
    {Croatia, "balkan", 8},
    {Cyprus, "greek", 1},
    {Czech_Republic, "czech", 4},
    {Denmark, "nordic", 7},
    {England, "english", 3},
    {Finland, "finnish", 2},
    {France, "french", 18},
    {Germany, "german", 8},
    {Greece, "greek", 3},
    {Hungary, "hungarian", 3},
    {Ireland, "irish", 6},
    {Italy, "italian", 5},
    {Netherlands, "dutch", 10},
    {NorthernIreland, "irish", 4},
    {Poland, "polish", 5},
    {Portugal, "portuguese", 11},
    {ROI, "irish", 0},
    {Romania, "romanian", 3},
    {Scotland, "scottish", 5},
    {Serbia, "balkan", 6},
    {Slovakia, "czech", 3},
    {Spain, "spanish", 13},
    {Sweden, "nordic", 5},
    {Switzerland, "german", 6},
    {Wales, "welsh", 5},
    {Algeria, "arabic", 3},
    {Morocco, "arabic", 4},
    {Tunisia, "arabic", 2},
    {Egypt, "arabic", 2},
    {China, "chinese", 1},
    {Japan, "japanese", 3},
    {SouthKorea, "korean", 2},
    {Australia, "english", 2},
    {NewZealand, "english", 0},
    {Iran, "persian", 2},
    {SaudiArabia, "arabic", 1},
    {Angola, "portuguese", 1},
    {Benin, "sahel", 1},
    {Burundi, "bantu", 1},
    {Cameroon, "sahel", 3},
    {DRCongo, "bantu", 2},
    {Ghana, "guinea-coast", 3},
    {Guinea, "sahel", 2},
    {GuineaBissau, "portuguese", 1},
    {IvoryCoast, "sahel", 4},
    {Kenya, "bantu", 1},
    {Madagascar, "french", 1},
    {Mali, "sahel", 2},
    {Mauritania, "arabic", 1},
    {Namibia, "bantu", 1},
    {Nigeria, "guinea-coast", 4},
    {Senegal, "sahel", 4},
    {SouthAfrica, "bantu", 2},
    {Tanzania, "bantu", 1},
    {TrinidadAndTobago, "english", 1},
    {Uganda, "bantu", 1},
    {Zimbabwe, "bantu", 1},
};

} // namespace

const Nation& NationOf(Country country)
{
    const Nation* nation = FindRow(kNations, &Nation::country, country);
    if (!nation)
        throw std::logic_error("A country lacks its row among the nations");
    return *nation;
}

// `acceptable` is asked about the same nation several times within a deal, so its answer must not
// change meanwhile. Cards passed over stay in front and are the first to go once a later caller
// accepts them.
Country NationDeck::Deal(const std::function<bool(Country)>& acceptable, Country fallback)
{
    if (std::ranges::none_of(_cards, acceptable)) {
        std::vector<Country> fresh;
        for (const Nation& nation : kNations)
            fresh.insert(fresh.end(), nation.exports, nation.country);
        // Testing the fresh cards before they are added keeps the deck from growing with each
        // request that no nation can meet.
        if (std::ranges::none_of(fresh, acceptable))
            return fallback;
        // Only the new cards are shuffled; those left over keep their order and their place ahead
        // of them.
        ShuffleFromTheBack(fresh);
        Append(_cards, fresh);
    }
    // The search cannot fail: either the old cards held a match or the fresh ones just added do.
    const auto card = std::ranges::find_if(_cards, acceptable);
    const Country country = *card;
    _cards.erase(card);
    return country;
}

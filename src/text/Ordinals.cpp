/*
 * Writes a place by joining the number and an ending through the "Ordinal.Place" pattern. The
 * current language picks a rule, the rule picks a term, and the term gives its text in that
 * language.
 */
#include "text/Ordinals.h"

#include "text/ScriptLocalization.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Ordinals::Endings;

constexpr std::array<std::pair<std::string_view, Endings>, 3> kOwnRules = {{
    {"en-GB", Endings::English},
    {"en-US", Endings::English},
    {"fr-FR", Endings::First},
}};

Term EndingOf(int place, Endings endings)
{
    switch (endings) {
    case Endings::One: return ScriptLocalization::OridnalIndicatorTh;
    case Endings::First:
        return place == 1 ? ScriptLocalization::OridnalIndicatorSt : ScriptLocalization::OridnalIndicatorTh;
    case Endings::English: break;
    }
    // The teens are settled before the last digit: 111 leaves 11 and takes th, while 121 leaves 21
    // and goes on to st.
    if (place % 100 >= 10 && place % 100 <= 19)
        return ScriptLocalization::OridnalIndicatorTh;
    switch (place % 10) {
    case 1: return ScriptLocalization::OridnalIndicatorSt;
    case 2: return ScriptLocalization::OridnalIndicatorNd;
    case 3: return ScriptLocalization::OridnalIndicatorRd;
    default: return ScriptLocalization::OridnalIndicatorTh;
    }
}

} // namespace

Endings Ordinals::EndingsOf(std::string_view language)
{
    // Codes match whole; one without a row, such as "de-DE", gets the same ending for every place.
    const auto own = std::ranges::find(kOwnRules, language, &std::pair<std::string_view, Endings>::first);
    return own == kOwnRules.end() ? Endings::One : own->second;
}

std::string Ordinals::Place(int place)
{
    const Term ending = EndingOf(place, EndingsOf(Localization::CurrentLanguage()));
    return Localization::Format("Ordinal.Place", place, ending());
}

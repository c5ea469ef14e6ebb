#pragma once

#include <string>
#include <string_view>

/// A place in a table or a finish as each language writes it: "1st", "1er", "1.", "第1名".
namespace Ordinals {

/// How a language picks the ending of a place.
enum class Endings {
    English, ///< st, nd and rd by the last digit, th for the teens and all else
    First,   ///< one ending for the first place and another for every other
    One,     ///< the same ending for every place
};

Endings EndingsOf(std::string_view language);

/// The place in the current language: its ending by the language's rule, joined to the number by its pattern.
std::string Place(int place);

} // namespace Ordinals

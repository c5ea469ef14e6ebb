#pragma once

#include "base/Date.h"

/// Dates as the player reads them, in the current language.
namespace Dates {

std::string Long(Date date);       ///< Thu 13 October 2022
std::string InWords(Date date);    ///< 13 October 2022, as a sentence speaks of it
std::string Medium(Date date);     ///< 13 Oct 2022
std::string Short(Date date);      ///< Sat 15 Oct
std::string DayName(Date date);    ///< Sat
std::string MonthName(Date date);  ///< October
std::string ShortMonth(Date date); ///< Oct
std::string MonthAndYear(Date date);

} // namespace Dates

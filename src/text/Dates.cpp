#include "text/Dates.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Strings.h"
#include "text/Localization.h"

namespace {

/// A term holds all the names of its kind, divided by commas.
std::string NameFrom(std::string_view term, int index)
{
    const std::vector<std::string> names = Split(Localization::Text(term), ',');
    return index < Count(names) ? names[index] : std::string();
}

/// Some languages write the first of a month as an ordinal: 1er, 1º.
std::string DayOfMonth(Date date)
{
    const std::string& first = Localization::Text("Date.FirstDay");
    return date.Day() == 1 && !first.empty() ? first : std::to_string(date.Day());
}

/// Some languages inflect a month that follows a day.
std::string Write(std::string_view pattern, Date date)
{
    return Localization::Format(pattern, Dates::DayName(date), DayOfMonth(date), Dates::MonthName(date),
                                NameFrom("Date.ShortMonths", date.Month() - 1), date.Year(),
                                NameFrom("Date.MonthsAfterADay", date.Month() - 1));
}

} // namespace

std::string Dates::Long(Date date)
{
    return Write("Date.Long", date);
}

std::string Dates::InWords(Date date)
{
    return Write("Date.InWords", date);
}

std::string Dates::Medium(Date date)
{
    return Write("Date.Medium", date);
}

std::string Dates::Short(Date date)
{
    return Write("Date.Short", date);
}

std::string Dates::MonthAndYear(Date date)
{
    return Write("Date.MonthAndYear", date);
}

std::string Dates::DayName(Date date)
{
    return NameFrom("Date.Days", Index(date.Weekday()));
}

std::string Dates::MonthName(Date date)
{
    return NameFrom("Date.Months", date.Month() - 1);
}

std::string Dates::ShortMonth(Date date)
{
    return NameFrom("Date.ShortMonths", date.Month() - 1);
}

/*
 * Reads dates from text, writes them by pattern and steps them by months. Parsing tries the short
 * form with slashes first, then chooses between the long form and the numeric ones by the first
 * character. Whichever way is taken, the numbers pass through one check, so an impossible day
 * yields nothing instead of running on into the next month as the constructor would have it.
 * Writing splits the day number into year, month and day once and works from those.
 */
#include "base/Date.h"

#include "base/Strings.h"

#include <algorithm>
#include <array>
#include <fmt/compile.h>

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr int kFirstFourDigitYear = 1000;
constexpr int kLastYear = 9999;

// A part that could not be read arrives empty and fails here. The month is checked before the day,
// because DaysInMonth uses it as an index. 29 February 2023 yields nothing.
std::optional<Date> CheckedDate(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    if (!year || !month || !day || *year < 1 || *year > kLastYear || *month < 1 || *month > 12)
        return std::nullopt;
    if (*day < 1 || *day > Date::DaysInMonth(*year, *month))
        return std::nullopt;
    return Date(*year, *month, *day);
}

std::optional<Date> ParseNumeric(std::string_view text, char separator)
{
    const size_t first = text.find(separator);
    const size_t second = text.find(separator, first + 1);
    if (first == text.npos || second == text.npos)
        return std::nullopt;
    const auto a = ParseInt(text.substr(0, first));
    const auto b = ParseInt(text.substr(first + 1, second - first - 1));
    const auto c = ParseInt(text.substr(second + 1));
    // Slashes mean month, day, year, and dashes mean year, month, day. The year is taken as
    // written, so "3/5/24" lies in year 24.
    return separator == '/' ? CheckedDate(c, a, b) : CheckedDate(a, b, c);
}

// For "Tuesday, March 5, 2024" the four words are weekday, month, day and year. The weekday is not
// compared with the date.
std::optional<Date> ParseLong(std::string_view text)
{
    const auto words = Split(ReplaceAll(text, ",", ""), ' ');
    if (words.size() != 4)
        return std::nullopt;
    // An unknown name is found at the end of the array, which gives month 13, and CheckedDate
    // turns that down.
    const int month = static_cast<int>(std::ranges::find(kMonthNames, words[1]) - kMonthNames.begin()) + 1;
    return CheckedDate(ParseInt(words[3]), month, ParseInt(words[2]));
}

// One or two letters give the number, padded to that many digits: 5 becomes "5" or "05". Three
// give the name's first three letters, more the whole name.
std::string NumberOrName(size_t letters, int number, std::string_view name)
{
    if (letters <= 2)
        return fmt::format("{:0{}}", number, letters);
    return std::string(letters == 3 ? name.substr(0, 3) : name);
}

} // namespace

std::optional<Date> Date::Parse(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // "M/d/yyyy", as the saves write tens of thousands of dates, is read without looking for the other forms.
    const auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // Moves `at` past the digits it reads, so the caller can tell from the distance how many there
    // were.
    const auto number = [&](size_t& at) {
        int value = 0;
        for (; digit(at); ++at)
            value = value * 10 + (text[at] - '0');
        return value;
    };
    if (text.size() >= 8 && text.size() <= 10) {
        size_t at = 0;
        const int month = number(at);
        const size_t monthEnd = at;
        if (monthEnd >= 1 && monthEnd <= 2 && text[at] == '/') {
            const int day = number(++at);
            const size_t dayEnd = at;
            if (dayEnd - monthEnd - 1 >= 1 && dayEnd - monthEnd - 1 <= 2 && dayEnd < text.size() &&
                text[dayEnd] == '/') {
                const int year = number(++at);
                // Only a four-digit year that ends the text is settled here, for good even if the
                // date is impossible; anything else falls through to the general forms.
                if (at == text.size() && at - dayEnd - 1 == 4)
                    return CheckedDate(year, month, day);
            }
        }
    }
    if (text.front() < '0' || text.front() > '9')
        return ParseLong(text);
    // Cuts off a time after a space or a "T"; with neither, the whole text is kept.
    const std::string_view day = text.substr(0, text.find_first_of(" T"));
    return ParseNumeric(day, day.find('/') != day.npos ? '/' : '-');
}

Date Date::AddMonths(int months) const
{
    const Civil civil = ToCivil();
    // Months are counted through from year 0, and 12, January of year 1, is the lowest allowed. 31
    // January 2024 plus one month is 24,289, which gives year 2024, month 2, and the day drops to
    // 29.
    const int total = std::max(12, civil.year * 12 + civil.month - 1 + months);
    const int year = total / 12;
    const int month = total % 12 + 1;
    return {year, month, std::min(civil.day, DaysInMonth(year, month))};
}

std::string Date::Format(std::string_view pattern) const
{
    const Civil civil = ToCivil();
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // A run that reaches the end of the pattern is found as npos, which the minimum turns into
        // its real length.
        const size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == 'd')
            text += NumberOrName(run, civil.day, kDayNames[static_cast<size_t>(Weekday())]);
        else if (letter == 'M')
            text += NumberOrName(run, civil.month, kMonthNames[civil.month - 1]);
        else if (letter == 'y')
            text += fmt::format("{:0{}}", run <= 2 ? civil.year % 100 : civil.year, run);
        else
            text += pattern.substr(0, run);
        pattern.remove_prefix(run);
    }
    return text;
}

// A save writes some seventy thousand of these, so it does not go through the pattern.
std::string Date::ToShortString() const
{
    const Civil civil = ToCivil();
    // Such years need zeros in front, which the quick format below does not write: the default
    // date becomes "1/1/0001".
    if (civil.year < kFirstFourDigitYear)
        return Format("M/d/yyyy");
    // Sized for the longest text any int year could give. No terminator is written; the string is
    // built from the start and the end that format_to returns.
    char text[sizeof "12/31/-2147483648"];
    return {text, fmt::format_to(text, FMT_COMPILE("{}/{}/{}"), civil.month, civil.day, civil.year)};
}

#include "base/RecordIo.h"

#include "base/Format.h"

#include <array>
#include <charconv>

namespace {

/// "00" to "99".
constexpr auto kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (int number = 0; number < 100; ++number) {
        digits[2 * number] = static_cast<char>('0' + number / 10);
        digits[2 * number + 1] = static_cast<char>('0' + number % 10);
    }
    return digits;
}();

/// The days whose years have four digits, which a record writes by its own digits; the others go through
/// `Date::ToShortString`.
constexpr int kFirstFourDigitDay = Date(1000, 1, 1).DayNumber(), kLastFourDigitDay = Date(9999, 12, 31).DayNumber();

/// A day of those years as its year and its place in a year counted from 1 March, from the Euclidean affine
/// functions of Neri and Schneider: the count is moved to begin on 1 March of a year that is a multiple of 400, so
/// that the century and the year within it each come from one multiplication. Counted from March, 29 February is a
/// year's last day, so that every year's days have the same places.
struct MarchYearDay {
    uint32_t hundreds, lastTwo; ///< The year's digits: 10 to 99 and 0 to 99.
    uint32_t fromMarch;         ///< 0 for 1 March, 305 for 1 January, 365 for 29 February.
};

[[gnu::always_inline]] inline MarchYearDay FourDigitYearDay(int dayNumber)
{
    constexpr int kUnixEpoch = Date(1970, 1, 1).DayNumber();
    constexpr uint32_t kEras = 82, kShift = 719'468 + 146'097 * kEras, kYearShift = 400 * kEras;
    const uint32_t shifted = static_cast<uint32_t>(dayNumber - kUnixEpoch) + kShift;
    const uint32_t quarterDays = 4 * shifted + 3;
    const uint32_t century = quarterDays / 146'097, dayOfCentury = quarterDays % 146'097 / 4;
    const uint64_t yearPart = uint64_t{2'939'745} * (4 * dayOfCentury + 3);
    const auto yearOfCentury = static_cast<uint32_t>(yearPart >> 32);
    const uint32_t fromMarch = static_cast<uint32_t>(yearPart) / 2'939'745 / 4;
    const uint32_t january = fromMarch >= 306 ? 1 : 0; // January or February, of the next year.
    // The year's last two digits, and the hundreds that January of a year ending in 99 carries into.
    const uint32_t lastTwo = yearOfCentury + january, carried = lastTwo == 100 ? 1 : 0;
    return {century - kYearShift / 100 + carried, lastTwo - 100 * carried, fromMarch};
}

/// "M/d/" for each place of a year counted from 1 March, with its length in the last of its eight bytes, which go
/// into a record in one piece.
constexpr auto kMonthDays = [] {
    std::array<std::array<char, 8>, 366> texts{};
    constexpr int kLengths[] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29}; // March to February.
    size_t place = 0;
    for (int fromMarch = 0; fromMarch < 12; ++fromMarch) {
        const int month = (fromMarch + 2) % 12 + 1;
        for (int day = 1; day <= kLengths[fromMarch]; ++day) {
            std::array<char, 8>& text = texts[place++];
            size_t at = 0;
            if (month >= 10)
                text[at++] = '1';
            text[at++] = static_cast<char>('0' + month % 10);
            text[at++] = '/';
            if (day >= 10)
                text[at++] = static_cast<char>('0' + day / 10);
            text[at++] = static_cast<char>('0' + day % 10);
            text[at++] = '/';
            text[7] = static_cast<char>(at);
        }
    }
    return texts;
}();

/// "M/d/yyyy" with its count, straight into the record, with no branch on the digits: a save writes some seventy
/// thousand dates. The eight bytes of the month and day run on past them, under the year's digits.
uint8_t* WriteFourDigitDate(uint8_t* at, int dayNumber)
{
    static_assert(kMostDateBytes >= sizeof(int16_t) + sizeof(kMonthDays[0]));
    const MarchYearDay date = FourDigitYearDay(dayNumber);
    const std::array<char, 8>& monthDay = kMonthDays[date.fromMarch];
    const auto monthDayLength = static_cast<uint8_t>(monthDay[7]);
    const auto length = static_cast<int16_t>(monthDayLength + 4);
    std::memcpy(at, &length, sizeof length);
    at += sizeof length;
    std::memcpy(at, monthDay.data(), monthDay.size());
    at += monthDayLength;
    std::memcpy(at, &kTwoDigits[2 * date.hundreds], 2);
    std::memcpy(at + 2, &kTwoDigits[2 * date.lastTwo], 2);
    return at + 4;
}

/// The unset date and the days of other years, apart, so that the common path keeps to few registers.
[[gnu::noinline]] uint8_t* WriteOtherDateText(uint8_t* at, Date date)
{
    const std::string text = date.IsSet() ? date.ToShortString() : std::string();
    const auto length = static_cast<int16_t>(text.size());
    std::memcpy(at, &length, sizeof length);
    std::memcpy(at + sizeof length, text.data(), text.size());
    return at + sizeof length + text.size();
}

} // namespace

void RecordIo::Name(std::string& field)
{
    constexpr size_t kLongestName = 1'000;
    Text(field);
    Require(field.size() <= kLongestName, "name");
}

int YearOf(Date date)
{
    if (const int day = date.DayNumber(); day >= kFirstFourDigitDay && day <= kLastFourDigitDay) [[likely]] {
        const MarchYearDay year = FourDigitYearDay(day);
        return static_cast<int>(100 * year.hundreds + year.lastTwo);
    }
    return date.Year();
}

void WriteDateText(ByteWriter& writer, Date date)
{
    writer.GiveBack(WriteDateText(writer.Claim(kMostDateBytes), date));
}

uint8_t* WriteDateText(uint8_t* at, Date date)
{
    if (const int day = date.DayNumber(); day >= kFirstFourDigitDay && day <= kLastFourDigitDay) [[likely]]
        return WriteFourDigitDate(at, day);
    return WriteOtherDateText(at, date);
}

void WriteYearText(ByteWriter& writer, std::string_view prefix, Date date)
{
    writer.GiveBack(WriteYearText(writer.Claim(sizeof(int16_t) + prefix.size() + kMostYearDigits), prefix, date));
}

uint8_t* WriteYearText(uint8_t* at, std::string_view prefix, Date date)
{
    uint8_t* const start = at;
    at += sizeof(int16_t);
    constexpr size_t kDayAndMonth = std::string_view("06/30/").size(); // The prefix that records use.
    if (prefix.size() == kDayAndMonth)
        std::memcpy(at, prefix.data(), kDayAndMonth);
    else
        std::memcpy(at, prefix.data(), prefix.size());
    at += prefix.size();
    if (const int day = date.DayNumber(); day >= kFirstFourDigitDay && day <= kLastFourDigitDay) {
        const MarchYearDay year = FourDigitYearDay(day);
        std::memcpy(at, &kTwoDigits[2 * year.hundreds], 2);
        std::memcpy(at + 2, &kTwoDigits[2 * year.lastTwo], 2);
        at += 4;
    } else
        at = reinterpret_cast<uint8_t*>(
            std::to_chars(reinterpret_cast<char*>(at), reinterpret_cast<char*>(at) + kMostYearDigits, date.Year()).ptr);
    const auto length = static_cast<int16_t>(at - start - sizeof(int16_t));
    std::memcpy(start, &length, sizeof length);
    return at;
}

void RecordIo::DateText(Date& field)
{
    if (_writer)
        return WriteDateText(*_writer, field);
    const std::string text = _reader->ReadText();
    const std::optional<Date> date = text.empty() ? Date() : Date::Parse(text);
    Require(date.has_value(), "date");
    field = *date;
}

void RecordIo::Reject(const char* what) const
{
    throw ReadError(Utils::StringFormat("The data is damaged: bad {0} before byte {1}", what, _reader->Position()));
}

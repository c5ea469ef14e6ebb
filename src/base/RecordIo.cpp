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

/// `Date::ToCivil` for those days, in fewer steps (the Euclidean affine functions of Neri and Schneider): the count is
/// moved to begin on 1 March of a year that is a multiple of 400, so that the century, the year within it and the
/// month each come from one multiplication.
Date::Civil FourDigitCivil(int dayNumber)
{
    constexpr int kUnixEpoch = Date(1970, 1, 1).DayNumber();
    constexpr uint32_t kEras = 82, kShift = 719'468 + 146'097 * kEras, kYearShift = 400 * kEras;
    const uint32_t shifted = static_cast<uint32_t>(dayNumber - kUnixEpoch) + kShift;
    const uint32_t quarterDays = 4 * shifted + 3;
    const uint32_t century = quarterDays / 146'097, dayOfCentury = quarterDays % 146'097 / 4;
    const uint64_t yearPart = uint64_t{2'939'745} * (4 * dayOfCentury + 3);
    const auto yearOfCentury = static_cast<uint32_t>(yearPart >> 32);
    const uint32_t dayOfYear = static_cast<uint32_t>(yearPart) / 2'939'745 / 4;
    const uint32_t monthPart = 2'141 * dayOfYear + 197'913;
    const uint32_t month = monthPart >> 16, day = (monthPart & 0xFFFF) / 2'141;
    const bool january = dayOfYear >= 306; // January or February, of the next year.
    return {static_cast<int>(100 * century + yearOfCentury - kYearShift + (january ? 1 : 0)),
            static_cast<int>(january ? month - 12 : month), static_cast<int>(day + 1)};
}

/// "M/d/yyyy", straight into the record: a save writes some seventy thousand dates.
uint8_t* WriteShortDate(uint8_t* at, Date::Civil date)
{
    const auto month = static_cast<unsigned>(date.month), day = static_cast<unsigned>(date.day);
    const auto year = static_cast<unsigned>(date.year);
    const auto length = static_cast<int16_t>((month >= 10 ? 2 : 1) + (day >= 10 ? 2 : 1) + 6);
    std::memcpy(at, &length, sizeof length);
    at += sizeof length;
    const auto twoDigits = [&at](unsigned number, bool padded) {
        const char* digits = &kTwoDigits[2 * number];
        if (padded || number >= 10)
            *at++ = static_cast<uint8_t>(digits[0]);
        *at++ = static_cast<uint8_t>(digits[1]);
    };
    twoDigits(month, false);
    *at++ = '/';
    twoDigits(day, false);
    *at++ = '/';
    twoDigits(year / 100, true);
    twoDigits(year % 100, true);
    return at;
}

} // namespace

void RecordIo::Name(std::string& field)
{
    constexpr size_t kLongestName = 1'000;
    Text(field);
    Require(field.size() <= kLongestName, "name");
}

void WriteDateText(ByteWriter& writer, Date date)
{
    writer.GiveBack(WriteDateText(writer.Claim(kMostDateBytes), date));
}

uint8_t* WriteDateText(uint8_t* at, Date date)
{
    if (!date.IsSet()) {
        constexpr int16_t kEmpty = 0;
        std::memcpy(at, &kEmpty, sizeof kEmpty);
        return at + sizeof kEmpty;
    }
    if (const int day = date.DayNumber(); day >= kFirstFourDigitDay && day <= kLastFourDigitDay)
        return WriteShortDate(at, FourDigitCivil(day));
    const std::string text = date.ToShortString();
    const auto length = static_cast<int16_t>(text.size());
    std::memcpy(at, &length, sizeof length);
    std::memcpy(at + sizeof length, text.data(), text.size());
    return at + sizeof length + text.size();
}

void WriteYearText(ByteWriter& writer, std::string_view prefix, Date date)
{
    writer.GiveBack(WriteYearText(writer.Claim(sizeof(int16_t) + prefix.size() + kMostYearDigits), prefix, date));
}

uint8_t* WriteYearText(uint8_t* at, std::string_view prefix, Date date)
{
    uint8_t* const start = at;
    at += sizeof(int16_t);
    std::memcpy(at, prefix.data(), prefix.size());
    at += prefix.size();
    if (const int day = date.DayNumber(); day >= kFirstFourDigitDay && day <= kLastFourDigitDay) {
        const auto year = static_cast<unsigned>(FourDigitCivil(day).year);
        std::memcpy(at, &kTwoDigits[2 * (year / 100)], 2);
        std::memcpy(at + 2, &kTwoDigits[2 * (year % 100)], 2);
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

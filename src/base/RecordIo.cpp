#include "base/RecordIo.h"

#include "base/Format.h"

#include <array>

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

/// "M/d/yyyy", straight into the record: a save writes some seventy thousand dates.
void WriteShortDate(ByteWriter& writer, Date::Civil date)
{
    const auto month = static_cast<unsigned>(date.month), day = static_cast<unsigned>(date.day);
    const auto year = static_cast<unsigned>(date.year);
    const auto length = static_cast<int16_t>((month >= 10 ? 2 : 1) + (day >= 10 ? 2 : 1) + 6);
    uint8_t* at = writer.Claim(sizeof length + length);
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
    if (!date.IsSet())
        return writer.WriteText({});
    const Date::Civil civil = date.ToCivil();
    if (constexpr int kFirstFourDigitYear = 1000; civil.year < kFirstFourDigitYear || civil.year > 9999)
        return writer.WriteText(date.ToShortString());
    WriteShortDate(writer, civil);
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

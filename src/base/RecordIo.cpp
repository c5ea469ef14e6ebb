#include "base/RecordIo.h"

#include "base/Format.h"

#include <array>
#include <cstring>
#include <memory>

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

/// "M/d/yyyy" with its length in front, as a record holds it: `bytes` gets up to 12 bytes, and the count is returned.
size_t ShortDateBytes(Date::Civil date, uint8_t* bytes)
{
    const auto month = static_cast<unsigned>(date.month), day = static_cast<unsigned>(date.day);
    const auto year = static_cast<unsigned>(date.year);
    const auto length = static_cast<int16_t>((month >= 10 ? 2 : 1) + (day >= 10 ? 2 : 1) + 6);
    std::memcpy(bytes, &length, sizeof length);
    uint8_t* at = bytes + sizeof length;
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
    return sizeof length + static_cast<size_t>(length);
}

/// The dates written last, as a record holds them, by their day number. A save writes some seventy thousand dates,
/// most of them many times over (the days of the fixtures, the birthdays of the players of an age, the starts of the
/// contracts signed in a window), and finding one costs a fraction of working it out.
class DateTexts {
public:
    /// The bytes of a date from 1000 to 9999; their count, or 0 for a date outside those years.
    size_t Find(Date date, const uint8_t*& bytes)
    {
        Entry& entry = _entries[static_cast<unsigned>(date.DayNumber()) % kSize];
        if (entry.days != date.DayNumber() || entry.count == 0) {
            const Date::Civil civil = date.ToCivil();
            if (constexpr int kFirstFourDigitYear = 1000; civil.year < kFirstFourDigitYear || civil.year > 9999)
                return 0;
            entry.days = date.DayNumber();
            entry.count = static_cast<uint8_t>(ShortDateBytes(civil, entry.bytes));
        }
        bytes = entry.bytes;
        return entry.count;
    }

private:
    /// Forty-four years of days, one entry each.
    static constexpr size_t kSize = size_t{1} << 14;
    struct Entry {
        int32_t days = 0;
        uint8_t count = 0;
        uint8_t bytes[12] = {};
    };
    std::array<Entry, kSize> _entries{};
};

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
    // Each thread that writes records keeps dates of its own.
    thread_local std::unique_ptr<DateTexts> t_texts;
    if (!t_texts)
        t_texts = std::make_unique<DateTexts>();
    const uint8_t* bytes = nullptr;
    const size_t count = t_texts->Find(date, bytes);
    if (count == 0)
        return writer.WriteText(date.ToShortString());
    // From 10 to 12 bytes: two copies of fixed length that overlap.
    uint8_t* at = writer.Claim(count);
    std::memcpy(at, bytes, 8);
    std::memcpy(at + count - 4, bytes + count - 4, 4);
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

#include "base/RecordIo.h"

#include "base/Format.h"

namespace {

/// "M/d/yyyy" in a buffer of the caller's: a save writes some seventy thousand dates, and none of them needs a string.
std::string_view ShortText(Date date, char (&buffer)[sizeof "12/31/9999"])
{
    const int year = date.Year();
    const int month = date.Month();
    const int day = date.Day();
    char* at = buffer;
    const auto twoDigits = [&at](int number, bool padded) {
        if (padded || number >= 10)
            *at++ = static_cast<char>('0' + number / 10);
        *at++ = static_cast<char>('0' + number % 10);
    };
    twoDigits(month, false);
    *at++ = '/';
    twoDigits(day, false);
    *at++ = '/';
    twoDigits(year / 100, true);
    twoDigits(year % 100, true);
    return {buffer, static_cast<size_t>(at - buffer)};
}

} // namespace

void RecordIo::Text(std::string& field)
{
    if (_reader)
        field = _reader->ReadText();
    else
        _writer->WriteText(field);
}

void RecordIo::Name(std::string& field)
{
    constexpr size_t kLongestName = 1'000;
    Text(field);
    Require(field.size() <= kLongestName, "name");
}

void RecordIo::DateText(Date& field)
{
    if (_writer) {
        if (!field.IsSet())
            _writer->WriteText({});
        else if (constexpr int kFirstFourDigitYear = 1000; field.Year() < kFirstFourDigitYear || field.Year() > 9999)
            _writer->WriteText(field.ToShortString());
        else {
            char buffer[sizeof "12/31/9999"];
            _writer->WriteText(ShortText(field, buffer));
        }
        return;
    }
    const std::string text = _reader->ReadText();
    const std::optional<Date> date = text.empty() ? Date() : Date::Parse(text);
    Require(date.has_value(), "date");
    field = *date;
}

void RecordIo::Reject(const char* what) const
{
    throw ReadError(Utils::StringFormat("The data is damaged: bad {0} before byte {1}", what, _reader->Position()));
}

#include "base/RecordIo.h"

#include "base/Format.h"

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
        _writer->WriteText(field.IsSet() ? field.ToShortString() : "");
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

#include "base/JsonIo.h"

#include "base/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kTypeMember = "$type";
constexpr const char* kValuesMember = "$values";
constexpr int kDeepestNesting = 64;

/// Whether the parser's writer would give the text back as it stands: printable ASCII with nothing to escape. Eight
/// characters are looked at in each step, since every member's name is looked at too.
bool IsPlainText(std::string_view text)
{
    constexpr uint64_t kEach = 0x0101'0101'0101'0101;
    constexpr uint64_t kHigh = 0x80 * kEach;
    const auto anyBad = [](uint64_t eight) {
        // Within each byte, none of these sums carries into the next byte.
        const uint64_t low = eight & ~kHigh;
        const uint64_t belowSpace = ~(low + 0x60 * kEach);
        const uint64_t deleteCode = low + 0x01 * kEach;
        const uint64_t quote = ~((low ^ '"' * kEach) + 0x7f * kEach);
        const uint64_t backslash = ~((low ^ '\\' * kEach) + 0x7f * kEach);
        return ((eight | belowSpace | deleteCode | quote | backslash) & kHigh) != 0;
    };
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t eight;
        std::memcpy(&eight, text.data() + at, sizeof eight);
        if (anyBad(eight))
            return false;
    }
    if (at == text.size())
        return true;
    uint64_t lastFew = 'a' * kEach; // What is not filled in is plain.
    std::memcpy(&lastFew, text.data() + at, text.size() - at);
    return !anyBad(lastFew);
}

} // namespace

std::string JsonIo::Write(const std::function<void(JsonIo&)>& fill)
{
    // The files of a save run to a few megabytes: most are written without the text having to move.
    static size_t s_longest = 0;
    Writing writing;
    writing.text.reserve(s_longest);
    JsonIo io(writing);
    fill(io);
    if (writing.text.empty())
        writing.text = "null";
    s_longest = std::max(s_longest, writing.text.size());
    return std::move(writing.text);
}

void JsonIo::Read(std::string_view text, const std::function<void(JsonIo&)>& take)
{
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting)
            throw ReadError("The JSON is nested too deeply");
        return true;
    };
    try {
        Json root = Json::parse(text, limitNesting);
        JsonIo io(root, true);
        take(io);
    } catch (const Json::exception& error) {
        throw ReadError(std::string("The JSON is damaged: ") + error.what());
    }
}

void JsonIo::TypeName(const char* name)
{
    if (!_reading) {
        WriteKey(kTypeMember);
        WriteText(name);
    }
}

void JsonIo::Require(bool valid, std::string_view what) const
{
    if (_reading && !valid)
        throw ReadError("The JSON is damaged: bad " + std::string(what));
}

std::optional<JsonIo> JsonIo::Child(const std::string& name)
{
    const auto found = _node->find(name);
    if (found == _node->end() || found->is_null())
        return std::nullopt;
    return JsonIo(*found, true);
}

std::vector<std::string> JsonIo::MemberNames() const
{
    std::vector<std::string> names;
    for (const auto& member : _node->items()) {
        if (member.key() != kTypeMember)
            names.push_back(member.key());
    }
    return names;
}

std::vector<JsonIo> JsonIo::Items()
{
    Json& values = _node->is_object() ? _node->at(kValuesMember) : *_node;
    Require(values.is_array(), "list");

    std::vector<JsonIo> items;
    for (Json& value : values)
        items.push_back(JsonIo(value, _reading));
    return items;
}

bool JsonIo::IsNull() const
{
    return _node->is_null();
}

void JsonIo::BeginObject()
{
    if (!_reading)
        *_text += '{';
    else
        Require(_node->is_object(), "object");
}

void JsonIo::Separate()
{
    const char last = _text->back();
    if (last != '{' && last != '[')
        *_text += ',';
}

JsonKey JsonKey::Made(std::string_view name)
{
    return {name, name.size() <= kLongestShortName && IsPlainText(name)};
}

void JsonIo::WriteKey(JsonKey name)
{
    if (!name.IsShortAndPlain()) {
        Separate();
        WriteText(name.Name());
        *_text += ':';
        return;
    }
    char key[JsonKey::kLongestShortName + 4];
    char* at = key;
    if (const char last = _text->back(); last != '{' && last != '[')
        *at++ = ',';
    *at++ = '"';
    std::memcpy(at, name.Name().data(), name.Name().size());
    at += name.Name().size();
    *at++ = '"';
    *at++ = ':';
    _text->append(key, static_cast<size_t>(at - key));
}

void JsonIo::WriteNumberMember(JsonKey name, int64_t number)
{
    if (!name.IsShortAndPlain()) {
        WriteKey(name);
        return Value(number);
    }
    char member[JsonKey::kLongestShortName + 4 + 20];
    char* at = member;
    if (const char last = _text->back(); last != '{' && last != '[')
        *at++ = ',';
    *at++ = '"';
    std::memcpy(at, name.Name().data(), name.Name().size());
    at += name.Name().size();
    *at++ = '"';
    *at++ = ':';
    at = std::to_chars(at, std::end(member), number).ptr;
    _text->append(member, static_cast<size_t>(at - member));
}

void JsonIo::WriteNumberItem(int64_t number, bool first)
{
    char item[24];
    char* at = item;
    if (!first)
        *at++ = ',';
    at = std::to_chars(at, std::end(item), number).ptr;
    _text->append(item, static_cast<size_t>(at - item));
}

void JsonIo::WriteText(std::string_view text)
{
    if (IsPlainText(text)) {
        const size_t length = _text->size();
        _text->append(text.size() + 2, '"');
        std::memcpy(_text->data() + length + 1, text.data(), text.size());
    } else
        *_text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonIo::Value(bool& field)
{
    if (_reading)
        _node->get_to(field);
    else
        *_text += field ? "true" : "false";
}

void JsonIo::Value(int64_t& field)
{
    if (!_reading) {
        char digits[24];
        *_text += std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), field).ptr);
        return;
    }
    Require(_node->is_number_integer(), "whole number");
    _node->get_to(field);
}

void JsonIo::Value(float& field)
{
    if (_reading)
        _node->get_to(field);
    else // The parser's writer holds a real as a double, and knows the shortest form that reads back the same.
        *_text += Json(static_cast<double>(field)).dump();
}

void JsonIo::Value(std::string& field)
{
    if (_reading)
        _node->get_to(field);
    else
        WriteText(field);
}

void JsonIo::Value(Date& field)
{
    if (!_reading) {
        WriteText(field.ToIsoString());
        return;
    }
    const std::optional<Date> date = Date::Parse(_node->get<std::string>());
    Require(date.has_value(), "date");
    field = *date;
}

std::optional<int> JsonIo::KeyFromDigits(const std::string& text)
{
    return ParseInt(text);
}

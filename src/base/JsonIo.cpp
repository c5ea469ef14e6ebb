#include "base/JsonIo.h"

#include "base/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kTypeMember = "$type";
constexpr const char* kValuesMember = "$values";
constexpr int kDeepestNesting = 64;

/// Whether the parser's writer would give the text back as it stands: printable ASCII with nothing to escape.
bool IsPlainText(std::string_view text)
{
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
            return false;
    }
    return true;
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

void JsonIo::WriteKey(std::string_view name)
{
    Separate();
    WriteText(name);
    *_text += ':';
}

void JsonIo::WriteText(std::string_view text)
{
    if (IsPlainText(text)) {
        *_text += '"';
        *_text += text;
        *_text += '"';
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

#include "base/JsonIo.h"

#include "base/Strings.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kTypeMember = "$type";
constexpr const char* kValuesMember = "$values";
constexpr int kDeepestNesting = 64;

/// Left to grow by itself, an ordered object copies all that its members hold, because their names cannot be moved.
void MakeRoomForMember(Json::object_t& members)
{
    constexpr size_t kUsualMembers = 16;
    if (members.size() < members.capacity())
        return;
    Json::object_t roomier;
    roomier.reserve(std::max(kUsualMembers, 4 * members.size()));
    for (auto& [name, value] : members)
        roomier.emplace_back(name, std::move(value));
    members.swap(roomier);
}

} // namespace

std::string JsonIo::Write(const std::function<void(JsonIo&)>& fill)
{
    Json root;
    JsonIo io(root, false);
    fill(io);
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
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
    if (!_reading)
        (*_node)[kTypeMember] = name;
}

void JsonIo::Require(bool valid, std::string_view what) const
{
    if (_reading && !valid)
        throw ReadError("The JSON is damaged: bad " + std::string(what));
}

std::optional<JsonIo> JsonIo::Child(const std::string& name)
{
    if (!_reading) {
        MakeRoomForMember(_node->get_ref<Json::object_t&>());
        return JsonIo((*_node)[name], false);
    }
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

std::vector<JsonIo> JsonIo::Items(size_t countToWrite)
{
    if (!_reading)
        *_node = {{kTypeMember, "List"}, {kValuesMember, Json::array_t(countToWrite)}};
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
        *_node = Json::object();
    Require(_node->is_object(), "object");
}

void JsonIo::Value(bool& field)
{
    if (_reading)
        _node->get_to(field);
    else
        *_node = field;
}

void JsonIo::Value(int64_t& field)
{
    Require(_node->is_number_integer(), "whole number");
    if (_reading)
        _node->get_to(field);
    else
        *_node = field;
}

void JsonIo::Value(float& field)
{
    if (_reading)
        _node->get_to(field);
    else
        *_node = field;
}

void JsonIo::Value(std::string& field)
{
    if (_reading)
        _node->get_to(field);
    else
        *_node = field;
}

void JsonIo::Value(Date& field)
{
    if (!_reading) {
        *_node = field.ToIsoString();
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

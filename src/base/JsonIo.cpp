#include "base/JsonIo.h"

#include "base/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <span>

using Json = nlohmann::ordered_json;
using Tree = nlohmann::json;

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

/// Builds the tree as the parser's own builder does, and fails once anything lies inside more than `kDeepestNesting`
/// lists and objects. The value of a member named in `unread` is parsed, so damage in it still fails the read, but
/// left out of the tree.
class TreeBuilder : public nlohmann::detail::json_sax_dom_parser<Tree> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Tree>;
    TreeBuilder(Tree& root, std::span<const std::string_view> unread) : Base(root), _unread(unread) {}

    bool null() { return Scalar() || Base::null(); }
    bool boolean(bool value) { return Scalar() || Base::boolean(value); }
    bool number_integer(Tree::number_integer_t value) { return Scalar() || Base::number_integer(value); }
    bool number_unsigned(Tree::number_unsigned_t value) { return Scalar() || Base::number_unsigned(value); }
    bool number_float(Tree::number_float_t value, const Tree::string_t& text)
    {
        return Scalar() || Base::number_float(value, text);
    }
    bool string(Tree::string_t& value) { return Scalar() || Base::string(value); }
    bool binary(Tree::binary_t& value) { return Scalar() || Base::binary(value); }
    bool key(Tree::string_t& value)
    {
        Inside();
        if (_skipping)
            return true;
        if (std::ranges::find(_unread, value) != _unread.end()) {
            _skipping = true;
            _skipDepth = _depth;
            return true;
        }
        return Base::key(value);
    }
    bool start_object(std::size_t size) { return Open() || Base::start_object(size); }
    bool start_array(std::size_t size) { return Open() || Base::start_array(size); }
    bool end_object() { return Close() || Base::end_object(); }
    bool end_array() { return Close() || Base::end_array(); }

private:
    void Inside() const
    {
        if (_depth > kDeepestNesting)
            throw ReadError("The JSON is nested too deeply");
    }
    /// Each of these tells whether the value is being skipped.
    bool Scalar()
    {
        Inside();
        return Skipped();
    }
    bool Open()
    {
        Inside();
        ++_depth;
        return _skipping;
    }
    bool Close()
    {
        --_depth;
        Inside();
        return Skipped();
    }
    /// Ends the skipping with the end of the skipped value.
    bool Skipped()
    {
        if (!_skipping)
            return false;
        _skipping = _depth != _skipDepth;
        return true;
    }

    std::span<const std::string_view> _unread;
    int _depth = 0;
    bool _skipping = false;
    int _skipDepth = 0;
};

} // namespace

namespace {

/// The texts given back, as many as a save writes.
std::vector<std::string> s_spareTexts;
constexpr size_t kMostSpareTexts = 4;

/// An empty text with room for `length`: the smallest spare that holds it, or a new one.
std::string TakeText(size_t length)
{
    auto best = s_spareTexts.end();
    for (auto spare = s_spareTexts.begin(); spare != s_spareTexts.end(); ++spare) {
        if (spare->capacity() >= length && (best == s_spareTexts.end() || spare->capacity() < best->capacity()))
            best = spare;
    }
    std::string text;
    if (best != s_spareTexts.end()) {
        text = std::move(*best);
        s_spareTexts.erase(best);
    }
    text.clear();
    text.reserve(length);
    return text;
}

} // namespace

void JsonIo::GiveBack(std::string text)
{
    if (text.capacity() <= std::string().capacity())
        return;
    if (s_spareTexts.size() == kMostSpareTexts) {
        const auto smallest =
            std::min_element(s_spareTexts.begin(), s_spareTexts.end(),
                             [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
        if (smallest->capacity() >= text.capacity())
            return;
        s_spareTexts.erase(smallest);
    }
    s_spareTexts.push_back(std::move(text));
}

std::string JsonIo::Write(const std::function<void(JsonIo&)>& fill, size_t& longest)
{
    // The files of a save run to a few megabytes: most are written without the text having to move, and a file that
    // grows a little from save to save still fits. Each kind of file has its own length, so that a small one does not
    // take the room of the largest.
    Writing writing{TakeText(longest > 0 ? longest + longest / 8 : 0)};
    JsonIo io(writing);
    fill(io);
    if (writing.text.empty())
        writing.text = "null";
    longest = std::max(longest, writing.text.size());
    return std::move(writing.text);
}

void JsonIo::Read(std::string_view text, const std::function<void(JsonIo&)>& take,
                  std::span<const std::string_view> unread)
{
    try {
        Tree root;
        TreeBuilder builder(root, unread);
        Tree::sax_parse(text, &builder);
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

std::vector<std::pair<const std::string*, std::optional<JsonIo>>> JsonIo::Members()
{
    std::vector<std::pair<const std::string*, std::optional<JsonIo>>> members;
    members.reserve(_node->size());
    for (auto& [name, value] : _node->get_ref<Tree::object_t&>()) {
        if (name != kTypeMember)
            members.emplace_back(&name, value.is_null() ? std::nullopt : std::optional<JsonIo>(JsonIo(value, true)));
    }
    return members;
}

std::vector<JsonIo> JsonIo::Items()
{
    Tree& values = _node->is_object() ? _node->at(kValuesMember) : *_node;
    Require(values.is_array(), "list");

    std::vector<JsonIo> items;
    for (Tree& value : values)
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

void JsonIo::WriteIsoDate(Date date)
{
    // A market file holds thousands of dates: the text of a year of four digits goes in without the pattern.
    const Date::Civil civil = date.ToCivil();
    if (civil.year > 9999)
        return WriteText(date.ToIsoString());
    char text[] = R"("0000-00-00T00:00:00")";
    const auto digits = [&](size_t at, int number, int count) {
        for (int digit = count - 1; digit >= 0; --digit, number /= 10)
            text[at + static_cast<size_t>(digit)] = static_cast<char>('0' + number % 10);
    };
    digits(1, civil.year, 4);
    digits(6, civil.month, 2);
    digits(9, civil.day, 2);
    _text->append(text, sizeof text - 1);
}

void JsonIo::Value(Date& field)
{
    if (!_reading) {
        WriteIsoDate(field);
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

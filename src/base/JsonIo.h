#pragma once

#include "base/Bytes.h"
#include "base/Date.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

/// The name of a member. One written into the code is looked at once, when it is compiled; one made while a file is
/// written, such as the key of a map, is looked at then (`Made`).
class JsonKey {
public:
    consteval JsonKey(const char* name) : _name(name), _plain(IsPlain(_name)) {}
    static JsonKey Made(std::string_view name);

    std::string_view Name() const { return _name; }
    /// Printable ASCII with nothing to escape, and short enough to go in with its comma, quotes and colon at once.
    bool IsShortAndPlain() const { return _plain; }

    static constexpr size_t kLongestShortName = 60;

private:
    JsonKey(std::string_view name, bool plain) : _name(name), _plain(plain) {}

    static constexpr bool IsPlain(std::string_view name)
    {
        return name.size() <= kLongestShortName && std::ranges::all_of(name, [](char letter) {
                   return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
               });
    }

    std::string_view _name;
    bool _plain;
};

/// Reads or writes a JSON side file through one list of each record's members:
///
///     void Bid::Fields(JsonIo& io)
///     {
///         io.TypeName("Bid");
///         io.Member("playerID", playerID);
///         io.Member("rejectees", rejectees);
///     }
///
/// A member may be a number, flag, enumeration, text, `Date`, a record with `Fields(JsonIo&)`, or a `vector`, `map`,
/// `optional` or `shared_ptr` of those. Members that are 0, false, empty text or null are left out, and an absent
/// member reads as such. A list is an object with "$type" and "$values". Reading throws `ReadError`.
class JsonIo {
public:
    bool IsReading() const { return _reading; }

    /// Written as "$type", and ignored when reading.
    void TypeName(const char* name);

    template <class T>
    void Member(JsonKey name, T& field)
    {
        if (!_reading) {
            if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) {
                // Most members are whole numbers: the name and the digits go in at once.
                if (field != T{})
                    WriteNumberMember(name, static_cast<int64_t>(field));
            } else if (!IsDefault(field))
                WriteMember(name, field);
            return;
        }
        if (auto child = Child(std::string(name.Name())))
            child->Value(field);
        else if constexpr (std::is_move_assignable_v<T>)
            field = T{};
    }

    /// Writing only: a member whose value's text was made beforehand with `WriteValue`, such as a record that a file
    /// holds many times over, or that changes little from one file to the next.
    void MadeMember(JsonKey name, std::string_view valueText)
    {
        WriteKey(name);
        _text->append(valueText);
    }

    /// Writing only: how long the text written so far is.
    size_t WrittenSize() const { return _text->size(); }

    /// Writes members through `fill` after what `text` holds, as the next members of an object whose text it opens.
    template <class Fill>
    static void AppendMembers(std::string& text, Fill&& fill)
    {
        Writing writing{std::move(text)};
        JsonIo io(writing);
        fill(io);
        text = std::move(writing.text);
    }

    /// Replaces `text` with the text that a member holding `value` has after its name.
    template <class T>
    static void WriteValue(T& value, std::string& text)
    {
        text.clear();
        Writing writing{std::move(text)};
        JsonIo io(writing);
        io.WriteSlot(value);
        text = std::move(writing.text);
    }

    /// An enumeration whose values run from 0 to `last`; reading any other fails.
    template <class Enum>
    void Member(JsonKey name, Enum& field, Enum last)
    {
        Member(name, field);
        Require(field >= Enum{} && field <= last, name.Name());
    }

    /// A map whose keys have texts of their own. `keyFromText` returns an `optional`.
    template <class Key, class Item>
    void Member(JsonKey name, std::map<Key, Item>& map, auto keyToText, auto keyFromText)
    {
        if (!_reading) {
            WriteKey(name);
            Map(map, keyToText, keyFromText);
        } else if (auto child = Child(std::string(name.Name())))
            child->Map(map, keyToText, keyFromText);
        else
            map.clear();
    }

    /// When reading, fails the read unless the condition holds. `what` names the member.
    void Require(bool valid, std::string_view what) const;

    /// Keeps the memory of a text that was written out, for the next `ToJSON` of about its length: a save writes the
    /// same few files each time, the market's of a megabyte or two, and memory taken afresh costs more to touch than
    /// to fill.
    static void GiveBack(std::string text);

    template <class T>
    static std::string ToJSON(T& root)
    {
        // The longest text of each kind of file, which the next text of its kind is likely to be near.
        static size_t s_longest = 0;
        return Write([&](JsonIo& io) { io.Value(root); }, s_longest);
    }

    /// `unread` names members that no record reads, wherever they stand: the reading spares their values.
    template <class T>
    static T FromJSON(std::string_view text, std::span<const std::string_view> unread = {})
    {
        T root{};
        const auto take = [&](JsonIo& io) { io.Value(root); };
        Read(text, take, unread);
        return root;
    }

private:
    /// A file that is read is parsed into a tree whose objects are sorted by their members' names, so that each member
    /// is found without a search through its object; the order of the members in the file matters to nothing read.
    using Tree = nlohmann::json;
    JsonIo(Tree& node, bool reading) : _node(&node), _reading(reading) {}
    /// The text being written.
    struct Writing {
        std::string text;
    };

    /// Writing goes straight into the text, in the order of the members, as the parser's own writer would put it.
    explicit JsonIo(Writing& writing) : _reading(false), _writing(&writing), _text(&writing.text) {}

    /// The text starts with room for a little more than `longest`, which it then raises to its own length if longer.
    static std::string Write(const std::function<void(JsonIo&)>& fill, size_t& longest);
    static void Read(std::string_view text, const std::function<void(JsonIo&)>& take,
                     std::span<const std::string_view> unread);

    /// When reading, nothing for a member that is absent or null.
    std::optional<JsonIo> Child(const std::string& name);
    /// Each member but the type's, with its value; null for a member that is null.
    std::vector<std::pair<const std::string*, std::optional<JsonIo>>> Members();
    std::vector<JsonIo> Items();
    bool IsNull() const;
    void BeginObject();

    template <class T>
    static bool IsDefault(const T& field)
    {
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Date>)
            return field == T{};
        else if constexpr (requires { *field; })
            return !field;
        else
            return false;
    }

    /// The name of the next member, after a comma unless it is the first of its object.
    void WriteKey(JsonKey name);
    void WriteNumberMember(JsonKey name, int64_t number);
    /// A whole number in a list, after a comma unless it is the first.
    void WriteNumberItem(int64_t number, bool first);
    /// A comma unless the next item or member is the first of its list or object.
    void Separate();
    void WriteText(std::string_view text);
    /// "yyyy-MM-ddT00:00:00", as `Date::ToIsoString` gives it.
    void WriteIsoDate(Date date);
    void EndObject() { *_text += '}'; }

    /// A value that writes nothing, such as an empty pointer in a list, stands as null.
    template <class T>
    void WriteSlot(T& field)
    {
        const size_t before = _text->size();
        Value(field);
        if (_text->size() == before)
            *_text += "null";
    }

    template <class T>
    void WriteMember(JsonKey name, T& field)
    {
        WriteKey(name);
        WriteSlot(field);
    }

    void Value(bool& field);
    void Value(int64_t& field);
    void Value(float& field);
    void Value(std::string& field);
    void Value(Date& field);

    template <class T>
    void Value(T& field)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            auto number = static_cast<int64_t>(field);
            Value(number);
            field = static_cast<T>(number);
            Require(static_cast<int64_t>(field) == number, "number");
        } else {
            BeginObject();
            field.Fields(*this);
            if (!_reading)
                EndObject();
        }
    }

    template <class T>
    void Value(std::shared_ptr<T>& field)
    {
        if (_reading)
            field = IsNull() ? nullptr : std::make_shared<T>();
        if (field)
            Value(*field);
    }

    template <class T>
    void Value(std::optional<T>& field)
    {
        if (_reading)
            field = IsNull() ? std::nullopt : std::optional<T>(std::in_place);
        if (field)
            Value(*field);
    }

    template <class T>
    void Value(std::vector<T>& list)
    {
        if (!_reading) {
            *_text += R"({"$type":"List","$values":[)";
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                for (size_t i = 0; i < list.size(); ++i)
                    WriteNumberItem(static_cast<int64_t>(list[i]), i == 0);
            } else {
                for (T& item : list) {
                    Separate();
                    WriteSlot(item);
                }
            }
            *_text += "]}";
            return;
        }
        std::vector<JsonIo> items = Items();
        if (_reading) {
            list.clear();
            list.resize(items.size());
        }
        for (size_t i = 0; i < items.size(); ++i) {
            if constexpr (!requires(T item) { item.has_value(); }) // Only an `optional` item may be null.
                Require(!items[i].IsNull(), "list item");
            items[i].Value(list[i]);
        }
    }

    template <class Item>
    void Value(std::map<int, Item>& map)
    {
        Map(
            map, [](int key) { return std::to_string(key); }, KeyFromDigits);
    }

    static std::optional<int> KeyFromDigits(const std::string& text);

    template <class Key, class Item>
    void Map(std::map<Key, Item>& map, auto keyToText, auto keyFromText)
    {
        BeginObject();
        TypeName("Dictionary");
        if (!_reading) {
            for (auto& [key, item] : map)
                WriteMember(JsonKey::Made(keyToText(key)), item);
            EndObject();
            return;
        }
        map.clear();
        for (auto& [name, child] : Members()) {
            const auto key = keyFromText(*name);
            Require(key && child, *name);
            child->Value(map[*key]);
        }
    }

    Tree* _node = nullptr;
    bool _reading;
    Writing* _writing = nullptr;
    std::string* _text = nullptr;
};

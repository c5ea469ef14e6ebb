#pragma once

#include "base/Bytes.h"
#include "base/Date.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

/// The most digits of a date's year: a day number is a 32-bit integer, and one below 0 is taken as 0.
inline constexpr size_t kMostYearDigits = [] {
    size_t digits = 1;
    for (int year = Date::FromDayNumber(std::numeric_limits<int>::max()).Year(); year >= 10; year /= 10)
        ++digits;
    return digits;
}();
/// The most bytes of a date as a record stores it: its count, "12/31/" at most and the year.
inline constexpr size_t kMostDateBytes = sizeof(int16_t) + 6 + kMostYearDigits;

/// The date's year, as `Date::Year` gives it, by the shorter road of the records' dates.
int YearOf(Date date);
/// "M/d/yyyy" straight into the buffer, as `RecordIo::DateText` writes it; the unset date is the empty text.
void WriteDateText(ByteWriter& writer, Date date);
/// The same at `at`, where at least `kMostDateBytes` are free; returns the end of what it wrote.
uint8_t* WriteDateText(uint8_t* at, Date date);
/// The text of `prefix` and the year of a set date.
void WriteYearText(ByteWriter& writer, std::string_view prefix, Date date);
/// The same at `at`, where the text's count, the prefix and `kMostYearDigits` are free.
uint8_t* WriteYearText(uint8_t* at, std::string_view prefix, Date date);

/// Reads or writes a binary record through one list of its fields, so that the two cannot drift:
///
///     void Trophy::Fields(RecordIo& io)
///     {
///         io.Text(compID);
///         io.I16(year);
///         io.List<int16_t>(scorers, [&](int& id) { io.I16(id); });
///         io.Require(year > 0, "trophy year");
///     }
///
/// A call names the width on disk; the field may be any integer or enumeration. Reading throws `ReadError`.
class RecordIo {
public:
    explicit RecordIo(ByteReader& reader) : _reader(&reader) {}
    explicit RecordIo(ByteWriter& writer) : _writer(&writer) {}

    bool IsReading() const { return _reader != nullptr; }

    /// Whether an optional block at the end of a record is there to be read. Always true when writing.
    bool HasMore() const { return !_reader || !_reader->AtEnd(); }

    void U8(auto& field) { Number<uint8_t>(field); }
    void I8(auto& field) { Number<int8_t>(field); }
    void I16(auto& field) { Number<int16_t>(field); }
    void U16(auto& field) { Number<uint16_t>(field); }
    void I32(auto& field) { Number<int32_t>(field); }
    void Bool(bool& field) { Number<uint8_t>(field); }
    void F32(float& field) { Number<float>(field); }
    void F64(std::floating_point auto& field) { Number<double>(field); }
    void Text(std::string& field)
    {
        if (_reader)
            field = _reader->ReadText();
        else
            _writer->WriteText(field);
    }
    /// Writing only: a text that the record makes of its fields, in a form of its own.
    void WriteText(std::string_view text) { _writer->WriteText(text); }
    /// A text that is damaged if it is far longer than anybody could type: a career with such a name could not be
    /// saved.
    void Name(std::string& field);

    /// A date as its "M/d/yyyy" text. The empty text is the unset date; any other that does not parse is damage.
    void DateText(Date& field);
    /// Writing only: the text of `prefix` followed by the date's year.
    void YearText(std::string_view prefix, const Date& date) { WriteYearText(*_writer, prefix, date); }

    /// An enumeration in one byte (or `Stored`), which must not lie beyond `last`.
    template <class Stored = uint8_t, class E>
    void Enum(E& field, E last)
    {
        Number<Stored>(field);
        Require(field <= last && static_cast<int>(field) >= 0, "enumeration");
    }

    /// The length of a list. One that is read is checked against the bytes left.
    template <class Stored>
    size_t Length(size_t length)
    {
        if (_writer && length > static_cast<size_t>(std::numeric_limits<Stored>::max()))
            throw std::length_error("A list is too long for a record");
        auto count = static_cast<int64_t>(length);
        Number<Stored>(count);
        Require(!_reader || (count >= 0 && static_cast<size_t>(count) <= _reader->Remaining()), "list length");
        return static_cast<size_t>(count);
    }

    /// A count of width `Stored`, then `itemFields(item)` for each item.
    template <class Stored, class Item>
    void List(std::vector<Item>& items, auto itemFields)
    {
        const size_t count = Length<Stored>(items.size());
        if (_reader) {
            items.clear();
            items.resize(count);
        }
        for (Item& item : items)
            itemFields(item);
    }

    /// A list of records that have `Fields` of their own.
    template <class Stored, class Item>
    void List(std::vector<Item>& items)
    {
        List<Stored>(items, [this](Item& item) { item.Fields(*this); });
    }

    /// When reading, fails the read unless the condition holds. `what` names the field.
    void Require(bool valid, const char* what) const
    {
        if (_reader && !valid)
            Reject(what);
    }

    template <class Stored, class Field>
    void Number(Field& field)
    {
        static_assert(std::is_floating_point_v<Stored> == std::is_floating_point_v<Field>, "Convert reals by hand");
        if (_reader) {
            field = static_cast<Field>(_reader->Read<Stored>());
            // No rule of the game ever makes a NaN or an infinity: one that is read is damage.
            if constexpr (std::is_floating_point_v<Stored>)
                Require(std::isfinite(field), "real");
        } else
            _writer->Write<Stored>(static_cast<Stored>(field));
    }

private:
    [[noreturn]] void Reject(const char* what) const;

    ByteReader* _reader = nullptr;
    ByteWriter* _writer = nullptr;
};

/// The texts that the last file gave a record's dates, one for each of its date fields in their order. A date's text
/// is its day's alone, and most records' dates are the same from one save to the next: a birthday, the start of a
/// contract, the year it ends. The text of a day that is found here is copied, not worked out again.
struct DateTexts {
    /// The most bytes of a kept text, its count included: "12/31/yyyy" or "06/30/yyyy".
    static constexpr size_t kMostBytes = 12;

    struct Kept {
        uint32_t key = 0; ///< The day and the kind of text, 0 for none.
        std::array<uint8_t, kMostBytes> bytes{};
    };

    /// The key of a day's text of a kind, or 0 for a day that is not kept.
    static constexpr uint32_t Key(Date date, uint32_t kind)
    {
        const int day = date.DayNumber();
        return day > 0 && day < (1 << 29) ? static_cast<uint32_t>(day) * 4 + kind : 0;
    }
    static constexpr uint32_t kDate = 1, kContractYear = 2;
};

/// The named fields of a record as a writer takes them, each put in terms of the writer's own `Number` and
/// `WriteText`: `RecordWriter` and `RecordCursor` differ only in where their bytes go.
template <class Writer>
class FieldWriter {
public:
    static constexpr bool IsReading() { return false; }
    static constexpr bool HasMore() { return true; }

    void U8(const auto& field) { Put<uint8_t>(field); }
    void I8(const auto& field) { Put<int8_t>(field); }
    void I16(const auto& field) { Put<int16_t>(field); }
    void U16(const auto& field) { Put<uint16_t>(field); }
    void I32(const auto& field) { Put<int32_t>(field); }
    void Bool(const bool& field) { Put<uint8_t>(field); }
    void F32(const float& field) { Put<float>(field); }
    void F64(const std::floating_point auto& field) { Put<double>(field); }
    void Text(const std::string& field) { Self().WriteText(field); }
    void Name(const std::string& field) { Self().WriteText(field); }

    template <class Stored = uint8_t, class E>
    void Enum(const E& field, E)
    {
        Put<Stored>(field);
    }

    void Require(bool, const char*) const {}

    template <class Stored>
    size_t Length(size_t length)
    {
        if (length > static_cast<size_t>(std::numeric_limits<Stored>::max()))
            throw std::length_error("A list is too long for a record");
        Put<Stored>(length);
        return length;
    }

    template <class Stored, class Item>
    void List(std::vector<Item>& items, auto itemFields)
    {
        Length<Stored>(items.size());
        for (Item& item : items)
            itemFields(item);
    }

private:
    Writer& Self() { return static_cast<Writer&>(*this); }

    template <class Stored, class Field>
    void Put(const Field& field)
    {
        Self().template Number<Stored>(field);
    }
};

/// Writes a record through the same list of fields as `RecordIo`, for the records of which a save writes tens of
/// thousands: with no reader to ask after at each field, a number costs only its store. A record that has
/// `Fields(RecordWriter&)` beside `Fields(RecordIo&)` keeps one list of its fields as a template for both.
class RecordWriter : public FieldWriter<RecordWriter> {
public:
    explicit RecordWriter(ByteWriter& writer) : _writer(writer) {}

    /// The places of the texts of the next record's dates, kept and looked up by `Bounded`.
    void KeepDatesIn(DateTexts::Kept* kept, size_t count)
    {
        _keptDates = kept;
        _keptDatesEnd = kept + count;
    }

    void WriteText(std::string_view text) { _writer.WriteText(text); }
    void DateText(const Date& field) { WriteDateText(_writer, field); }
    void YearText(std::string_view prefix, const Date& date) { WriteYearText(_writer, prefix, date); }

    template <class Stored, class Field>
    void Number(const Field& field)
    {
        static_assert(std::is_floating_point_v<Stored> == std::is_floating_point_v<Field>, "Convert reals by hand");
        _writer.Write<Stored>(static_cast<Stored>(field));
    }

    /// Writes a record at once: `fields(io)`, the record's list of fields for any writer, is gone through first with a
    /// `RecordBound` and then with a `RecordCursor`. The caller is to be built with `[[gnu::flatten]]`, so that the
    /// cursor's place never leaves a register for memory that the record's bytes could be taken to overwrite.
    template <class Fields>
    void Bounded(Fields fields);

private:
    ByteWriter& _writer;
    DateTexts::Kept* _keptDates = nullptr;
    DateTexts::Kept* _keptDatesEnd = nullptr;
};

/// Goes through a record's list of fields as a writer would, and adds up the most bytes that each can take. The sum
/// is known once the texts' lengths are: every other field has a width of its own.
class RecordBound {
public:
    static constexpr bool IsReading() { return false; }
    static constexpr bool HasMore() { return true; }

    void U8(const auto&) { _most += sizeof(uint8_t); }
    void I8(const auto&) { _most += sizeof(int8_t); }
    void I16(const auto&) { _most += sizeof(int16_t); }
    void U16(const auto&) { _most += sizeof(uint16_t); }
    void I32(const auto&) { _most += sizeof(int32_t); }
    void Bool(const bool&) { _most += sizeof(uint8_t); }
    void F32(const float&) { _most += sizeof(float); }
    void F64(const std::floating_point auto&) { _most += sizeof(double); }
    void Text(const std::string& field) { _most += sizeof(int16_t) + field.size(); }
    void WriteText(std::string_view text) { _most += sizeof(int16_t) + text.size(); }
    void Name(const std::string& field) { Text(field); }
    void DateText(const Date&) { _most += kMostDateBytes; }
    void YearText(std::string_view prefix, const Date&) { _most += sizeof(int16_t) + prefix.size() + kMostYearDigits; }

    template <class Stored = uint8_t, class E>
    void Enum(const E&, E)
    {
        _most += sizeof(Stored);
    }

    void Require(bool, const char*) const {}

    template <class Stored>
    size_t Length(size_t length)
    {
        _most += sizeof(Stored);
        return length;
    }

    template <class Stored, class Item>
    void List(std::vector<Item>& items, auto itemFields)
    {
        Length<Stored>(items.size());
        for (Item& item : items)
            itemFields(item);
    }

    template <class Stored, class Field>
    void Number(const Field&)
    {
        _most += sizeof(Stored);
    }

    size_t Most() const { return _most; }

private:
    size_t _most = 0;
};

/// Writes a record's fields one after another from a place where the room for all of them is claimed already, as
/// `RecordBound` counts it: no field asks whether it fits. Its place must stay in a register, so whatever writes
/// through it sees all of it (`RecordWriter::Bounded`).
class RecordCursor : public FieldWriter<RecordCursor> {
public:
    explicit RecordCursor(uint8_t* at, DateTexts::Kept* keptDates = nullptr, DateTexts::Kept* keptDatesEnd = nullptr)
        : _at(at), _kept(keptDates), _keptEnd(keptDatesEnd)
    {}

    /// Throws `std::length_error` for a text of more than 32,767 bytes.
    void WriteText(std::string_view text)
    {
        if (text.size() > ByteWriter::kLongestText)
            ByteWriter::TooLong();
        const auto length = static_cast<int16_t>(text.size());
        std::memcpy(_at, &length, sizeof length);
        if (!text.empty())
            std::memcpy(_at + sizeof length, text.data(), text.size());
        _at += sizeof length + text.size();
    }
    void DateText(const Date& field)
    {
        if (!Copied(DateTexts::Key(field, DateTexts::kDate)))
            Keep(DateTexts::Key(field, DateTexts::kDate), WriteDateText(_at, field));
    }
    void YearText(std::string_view prefix, const Date& date)
    {
        // Only the contract's end is kept: the text is the year's with the prefix that it always has.
        if (prefix != "06/30/")
            _at = WriteYearText(_at, prefix, date);
        else if (!Copied(DateTexts::Key(date, DateTexts::kContractYear)))
            Keep(DateTexts::Key(date, DateTexts::kContractYear), WriteYearText(_at, prefix, date));
    }

    template <class Stored, class Field>
    void Number(const Field& field)
    {
        static_assert(std::is_floating_point_v<Stored> == std::is_floating_point_v<Field>, "Convert reals by hand");
        const auto value = static_cast<Stored>(field);
        std::memcpy(_at, &value, sizeof value);
        _at += sizeof value;
    }

    uint8_t* At() const { return _at; }

private:
    /// Copies the kept text of the key, if it is the one that the next kept place holds. Every date's room is at least
    /// as long as a kept text, so the whole of one is copied, and the cursor moves on by its length.
    bool Copied(uint32_t key)
    {
        static_assert(kMostDateBytes >= DateTexts::kMostBytes);
        if (_kept == _keptEnd || _kept->key != key || key == 0)
            return false;
        std::memcpy(_at, _kept->bytes.data(), DateTexts::kMostBytes);
        int16_t length;
        std::memcpy(&length, _at, sizeof length);
        _at += sizeof length + static_cast<size_t>(length);
        ++_kept;
        return true;
    }
    /// Moves on past the text just written at the cursor, and keeps it in the next kept place if it fits.
    void Keep(uint32_t key, uint8_t* end)
    {
        if (_kept != _keptEnd) {
            const auto size = static_cast<size_t>(end - _at);
            _kept->key = size <= DateTexts::kMostBytes ? key : 0;
            if (_kept->key != 0)
                std::memcpy(_kept->bytes.data(), _at, size);
            ++_kept;
        }
        _at = end;
    }

    uint8_t* _at;
    DateTexts::Kept* _kept;
    DateTexts::Kept* _keptEnd;
};

template <class Fields>
void RecordWriter::Bounded(Fields fields)
{
    RecordBound bound;
    fields(bound);
    const size_t most = bound.Most();
    uint8_t* const start = _writer.Claim(most);
    RecordCursor cursor(start, std::exchange(_keptDates, nullptr), std::exchange(_keptDatesEnd, nullptr));
    fields(cursor);
    // The bound is worked out from the same list of fields, so this cannot happen; if it ever did, memory beyond the
    // buffer is gone already, and nothing after it could be trusted.
    if (cursor.At() > start + most) [[unlikely]]
        std::abort();
    _writer.GiveBack(cursor.At());
}

/// The bytes of one record.
Bytes Serialize(auto& record)
{
    ByteWriter writer;
    RecordIo io(writer);
    record.Fields(io);
    return writer.Release();
}

/// Reads one record from the start of the data, and returns the position after it.
size_t Deserialize(auto& record, ByteSpan data)
{
    ByteReader reader(data);
    RecordIo io(reader);
    record.Fields(io);
    return reader.Position();
}

/*
 * Builds expected record bytes independently of any field list: calls chain because each returns
 * the object, and all of them append to one writer in call order.
 */
#pragma once

#include "base/RecordIo.h"

#include <initializer_list>

// The bytes of a record, laid out value by value to check a field list against.
class HandLaidRecord {
public:
    HandLaidRecord& I8(std::initializer_list<int> values) { return Put<int8_t>(values); }
    HandLaidRecord& I16(std::initializer_list<int> values) { return Put<int16_t>(values); }
    HandLaidRecord& I32(std::initializer_list<int> values) { return Put<int32_t>(values); }
    HandLaidRecord& F32(float value) { return Put<float>({value}); }
    HandLaidRecord& Zeros(std::size_t count) { return Raw(Bytes(count)); }
    HandLaidRecord& Block(auto record) { return Raw(Serialize(record)); }

    HandLaidRecord& Text(std::initializer_list<std::string_view> texts)
    {
        // Each text is preceded by its length in bytes, not letters: in UTF-8, "Åsby Town" has
        // nine letters but a length of 10.
        for (std::string_view text : texts)
            I16({static_cast<int>(text.size())}).Raw(AsBytes(text));
        return *this;
    }

    HandLaidRecord& Raw(ByteSpan bytes)
    {
        _writer.Append(bytes);
        return *this;
    }

    // The result is a copy, so it outlives a local or temporary record.
    Bytes Data() const { return {_writer.Data().begin(), _writer.Data().end()}; }

private:
    template <class Stored, class Value = float>
    HandLaidRecord& Put(std::initializer_list<Value> values)
    {
        // The cast narrows without complaint, so I8 given 200 stores the byte for -56.
        for (Value value : values)
            _writer.Write<Stored>(static_cast<Stored>(value));
        return *this;
    }

    ByteWriter _writer;
};

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little, "Records are little-endian and copied as they lie");

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Data that is cut short or makes no sense.
struct ReadError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Walks over bytes that it does not own, and throws `ReadError` sooner than pass their end.
class ByteReader {
public:
    explicit ByteReader(ByteSpan data) : _data(data) {}

    template <class Number>
    Number Read()
    {
        Number value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// A signed 16-bit byte count and that much UTF-8; a count below 1 is the empty text.
    std::string ReadText();
    ByteSpan Take(size_t count);

    size_t Position() const { return _position; }
    size_t Remaining() const { return _data.size() - _position; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    ByteSpan _data;
    size_t _position = 0;
};

class ByteWriter {
public:
    template <class Number>
    void Write(std::type_identity_t<Number> value)
    {
        std::memcpy(Extend(sizeof value), &value, sizeof value);
    }

    /// Throws `std::length_error` for a text of more than 32,767 bytes.
    void WriteText(std::string_view text);
    void Append(ByteSpan bytes);

    const Bytes& Data() const;
    Bytes Release();

private:
    /// Where the next `count` bytes go.
    uint8_t* Extend(size_t count)
    {
        if (_data.size() < _written + count)
            _data.resize(2 * (_written + count));
        _written += count;
        return _data.data() + _written - count;
    }

    /// Longer than what has been written, so that most writes need not grow it, until somebody asks to see it.
    mutable Bytes _data;
    size_t _written = 0;
};

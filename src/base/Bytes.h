#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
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

/// Appends to a buffer that it grows by itself and never fills with zeros first.
class ByteWriter {
public:
    template <class Number>
    void Write(std::type_identity_t<Number> value)
    {
        std::memcpy(Extend(sizeof value), &value, sizeof value);
    }

    /// Throws `std::length_error` for a text of more than 32,767 bytes.
    void WriteText(std::string_view text);
    void Append(ByteSpan bytes)
    {
        if (!bytes.empty())
            std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
    }
    /// Room for that many bytes in all, so that a file whose length is known about need not move as it grows.
    void Reserve(size_t length);

    ByteSpan Data() const { return {_buffer.get(), _written}; }
    /// What has been written, and an empty writer.
    Bytes Release();

private:
    /// Where the next `count` bytes go.
    uint8_t* Extend(size_t count)
    {
        if (_capacity - _written < count)
            Reserve(std::max(2 * _capacity, _written + count));
        _written += count;
        return _buffer.get() + _written - count;
    }

    std::unique_ptr<uint8_t[]> _buffer;
    size_t _capacity = 0;
    size_t _written = 0;
};

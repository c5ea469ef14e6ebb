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
#include <utility>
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
    ByteSpan Take(size_t count)
    {
        if (count > Remaining()) [[unlikely]]
            EndsEarly(count);
        _position += count;
        return _data.subspan(_position - count, count);
    }

    size_t Position() const { return _position; }
    size_t Remaining() const { return _data.size() - _position; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    [[noreturn]] void EndsEarly(size_t count) const;

    ByteSpan _data;
    size_t _position = 0;
};

/// A buffer and how much of it holds bytes, as a writer hands it over to be kept.
struct ByteMemory {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    size_t capacity = 0;

    ByteSpan Data() const { return {bytes.get(), size}; }
};

/// Appends to a buffer that it grows by itself and never fills with zeros first.
class ByteWriter {
public:
    ByteWriter() = default;
    ByteWriter(ByteWriter&& other) noexcept { *this = std::move(other); }
    ByteWriter& operator=(ByteWriter&& other) noexcept
    {
        _buffer = std::move(other._buffer);
        _at = std::exchange(other._at, nullptr);
        _end = std::exchange(other._end, nullptr);
        return *this;
    }

    template <class Number>
    void Write(std::type_identity_t<Number> value)
    {
        std::memcpy(Claim(sizeof value), &value, sizeof value);
    }

    /// The most bytes that a text of a record may have: its count is a signed 16-bit number.
    static constexpr size_t kLongestText = 32'767;

    /// Throws `std::length_error` for a text of more than 32,767 bytes.
    void WriteText(std::string_view text)
    {
        if (text.size() > kLongestText)
            TooLong();
        uint8_t* at = Claim(sizeof(int16_t) + text.size());
        const auto length = static_cast<int16_t>(text.size());
        std::memcpy(at, &length, sizeof length);
        if (!text.empty())
            std::memcpy(at + sizeof length, text.data(), text.size());
    }
    void Append(ByteSpan bytes)
    {
        if (!bytes.empty())
            std::memcpy(Claim(bytes.size()), bytes.data(), bytes.size());
    }
    /// Room for that many bytes in all, so that a file whose length is known about need not move as it grows.
    void Reserve(size_t length);

    /// The next `count` bytes of the buffer, for the caller to fill in.
    uint8_t* Claim(size_t count)
    {
        if (static_cast<size_t>(_end - _at) < count)
            Grow(count);
        uint8_t* at = _at;
        _at += count;
        return at;
    }
    /// Gives back what the last claim did not use: `end` is where its writing stopped.
    void GiveBack(uint8_t* end) { _at = end; }

    ByteSpan Data() const { return {_buffer.get(), Size()}; }
    /// How many bytes the buffer holds room for, those written included.
    size_t Capacity() const { return static_cast<size_t>(_end - _buffer.get()); }
    /// Forgets what was written but keeps the buffer, whose memory the next use finds ready.
    void Clear() { _at = _buffer.get(); }
    /// What has been written, and an empty writer.
    Bytes Release();
    /// What has been written, in the memory it was written in, for `other`'s memory, into which the writer goes on
    /// from its start.
    ByteMemory Exchange(ByteMemory other)
    {
        const size_t size = Size(), capacity = static_cast<size_t>(_end - _buffer.get());
        ByteMemory written{std::move(_buffer), size, capacity};
        _buffer = std::move(other.bytes);
        _at = _buffer.get();
        _end = _at + (_buffer ? other.capacity : 0);
        return written;
    }

    [[noreturn]] static void TooLong();

private:
    size_t Size() const { return static_cast<size_t>(_at - _buffer.get()); }
    void Grow(size_t count);

    std::unique_ptr<uint8_t[]> _buffer;
    uint8_t* _at = nullptr;  ///< Where the next byte goes.
    uint8_t* _end = nullptr; ///< The end of the buffer.
};

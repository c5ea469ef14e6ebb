/*
 * Holds the less frequent work of the reader and the writer: reporting errors, reading texts, and
 * moving the writer's bytes to a larger buffer or out of it.
 */
#include "base/Bytes.h"

#include "base/Format.h"
#include "base/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

void ByteReader::EndsEarly(size_t count) const
{
    throw ReadError(Utils::StringFormat("The data ends early: {0} bytes are needed at byte {1}, and {2} are left",
                                        count, _position, Remaining()));
}

std::string ByteReader::ReadText()
{
    const int length = Read<int16_t>();
    return length > 0 ? Utf8::Repair(AsText(Take(length))) : std::string();
}

void ByteWriter::TooLong()
{
    throw std::length_error("A text is too long for a record");
}

// Never shrinks. Growing moves the bytes, so pointers from earlier claims no longer hold.
void ByteWriter::Reserve(size_t length)
{
    const size_t capacity = static_cast<size_t>(_end - _buffer.get());
    if (length <= capacity)
        return;
    const size_t written = Size();
    auto larger = std::make_unique_for_overwrite<uint8_t[]>(length);
    if (written > 0)
        std::memcpy(larger.get(), _buffer.get(), written);
    _buffer = std::move(larger);
    _at = _buffer.get() + written;
    _end = _buffer.get() + length;
}

void ByteWriter::Grow(size_t count)
{
    // Doubling keeps many small appends cheap, and the sum covers a large one: with 90 of 100
    // bytes written, a claim of 300 reserves 390.
    const size_t capacity = static_cast<size_t>(_end - _buffer.get());
    Reserve(std::max(2 * capacity, Size() + count));
}

Bytes ByteWriter::Release()
{
    Bytes bytes(_buffer.get(), _buffer.get() + Size());
    _buffer.reset();
    _at = _end = nullptr;
    return bytes;
}

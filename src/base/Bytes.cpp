#include "base/Bytes.h"

#include "base/Format.h"
#include "base/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

ByteSpan ByteReader::Take(size_t count)
{
    if (count > Remaining()) {
        throw ReadError(Utils::StringFormat("The data ends early: {0} bytes are needed at byte {1}, and {2} are left",
                                            count, _position, Remaining()));
    }
    _position += count;
    return _data.subspan(_position - count, count);
}

std::string ByteReader::ReadText()
{
    const int length = Read<int16_t>();
    return length > 0 ? Utf8::Repair(AsText(Take(length))) : std::string();
}

void ByteWriter::WriteText(std::string_view text)
{
    if (text.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        throw std::length_error("A text is too long for a record");
    Write<int16_t>(static_cast<int16_t>(text.size()));
    Append(AsBytes(text));
}

void ByteWriter::Reserve(size_t length)
{
    if (length <= _capacity)
        return;
    auto larger = std::make_unique_for_overwrite<uint8_t[]>(length);
    if (_written > 0)
        std::memcpy(larger.get(), _buffer.get(), _written);
    _buffer = std::move(larger);
    _capacity = length;
}

Bytes ByteWriter::Release()
{
    Bytes bytes(_buffer.get(), _buffer.get() + _written);
    _buffer.reset();
    _capacity = _written = 0;
    return bytes;
}

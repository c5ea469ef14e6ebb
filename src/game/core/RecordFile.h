#pragma once

#include "base/RecordIo.h"

#include <memory>
#include <vector>

/// A record file is its records back to back, with no header and no count. Throws `ReadError`.
template <class Record>
std::vector<std::unique_ptr<Record>> ReadRecords(ByteSpan bytes)
{
    std::vector<std::unique_ptr<Record>> records;
    ByteReader reader(bytes);
    RecordIo io(reader);
    while (!reader.AtEnd())
        records.emplace_back(std::make_unique<Record>())->Fields(io);
    return records;
}

/// The whole file in one buffer, sized after the last file of its kind so that it is not moved as it grows.
template <class Record>
ByteWriter RecordsOf(const std::vector<Record*>& records)
{
    static size_t s_lastLength = 0;
    ByteWriter writer;
    writer.Reserve(s_lastLength + s_lastLength / 16);
    if constexpr (requires(Record & record, RecordWriter & io) { record.Fields(io); }) {
        RecordWriter io(writer);
        for (Record* record : records)
            record->Fields(io);
    } else {
        RecordIo io(writer);
        for (Record* record : records)
            record->Fields(io);
    }
    s_lastLength = writer.Data().size();
    return writer;
}

template <class Record>
Bytes WriteRecords(const std::vector<Record*>& records)
{
    return RecordsOf(records).Release();
}

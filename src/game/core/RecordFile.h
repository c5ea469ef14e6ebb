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

template <class Record>
Bytes WriteRecords(const std::vector<Record*>& records)
{
    ByteWriter writer;
    RecordIo io(writer);
    for (Record* record : records)
        record->Fields(io);
    return writer.Release();
}

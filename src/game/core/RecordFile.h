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

/// Writes the whole file into the writer, after emptying it.
template <class Record>
void WriteRecordsInto(ByteWriter& writer, const std::vector<Record*>& records)
{
    writer.Clear();
    if constexpr (requires(Record & record, RecordWriter & io) { record.Fields(io); }) {
        RecordWriter io(writer);
        for (Record* record : records)
            record->Fields(io);
    } else {
        RecordIo io(writer);
        for (Record* record : records)
            record->Fields(io);
    }
}

template <class Record>
Bytes WriteRecords(const std::vector<Record*>& records)
{
    ByteWriter writer;
    WriteRecordsInto(writer, records);
    return writer.Release();
}

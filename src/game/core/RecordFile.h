#pragma once

#include "base/RecordIo.h"

#include <algorithm>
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

/// Asks for the memory of the record that the writing reaches some records later. Records lie wherever they were
/// made, so without it most of a file's time is the wait for each record's first bytes.
template <class Record>
void FetchAhead(const std::vector<Record*>& records, size_t index)
{
    constexpr size_t kRecordsAhead = 8;
    constexpr size_t kLine = 64;
    constexpr size_t kMostLines = 8;
    if (index + kRecordsAhead >= records.size())
        return;
    const char* const record = reinterpret_cast<const char*>(records[index + kRecordsAhead]);
    for (size_t line = 0; line < std::min(kMostLines, (sizeof(Record) + kLine - 1) / kLine); ++line)
        __builtin_prefetch(record + line * kLine);
}

/// Writes the whole file into the writer, after emptying it.
template <class Record>
void WriteRecordsInto(ByteWriter& writer, const std::vector<Record*>& records)
{
    writer.Clear();
    if constexpr (requires(Record & record, RecordWriter & io) { record.Fields(io); }) {
        RecordWriter io(writer);
        for (size_t index = 0; index < records.size(); ++index) {
            FetchAhead(records, index);
            records[index]->Fields(io);
        }
    } else {
        RecordIo io(writer);
        for (size_t index = 0; index < records.size(); ++index) {
            FetchAhead(records, index);
            records[index]->Fields(io);
        }
    }
}

template <class Record>
Bytes WriteRecords(const std::vector<Record*>& records)
{
    ByteWriter writer;
    WriteRecordsInto(writer, records);
    return writer.Release();
}

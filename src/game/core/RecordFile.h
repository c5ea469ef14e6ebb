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

/// For records that keep nothing of their own elsewhere.
struct NoPartsApart {
    void operator()(const auto&) const {}
};

/// Writes the whole file into the writer, after emptying it. `fetchParts(record)` may ask for the memory of what a
/// record keeps apart from itself: it is called a few records ahead, once the record's own memory has come.
template <class Record, class FetchParts = NoPartsApart>
void WriteRecordsInto(ByteWriter& writer, const std::vector<Record*>& records, FetchParts fetchParts = {})
{
    constexpr size_t kPartsAhead = 4;
    const auto write = [&](auto& io) {
        for (size_t index = 0; index < records.size(); ++index) {
            FetchAhead(records, index);
            if (index + kPartsAhead < records.size())
                fetchParts(*records[index + kPartsAhead]);
            records[index]->Fields(io);
        }
    };
    writer.Clear();
    if constexpr (requires(Record & record, RecordWriter & io) { record.Fields(io); }) {
        RecordWriter io(writer);
        write(io);
    } else {
        RecordIo io(writer);
        write(io);
    }
}

template <class Record>
Bytes WriteRecords(const std::vector<Record*>& records)
{
    ByteWriter writer;
    WriteRecordsInto(writer, records);
    return writer.Release();
}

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

/// How many of a record's dates a file keeps the texts of: the first `kKeptDates` that it writes.
template <class Record>
constexpr size_t KeptDates()
{
    if constexpr (requires { Record::kKeptDates; })
        return Record::kKeptDates;
    else
        return 0;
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
    const auto write = [&](auto& io, auto beforeRecord) {
        for (size_t index = 0; index < records.size(); ++index) {
            FetchAhead(records, index);
            if (index + kPartsAhead < records.size())
                fetchParts(*records[index + kPartsAhead]);
            beforeRecord(io, index);
            records[index]->Fields(io);
        }
    };
    writer.Clear();
    if constexpr (requires(Record & record, RecordWriter & io) { record.Fields(io); }) {
        // The texts of the dates that each place of the file held last time. A text is its day's alone, so a record
        // that has moved to another place finds the wrong ones and writes its own.
        constexpr size_t kDates = KeptDates<Record>();
        thread_local std::vector<DateTexts::Kept> t_dates;
        t_dates.resize(records.size() * kDates);
        DateTexts::Kept* const dates = t_dates.data();
        RecordWriter io(writer);
        write(io, [&](RecordWriter& each, size_t index) { each.KeepDatesIn(dates + index * kDates, kDates); });
    } else {
        RecordIo io(writer);
        write(io, [](RecordIo&, size_t) {});
    }
}

template <class Record>
Bytes WriteRecords(const std::vector<Record*>& records)
{
    ByteWriter writer;
    WriteRecordsInto(writer, records);
    return writer.Release();
}

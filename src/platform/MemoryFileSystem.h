#pragma once

#include "platform/FileSystem.h"

#include <map>
#include <set>
#include <vector>

/// Storage that lasts as long as the object, for runs that should leave nothing behind. It can be made to fail.
class MemoryFileSystem final : public FileSystem {
public:
    using FileSystem::Read;
    bool Exists(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    FileBytes View(const std::string& path, size_t limit) override;
    void Write(const std::string& path, ByteSpan bytes) override;
    void WriteFrom(const std::string& path, ByteWriter& writer) override;
    void Lend(ByteWriter& writer, size_t length) override;
    void CreateFolder(const std::string& path) override;
    void Remove(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::string& path) override;
    bool WaitsForStorage() const override { return false; }

    /// Lets that many more operations change the storage; every later one fails, as on a full disk.
    void FailAfter(int changes) { _changesUntilFailure = changes; }
    void StopFailing() { _changesUntilFailure.reset(); }

private:
    struct File {
        ByteMemory memory;
        int writeNumber = 0;
    };

    void CountChange(const std::string& path);
    /// Fails unless the file's folder is there; returns the file's normal name.
    std::string CheckFolder(const std::string& path) const;
    /// Puts the memory in place of the file's, which is kept for another.
    void Replace(const std::string& name, ByteMemory memory);
    /// The memory of a file that is gone, for the next file of about its size: a save replaces every file of its
    /// folder, and memory taken afresh each time would cost more than the copy. Emptying a folder gives back the spares
    /// that were left.
    void KeepSpare(ByteMemory memory);
    /// Empty, with room for that many bytes: a spare's, or memory taken afresh.
    ByteMemory TakeSpare(size_t length);

    static constexpr size_t kMostSpares = 12;
    /// Memory beyond its bytes that a file may keep, whatever its size.
    static constexpr size_t kSmallFile = 4096;

    std::map<std::string, File> _files;
    std::set<std::string> _folders;
    std::vector<ByteMemory> _spares;
    std::optional<int> _changesUntilFailure;
    int _writes = 0;
};

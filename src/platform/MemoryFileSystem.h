#pragma once

#include "platform/FileSystem.h"

#include <map>
#include <set>
#include <vector>

/// Storage that lasts as long as the object, for runs that should leave nothing behind. It can be made to fail.
class MemoryFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    void Write(const std::string& path, ByteSpan bytes) override;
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
        Bytes bytes;
        int writeNumber = 0;
    };

    void CountChange(const std::string& path);
    /// The memory of a file that is gone, for the next file of about its size: a save replaces every file of its
    /// folder, and memory taken afresh each time would cost more than the copy.
    void KeepSpare(Bytes bytes);
    /// Empty, with room for that many bytes when a spare has it.
    Bytes TakeSpare(size_t length);

    static constexpr size_t kMostSpares = 12;

    std::map<std::string, File> _files;
    std::set<std::string> _folders;
    std::vector<Bytes> _spares;
    std::optional<int> _changesUntilFailure;
    int _writes = 0;
};

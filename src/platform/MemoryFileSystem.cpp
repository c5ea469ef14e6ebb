#include "platform/MemoryFileSystem.h"

#include <cstring>
#include <filesystem>

namespace {

std::string Normal(const std::string& path)
{
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    return (normal.has_filename() ? normal : normal.parent_path()).string();
}

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(Normal(path)).parent_path().string();
}

} // namespace

bool MemoryFileSystem::Exists(const std::string& path)
{
    return _files.contains(Normal(path)) || _folders.contains(Normal(path));
}

bool MemoryFileSystem::IsFolder(const std::string& path)
{
    return _folders.contains(Normal(path));
}

Bytes MemoryFileSystem::Read(const std::string& path)
{
    const auto found = _files.find(Normal(path));
    if (found == _files.end())
        throw FileError(path + ": No such file");
    const ByteSpan bytes = found->second.memory.Data();
    return Bytes(bytes.begin(), bytes.end());
}

FileBytes MemoryFileSystem::View(const std::string& path, size_t limit)
{
    const auto found = _files.find(Normal(path));
    if (found == _files.end())
        throw FileError(path + ": No such file");
    const ByteSpan bytes = found->second.memory.Data();
    if (bytes.size() > limit)
        return FileSystem::View(path, limit);
    return {{}, bytes};
}

void MemoryFileSystem::Write(const std::string& path, ByteSpan bytes)
{
    CountChange(path);
    const std::string name = CheckFolder(path);
    const auto found = _files.find(name);
    if (found != _files.end() && found->second.memory.capacity >= bytes.size()) {
        // Within its memory the copy cannot fail.
        if (!bytes.empty())
            std::memcpy(found->second.memory.bytes.get(), bytes.data(), bytes.size());
        found->second.memory.size = bytes.size();
        found->second.writeNumber = ++_writes;
        return;
    }
    ByteMemory copy = TakeSpare(bytes.size());
    if (!bytes.empty())
        std::memcpy(copy.bytes.get(), bytes.data(), bytes.size());
    copy.size = bytes.size();
    Replace(name, std::move(copy));
}

void MemoryFileSystem::WriteFrom(const std::string& path, ByteWriter& writer)
{
    CountChange(path);
    const std::string name = CheckFolder(path);
    ByteMemory written = writer.Exchange({});
    // A writer that grew by doubling may hold far more memory than its bytes: they are copied into memory of their
    // size, which the next save lends to the writer again.
    if (written.capacity - written.size > written.size / 4 + kSmallFile) {
        ByteMemory fitting = TakeSpare(written.size);
        if (written.size > 0)
            std::memcpy(fitting.bytes.get(), written.bytes.get(), written.size);
        fitting.size = written.size;
        written = std::move(fitting);
    }
    Replace(name, std::move(written));
}

void MemoryFileSystem::Lend(ByteWriter& writer, size_t length)
{
    if (writer.Capacity() >= length || length == 0)
        return;
    // An emptied folder's files are the spares, so a save writes each file into the memory of the one it replaces.
    // What the writer held is forgotten, and its memory kept for another file.
    KeepSpare(writer.Exchange(TakeSpare(length)));
}

std::string MemoryFileSystem::CheckFolder(const std::string& path) const
{
    if (!_folders.contains(FolderOf(path)))
        throw FileError(path + ": No such folder");
    return Normal(path);
}

void MemoryFileSystem::Replace(const std::string& name, ByteMemory memory)
{
    File& file = _files[name];
    KeepSpare(std::move(file.memory));
    file = {std::move(memory), ++_writes};
}

void MemoryFileSystem::CreateFolder(const std::string& path)
{
    CountChange(path);
    for (std::string folder = Normal(path); _folders.insert(folder).second;)
        folder = FolderOf(folder);
}

void MemoryFileSystem::Remove(const std::string& path)
{
    CountChange(path);
    const auto within = [root = Normal(path)](const std::string& name) {
        return name == root || name.starts_with(root + "/");
    };
    // The spares that no file took since a folder was last emptied are not needed for the files written into it
    // again, which this folder's files will be.
    if (_folders.contains(Normal(path)))
        _spares.clear();
    for (auto file = _files.begin(); file != _files.end();) {
        if (!within(file->first)) {
            ++file;
            continue;
        }
        KeepSpare(std::move(file->second.memory));
        file = _files.erase(file);
    }
    std::erase_if(_folders, within);
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to)
{
    Write(to, Read(from));
    _files.erase(Normal(from));
}

std::optional<std::chrono::system_clock::time_point> MemoryFileSystem::LastWriteTime(const std::string& path)
{
    const auto found = _files.find(Normal(path));
    if (found == _files.end())
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(found->second.writeNumber);
}

void MemoryFileSystem::KeepSpare(ByteMemory memory)
{
    if (memory.capacity == 0)
        return;
    if (_spares.size() == kMostSpares)
        _spares.erase(_spares.begin());
    memory.size = 0;
    _spares.push_back(std::move(memory));
}

ByteMemory MemoryFileSystem::TakeSpare(size_t length)
{
    // The smallest that holds it, so that a small file does not take the memory that a large one needs, and none
    // that would hold it twice over.
    auto best = _spares.end();
    for (auto spare = _spares.begin(); spare != _spares.end(); ++spare) {
        if (spare->capacity >= length && spare->capacity <= 2 * length + kSmallFile &&
            (best == _spares.end() || spare->capacity < best->capacity))
            best = spare;
    }
    if (best != _spares.end()) {
        ByteMemory memory = std::move(*best);
        _spares.erase(best);
        return memory;
    }
    // A file grows a little from save to save: room for that lets the next save use the same memory.
    const size_t capacity = length + length / 8;
    return {capacity > 0 ? std::make_unique_for_overwrite<uint8_t[]>(capacity) : nullptr, 0, capacity};
}

void MemoryFileSystem::CountChange(const std::string& path)
{
    if (_changesUntilFailure && (*_changesUntilFailure)-- <= 0)
        throw FileError(path + ": No space left on device");
}

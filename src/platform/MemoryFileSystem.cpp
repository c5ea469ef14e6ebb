#include "platform/MemoryFileSystem.h"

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
    return found->second.bytes;
}

void MemoryFileSystem::Write(const std::string& path, ByteSpan bytes)
{
    CountChange(path);
    if (!_folders.contains(FolderOf(path)))
        throw FileError(path + ": No such folder");
    const std::string name = Normal(path);
    const auto found = _files.find(name);
    if (found != _files.end() && found->second.bytes.capacity() >= bytes.size()) {
        // Within its memory the copy cannot fail.
        found->second.bytes.assign(bytes.begin(), bytes.end());
        found->second.writeNumber = ++_writes;
        return;
    }
    Bytes copy = TakeSpare(bytes.size());
    copy.assign(bytes.begin(), bytes.end());
    if (found != _files.end()) {
        KeepSpare(std::move(found->second.bytes));
        found->second = {std::move(copy), ++_writes};
    } else
        _files.emplace(name, File{std::move(copy), ++_writes});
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
    for (auto file = _files.begin(); file != _files.end();) {
        if (!within(file->first)) {
            ++file;
            continue;
        }
        KeepSpare(std::move(file->second.bytes));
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

void MemoryFileSystem::KeepSpare(Bytes bytes)
{
    if (bytes.capacity() == 0)
        return;
    if (_spares.size() == kMostSpares)
        _spares.erase(_spares.begin());
    _spares.push_back(std::move(bytes));
}

Bytes MemoryFileSystem::TakeSpare(size_t length)
{
    // The smallest that holds it, so that a small file does not take the memory that a large one needs.
    auto best = _spares.end();
    for (auto spare = _spares.begin(); spare != _spares.end(); ++spare) {
        if (spare->capacity() >= length && (best == _spares.end() || spare->capacity() < best->capacity()))
            best = spare;
    }
    Bytes bytes;
    if (best != _spares.end()) {
        bytes = std::move(*best);
        _spares.erase(best);
        return bytes;
    }
    // A file grows a little from save to save: room for that lets the next save use the same memory.
    bytes.reserve(length + length / 8);
    return bytes;
}

void MemoryFileSystem::CountChange(const std::string& path)
{
    if (_changesUntilFailure && (*_changesUntilFailure)-- <= 0)
        throw FileError(path + ": No space left on device");
}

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
    _files[Normal(path)] = {Bytes(bytes.begin(), bytes.end()), ++_writes};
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
    std::erase_if(_files, [&](const auto& file) { return within(file.first); });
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

void MemoryFileSystem::CountChange(const std::string& path)
{
    if (_changesUntilFailure && (*_changesUntilFailure)-- <= 0)
        throw FileError(path + ": No space left on device");
}

/*
 * Implements disk storage on system calls and turns their failures into `FileError`. Reads and
 * writes go through `OpenFile`, which owns a descriptor for one scope. A write goes to a draft
 * beside the target, which is flushed and then renamed over it, with the folder flushed last; in
 * that order a power cut leaves either the old file or the new one whole. The base class builds
 * its limited `Read` and its `View` on the plain `Read`, for storage that does not override them.
 */
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// `errno` is read at each call that leaves out `error`, so such a call must come straight after
// the system call that failed.
[[noreturn]] void Fail(const std::string& path, std::error_code error = {errno, std::generic_category()})
{
    throw FileError(path + ": " + error.message());
}

std::string TooLarge(const std::string& path, uint64_t size, size_t limit)
{
    return path + " holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " that it may";
}

class OpenFile {
public:
    // When this throws, the destructor does not run, so a descriptor of -1 is never closed.
    OpenFile(std::string path, int flags)
        : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
        if (_descriptor < 0)
            Fail(_path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    Bytes ReadAll(size_t limit = SIZE_MAX)
    {
        struct stat status {};
        if (::fstat(_descriptor, &status) != 0)
            Fail(_path);
        if (static_cast<uint64_t>(status.st_size) > limit)
            throw FileTooLarge(TooLarge(_path, status.st_size, limit));
        Bytes bytes(status.st_size);
        // One read may return fewer bytes than asked for, so the loop goes on from `done`. If the
        // file has shrunk since its size was taken, `Progress` throws at the early end instead of
        // letting the loop spin.
        for (size_t done = 0; done < bytes.size();)
            done += Progress(::read(_descriptor, &bytes[done], bytes.size() - done));
        return bytes;
    }

    void RequireRegular()
    {
        struct stat status {};
        if (::fstat(_descriptor, &status) != 0)
            Fail(_path);
        if (!S_ISREG(status.st_mode))
            throw FileError(_path + ": Not a file");
    }

    void WriteAll(ByteSpan bytes)
    {
        while (!bytes.empty())
            bytes = bytes.subspan(Progress(::write(_descriptor, bytes.data(), bytes.size())));
    }

    void Flush()
    {
        if (::fsync(_descriptor) != 0)
            Fail(_path);
    }

private:
    // An interrupted call counts as 0 bytes done, so the caller's loop simply tries again.
    size_t Progress(ssize_t count) const
    {
        if (count == 0)
            Fail(_path, std::make_error_code(std::errc::io_error));
        if (count < 0 && errno != EINTR)
            Fail(_path);
        return count < 0 ? 0 : static_cast<size_t>(count);
    }

    // Must stay declared before `_descriptor`: members are initialised in this order, and `open`
    // reads the path.
    std::string _path;
    int _descriptor;
};

/// A new name is only safe from a power cut once its folder has been flushed too.
void FlushFolderOf(const fs::path& path)
{
    // A trailing slash leaves no file name: "saves/slot/" becomes "saves/slot", so the folder
    // flushed is "saves".
    const fs::path entry = path.has_filename() ? path : path.parent_path();
    OpenFile(entry.has_parent_path() ? entry.parent_path().string() : ".", O_RDONLY | O_DIRECTORY).Flush();
}

} // namespace

Bytes FileSystem::Read(const std::string& path, size_t limit)
{
    Bytes bytes = Read(path);
    if (bytes.size() > limit)
        throw FileTooLarge(TooLarge(path, bytes.size(), limit));
    return bytes;
}

FileBytes FileSystem::View(const std::string& path, size_t limit)
{
    FileBytes file{Read(path, limit), {}};
    file.bytes = file.owned;
    return file;
}

bool DiskFileSystem::Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool DiskFileSystem::IsFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

Bytes DiskFileSystem::Read(const std::string& path)
{
    // Without waiting, so that a pipe or a device put where a file belongs is refused rather than waited on forever.
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular();
    return file.ReadAll();
}

Bytes DiskFileSystem::Read(const std::string& path, size_t limit)
{
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular();
    return file.ReadAll(limit);
}

void DiskFileSystem::Write(const std::string& path, ByteSpan bytes)
{
    const std::string draft = path + ".part";
    try {
        OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Flush();
        Rename(draft, path);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
}

void DiskFileSystem::CreateFolder(const std::string& path)
{
    std::error_code error;
    // True only when something was created; a folder that was there already is neither flushed nor
    // a failure.
    if (fs::create_directories(path, error))
        FlushFolderOf(path);
    if (error)
        Fail(path, error);
}

void DiskFileSystem::Remove(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        Fail(path, error);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail(to);
    FlushFolderOf(to);
}

std::optional<std::chrono::system_clock::time_point> DiskFileSystem::LastWriteTime(const std::string& path)
{
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return std::chrono::file_clock::to_sys(time);
}

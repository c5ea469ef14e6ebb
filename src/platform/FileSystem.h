#pragma once

#include "base/Bytes.h"

#include <chrono>
#include <optional>
#include <string>

struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Thrown by a read whose file is longer than it may be.
struct FileTooLarge : FileError {
    using FileError::FileError;
};

/// A file's bytes as a reader walks them: its own copy, or the storage's bytes, which stay as they are until the file
/// is written again or removed.
struct FileBytes {
    Bytes owned;
    ByteSpan bytes;
};

/// The device's writable storage. An operation that fails throws `FileError`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsFolder(const std::string& path) = 0;
    virtual Bytes Read(const std::string& path) = 0;
    /// Refuses a file longer than `limit` before its bytes take any memory.
    virtual Bytes Read(const std::string& path, size_t limit);
    /// Reads as `Read` does; storage in memory lends its own bytes instead of a copy.
    virtual FileBytes View(const std::string& path, size_t limit);

    /// Replaces the file whole or not at all, and returns once the bytes are safely stored. Its folder must exist.
    virtual void Write(const std::string& path, ByteSpan bytes) = 0;
    /// Writes what `writer` holds, as `Write` does. Storage in memory keeps the writer's memory as the file's and
    /// leaves the writer empty, without memory; on a disk the writer keeps its bytes.
    virtual void WriteFrom(const std::string& path, ByteWriter& writer) { Write(path, writer.Data()); }
    /// Gives a writer with less room than `length` memory of about that size that the storage no longer needs, so
    /// that a file written again over one of its size goes into the memory of the file it replaces. On a disk the
    /// writer keeps its own memory from save to save, and nothing is lent.
    virtual void Lend(ByteWriter& writer, size_t length) { (void)writer, (void)length; }

    virtual void CreateFolder(const std::string& path) = 0;

    /// Deletes a file, or a folder with all that it holds. What is not there is no failure.
    virtual void Remove(const std::string& path) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    virtual std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::string& path) = 0;

    /// Whether a write waits for the device to store the bytes, so that other work can be done meanwhile.
    virtual bool WaitsForStorage() const { return true; }

    std::string ReadText(const std::string& path) { return std::string(AsText(Read(path))); }
    std::string ReadText(const std::string& path, size_t limit) { return std::string(AsText(Read(path, limit))); }
    void WriteText(const std::string& path, std::string_view text) { Write(path, AsBytes(text)); }
};

class DiskFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    Bytes Read(const std::string& path, size_t limit) override;
    void Write(const std::string& path, ByteSpan bytes) override;
    void CreateFolder(const std::string& path) override;
    void Remove(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::string& path) override;
};

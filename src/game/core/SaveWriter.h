#pragma once

#include "base/Bytes.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class SaveManifest;

/// Stores the files of one save while the game's thread makes the next: one thread writes and flushes them in the
/// order that they come, another works out the digest of each for the manifest. `Finish` waits for both, so the
/// manifest that the caller writes after it still vouches only for stored bytes. The threads touch nothing of the
/// game's but the bytes handed over, and the storage, which the game's thread leaves alone until `Finish` returns.
/// Storage that does not wait for a disk is written and digested on the game's thread as each file comes: there threads
/// would have no wait to hide, and their memory would be taken afresh at each save.
class SaveWriter {
public:
    /// Empties the folder, or makes it, before the first file is stored there.
    explicit SaveWriter(std::string folder);
    /// Waits for the threads; a failure that `Finish` did not report is dropped, as the save has failed already.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Hands over a file. `keep` owns the bytes until both threads are done with them. A side file that cannot be
    /// written is logged by its name.
    void Add(std::string_view fileName, ByteSpan bytes, std::shared_ptr<const void> keep, bool sideFile);
    /// Hands over a record file as the writer holds it. The writer is left alone until `Finish` returns, and is to be
    /// cleared before it is written into again: storage in memory keeps its memory and leaves it none, until the
    /// storage lends it some for the next save.
    void Add(std::string_view fileName, ByteWriter& writer);

    /// Waits until every file is stored and digested, and lists them in the manifest. Throws the first failure; the
    /// files after it are not written.
    void Finish(SaveManifest& manifest);

private:
    /// A thread that runs its jobs one at a time in the order given, and none after one fails. Without a thread of its
    /// own it runs each job as it is posted.
    class Lane {
    public:
        explicit Lane(bool threaded);
        ~Lane();
        void Post(std::function<void()> job);
        /// Runs the jobs that the thread has not begun, and waits for the one that it has; the first failure, or none.
        std::exception_ptr Wait();

    private:
        void Run();
        /// With the lock held, no job running and one waiting: runs it with the lock released.
        void RunNext(std::unique_lock<std::mutex>& lock);

        std::mutex _mutex;
        std::condition_variable _wake, _idle;
        std::deque<std::function<void()>> _jobs;
        bool _busy = false, _closing = false;
        std::exception_ptr _failure;
        std::optional<std::thread> _thread;
    };

    struct File {
        std::string name;
        size_t length = 0;
        std::string digest;
        std::shared_ptr<const void> keep;
    };

    std::string _folder;
    /// Filled in by the digests' thread, read once it is idle.
    std::deque<File> _files;
    /// The side file whose writing failed, and why: the writing thread notes it for the game's thread to log.
    std::string _failedSideFile, _sideFileError;
    Lane _writes, _digests;
};

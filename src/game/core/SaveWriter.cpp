/*
 * Stores and digests the files of a save through two job lanes and lists them in a manifest. Each
 * `Add` makes a `File` entry and posts one job to each lane; `Finish` drains both before it reads
 * the entries. A lane's mutex guards its queue and flags but is released while a job runs. A
 * failure stays in its lane, where later jobs are then dropped, and surfaces only through `Wait`.
 */
#include "game/core/SaveWriter.h"

#include "base/Checksum.h"
#include "base/Log.h"
#include "game/core/SaveManifest.h"
#include "platform/Platform.h"

SaveWriter::Lane::Lane(bool threaded)
{
    if (threaded)
        _thread.emplace([this] { Run(); });
}

SaveWriter::Lane::~Lane()
{
    if (!_thread)
        return;
    {
        const std::lock_guard lock(_mutex);
        // Closing does not discard the queue: `Run` returns only once it is empty, so jobs already
        // posted still run unless one has failed.
        _closing = true;
    }
    _wake.notify_one();
    _thread->join();
}

void SaveWriter::Lane::Post(std::function<void()> job)
{
    std::unique_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread)
        return RunNext(lock);
    lock.unlock();
    _wake.notify_one();
}

std::exception_ptr SaveWriter::Lane::Wait()
{
    // The game's thread takes the jobs that its lane has not begun: on a busy device the lane may wait for a core
    // longer than the job takes.
    std::unique_lock lock(_mutex);
    for (;;) {
        if (!_busy && !_jobs.empty()) {
            RunNext(lock);
            _wake.notify_one();
        } else if (!_busy)
            return _failure;
        else
            _idle.wait(lock);
    }
}

void SaveWriter::Lane::Run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        // `_busy` is tested too, as `Wait` may be running a job of this lane on the caller's
        // thread, and two at once would break the order.
        _wake.wait(lock, [this] { return !_busy && (!_jobs.empty() || _closing); });
        if (_jobs.empty())
            return;
        RunNext(lock);
        _idle.notify_all();
    }
}

void SaveWriter::Lane::RunNext(std::unique_lock<std::mutex>& lock)
{
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    if (_failure)
        return;
    _busy = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
        job();
    } catch (...) {
        failure = std::current_exception();
    }
    // Frees what the job captured before the lane counts as idle, and outside the lock.
    job = nullptr;
    lock.lock();
    _busy = false;
    _failure = failure;
}

SaveWriter::SaveWriter(std::string folder)
    : _folder(std::move(folder)), _writes(Platform::Files().WaitsForStorage()),
      _digests(Platform::Files().WaitsForStorage())
{
    // Starting from an empty folder, a save that breaks off cannot pass for a whole one made of two.
    _writes.Post([this] {
        Platform::Files().Remove(_folder);
        Platform::Files().CreateFolder(_folder);
    });
}

// The lanes are declared last and so destroyed first: their threads are joined while the entries
// that the jobs refer to still exist.
SaveWriter::~SaveWriter() = default;

void SaveWriter::Add(std::string_view fileName, ByteSpan bytes, std::shared_ptr<const void> keep, bool sideFile)
{
    // A deque leaves its elements in place when it grows at the end, so the references held by
    // earlier jobs stay valid.
    File& file = _files.emplace_back(File{std::string(fileName), bytes.size(), {}, keep});
    _digests.Post([&file, bytes] { file.digest = Checksum::Of(AsText(bytes)); });
    _writes.Post([this, path = _folder + file.name, &file, bytes, sideFile] {
        try {
            Platform::Files().Write(path, bytes);
        } catch (const FileError& error) {
            if (sideFile) {
                _failedSideFile = file.name;
                _sideFileError = error.what();
            }
            throw;
        }
    });
}

void SaveWriter::Add(std::string_view fileName, ByteWriter& writer)
{
    const ByteSpan bytes = writer.Data();
    File& file = _files.emplace_back(File{std::string(fileName), bytes.size(), {}, nullptr});
    // Without threads the digest is made here and now, before the storage can take the writer's memory.
    _digests.Post([&file, bytes] { file.digest = Checksum::Of(AsText(bytes)); });
    _writes.Post([path = _folder + file.name, &writer] { Platform::Files().WriteFrom(path, writer); });
}

void SaveWriter::Finish(SaveManifest& manifest)
{
    // Both lanes are drained before anything is thrown, so no job still uses the bytes afterwards.
    // A write failure outranks a digest failure.
    const std::exception_ptr digestFailure = _digests.Wait();
    if (const std::exception_ptr writeFailure = _writes.Wait()) {
        if (!_failedSideFile.empty())
            Log::Error("An error occurred writing the file : {0}, Error : {1}", _failedSideFile, _sideFileError);
        std::rethrow_exception(writeFailure);
    }
    if (digestFailure)
        std::rethrow_exception(digestFailure);
    for (File& file : _files) {
        manifest.Add(file.name, file.length, file.digest);
        file.keep.reset();
    }
}

/*
 * Proves that one process at a time can hold a data folder, using forked children as the rival
 * programs. Each child tries to install the real device, reports through a pipe whether it
 * succeeded, and then sleeps until it is killed. The tests alternate between such children and
 * installs in their own process, while the lock file is missing, unusable or changed under its
 * holder. The last test reads the language from a folder without installing a device.
 */
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A second program on the same data folder, which holds it until it is killed.
class OtherCopy {
public:
    // Returns only once the child has made its attempt, because the read below blocks until the
    // child's byte arrives. After that, tookIt is settled.
    explicit OtherCopy(const std::string& folder)
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        _pid = fork();
        if (_pid == 0) {
            close(ready[0]);
            char taken = 'n';
            try {
                Platform::Install(Platform::RealDevice(folder));
                taken = 'y';
            } catch (...) {
            }
            [[maybe_unused]] const auto written = write(ready[1], &taken, 1);
            // The child must never leave this constructor, or it would run the rest of the test as
            // a second copy of it. A refused child waits here too.
            for (;;)
                pause();
        }
        // With the parent's write end closed, a child that dies early makes the read return 0
        // instead of hanging.
        close(ready[1]);
        char taken = 0;
        EXPECT_EQ(read(ready[0], &taken, 1), 1);
        close(ready[0]);
        tookIt = taken == 'y';
    }
    ~OtherCopy() { Kill(); }

    // SIGKILL gives the child no chance to clean up, so the lock must come free by the process's
    // death alone. Safe to call twice, as the destructor does after a test's own call.
    void Kill()
    {
        // Also covers a failed fork: kill with -1 would signal every process it may reach.
        if (_pid <= 0)
            return;
        kill(_pid, SIGKILL);
        // Waits for the child to be gone, so the folder can be claimed as soon as this returns.
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    bool tookIt = false;

private:
    pid_t _pid = -1;
};

class FolderLock : public testing::Test {
protected:
    // Copies made in a test body are destroyed before the fixture, so no child is left holding the
    // folder when it is removed.
    ~FolderLock() override { std::filesystem::remove_all(folder); }

    const std::string folder = testing::TempDir() + "touchline-lock-" + std::to_string(getpid());
};

TEST_F(FolderLock, ASecondCopyIsRefusedBeforeItReadsAnythingUntilTheFirstDies)
{
    OtherCopy first(folder);
    ASSERT_TRUE(first.tookIt);
    std::filesystem::create_directories(folder);
    {
        // Reading these settings would set them aside as settings.json.damaged, so the absence of
        // that file shows that the refusal came first.
        std::ofstream(folder + "/settings.json") << "damaged, and left to the copy that has the folder";
    }
    EXPECT_THROW(Platform::Install(Platform::RealDevice(folder)), Platform::FolderInUse);
    EXPECT_FALSE(std::filesystem::exists(folder + "/settings.json.damaged")) << "the settings were read";
    OtherCopy third(folder);
    EXPECT_FALSE(third.tookIt);

    first.Kill();
    EXPECT_NO_THROW(Platform::Install(Platform::RealDevice(folder)));
    // The fork inherits this program's memory, installed device included, and must be refused all
    // the same.
    OtherCopy fourth(folder);
    EXPECT_FALSE(fourth.tookIt) << "this program now has it";

    EXPECT_NO_THROW(Platform::Install(Platform::RealDevice(folder))) << "installing again in one program";
    Platform::Install({std::make_shared<DiskFileSystem>(), std::make_shared<SystemClock>(), folder + "/other", {}});
    OtherCopy fifth(folder);
    EXPECT_TRUE(fifth.tookIt) << "a device that is not exclusive lets go";
}

TEST_F(FolderLock, ALockFileThatCannotBeOpenedStillKeepsASecondCopyOut)
{
    std::filesystem::create_directories(folder);
    // The link points into a folder that does not exist, so opening it fails even when asked to
    // create the file.
    std::filesystem::create_symlink(folder + "/nowhere/touchline.lock", folder + "/touchline.lock");
    OtherCopy first(folder);
    ASSERT_TRUE(first.tookIt);
    EXPECT_THROW(Platform::Install(Platform::RealDevice(folder)), Platform::FolderInUse);
    first.Kill();
    EXPECT_NO_THROW(Platform::Install(Platform::RealDevice(folder)));
}

TEST_F(FolderLock, NoChangeToTheLockFileLetsASecondCopyIn)
{
    const std::string lockFile = folder + "/touchline.lock";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deleted", [&] { std::filesystem::remove(lockFile); }},
        {"replaced",
         [&] {
             // Renaming puts a different file under the same name, so a lock on the old file alone
             // would not be met by a newcomer opening the path.
             std::ofstream(lockFile + ".new") << "another";
             std::filesystem::rename(lockFile + ".new", lockFile);
         }},
        {"made a folder",
         [&] {
             std::filesystem::remove(lockFile);
             std::filesystem::create_directory(lockFile);
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        std::filesystem::remove_all(folder);
        OtherCopy first(folder);
        ASSERT_TRUE(first.tookIt);
        // The change comes while the first copy is holding the folder; both this process and a
        // fresh one must still be kept out.
        make();
        EXPECT_THROW(Platform::Install(Platform::RealDevice(folder)), Platform::FolderInUse);
        OtherCopy second(folder);
        EXPECT_FALSE(second.tookIt);
        first.Kill();
        OtherCopy third(folder);
        EXPECT_TRUE(third.tookIt) << "the folder is free once the first copy is gone";
    }
}

TEST_F(FolderLock, TheChosenLanguageIsReadWithoutTouchingTheFolder)
{
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Platform::ChosenLanguageIn(folder), "");
    std::ofstream(folder + "/settings.json") << R"({"prefLanguage": "de-DE", "LastSave1": 2})";
    EXPECT_EQ(Platform::ChosenLanguageIn(folder), "de-DE");
    // Opening the stream empties the file first, so what remains is JSON cut off after the colon.
    std::ofstream(folder + "/settings.json") << R"({"prefLanguage": )";
    EXPECT_EQ(Platform::ChosenLanguageIn(folder), "");
    EXPECT_FALSE(std::filesystem::exists(folder + "/settings.json.damaged"));
}

} // namespace

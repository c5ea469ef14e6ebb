#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "online/OnlineTest.h"

namespace {

using Fault = std::function<Web::Response(std::function<Web::Response()> deliver)>;

const std::pair<const char*, Fault> kFaults[] = {
    {"killed",
     [](auto) {
         return Web::Response{0, "refused"};
     }},
    {"stalled after doing it",
     [](auto deliver) {
         return deliver(), Web::Response{0, "timed out"};
     }},
    {"garbage",
     [](auto) {
         return Web::Response{200, "<html>\xFF\xFE"};
     }},
    {"empty JSON",
     [](auto) {
         return Web::Response{200, "{}"};
     }},
};

class CloudCopy : public OnlineTest {
protected:
    CloudCopy()
    {
        StartCareer();
        Do(Cloud().FireBaseSIgnInNewUserEmail("alex@example.org", "long throw-in"));
    }

    std::optional<CloudDataManager::CloudSave> Copy()
    {
        std::optional<CloudDataManager::CloudSave> copy;
        Do(Cloud().DoesCloudSaveExist(&copy));
        return copy;
    }

    Bytes SavedUser() { return files->Read(SaveSlot(1).Folder(SaveSlot(1).NewestFolder()) + "UserBinary.zef"); }

    /// Fails each request of the operation in turn, in each way, until it needs no more.
    void FailEveryStep(const std::function<Routine()>& operation, const std::function<void()>& afterFailure)
    {
        for (const auto& [name, fault] : kFaults) {
            for (int step = 0;; ++step) {
                SCOPED_TRACE(std::string(name) + " at request " + std::to_string(step));
                wire->sent = 0;
                wire->tamper = [&](int number, auto deliver) { return number == step ? fault(deliver) : deliver(); };
                const bool failed = Outcome(operation()).has_value();
                wire->tamper = nullptr;
                ASSERT_EQ(failed, wire->sent > step);
                if (!failed)
                    break;
                afterFailure();
            }
            data.ResetDataForRestart();
        }
    }

    DataManager& data = DataManager::Instance();
};

} // namespace

TEST_F(CloudCopy, TheNewestSaveTravelsToAnEmptyDeviceAndCanBeDeleted)
{
    data.SaveGame();
    Do(Cloud().UploadSaveFilesToCloud(1));
    EXPECT_EQ(Copy().value().club, "") << "a career out of work counts as a copy too";

    const std::string club = TakeJob()._clubName;
    data.SaveGame();
    Do(Cloud().UploadSaveFilesToCloud(1));

    data.ResetDataForRestart();
    SwitchDevice();
    Do(Cloud().FireBaseSIgnInExistingUserEmail("alex@example.org", "long throw-in"));
    EXPECT_EQ(Copy().value().club, club);
    Do(Cloud().LoadCloudSave(2));
    RunUntil([&] { return !data.IsLoading(); });
    ASSERT_TRUE(MyClub());
    EXPECT_EQ(MyClub()->_clubName, club);
    EXPECT_FALSE(SaveSlot(2).IsTaken()) << "only a save writes to the slot";

    Do(Cloud().FireBaseDeleteGameSaveFiles());
    EXPECT_FALSE(Copy());
}

TEST_F(CloudCopy, AnUploadThatFailsAtAnyStepSaysSoAndDoesNotBlockTheNext)
{
    data.SaveGame();
    const Bytes saved = SavedUser();
    FailEveryStep([] { return Cloud().UploadSaveFilesToCloud(1); },
                  [&] {
                      ASSERT_EQ(SavedUser(), saved);
                      // Only when the answer to the opening of the uploads is lost can the client not know that it must
                      // clear up. Two requests before it read what the service holds.
                      const bool mayBeBlocked = wire->sent == 3;
                      const std::optional<Code> next = Outcome(Cloud().UploadFiles({{"UserBinary.zef", "x"}}, {}, {}));
                      ASSERT_TRUE(!next || (mayBeBlocked && next == Code::FileOperationPending));
                      if (next)
                          Outcome(Cloud().UploadSaveFilesToCloud(1));
                  });
    EXPECT_TRUE(Copy());
}

TEST_F(CloudCopy, AnIncompleteSaveIsNotSent)
{
    data.SaveGame();
    Do(Cloud().UploadSaveFilesToCloud(1));
    files->Remove(SaveSlot(1).Folder(SaveSlot(1).NewestFolder()) + "ClubsBinary.zef");
    EXPECT_EQ(Outcome(Cloud().UploadSaveFilesToCloud(1)), Code::NothingToSend);
    EXPECT_TRUE(Copy());
}

TEST_F(CloudCopy, AnUploadThatBreaksOffLeavesTheLastWholeCopyOnShowAndLoadable)
{
    data.SaveGame();
    Do(Cloud().UploadSaveFilesToCloud(1));
    const std::string club = TakeJob()._clubName;
    data.SaveGame();
    data.ResetDataForRestart();

    int replaced = 0;
    FailEveryStep([] { return Cloud().UploadSaveFilesToCloud(1); },
                  [&] {
                      const std::optional<CloudDataManager::CloudSave> copy = Copy();
                      ASSERT_TRUE(copy) << "the files of one copy or the other are all there";
                      replaced += copy->club == club;
                      Do(Cloud().LoadCloudSave(2));
                      RunUntil([&] { return !data.IsLoading(); });
                      ASSERT_TRUE(data.DataLoaded);
                      EXPECT_EQ(MyClub() ? MyClub()->_clubName : "", copy->club) << "the copy is the one described";
                      data.ResetDataForRestart();
                  });
    EXPECT_GT(replaced, 0) << "some files arrived although the answer was lost";
    EXPECT_EQ(Copy().value().club, club);
}

TEST_F(CloudCopy, TwoUploadsThatBreakOffInARowLeaveAWholeCopyOnShow)
{
    TakeJob();
    // Each save is told apart by its coins. The request at `step` is carried out, but its answer is lost.
    int coins = 0;
    std::vector<int> sent;
    const auto upload = [&](std::optional<int> step) {
        User()._coins = ++coins;
        data.SaveGame();
        sent.push_back(coins);
        wire->sent = 0;
        wire->tamper = [step](int number, auto deliver) {
            return number == step ? deliver(), Web::Response{0, "timed out"} : deliver();
        };
        const bool failed = Outcome(Cloud().UploadSaveFilesToCloud(1)).has_value();
        wire->tamper = nullptr;
        // An upload held up by the one before fails before it gets so far.
        return failed && (!step || wire->sent > *step);
    };
    // Eight requests of each upload: the two that read what the service holds, the opening of the uploads, the
    // opening update, the first and the last file, the finalize and the closing update.
    ASSERT_FALSE(upload(std::nullopt));
    const int requests = wire->sent;
    const int steps[] = {0, 1, 2, 3, 4, requests - 3, requests - 2, requests - 1};
    int combinations = 0;
    for (const int first : steps) {
        for (const int second : steps) {
            SCOPED_TRACE("the first upload failing at request " + std::to_string(first) + ", the second at " +
                         std::to_string(second));
            sent.clear();
            now += 15 * 60 + 1; // Past the service's count of listings.
            // A lost answer to the opening of the uploads holds up the next, which clears it away.
            if (upload(std::nullopt)) {
                ASSERT_FALSE(upload(std::nullopt));
            }
            ASSERT_TRUE(upload(first));
            if (!upload(second)) {
                ASSERT_EQ(first, 2) << "only a lost opening of the uploads holds up the next";
            }
            ++combinations;
            ASSERT_TRUE(Copy()) << "a whole copy is always on show";
            // Its description names the digest of the files that are there; loading it shows that they are one of
            // the saves sent.
            const int own = User()._coins;
            data.ResetDataForRestart();
            Do(Cloud().LoadCloudSave(2));
            RunUntil([&] { return !data.IsLoading(); });
            ASSERT_TRUE(data.DataLoaded);
            EXPECT_THAT(sent, testing::Contains(User()._coins)) << "the copy is one of those sent";
            data.ResetDataForRestart();
            Load();
            ASSERT_EQ(User()._coins, own);
        }
    }
    EXPECT_EQ(combinations, 64);
}

TEST_F(CloudCopy, ADownloadThatFailsAtAnyStepLoadsNothingAndLeavesTheSlotAlone)
{
    data.SaveGame();
    Do(Cloud().UploadSaveFilesToCloud(1));
    const Bytes saved = SavedUser();
    data.ResetDataForRestart();
    FailEveryStep([] { return Cloud().LoadCloudSave(1); },
                  [&] {
                      ASSERT_FALSE(data.IsLoading() || data.DataLoaded);
                      ASSERT_EQ(SavedUser(), saved);
                  });
}

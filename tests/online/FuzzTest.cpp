// Whatever comes from outside, a save, a name pack or the service's answer, is either refused or can be played with.
// FUZZ_ROUNDS sets the length of a run, and FUZZ_FROM the round with which it starts.

#include "base/Strings.h"
#include "game/core/DataManager.h"
#include "game/online/NamePack.h"
#include "online/OnlineTest.h"

#include <random>

namespace {

class Fuzz : public OnlineTest {
protected:
    static int Setting(const char* name, int fallback)
    {
        return getenv(name) ? ParseInt(getenv(name)).value_or(fallback) : fallback;
    }

    void Repeat(const std::function<void()>& attempt)
    {
        const int first = Setting("FUZZ_FROM", 0);
        for (int round = first; round < first + Setting("FUZZ_ROUNDS", 45); ++round) {
            _random.seed(round);
            EXPECT_NO_THROW(attempt()) << "round " << round;
        }
    }

    size_t Below(size_t limit) { return _random() % limit; }

    /// Numbers in a text become other numbers, so that it still parses.
    std::string Spoil(std::string data, bool isText)
    {
        constexpr const char* kNumbers[] = {"-1", "999", "32767", "2147483647", "1e99", "null"};
        constexpr char kBytes[] = {0, 1, 20, 0x7F, -128, -2, -1};
        for (size_t left = 1 + Below(4); left > 0 && !data.empty(); --left) {
            const size_t at = Below(data.size());
            if (const size_t digit = data.find_first_of("0123456789", at); isText && digit != data.npos)
                data.replace(digit, data.find_first_not_of("0123456789", digit) - digit, kNumbers[Below(6)]);
            else
                data[at] = kBytes[Below(std::size(kBytes))];
        }
        return data;
    }

private:
    std::mt19937 _random;
};

TEST_F(Fuzz, ASpoiltSaveIsRefusedOrPlaysOn)
{
    constexpr const char* kFiles[] = {
        "PlayerBinary.zef",   "ClubsBinary.zef",     "StaffBinary.zef", "FixturesBinary.zef", "UserBinary.zef",
        "StaffTransfers.txt", "PlayerTransfers.txt", "Mailbox.txt",     "TickerMessage.txt",
    };
    StartCareer();
    TakeJob();
    AdvanceTo(Date(2022, 8, 15));
    DataManager& data = DataManager::Instance();
    data.SaveGame();
    const std::string saved = SaveSlot(1).Folder(SaveSlot(1).NewestFolder());
    files->CreateFolder("/copy");

    std::map<std::string, std::string> sound;
    for (const char* name : kFiles)
        sound[name] = files->ReadText(saved + name);
    Repeat([&] {
        const std::string victim = kFiles[Below(std::size(kFiles))];
        for (const auto& [name, bytes] : sound)
            files->WriteText("/copy/" + name, name == victim ? Spoil(bytes, name.ends_with(".txt")) : bytes);
        data.ResetDataForRestart();
        data.LoadCopy("/copy/", 2);
        RunUntil([&] { return !data.IsLoading(); });
        if (data.DataLoaded)
            AdvanceDays(8);
    });
}

TEST_F(Fuzz, ASpoiltNamePackIsRefusedOrCanBeImportedAndSaved)
{
    StartCareer();
    NamePack small = NamePack::OfThisWorld("Names");
    small.players.clear();
    small.staff.clear();
    const std::string packs[] = {std::string(AsText(small.PackExportData())),
                                 std::string(AsText(NamePack::OfThisWorld("Names").PackExportData()))};
    Repeat([&] {
        std::optional<NamePack> pack;
        try {
            pack = NamePack::UnPackExportData(AsBytes(Spoil(packs[Below(2)], false)));
        } catch (const ReadError&) {
            return;
        }
        pack->DoImport();
    });
    SaveAndReload();
}

TEST_F(Fuzz, ASpoiltAnswerEndsInAServiceErrorAtWorst)
{
    StartCareer();
    DataManager::Instance().SaveGame();
    wire->tamper = [this](int, const std::function<Web::Response()>& deliver) {
        Web::Response response = deliver();
        if (Below(8) == 0)
            response.body = Spoil(response.body, Below(2) == 0);
        return response;
    };
    Repeat([&] {
        std::optional<CloudDataManager::CloudSave> copy;
        now += 3'600;
        Outcome(Cloud().DoDeviceLogin());
        Outcome(Cloud().UploadSaveFilesToCloud(1));
        Outcome(Cloud().DoesCloudSaveExist(&copy));
        Outcome(Cloud().LoadCloudSave(2));
        Outcome(NamePack::PopulateDataSetList([](ByteSpan) {}));
    });
}

} // namespace

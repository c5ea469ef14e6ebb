// Makes the world with which every career starts: one set of clubs, and two sets of people to fill them.

#include "base/Random.h"
#include "base/RecordIo.h"
#include "game/calendar/DateManager.h"
#include "platform/FileSystem.h"
#include "worldgen/Honours.h"
#include "worldgen/People.h"

#include <iostream>
#include <ranges>

namespace {

// Fixed, so that repeated runs draw the same random sequence.
constexpr uint64_t kSeed = 20220607;

// Packs the records back to back in memory, with no count in front, then writes them in one go.
// `records` may be a container or a temporary view, but must yield lvalues for `auto&` to bind.
void WriteRecords(const std::filesystem::path& file, auto&& records)
{
    ByteWriter writer;
    RecordIo io(writer);
    for (auto& record : records)
        record.Fields(io);
    DiskFileSystem disk;
    disk.CreateFolder(file.parent_path());
    disk.Write(file, writer.Data());
}

void MakeWorld(const std::filesystem::path& namesFolder, const std::filesystem::path& package)
{
    // Must come before anything is drawn: adding, dropping or reordering draws below changes the
    // world that follows.
    Random::Seed(kSeed);
    DateManager::SetDate(DateManager::GetGameStartDate());
    NameBook names(namesFolder);

    const std::vector<PlannedClub> clubs = MakeClubs(names);
    // The explicit `Club&` return hands over the record itself; a plain `auto` return would yield
    // a copy, which `WriteRecords` can't bind.
    WriteRecords(package / "ClubsBinary.zef",
                 clubs | std::views::transform([](const PlannedClub& club) -> Club& { return *club.record; }));
    WriteRecords(package / "HonoursRoll.zef", std::array{MakeHonoursRoll(clubs)});

    // No reseeding between passes, so the second set carries on the random sequence where the
    // first stopped, for the same clubs.
    for (const char* dataSet : {"DataSet1", "DataSet2"}) {
        Population people = MakePeople(clubs, names);
        WriteRecords(package / dataSet / "PlayerBinary.zef", people.players);
        WriteRecords(package / dataSet / "StaffBinary.zef", people.staff);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The program's own name counts, so two folders make 3. Exit codes: 2 for wrong usage, 1 for
    // an exception, 0 on reaching the end.
    if (argc != 3) {
        std::cerr << "usage: touchline-worldgen NAMES_FOLDER PACKAGE_FOLDER\n";
        return 2;
    }
    try {
        MakeWorld(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "touchline-worldgen: " << error.what() << '\n';
        return 1;
    }
}

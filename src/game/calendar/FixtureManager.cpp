#include "game/calendar/FixtureManager.h"

#include "base/Format.h"
#include "base/Lists.h"
#include "base/RecordIo.h"
#include "game/calendar/FixtureIndex.h"
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/RecordFile.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace {
constexpr int kOpenSide = -1;
constexpr int kFixtureMailExpiry = 4;
} // namespace

FixtureIndex FixtureManager::AllFixtures;

void FixtureManager::GenerateFixtures(bool firstSeason)
{
    nextFixtureID = 0;
    if (!firstSeason)
        CompetitionManager::HandlePromotionRelegation(); // Reads the old season's play-offs.
    AllFixtures.Clear();
    AddFixtures(FixtureGenerator().GenerateFixtures());
    if (!firstSeason)
        SendFixtureEmails();
}

void FixtureManager::AddFixtures(std::vector<Fixture> newFixtures)
{
    for (Fixture& fixture : newFixtures)
        AddFixture(std::move(fixture));
}

int FixtureManager::AddFixture(Fixture newFixture)
{
    if (nextFixtureID == 0)
        nextFixtureID = GetFirstFreeFixtureID();
    newFixture._gameID = nextFixtureID;
    AllFixtures.Add(std::move(newFixture));
    return nextFixtureID++;
}

int FixtureManager::GetFirstFreeFixtureID()
{
    int firstFree = 0;
    for (const Fixture* fixture : AllFixtures.All())
        firstFree = std::max(firstFree, fixture->_gameID + 1);
    return firstFree;
}

void FixtureManager::RemoveFixture(const Fixture& fixture)
{
    AllFixtures.Remove(fixture);
}

void FixtureManager::SetClubs(Fixture& fixture, Club* home, Club* away)
{
    fixture._homeTeam = home;
    fixture._awayTeam = away;
    fixture._homeTeamID = home ? home->_clubID : kOpenSide;
    fixture._awayTeamID = away ? away->_clubID : kOpenSide;
    AllFixtures.Refile(fixture);
}

void FixtureManager::SetDate(Fixture& fixture, Date date)
{
    fixture._matchDate = date;
    AllFixtures.Refile(fixture);
}

void FixtureManager::HardReset()
{
    AllFixtures.Clear();
    Initialised = false;
    nextFixtureID = 0;
}

void FixtureManager::SetFixtures(std::vector<Fixture> fixtures)
{
    for (const Fixture& fixture : fixtures) {
        if (!fixture._played && fixture._matchDate < Today()) {
            throw std::runtime_error(Utils::StringFormat(
                "Loaded fixture is unplayed when match data is passed {0} Round {1}", fixture._compID, fixture._round));
        }
    }
    TakeLoadedList(std::move(fixtures));
}

void FixtureManager::LoadFixtures(ByteSpan fixtureData)
{
    ByteReader reader(fixtureData);
    RecordIo io(reader);
    std::vector<Fixture> fixtures;
    while (!reader.AtEnd())
        fixtures.emplace_back().Fields(io);
    TakeLoadedList(std::move(fixtures));
}

void FixtureManager::LoadFixtures(const std::string& path)
{
    LoadFixtures(ByteSpan(Platform::Files().Read(path)));
}

void FixtureManager::TakeLoadedList(std::vector<Fixture> fixtures)
{
    // By date, in the order that a stable sort of the records would give, without moving them.
    std::vector<std::size_t> byDate(fixtures.size());
    std::iota(byDate.begin(), byDate.end(), std::size_t{0});
    std::ranges::stable_sort(byDate, std::less{}, [&](std::size_t at) { return fixtures[at]._matchDate; });
    HardReset();
    for (std::size_t at : byDate) {
        Fixture& fixture = fixtures[at];
        fixture.Initialise();
        AllFixtures.Add(std::move(fixture));
    }
    FixtureGenerator::UpdateStartDates();
    Initialised = true;
}

Bytes FixtureManager::Serialize()
{
    ByteWriter writer;
    WriteRecordsInto(writer);
    return writer.Release();
}

namespace {

/// The numbers that a fixture's record holds, side by side, so that two of them compare at once.
struct FixtureNumbers {
    int32_t gameID = 0, matchDay = 0, round = 0, replay = 0, played = 0, homeScore = 0, awayScore = 0,
            homePenalties = 0, awayPenalties = 0, homeTeamID = 0, awayTeamID = 0, fixtureType = 0;

    FixtureNumbers() = default;
    explicit FixtureNumbers(const Fixture& fixture)
        : gameID(fixture._gameID), matchDay(fixture._matchDate.DayNumber()), round(fixture._round),
          replay(fixture._replay), played(fixture._played), homeScore(fixture._homeScore),
          awayScore(fixture._awayScore), homePenalties(fixture._homePenalties), awayPenalties(fixture._awayPenalties),
          homeTeamID(fixture._homeTeamID), awayTeamID(fixture._awayTeamID),
          fixtureType(static_cast<int32_t>(fixture._fixtureType))
    {}
    /// All of them at once, with no branch for each.
    bool operator==(const FixtureNumbers& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};
static_assert(sizeof(FixtureNumbers) == 12 * sizeof(int32_t), "Side by side, with nothing between");

/// A record as the last save wrote it in its place in the file, with what it was written from. Most fixtures of a
/// season are the same from one save to the next, played long ago or still to come, and their records are copied from
/// here: a record's bytes are those of its competition and its numbers alone.
struct KeptFixture {
    static constexpr size_t kMostBytes = 64;

    FixtureNumbers numbers;
    size_t length = 0; ///< 0 for none, or a record too long to keep.
    std::array<uint8_t, kMostBytes> bytes{};

    /// Whether the record would be written as it was: the same numbers and the same competition.
    bool Holds(const Fixture& record, const FixtureNumbers& now) const
    {
        if (length == 0 || !(numbers == now))
            return false;
        int16_t idLength;
        std::memcpy(&idLength, bytes.data(), sizeof idLength);
        // A competition's id is a few letters, quicker looked at one by one than through a call.
        const std::string& id = record._compID;
        if (static_cast<size_t>(idLength) != id.size())
            return false;
        const uint8_t* const kept = bytes.data() + sizeof idLength;
        for (size_t letter = 0; letter < id.size(); ++letter) {
            if (static_cast<char>(kept[letter]) != id.data()[letter])
                return false;
        }
        return true;
    }
};

thread_local std::vector<KeptFixture> t_keptFixtures;

} // namespace

void FixtureManager::WriteRecordsInto(ByteWriter& writer)
{
    const List& fixtures = AllFixtures.All();
    t_keptFixtures.resize(fixtures.size());
    KeptFixture* const kept = t_keptFixtures.data();
    writer.Clear();
    RecordWriter io(writer);
    for (size_t index = 0; index < fixtures.size(); ++index) {
        FetchAhead(fixtures, index);
        Fixture& fixture = *fixtures.data()[index];
        KeptFixture& keeping = kept[index];
        const FixtureNumbers now(fixture);
        if (keeping.Holds(fixture, now)) {
            uint8_t* const at = writer.Claim(KeptFixture::kMostBytes);
            std::memcpy(at, keeping.bytes.data(), KeptFixture::kMostBytes);
            writer.GiveBack(at + keeping.length);
            continue;
        }
        const size_t begin = writer.Data().size();
        fixture.Fields(io);
        const ByteSpan written = writer.Data().subspan(begin);
        keeping.numbers = now;
        keeping.length = written.size() <= KeptFixture::kMostBytes ? written.size() : 0;
        std::memcpy(keeping.bytes.data(), written.data(), keeping.length);
    }
}

void FixtureManager::SaveFixtureListBinary(const std::string& filePath)
{
    Platform::Files().Write(filePath, Serialize());
}

void FixtureManager::SendFixtureEmails()
{
    const Club* club = MyClub();
    if (!club || !club->GetCurrentLeague())
        return;

    const std::string sender = MailManager::GetFromMyClubAddress();
    const List friendlies = Filter(AllFixtures.OfClub(club->_clubID), [](const Fixture* fixture) {
        return fixture->_fixtureType == FixtureType::Friendly;
    });
    if (friendlies.size() >= 3) {
        MailManager::AddMail(MailType::Friendlies, sender,
                             {.expiry = kFixtureMailExpiry,
                              .value1 = friendlies[0]->_gameID,
                              .value2 = friendlies[1]->_gameID,
                              .value3 = friendlies[2]->_gameID});
    }
    if (const Fixture* opener = GetNextFixtureForClubInCompetition(club, club->GetCurrentLeague()->_compID))
        MailManager::AddMail(MailType::Fixtures, sender, {.expiry = kFixtureMailExpiry, .value1 = opener->_gameID});
}

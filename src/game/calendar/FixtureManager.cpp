/*
 * Builds, replaces, edits and saves the season's fixture list, which lives in one static index
 * beside a static id counter. New fixtures go through AddFixture, which numbers them; loaded ones
 * go through TakeLoadedList, which sorts them by date and keeps the ids in their records. A change
 * of clubs or date is written into the fixture first and then refiled, so that the index can move
 * it to its new shelves.
 */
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
    // Zero stands for a counter not yet set. The first AddFixture after the Clear below finds an
    // empty list, hands out id 0 and leaves the counter at 1.
    nextFixtureID = 0;
    if (!firstSeason)
        CompetitionManager::HandlePromotionRelegation(); // Reads the old season's play-offs.
    AllFixtures.Clear();
    // Each part is let go as soon as it is filed.
    for (std::vector<Fixture>& part : FixtureGenerator().GenerateFixtures())
        AddFixtures(std::move(part));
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
    // A load leaves the counter at 0, so the first addition after it scans the list once. With
    // loaded ids 4, 9 and 7 the new fixture gets 10, and the next gets 11 without a scan.
    if (nextFixtureID == 0)
        nextFixtureID = GetFirstFreeFixtureID();
    // Overwrites whatever id the fixture brought, and must come before Add, which files it by id.
    newFixture._gameID = nextFixtureID;
    AllFixtures.Add(std::move(newFixture));
    return nextFixtureID++;
}

int FixtureManager::GetFirstFreeFixtureID()
{
    // Gives one more than the highest id, not the first gap: ids 0, 1 and 5 give 6, and an empty
    // list gives 0.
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
    // Comes after all four fields are set, because the index files by the clubs it finds now. Its
    // card still holds the old keys.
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
    // The whole list is checked before the current one is touched, so a throw leaves that in
    // place. An unplayed fixture dated today passes; one from yesterday does not.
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
    // The records carry no count, so reading goes on to the end of the data. They gather in a
    // local list, and a failure midway leaves the current fixtures alone.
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
    // Sorts positions instead of records: dates of 12, 5 and 12 August give the positions 1, 0, 2,
    // and the two equal dates keep their order.
    std::ranges::stable_sort(byDate, std::less{}, [&](std::size_t at) { return fixtures[at]._matchDate; });
    HardReset();
    for (std::size_t at : byDate) {
        Fixture& fixture = fixtures[at];
        fixture.Initialise();
        // Bypasses AddFixture, which would give the fixture a new id in place of its stored one.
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

// The leading :: in the body reaches the free function; the bare name would find this member
// instead.
void FixtureManager::WriteRecordsInto(ByteWriter& writer)
{
    ::WriteRecordsInto(writer, AllFixtures.All());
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
    // The mail has room for three game ids, so a club with fewer friendlies gets no such mail, and
    // one with more gets the first three in list order.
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

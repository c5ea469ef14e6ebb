#pragma once

#include <memory>
#include <string_view>

class Club;
class JsonIo;
class Staff;

// The market files embed whole clubs and members of staff. Writing takes the record as it stands; reading makes a copy
// that belongs to no world.

struct ClubSnapshot {
    std::shared_ptr<Club> record;

    void Fields(JsonIo& io);

    /// The text of the club's snapshot as `JsonIo::WriteValue` makes it. A market file holds the snapshots of many
    /// clubs, few of which change between saves, so each text is kept and made again only when something it is
    /// written from has changed.
    static std::string_view TextOf(Club& club);
    /// Forgets the texts of the clubs not asked for since the last call: called once a file is written.
    static void ForgetUnused();
};

struct StaffSnapshot {
    std::shared_ptr<Staff> record;

    void Fields(JsonIo& io);
};

/// One of the world's records in the place of a copy. The pointer owns nothing; null stays null.
template <class Record>
std::shared_ptr<Record> Borrow(Record* record)
{
    return {std::shared_ptr<void>(), record};
}

#pragma once

#include <memory>

class Club;
class JsonIo;
class Staff;

// The market files embed whole clubs and members of staff. Writing takes the record as it stands; reading makes a copy
// that belongs to no world.

struct ClubSnapshot {
    std::shared_ptr<Club> record;

    void Fields(JsonIo& io);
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

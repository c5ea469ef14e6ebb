#pragma once

#include "base/Bytes.h"

#include <string>

class Player;
class RecordIo;
class Staff;

/// What a name file or a name pack carries of a player or a staff member.
struct PersonName {
    int id = 0;
    std::string name;
    int avatarID = 0;

    static PersonName Of(const Player& player);
    static PersonName Of(const Staff& staff);
    void Fields(RecordIo& io);
};

/// Each takes a sequence of name records, and throws `ReadError` with nothing changed when it is damaged.
/// A record whose id is not in the world is passed over.
namespace NameImport {

void ApplyPlayerNames(ByteSpan records);
void ApplyStaffNames(ByteSpan records);
/// A club keeps its own colour or kit style where the record's is not valid.
void ApplyClubNames(ByteSpan records, bool skipCustomClub = false);
void ApplyCompetitionNames(ByteSpan records);

} // namespace NameImport

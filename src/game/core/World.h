#pragma once

#include "base/Date.h"

#include <vector>

class Club;
class Player;
class Staff;
class UserMessageData;
class UserMoraleData;
class ZEFUser;

// The short way to the loaded world. Everything here is cheap enough for a hot loop.

// Club ids of people who are under contract nowhere.
constexpr int kFreeAgentClub = 5000;
constexpr int kFirstYearScholarClub = -20;
constexpr int kSecondYearScholarClub = -10;
constexpr int kJustRetiredClub = -4; // Raised by one each summer until it is kFreeRecordClub.
constexpr int kFreeRecordClub = 0;

/// The career record's club id while the user is out of work.
constexpr int kNoUserClub = -100;

/// The staff id of every caretaker; caretakers are not part of the world's staff list.
constexpr int kCaretakerID = -1;

bool HasUser();
/// The career record. This and the next two need `HasUser()`.
ZEFUser& User();
UserMessageData& UserMsgData();
UserMoraleData& UserMorale();

namespace WorldState {
/// The running career's club of the user, null while he has none or no career is running. Only the career's
/// controller writes it; every skill of every player in a match asks after it, so it is read without a call.
inline Club* usersClub = nullptr;
} // namespace WorldState

/// The user's club; null while he has none or no career is running.
inline Club* MyClub()
{
    return WorldState::usersClub;
}
/// False for null.
inline bool IsMyClub(const Club* club)
{
    return club && club == WorldState::usersClub;
}

Date Today();

/// Null when no record has the id.
Player* FindPlayer(int playerID);
Staff* FindStaff(int staffID);
Club* FindClub(int clubID);

/// In file order. Generating a player or a staff member may append to these, so walk by index while doing that.
const std::vector<Club*>& AllClubs();
const std::vector<Player*>& AllPlayers();
const std::vector<Staff*>& AllStaff();

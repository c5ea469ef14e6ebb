#pragma once

#include "base/Format.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/TickerTapeEntry.h"
#include "text/ScriptLocalization.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

/// The vocabulary of the tables that say what fills each message's placeholders, and when it no longer applies.
/// A message that is in no table is a plain text that always applies.
namespace MessageText {

using Entry = TickerTapeEntry;
/// Nothing when what it describes has gone, which drops the message.
using Value = std::optional<FormatArg>;

struct Rule {
    std::initializer_list<MessageType> kinds;
    std::array<Value (*)(const Entry&), 4> values{};
    bool (*applies)(const Entry&) = nullptr;
};

std::span<const Rule> ManagerRules();
std::span<const Rule> StaffRules();
std::span<const Rule> PlayerRules();
std::span<const Rule> BoardRules();
std::span<const Rule> CareerRules();
std::span<const Rule> FinanceRules();

/// The key of the message's text: the name of its type, unless it has a term of its own or a variant applies.
/// Empty for a message that has no text.
std::string_view KeyOf(const Entry& entry);
/// The type as the code spells it; empty for a number that is no type.
std::string_view NameOf(MessageType type);

// `N` is the number of a parameter, 1 to 3.

template <int N>
int Param(const Entry& entry)
{
    return std::array{entry.param1, entry.param2, entry.param3}[N - 1];
}

template <int N>
Value Number(const Entry& entry)
{
    return Param<N>(entry);
}

template <int N>
Value Amount(const Entry& entry)
{
    return Utils::GetFormattedCurrency(Param<N>(entry));
}

template <int N>
Value Style(const Entry& entry)
{
    return Utils::GetPlayingStyleInSentence(Param<N>(entry));
}

template <int N>
Value Position(const Entry& entry)
{
    return Player::GetExactRoleString(static_cast<PlayingPosition>(Param<N>(entry)));
}

/// Describes a record, if it is there.
template <class Record>
Value Of(Record* record, auto describe)
{
    return record ? Value(std::invoke(describe, *record)) : std::nullopt;
}

template <int N>
Value PlayerName(const Entry& entry)
{
    return Of(Entry::GetPlayer(Param<N>(entry)), &Player::_playerName);
}

template <int N>
Value StaffName(const Entry& entry)
{
    return Of(Entry::GetStaff(Param<N>(entry)), &Staff::_name);
}

template <int N>
Value ClubName(const Entry& entry)
{
    return Of(Entry::GetClub(Param<N>(entry)), &Club::_clubName);
}

Value UsersStyle(const Entry& entry);
Value SpeakersStyle(const Entry& entry);
Value UsersNameToAddress(const Entry& entry);
Value ExpectedFinishOfMyClub(const Entry& entry);
Value WeeklyWageBudget(const Entry& entry);
Value TransferBudget(const Entry& entry);

bool UserHasClub(const Entry& entry);
bool SpeakerStillWorksHere(const Entry& entry);
/// The staff member of the first parameter.
bool SubjectStillWorksHere(const Entry& entry);

} // namespace MessageText

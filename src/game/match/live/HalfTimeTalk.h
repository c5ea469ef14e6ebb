#pragma once

#include <optional>
#include <string>
#include <vector>

class Club;
class MatchEngine;
class MatchSquad;
class RandomSource;
class Staff;
struct MatchStats;

/// What the staff say in the dressing room. It changes nothing in the game.
namespace HalfTimeTalk {

enum class MsgType { Manager, Assistant, SportsScientist };

struct Message {
    const Staff* sender;
    std::string text;
};

/// Only after the first half, and not for the under-23s.
bool IsHeld(const MatchEngine& engine);

/// Nothing when the club has nobody in that post, and nothing in the manager's name when the user is the manager: what
/// he says is his to choose.
std::optional<Message> Compose(MsgType type, const MatchEngine& engine, const Club& myClub, RandomSource& dice);

/// Whether the club's manager is the user himself.
bool IsTheUsersToSay(const Club& myClub);

/// For the user who manages his side himself: up to three different lines that a manager might say of this half, for
/// him to choose from. None when someone else manages the side.
std::vector<std::string> LinesToChooseFrom(const MatchEngine& engine, const Club& myClub, RandomSource& dice);

// All that each speaker might say: on the run of play, on the poorest outfield player, and on the most tired one.

std::vector<std::string> ManagersLines(const MatchStats& ours, const MatchStats& theirs);
std::vector<std::string> AssistantsLines(const MatchSquad& side);
std::vector<std::string> SportsScientistsLines(const MatchSquad& side);

} // namespace HalfTimeTalk

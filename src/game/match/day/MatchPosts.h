#pragma once

#include "base/Random.h"
#include "game/core/AvatarSeed.h"

#include <optional>
#include <string>

class Club;
class Fixture;
class Player;

/// What somebody writes on a social network about the user's match. Posts change nothing in the game.
struct MatchPost {
    enum class TweetType { press, fans, player };

    /// Nothing after a friendly or an under-23 match, or when nobody of that kind has anything to say.
    static std::optional<MatchPost> Write(TweetType type, const Fixture& fixture, const Club& myClub,
                                          RandomSource& dice);
    /// 1, 0 or -1 for the club. After a second leg it is the result of the whole tie.
    static int ResultFor(const Club& club, const Fixture& fixture);

    std::string fromAddress;
    std::string fromName;
    std::string text{};
    int avatar = AvatarSeed::kNoPortrait;
    const Player* player = nullptr;
    int comments = 0;
    int retweets = 0;
    int likes = 0;
};

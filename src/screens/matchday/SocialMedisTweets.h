#pragma once

#include "game/match/day/MatchPosts.h"
#include "screens/matchday/GrowingCard.h"

/// A `Post` of layouts/matchday/: one social post about the user's match, whose counts keep ticking up.
class SocialMedisTweets : public GrowingCard {
public:
    using TweetType = MatchPost::TweetType;

    SocialMedisTweets(Node node, TweetType type) : GrowingCard(std::move(node)), tweetType(type) {}

    /// Writes the post and leaves it shrunk; with nothing to say it is hidden.
    void SetTweet(const Fixture& fixture, const Club& myClub);
    /// A post that is not shown never grows, so do not wait for it.
    bool HasPost() const { return _post.has_value(); }
    /// To be called each frame.
    void Update();

    /// The sentence as rich text, with each @-mention in the colour "#RRGGBB".
    static std::string SetTweeTColours(std::string_view sentence, std::string_view mentionColour);

private:
    void ShowCounts() const;

    TweetType tweetType;
    std::optional<MatchPost> _post;
    RandomSource _dice;
};

/*
 * Fills a card with a social post about the match and keeps it alive afterwards. SetTweet has the
 * post written, shows its author and words and leaves the card shrunk. Update, called each frame,
 * first grows the card and then lets its three counts creep up at random, using the dice that
 * SetTweet stored.
 */
#include "screens/matchday/SocialMedisTweets.h"

#include "base/Enums.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "game/core/Fixture.h"
#include "screens/matchday/MatchCards.h"

namespace {
// The larger this is, the more rarely a count moves. The draw is made in each frame and for each
// count separately.
constexpr int kFramesPerReaction = 100;
} // namespace

void SocialMedisTweets::SetTweet(const Fixture& fixture, const Club& myClub)
{
    _dice = MatchDice(fixture, Index(tweetType));
    _post = MatchPost::Write(tweetType, fixture, myClub, _dice);
    // Hiding and shrinking come before the early return, so a card that held an earlier post is
    // reset even when there is nothing to say now.
    SetVisible(HasPost());
    Shrink();
    if (!_post)
        return;
    const Avatar fromAvatar = Find("portrait");
    // A post by a player shows that player. Otherwise the face comes from a seed, which for the
    // press is the reporter's and not the post's own.
    if (_post->player)
        fromAvatar.SetPlayer(*_post->player);
    else
        fromAvatar.SetFromSeed(tweetType == TweetType::press ? ReporterPortrait() : _post->avatar);
    const Text fromAddress = Find("address");
    fromAddress.SetText(_post->fromAddress);
    Text(Find("name")).SetText(_post->fromName);
    Text(Find("words")).SetRichText(SetTweeTColours(_post->text, fromAddress.Node::GetText("color")));
    ShowCounts();
}

void SocialMedisTweets::Update()
{
    if (!_post)
        return;
    // The counts stand still until the card is fully grown.
    if (!CanAdvance())
        return Grow();
    for (int* count : {&_post->comments, &_post->retweets, &_post->likes}) {
        if (_dice.Range(0, kFramesPerReaction) == 0) {
            *count += _dice.Range(0, 5);
            ShowCounts();
        }
    }
}

void SocialMedisTweets::ShowCounts() const
{
    Text(Find("comments")).SetText(_post->comments);
    Text(Find("retweets")).SetText(_post->retweets);
    Text(Find("likes")).SetText(_post->likes);
}

std::string SocialMedisTweets::SetTweeTColours(std::string_view sentence, std::string_view mentionColour)
{
    // Escaping comes first, so that markup in the sentence stays plain text and the font tags
    // added below are the only live ones. Words are split at spaces and coloured whole: in "Well
    // done @club!" the exclamation mark takes the colour too.
    std::vector<std::string> words = Split(Text::Escape(sentence), ' ');
    for (std::string& word : words) {
        if (word.starts_with('@'))
            word = Utils::StringFormat("<font color=\"{0}\">{1}</font>", mentionColour, word);
    }
    return Join(words, " ");
}

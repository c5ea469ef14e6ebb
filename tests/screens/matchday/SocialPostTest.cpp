/*
 * Runs whole posts through the colouring and compares the markup: the tag closes before the next
 * space, and an @ inside a word changes nothing.
 */
#include "screens/matchday/SocialMedisTweets.h"

#include <gtest/gtest.h>

namespace {

TEST(SocialPost, OnlyAWordThatBeginsWithAnAtSignTakesTheHandlesColour)
{
    EXPECT_EQ(SocialMedisTweets::SetTweeTColours("Well done @Rovers tonight", "#f00"),
              "Well done <font color=\"#f00\">@Rovers</font> tonight");
    EXPECT_EQ(SocialMedisTweets::SetTweeTColours("Mail fans@rovers now", "#f00"), "Mail fans@rovers now");
}

} // namespace

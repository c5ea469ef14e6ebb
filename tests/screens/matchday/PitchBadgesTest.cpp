#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "screens/matchday/live/MatchWidgets.h"
#include "ui/SceneTest.h"
#include "ui/art/Painters.h"

namespace {

class PitchBadges : public SceneTest {
protected:
    PitchBadges()
    {
        Painters::AddAll();
        club._clubName = "Amberby Town";
        on._playerName = "I.Fletcher";
        off._playerName = "Z.Ebert";
        play = scene.Root().Load("matchday/live/Play");
    }

    Club club;
    Player on;
    Player off;
    Node play;
};

} // namespace

// Each badge hides its own time after it was first shown: a second show while it is up does not keep it up longer.
TEST_F(PitchBadges, EachBadgeHidesItsOwnTimeAfterItWasFirstShown)
{
    PitchDisplay_Sub substitution(play.Find("substitution"));
    substitution.ShowSubDisplay(club, on, off);
    Step(1.5f);
    substitution.ShowSubDisplay(club, off, on);
    Step(0.4f);
    EXPECT_TRUE(play.Find("substitution").IsVisible());
    Step(0.2f);
    EXPECT_FALSE(play.Find("substitution").IsVisible());

    PitchDisplay_Card card(play.Find("card"));
    card.ShowCardDisplay(off, MatchEngine::Card::Yellow);
    Step(0.5f);
    card.ShowCardDisplay(on, MatchEngine::Card::StraightRed);
    Step(0.4f);
    EXPECT_TRUE(play.Find("card").IsVisible());
    Step(0.2f);
    EXPECT_FALSE(play.Find("card").IsVisible());
}

// Shown while the pitch is out of view, the substitution badge counts its two seconds from when the pitch is next seen.
TEST_F(PitchBadges, ASubstitutionShownOutOfViewCountsItsTimeFromWhenThePitchIsSeen)
{
    PitchDisplay_Sub substitution(play.Find("substitution"));
    play.SetVisible(false);
    substitution.ShowSubDisplay(club, on, off);
    Step(3);
    play.SetVisible(true);
    Step(1.9f);
    EXPECT_TRUE(play.Find("substitution").IsVisible());
    Step(0.2f);
    EXPECT_FALSE(play.Find("substitution").IsVisible());
}

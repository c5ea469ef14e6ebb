/*
 * Compares the board's confidence with a fixed limit and checks that the backing has not been
 * given yet.
 */
#include "game/clubs/board/BoardBacking.h"

#include "game/career/UserMessageData.h"
#include "game/core/World.h"
#include "game/squad/morale/UserMoraleData.h"

namespace {
// Confidence has to be below the limit: 29.9 qualifies, 30 does not.
constexpr float kManagerInDoubtBelow = 30;
constexpr float kUserInDoubtBelow = 25;
} // namespace

bool BoardBacking::BackManagerAvailable()
{
    return UserMorale().boardConfidenceInManager < kManagerInDoubtBelow && !UserMsgData().TalkToBoardManagerBacked;
}

bool BoardBacking::BacDirectorAvailable()
{
    const int month = Today().Month();
    // June to August.
    const bool summer = month >= 6 && month <= 8;
    return !summer && UserMorale().boardConfidenceInYou < kUserInDoubtBelow && !UserMsgData().TalkToBoardDirectorBacked;
}

/*
 * Holds a single pending question in the user's message data: setting another replaces it.
 */
#include "game/messages/PreMatchQuestion.h"

#include "game/career/UserMessageData.h"
#include "game/core/World.h"

#include <utility>

void SetPendingPreMatchQuestion(PreConferenceType question, int playerID)
{
    UserMsgData().PendingPreMatchQuestion = question;
    UserMsgData().PendingPreMatchParam = playerID;
}

PreConferenceType TakePendingPreMatchQuestion()
{
    // Taking the question leaves `None`, so it is asked once. The player's number stays and can
    // still be read afterwards.
    return std::exchange(UserMsgData().PendingPreMatchQuestion, PreConferenceType::None);
}

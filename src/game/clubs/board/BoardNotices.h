#pragma once

#include "game/messages/WarningPopUpList.h"

#include <string>

// What the board of the user's club tells him in passing. He must have a club.

/// A warning that the board signs with its portrait.
WarningEntry WarningFromBoard(std::string words = {});
/// A warning that waits to be read.
void WarnFromBoard(std::string words);
/// A notice that goes by itself.
void NoticeFromBoard(const std::string& words);

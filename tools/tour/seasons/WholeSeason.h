#pragma once

#include "game/career/ZEFUser.h"

class Tour;

/// A whole season played through the window, as a new player would: every day from the hub's advance button, every
/// message answered, and every match day gone through from the team sheet to the press room. The tour takes a picture
/// of each screen the first time it is seen, so the season's pictures are there to be read afterwards.
///
/// These journeys take long, so they stand apart from the quick ones that every check walks.
void PlayWholeSeason(Tour& tour, ZEFUser::UserRole role);

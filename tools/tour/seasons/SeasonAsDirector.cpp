// A whole season as the club's director, through the window.

#include "tour/Tour.h"
#include "tour/seasons/WholeSeason.h"

namespace {

const Journey kSeason([](Tour& tour) { PlayWholeSeason(tour, ZEFUser::UserRole::Director); });

} // namespace

#pragma once

/// Why national squads gather: one of the season's four breaks, or a summer tournament.
enum class InternationalType { Friendly, WorldCup, EuroChamps, AfricanCupOfNations, CopaAmerica };

#pragma once

#include "game/core/Country.h"
#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"
#include "game/match/Tactics.h"
#include "game/squad/market/MarketTypes.h"

#include <string>

/// The settings of a list of players on the market or the shortlist.
struct PlayerFilter {
    std::string _name; ///< Part of the name; empty for any.
    InterestedFilterStstus _interested = InterestedFilterStstus::Interested;
    int _minAge = 0;
    int _maxAge = 100;
    int _minRating = 0;
    int _maxRating = 100;
    PlayingPosition _playingPosition = PlayingPosition::Count;
    PlayerFilterStatus _status = PlayerFilterStatus::All;
    PlayStyle _playStyle = PlayStyle::max;
    Country region = Country::Max;
    int sortOrder = 0;
    int shortlistedBy = -1; ///< A `StaffType`, or -1 for anyone. Counts on the shortlist only.
    bool transferWindowNotShortlist = true;
    bool includeSecondaryPosition = false;
};

/// The settings of the staff market's list.
struct StaffFilter {
    std::string _name; ///< Part of the name; empty for any.
    InterestedFilterStstus _interested = InterestedFilterStstus::Interested;
    int _minAge = 0;
    int _maxAge = 100;
    int _minRating = 0;
    int _maxRating = 100;
    int _minWage = 0;
    int _maxWage = 1'000'000;
    StaffType _staffRole = StaffType::Max;
    std::string contractStatus = "All"; ///< Or "Under Contract" or "Free Agent".
    PlayStyle _playStyle = PlayStyle::max;
    int suitability = 0; ///< 0: the role he wants most; 1: or his second choice; else any role he can fill.
    int sortOrder = 0;
};

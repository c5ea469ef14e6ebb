#pragma once

#include "game/clubs/finance/GatePrice.h"

enum class UserRole { Director, Chairman, Manager };

// How much control a manager was promised, from most to least: each value includes all that follow it.
enum class ManagerControl { TeamSelection, Youth, Philosophy, HireMinorStaff, HireMajorStaff, ReleaseStaff, None };

enum class CoinsEarnedMethod { InGame, Ads };

// How the user came to be interviewed for a job.
enum class InterviewType {
    Standard,
    EmailJob1,
    EmailJob2,
    EmailJob3BestInLeague,
    EmailJob3PlusFive,
    EmailJob4,
    EmailJob5,
    GameIntroduction,
    AnyClub,
    PurchaseClub,
};

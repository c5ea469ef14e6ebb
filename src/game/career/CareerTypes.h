#pragma once

enum class UserRole { Director, Chairman, Manager };

// Ticket prices in per cent of the base price.
enum class GatePriceEnum {
    DecreaseMin = 60,
    Decrease3 = 70,
    Decrease2 = 80,
    Decrease1 = 90,
    Default = 100,
    Increase1 = 110,
    Increase2 = 120,
    Increase3 = 130,
    IncreaseMax = 140,
};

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

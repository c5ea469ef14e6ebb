#pragma once

/// What game code can ask to have shown, named for what the player sees. The scene decides which panel that is.
enum class Screen {
    // Start-up
    OrientationChoice,
    Login,
    SaveSlots,
    DataSetChoice,
    DamagedSave,

    // Interruptions
    AdvisorDialogue,
    PhoneCall,
    Warning,
    Newspaper,
    NewSigning,
    Reward,
    BadgeReward,
    RatingPrompt,
    SeasonAwards,
    MonthlyAwards,

    // The hub
    Home,
    CalendarStrip,
    Processing,
    Inbox,
    Mail,
    Hints,
    Achievements,
    Records,
    EarnCoins,
    NotEnoughFunds,
    Diary,
    Fixtures,

    // Career
    JobCentre,
    Interview,
    ClubOverview,

    // Money
    Budgets,
    FinancialBreakdown,
    RaiseFinance,
    TicketPrice,

    // Players
    Squad,
    OwnPlayer,
    OtherPlayer,
    SquadReport,
    NationalSquad,
    YouthAcademy,
    LoanOffers,
    ScoutSearch,
    TransferMarket,
    Shortlist,
    ReceivedBid,

    // Staff
    StaffList,
    OwnStaff,
    OtherStaff,
    StaffMarket,
    ForceTactics,
};

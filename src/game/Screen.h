#pragma once

/// What game code can ask to have shown, named for what the player sees. The scene decides which panel that is.
enum class Screen {
    // Start-up
    OrientationChoice,
    Login,
    SaveSlots,
    DataSetChoice,
    DamagedSave,
    SaveFailed,
    CannotStart,    ///< Says why the game must end; see `DataManager::refusal`.
    PortraitEditor, ///< Of `player` or `staff`, or else of the user.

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
    TeamOfTheWeek, ///< `text` lists the players; `value` and `value2` are those of its mail.

    // The hub
    Home,
    CalendarStrip,
    Processing,
    Inbox, ///< With a `mail`, that mail is opened.
    Mail,
    Hints,
    Options,
    Achievements,
    Records,  ///< `value` is a spell's place among `_playerClubRecords`, or the place after them for the present one.
    Purchase, ///< `value` is the `PurchaseID` on offer.
    EarnCoins,
    NotEnoughFunds,
    Diary,
    NextMonthPlanner,
    FriendlyOpponent,
    Fixtures,
    LeagueTables,
    Account,
    Editor,            ///< The names of the world, with their export and import.
    CompetitionEditor, ///< The league tables, as the way to the clubs to be renamed; at the league of `club`, if any.
    TransferRules,     ///< Of the competition `text`; `value` 1 asks for its past winners instead.
    NamePackImport,

    // Career
    Profile,
    Activities,
    JobCentre,
    AgentJobSearch, ///< The job centre; `value` 1 asks for better clubs, `value2` 1 for the home country.
    HireAgent,
    Interview, ///< From a mail: `value` is the `InterviewType`, `value2` the years on offer.
    ClubOverview,
    Resign,     ///< With a `club`, in order to apply there for `value` years.
    OutOfWork,  ///< The home page of a user without a club.
    ClubEditor, ///< The overview of `club`, with its names and kits open to change.
    KitEditor,  ///< `value` 0 asks for the away kit.
    NameEditor, ///< Of `player`, `staff`, `club` (`value` 0: its ground), competition `text` or the user (0: first
                ///< name).

    // Money
    Budgets,
    Finances,
    Board,
    Fans,
    CommercialOverview,
    Investors,
    FinancialBreakdown,
    RaiseFinance,
    TicketPrice,
    Facilities,

    // Players
    Squad,       ///< Of `club`, or else of the user's.
    SquadEditor, ///< The squad of `club`, with its names and faces open to change.
    OwnPlayer,
    OtherPlayer,
    SquadReport,
    NationalSquad, ///< `value` is the country.
    YouthAcademy,
    LoanOffers,
    LoanAgreement, ///< To borrow `player`.
    ScoutSearch,
    ScoutResults,
    TransferMarket, ///< `value` and `value2` are the position and status to start from; `text` a name to search for.
    Shortlist,
    ReceivedBid,
    PlayerTerms, ///< Contract talks with `player`.
    ListPlayer,  ///< The asking price for `player`.
    SpecialistTraining,
    PlayerRehab,
    MakeBid, ///< `value` is the amount to start from.

    // Staff
    StaffList,   ///< Of `club`, or else the user's.
    StaffEditor, ///< The staff of `club`, with their names and faces open to change.
    OwnStaff,
    OtherStaff,
    StaffTerms,  ///< Contract talks with `staff`; `value` is the role.
    StaffMarket, ///< `value` is the role to start from; `text` a name to search for.
    ForceTactics,

    // Match day
    LiveMatch,
    PostMatchFeedback,
};

#pragma once

#include "game/messages/news/NewsPaperHeadline.h"
#include "text/Term.h"

#include <array>
#include <span>

/// How each kind of story is written and illustrated.
namespace HeadlineTexts {

/// What can fill a placeholder. A "1" or "2" says which of the headline's parameters holds the id.
enum class Value {
    Unused,

    // The user and his club
    UserName,
    Surname,
    SurnameIfAny,
    OurClub,
    OurManager,
    OurCommercialManager,
    OurLeague,
    LeagueAbove,
    CaptainOrSpokesman,
    Spokesman,

    // People and clubs named by the parameters. "AtClub" is missing while the person has no club.
    Player1,
    Player1AtClub,
    Player1Club,
    Player1DealValue,
    Player2,
    Staff1,
    Staff1AtClub,
    Staff1Club,
    Staff1ClubManager,
    Staff1DealValue,
    Staff1Role,
    Staff1JobTitle,
    Person, ///< Staff1, or Player2 when the first parameter is -1.
    PersonClub,
    PersonRole,
    Club1,
    Club1Manager,
    Club2,
    Club2RumouredManager,

    // The parameters themselves
    Number1,
    Number2,
    Number3,
    Money1,
    Money2,
    Country2,
    Country3,
    Text,
    CompetitionName,
    FinalScore,

    // The fixture of the first parameter
    HomeClub,
    HomeGoals,
    AwayClub,
    AwayGoals,
    Winner,
    WinnersManager,
    Loser,
    LosersManager,

    // The sponsorship slot of the first parameter
    SponsorSlot,
    SponsorName,
    SponsorYears,
    SponsorDealValue,
};

struct Placeholder {
    constexpr Placeholder(Value shown = Value::Unused, bool inCapitals = false) : value(shown), capitals(inCapitals) {}

    Value value;
    bool capitals;
};

/// One text. It is left out when any of its values, or the one it `needs` besides, is missing.
struct Line {
    Term term;
    std::array<Placeholder, 5> values{};
    Value needs = Value::Unused;
};

enum class Picture {
    Blank,
    OfUser,
    OfBoard,
    OfOurManager,
    OfOurCommercialManager,
    OfCaptainOrSpokesman,
    OfSpokesman,
    OfPlayer1,
    OfPlayer2,
    OfStaff1,
    OfClub1Manager,
    OfPerson,
    OfRetiree,
    OfScapegoat, ///< The worst player when the report singles him out, or else the manager.
};

struct Story {
    NewsPaperHeadline kind;
    Picture picture;
    Line headline;
    Line subHeading;
    Line quote;
};

enum class When { CustomClub, Chairman, HalfTheTime, FirstThird, LastThird };

/// Another wording for one of a story's texts; the first whose condition holds is used.
struct Variant {
    NewsPaperHeadline kind;
    Line Story::*text;
    When condition;
    Line line;
};

/// A quote that a story may print instead of its own when a paper of the same morning has printed that already.
struct Retelling {
    NewsPaperHeadline kind;
    Line quote;
};

std::span<const Story> Stories();
std::span<const Variant> Variants();
std::span<const Retelling> Retellings();

} // namespace HeadlineTexts

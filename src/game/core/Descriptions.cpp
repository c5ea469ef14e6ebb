// The words for the game's enumerations and for bands of its values.

#include "game/core/Utils.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Utf8.h"
#include "game/career/ClubRecord.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/ExpectedFinish.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

#include <cctype>

namespace {

namespace T = ScriptLocalization;

// Each list follows the order of its enumeration.
constexpr Term kSelectionPolicies[] = {
    {}, T::ManagerSelectionStrongestTeam, T::ManagerSelectionRestPlayers, T::PlayYoung, T::Tinkering};
constexpr Term kPersonalities[] = {{}, T::Easygoing, T::Relaxed, T::Flexible, T::Assertive, T::Controlling};
constexpr Term kMentalities[] = {T::Cautious, T::Balanced, T::Attacking};
constexpr Term kTactics[] = {T::Defend_Deep, T::Balanced, T::Press_High};
constexpr Term kPlayStyles[] = {{}, T::Passing, T::Direct, T::Long_Ball, T::Counter_Attack};
constexpr Term kMoraleStates[] = {T::VeryHappy, T::Happy, T::Okay, T::Unhappy, T::VeryUnhappy};
constexpr Term kRoles[] = {
    T::_1stteammanager, T::Assistant_Manager, T::Head_Coach,         T::Physiotherapist,
    T::Academy_Manager, T::Head_Scout,        T::Commercial_Manager, T::SportsScientist,
    T::OverseasScout,   T::U23Manager,        T::Assistant_Manager,  T::GKCoach,
    T::DefCoach,        T::PassCoach,         T::AttCoach,           T::SetPieceCoach,
    T::YouthScout,
};
constexpr Term kExpectedFinishes[] = {
    T::Wintheleague,    T::Topfour,   T::Qualifyforeurope, T::Midtable,      T::Lowermidtable,
    T::Avoidrelegation, T::Promotion, T::Reachtheplayoffs, T::Uppermidtable,
};
constexpr Term kContractStatuses[] = {
    T::FreeAgent, T::Undercontract, T::Retiring,       T::ContractExp,
    T::OnLoan,    T::Won_tRenew,    T::Transferlisted, T::Youth_Player,
};
constexpr const char* kFormations[] = {
    "3-5-2",   "3-4-3",   "3-3-4",   "3-4-1-2", "3-4-2-1", "3-4-3D",  "4-5-1",  "4-4-2",   "4-4-2D", "4-2-4", "4-3-3",
    "4-2-3-1", "4-3-2-1", "4-4-1-1", "4-1-4-1", "4-1-3-2", "4-2-2-2", "4-3-3F", "4-2-1-3", "5-3-2",  "5-4-1",
};

/// A morale must be above the first to be very happy, above the second to be happy, and so on.
constexpr float kMoraleLimits[] = {81, 66, 51, 31};

/// The word for values from `from` up to the band before it. The last band of a list takes all the rest.
struct Band {
    float from;
    Term text;
    bool onlyAbove = false;
};

constexpr Band kPlayerPersonalities[] = {
    {85, T::PersonalityLeader, true}, {70, T::PersonalityHighlyInfuential}, {55, T::PersonalityInfluential},
    {30, T::PersonalityFollower},     {0, T::PersonalityObstructive},
};
constexpr Band kBehaviours[] = {
    {85, T::BehaviourModelProfessional, true},
    {60, T::BehaviourProfessional},
    {30, T::BehaviourTempremental},
    {0, T::BehaviourRebelous},
};
constexpr Band kAggressions[] = {
    {85, T::AgressionAgressive, true},
    {60, T::AgressionControlled},
    {30, T::AgressionLaidBack},
    {0, T::AgressionLazy},
};
constexpr Band kWorkRates[] = {{100.5f, T::Very_High, true}, {100, T::High, true}, {99.5f, T::Medium}, {0, T::Low}};
constexpr Band kDressingRooms[] = {
    {65, T::DressingRoomPositive}, {55, T::DressingRoomProfessional}, {45, T::DressingRoomDivided},
    {35, T::DressingRoomNegative}, {0, T::DressingRoomDisruptive},
};
constexpr Band kDressingRoomsAtLength[] = {
    {65, T::DressingRoomPositiveLong}, {55, T::DressingRoomProfessionalLong}, {45, T::DressingRoomDividedLong},
    {35, T::DressingRoomNegativeLong}, {0, T::DressingRoomDisruptiveLong},
};

std::string TextAt(std::span<const Term> terms, int index, Term otherwise = {})
{
    return index >= 0 && index < Count(terms) && terms[index] ? terms[index]() : otherwise();
}

std::string TextOfBand(std::span<const Band> bands, float value)
{
    for (const Band& band : bands) {
        if (band.onlyAbove ? value > band.from : value >= band.from)
            return band.text();
    }
    return bands.back().text();
}

} // namespace

Utils::MoraleState Utils::GetMoraleState(float morale)
{
    return static_cast<MoraleState>(CountIf(kMoraleLimits, [morale](float limit) { return morale <= limit; }));
}

std::string Utils::GetMoraleString(float morale)
{
    return TextAt(kMoraleStates, Index(GetMoraleState(morale)));
}

std::string Utils::GetSelectionPolicyString(SelectionPreference preference)
{
    return TextAt(kSelectionPolicies, Index(preference));
}

std::string Utils::GetPersonalityString(int personality)
{
    return TextAt(kPersonalities, personality, T::Easygoing);
}

std::string Utils::GetMentalityString(int mentality)
{
    return TextAt(kMentalities, mentality);
}

std::string Utils::GetTacticString(int tactic)
{
    return TextAt(kTactics, tactic);
}

std::string Utils::GetPlayingStyleString(int playStyle)
{
    return TextAt(kPlayStyles, playStyle, T::Counter_Attack);
}

std::string Utils::GetPlayingStyleInSentence(int playStyle)
{
    const std::string style = GetPlayingStyleString(playStyle);
    return Localization::CurrentLanguage().starts_with("en-") ? Localization::InSentence(style) : style;
}

std::string Utils::GetRoleInSentence(StaffType role)
{
    const std::string title = GetRoleString(role);
    if (Localization::CurrentLanguage() == "de-DE")
        return title;
    const std::string second = Utf8::Substring(title, 1, 1);
    const bool abbreviation =
        second.empty() || Utf8::ToLower(second) != second || std::isdigit(static_cast<unsigned char>(second.front()));
    return abbreviation ? title : Localization::InSentence(title);
}

std::string Utils::GetPlayingStyleString(PlayStyle playStyle)
{
    return TextAt(kPlayStyles, Index(playStyle));
}

std::string Utils::GetTacticalInfoString(int staffPlayingStyle, int managerPlayingStyle)
{
    // The user who manages the side is the manager they are compared with.
    const bool you = HasUser() && User().IsManager();
    if (staffPlayingStyle == managerPlayingStyle)
        return (you ? T::TacticalString1You : T::TacticalString1)(GetPlayingStyleString(staffPlayingStyle));
    return (you ? T::TacticalString2You : T::TacticalString2)(GetPlayingStyleString(staffPlayingStyle),
                                                              GetPlayingStyleString(managerPlayingStyle));
}

std::string Utils::GetFormationString(FormationID formation)
{
    return Index(formation) >= 0 && Index(formation) < Count(kFormations) ? kFormations[Index(formation)] : "";
}

std::string Utils::GetRoleString(StaffType role)
{
    return TextAt(kRoles, Index(role));
}

std::string Utils::GetPostString(StaffType role)
{
    // A club has two assistants' posts of one name: a list of posts numbers them.
    const int post = role == StaffType::AssistantManager1 ? 1 : role == StaffType::AssistantManager2 ? 2 : 0;
    return post > 0 ? Localization::Format("Staff.PostNumber", GetRoleString(role), post) : GetRoleString(role);
}

std::string Utils::GetRoleString(const Staff& staff)
{
    return staff.GetClub() ? GetRoleString(staff.GetStaffRole()) : GetStaffTypeString(staff.GetStaffType());
}

std::string Utils::GetStaffTypeString(StaffType role)
{
    switch (role == StaffType::HeadCoach ? role : Staff::GetRoleType(role)) {
    case StaffType::Manager: return T::Management();
    case StaffType::HeadCoach: return T::Coach();
    case StaffType::HeadScout: return T::Scout();
    default: return GetRoleString(role);
    }
}

std::string Utils::GetPlayerPersonalityString(float personality)
{
    return TextOfBand(kPlayerPersonalities, personality);
}

std::string Utils::GetBehaviourString(float behaviour)
{
    return TextOfBand(kBehaviours, behaviour);
}

std::string Utils::GetAgressionString(float aggression)
{
    return TextOfBand(kAggressions, aggression);
}

std::string Utils::GetWorkRateString(float workRate)
{
    return TextOfBand(kWorkRates, workRate);
}

std::string Utils::GetDressingRoomString(float rating)
{
    return TextOfBand(kDressingRooms, rating);
}

std::string Utils::GetDressingRoomExtraInfoString(float rating)
{
    return TextOfBand(kDressingRoomsAtLength, rating);
}

std::string Utils::GetExpectedFinishAsString(ExpectedFinish finish, Country forCountry)
{
    const bool inTheAmericas = IsOneOf(forCountry, Country::Argentina, Country::Brazil, Country::Mexico, Country::US);
    return finish == ExpectedFinish::QualifyEuropa && inTheAmericas ? T::TopSix()
                                                                    : TextAt(kExpectedFinishes, Index(finish));
}

std::string Utils::GetContractStatusString(ContractStatus status)
{
    return TextAt(kContractStatuses, Index(status));
}

// The points a game are written as on every other page: "1.75 points a league game". A rate over no league game
// would read as a poor start, so until the first one the line says that none has been played.
std::string Utils::GetPointsPerLeagueGameString(int points, int leaguePlayed)
{
    if (leaguePlayed <= 0)
        return Localization::Text("Targets.NoGamesYet");
    // The played count beside it takes in the cups as well, so the league games behind the rate are named.
    return Localization::Format("Records.PointsInLeagueGames",
                                FormatNumber(static_cast<float>(points) / leaguePlayed, "F2"), leaguePlayed);
}

// The results count every competitive game, cups included (a friendly is not recorded), and the rate the league
// games alone: the line says which is which.
std::string Utils::GetRecordAsString(const ClubRecord* record)
{
    const ClubRecord none;
    const ClubRecord& shown = record ? *record : none;
    const std::string results = StringFormat("{0} {1}  {2} {3}  {4} {5}  {6} {7}", T::P(), shown._played, T::WonShort(),
                                             shown._won, T::DrawnShort(), shown._drawn, T::LostShort(), shown._lost);
    return Localization::Format("Records.CompetitiveGames", results,
                                GetPointsPerLeagueGameString(shown._points, shown._leaguePlayed));
}

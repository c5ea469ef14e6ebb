#pragma once

#include "base/Colour.h"
#include "base/Date.h"
#include "base/Rounding.h"
#include "game/core/Country.h"
#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"
#include "game/match/Tactics.h"

#include <cstdint>
#include <string>

class Player;
class Staff;
enum class ExpectedFinish;
struct ClubRecord;

/// Small rules and texts that the whole game shares. The roundings are in base/Rounding.h.
namespace Utils {

// Money and colours (MoneyTexts.cpp).
/// "£1,200,000"; a debt "−£1,900", with the minus sign of print in front. The symbol stands where the language puts
/// it: "1.200.000 £" in German.
std::string GetFormattedCurrency(std::int64_t amount);
/// "£12.50", in German "12,50 £".
std::string GetFormattedPriceCurrency(float price);
Colour GetRoleColour(PlayerRole role);
Colour GetRoleColour(PlayingPosition position);
Colour GetContractStatusColour(ContractStatus status);

// Countries and foreign players (Countries.cpp).
enum class ForeignPlayerPolicy {
    WorkPermit,
    Min12NationalPlayers,
    Max6NonEU,
    Max8NonEU,
    Max6Foreign,
    Max8Foreign,
    Max10Foreign,
    Max14Foreign,
    NoRestriction,
};

/// Empty for a region and for a number that is no country.
std::string GetCountryString(Country country);
inline std::string GetNationality(Country country)
{
    return GetCountryString(country);
}
constexpr Country GetRegionFromCountry(Country country)
{
    if (country < Country::SouthAmerica || country >= Country::Other)
        return Country::Other;
    return static_cast<Country>(static_cast<int>(country) / 100 * 100);
}
constexpr bool IsEUCountry(Country country)
{
    return GetRegionFromCountry(country) == Country::EuropeEU;
}
constexpr bool IsAfricanCountry(Country country)
{
    return GetRegionFromCountry(country) == Country::Africa || GetRegionFromCountry(country) == Country::ACP;
}
bool IsEUPlayer(const Player& player);
bool IsAfricanPlayer(const Player& player);
/// Every tier of a country has the same rule.
ForeignPlayerPolicy GetLeagueForeignPolicy(Country country);
std::string GetLeagueForeignPolicyString(Country country);
/// A player of this nationality must be rated above it.
int GetRatingNeededForWorkPermit(Country country);
bool WillPlayerBeGrantedWorkPermit(const Player& player);

// Texts of enumerations and of bands of a value (Descriptions.cpp). A value without a text gives the empty text.
enum class MoraleState { VeryHappy, Happy, Okay, Unhappy, VeryUnhappy };

MoraleState GetMoraleState(float morale);
std::string GetMoraleString(float morale);
std::string GetSelectionPolicyString(SelectionPreference preference);
/// A staff member's personality, 1..5.
std::string GetPersonalityString(int personality);
std::string GetMentalityString(int mentality);
std::string GetTacticString(int tactic);
std::string GetPlayingStyleString(int playStyle);
std::string GetPlayingStyleString(PlayStyle playStyle);
/// The style as a sentence names it: English writes it in lower case ("a long ball game"); the other languages set it
/// off as a name, in quotes or after their word for style, and keep its capital.
std::string GetPlayingStyleInSentence(int playStyle);
std::string GetTacticalInfoString(int staffPlayingStyle, int managerPlayingStyle);
std::string GetFormationString(FormationID formation);
std::string GetRoleString(StaffType role);
/// The role as a sentence names it after its first word: small, as most languages write a job there ("joins them as
/// assistant manager"). German keeps the capital of its nouns, and a role that opens with an abbreviation keeps it.
std::string GetRoleInSentence(StaffType role);
/// The post's name where a club's posts stand side by side: the two assistants' posts are numbered.
std::string GetPostString(StaffType role);
/// His role; without a club, his line of work.
std::string GetRoleString(const Staff& staff);
std::string GetStaffTypeString(StaffType role);
std::string GetPlayerPersonalityString(float personality);
std::string GetBehaviourString(float behaviour);
std::string GetAgressionString(float aggression);
std::string GetWorkRateString(float workRate);
std::string GetDressingRoomString(float rating);
std::string GetDressingRoomExtraInfoString(float rating);
std::string GetExpectedFinishAsString(ExpectedFinish finish, Country forCountry);
std::string GetContractStatusString(ContractStatus status);
/// Points per league game ("1.75 points a league game"), or that no league game has been played yet.
std::string GetPointsPerLeagueGameString(int points, int leaguePlayed);
/// Played, won, drawn, lost and points per league game in one line; all zero for null.
std::string GetRecordAsString(const ClubRecord* record);

// Agents (Agents.cpp).
constexpr int kAgentCount = 4;
constexpr int kDodgyAgent = 4;
constexpr int kBankManager = 10;

constexpr int defaultAgentConfidence = 70;
constexpr int agentHappinessThreshold = 50;
constexpr int agentDailyIncrease = 15;
constexpr int boostOnSuccesfulAgentDeal = 40;
constexpr int agentConfidenceDropOnFailedBid = -10;
constexpr int agentConfidenceDropOnAwfulBid = -40;
constexpr int agentLostConfidence = 40;
constexpr int agentIncreaseOnBribe = 50;

/// Names an agent by his number or by one of his clients: everybody is with the agent of his play style.
struct Agent {
    /// 0..3 are the four agents and 4 the dodgy one; from 5 on, people from outside football.
    Agent(int agentNumber) : number(agentNumber) {}
    Agent(PlayStyle playStyle) : number(static_cast<int>(playStyle) - 1) {}
    Agent(const Player& player);
    Agent(const Staff& staff);

    int number;
};

std::string GetAgentName(Agent agent, bool dodgyAgent = false);
int GetAgentAvatar(Agent agent, bool dodgyAgent = false);
std::string GetThirdPartyStaffName(int staff);
int GetThirdPartyStaffAvatar(int staff);
int GetFansAvatar();
/// The coins it costs the user to hire him.
int GetAgentCost(int agent);
/// His share of the user's earnings.
float GetAgentFee(int agent);
int GetAgentRepBoost(int agent);
int GetRandomAgent();

int GetAgentConfidenceInYou(Agent agent);
void SetAgentConfidenceInYou(Agent agent, int confidence);
void AdjustAgentConfidenceInYou(Agent agent, float adjustment);
bool HasAgentLostConfidenceInYou(Agent agent);
void DropAgentConfidenceOnFailedBid(Agent agent);
void DropAgentConfidenceOnAwfulBid(Agent agent);
void BoostAgentConfiedenceOnSuccessfulDeal(Agent agent);
void BoostAgentConfidenceOnBribe(Agent agent);
void ResetAllAgentsConfidenceInYou();
/// Once a day: an offended agent calms down.
void UpdateAllAgentsConfidenceInYou();

// Names and ages (People.cpp).
/// Whole years, by the day of the year; a birthday counts from its own day.
int GetYearsBetween(Date birthDate, Date today);
/// `GetYearsBetween`, with the days around `today` that give the same count: from `from` up to but not including
/// `until`.
struct YearsSpan {
    int years;
    Date from, until;
};
YearsSpan GetYearsSpanBetween(Date birthDate, Date today);
/// Whole years at the game date, counting a birthday only from the day after it.
int GetAge(Date birthDate);
/// A capital letter.
char GetRandomLetter();
/// "T.Marsh" becomes, say, "K.Marsh".
std::string WithRandomInitial(const std::string& name);

} // namespace Utils

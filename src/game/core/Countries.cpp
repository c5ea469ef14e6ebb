// The names of countries, and their leagues' rules on foreign players.

#include "game/core/Utils.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum Utils::ForeignPlayerPolicy;

// Applies to each nationality without a row in kPermitRatings.
constexpr int kUsualPermitRating = 69;
constexpr int kLastAgeJudgedOnPotential = 20;

/// Every other country's term has the name of its member. Guinea-Bissau has its own name: under Guinea's its
/// players would be given the wrong nationality.
struct NameRow {
    Country country;
    Term name;
};

constexpr NameRow kOtherNames[] = {
    {Country::US, T::USA},
    {Country::NewCaledonian, T::NewCaledonia},
    {Country::CoteDIvoire, T::IvoryCoast},
    {Country::Martinica, T::Martiniquais},
    {Country::TrinidadAndTobago, T::Trinidad___Tobago},
    {Country::SaoTomeAndPrincipe, T::SaoTomeEPrincipe},
};

// A league without a row, such as Italy's, has NoRestriction.
struct PolicyRow {
    Country country;
    Utils::ForeignPlayerPolicy policy;
};

constexpr PolicyRow kPolicies[] = {
    {Country::England, WorkPermit},  {Country::Scotland, WorkPermit}, {Country::Germany, Min12NationalPlayers},
    {Country::France, Max6NonEU},    {Country::Spain, Max8NonEU},     {Country::Argentina, Max8Foreign},
    {Country::Brazil, Max8Foreign},  {Country::Mexico, Max10Foreign}, {Country::US, Max10Foreign},
    {Country::Russia, Max10Foreign},
};

struct RuleRow {
    Utils::ForeignPlayerPolicy policy;
    Term text;
    // Handed to the text whatever the rule; it stays 0 where the row gives no number.
    int limit = 0;
};

// Each policy that GetLeagueForeignPolicy can return needs a row, NoRestriction included, because
// GetLeagueForeignPolicyString dereferences the lookup without a check.
constexpr RuleRow kRules[] = {
    {WorkPermit, T::RulesEng::Sco},
    {Min12NationalPlayers, T::RulesGer},
    {Max6NonEU, T::RulesFR::SPA, 6},
    {Max8NonEU, T::RulesFR::SPA, 8},
    {Max6Foreign, T::RulesForeignPlayers, 6},
    {Max8Foreign, T::RulesForeignPlayers, 8},
    {Max10Foreign, T::RulesForeignPlayers, 10},
    {Max14Foreign, T::RulesForeignPlayers, 14},
    {NoRestriction, T::RulesIta_por::Hol},
};

struct PermitRow {
    Country country;
    // The rating must be beaten, not just reached: 77 asks for at least 78.
    int rating;
};

constexpr PermitRow kPermitRatings[] = {
    {Country::Argentina, 77}, {Country::Brazil, 78},  {Country::Uruguay, 74},
    {Country::Mexico, 74},    {Country::Turkey, 74},  {Country::Norway, 72},
    {Country::Russia, 72},    {Country::Denmark, 72}, {Country::Sweden, 72},
};

} // namespace

// Tries the exceptions in kOtherNames first, then uses the member's own name as the key of the
// text. Renaming a member of Country therefore also changes which text is looked up.
std::string Utils::GetCountryString(Country country)
{
    if (const NameRow* row = FindRow(kOtherNames, &NameRow::country, country))
        return row->name();
    const std::string_view member = EnumName<Country::Max>(country);
    // Regions, Max and numbers without a member are no countries and give an empty string, so
    // callers must be ready for one.
    if (member.empty() || country == Country::Max || country == GetRegionFromCountry(country))
        return {};
    return Localization::Text(member);
}

bool Utils::IsEUPlayer(const Player& player)
{
    return IsEUCountry(player._countryID);
}

bool Utils::IsAfricanPlayer(const Player& player)
{
    return IsAfricanCountry(player._countryID);
}

Utils::ForeignPlayerPolicy Utils::GetLeagueForeignPolicy(Country country)
{
    // The country is that of the league, not the player's nationality.
    const PolicyRow* row = FindRow(kPolicies, &PolicyRow::country, country);
    return row ? row->policy : NoRestriction;
}

std::string Utils::GetLeagueForeignPolicyString(Country country)
{
    const RuleRow& rule = *FindRow(kRules, &RuleRow::policy, GetLeagueForeignPolicy(country));
    return rule.text(GetCountryString(country), rule.limit);
}

int Utils::GetRatingNeededForWorkPermit(Country country)
{
    const PermitRow* row = FindRow(kPermitRatings, &PermitRow::country, country);
    return row ? row->rating : kUsualPermitRating;
}

// Decides by rating against the bar for the player's nationality, with potential mixed in for the
// young.
bool Utils::WillPlayerBeGrantedWorkPermit(const Player& player)
{
    // A player whose club is already in a work-permit league passes at once, whatever his rating.
    // One without a club goes on to the rating test.
    if (player.GetClub() && GetLeagueForeignPolicy(player.GetClub()->GetCountry()) == WorkPermit)
        return true;
    int rating = player.GetRoundedOverallRating();
    // Up to and including age 20, potential weighs three parts and the present rating two. A
    // rating of 60 with a potential of 80 gives (240 + 120) / 5 = 72, enough against the usual 69
    // but not against Denmark's 72. From 21 the same man is judged on 60 alone.
    if (player.GetAge() <= kLastAgeJudgedOnPotential)
        rating = (ToInt(player._potential) * 3 + rating * 2) / 5;
    return rating > GetRatingNeededForWorkPermit(player._countryID);
}

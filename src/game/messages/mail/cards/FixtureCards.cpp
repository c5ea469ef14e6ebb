/*
 * Lists how mails about fixtures, cup draws, awards, the under-23 side and national teams are
 * shown. Mails about games keep a game id, and `Game` joins the lookup of that fixture with one
 * small function that describes one side of it, such as its day or its hosts. A fixture that can't
 * be found yields no value, and the card then comes out without body or buttons. Other sources
 * return an empty text instead, which keeps the rest of the mail.
 */
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/messages/mail/cards/CardRule.h"
#include "text/Dates.h"

using namespace MailValues;

namespace {

using enum MailType;
namespace Terms = ScriptLocalization;

/// Describes the fixture whose game id is value `N`, if it is still listed.
template <int N, Value (*Describe)(const Fixture&)>
Value Game(Mail& mail)
{
    // The lookup is repeated for each value of a row, so the describing functions can take a
    // reference and need no null check of their own for the fixture.
    const Fixture* fixture = FixtureManager::GetFixture(Raw<N>(mail));
    return fixture ? Describe(*fixture) : std::nullopt;
}

Value NameOf(const Club* club)
{
    return club ? Value(club->_clubName) : std::nullopt;
}

Value Day(const Fixture& fixture)
{
    return Dates::Medium(fixture._matchDate);
}

Value Hosts(const Fixture& fixture)
{
    return NameOf(fixture._homeTeam);
}

Value Visitors(const Fixture& fixture)
{
    return NameOf(fixture._awayTeam);
}

// A game whose home side is not the user's club is taken to be an away game, so the hosts are then
// the opponents.
Value Opponents(const Fixture& fixture)
{
    return IsMyClub(fixture._homeTeam) ? Visitors(fixture) : Hosts(fixture);
}

// Both teams must be known before a side is named. Otherwise a game with an open place would be
// reported as away just because the home side is not the user's.
Value HomeOrAway(const Fixture& fixture)
{
    if (!MyClub() || !fixture._homeTeam || !fixture._awayTeam)
        return std::nullopt;
    return IsMyClub(fixture._homeTeam) ? Terms::at_home() : Terms::away();
}

Value CompetitionName(const Fixture& fixture)
{
    return CompetitionManager::GetCompetitionName(fixture._compID);
}

// Play-offs are named as such whatever their round number; other fixtures get the round's name
// from their competition.
Value Round(const Fixture& fixture)
{
    if (fixture._fixtureType == FixtureType::Playoffs)
        return Terms::Playoffs();
    return CompetitionManager::GetRoundName(fixture._compID, fixture._round);
}

Value BroadcastFee(const Fixture& fixture)
{
    return Utils::GetFormattedCurrency(CompetitionManager::GetBroadcastMatchTVMoney(fixture));
}

// The fixed text holds the competition and the first value the round, so a draw can be named
// without its fixture.
Value RoundDrawn(Mail& mail)
{
    return mail._fixedString1 ? Value(CompetitionManager::GetRoundName(*mail._fixedString1, mail._value1))
                              : std::nullopt;
}

Value MyLeague(Mail&)
{
    if (!MyClub() || !MyClub()->GetCurrentLeague())
        return std::nullopt;
    return CompetitionManager::GetCompetitionName(MyClub()->GetCurrentLeague()->_compID);
}

// The fixed text lists the seniors who would play. Its absence is a valid answer with a sentence
// of its own, not a missing value.
template <const Term& WithSeniors>
Value SeniorsInU23Side(Mail& mail)
{
    return mail._fixedString1 ? WithSeniors(*mail._fixedString1) : Terms::E_U23GameNo1st();
}

// A player who can't be found leaves a blank in the sentence, where no value at all would drop the
// whole body.
template <int N>
Value NamedPlayer(Mail& mail)
{
    const Player* player = FindPlayer(Raw<N>(mail));
    return player ? player->_playerName : "";
}

// The value is an index into the names, so their order must not change: 1 is the World Cup and 3
// the African Nations. Numbers outside the array give an empty text.
template <int N>
Value Tournament(Mail& mail)
{
    constexpr Term kNames[] = {{}, Terms::WorldCup, Terms::EuroChamps, Terms::AfricanNations, Terms::CopaAmerica};
    return Raw<N>(mail) >= 0 && Raw<N>(mail) < Count(kNames) ? kNames[Raw<N>(mail)]() : "";
}

/// The squads gather on the Monday of fixture week 47 and are away for five weeks.
template <int DaysFromWeek50>
Value TournamentDay(Mail&)
{
    return Dates::Medium(TournamentDate().AddDays(DaysFromWeek50));
}
// The two days lie 18 days before and 17 days after the tournament date, 35 days or five weeks
// apart. Move them together if the length is to stay the same.
constexpr Source kOpeningDay = TournamentDay<-18>;
constexpr Source kFinalDay = TournamentDay<17>;

Value ThisYear(Mail&)
{
    return std::to_string(Today().Year());
}

/// The month of the awards is kept by its English name, as records keep dates, and shown in the language read now.
Value AwardsMonth(Mail& mail)
{
    const std::string kept = mail._fixedString1.value_or("");
    // Each month's English name is compared with the kept one: "March" matches in the third round
    // and comes back in the user's language. The year is of no importance, as only the month's
    // name is used.
    for (int month = 1; month <= 12; ++month) {
        if (const Date first(2000, month, 1); first.Format("MMMM") == kept)
            return Dates::MonthName(first);
    }
    // A text that matches no month is shown as it was kept.
    return kept;
}

bool AsksForSeniors(Mail& mail)
{
    return mail._fixedString1.has_value();
}

// `Friendlies` fills all nine places that a rule has for values, three for each of three games, so
// a longer row needs a larger array in `CardRule`. In `CupDraw` the first value is the round, so
// the game id is in the second. The `U23GameThisWeekToManager` row with buttons must come before
// the plain one, which would otherwise match first and leave a request for seniors without an
// answer.
constexpr CardRule kRules[] = {
    // The first team.
    {{Fixtures}, Card::Standard, {Game<1, HomeOrAway>, Game<1, Opponents>}, {Terms::Delete, Terms::EH_Fixtures}},
    {{Friendlies},
     Card::Standard,
     {Game<1, Day>, Game<1, Hosts>, Game<1, Visitors>, Game<2, Day>, Game<2, Hosts>, Game<2, Visitors>, Game<3, Day>,
      Game<3, Hosts>, Game<3, Visitors>}},
    {{CupDraw}, Card::Standard, {Game<2, HomeOrAway>, ClubName, CupName, RoundDrawn, Game<2, Day>}},
    {{CupDrawFinal}, Card::Standard, {CupName, RoundDrawn, ClubName, Game<2, Day>}},
    {{CupGameTV}, Card::Standard, {Game<1, CompetitionName>, Game<1, Opponents>, Game<1, BroadcastFee>}},
    {{CupGameAutoTV}, Card::Standard, {Game<1, CompetitionName>, Game<1, Round>, Game<1, BroadcastFee>}},

    // Awards.
    {{ManagerOfTheMonth, TopScorers}, Card::Standard, {FixedText}},
    {{MonthlyAwards}, Card::Standard, {AwardsMonth}, Single(Terms::ViewDetails)},
    {{TeamOfTheWeek}, Card::Standard, {MyLeague}, Single(Terms::ViewDetails)},

    // The under-23 side.
    {{U23GameThisWeek}, Card::Standard, {ClubName, SeniorsInU23Side<Terms::E_U23Game1stInc>}},
    {{U23GameThisWeekToManager},
     Card::Standard,
     {ClubName, SeniorsInU23Side<Terms::E_U23Game1stIncNEW>},
     kDeclineOrAgree,
     AsksForSeniors},
    {{U23GameThisWeekToManager}, Card::Standard, {ClubName, SeniorsInU23Side<Terms::E_U23Game1stIncNEW>}},
    {{WatchU23Match}, Card::Standard, {ClubName}, {Terms::No_Thanks, Terms::BeginMatch}},
    {{U23Game}, Card::Standard, {ClubName, FixedText, NamedPlayer<1>, NamedPlayer<2>}},

    // National teams.
    {{InternationalCallups, WorldCup, AfricanCupOfNations, EuropeanChampionships, CopaAmerica, InternationalCallupsU21},
     Card::Standard,
     {FixedText}},
    {{QualifiedTeams}, Card::Standard, {TournamentYear, Tournament<1>, FixedText, kOpeningDay, kFinalDay}},
    {{SquadAnnounced}, Card::Standard, {CountryName, ThisYear, Tournament<2>, FixedText}, Single(Terms::View_Squad)},
    {{SquadAnnouncedQ}, Card::Standard, {CountryName, FixedText}, Single(Terms::View_Squad)},
};

} // namespace

std::span<const CardRule> FixtureCards()
{
    return kRules;
}

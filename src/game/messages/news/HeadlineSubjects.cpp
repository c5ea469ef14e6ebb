/*
 * Turns a headline's bare numbers and text into words and portraits. The constructor looks the
 * parameters up as player, staff and club alike, and the value asked for later decides which
 * result counts. Requests for words enter through Describe, which hands each to one of five
 * helpers according to its place in the enum; requests for a portrait go through Portray. A
 * subject that can't be found travels as a null pointer through the small helpers below and ends
 * as an empty optional or a default portrait, so few cases need a check of their own.
 */
#include "game/messages/news/HeadlineSubjects.h"

#include "base/Enums.h"
#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"

namespace {

using HeadlineTexts::Picture;
using HeadlineTexts::Value;
using Words = HeadlineSubjects::Words;
using Portrait = NewspaperPage::Portrait;

// A null subject becomes a missing value here, which lets callers chain lookups such as
// NameOf(ManagerOf(ClubOf(staff1))) without testing each step.
Words NameOf(const Player* player)
{
    return player ? Words(player->_playerName) : std::nullopt;
}

Words NameOf(const Staff* staff)
{
    return staff ? Words(staff->_name) : std::nullopt;
}

Words NameOf(const Club* club)
{
    return club ? Words(club->_clubName) : std::nullopt;
}

Words NameOf(const League* league)
{
    return league ? Words(league->Name()) : std::nullopt;
}

// An optional that holds an empty string still counts as present, so its line would not be left
// out; this makes the value missing instead.
Words UnlessEmpty(std::string text)
{
    return text.empty() ? std::nullopt : Words(std::move(text));
}

// Fits players and staff alike, as both have GetClub. A null person and a person without a club
// give the same null.
const Club* ClubOf(const auto* person)
{
    return person ? person->GetClub() : nullptr;
}

// Passes the person through while he has a club. Otherwise the null makes NameOf return nothing
// and PortraitOf a blank.
auto AtClub(const auto* person)
{
    return ClubOf(person) ? person : nullptr;
}

const Staff* ManagerOf(const Club* club)
{
    return club ? club->GetManager() : nullptr;
}

// Three years at 10,000 a week come to 1,560,000 before rounding. Widening years first makes the
// whole product 64-bit: five years at 10,000,000 are 2,600,000,000, more than a 32-bit int holds.
std::string DealValue(int years, int weeklyWage)
{
    return Utils::GetFormattedCurrency(
        Utils::RoundToSignificantFigure(static_cast<float>(std::int64_t{years} * weeklyWage * 52)));
}

/// Only the winner of an international final is known, so the paper is free to make up the score.
std::string InventFinalScore()
{
    // The loser's upper bound is one below the winner's goals, so the score is never level; a
    // single goal for the winner leaves only 1 - 0. Each call draws afresh, so two requests for
    // the score may differ.
    const int winnersGoals = Random::Range(1, 4);
    return Utils::StringFormat("{0} - {1}", winnersGoals, Random::Range(0, winnersGoals - 1));
}

Portrait PortraitOf(const Staff* staff)
{
    return staff ? Portrait{Portrait::Subject::StaffMember, staff->_avatarID} : Portrait{};
}

// The third member carries the player himself when he is to be shown in kit, and null when he is
// not.
Portrait PortraitOf(const Player* player, bool inKit = true)
{
    return player ? Portrait{Portrait::Subject::Player, player->_avatarID, inKit ? player : nullptr} : Portrait{};
}

} // namespace

// One number is looked up in several ways: the first parameter as player, staff and club, the
// second as player and club. The kind of story decides which reading is meant, so the other
// pointers may be null or unrelated to it.
HeadlineSubjects::HeadlineSubjects(const NewspaperData& headline)
    : data(headline), ourClub(MyClub()), player1(FindPlayer(data.PendingNewsIntPaperParam1)),
      player2(FindPlayer(data.PendingNewsIntPaperParam2)), staff1(FindStaff(data.PendingNewsIntPaperParam1)),
      club1(FindClub(data.PendingNewsIntPaperParam1)), club2(FindClub(data.PendingNewsIntPaperParam2))
{}

const Staff* HeadlineSubjects::OurStaff(StaffType role) const
{
    return ourClub ? ourClub->GetStaffMember(role) : nullptr;
}

const Player* HeadlineSubjects::SpeakerForThePlayers(bool captainIfHePlayed) const
{
    return ourClub ? ourClub->Squad().GetLastMatchSpokesman(captainIfHePlayed) : nullptr;
}

Words HeadlineSubjects::Describe(Value value) const
{
    // The tests run from the last group of the enum to the first, so each needs only a lower
    // bound: Winner lies before SponsorSlot but after HomeClub, and goes to DescribeMatch. A new
    // value must be placed inside its group, and SponsorSlot, HomeClub, Number1 and Player1 must
    // stay at the head of theirs.
    if (value >= Value::SponsorSlot)
        return DescribeSponsorship(value);
    if (value >= Value::HomeClub)
        return DescribeMatch(value);
    if (value >= Value::Number1)
        return DescribeParameter(value);
    // Unused also ends up in DescribeUser, whose default returns nothing.
    return value >= Value::Player1 ? DescribeNamed(value) : DescribeUser(value);
}

// clang-format off
Words HeadlineSubjects::DescribeUser(Value value) const
{
    using enum Value;
    switch (value) {
    case UserName:             return User().GetFormalName();
    // A user without a surname makes this value missing, while SurnameIfAny yields the empty
    // string and so keeps its line.
    case Surname:              return UnlessEmpty(User()._lastName);
    case SurnameIfAny:         return User()._lastName;
    case OurClub:              return NameOf(ourClub);
    case OurManager:           return NameOf(ManagerOf(ourClub));
    case OurCommercialManager: return NameOf(OurStaff(StaffType::CommercialManager));
    case OurLeague:            return NameOf(ourClub ? ourClub->GetCurrentLeague() : nullptr);
    case CaptainOrSpokesman:   return NameOf(SpeakerForThePlayers(true));
    case Spokesman:            return NameOf(SpeakerForThePlayers(false));
    // The league above has the lower tier number: a club in tier 3 asks for tier 2.
    case LeagueAbove:
        return NameOf(ourClub ? CompetitionManager::GetLeague(ourClub->GetCountry(), ourClub->GetTier(true) - 1)
                              : nullptr);
    default:                   return std::nullopt;
    }
}

Words HeadlineSubjects::DescribeNamed(Value value) const
{
    using enum Value;
    // The second parameter serves as a contract length or as an id, depending on the story; only
    // the two deal values read it as years.
    const int years = data.PendingNewsIntPaperParam2;
    switch (value) {
    case Player1:           return NameOf(player1);
    case Player1AtClub:     return NameOf(AtClub(player1));
    case Player1Club:       return NameOf(ClubOf(player1));
    // The empty branch is Words() because a std::string and std::nullopt have no common type for
    // the conditional operator.
    case Player1DealValue:  return player1 ? DealValue(years, player1->_wages) : Words();
    case Player2:           return NameOf(player2);
    case Staff1:            return NameOf(staff1);
    case Staff1AtClub:      return NameOf(AtClub(staff1));
    case Staff1Club:        return NameOf(ClubOf(staff1));
    case Staff1ClubManager: return NameOf(ManagerOf(ClubOf(staff1)));
    case Staff1DealValue:   return staff1 ? DealValue(years, staff1->_wage) : Words();
    case Staff1Role:        return staff1 ? Utils::GetRoleString(*staff1) : Words();
    case Staff1JobTitle:    return staff1 ? StaffController::GetStaffRoleString(staff1->GetStaffRole(true)) : Words();
    // A first parameter of -1 moves the story to player2. Any other number means staff, and if no
    // such member is found the answer is nothing, not the player.
    case Person:            return IsAboutStaff() ? NameOf(staff1) : NameOf(player2);
    case PersonClub:        return NameOf(IsAboutStaff() ? ClubOf(staff1) : ClubOf(player2));
    case PersonRole:        return IsAboutStaff() ? Describe(Staff1Role) : player2 ? player2->GetRoleString() : Words();
    case Club1:             return NameOf(club1);
    case Club1Manager:      return NameOf(ManagerOf(club1));
    case Club2:             return NameOf(club2);
    case Club2RumouredManager:
        return NameOf(club2 ? StaffTransferMarket::FindRumouredManagerForRole(*club2) : nullptr);
    default:                return std::nullopt;
    }
}

Words HeadlineSubjects::DescribeParameter(Value value) const
{
    using enum Value;
    const auto countryName = [](int number) { return UnlessEmpty(Utils::GetCountryString(Country(number))); };
    switch (value) {
    // Numbers and money are never missing: a parameter left at -1 is written out like any other,
    // so a story has to set the ones it prints.
    case Number1:         return std::to_string(data.PendingNewsIntPaperParam1);
    case Number2:         return std::to_string(data.PendingNewsIntPaperParam2);
    case Number3:         return std::to_string(data.PendingNewsIntPaperParam3);
    case Money1:          return Utils::GetFormattedCurrency(data.PendingNewsIntPaperParam1);
    case Money2:          return Utils::GetFormattedCurrency(data.PendingNewsIntPaperParam2);
    case Country2:        return countryName(data.PendingNewsIntPaperParam2);
    case Country3:        return countryName(data.PendingNewsIntPaperParam3);
    // Passed on as it is; an empty text still counts as present.
    case Text:            return data.PendingNewsStringPaperParam1;
    case CompetitionName: return CompetitionManager::GetCompetitionName(data.PendingNewsStringPaperParam1);
    case FinalScore:      return InventFinalScore();
    default:              return std::nullopt;
    }
}

Words HeadlineSubjects::DescribeMatch(Value value) const
{
    const Fixture* match = FixtureManager::GetFixture(data.PendingNewsIntPaperParam1);
    // Without both clubs even the goals are withheld, since the cases below read the teams
    // straight from the fixture.
    if (!match || !match->_homeTeam || !match->_awayTeam)
        return std::nullopt;
    // Pairs compare the scores first and look at the penalties only when those are equal: (2, 0)
    // beats (1, 0), and (1, 4) beats (1, 3).
    const bool homeWon = std::pair(match->_homeScore, match->_homePenalties) >
                         std::pair(match->_awayScore, match->_awayPenalties);
    const Club* winner = homeWon ? match->_homeTeam : match->_awayTeam;
    const Club* loser = homeWon ? match->_awayTeam : match->_homeTeam;

    using enum Value;
    switch (value) {
    case HomeClub:       return NameOf(match->_homeTeam);
    case HomeGoals:      return std::to_string(match->_homeScore);
    case AwayClub:       return NameOf(match->_awayTeam);
    case AwayGoals:      return std::to_string(match->_awayScore);
    case Winner:         return NameOf(winner);
    case WinnersManager: return NameOf(ManagerOf(winner));
    case Loser:          return NameOf(loser);
    case LosersManager:  return NameOf(ManagerOf(loser));
    default:             return std::nullopt;
    }
}

Words HeadlineSubjects::DescribeSponsorship(Value value) const
{
    // The parameter must be a valid slot number before it is cast; -1 and anything from
    // SponsorshipType::max upwards give nothing.
    if (!ourClub || data.PendingNewsIntPaperParam1 < 0 || data.PendingNewsIntPaperParam1 >= Index(SponsorshipType::max))
        return std::nullopt;
    const auto slot = static_cast<SponsorshipType>(data.PendingNewsIntPaperParam1);
    const FinanceController& finances = ourClub->Finances();
    // Only calendar years are subtracted: a deal that ends in any month of the third year from now
    // counts 3, and one that ends this year counts 0.
    const int years = finances.GetSponsorExpiry(slot).Year() - Today().Year();
    // Naming rights are booked as the whole deal, every other sponsorship by the year.
    const std::int64_t payments = slot == SponsorshipType::NamingRights ? 1 : years;

    using enum Value;
    switch (value) {
    case SponsorSlot:      return SponsorshipManager::GetSponsorShipTypeString(slot);
    case SponsorName:      return UnlessEmpty(SponsorshipManager::GetSponsorName(finances.GetSponsor(slot)));
    case SponsorYears:     return std::to_string(years);
    // With 3 years to run, 200,000 a year comes to 600,000, while naming rights booked at 200,000
    // stay at 200,000.
    case SponsorDealValue: return Utils::GetFormattedCurrency(finances.GetSponsorshipRevenue(slot, true) * payments);
    default:               return std::nullopt;
    }
}

Portrait HeadlineSubjects::Portray(Picture picture, bool playerIsSingledOut) const
{
    using enum Picture;
    switch (picture) {
    case OfUser:                 return {Portrait::Subject::User, User()._avatar};
    case OfOurManager:           return PortraitOf(ManagerOf(ourClub));
    case OfOurCommercialManager: return PortraitOf(OurStaff(StaffType::CommercialManager));
    case OfCaptainOrSpokesman:   return PortraitOf(SpeakerForThePlayers(true));
    case OfSpokesman:            return PortraitOf(SpeakerForThePlayers(false));
    // Player1 is pictured only while he has a club; player2 below is pictured with or without one.
    case OfPlayer1:              return PortraitOf(AtClub(player1));
    case OfPlayer2:              return PortraitOf(player2);
    case OfStaff1:               return PortraitOf(staff1);
    case OfClub1Manager:         return PortraitOf(ManagerOf(club1));
    case OfPerson:               return IsAboutStaff() ? PortraitOf(staff1) : PortraitOf(player2);
    // A player who is singled out but can't be found leaves the picture blank; the manager does
    // not step in for him.
    case OfScapegoat:            return playerIsSingledOut ? PortraitOf(player2) : PortraitOf(ManagerOf(ourClub));
    case OfRetiree:
        // A retired player wears kit only if his last club can still be found. player2 is tested
        // here as well, because _lastClubID is read before PortraitOf gets to check for null.
        return IsAboutStaff() ? PortraitOf(staff1) : PortraitOf(player2, player2 && FindClub(player2->_lastClubID));
    case OfBoard:
        return ourClub ? Portrait{Portrait::Subject::Board, AvatarSeed::GetSeedForBoard(ourClub)} : Portrait{};
    case Blank:                  break;
    }
    return {};
}
// clang-format on

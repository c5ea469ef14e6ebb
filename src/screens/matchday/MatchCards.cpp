/*
 * Presents fixtures and the people around them: the two clubs facing each other, the list of the
 * day's matches, the press desk and the reporter. The versus card and the list write their scores
 * by different rules, the first from the stored score as it stands and the second with the
 * shoot-out kicks taken out. MatchDice supplies repeatable chance that depends only on the fixture
 * and a topic.
 */
#include "screens/matchday/MatchCards.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/day/MatchDay.h"
#include "screens/season/FixtureList.h"
#include "text/Localization.h"
#include "ui/ClubBadge.h"

namespace {

std::string HeadlineScore(const Fixture& fixture)
{
    if (!fixture._played)
        return Localization::Text("LineUp.V");
    // A shoot-out is tested before a second leg, so a second leg decided on penalties shows its
    // kicks and not the aggregate.
    if (fixture.WentToPenalties())
        return Utils::StringFormat("({0}) – ({1})", fixture._homePenalties, fixture._awayPenalties);
    if (!fixture.IsSecondLegMatch())
        return Utils::StringFormat("{0} – {1}", fixture._homeScore, fixture._awayScore);
    const Fixture::Score aggregate = fixture.GetAggregateScore(fixture._homeScore, fixture._awayScore);
    // The aggregates stand on the outside: a leg of 1 – 2 with an aggregate of 3 to 2 reads "(3)1
    // – 2(2)".
    return Utils::StringFormat("({0}){1} – {2}({3})", aggregate.home, fixture._homeScore, fixture._awayScore,
                               aggregate.away);
}

/// The stored score counts the kicks of a shoot-out as goals.
std::string ListedScore(const Fixture& fixture)
{
    // With a stored 5 – 4 and kicks of 4 and 3, the goals are 1 – 1 and the result is "(4) 1 – 1
    // (3)". The subtraction is also made without a shoot-out, so the kicks must be zero then.
    const std::string score = Utils::StringFormat("{0} – {1}", fixture._homeScore - fixture._homePenalties,
                                                  fixture._awayScore - fixture._awayPenalties);
    if (!fixture.WentToPenalties())
        return score;
    return Utils::StringFormat("({0}) {1} ({2})", fixture._homePenalties, score, fixture._awayPenalties);
}

std::string Hoarding(int sponsor)
{
    return sponsor == kNoSponsor ? "logo" : PictureOf::SponsorHoarding(sponsor);
}

} // namespace

void VersusCard::SetFixture(const Fixture& fixture) const
{
    ClubBadge(Find("homeCrest")).SetBadge(fixture._homeTeam);
    ClubBadge(Find("awayCrest")).SetBadge(fixture._awayTeam);
    Text(Find("homeName")).SetText(fixture._homeTeam->_clubName);
    Text(Find("awayName")).SetText(fixture._awayTeam->_clubName);
    Text(Find("score")).SetText(HeadlineScore(fixture));
    Text(Find("shootOut")).SetText(FixtureEntry::ShootOutOf(fixture));
    Text(Find("venue")).SetText(CompetitionManager::GetFixtureVenue(fixture));
}

void DayFixtures::ShowAround(Fixture& fixture)
{
    std::vector<Fixture*> fixtures = MatchDay::FixturesAlongside(fixture);
    // The key is false only for the given fixture, and false sorts before true, which brings it to
    // the top.
    SortBy(fixtures, [&](const Fixture* other) { return other != &fixture; });
    // Whether the given match is over is copied at this moment, so the list must be shown again
    // after it to reveal the scores.
    _list.SetListData(std::move(fixtures), [over = fixture._played](Row& row, const Fixture* match) {
        row.Set("mine", IsMyClub(match->_homeTeam) || IsMyClub(match->_awayTeam));
        row.home.SetText(match->_homeTeam->_clubName);
        row.away.SetText(match->_awayTeam->_clubName);
        row.homeCrest.SetPicture(PictureOf::Crest(match->_homeTeam));
        row.awayCrest.SetPicture(PictureOf::Crest(match->_awayTeam));
        row.score.SetText(over && match->_played ? ListedScore(*match) : Localization::Text("LineUp.V"));
    });
}

void PressRoom::SetupAdBoard(const Club& homeClub, AdBoard sponsors) const
{
    Set("boardColour", Utils::HexToColor(homeClub._color1));
    Set("crest", PictureOf::Crest(&homeClub));
    Set("shirtSponsor", Hoarding(sponsors.shirtSponsor));
    Set("kitSponsor", Hoarding(sponsors.kitSponsor));
}

Avatar PressRoom::Seat(const std::string& name, const std::string& roleOrTeam) const
{
    Text(Find("seatName")).SetText(name);
    Text(Find("seatRole")).SetText(roleOrTeam);
    Call("introduce");
    return Find("seatPortrait");
}

int ReporterPortrait()
{
    constexpr int kReporter = 11;
    // Flipping the lowest bit swaps the two faces of a pair, 6 with 7 and 7 with 6, so the result
    // always differs from the user's.
    const int reporter = Utils::GetThirdPartyStaffAvatar(kReporter);
    // A user who chose the reporter's face does not hear the match in his own voice.
    return reporter == User()._avatar ? reporter ^ 1 : reporter;
}

RandomSource MatchDice(const Fixture& fixture, int topic)
{
    constexpr uint64_t kTopics = 8;
    constexpr uint64_t kYears = 10'000;
    // Packs game, year and topic into one number, so the same three always give the same seed.
    // Game 12 in 2025 with topic 3 gives (120000 + 2025) * 8 + 3 = 976203. Topics must stay within
    // 0 to 7, or they run into the seeds of the next year.
    return RandomSource((static_cast<uint64_t>(fixture._gameID) * kYears + fixture._matchDate.Year()) * kTopics +
                        topic);
}

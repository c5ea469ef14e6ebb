/*
 * Builds the clubs of a new world division by division and returns them with the youth pool last.
 * A club's place in its division becomes a standing between 0 and 1, which shapes its fans, its
 * rating and its luck with money. Once a division is full, last season's tiers and ranks are
 * filled in, and only then are ids given, because known clubs are matched to places by that
 * history. Crests are compared at the end, when all of a country's leagues exist. Chance is drawn
 * throughout, so moving a call changes the world that a seed gives.
 */
#include "worldgen/Clubs.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/clubs/Crests.h"
#include "game/clubs/finance/FinanceController.h"
#include "worldgen/Divisions.h"
#include "worldgen/Shuffle.h"

#include <map>

namespace {

using Standing = KnownClub::Standing;

// Marks for clubs that played in another division last season. They lie outside the ranks of those
// that stayed, which start at 1, and Fits recognises a promoted club by this number.
constexpr int kPromotedRank = 50;
constexpr int kRelegatedRank = 0;
// A fanbase of 1,000,000 wants 22,500 seats before chance moves the figure.
constexpr float kCrowdShare = 0.0225f;
constexpr int kLargestStartingStadium = 30;
constexpr int kSmallestLeague = 10;
constexpr Division kYouthPool = {Country::NewZealand, 1, 1, 56, 56, 150, 150, 20};

struct Strip {
    const char *shirt, *trim, *shorts;
};

// No two entries share both shirt and trim, so TellCrestsApart can find an entry by those two
// colours. It also tries the strips in this order.
constexpr Strip kStrips[] = {
    {"C8102E", "FFFFFF", "FFFFFF"}, {"C8102E", "111111", "111111"}, {"D7263D", "F4C95D", "D7263D"},
    {"8C1D3A", "F4C95D", "FFFFFF"}, {"7A1F3D", "8FC5EA", "FFFFFF"}, {"1D4ED8", "FFFFFF", "FFFFFF"},
    {"1D4ED8", "FACC15", "1D4ED8"}, {"12306B", "FFFFFF", "12306B"}, {"12306B", "D7263D", "12306B"},
    {"1E56A0", "111111", "111111"}, {"6CB4E4", "FFFFFF", "FFFFFF"}, {"6CB4E4", "12306B", "12306B"},
    {"0B7A3E", "FFFFFF", "FFFFFF"}, {"0B7A3E", "FACC15", "0B7A3E"}, {"14532D", "111111", "111111"},
    {"0F766E", "FFFFFF", "0F766E"}, {"FACC15", "111111", "111111"}, {"FACC15", "1D4ED8", "1D4ED8"},
    {"FACC15", "0B7A3E", "0B7A3E"}, {"F97316", "111111", "111111"}, {"F97316", "FFFFFF", "FFFFFF"},
    {"B45309", "FFFFFF", "111111"}, {"5B2A86", "FFFFFF", "5B2A86"}, {"5B2A86", "F4C95D", "FFFFFF"},
    {"FFFFFF", "111111", "111111"}, {"FFFFFF", "12306B", "12306B"}, {"FFFFFF", "C8102E", "C8102E"},
    {"FFFFFF", "0B7A3E", "FFFFFF"}, {"111111", "FFFFFF", "111111"}, {"111111", "F4C95D", "111111"},
    {"F09BB9", "111111", "111111"}, {"C8102E", "0B7A3E", "FFFFFF"},
};
// Repeats are weights: style 1 comes up five times in twelve, style 2 three times, and the others
// once each.
constexpr int kKitStyles[] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 6};

/// A balance in multiples of the club's threshold, and the financial health that it earns.
struct Fortune {
    int health;
    float least, most;
};

constexpr Fortune kRich = {1, 3.1f, 3.6f};
constexpr Fortune kComfortable = {2, 1.6f, 2.6f};
constexpr Fortune kSteady = {3, 0.1f, 1.3f};
constexpr Fortune kStretched = {4, -1.9f, -1.6f};

/// Hands out the ids that no known club has, in no order.
class FreeIds {
public:
    FreeIds()
    {
        constexpr int kHighestId = 900;
        for (int id = 1; id <= kHighestId; ++id) {
            if (id != kYouthPoolClubID && !FindRow(KnownClubs(), &KnownClub::id, id))
                _ids.push_back(id);
        }
        ShuffleFromTheBack(_ids);
    }

    // Each id goes out once, and at() throws when none is left instead of repeating one.
    int Next() { return _ids.at(_used++); }

private:
    std::vector<int> _ids;
    size_t _used = 0;
};

void BuildGround(Club& club)
{
    const float seatsWanted = club._fanbase * kCrowdShare * Random::Range(0.95f, 1.25f);
    club._stadiumLevel = 1;
    // Stops at the smallest ground that seats the demand, or at the largest allowed when none
    // does.
    while (club._stadiumLevel < kLargestStartingStadium && Club::GetCapacity(club._stadiumLevel) < seatsWanted)
        ++club._stadiumLevel;

    const auto levelUpTo = [](int most) { return std::max(1, most - Random::Range(0, 2)); };
    const int tier = club.GetStadiumTier();
    club._facilitiesLevel = levelUpTo(tier);
    club._trainingLevel = levelUpTo(tier);
    // Youth is capped by the training level and not by the ground's tier, so training has to be
    // drawn first.
    club._youthLevel = levelUpTo(club._trainingLevel);
    club._fitnessLevel = levelUpTo(tier);
    club._medicalLevel = levelUpTo(tier);
}

/// `standing` runs from 1 for the division's strongest club to 0 for its weakest.
void OpenBooks(Club& club, float standing)
{
    // The weakest club reaches 0.6 at most and so is never comfortable or rich; the strongest has
    // at least 0.4 and is never stretched.
    const float luck = 0.6f * Random::Value() + 0.4f * standing;
    const Fortune fortune = luck > 0.85f ? kRich : luck > 0.62f ? kComfortable : luck > 0.13f ? kSteady : kStretched;
    FinanceController& books = club.Finances();
    books.Initialise(club);
    books._financialHealth = fortune.health;
    books._balance = Utils::RoundToIncrement(books.GetThreshold() * Random::Range(fortune.least, fortune.most), 1000);

    club._boardStyle = Random::Range(1, 6);
    club._boardType = club._fanbase > 1'500'000 ? Random::Range(3, 6)
                      : club._fanbase > 300'000 ? Random::Range(2, 5)
                                                : Random::Range(1, 4);
}

void Wear(Club& club, const Strip& strip)
{
    club._color1 = strip.shirt;
    club._color2 = strip.trim;
    club._color3 = strip.shorts;
}

void ChooseKit(Club& club)
{
    Wear(club, Random::Pick(kStrips));
    club._kitStyle = Random::Pick(kKitStyles);
}

/// A club whose crest could be taken for that of a club met before it in its country's leagues, or that looks close to
/// one of its own league's, wears the next strip of the list instead, until none could. It draws no chance, so the rest
/// of the world comes out as it would have.
void TellCrestsApart(const std::vector<std::vector<Club*>>& leagues)
{
    // The two lists run in parallel. A league is known by its first club, so equal pointers in
    // leagueOf mean the same league.
    std::vector<Club*> clubs, leagueOf;
    for (const std::vector<Club*>& league : leagues) {
        for (Club* club : league) {
            clubs.push_back(club);
            leagueOf.push_back(league.front());
        }
    }
    for (auto club = clubs.begin(); club != clubs.end(); ++club) {
        const Club* league = leagueOf[club - clubs.begin()];
        // Looks only at clubs met earlier, whose strips are settled, so a change here cannot upset
        // a pair already told apart.
        const auto alike = [&] {
            for (auto met = clubs.begin(); met != club; ++met) {
                if (Crests::LookAlike(**club, **met) ||
                    (leagueOf[met - clubs.begin()] == league && Crests::LookClose(**club, **met)))
                    return true;
            }
            return false;
        };
        const auto worn = std::ranges::find_if(kStrips, [&](const Strip& strip) {
            return (*club)->_color1 == strip.shirt && (*club)->_color2 == strip.trim;
        });
        int index = static_cast<int>(worn - std::begin(kStrips));
        // Wraps from the last strip to the first and stops once every other strip has been tried,
        // so it ends even if all of them look alike.
        for (int tries = 1; alike() && tries < Count(kStrips); ++tries)
            Wear(**club, kStrips[++index % Count(kStrips)]);
    }
}

PlannedClub MakeClub(const Division& division, int place, NameBook::ClubNames names)
{
    // A top division has a few giants and a long tail; the others slope evenly.
    const float evenly = division.clubs > 1 ? 1 - static_cast<float>(place) / (division.clubs - 1) : 1;
    // Halfway down, evenly is 0.5: a top division gives 0.5 * (0.3 + 0.7 * 0.25), about 0.24,
    // where a lower one gives 0.5.
    const float standing = division.tier == 1 ? evenly * (0.3f + 0.7f * evenly * evenly) : evenly;
    const float fans = Lerp(division.fewestFans, division.mostFans, standing) * Random::Range(0.94f, 1.06f);

    auto club = std::make_unique<Club>();
    club->_clubName = std::move(names.club);
    club->_ground = std::move(names.ground);
    club->_countryID = division.country;
    club->_tier = club->_lastTier = division.tier;
    club->_expectedRank = club->_oldRank = place + 1;
    club->_playingStyle = static_cast<PlayStyle>(Random::Range(1, 5));
    // The division counts fans in thousands. The fanbase has to be set before the ground and the
    // books, which are both worked out from it.
    club->_fanbase = std::max(Club::minFanbase, RoundToInt(fans) * 1000);
    ChooseKit(*club);
    BuildGround(*club);
    OpenBooks(*club, standing);
    return {std::move(club), Lerp(division.worstRating, division.bestRating, standing),
            RoundToInt(division.foreigners * (0.75f + 0.25f * evenly))};
}

/// The strongest clubs of a division have just come down, and the weakest have just come up.
void RecallLastSeason(const Division& division, const std::vector<Club*>& clubs)
{
    // A copy, in order of strength, from which the newcomers are taken at both ends. The caller's
    // list stays whole for GiveIds.
    std::vector<Club*> stayed = clubs;
    for (int i = 0; i < division.swapped; ++i) {
        stayed.front()->_lastTier = division.tierAbove;
        stayed.front()->_lastSeasonRank = kRelegatedRank;
        stayed.erase(stayed.begin());
    }
    for (const Division& below : Divisions()) {
        for (int i = 0; below.country == division.country && below.tierAbove == division.tier && i < below.swapped;
             ++i) {
            stayed.back()->_lastTier = below.tier;
            stayed.back()->_lastSeasonRank = kPromotedRank;
            stayed.pop_back();
        }
    }

    // Below the champions, a league rarely ends in order of strength.
    for (int i = 1; division.clubs >= kSmallestLeague && i + 1 < Count(stayed); ++i) {
        if (Random::Range(0, 3) == 0)
            std::swap(stayed[i], stayed[i + 1]);
    }
    for (int i = 0; i < Count(stayed); ++i)
        stayed[i]->_lastSeasonRank = division.swapped + i + 1;
}

bool Fits(const Club& club, Standing standing)
{
    if (standing == Standing::Promoted)
        return club._lastSeasonRank == kPromotedRank;
    // The last case accepts the champion too, so a known club that must be champion has to come
    // before such clubs in the list, or its place may be taken.
    return standing == Standing::Champion ? club._lastSeasonRank == 1 : club._lastTier == club._tier;
}

void GiveIds(const Division& division, const std::vector<Club*>& clubs, FreeIds& freeIds)
{
    for (const KnownClub& known : KnownClubs()) {
        if (known.country != division.country || known.tier != division.tier)
            continue;
        // Id 0 means that the place is free, and the search takes the strongest free club that
        // fits.
        Club* club = FirstWhere(clubs, [&](Club* each) { return each->_clubID == 0 && Fits(*each, known.standing); });
        if (!club)
            throw std::logic_error("No place fits club " + std::to_string(known.id));
        club->_clubID = known.id;
    }
    for (Club* club : clubs) {
        if (club->_clubID == 0)
            club->_clubID = freeIds.Next();
    }
}

PlannedClub MakeYouthPool()
{
    // The pool skips the history and the ids that a division goes through, so both are filled in
    // by hand. FreeIds leaves this id out.
    PlannedClub pool = MakeClub(kYouthPool, 0, {"Global Academy", "The Campus"});
    pool.record->_clubID = kYouthPoolClubID;
    pool.record->_lastSeasonRank = 1;
    return pool;
}

} // namespace

std::vector<PlannedClub> MakeClubs(NameBook& names)
{
    std::vector<PlannedClub> world;
    FreeIds freeIds;
    // Clubs go up and down, so a country's whole pyramid wears crests that tell apart.
    std::map<Country, std::vector<std::vector<Club*>>> pyramids;
    for (const Division& division : Divisions()) {
        std::vector<Club*> clubs;
        for (int place = 0; place < division.clubs; ++place) {
            world.push_back(MakeClub(division, place, names.NewClubNames(division.country)));
            // The club lives on the heap and its record owns it, so this pointer holds while
            // `world` grows and moves its entries.
            clubs.push_back(world.back().record.get());
        }
        RecallLastSeason(division, clubs);
        GiveIds(division, clubs, freeIds);
        pyramids[division.country].push_back(clubs);
    }
    for (const auto& [country, clubs] : pyramids)
        TellCrestsApart(clubs);
    world.push_back(MakeYouthPool());
    return world;
}

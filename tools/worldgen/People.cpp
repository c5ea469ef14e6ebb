#include "worldgen/People.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "base/Strings.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/match/FormationManager.h"
#include "worldgen/Divisions.h"
#include "worldgen/Footballer.h"
#include "worldgen/Nations.h"

#include <numeric>
#include <span>

namespace {

using enum FormationID;
using enum StaffType;

/// Popular formations stand more than once.
constexpr FormationID kFormations[] = {
    Preset_442,  Preset_442,  Preset_442,  Preset_4231, Preset_4231, Preset_4231, Preset_4231, Preset_433,  Preset_433,
    Preset_433,  Preset_352,  Preset_352,  Preset_343,  Preset_3412, Preset_3421, Preset_451,  Preset_442D, Preset_4321,
    Preset_4411, Preset_4141, Preset_4141, Preset_4132, Preset_4222, Preset_433F, Preset_4213, Preset_532,  Preset_541,
};

/// How many players of each age, from the youngest on, a squad holds in a place of it: the shares, in thousandths,
/// that the clubs' own signings, renewals, releases and retirements keep up once the world has found its balance.
struct Ages {
    int youngest;
    std::span<const int> shares;
};

// By the eleven best of a squad, the eleven after them, and the rest.
constexpr int kFirstElevenShares[] = {5, 16, 33, 58, 73, 84, 82, 80, 79, 81, 80, 82, 78, 69, 51, 29, 13, 3}; // 19 to 36
constexpr int kYoungCoverShares[] = {62, 69, 67, 62, 47, 41, 30, 28};                                        // 17 to 24
constexpr int kOldCoverShares[] = {38, 44, 47, 48, 53, 54, 51, 59, 72, 62, 43, 19, 5};                       // 25 to 37
constexpr int kYoungsterShares[] = {284, 264, 168, 89};                                                      // 17 to 20
/// Of the cover, the share in thousandths who are young.
constexpr int kYoungCover = 406;

/// A player's place in the squad: how far his level lies from the club's, and how old he may be.
struct Calibre {
    float above, spread;
    Ages ages;
};

constexpr Calibre kKeeper = {2, 3, {20, kFirstElevenShares}}; // Keepers last a year longer.
constexpr Calibre kStarter = {1.2f, 4.5f, {19, kFirstElevenShares}};
constexpr Calibre kRisingCover = {-4.5f, 4, {17, kYoungCoverShares}};
constexpr Calibre kSeasonedCover = {-3.5f, 4, {25, kOldCoverShares}};
constexpr Calibre kYoungster = {-12, 5, {17, kYoungsterShares}};

struct Band {
    int lowest, highest;
};

/// The levels from which a club of the player's own making signs its first squad.
struct NewClubBand {
    Country country;
    Band ratings;
};

constexpr NewClubBand kNewClubBands[] = {
    {Country::England, {50, 54}},     {Country::France, {55, 62}}, {Country::Germany, {55, 62}},
    {Country::Italy, {60, 66}},       {Country::Spain, {62, 68}},  {Country::Portugal, {60, 65}},
    {Country::Netherlands, {61, 66}}, {Country::Turkey, {58, 62}}, {Country::Russia, {60, 64}},
    {Country::Scotland, {49, 53}},    {Country::Brazil, {64, 69}}, {Country::Argentina, {67, 72}},
    {Country::Mexico, {62, 69}},      {Country::US, {64, 69}},
};

constexpr int kFreeSquadsPerCountry = 2;
constexpr int kFreeSeniors = 330;
constexpr int kFreeYoungsters = 330;
constexpr int kYouthPoolSquads = 6;
constexpr int kSpareRecords = 2600; // Enough for thirty seasons, when more players come than go in the first.
constexpr int kFreeManagers = 160;
constexpr int kFreeStaffPerRole = 45;
constexpr float kInternationalLevel = 68.5f;
constexpr float kRatingForSpecialists = 72;
constexpr int kMostNonEUPlayers = 5;

/// Mostly near the middle, never further from 0 than `spread`.
float Scatter(float spread)
{
    const float first = Random::Value();
    return (first - Random::Value()) * spread;
}

int DrawAge(int youngest, int oldest)
{
    return RoundToInt((youngest + oldest) / 2.0f + Scatter((oldest - youngest) / 2.0f + 0.4f));
}

/// One of `first`, `first` + 1 and so on, each as likely as its share.
int DrawByShares(int first, std::span<const int> shares)
{
    int draw = Random::Range(0, std::accumulate(shares.begin(), shares.end(), 0));
    int value = first;
    for (const int share : shares) {
        if (draw < share)
            break;
        draw -= share;
        ++value;
    }
    return value;
}

int DrawAge(const Ages& ages)
{
    return DrawByShares(ages.youngest, ages.shares);
}

/// The years a contract has left at the start of a season, in thousandths for one to four years, as the clubs'
/// signings and renewals leave them once the world has found its balance: the older the player, the shorter.
int DrawYearsLeft(int age)
{
    static constexpr int kPrime[] = {450, 420, 105, 25};
    static constexpr int kThirties[] = {490, 450, 60};
    static constexpr int kVeteran[] = {590, 400, 10};
    static constexpr int kLast[] = {750, 250};
    const std::span<const int> shares = age < 30   ? std::span<const int>(kPrime)
                                        : age < 33 ? std::span<const int>(kThirties)
                                        : age < 35 ? std::span<const int>(kVeteran)
                                                   : std::span<const int>(kLast);
    return DrawByShares(1, shares);
}

PlayingPosition SlotPosition(FormationID formation, int slot)
{
    return slot == 0 ? PlayingPosition::GK : FormationManager::GetRoleForPos(formation, slot);
}

/// Wing-backs are covered by full-backs and wide midfielders by wingers, so that squads hold both kinds.
PlayingPosition CoverFor(PlayingPosition slot)
{
    using enum PlayingPosition;
    switch (slot) {
    case LWB: return LB;
    case RWB: return RB;
    case LM: return LW;
    case RM: return RW;
    default: return slot;
    }
}

PlayingPosition AnyPosition()
{
    const FormationID formation = Random::Pick(kFormations);
    return SlotPosition(formation, Random::Range(0, FormationManager::kSlots));
}

/// The posts that a club of this size and wealth keeps filled.
bool Employs(const PlannedClub& club, StaffType role)
{
    const int thrift = 6 * club.record->Finances()._financialHealth + 4 * club.record->GetTier(true);
    if (role == U23Manager)
        return thrift < 30 && club.record->_clubID != kYouthPoolClubID;
    if (role == AssistantManager2)
        return thrift < 24 && club.rating >= kRatingForSpecialists;
    return role <= SportsScientist || club.rating >= kRatingForSpecialists;
}

/// The starting world was made when every newcomer drew five attributes, whatever his trade. The draws that his trade
/// now leaves out are still taken here, so that the packaged world stays as it was.
void TakeTheOldAttributeDraws(StaffType role)
{
    constexpr int kOldDraws = 5;
    const StaffType family = Staff::GetRoleType(role);
    const int used = family == HeadScout                                                    ? 3
                     : IsOneOf(family, Physiotherapist, CommercialManager, SportsScientist) ? 0
                                                                                            : 5;
    for (int i = used; i < kOldDraws; ++i)
        Random::source.Bits();
}

/// Whether the club's league lets it field one more player of that nation.
bool MayField(const Club& club, Country nationality, float overall, int nonEUPlayers)
{
    using Policy = Utils::ForeignPlayerPolicy;
    const Policy policy = Utils::GetLeagueForeignPolicy(club._countryID);
    if (Utils::IsEUCountry(nationality))
        return true;
    if (policy == Policy::WorkPermit)
        return overall > Utils::GetRatingNeededForWorkPermit(nationality) + 1.5f;
    return !IsOneOf(policy, Policy::Max6NonEU, Policy::Max8NonEU) || nonEUPlayers < kMostNonEUPlayers;
}

bool AreNeighbours(Country a, Country b)
{
    const auto continent = [](Country country) { return Index(country) / 200; };
    const auto british = [](Country country) {
        return HasText("english scottish welsh irish", NationOf(country).names);
    };
    return continent(a) == continent(b) && british(a) == british(b);
}

class Populator {
public:
    explicit Populator(NameBook& names) : _names(names) {}

    void FillClub(const PlannedClub& club)
    {
        _surnames.clear();
        const FormationID formation = HireStaff(club);
        _foreignersToCome = club.foreigners;
        _nonEUPlayers = 0;
        _shirtNumber = 0;
        if (club.record->_clubID == kYouthPoolClubID)
            return FillYouthPool(club);

        std::vector<PlayingPosition> squad;
        for (int slot = 0; slot < FormationManager::kSlots; ++slot)
            squad.push_back(Sign(club, SlotPosition(formation, slot), slot == 0 ? kKeeper : kStarter));
        for (int slot = 0; slot < FormationManager::kSlots; ++slot) {
            squad.push_back(Sign(club, CoverFor(SlotPosition(formation, slot)),
                                 Random::Range(0, 1000) < kYoungCover ? kRisingCover : kSeasonedCover));
        }
        Sign(club, PlayingPosition::GK, kYoungster);

        // Every squad has a full-back on each side and a winger, whatever its manager plays.
        using enum PlayingPosition;
        int extras = Random::Range(0, 3);
        const PlayingPosition winger = Random::Range(0, 2) ? LW : RW;
        for (const auto& [wanted, either] : {std::pair{LB, LB}, {RB, RB}, {winger, winger == LW ? RW : LW}}) {
            if (!Contains(squad, wanted) && !Contains(squad, either)) {
                Sign(club, wanted, kYoungster);
                --extras;
            }
        }
        for (; extras > 0; --extras)
            Sign(club, SlotPosition(formation, Random::Range(1, FormationManager::kSlots)), kYoungster);
    }

    void AddFreePlayers(const std::vector<PlannedClub>& clubs)
    {
        for (const NewClubBand& band : kNewClubBands) {
            for (int i = 0; i < kFreeSquadsPerCountry * FormationManager::kSlots; ++i) {
                AddFreePlayer(SlotPosition(Preset_442, i % FormationManager::kSlots), band.ratings, DrawAge(20, 32),
                              band.country);
            }
        }
        for (int i = 0; i < kFreeSeniors + kFreeYoungsters; ++i) {
            const PlannedClub& former = Random::Pick(clubs);
            const bool young = i >= kFreeSeniors;
            const int level = RoundToInt(young ? std::min(former.rating - 12, 60.0f) : former.rating - 4);
            const int age = young ? DrawAge(17, 22) : DrawAge(24, 35);
            AddFreePlayer(AnyPosition(), {level - 3, level + 3}, age, former.record->_countryID);
        }
    }

    /// A record keeps its nationality and surname when it is used for a new player.
    void AddSpareRecords(const std::vector<PlannedClub>& clubs)
    {
        for (int i = 0; i < kSpareRecords; ++i) {
            const Country country = Random::Pick(clubs).record->_countryID;
            AddFreePlayer(AnyPosition(), {45, 50}, 36, country)._clubID = kFreeRecordClub;
        }
    }

    void AddFreeStaff(const std::vector<PlannedClub>& clubs)
    {
        for (const StaffType role : EnumsBelow<StaffType::Max>()) {
            for (int i = role == Manager ? kFreeManagers : kFreeStaffPerRole; i > 0; --i) {
                const PlannedClub& former = Random::Pick(clubs);
                _surnames.clear();
                AddStaff(role, former.rating + Scatter(8), former.record->_countryID);
            }
        }
    }

    Population population;

private:
    Player& AddPlayer(PlayingPosition position, float overall, int age, Country nationality)
    {
        Player& player = population.players.emplace_back(MakeFootballer(position, overall, age, nationality));
        player._pID = ::Count(population.players);
        player._playerName = _names.PersonName(nationality, _surnames);
        return player;
    }

    Player& AddFreePlayer(PlayingPosition position, Band ratings, int age, Country nationality)
    {
        _surnames.clear();
        return AddPlayer(position, Random::Range(ratings.lowest + 0.2f, ratings.highest - 0.2f), age, nationality);
    }

    /// Only the best players cross continents.
    Country DrawNationality(const PlannedClub& club, float overall)
    {
        const Country home = club.record->_countryID;
        const int placesLeft = 2 * FormationManager::kSlots - _shirtNumber;
        if (Random::Range(0, std::max(placesLeft, 1)) >= _foreignersToCome)
            return home;

        const bool international = overall >= kInternationalLevel && Index(home) >= Index(Country::EuropeNonEU);
        const auto acceptable = [&](Country nation) {
            return nation != home && MayField(*club.record, nation, overall, _nonEUPlayers) &&
                   (international || AreNeighbours(nation, home));
        };
        const Country nation =
            international ? _internationals.Deal(acceptable, home) : NationDeck().Deal(acceptable, home);
        --_foreignersToCome;
        _nonEUPlayers += !Utils::IsEUCountry(nation);
        return nation;
    }

    PlayingPosition Sign(const PlannedClub& club, PlayingPosition position, const Calibre& calibre)
    {
        const float overall = club.rating + calibre.above + Scatter(calibre.spread);
        const int age = DrawAge(calibre.ages);
        Player& player = AddPlayer(position, overall, age, DrawNationality(club, overall));
        Contract(player, *club.record);
        return player._position;
    }

    void FillYouthPool(const PlannedClub& pool)
    {
        NationDeck nations;
        for (int i = 0; i < kYouthPoolSquads * FormationManager::kSlots; ++i) {
            const Country nation = nations.Deal([](Country) { return true; }, pool.record->_countryID);
            const float overall = pool.rating + Scatter(7);
            Contract(
                AddPlayer(SlotPosition(Preset_433, i % FormationManager::kSlots), overall, DrawAge(17, 19), nation),
                *pool.record);
        }
    }

    void Contract(Player& player, const Club& club)
    {
        const int age = player.GetAge();
        const int yearsServed = Random::Range(1, Clamp(age - 16, 2, 5));
        const int yearsLeft = DrawYearsLeft(age);
        player._clubID = club._clubID;
        player._shirtNumber = ++_shirtNumber;
        player._totalMatchesPlayedForClub = age > 20 ? yearsServed * Random::Range(12, 38) : 0;
        player.SetWage(ToInt(player.GetMinimumWage()));
        player.SetContract(Date(Today().Year() - yearsServed, 7, 1), Date(Today().Year() + yearsLeft, 6, 30));
    }

    Staff& AddStaff(StaffType role, float rating, Country nationality)
    {
        Staff& staff = population.staff.emplace_back();
        staff.InitialiseAsNewStaffMember(_names.PersonName(nationality, _surnames), Clamp(RoundToInt(rating), 45, 92),
                                         nationality, role);
        TakeTheOldAttributeDraws(role);
        staff._staffID = ::Count(population.staff);
        staff._dateOfBirth = staff._dateOfBirth.AddDays(-Random::Range(0, 300));
        staff._preferredFormation = Random::Pick(kFormations);
        staff._selection = static_cast<SelectionPreference>(Random::Pick(std::array{1, 1, 1, 2, 2, 3, 4}));
        staff.SetContract(Date(Today().Year() - 1, 7, 1), Date(Today().Year(), 6, 30));
        return staff;
    }

    /// Returns the manager's formation. Wages are left for the club's budget to set when a career starts.
    FormationID HireStaff(const PlannedClub& club)
    {
        const size_t manager = population.staff.size();
        for (const StaffType role : EnumsBelow<StaffType::Max>()) {
            if (!Employs(club, role))
                continue;
            const float rating = role == Manager ? club.rating + Scatter(4) : club.rating - 3 + Scatter(6);
            Staff& staff = AddStaff(role, rating, club.record->_countryID);
            const int yearsServed = Random::Range(1, 5);
            staff._clubID = club.record->_clubID;
            // Contracts in the world are of two years, so as many end in the first summer as in the second.
            staff.SetContract(Date(Today().Year() - yearsServed, 7, 1),
                              Date(Today().Year() + Random::Range(1, 3), 6, 30));
        }
        if (Random::Range(0, 3) > 0)
            population.staff[manager].preferredPlayStyle = Index(club.record->_playingStyle);
        return population.staff[manager]._preferredFormation;
    }

    NameBook& _names;
    NationDeck _internationals;

    // Of the club being filled.
    std::set<std::string> _surnames;
    int _foreignersToCome = 0;
    int _nonEUPlayers = 0;
    int _shirtNumber = 0;
};

} // namespace

Population MakePeople(const std::vector<PlannedClub>& clubs, NameBook& names)
{
    Populator populator(names);
    for (const PlannedClub& club : clubs)
        populator.FillClub(club);
    populator.AddFreePlayers(clubs);
    populator.AddSpareRecords(clubs);
    populator.AddFreeStaff(clubs);
    return std::move(populator.population);
}

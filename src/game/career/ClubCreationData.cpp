/*
 * Turns an existing bottom-league club into one of the user's own making. RunClub has Create
 * choose the club by country and region, rename it and reset its books, ground, squad and staff
 * from the country's profile. It then puts the user in charge as director and clears the transfer
 * histories. The club is changed in place among the world's clubs, so no new club id arises.
 */
#include "game/career/ClubCreationData.h"

#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kFoundersTerm = 100;
constexpr int kFirstRegionalTier = 6;

// What a created club starts with in one country. A country without a row cannot have one, since
// Create then returns null.
struct CountryProfile {
    Country country;
    int fanbase;
    int stadiumTier, seatingLevel;
    int facilities, training, youth, fitness, medical;
    float weakestPlayer, strongestPlayer;
};

// clang-format off
constexpr CountryProfile kProfiles[] = {
    {Country::England,      60'000, 1, 2,  1, 1, 1, 1, 1,  50, 54},
    {Country::France,      150'000, 2, 3,  2, 1, 1, 2, 2,  55, 62},
    {Country::Germany,     150'000, 2, 3,  2, 2, 1, 2, 2,  55, 62},
    {Country::Italy,       150'000, 2, 3,  2, 2, 2, 2, 2,  60, 66},
    {Country::Spain,       150'000, 2, 3,  2, 2, 2, 2, 2,  62, 68},
    {Country::Portugal,     75'000, 2, 3,  2, 2, 1, 2, 2,  60, 65},
    {Country::Netherlands, 200'000, 2, 3,  2, 2, 1, 2, 2,  61, 66},
    {Country::Turkey,      150'000, 2, 3,  2, 2, 1, 1, 1,  58, 62},
    {Country::Russia,      150'000, 2, 3,  2, 2, 1, 3, 3,  60, 64},
    {Country::Scotland,     60'000, 1, 2,  1, 1, 1, 2, 2,  49, 53},
    {Country::Brazil,      100'000, 2, 3,  2, 2, 1, 2, 2,  64, 69},
    {Country::Argentina,   200'000, 3, 4,  3, 2, 2, 3, 3,  67, 72},
    {Country::Mexico,      100'000, 2, 3,  2, 1, 1, 2, 2,  62, 69},
    {Country::US,          400'000, 2, 3,  2, 2, 1, 3, 3,  64, 69},
};
// clang-format on

/// The first budgets are drawn up for a club that has its supporters and nothing else.
void OpenTheBooks(Club& club, const CountryProfile& profile)
{
    // These are only starting levels for the first budgets. BuildTheGround overwrites them, so it
    // must run afterwards; in the reverse order the club would be left with level 1 throughout.
    club.SetStadiumTier(1, 1, false);
    club._facilitiesLevel = club._trainingLevel = club._youthLevel = club._fitnessLevel = club._medicalLevel = 1;
    club._boardStyle = Club::kLoyalBoard;
    club._boardType = Club::kPrivateOwner;
    club._fanbase = profile.fanbase;
    club.Finances().SetCreateAClubBalance();
    club.Finances().CalculateBudgets(true, false);
}

void BuildTheGround(Club& club, const CountryProfile& profile)
{
    club.SetStadiumTier(profile.stadiumTier, profile.seatingLevel, false);
    club._facilitiesLevel = profile.facilities;
    club._trainingLevel = profile.training;
    club._youthLevel = profile.youth;
    club._fitnessLevel = profile.fitness;
    club._medicalLevel = profile.medical;
}

void ReplaceTheStaff(StaffController& staff)
{
    for (const StaffType role :
         {StaffType::Manager, StaffType::AssistantManager1, StaffType::AssistantManager2, StaffType::HeadCoach}) {
        // A vacant post is passed over. These four posts are cleared before the first staff are
        // hired.
        if (Staff* holder = staff.GetStaffMember(role))
            staff.Fire(holder, false, false, false);
    }
    staff.HireFirstStaffForAnyClubMode();
}

} // namespace

int ClubCreationData::GetCustomClubID(Country country, int region)
{
    // Region counts only for England: region 1 looks in tier 6, any other value in tier 7.
    const int englishTier = region == 1 ? kFirstRegionalTier : kFirstRegionalTier + 1;
    const std::vector<Club*> candidates = Filter(AllClubs(), [&](const Club* club) {
        const League* league = club->GetCurrentLeague();
        // The league is tested for null before it is asked whether it is the bottom one, as a club
        // may have no league.
        return club->_countryID == country && league && league->IsBottomLeague() &&
               (country != Country::England || club->GetTier(false) == englishTier);
    });
    // The lowest-rated candidate is taken, and the first among equals: ratings of 41, 38 and 38
    // give the second club. min needs a list that is not empty, hence the -1 when no club fits.
    return candidates.empty() ? -1 : std::ranges::min(candidates, {}, &Club::GetClubRating)->_clubID;
}

Club* ClubCreationData::Create() const
{
    Club* club = FindClub(GetCustomClubID(country, region));
    const CountryProfile* profile = FindRow(kProfiles, &CountryProfile::country, country);
    // Both lookups are tested before anything is changed, so a failed creation leaves the club as
    // it was.
    if (!club || !profile)
        return nullptr;

    club->_clubName = clubName;
    club->_ground = groundName;
    club->_kitStyle = kit.style;
    club->_color1 = kit.color1;
    club->_color2 = kit.color2;
    club->_color3 = kit.color3;
    OpenTheBooks(*club, *profile);
    BuildTheGround(*club, *profile);
    club->Squad().RandomizeRoster(profile->weakestPlayer, profile->strongestPlayer);
    ReplaceTheStaff(club->Staffing());
    club->Finances().ResetTransferCosts();
    return club;
}

void ClubCreationData::RunClub(int badge) const
{
    Club* club = Create();
    // When creation fails, the user's badge, his present post and the transfer histories all stay
    // untouched.
    if (!club)
        return;
    User()._clubBadge = badge;
    GameController::Instance().SetClub(club, kFoundersTerm, true, false, UserRole::Director);
    TransferMarket::ClearTransferHistory();
    TransferMarket::ClearGlobalTransferHistory();
}

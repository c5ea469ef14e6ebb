/*
 * Runs the two-year academy of the user's club: it creates scholars, moves them up each season,
 * and signs or releases them. The two static arrays hold only pointers; the players themselves
 * live among the world's players, from whom Load can rebuild the arrays by club id. New scholars
 * get their position from the squad's needs and their potential from the academy. Both the
 * manager's automatic promotions and the user's own end in SignScholar. Most operations do nothing
 * while the user has no club.
 */
#include "game/squad/YouthManager.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/Presenter.h"
#include "game/SceneID.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kIntakeAge = 17;
constexpr int kJuly = 7;
constexpr int kAugust = 8;
constexpr float kGraduatesWageFactor = 1.2f;
constexpr float kGraduatesSigningOnShare = 0.1f; // Of a year's wages.

// Any value other than 1 means the second year.
YouthManager::ScholarYear& SlotsOf(int scholarYear)
{
    return scholarYear == 1 ? YouthManager::firstYearScholars : YouthManager::secondYearScholars;
}

YouthManager::ScholarYear GatherScholars(int clubID)
{
    YouthManager::ScholarYear year{};
    std::vector<Player*> found = PlayersWhere(AllPlayers(), [clubID](const Player& p) { return p._clubID == clubID; });
    // Without the cut, the copy below would run past the eight slots. Those cut off keep their
    // club id but hold no slot.
    if (found.size() > year.size()) {
        Log::Warning("Too many youth players exist");
        found.resize(year.size());
    }
    std::ranges::copy(found, year.begin());
    return year;
}

Player& GenerateScholar(Club& club, int scholarYear)
{
    Player& scholar = DataManager::Instance().GetEmptyPlayer(&club);
    const PlayingPosition position = YouthManager::GetNextYouthPosition();
    const auto potential = static_cast<float>(YouthManager::GetYouthPlayerPotential());
    // First-year scholars start at 17, second-year scholars at 18.
    const int age = kIntakeAge + scholarYear - 1;
    scholar.GenerateAsNewPlayer(potential, position, club.GetCountry(), age, true);

    // The contract ends with the second year: in a season that ends in year Y, a first-year
    // scholar stays until 30 June of Y + 1 and a second-year scholar until 30 June of Y.
    const int leavingYear = DateManager::GetEndOfSeasonDate().Year() + (scholarYear == 1 ? 1 : 0);
    scholar.SetContract(Today(), Date(leavingYear, 6, 30));
    // A year group shares a school year.
    scholar._dateOfBirth = Date(Today().Year() - age, kAugust, 31).AddDays(Random::Range(0, 365));
    scholar.SetAsUserYouth(scholarYear);

    const Staff* mentor = club.GetStaffMember(StaffType::AcademyManager);
    // Without an academy manager the club's own style takes his place.
    scholar._preferredPlaystyle = mentor ? mentor->_preferredPlaystyle() : static_cast<int>(club._playingStyle);
    scholar._fitness = Random::Range(60.0f, 80.0f);
    scholar._matchSharpness = Random::Range(60.0f, 80.0f);
    return scholar;
}

// How many scholars the manager may sign this month. With 23 players and a permanent under-23
// manager it is two in July but one in August; above 25 players it is none unless that July rule
// applies.
int PromotionsDue(const Club& club, int month)
{
    if (month != kJuly && month != kAugust)
        return 0;
    const int squadSize = club.Squad().GetPlayerCount();
    if (squadSize <= 19 || (month == kJuly && club.GetPermanentStaffMember(StaffType::U23Manager)))
        return 2;
    return squadSize <= 25 ? 1 : 0;
}

void SignScholar(Club& club, Player& scholar, int mailExpiry)
{
    const auto goingRate = static_cast<float>(scholar.GetWageEstimateForClub(club));
    const int wage = Utils::RoundToSignificantFigure(kGraduatesWageFactor * goingRate);
    // Worked out from the wage after rounding. A going rate of 500 makes a wage of 600 and a fee
    // of 600 * 52 * 0.1 = 3120, before either is rounded.
    const int signingOnFee = Utils::RoundToSignificantFigure(static_cast<float>(wage) * 52 * kGraduatesSigningOnShare);
    club.Squad().Hire(scholar, wage, 0, 1, signingOnFee);
    MailManager::AddMail(MailType::NewContractOfferConfirmed, MailManager::GetFromMyClubAddress(),
                         {.expiry = mailExpiry, .delay = 1, .player = &scholar});
}

} // namespace

// Empties the slots only; the players and their club ids are left alone.
void YouthManager::HardReset()
{
    firstYearScholars = {};
    secondYearScholars = {};
}

void YouthManager::Load()
{
    secondYearScholars = GatherScholars(kSecondYearScholarClub);
    firstYearScholars = GatherScholars(kFirstYearScholarClub);
    for (Player* scholar : GetScholars())
        scholar->InitialiseContract();
}

void YouthManager::GenerateYouthAtNewClub()
{
    ReleaseAllYouth(1, false);
    ReleaseAllYouth(2, false);
    GenerateNewYouth(1);
    GenerateNewYouth(2);
}

void YouthManager::GenerateNewYouthAtStartOfSeason()
{
    // Walks a copy, so that a slot freed while a scholar leaves does not disturb the loop.
    for (Player* leaver : ScholarYear(secondYearScholars))
        if (leaver)
            leaver->SetClub(nullptr);

    // Those moving up are found by their old club id, so this must come before the new intake, who
    // would otherwise be gathered with them.
    secondYearScholars = GatherScholars(kFirstYearScholarClub);
    firstYearScholars = {};
    // The first year is empty at this point, so GetScholars returns just those who moved up. Here
    // they take on the second-year mark that Load will look for.
    for (Player* scholar : GetScholars())
        scholar->SetAsUserYouth(2);

    GenerateNewYouth(1);
    if (MyClub())
        TickerTapeList::NewMessage(
            MyClub()->GetStaffMember(StaffType::AcademyManager), MessageType::YouthIntake,
            {.backBtnText = ScriptLocalization::ButtonOkay(), .advanceBtnText = ScriptLocalization::Youth_Academy()});
}

// Fills all eight slots and overwrites whoever is in them without releasing him, so the year must
// be let go or moved up beforehand.
void YouthManager::GenerateNewYouth(int scholarYear)
{
    if (Club* club = MyClub())
        for (Player*& slot : SlotsOf(scholarYear))
            slot = &GenerateScholar(*club, scholarYear);
}

// The academy manager writes only if asked to, if the club has one and if somebody actually left.
void YouthManager::ReleaseAllYouth(int scholarYear, bool informAcademyMgr)
{
    if (!MyClub())
        return;
    std::string names;
    for (Player* scholar : ScholarYear(SlotsOf(scholarYear))) {
        if (!scholar)
            continue;
        AppendName(names, *scholar);
        scholar->SetClub(nullptr);
    }
    const Staff* academyManager = MyClub()->GetStaffMember(StaffType::AcademyManager);
    if (informAcademyMgr && academyManager && !names.empty())
        MailManager::AddMail(MailType::YouthPlayerReleased, academyManager->_name,
                             {.expiry = 14, .fixedString = names});
}

// Looks for the very same object in both years, not for an equal id.
void YouthManager::RemoveYouth(const Player& player)
{
    for (ScholarYear* year : {&secondYearScholars, &firstYearScholars})
        if (const auto slot = std::ranges::find(*year, &player); slot != year->end()) {
            *slot = nullptr;
            return;
        }
    // An emergency call-up passes for a scholar without ever holding a slot.
    Log::Debug("Trying to remove non registered youth player");
}

void YouthManager::CheckManagerYouthPromotions(int month)
{
    Club* club = MyClub();
    if (!club)
        return;
    // Worked out once for the whole month, so two signings may both answer the same need.
    const std::vector<PlayingPosition> needed = SquadNeeds::InitialiseDisplay(true);
    const auto isNeeded = [&needed](const Player& p) { return Contains(needed, p._position); };
    // The second year is searched anew for each place. A place for which no needed position can be
    // filled is simply lost.
    for (int places = PromotionsDue(*club, month); places > 0; --places)
        if (Player* best = BestPlayer(secondYearScholars, &Player::_potential, isNeeded))
            SignScholar(*club, *best, 5);
}

int YouthManager::GetNumYouthPlayers()
{
    return static_cast<int>(GetScholars().size());
}

// The result is a separate list of pointers, so a caller may release scholars while walking it.
std::vector<Player*> YouthManager::GetScholars()
{
    std::vector<Player*> scholars(secondYearScholars.begin(), secondYearScholars.end());
    scholars.insert(scholars.end(), firstYearScholars.begin(), firstYearScholars.end());
    std::erase(scholars, nullptr);
    return scholars;
}

// MakeUpPlayer asks here too, so even the dummies of other clubs draw on the user's academy.
int YouthManager::GetYouthPlayerPotential()
{
    const Club* club = MyClub();
    const int draw = Random::Range(0, 25);
    if (draw > 22 || !club) // Now and then talent turns up whatever the academy is like.
        return Random::Range(55, 88);

    const int facilities = club->_youthLevel;
    const int tier = club->GetTier(true);
    const int academy = club->GetAcademyRating();
    // The usual band. With facilities 3, tier 1 and an academy rating of 70, it runs from max(15 +
    // 48 - 2, 50) = 61 to 3 + 70 = 73.
    if (draw < 15)
        return Random::Range(std::max(5 * facilities + 48 - 2 * tier, 50), facilities + std::min(academy, 88));
    // A weaker band for draws from 15 to 22. The same club gets a base of 18 + 32 - 1.5 = 48.5,
    // which is raised to 50, so the band runs from 48 to 72.
    const int base = ToInt(static_cast<float>(6 * facilities + 32) - 1.5f * static_cast<float>(tier));
    return Random::Range(std::max(base, 50) - 2, std::min(academy + 2, 86));
}

// Tries three sources in turn: the gaps in the user's chosen youth formation, the squad's general
// needs, and finally a random draw.
PlayingPosition YouthManager::GetNextYouthPosition()
{
    std::vector<PlayingPosition> needed;
    if (MyClub())
        needed = MyClub()->Squad().GetAcademyRequirements(User().youthGenerationFormation);
    // The squad's needs are the game's own, so no screen need be open for them; while a career is being made they
    // are not asked.
    if (needed.empty() && Presenter::Current().CurrentScene() != SceneID::UserCreation)
        needed = SquadNeeds::InitialiseDisplay(true);
    return needed.empty() ? Player::DrawNewPlayersPosition() : needed.front();
}

// The achievement is for the user's own promotions; those of CheckManagerYouthPromotions go
// straight to SignScholar and do not earn it.
void YouthManager::Promote(Player& scholar)
{
    if (!MyClub() || !scholar.IsScholar())
        return;
    AchievementManager::UnlockAchievement(Achievement::PromoteYouthPlayer);
    SignScholar(*MyClub(), scholar, 3);
    // Once he has signed, earlier interest and bids no longer apply.
    MailManager::ClearMailForPlayer(MailType::ContractOfferInterested, scholar);
    TransferMarket::ClearPlayerBid(scholar);
}

std::vector<Player*> YouthManager::GetProspects()
{
    constexpr float kUnrulyBehaviour = 50;
    const Date today = Today();
    // Both end days are included.
    if (!MyClub() || today < Date(today.Year(), 4, 1) || today > Date(today.Year(), 6, 6))
        return {};
    const int mentorsRating = MyClub()->GetStaffMember(StaffType::AcademyManager)->GetRating();
    return Filter(secondYearScholars, [&](const Player* scholar) {
        // The comparison is strict, so a mentor rated 70 does not put forward a scholar whose
        // potential is 70. The better the mentor, the more he asks for.
        return scholar && scholar->_potential > mentorsRating && scholar->_behaviour > kUnrulyBehaviour;
    });
}

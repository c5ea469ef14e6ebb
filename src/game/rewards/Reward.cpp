/*
 * Says how a reward is presented and what it is worth: its title, amount and trophy art. Payments
 * take their heading and any fixed amount from one table, while amounts that vary are asked of the
 * user at each call. Badges, achievements and trophies draw on the reward's extra fields instead.
 * Nothing is paid here; RewardsList does that with the amount from GetRewardAmount.
 */
#include "game/rewards/Reward.h"

#include "base/JsonIo.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Staff.h"
#include "game/rewards/AchievementManager.h"
#include "text/ScriptLocalization.h"

namespace {

namespace Text = ScriptLocalization;
using RewardType = Reward::RewardType;

// Honours have no row, because their titles come from the reward's extra fields.
struct Payment {
    RewardType type;
    Term title;
    int amount = 0; ///< Left out where the user's contract decides.
};

constexpr Payment kPayments[] = {
    {RewardType::Daily, Text::RewardDaily, 400},
    {RewardType::MatchWin, Text::RewardWinBonus},
    {RewardType::ManagerOfTheMonth, Text::RewardManagerOfTheMonth, 250},
    {RewardType::HitSeasonTarget, Text::RewardHitSeasonTarget},
    {RewardType::Promotion, Text::RewardPromotion, 750},
    {RewardType::WinLeague, Text::RewardWinLeague, 1'000},
    {RewardType::WinMinorCup, Text::RewardCupWin, 750},
    {RewardType::WinMajorCup, Text::RewardCupWin, 1'000},
    {RewardType::WinChampionsLeague, Text::RewardChampionsLeagueWin, 2'000},
    {RewardType::ReturnBonus, Text::RewardReturnBonus, 1'000},
    {RewardType::MatchDraw, Text::RewardDrawBonus, 0},
    {RewardType::MonthlyWage, Text::MonthlySalary},
    {RewardType::SigningOnFee, Text::Signing_Fee},
    {RewardType::DailyDP, Text::RewardDaily, 1},
    {RewardType::Dividend, Text::DividendsPaid},
    {RewardType::Renumeration, Text::Renumeration},
};

/// In the order of their trophies' tiers.
constexpr std::string_view kContinentalCups[] = {CompID::kChampionsLeague, CompID::kEuropaLeague, CompID::kCopa};

std::string WorthOf(Achievement achievement)
{
    using enum AchievementManager::AchievementRewardType;
    const double worth = AchievementManager::GetAchievementRewardAmount(achievement);
    const std::string amount = FormatNumber(worth, "0.#");
    // Points carry their label and a plus sign, coins stand as a bare number, and any other kind
    // of reward gives an empty text.
    switch (AchievementManager::GetAchievementRewardType(achievement)) {
    case Coins: return FormatNumber(worth, "N0");
    case DirectorsPoints: return Text::DirectorsPoints() + " +" + amount;
    case Tactical: return Text::Tactical() + " +" + amount;
    default: return {};
    }
}

} // namespace

int Reward::GetRewardAmount(RewardType rewardType)
{
    // The types with a case here have no amount in their rows, so a new payment that varies needs
    // a case too, or it would pay 0. A type without a row, such as a badge, is also worth 0.
    switch (rewardType) {
    case RewardType::MatchWin: return User().GetWinBonus();
    case RewardType::HitSeasonTarget: return User().GetHitTargetBonus();
    case RewardType::MonthlyWage: return User().GetMonthlyWage();
    case RewardType::SigningOnFee:
    case RewardType::Renumeration: return User().GetSigningOnBonus();
    case RewardType::Dividend: return User().lastDividend;
    default:
        const Payment* payment = FindRow(kPayments, &Payment::type, rewardType);
        return payment ? payment->amount : 0;
    }
}

bool Reward::IsHonour() const
{
    // RewardsList uses this both to choose the pop-up and to decide whether a claim pays. A new
    // kind of honour left out of this list would be handled as a payment.
    return IsOneOf(rewardtype, RewardType::Badge, RewardType::Achievement, RewardType::Trophy);
}

std::string Reward::Title() const
{
    switch (rewardtype) {
    case RewardType::Badge: return Staff::GetCoachingStringForLevel(extraRewardInfo);
    case RewardType::Achievement: return AchievementManager::GetAchievementWonString(Achievement{extraRewardInfo});
    case RewardType::Trophy:
        // Trophy() serves as the test that the competition can be found. When it cannot, the title
        // stays empty and the name is not looked up.
        return Trophy() ? CompetitionManager::GetCompetitionName(extraRewardInfoString) : std::string();
    default:
        const Payment* payment = FindRow(kPayments, &Payment::type, rewardtype);
        return payment ? payment->title() : std::string();
    }
}

std::string Reward::AmountText() const
{
    // Achievements have to be tested first: they are honours too, and the line below would leave
    // their text empty.
    if (rewardtype == RewardType::Achievement)
        return WorthOf(Achievement{extraRewardInfo});
    return IsHonour() ? std::string() : FormatNumber(GetRewardAmount(rewardtype), "N0");
}

std::optional<Reward::TrophyArt> Reward::Trophy() const
{
    return rewardtype == RewardType::Trophy ? TrophyOf(extraRewardInfoString) : std::nullopt;
}

std::optional<Reward::TrophyArt> Reward::TrophyOf(const std::string& compID)
{
    // The position in the list becomes the tier, counted from 1: kEuropaLeague, at index 1, gives
    // tier 2. A negative index means the id is not continental.
    if (const int cup = IndexOf(kContinentalCups, compID); cup >= 0)
        return TrophyArt{Country::Max, false, cup + 1};
    // An exception from either lookup below ends as an empty result, so callers need only test the
    // optional. A winners' cup whose id begins with E takes its country from the competition
    // "E_1C".
    try {
        // A super cup knows no country, but its id begins as that of its country's main cup does.
        if (CompetitionManager::IsWinnersCup(compID))
            return TrophyArt{CompetitionManager::GetCompetition(compID.substr(0, 1) + "_1C")._country, false,
                             TrophyArt::kSuperCupTier};
        const Competition& competition = CompetitionManager::GetCompetition(compID);
        // The league test looks for this object's address, so `competition` must stay a reference;
        // a local copy would not be found in the list.
        return TrophyArt{competition._country, Contains(CompetitionManager::Leagues, &competition), competition._tier};
    } catch (const std::exception&) {
        Log::Error("Competition not found");
        return std::nullopt;
    }
}

void Reward::Fields(JsonIo& io)
{
    io.TypeName("Reward");
    // These strings are the names under which the fields are saved, so renaming one would part it
    // from the value in existing saves.
    io.Member("rewardtype", rewardtype);
    io.Member("extraRewardInfo", extraRewardInfo);
    io.Member("extraRewardInfoString", extraRewardInfoString);
}

// The layout of "UserBinary.zef".

#include "base/RecordIo.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"

#include <utility>

namespace {

// The highest count that a uint8_t can hold, and so the most items that ShortList writes.
constexpr std::size_t kLongestShortList = 255;
constexpr int kLastTrainingFocus = 3;
constexpr int kLastTrainingIntensity = 2;

// A list counted in one byte. Of a longer one, such as a lifetime's trophies, the newest entries are saved.
template <class Item>
void ShortList(RecordIo& io, std::vector<Item>& items, auto itemFields)
{
    // Reading needs no trimming, since a one-byte count cannot exceed the limit.
    if (io.IsReading() || items.size() <= kLongestShortList) {
        io.List<uint8_t>(items, itemFields);
        return;
    }
    // The trimming is done on a copy, so saving leaves the career's own list whole. With 300
    // items, the first 45 are skipped and those at indices 45 to 299 are written.
    std::vector<Item> newest(items.end() - kLongestShortList, items.end());
    io.List<uint8_t>(newest, itemFields);
}

// For item types that have a Fields of their own; others, such as shared pointers, must pass a
// function to the overload above.
template <class Item>
void ShortList(RecordIo& io, std::vector<Item>& items)
{
    ShortList(io, items, [&](Item& item) { item.Fields(io); });
}

// The check follows the transfer, so on reading it tests the value just loaded and on writing the
// value in memory. Both limits are themselves allowed.
void Bounded(RecordIo& io, int& field, int lowest, int highest, const char* what)
{
    io.I32(field);
    io.Require(field >= lowest && field <= highest, what);
}

// Unlike other unset dates, this one is spelt out as "1/1/0001".
void OverdraftExpiry(RecordIo& io, Date& date)
{
    // The string matters only for writing; on reading, DateText fills the date directly and the
    // string is dropped.
    std::string text = date.ToShortString();
    io.IsReading() ? io.DateText(date) : io.Text(text);
}

// No call here passes a field name, so position alone ties a stored value to its member. A new
// member put in the middle would shift all that follows it in existing saves.
void IdentityAndStanding(RecordIo& io, ZEFUser& user)
{
    io.Text(user._firstName);
    io.Text(user._lastName);
    io.Text(user._nationality);
    io.DateText(user._gameDate);
    io.Enum<int16_t>(user._prefCountry, Country::Max);
    io.I32(user._avatar);
    io.I32(user._coins);
    io.I32(user._directorsPoints);
    io.I32(user._club);
    io.I32(user._clubBadge);
    io.I32(user._wage);
    io.I32(user.contractExpiry);
    io.I32(user.coachingLevel);
    io.I32(user.experience);
    io.I32(user.managerialRating);
    io.I32(user.playerSales);
    io.I32(user.playerPurchases);
    io.F32(user.reputation);
    io.I32(user.repBoosts);
}

void SeasonAtTheClub(RecordIo& io, ZEFUser& user)
{
    io.Enum<int32_t>(user.gatePrice, GatePriceEnum::IncreaseMax);
    io.Enum(user.PreferredPlaystyle, PlayStyle::Counter);
    // Loading replaces a zero play style with Counter, but saving writes it as it stands.
    // KeepYourselfAsManagerInStep makes the same substitution, so the user's staff record agrees
    // before and after a reload.
    if (io.IsReading() && user.PreferredPlaystyle == PlayStyle{})
        user.PreferredPlaystyle = PlayStyle::Counter;
    io.F32(user.hittingTargetBonus);
    io.I32(user.ForceManagerToMatchYourPlayStyle);
    io.I32(user.ForceCoachToMatchYourPlayStyle);
    io.I32(user.CustomClub);
    io.Bool(user.HitTargets);
    io.Bool(user.FinanceSuitableForJobOffers);
    io.Bool(user.DailyBonusStarted);
    io.Text(user.lastSaveDate);
    Bounded(io, user.TrainingFocus, 0, kLastTrainingFocus, "training focus");
    io.Bool(user.RelegatedLastSeason);
    io.I32(user.ConsecutiveDaysPlayed);
    ShortList(io, user.constructionJobs, [&](std::shared_ptr<ConstructionJob>& job) {
        // A null entry gets a default job first, since Fields needs an object to work on.
        if (!job)
            job = std::make_shared<ConstructionJob>();
        job->Fields(io);
    });
}

void RecordsAndCupHolders(RecordIo& io, ZEFUser& user)
{
    user._currentManagerRecords.Fields(io);
    user._currentClubRecords.Fields(io);
    io.List<int16_t>(user._playerClubRecords);
    user.targets.Fields(io);
    io.I32(user.champsWinner);
    io.I32(user.uefaWinner);
    io.I32(user.copaWinner);
    ShortList(io, user.domCupWinners);
    if (!io.IsReading())
        return;
    // The loaded list is moved out first, so the loop walks a list of its own and domCupWinners is
    // empty when SetDomCupWinner is first called. A holder with an empty cup id is dropped.
    for (const CupHolder& holder : std::exchange(user.domCupWinners, {})) {
        if (!holder.cupID.empty())
            user.SetDomCupWinner(holder.cupID, holder.clubID);
    }
}

void AgentAndContract(RecordIo& io, ZEFUser& user)
{
    Bounded(io, user.currentAgent, ZEFUser::kNoAgent, Utils::kDodgyAgent, "agent");
    io.I32(user.LastPromotionYear);
    io.I32(user.PlayersSigned);
    // These flags and the names below are written without a count. Reading expects as many entries
    // as the members hold now, so changing either size would shift everything after them.
    for (bool& given : user.achievementAwardGiven)
        io.Bool(given);
    for (std::string& name : user.competitionNames)
        io.Text(name);
    io.I32(user.TeamMeddlingCostToDate);
    io.I32(user.agentContractExpireYear);
    io.I32(user.monthlyWage);
    io.I32(user.winBonus);
    io.I32(user.hitTargetBonus);
    io.I32(user.signingOnBonus);
    io.Bool(user.playingAnyClubMode);
}

void TrainingAndHonours(RecordIo& io, ZEFUser& user)
{
    Bounded(io, user.trainingIntensity, 0, kLastTrainingIntensity, "training intensity");
    ShortList(io, user._retrainingTimers);
    io.I32(user.U23OpponentClubID);
    ShortList(io, user.trophiesWon);
    io.Bool(user.AnyClubModePurchased);
    for (bool& upgraded : user.upgradesThisSeason)
        io.Bool(upgraded);
    io.Enum<int32_t>(user.userRole, UserRole::Manager);
    io.I32(user.LastSeasonTargetRankDiff);
    // A country takes 32 bits here but 16 as _prefCountry; the widths must stay different to match
    // the layout.
    io.List<int32_t>(user.IntTournamentQualifiers, [&](Country& nation) { io.Enum<int32_t>(nation, Country::Max); });
    user.campaignController.Fields(io);
    user.competitionHistoryManager.Fields(io);
}

void SettingsAndMemory(RecordIo& io, ZEFUser& user)
{
    io.Bool(user.leaveAddBoardsToStaff);
    io.Bool(user.leaveLoaningOutPlayersToStaff);
    io.Enum<int32_t>(user.matchSpeed, MatchSpeed::Ultra);
    io.I32(user.highlightMode);
    io.I32(user.reviewScoreOneYearAgo);
    io.I32(user.reviewScoreTwoYearsAgo);
    user.userMessageData.Fields(io);
    user.userMoraleData.Fields(io);
    // These three lists have 32-bit counts, so they need no trimming of the kind ShortList does.
    io.List<int32_t>(user.loanedPlayerData);
    io.List<int32_t>(user.loanOffers);
    io.List<int32_t>(user.monthlyLeagueAwards);
    // Like the award flags, the achievements carry no count, so their number is part of the
    // layout.
    for (ZEFAchievement& progress : user.achievementProgress)
        progress.Fields(io);
    user.diary.Fields(io);
}

void BankAndDelegation(RecordIo& io, ZEFUser& user)
{
    io.I32(user.coinsEarnedTodayViaAds);
    io.I32(user.reserved);
    io.I32(user.lastDividend);
    io.I32(user.directorSalary);
    io.I32(user._overdraftLimit);
    OverdraftExpiry(io, user.overdraftExpiryDate);
    io.I32(user._bankLoanOutstanding);
    io.I32(user._bankLoanMonthlyPayment);
    io.I32(user._bankLoanInterestRate);
    io.I32(user._adminFundsRecieved);
    io.Enum(user._managerHireConditions, ManagerControl::None);
    io.Bool(user.recievePlayerRecommendations);
    io.Bool(user.handleTransferListings);
    io.Enum(user.youthGenerationFormation, FormationID::Preset_541);
}

// League tables are rebuilt from results, so points won or lost in any other way have to be saved here.
std::vector<PointsAdjustment> CollectPointsAdjustments()
{
    std::vector<PointsAdjustment> adjustments;
    for (const Club* club : AllClubs()) {
        const int points = club->GetLeagueInfo().PointsAdjustment();
        // Clubs outside a league and clubs with nothing to adjust are skipped. An empty result
        // matters: it lets ZEFUser::Fields leave the block out when there is no manager record
        // either.
        if (points != 0 && club->GetCurrentLeague())
            adjustments.push_back({club->_clubID, points});
    }
    return adjustments;
}

} // namespace

void ZEFUser::Fields(RecordIo& io)
{
    // The blocks below save members, not live game state, so four members are brought up to date
    // before writing. On reading they are left for the file to fill.
    if (!io.IsReading()) {
        _gameDate = Today();
        gatePrice = GatePrice();
        directorSalary = DirectorSalary();
        pointsAdjustments = CollectPointsAdjustments();
    }
    IdentityAndStanding(io, *this);
    SeasonAtTheClub(io, *this);
    RecordsAndCupHolders(io, *this);
    AgentAndContract(io, *this);
    TrainingAndHonours(io, *this);
    SettingsAndMemory(io, *this);
    BankAndDelegation(io, *this);

    // The last blocks are left out when they would be empty; the points go first, even when empty, if the user's
    // record as a manager follows them.
    if (io.IsReading() ? io.HasMore() : !pointsAdjustments.empty() || youAsManager)
        io.List<int16_t>(pointsAdjustments);
    // The save can end in three ways: with neither block, with points alone, or with points and
    // then the manager. On reading, HasMore is asked once before the points and again inside this
    // call. Without the empty points list, a manager's data would be read as points.
    YourselfAsManager(io);
}

void ZEFUser::YourselfAsManager(RecordIo& io)
{
    if (!io.IsReading()) {
        if (youAsManager)
            youAsManager->Fields(io);
        return;
    }
    // Cleared before the check for more data, so loading a save without this block does not keep a
    // manager from the career held before.
    youAsManager.reset();
    if (!io.HasMore())
        return;
    youAsManager = std::make_shared<Staff>();
    youAsManager->Fields(io);
    // The id is known only once the fields are read. GetYourselfAsManager gives the record this
    // id, so a different one means that the block is not the user's own.
    io.Require(youAsManager->_staffID == kYourselfAsManagerID, "the user's record as a manager");
}

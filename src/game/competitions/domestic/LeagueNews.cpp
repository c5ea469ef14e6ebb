/*
 * Turns finished league and play-off matches into headlines, rewards, achievements and morale
 * changes for the user's club, and enters each champion in the history. Once the last league match
 * is counted, ReportMatchResult applies a pending points deduction before it names the champion,
 * so the headlines follow the final table. CheckForCompetitionMessages reads that same count and
 * the ranks, so it has to run after the result has been reported.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

struct TitleAchievement {
    std::string_view leagueID;
    Achievement achievement;
};

constexpr TitleAchievement kTitleAchievements[] = {
    {"E_1", Achievement::WinE1}, {"E_2", Achievement::WinE2},   {"E_3", Achievement::WinE3},
    {"E_4", Achievement::WinE4}, {"E_5", Achievement::WinE5},   {"F_1", Achievement::WinF1},
    {"F_2", Achievement::WinF2}, {"G_1", Achievement::WinG1},   {"G_2", Achievement::WinG2},
    {"I_1", Achievement::WinI1}, {"I_2", Achievement::WinI2},   {"S_1", Achievement::WinS1},
    {"S_2", Achievement::WinS2}, {"SC1", Achievement::WinSco1}, {"SC2", Achievement::WinSco2},
    {"P_1", Achievement::WinP1}, {"N_1", Achievement::WinN1},   {"T_1", Achievement::WinT1},
    {"R_1", Achievement::WinR1}, {"U_1", Achievement::WinUS1},  {"A_1", Achievement::WinA1},
    {"B_1", Achievement::WinB1}, {"M_1", Achievement::WinM1},
};

void CelebrateTitle(const Club& club, const std::string& leagueID)
{
    MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition();
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamwinsLeague, {.param1 = club._clubID, .text = leagueID});
    RewardsList::NewReward(Reward::RewardType::WinLeague);
    // A title below the top tier also means promotion, so such a club gets both rewards.
    if (club.GetTier(false) != 1)
        RewardsList::NewReward(Reward::RewardType::Promotion);
    RateAppManager::RateOurApp();

    for (const TitleAchievement& title : kTitleAchievements)
        if (title.leagueID == leagueID)
            AchievementManager::UnlockAchievement(title.achievement);
    if (club.HasWonDomesticCup() || club.HasWonInternationalCup())
        AchievementManager::UnlockAchievement(Achievement::WinLeagueAndCupDouble);
    // A club with both cups has passed the test above as well, so it unlocks the double and the
    // treble together.
    if (club.HasWonDomesticCup() && club.HasWonInternationalCup())
        AchievementManager::UnlockAchievement(Achievement::DoTheTreble);
}

void CelebratePromotion(const std::string& compID)
{
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamPromoted, {.text = compID});
    RewardsList::NewReward(Reward::RewardType::Promotion);
    MoraleManager::UpdateConfidenceImmediatlyAfterPromotion();
}

void RewardMeetingTheTarget(const Club& club)
{
    // Only the reward entry depends on a bonus above zero; the achievement and the call to the
    // finances follow either way.
    if (User().GetHitTargetBonus() > 0)
        RewardsList::NewReward(Reward::RewardType::HitSeasonTarget);
    AchievementManager::UnlockAchievement(Achievement::MeetTarget);
    club.Finances().PayEndOfSeasonRewardBonus();
}

} // namespace

void League::ApplyPointsDeduction()
{
    Club* club = MyClub();
    if (!club || club->GetCurrentLeague() != this || !UserMsgData().PointsDeductionPending)
        return;
    // A deduction would cost a club that is going down anyway nothing, so it waits a season.
    if (club->CheckForRelegation()) {
        // The pending flag stays set on this path, so the deduction comes up again when the club's
        // league is next completed.
        TickerTapeList::NewMessage(club, MessageType::AdminPointsDeductedNext);
        return;
    }
    UserMsgData().PointsDeductionPending = false;
    club->SetPoints(club->GetLeagueInfo().points - kAdministrationPenalty);
    // Places are read from the order of the table, so without a new sort the champion and the
    // play-off clubs would be picked as if no points had been lost. A club on 60 drops to 48 and
    // may fall several places.
    SetClubRanks();
    TickerTapeList::NewMessage(club, MessageType::AdminPointsDeducted);
}

void League::CheckForLeagueTableHeadlines(const Fixture& fixture)
{
    const Club& champion = Place(1);
    // The user's own title gets its headline from CelebrateTitle, so it is left out here.
    if (_country == User()._prefCountry && !IsMyClub(&champion))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamwinsLeague,
                                       {.param1 = champion._clubID, .text = fixture._compID});
    User().competitionHistoryManager.AddLeagueWinner(fixture._compID, champion._clubID, true);
}

void League::CheckForCompetitionMessages(int /*result*/, const Fixture& fixture, int /*ourRank*/, Club& opponent,
                                         int /*opponentRank*/)
{
    if (!MyClub())
        return;
    if (fixture._compID != _compID)
        RaisePlayoffNews(fixture, opponent);
    else if (AllPlayed())
        RaiseEndOfSeasonNews();
}

void League::RaiseEndOfSeasonNews() const
{
    const Club& club = *MyClub();
    if (club.GetLeagueInfo().lost == 0)
        AchievementManager::UnlockAchievement(Achievement::SeasonUnbeaten);

    const int rank = club.GetCurrentRank();
    // The title is tested first because rank 1 also passes the promotion test wherever there are
    // automatic places. With 20 teams and 3 going down, ranks up to 17 are safe, but the escape
    // makes news only if relegation fears were admitted.
    if (rank == 1) {
        CelebrateTitle(club, _compID);
    } else if (rank <= _automaticPromotion) {
        CelebratePromotion(_compID);
        RateAppManager::RateOurApp();
    } else if (UserMsgData().RelegationFearsAdmitted && rank <= _teamCount - _automaticRelegation) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::AvoidRelegation);
    }

    if (club.GetRankDifference() < 1)
        RewardMeetingTheTarget(club);
}

void League::RaisePlayoffNews(const Fixture& fixture, const Club& opponent) const
{
    const Club* promoted = nullptr;
    if (HoldsRelegationTie()) {
        // SuccessfulChallenger names the leader even after one leg, so both legs must be played
        // before anyone counts as promoted. A second leg implies a first, as RelegationTieLeg
        // gives null for either when there are fewer than two.
        const Fixture* secondLeg = RelegationTieLeg(1);
        if (secondLeg && secondLeg->_played && RelegationTieLeg(0)->_played)
            promoted = SuccessfulChallenger();
    } else if (_playoffs == PlayoffType::Standard && fixture._round == PlayoffFinalRound()) {
        promoted = fixture.GetWinner();
    }

    if (IsMyClub(promoted))
        CelebratePromotion(fixture._compID);
    else if (promoted)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::CupFinalLoss,
                                       {.param1 = opponent._clubID, .text = fixture._compID});
}

/*
 * Moves the morale and confidence meters at the season's landmarks: a board review, the season's
 * end, a promotion and a trophy. The review and the celebrations pass changes to the
 * `MoraleManager` updaters, while the season's end writes straight to the meters in
 * `UserMorale()`. The methods that need the user's club return early when there is none.
 */
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/morale/BoardPatience.h"
#include "game/squad/morale/ClubMood.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr float kSummerRecovery = 30;
constexpr float kNewSeasonConfidence = 75;
constexpr float kNewSeasonConfidenceAfterFailure = 60; // The board's only; fans forgive.
constexpr float kWantsToLeave = 25;
constexpr float kPromotionJoy = 50;
constexpr float kTrophyJoy = 20;

/// What a review multiplies the meters by.
float ReviewFactor(int placesBelowExpected)
{
    // The tests run from the worst case down, so the first match decides: 13 places below gives
    // 0.8, 7 to 12 gives 0.9, 1 to 6 gives 0.95, and on or above the expected rank gives 1.05.
    if (placesBelowExpected > 12)
        return 0.8f;
    if (placesBelowExpected > 6)
        return 0.9f;
    return placesBelowExpected > 0 ? 0.95f : 1.05f;
}

void Celebrate(float forManager, float forYou)
{
    MoraleManager::UpdateBoardConfidenceInManager(forManager);
    MoraleManager::UpdateFansConfidenceInManager(forManager);
    MoraleManager::UpdateBoardConfidenceInYou(forYou);
    MoraleManager::UpdateFansConfidenceInYou(forYou);
}

void ForgetLastSeasonsWarnings()
{
    UserMessageData& memory = UserMsgData();
    memory.ConfidenceInManagerQuestioned = ManagerStanding::kUnquestioned;
    memory.ManagerHiredMidSeason = false;
    memory.ManagerRequestedSupport = false;
    memory.LastSquadMoraleMessage = 0;
    memory.LastManagerMoraleMessage = 0;
}

} // namespace

void MoraleManager::UpdateMoraleBoardReview()
{
    const Club* club = MyClub();
    if (!club)
        return;
    // The updaters take a change, not a factor, hence the - 1. Eight places below gives 0.9 - 1 =
    // -0.1, so a meter at 60 is asked to move by -6.
    const float share = ReviewFactor(club->_leagueRank - club->_expectedRank) - 1;
    UpdateBoardConfidenceInManager(share * UserMorale().boardConfidenceInManager);
    UpdateBoardConfidenceInYou(share * UserMorale().boardConfidenceInYou);
    UpdateFansConfidenceInManager(share * UserMorale().fansConfidenceInManager);
}

void MoraleManager::UpdateMoraleAfterSeasonFinish()
{
    const Club* club = MyClub();
    if (!club)
        return;
    const bool metExpectations = club->GetRankDifference() < 1;

    // Old morale is thrown away, not adjusted. The `auto*` parameter lets one lambda serve staff
    // and players, and null entries are skipped.
    const auto startAfresh = [metExpectations](auto* person) {
        if (person)
            person->_morale = metExpectations ? Random::Range(68.0f, 72.0f) : Random::Range(50.0f, 62.0f);
    };
    std::ranges::for_each(club->Staffing().GetAllStaff(), startAfresh);
    std::ranges::for_each(club->Squad().allPlayers, startAfresh);

    UserMoraleData& meters = UserMorale();
    // With a cap of 75, a meter at 30 rises to 60 and one at 60 stops at 75. The cap also binds
    // from above: 90 comes down to 75.
    const auto recover = [](float& meter, float cap) { meter = std::min(meter + kSummerRecovery, cap); };
    const float boardsCap = metExpectations ? kNewSeasonConfidence : kNewSeasonConfidenceAfterFailure;
    recover(meters.fansConfidenceInYou, kNewSeasonConfidence);
    recover(meters.fansConfidenceInManager, kNewSeasonConfidence);
    recover(meters.boardConfidenceInYou, boardsCap);
    recover(meters.boardConfidenceInManager, boardsCap);

    // Last season's warnings go before the checks run, so that those start from the new meters and
    // a cleared memory.
    ForgetLastSeasonsWarnings();
    PostMoraleUpdateChecks();
}

void MoraleManager::SeasonPlayerMoraleChecks()
{
    if (!MyClub())
        return;
    const auto wantsToLeave = [](const Player& p) {
        return p._squadStatus != SquadStatus::Prospects && p._morale < kWantsToLeave;
    };
    for (Player* player : PlayersWhere(MyClub()->Squad().allPlayers, wantsToLeave))
        TickerTapeList::NewMessage(
            player, MessageType::PlayerUnhappy,
            {.backBtnText = ScriptLocalization::Refuse(), .advanceBtnText = ScriptLocalization::AGREE()});
}

void MoraleManager::UpdateConfidenceImmediatlyAfterPromotion()
{
    // A user who is not the manager gets half the joy in his own meters, 25 instead of 50.
    Celebrate(kPromotionJoy, User().IsManager() ? kPromotionJoy : kPromotionJoy / 2);
}

void MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition()
{
    Celebrate(kTrophyJoy, kTrophyJoy);
}

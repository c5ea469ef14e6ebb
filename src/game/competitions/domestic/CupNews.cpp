/*
 * Turns cup events into records, rewards, news and mail for the user. RoundComplete calls
 * CupFinalDecided once the last round is over, and CheckForClubCupDrawMessages for each fixture of
 * a new draw. CheckForCompetitionMessages reacts to a single result of the user's club and hands a
 * real exit to RaiseExitNews. A round's match count tells how far the cup has come: 1 is the
 * final, 2 the semi-finals.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/domestic/CupData.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/morale/MoraleManager.h"

#include <stdexcept>

namespace {

// How much stronger the beaten side must be for the board, and for the papers, to call it an upset.
constexpr int kUpsetForTheBoard = 7;
// Higher than the board's limit, so a defeat by an advantage of 8 to 10 places upsets the board
// but makes no headline.
constexpr int kUpsetForThePapers = 10;
constexpr int kLowestTierInThePapers = 2;
constexpr int kDrawMailDays = 7;

// What the user gains from a cup win, chosen by the cup's tier.
struct Spoils {
    int fans;
    float reputation;
    Reward::RewardType reward;
};

constexpr Spoils kMajorCup{100'000, 2, Reward::RewardType::WinMajorCup};
constexpr Spoils kMinorCup{30'000, 1, Reward::RewardType::WinMinorCup};

struct CupAchievement {
    std::string_view cupID;
    Achievement achievement;
};

// The ID must match exactly; a cup that is not listed unlocks nothing here.
constexpr CupAchievement kCupAchievements[] = {
    {"E_1C", Achievement::WinEC1}, {"E_C2", Achievement::WinEC2},   {"E_C3", Achievement::WinEC3},
    {"E_C4", Achievement::WinEC4}, {"A_1C", Achievement::WinAC1},   {"B_1C", Achievement::WinBC1},
    {"M_1C", Achievement::WinMC1}, {"U_1C", Achievement::WinUSC1},  {"R_1C", Achievement::WinRC1},
    {"T_1C", Achievement::WinTC1}, {"F_1C", Achievement::WinFC1},   {"G_1C", Achievement::WinGC1},
    {"I_1C", Achievement::WinIC1}, {"N_1C", Achievement::WinNC1},   {"P_1C", Achievement::WinPC1},
    {"S_1C", Achievement::WinSC1}, {"SC1C", Achievement::WinScoC1},
};

/// Whether a defeat has put the user's club out; it may still have won the tie, or have a second leg to come.
bool IsUserKnockedOut(const Fixture& defeat, CupData::RoundType roundType)
{
    // Without a tie the match is either a first leg, which puts nobody out, or a single match,
    // where a defeat does.
    const std::optional<Tie> tie = Knockout::TieOf(defeat);
    if (!tie)
        return roundType != CupData::RoundType::TwoLeg;
    // The user lost this match, so a shoot-out in it that settled a level tie went against him.
    if (tie->IsLevel() && defeat.WentToPenalties())
        return true;
    // Level on away goals as well, so nothing has been decided against the user.
    if (tie->IsLevel() && tie->AreAwayGoalsLevel())
        return false;
    // After a 3-0 win, a 0-1 defeat in the second leg still leaves the user ahead 3-1, so the
    // tie's loser is the opponent and the answer is false.
    return IsMyClub(tie->Loser());
}

} // namespace

void CupData::CupFinalDecided() const
{
    const std::vector<Fixture*> finals = Knockout::RoundFixtures(_compID, GetRoundCount());
    // Both checks come before anything is awarded or recorded, so a cup without a proper final
    // changes nothing.
    if (finals.empty() || !finals.front()->_played)
        throw std::runtime_error("Cup finished but unable to find final: " + _compID);
    Club* winner = finals.front()->GetWinner();
    if (!winner)
        throw std::runtime_error("Cup has no winner: " + _compID);

    if (IsMyClub(winner))
        CelebrateCupWin(*winner);
    User().competitionHistoryManager.AddCupWinner(_compID, winner->_clubID, true);

    // A final with the user's club in it gets its headlines from CheckForCompetitionMessages. This
    // one is for finals between others, in the user's preferred country and in cups of tier 1 or
    // 2.
    const bool userWasThere = IsMyClub(winner) || IsMyClub(finals.front()->GetLoser());
    if (!userWasThere && _country == User()._prefCountry && _tier <= kLowestTierInThePapers)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamWinsCups, {.param1 = winner->_clubID, .text = _compID});
}

void CupData::CelebrateCupWin(Club& club) const
{
    MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition();
    User().IncreaseCupWins(_compID, Today().Year());
    // Tier 1 alone counts as major.
    const Spoils& spoils = _tier == 1 ? kMajorCup : kMinorCup;
    club.AdjustFanbase(spoils.fans);
    User().AdjustReputation(spoils.reputation, true);
    RewardsList::NewReward(spoils.reward);

    // The treble is tested inside the double, as it needs the league, this cup and an
    // international cup together.
    if (club.HasWonLeague()) {
        AchievementManager::UnlockAchievement(Achievement::WinLeagueAndCupDouble);
        if (club.HasWonInternationalCup())
            AchievementManager::UnlockAchievement(Achievement::DoTheTreble);
    }
    RateAppManager::RateOurApp();
    for (const CupAchievement& cup : kCupAchievements)
        if (cup.cupID == _compID)
            AchievementManager::UnlockAchievement(cup.achievement);
}

// The ranks stand for squad strength here: the lower, the stronger.
void CupData::CheckForCompetitionMessages(int result, const Fixture& fixture, int ourRank, Club& opponent,
                                          int opponentRank)
{
    Club* club = MyClub();
    const Round* round = GetRound(fixture._round);
    if (!club || !round)
        return;

    if (result == ResultCode::kWin) {
        // If we rank 20th, beating the 12th delights the board (12 + 7 = 19, less than 20), but
        // beating the 13th does not.
        if (opponentRank + kUpsetForTheBoard < ourRank)
            TickerTapeList::NewMessage(club, MessageType::BoardDelightedCupWin);
        if (round->_matchCount == 1)
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamWinsCups, {.param1 = club->_clubID, .text = _compID});
    } else if (result == ResultCode::kDraw) {
        // A lower tier number is a higher division, so this is a draw against a club from a
        // division above.
        if (opponent.GetTier(true) < club->GetTier(true))
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::GoodCupResult,
                                           {.param1 = opponent._clubID, .text = _compID});
    } else if (result == ResultCode::kDefeat && IsUserKnockedOut(fixture, round->_roundType)) {
        // Positive when we are the stronger side: 3rd against 15th gives 12, enough for both the
        // board and the papers.
        RaiseExitNews(*round, opponent, opponentRank - ourRank);
    }
}

void CupData::RaiseExitNews(const Round& round, const Club& opponent, int ourAdvantage) const
{
    if (ourAdvantage > kUpsetForTheBoard)
        TickerTapeList::NewMessage(MyClub(), MessageType::BoardDisapointedCupExit);

    // The final and the semi-final have headlines of their own, so losing to a much weaker side
    // makes the papers only in earlier rounds. The board's message above does not depend on the
    // round.
    if (round._matchCount == 1)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::CupFinalLoss, {.param1 = opponent._clubID, .text = _compID});
    else if (round._matchCount == 2)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamLosesInSemiFinalOfAnyCup, {.text = _compID});
    else if (ourAdvantage > kUpsetForThePapers)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamLosesCupGameToLowRankedTeam, {.text = _compID});
}

// Returns whether a mail was sent. The mail names the opponent and carries the round, the game ID
// and the cup ID, so the fixture must have its clubs by now.
bool CupData::CheckForClubCupDrawMessages(const Fixture& newFixture) const
{
    const Club* club = MyClub();
    if (!club || !newFixture.Involves(club->_clubID))
        return false;
    MailManager::AddMail(newFixture._round == GetRoundCount() ? MailType::CupDrawFinal : MailType::CupDraw,
                         MailManager::GetFromMyClubAddress(),
                         {.expiry = kDrawMailDays,
                          .delay = 1,
                          .club = Knockout::OpponentOf(*club, newFixture),
                          .value1 = newFixture._round,
                          .value2 = newFixture._gameID,
                          .fixedString = _compID});
    return true;
}

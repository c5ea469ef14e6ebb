/*
 * Applies a match result to morale and confidence, in detail for the user's club and simply for
 * computer clubs. OutcomeFor condenses the fixture into one Outcome; staff, fans and board respond
 * to the plain result, while PlayersReaction weighs it by each player's part in the match and
 * present morale. The board's confidence is updated before ConsiderSackingManager reads it, and
 * the general checks run last.
 */
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Fixture.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/morale/BoardPatience.h"
#include "game/squad/morale/ClubMood.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr float kOrdinaryMatchRating = 6.5f;
constexpr float kOrdinaryMorale = 60;   // Below it a good result lifts more; above it a defeat hurts more.
constexpr float kDirectorsShare = 0.4f; // Of the board's praise or blame for a result.

constexpr float kComputerClubSwing = 0.4f;
constexpr float kComputerClubLowest = 70;
constexpr float kComputerClubHighest = 95;

/// What a match means to the user's club. Either the lift or the blow is 0.
struct Outcome {
    float lift = 0;
    float blow = 0;
    float cleanSheet = 0;
};

Outcome OutcomeFor(const Club& club, const Fixture& fixture)
{
    const MoraleSettings& settings = MoraleManager::Instance();
    const bool atHome = fixture._homeTeam == &club;
    const Club& opponent = atHome ? *fixture._awayTeam : *fixture._homeTeam;
    // Ten rating points make one point, cut off at half: 63 against 60 gives 0.3, 75 against 60
    // gives 0.5. It is added in defeat too, so losing to a stronger side hurts less.
    const float strongerOpponent = std::clamp(
        static_cast<float>(opponent.GetClubRating()) / 10 - static_cast<float>(club.GetClubRating()) / 10, -0.5f, 0.5f);

    Outcome outcome;
    if (fixture.GetLoser() == &club)
        outcome.blow = strongerOpponent + settings.loseMoraleChange;
    else
        outcome.lift = strongerOpponent + (fixture.GetWinner() ? settings.winMoraleChange : settings.drawMoraleChange);
    if ((atHome ? fixture._awayScore : fixture._homeScore) == 0)
        outcome.cleanSheet = settings.cleanSheetMoraleChange;
    return outcome;
}

float PlayersReaction(const Player& player, const SquadController& squad, const Outcome& outcome)
{
    const MoraleSettings& settings = MoraleManager::Instance();
    const float performance = SquadController::GetPlayerMatchPoints(player) - kOrdinaryMatchRating;
    float change = settings.yellowCardMoraleChange * static_cast<float>(player._lastMatchStats._yellowCards) +
                   settings.redCardMoraleChange * static_cast<float>(player._lastMatchStats._redCards);
    float shareOfBlow = 1;
    if (squad.WasPlayerInLastStartingEleven(player)) {
        change += outcome.cleanSheet + settings.inTeamMoraleChange + performance / 2.5f;
    } else if (squad.WasPlayerOnLastSubsBench(player)) {
        change += outcome.cleanSheet + settings.onBenchMoraleChange;
        if (player._lastClubMatchStartTime >= 1)
            change += performance * 0.5f;
    } else {
        // The multiplier scales the blow for those left out, and for prospects also the change for
        // not being picked.
        shareOfBlow = settings.lossMultiplierWhenNotInSquad;
        change += settings.notInSquadMoraleChange * (player._squadStatus == SquadStatus::Prospects ? shareOfBlow : 1);
    }
    // A lift of 1 becomes 60 / 40 = 1.5 at morale 40 but 0.75 at 80; for a starter, a blow of -1
    // becomes -1.5 at morale 90 and -0.5 at 30. The minimum of 1 prevents a division by zero.
    return change + outcome.lift * kOrdinaryMorale / std::max(player._morale, 1.0f) +
           outcome.blow * player._morale / kOrdinaryMorale * shareOfBlow;
}

void ConsiderSackingManager(Club& club)
{
    UserMessageData& memory = UserMsgData();
    const float confidence = UserMorale().boardConfidenceInManager;
    Staff* manager = club.GetManager();
    // Needs a user who is director, a manager in post who has been warned twice, no board action
    // recorded this week, and confidence under the first-warning limit.
    const bool onTheBrink =
        User().IsDirector() && manager && memory.ConfidenceInManagerQuestioned == ManagerStanding::kWarnedTwice &&
        memory.LastBoardActionOnManager != DateManager::GetWeek() && confidence < BoardPatience::Of(club).firstWarning;
    if (!onTheBrink || Random::Range(0.0f, 100.0f) >= 2 * confidence)
        return;

    // The mail refers to the manager, so it goes out before he is fired; applicants are set up
    // after that.
    MailManager::AddMail(MailType::BoardSacksManager, ScriptLocalization::The_Board(), {.expiry = 7, .staff = manager});
    club.Finances().PayForTheBoardsDecision([&] { club.Staffing().Fire(manager, true, false, true); });
    StaffTransferMarket::SetUpStaffApplicants(StaffType::Manager);
    memory.ConfidenceInManagerQuestioned = ManagerStanding::kSacked;
    memory.LastBoardActionOnManager = DateManager::GetWeek();
}

} // namespace

void MoraleManager::UpdateMoralePostMatch(const Fixture& fixture)
{
    Club* club = MyClub();
    // OutcomeFor dereferences both teams and takes a club that is not at home for the away side,
    // so a fixture without the user's club has to stop here.
    if (!club || !fixture._homeTeam || !fixture._awayTeam || (fixture._homeTeam != club && fixture._awayTeam != club))
        return;
    const Outcome outcome = OutcomeFor(*club, fixture);
    const float result = outcome.lift + outcome.blow;

    const ClubMood mood(*club);
    mood.MoveStaff(result);
    mood.MovePlayers([&](const Player& player) { return PlayersReaction(player, club->Squad(), outcome); });

    UpdateFansConfidenceInYou(result);
    UpdateFansConfidenceInManager(result);
    UpdateBoardConfidenceInManager(result);
    // A user who is not the manager answers for part of the result only: 2 points count as 0.8.
    UpdateBoardConfidenceInYou(User().IsManager() ? result : kDirectorsShare * result);
    ConsiderSackingManager(*club);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateAIMoralePostMatch(Club& forClub, const Fixture& fixture)
{
    float change = 0;
    // Any other winner counts as a defeat, so the club must have played in this fixture. A draw
    // leaves the change at 0.
    if (const Club* winner = fixture.GetWinner())
        change = winner == &forClub ? kComputerClubSwing : -kComputerClubSwing;
    const auto move = [change](auto* person) {
        if (!person)
            return;
        // The band holds whatever the result: someone at 65 is set to 70 even after a defeat.
        person->_morale = std::clamp(person->_morale + change, kComputerClubLowest, kComputerClubHighest);
        person->_moraleChange = change;
    };
    std::ranges::for_each(forClub.Staffing().GetAllStaff(), move);
    std::ranges::for_each(forClub.Squad().allPlayers, move);
}

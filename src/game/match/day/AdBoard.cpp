#include "game/match/day/AdBoard.h"

#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

namespace {

AdBoard OwnBoard(const Club& club)
{
    return {club.Finances().GetSponsor(SponsorshipType::ShirtS), club.Finances().GetSponsor(SponsorshipType::Kit)};
}

// Strangers are none of the user's sponsors: not his kit's and shirt's alone, but every partner and board advertiser
// of his club too, whose name would otherwise hang on another club's wall.
AdBoard FillWithStrangers(AdBoard board, const Club& myClub)
{
    std::vector<int> held = SponsorshipManager::SponsorsOf(myClub);
    if (board.shirtSponsor == kNoSponsor)
        board.shirtSponsor = SponsorshipManager::GenerateRandomSponsor(held);
    held.push_back(board.shirtSponsor);
    if (board.kitSponsor == kNoSponsor)
        board.kitSponsor = SponsorshipManager::GenerateRandomSponsor(held);
    return board;
}

} // namespace

AdBoard AdBoard::BeforeMatch(const Fixture& fixture, const Club& myClub)
{
    if (fixture._homeTeam == &myClub)
        return OwnBoard(myClub);
    const AdBoard board = FillWithStrangers({}, myClub);
    UserMsgData().LastMatchShirtSponsor = board.shirtSponsor;
    UserMsgData().LastMatchKitSponsor = board.kitSponsor;
    return board;
}

AdBoard AdBoard::AfterMatch(const Fixture& fixture, const Club& myClub)
{
    if (fixture._homeTeam == &myClub)
        return OwnBoard(myClub);
    return FillWithStrangers({UserMsgData().LastMatchShirtSponsor, UserMsgData().LastMatchKitSponsor}, myClub);
}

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

AdBoard FillWithStrangers(AdBoard board, const Club& myClub)
{
    const AdBoard own = OwnBoard(myClub);
    if (board.shirtSponsor == kNoSponsor)
        board.shirtSponsor = SponsorshipManager::GenerateRandomSponsor(std::array{own.shirtSponsor, own.kitSponsor});
    if (board.kitSponsor == kNoSponsor)
        board.kitSponsor =
            SponsorshipManager::GenerateRandomSponsor(std::array{own.shirtSponsor, own.kitSponsor, board.shirtSponsor});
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

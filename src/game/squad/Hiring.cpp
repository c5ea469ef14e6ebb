/*
 * Carries out the arrival of a player at a club, whether bought, signed free or promoted from the
 * academy. Hire takes a snapshot of the deal, settles with the seller, moves the player and his
 * contract, then branches into the user's club or a computer club before the histories, news and
 * mail are brought up to date. The helpers read that snapshot, because the player's own club has
 * changed by the time they run. PromoteYouthPlayer generates a graduate and sends him through the
 * same path.
 */
#include "base/Log.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/Milestones.h"
#include "game/squad/ContractRules.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

constexpr int kJuly = 7;
constexpr int kAcademyGraduateAge = 17;
constexpr float kRichPrice = 1.2f; // Of a first-string player's value: the press will ask why he was sold.
constexpr int kStarRating = 83;

constexpr Milestone kSaleMilestones[] = {
    {10'000'000, Achievement::SellPlayerFor10Mil},
    {20'000'000, Achievement::SellPlayerFor20Mil},
    {40'000'000, Achievement::SellPlayerFor40Mil},
};

constexpr Milestone kPurchaseMilestones[] = {
    {1'000'000, Achievement::SignPlayer1Mil},
    {10'000'000, Achievement::SignPlayer10Mil},
    {30'000'000, Achievement::SignPlayer30Mil},
    {50'000'000, Achievement::SignPlayer50Mil},
};

constexpr Milestone kSigningCountMilestones[] = {{50, Achievement::Sign50Players}, {100, Achievement::Sign100Players}};

struct BigFee {
    int above;
    int headlinesPerThousand;
};

// The limits are exclusive, so a fee of exactly 90,000,000 is judged by the 50,000,000 band.
constexpr BigFee kBigFees[] = {{90'000'000, 750}, {50'000'000, 400}, {30'000'000, 200}};

/// A deal that has just been done.
struct Signing {
    Player& player;
    Club& buyer;
    // Null when he had no club.
    Club* seller;
    int fee;
    bool fromAcademy;
    // The seller's ID, or that of his last club when there is no seller.
    int formerClubID;

    /// His rating less the club's.
    int Edge() const { return player.GetRoundedOverallRating() - buyer.GetClubRating(); }
};

void RecordUserSale(const Player& player, int fee)
{
    Money::Add(User().playerSales, fee);
    // A first-string player valued at 10,000,000 raises the question from a fee of 12,000,000.
    // This has to run while he still has the squad status he held at the selling club.
    if (player._squadStatus == SquadStatus::FirstString &&
        fee >= ToInt(kRichPrice * static_cast<float>(player.GetGenericPlayerValuation())))
        SetPendingPreMatchQuestion(PreConferenceType::SoldFirstStringPlayer, player._pID);
    UnlockMilestones(kSaleMilestones, fee, MarkReached::AtTheMark);
}

void RecordUserPurchase(int fee)
{
    // The count goes up before the check, so the signing that makes it 50 is itself measured
    // against that mark.
    UnlockMilestones(kSigningCountMilestones, ++User().PlayersSigned, MarkReached::AtTheMark);
    UnlockMilestones(kPurchaseMilestones, fee, MarkReached::AtTheMark);
    Money::Add(User().playerPurchases, fee);
}

void ReportBigFee(const Signing& signing)
{
    if (signing.fromAcademy)
        return;
    // One draw serves every band, so the chances do not add up: a fee of 60,000,000 passes two
    // limits and makes news on a draw below 400, the higher of the two figures.
    const int draw = Random::Range(0, 1000);
    const auto makesNews = [&](const BigFee& big) {
        return signing.fee > big.above && draw < big.headlinesPerThousand;
    };
    if (HasUser() && std::ranges::any_of(kBigFees, makesNews))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning,
                                       {.param1 = signing.player._pID, .param2 = signing.fee});
}

// Sets one headline at most, the first that fits. An ordinary signing with an edge from -2 to 1
// gets none.
void ReportUserSigning(const Signing& signing)
{
    const int id = signing.player._pID;
    if (signing.fromAcademy)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::YouthPlayerPromoted, {.param1 = id});
    else if (signing.player._optionToBuy)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::LoanSigningPermanent,
                                       {.param1 = id, .param2 = signing.formerClubID});
    else if (signing.Edge() > 1)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewSigningFans1, {.param1 = id});
    else if (signing.Edge() < -2)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewSigningFans3, {.param1 = id});
}

void HearManagersVerdict(const Signing& signing)
{
    const Player& player = signing.player;
    Staff* manager = signing.buyer.GetManager();
    // A player on the list of targets was asked for, and so was one the user picked out himself when he is the
    // manager; thanking him for one falls to a manager who works for him.
    const bool wanted = TransferMarket::WasPlayerRecentManagerRequest(player._pID) ||
                        TransferMarket::WasTransferTarget(player._pID) ||
                        (User().IsManager() && TransferMarket::IsShortlisted(player));
    // Nor is a man signed for a position that the targets mail asked to strengthen one nobody asked for.
    const bool askedFor = wanted || TransferMarket::WasTransferTargetPosition(player._position);
    if (wanted && !User().IsManager())
        TickerTapeList::NewMessage(manager, MessageType::ManagerHappyPlayerSigned, {.param1 = player._pID});
    else if (!askedFor && player.GetRoundedOverallRating() >= manager->GetRating() + 3 && !player._optionToBuy)
        TickerTapeList::NewMessage(signing.buyer.GetStaffWhoReportsToUser(), MessageType::ManagerLikesNewSigning,
                                   {.param1 = player._pID});
}

void HearFansVerdict(const Signing& signing)
{
    const int edge = signing.Edge();
    // An edge of 6 scales the fanbase by 1.006 and one of -6 by 0.994, while edges from -4 to 4
    // change nothing. Players of 21 or younger are never held against the club.
    if (edge > 4 || (edge < -4 && signing.player.GetAge() > 21))
        signing.buyer.AdjustFanbaseByPercentage(1 + static_cast<float>(edge) * 0.001f, true);
}

/// Of the notable signings made since the user last looked, the best is presented to the fans.
void ConsiderForShowcase(const Signing& signing)
{
    const int rating = signing.player.GetRoundedOverallRating();
    // A rating above 83 always qualifies. Otherwise a paid signing needs an edge of -1 or better
    // and a free one 5 or better: a player rated 80 at a club rated 81 is considered if he cost a
    // fee, but not if he came free.
    if (rating <= kStarRating && signing.Edge() <= (signing.fee > 0 ? -2 : 4))
        return;
    int& showcaseID = UserMsgData().ShowNewSigningPlayerID;
    const Player* pending = showcaseID == 0 ? nullptr : FindPlayer(showcaseID);
    // A pending player who can no longer be found gives way to the newcomer; on equal ratings the
    // earlier signing stays.
    if (!pending || pending->GetRoundedOverallRating() < rating)
        showcaseID = signing.player._pID;
}

void JoinUserClub(const Signing& signing)
{
    Player& player = signing.player;
    SquadController& squad = signing.buyer.Squad();
    RecordUserPurchase(signing.fee);
    player._shirtNumber = squad.GetNewShirtNumber(player);
    squad.UpdateSquadStatuses(false);
    MoraleManager::UpdateMoraleAfterHiringPlayer(player);
    ReportUserSigning(signing);
    // Must come before the shortlist entry is removed below, since the verdict counts a
    // shortlisted player as wanted when the user is the manager.
    HearManagersVerdict(signing);
    TransferMarket::AddToTransferHistory(player, Today(), signing.seller, &signing.buyer, signing.fee);
    if (TransferMarket::IsShortlisted(player))
        TransferMarket::RemoveShortlistedPlayer(player);
    HearFansVerdict(signing);
    ConsiderForShowcase(signing);
}

void JoinComputerClub(const Signing& signing)
{
    Player& player = signing.player;
    SquadController& squad = signing.buyer.Squad();
    player.SetSquadStatus(SquadStatus::FirstString);
    player._morale = Random::Range(70.0f, 85.0f);
    // In July no shirt number is drawn here, and the same flag is handed on to the status update.
    const bool preSeason = Today().Month() == kJuly;
    if (!preSeason)
        player._shirtNumber = squad.GetNewShirtNumber(player);
    squad.UpdateSquadStatuses(preSeason);
}

void PostToNewsFeed(const Signing& signing)
{
    using enum SocialMediaNewsEntry::EntryType;
    if (!SocialMediaNews::Covers(&signing.buyer) && !SocialMediaNews::Covers(signing.seller))
        return;
    SocialMediaNewsEntry entry{.entryType = signing.fromAcademy ? NewsBarYouthPromoted : NewsBarFreeTransfer,
                               .club1 = &signing.buyer,
                               .player = &signing.player};
    // Without a fee the entry stays a free transfer and names no second club; an academy promotion
    // keeps its own type whatever the fee.
    if (!signing.fromAcademy && signing.fee != 0) {
        entry.entryType = NewsBarTransfer;
        entry.club2 = signing.seller;
        entry.arg1 = signing.fee;
    }
    SocialMediaNews::NewMessage(entry);
}

} // namespace

void SquadController::Hire(Player& hiree, int wage, int fee, int term, int withAlternateSigningOnFee,
                           bool agreedInTalks)
{
    // The loan is ended before the seller is read, so that the club found below is the one he
    // belongs to once the loan is over.
    if (hiree.IsOnLoan()) {
        Log::Warning("ERROR: Loaned out player sold to another club!!!");
        EndLoanOf(hiree);
    }
    Club* seller = hiree.GetClub();
    // Taken before the release and the change of club, which would otherwise hide who sold him and
    // whether he came from the academy.
    const Signing signing{hiree, *parentClub,       seller,
                          fee,   hiree.IsScholar(), seller ? seller->_clubID : hiree._lastClubID};
    // A player without a club has nobody to release him or receive a transfer fee, so this step is
    // skipped for him.
    if (seller) {
        if (IsMyClub(seller))
            RecordUserSale(hiree, fee);
        parentClub->Finances().PayTransferFee(seller, fee, false);
        seller->Squad().ReleasePlayer(hiree, false, parentClub, fee);
    }

    hiree.BlockTransfers();
    hiree.SetClub(parentClub);
    hiree.SetWage(wage);
    hiree.ResetSeasonStats();
    hiree._totalMatchesPlayedForClub = 0;
    allPlayers.push_back(&hiree);
    // -1 asks for a drawn term. It must be replaced before the contract's end and the fees are
    // worked out, as both use the term.
    if (term == -1)
        term = ContractRules::DrawTerm(hiree);
    hiree.SetContract(Today(), ContractRules::EndOfTerm(term));
    PayForContract(wage, term, withAlternateSigningOnFee, seller != nullptr, agreedInTalks);

    ReportBigFee(signing);
    if (IsUserClub()) {
        JoinUserClub(signing);
        SettleSearchFor(hiree);
        parentClub->CheckBudgets(false);
    } else {
        JoinComputerClub(signing);
    }

    hiree.UpdateValue();
    TransferMarket::AddToGlobalTransferHistory(hiree, Today(), seller, parentClub, fee);
    PostToNewsFeed(signing);
    // Edge() reads the club's rating at each call, so this refresh follows the verdicts that
    // measure the newcomer against it.
    parentClub->UpdateClubRating();
    MailManager::ClearMailForPlayer(MailType::LoanToBuy, hiree);
    MailManager::ClearMailForPlayer(MailType::LoanToBuyOutOfContract, hiree);
    if (HasUser())
        User().ClearLoanOffersForPlayer(hiree);
}

void SquadController::PayForContract(int wage, int term, int alternateSigningOnFee, bool fromAnotherClub,
                                     bool agreedInTalks)
{
    FinanceController& finances = parentClub->Finances();
    // After talks the agent is paid in either case, with a single signing-on fee: an agreed amount
    // of 1 or more takes the place of the one based on wage and term.
    if (agreedInTalks) {
        finances.PayAgentFee(wage, term);
        if (alternateSigningOnFee >= 1)
            finances.PaySigningOnFee(alternateSigningOnFee);
        else
            finances.PaySigningOnFee(wage, term, fromAnotherClub);
        return;
    }
    if (alternateSigningOnFee >= 1)
        finances.PaySigningOnFee(alternateSigningOnFee);
    else
        finances.PayAgentFee(wage, term);
    finances.PaySigningOnFee(wage, term, fromAnotherClub);
}

/// The club stops looking for the position that the newcomer fills.
void SquadController::SettleSearchFor(const Player& newcomer)
{
    if (!activeSearch)
        return;
    // Filling the main position ends the search, even if a different backup was named. Filling
    // only the backup keeps it open, with the backup set to the main position so that the filled
    // one is no longer sought.
    if (activeSearch->_position == newcomer._position)
        TransferMarket::RemoveSearchRequest(activeSearch);
    else if (activeSearch->_backupPosition == newcomer._position)
        activeSearch->_backupPosition = activeSearch->_position;
}

// Creates a 17-year-old and signs him through Hire, so he gets a contract, a shirt number and news
// like other arrivals. With no role given, one is taken from a randomly drawn position.
Player& SquadController::PromoteYouthPlayer(PlayerRole role, bool emergencyCallUp)
{
    const bool ourClub = IsUserClub();
    Player& graduate = DataManager::Instance().GetEmptyPlayer(parentClub);
    if (role == PlayerRole::None)
        role = Player::GetRole(Player::DrawNewPlayersPosition());
    // The user's graduates always share the club's country; at other clubs roughly one in five has
    // a country drawn at random.
    const bool local = ourClub || Random::Range(0, 1000) > 200;
    const Country nationality = local ? parentClub->GetCountry() : CompetitionManager::GetRandomCountry();
    // Potential follows the club's rating within fixed bounds: a rating of 55 and a draw of -8
    // give 47, which is raised to 50.
    const int potential = std::clamp(GetClubRating() + Random::Range(-8, 5), 50, 95);
    graduate.GenerateAsNewPlayer(static_cast<float>(potential), role, nationality, kAcademyGraduateAge, ourClub);
    if (ourClub)
        graduate.SetAsUserYouth(2);

    Hire(graduate, graduate.GetWageEstimateForClub(*parentClub));
    // Only the user's own signings set that headline; another club's call-up must not withdraw it.
    if (emergencyCallUp && ourClub)
        Newspaper::ClearNewspaperHeadline(NewsPaperHeadline::YouthPlayerPromoted);
    return graduate;
}

void SquadController::SendYouthPlayerPromotedMail(Player& youthPlayer)
{
    if (!IsUserClub())
        return;
    // No mail goes out when the club has nobody to sign it.
    if (const Staff* sender = parentClub->GetStaffWhoReportsToUser())
        MailManager::AddMail(MailType::YouthPlayerPromoted, sender->_name, {.expiry = 7, .player = &youthPlayer});
}

// The inbox and the pop-ups that interrupt.

#include "base/Enums.h"
#include "base/Lists.h"
#include "engine/Robot.h"
#include "engine/Window.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/TargetsController.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/mail/Mail.h"
#include "game/messages/mail/MailCard.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/Achievement.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/YouthManager.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/dealings/Refusal.h"
#include "game/squad/market/PlayerMarketRecords.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/talks/Settlements.h"
#include "screens/Links.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "screens/messages/NewSigningPanel.h"
#include "screens/messages/NewspaperPanel.h"
#include "screens/messages/PhoneCallPopUp.h"
#include "screens/messages/RewardsPopUp.h"
#include "screens/messages/TickerTapePopUp.h"
#include "text/ScriptLocalization.h"
#include "tour/ContractTalks.h"
#include "tour/Tour.h"

#include <algorithm>
#include <climits>

namespace {

using RewardType = Reward::RewardType;

// The kit sponsor who calls, and the deal that his raised offer comes to, which the commercial manager's mail reports.
constexpr int kKitSponsor = 5;
constexpr int kKitSponsorsWeek = 450;

Club& Rival()
{
    return *FirstWhere(AllClubs(), [](const Club* club) {
        return !IsMyClub(club) && club->_currentLeague == MyClub()->_currentLeague;
    });
}

Player& PlayerOf(const Club& club, int index = 5)
{
    return *club.Squad().allPlayers.at(index);
}

/// With loans left to the staff, the manager lends out one of ours that a club of the league is looking for, as the
/// market does when that club's search turns to him. `keep` stays.
const Player& LentOutByTheManager(const Player& keep)
{
    User().leaveLoaningOutPlayersToStaff = true;
    for (Player* player : MyClub()->Squad().GetPlayers()) {
        if (player == &keep || !MyClub()->Squad().CanLoanOutPlayer(*player))
            continue;
        for (Club* borrower : AllClubs()) {
            if (IsMyClub(borrower) || borrower->_currentLeague != MyClub()->_currentLeague)
                continue;
            const int rating = player->GetRoundedOverallRating();
            auto search = std::make_shared<PlayerSearchRequest>(*borrower, player->_position, player->_position,
                                                                TransferPrio::Reserve, rating - 5, rating, 0);
            borrower->Squad().SetActiveSearch(search);
            TransferMarket::AddSearchRequest(search);
            TransferMarket::FindLoanTargetsForPlayer(*player, 0);
            if (player->IsOnLoan())
                return *player;
            TransferMarket::RemoveSearchRequest(search);
            borrower->Squad().ClearActiveSearch();
        }
    }
    throw std::runtime_error("Expected that a club of the league takes one of ours on loan");
}

const Journey kEveryMailCard([](Tour& tour) {
    tour.StartCareer();
    tour.OpenTab("Mail.Title");
    tour.Picture("MailBox_Panel-empty");

    Player& ours = PlayerOf(*MyClub());
    // The manager asks for cover where his squad lacks it, at a price the transfer budget can pay, as his searches
    // do: the league's cheapest man in a position the manager wants filled.
    const SquadNeeds needs(*MyClub());
    const std::vector<PlayingPosition> wanted =
        needs.reserveVacancies.empty() ? needs.TransferTargets() : needs.reserveVacancies;
    const auto price = [&wanted](const Player* player) {
        const bool fits = std::ranges::find(wanted, player->_position) != wanted.end();
        return fits && player->GetGenericPlayerValuation() >= 1 ? player->GetGenericPlayerValuation() : INT_MAX;
    };
    std::vector<Player*> league;
    for (const Club* club : AllClubs()) {
        if (!IsMyClub(club) && club->_currentLeague == MyClub()->_currentLeague)
            league.insert(league.end(), club->Squad().allPlayers.begin(), club->Squad().allPlayers.end());
    }
    Player& affordable = **std::ranges::min_element(league, {}, price);
    tour.Require(price(&affordable) != INT_MAX, "a club of the league has a man where the squad wants cover");
    tour.Require(affordable.GetGenericPlayerValuation() <= MyClub()->Finances().GetRemainingTransferBudget(true),
                 "the budget can pay for the cover the manager asks for");
    const std::string players = Club::GetPlayersStringFromPlayerList(Rival().Squad().allPlayers, false, false, 5);
    // Each mail comes from whoever the game's own poster names: the club, another club, a member of staff or the
    // agent.
    const std::string ourClub = MailManager::GetFromMyClubAddress();
    const std::string ourManager = MyClub()->GetManager()->_name;
    const Staff* commercial = MyClub()->GetPermanentStaffMember(StaffType::CommercialManager);
    const Fixture* opener =
        FixtureManager::GetNextFixtureForClubInCompetition(MyClub(), MyClub()->GetCurrentLeague()->_compID);
    tour.Require(opener != nullptr, "the season has its fixtures");
    const std::tuple<const char*, MailType, std::string, MailOptions> mails[] = {
        // On the first day of a career the new season's fixtures are what the club writes about.
        {"plain", MailType::Fixtures, ourClub, {.value1 = opener->_gameID}},
        // A rival bids around what the player is worth, as the game's own bidders do.
        {"player",
         MailType::TransferOfferReceived1,
         Mail::GetManagerAtClubAddressLine(&Rival()),
         {.answer = 3, .player = &ours, .club = &Rival(), .value1 = ours.GetGenericPlayerValuation()}},
        {"comparison", MailType::ManagerSigningReqReserve, ourManager, {.answer = 3, .player = &affordable}},
        {"sponsor",
         MailType::SponsorOfferAgreed,
         commercial ? commercial->_name : ourClub,
         {.club = MyClub(), .value2 = kKitSponsor, .value3 = kKitSponsorsWeek, .value4 = 2}},
        // The board's praise of the same deal comes beside it under a subject of its own.
        {"praise", MailType::BoardLikesSponsorDeal, ourClub, {.club = MyClub(), .value2 = kKitSponsor}},
        // The season ticket's price now, which the mail's first button keeps, and the going rate beside it.
        {"ticket", MailType::SetSeasonTicketPrice, commercial ? commercial->_name : ourClub, {}},
        {"players", MailType::AgentPlayerOffers, Utils::GetAgentName(User().currentAgent), {.fixedString = players}},
        // A loan whose wage is more than the wage budget has left says so, and offers no way to accept it.
        {"loan-over-budget",
         MailType::LoanOfferClub,
         Rival().GetManager()->_name,
         {.answer = 3,
          .player = Rival().Squad().GetPlayers().front(),
          .club = &Rival(),
          .value1 = MyClub()->Finances().GetRemainingWageBudget(true) + 1'000}},
    };
    const auto readNewest = [&tour](const std::string& card) {
        tour.Settle();
        tour.TapRow("mails", 0);
        tour.Expect<MailDisplay_Panel>();
        tour.Picture("Mail-" + card);
        tour.Back();
    };
    for (int added = 1; const auto& [card, type, sender, options] : mails) {
        MailManager::AddMail(type, sender, options);
        readNewest(card);
        tour.Require(Count(MailManager::GetMail()) == added++, "the way back answers nothing");
    }
    tour.Require(!MailCard::For(*MailManager::GetMail(MailType::LoanOfferClub)).HasButtons(),
                 "a loan that the board would stop cannot be accepted");
    // The targets the manager names can make a list longer than the page: in landscape it scrolls beside the letter,
    // which stays in sight; in portrait the two scroll as one page.
    int positionsWanted = 0;
    for (const Player* target : Rival().Squad().allPlayers)
        positionsWanted |= 1 << Index(target->_position);
    MailManager::AddMail(
        MailType::TransferTargets, ourManager,
        {.club = MyClub(),
         .value1 = positionsWanted,
         .fixedString = Club::GetPlayersStringFromPlayerList(Rival().Squad().allPlayers, true, true, -1)});
    tour.Settle();
    tour.TapRow("mails", 0);
    tour.Expect<MailDisplay_Panel>();
    if (!Window::Instance().IsPortrait()) {
        const Node header = tour.Find("header");
        const Node list = tour.Find("rows");
        const float top = header.PositionInWindow().y, listTop = list.PositionInWindow().y;
        tour.ScrollToEnd("rows");
        tour.Require(list.PositionInWindow().y < listTop - 1, "the targets run past the foot of the page");
        tour.Require(std::abs(header.PositionInWindow().y - top) < 1, "the letter stays put while its list scrolls");
    } else {
        tour.ScrollToEnd("scroll");
        tour.Require(tour.Find("header").PositionInWindow().y < 0, "in portrait the letter scrolls away with its list");
    }
    tour.Picture("Mail-targets-scrolled");
    tour.Back();
    // Back from a mail that the inbox's first view shows, the inbox stays at its top, where the newest are.
    tour.OpenTab("Mail.Title");
    tour.Settle();
    tour.TapRow("mails", 3);
    tour.Expect<MailDisplay_Panel>();
    tour.Back();
    tour.Settle();
    tour.Require(tour.Find("mails").GetFloat("contentY") == 0, "the inbox keeps the newest mail in view");
    // The manager's word that he has lent a player out comes once the loan is made, by the game's own rule.
    const Player& loanee = LentOutByTheManager(ours);
    tour.Require(MailManager::GetMail(MailType::ManagerAgreeLoan) != nullptr, "the manager writes of the loan he made");
    readNewest("loan");
    tour.Require(loanee.IsOnLoan() && ours.GetClub() == MyClub(),
                 "the player lent out is on loan, and the one whose offer waits is still ours");
    // The board puts forward applicants for a post that the user has emptied, as the staff market draws them up: men
    // out of work, the next day.
    for (const StaffType role : {StaffType::HeadScout, StaffType::SportsScientist, StaffType::Physiotherapist}) {
        if (Staff* leaver = MyClub()->GetPermanentStaffMember(role); leaver && !MailManager::GetPendingMail().size())
            Settlements::PayOff(*leaver);
    }
    MailManager::AdvanceDate();
    const std::shared_ptr<Mail> applicants = MailManager::GetMail(MailType::MultipleStaffJobApply);
    tour.Require(applicants && applicants->GetStaff() && !applicants->GetStaff()->GetClub() &&
                     !MyClub()->GetPermanentStaffMember(static_cast<StaffType>(applicants->_value1)),
                 "the applicants for an empty post are out of work");
    tour.Settle();
    tour.AnswerInterruptions();
    readNewest("termination");
    tour.TapText(Words("EH_{0}Vacancy"));
    tour.Expect<MailDisplay_Panel>();
    tour.Picture("Mail-applicants");
    tour.Back();
    // And the manager puts forward the man he would choose for it, as he does while a post stands empty.
    const auto post = static_cast<StaffType>(applicants->_value1);
    Staff* choice = StaffTransferMarket::FindNextBestStaffMemberForClub(*MyClub(), post, {}, false);
    tour.Require(choice != nullptr, "the manager finds a man for the post");
    MailManager::AddMail(MailType::ManagerStaffRecommend, ourManager,
                         {.expiry = 14, .staff = choice, .club = MyClub(), .value1 = static_cast<int>(post)});
    readNewest("staff");
    const int delivered = Count(MailManager::GetMail());
    tour.Picture("MailBox_Panel");
    tour.Tap(tour.Row("mails", 0).Find("delete"));
    tour.Require(Count(MailManager::GetMail()) == delivered - 1, "a row deletes its mail");
    tour.Tap("clear");
    tour.Require(Count(MailManager::GetMail()) == 2, "the mails that want an answer stay");
    tour.Back();
    tour.Require(tour.Showing<HomeScreen_Panel>(), "the way back from the inbox leads past the mails that were read");
});

const Journey kOneAfterAnother([](Tour& tour) {
    tour.StartCareer();
    const int coins = User().GetCoinBalance();
    TickerTapeList::NewMessage(MyClub(), MessageType::TalkToBoardIntro, {.showInstQuit = true});
    RewardsList::NewReward(RewardType::Daily, RewardsList::kShowNow);
    tour.Settle();
    tour.Require(tour.Showing<TickerTapePopUp>(), "a reward waits until the speaker has finished");
    tour.Tap("words");
    tour.Require(tour.Sees(AdvisorDialogue::Instance().GetText()), "a tap shows all that he has to say");
    tour.Picture("TickerTapePopUp");
    tour.Tap("back");
    tour.Expect<RewardsPopUp>();

    tour.EnterScene(SceneID::Hub);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::YouAppointed, {.param1 = 2, .delay = 0});
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewStadiumPlanned, {.delay = 0});
    // The trophy is the club's own league's, the one honour that its season is played for.
    RewardsList::NewReward(RewardType::Trophy, 0, MyClub()->GetCurrentLeague()->_compID, 0);
    // A scholar given his first contract today earns the feat that the achievements page then pays out.
    // A scholar who already stands well above the club's level is presented to the fans as a signing of note, and
    // that card comes before the papers.
    Player& scholar = *YouthManager::GetScholars().front();
    YouthManager::Promote(scholar);
    tour.Require(AchievementManager::OnRewardClaimed(Achievement::PromoteYouthPlayer), "the promotion earns its feat");
    const int feat = static_cast<int>(AchievementManager::GetAchievementRewardAmount(Achievement::PromoteYouthPlayer));
    const bool presented = UserMsgData().ShowNewSigningPlayerID == scholar._pID;
    tour.Require(presented || UserMsgData().ShowNewSigningPlayerID == 0, "no other signing waits to be presented");
    tour.Tap("claim");
    tour.Require(User().GetCoinBalance() == coins + 400 + feat, "a reward outlives its scene and is paid once");
    if (presented) {
        tour.Expect<NewSigningPanel>();
        tour.Require(tour.Sees(ScriptLocalization::NewSigning(scholar._playerName)), "the card presents the scholar");
        tour.Picture("NewSigningPanel-scholar");
        tour.Tap("close");
    }
    tour.Expect<NewspaperPanel>();
    const Vec2 firstContinue = tour.Find("close").PositionInWindow();
    tour.Back();
    tour.Expect<NewspaperPanel>();
    tour.Picture("NewspaperPanel-second");
    const Vec2 secondContinue = tour.Find("close").PositionInWindow();
    tour.Require(firstContinue.x == secondContinue.x && firstContinue.y == secondContinue.y,
                 "Continue stays in one place from paper to paper");
    tour.Tap("close");
    tour.Expect<BadgeAchievementRewardPopUp>();
    tour.Tap("claim");
    tour.Picture("BadgeAchievementRewardPopUp-trophy");
    tour.Tap("claim");

    Player& target = PlayerOf(Rival());
    Refuse(Refusal::WantsPersuading, target);
    tour.Settle();
    const auto pricedInPoints = [](const Node& button) {
        const std::string price = button.GetText("detail");
        return button.GetText("picture") == "points" && !price.empty() && std::ranges::all_of(price, ::isdigit);
    };
    tour.Require(pricedInPoints(tour.Find("bypass")), "the persuasion is priced beside the emblem of the points");
    tour.Picture("WarningsPopUp-persuade");
    tour.Tap("bypass");
    tour.Expect<TickerTapePopUp>();
    tour.Picture("TickerTapePopUp-persuade");
    const std::vector<AnswerButton>& answers = AdvisorDialogue::Instance().GetButtons();
    for (int i = 0; i < Count(answers); ++i)
        tour.Require(!answers[i].dpCost || pricedInPoints(tour.Find("answer" + std::to_string(i))),
                     "each answer with a price shows it beside the emblem of the points");
    tour.AnswerInterruptions();
    tour.Require(tour.Showing<HomeScreen_Panel>() && tour.Find("advance").IsEnabled(), "the hub is free again");
});

/// A loan, a sponsor and at last the board ring the user.
void TakeTheCalls(Tour& tour)
{
    tour.AnswerInterruptions();
    PhoneCall::StartLoanCall(*Rival().GetManager(), PlayerOf(*MyClub()), 12, {900, 100, 1050});
    tour.Settle();
    tour.Back();
    tour.Tap("hangUp");
    tour.Expect<PhoneCallPopUp>();
    tour.Tap("answer");
    tour.Wait(3);
    tour.Picture("PhoneCallPopUp-talking");
    tour.Tap("disagree");
    tour.Tap("disagree");
    tour.WaitUntil([] { return !PhoneCall::inPhoneCall(); }, "the caller to give up");

    PhoneCall::StartSponsorCall({.sponsor = kKitSponsor, .weeklyAmount = 400, .years = 2, .remainingOffers = 1});
    tour.Settle();
    tour.Tap("answer");
    tour.Wait(3);
    tour.Picture("PhoneCallPopUp-sponsor");
    tour.Tap("agree");
    tour.WaitUntil([] { return !PhoneCall::inPhoneCall(); }, "the sponsor to sign");

    // The board loses patience once the first months are behind the user and the season is under way: results that
    // cost him its confidence bring the chairman's call.
    tour.SkipTo(Date(2022, 10, 17));
    const auto loseItsConfidence = [] {
        for (int blow = 0; blow < 100 && !PhoneCall::IsPendingPhoneCall(); ++blow)
            MoraleManager::UpdateBoardConfidenceInYou(-5);
    };
    Club& club = *MyClub();
    if (club._boardStyle == Club::kLoyalBoard) {
        loseItsConfidence();
        tour.Require(!PhoneCall::IsPendingPhoneCall(), "a loyal board stands by him while the season lasts");
        // A board of another kind takes over, and its patience is shorter.
        club._boardStyle = Club::kImpatientBoard;
    }
    loseItsConfidence();
    tour.Require(UserMsgData().PendingPhoneCall == Index(PhoneCallType::SackedByBoard),
                 "the board calls once its confidence has run out");
    PhoneCall::MakePendingCall();
    tour.EnterScene(SceneID::Hub);
    tour.Tap("answer");
    tour.Wait(3);
    tour.Picture("PhoneCallPopUp-sacking");
    tour.Tap("agree");
    tour.Require(!MyClub() && User().GetFiredFromJob(), "the sack cannot be dodged by leaving the scene");
}

const Journey kANewSigning([](Tour& tour) {
    tour.StartCareer();
    // Clubs sign players once the window opens in July.
    tour.SkipTo(Date(2022, 7, 2));
    // A player of another club as good as ours whom both budgets can pay for, signed through the bid and his
    // contract's talks: the fans are shown him.
    const FinanceController& finances = MyClub()->Finances();
    Player* signing = FirstWhere(AllPlayers(), [&](const Player* player) {
        const int rating = player->GetRoundedOverallRating();
        return player->GetClub() && !IsMyClub(player->GetClub()) && !player->IsStarPlayer() &&
               std::abs(rating - MyClub()->GetClubRating()) <= 1 && rating < MyClub()->GetManager()->GetRating() + 3 &&
               PlayerApproach::CanApproach(*player) && !PlayerApproach::CheckApproach(*player) &&
               player->GetApproachResponsForRole(MyClub()) == ClubApproachResponse::Interested &&
               2 * player->GetGenericPlayerValuation() <= finances.GetRemainingTransferBudget(true) &&
               player->GetWageEstimateForClub(*MyClub()) <= finances.GetRemainingWageBudget(true);
    });
    tour.Require(signing != nullptr, "a player of our standard is within both budgets");
    Links::OpenPlayer(*signing);
    tour.Settle();
    bool presented = false;
    const Connection watching = Panel<NewSigningPanel>().BringInComplete.Connect([&] { presented = true; });
    BidAndSign(tour, "Contract-signing");
    tour.Require(IsMyClub(signing->GetClub()) && presented, "the club's new signing is presented");
    // The talks may take the bill past the budget by the board's margin, and no further.
    tour.Require(finances.GetTotalWageBill(true) <= (1 + MyClub()->GetBudgetMargin()) * finances.GetWeeklyWageBudget(),
                 "his wage is within what the board allows");
    // The calls come in the signing's career, so that the board's call quotes the budgets he has left.
    TakeTheCalls(tour);
});

const Journey kNewSeason([](Tour& tour) {
    tour.StartCareer();
    Presenter::Current().Open({.screen = Screen::Processing});
    GameController::ProcessingStageChanged(2);
    tour.Settle();
    GameController::ProcessingStageChanged(5);
    tour.Settle();
    tour.Require(tour.Showing<HomeScreen_Panel>(), "the overlay leaves after the last stage");
});

/// The board sets out the season's targets a page at a time and asks at the end whether they are agreed. A finger that
/// taps the pages through at one place must not answer what it has not read: the question holds its taps until the
/// finger has rested, and stands its answers clear of where the last page's only answer stood.
const Journey kTheSeasonsTargets([](Tour& tour) {
    tour.StartCareer();
    const auto covers = [](const Node& button, Vec2 at, Vec2 size) {
        const Vec2 corner = button.PositionInWindow();
        const Vec2 extent = button.Size();
        return corner.x < at.x + size.x && at.x < corner.x + extent.x && corner.y < at.y + size.y &&
               at.y < corner.y + extent.y;
    };
    MyClub()->ShowNewSeasonMessages(0);
    tour.Settle();
    Vec2 lone{}, loneSize{};
    bool asked = false;
    int announced = 0;
    while (!asked && tour.Showing<TickerTapePopUp>()) {
        const MessageType type = AdvisorDialogue::Instance().GetEntry().panelType;
        tour.Tap("words");
        if (IsOneOf(type, MessageType::BoardTargetSet, MessageType::BoardTargetForSlot) && ++announced > 2)
            tour.Picture("TickerTapePopUp-target" + std::to_string(announced));
        if (type == MessageType::BoardBudgetsSet) {
            tour.Picture("TickerTapePopUp-targets");
            tour.Require(loneSize.x > 0 && !covers(tour.Find("answer0"), lone, loneSize),
                         "the answer that agrees stands apart from where the last page's only answer stood");
            tour.Require(!covers(tour.Find("decline"), lone, loneSize),
                         "the answer that asks to talk it over stands apart from there too");
            tour.Tap("answer0");
            asked = true;
        } else if (!tour.FindOptional("decline") && !tour.FindOptional("answer1")) {
            if (loneSize.x == 0)
                tour.Picture("TickerTapePopUp-page");
            lone = tour.Find("answer0").PositionInWindow();
            loneSize = tour.Find("answer0").Size();
            tour.Tap("answer0");
            if (tour.Showing<TickerTapePopUp>() && tour.FindOptional("decline") &&
                AdvisorDialogue::Instance().GetEntry().panelType == MessageType::BoardBudgetsSet) {
                // The finger goes on tapping where the page's only answer was, four times a second.
                for (int tap = 0; tap < 8; ++tap) {
                    Robot::TapInWindow({lone.x + loneSize.x / 2, lone.y + loneSize.y / 2});
                    tour.Hurry(15);
                }
                tour.Require(tour.Showing<TickerTapePopUp>() &&
                                 AdvisorDialogue::Instance().GetEntry().panelType == MessageType::BoardBudgetsSet,
                             "tapping on through the pages leaves the targets unanswered");
            }
        } else {
            tour.Tap(tour.FindOptional("decline") ? "decline" : "answer0");
        }
        tour.Settle();
    }
    tour.Require(asked, "the board asks whether its targets are agreed");
    // It asks him to accept every target it has set, and names each before it asks.
    int set = 0;
    for (int slot = 0; slot < TargetsController::maxSlots; ++slot)
        set += User().targets.GetTarget(slot) != TargetsController::TargetType::None;
    tour.Require(announced == set, "the board names each of its " + std::to_string(set) + " targets");
});

} // namespace

/*
 * Puts a new board in charge of a club and works out what a club costs to buy or brings when sold.
 * SetupNewBoard draws the board's style first, since that style decides whether the user stays,
 * how far he is trusted and how likely the owners are to invest, change nothing or cut back. Each
 * of those outcomes sets a new board type, which in turn feeds GetTakoverCost. The BoardTakenOver
 * flag stops a second takeover for as long as it is set.
 */
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"

#include <algorithm>

namespace {

constexpr int kDaysOfGrace = 120;
constexpr int kDaysUntilPlansAreKnown = 3;
constexpr int kLastPlaceNotForSale = 8;
constexpr float kResaleShare = 0.75f;

// New owners tend to be the opposite of the old ones.
int DrawNewBoardStyle(int oldStyle)
{
    struct Chance {
        int upTo;
        int style;
    };
    // The limits are cumulative and must rise, with the last one covering the highest draw, as the
    // result of the search is used unchecked. A draw of 36 passes 35 and lands on 70, which gives
    // style 5.
    constexpr Chance kAfterPatientBoard[] = {{35, 4}, {70, 5}, {80, 1}, {90, 2}, {100, 3}};

    const int draw = Random::Range(1, 101);
    if (oldStyle <= 2)
        return std::ranges::lower_bound(kAfterPatientBoard, draw, {}, &Chance::upTo)->style;
    if (oldStyle >= 4)
        return draw <= 34 ? 2 : 1;
    return Random::Range(1, 6);
}

bool NewBoardKeepsUser(int boardStyle)
{
    // One of the three reasons is enough. The confidence needed grows with the style: above 33 for
    // style 1, above 65 for style 5.
    return User().GetRemainingContractYears() > 0 || UserMorale().boardConfidenceInYou > 8 * boardStyle + 25 ||
           User().GetTimeInCurrentJob() < kDaysOfGrace;
}

// The smaller the club, the further a new owner's money goes.
std::int64_t DrawTransferInvestment(std::int64_t budget, int tier)
{
    if (tier == 1)
        return budget / 4 * 2;
    return tier == 2 ? budget / 4 * Random::Range(3, 6) : budget * Random::Range(2, 5);
}

void Invest(Club& club)
{
    FinanceController& finances = club.Finances();
    const int transfers =
        Utils::RoundToSignificantFigure(DrawTransferInvestment(finances._initialTransferBudget, club._tier));
    const int extraWages = ToInt(finances._wageBudget * Random::Range(0.18f, 0.25f));
    // The weekly sum is rounded first and then multiplied by 52, so that the yearly and weekly
    // figures in the message agree.
    const int weeklyWages = Utils::RoundToSignificantFigure(extraWages / 52);
    finances.NewBoardInvestment(transfers, weeklyWages * 52);
    club._boardType = Random::Range(3, 6);
    TickerTapeList::NewMessage(club, MessageType::NewBoardInvestment,
                               {.delay = kDaysUntilPlansAreKnown,
                                .param1 = transfers + weeklyWages * 52,
                                .param2 = weeklyWages,
                                .param3 = transfers});
}

void ChangeNothing(Club& club)
{
    TickerTapeList::NewMessage(club, MessageType::NewBoardNoInvestment, {.delay = kDaysUntilPlansAreKnown});
    club._boardType = Random::Range(1, 4);
}

void CutBack(Club& club)
{
    FinanceController& finances = club.Finances();
    // The cut has to be made before the message is built, because the message quotes the budgets
    // that are left.
    const int takenOut = finances.NewBoardInvestmentReduction();
    club._boardType = Random::Range(1, 3);
    TickerTapeList::NewMessage(club, MessageType::NewBoardReducedInvestment,
                               {.delay = kDaysUntilPlansAreKnown,
                                .param1 = finances.GetTotalWageBudget() / 52,
                                .param2 = finances.GetRemainingTransferBudget(true),
                                .param3 = takenOut});
}

void InstallBoardOverUser(Club& club)
{
    MailManager::AddMail(MailType::NewBoardInstalledAtClub, MailManager::GetFromMyClubAddress(),
                         {.expiry = 14, .answer = MailAnswer::MustOpen});
    // Confidence starts again from the new style, at 70 for style 1 and 50 for style 5.
    UserMorale().boardConfidenceInYou = 75 - 5 * club._boardStyle;
    // The higher the style, the wider the draw and the likelier a cut, while the share for
    // investment shrinks.
    const int meanness = Random::Range(0, 2 * club._boardStyle + 5);
    if (meanness <= 4)
        Invest(club);
    else if (meanness <= 6)
        ChangeNothing(club);
    else
        CutBack(club);
}

} // namespace

void Club::SetupNewBoard()
{
    if (UserMsgData().BoardTakenOver)
        return;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewBoard);
    // The old style is overwritten before the user is judged, so it is the new board's patience
    // that counts.
    _boardStyle = DrawNewBoardStyle(_boardStyle);
    if (NewBoardKeepsUser(_boardStyle))
        InstallBoardOverUser(*this);
    else
        TickerTapeList::NewMessage(this, MessageType::NewBoardWantsNewDirector, {.delay = 1});
    UserMsgData().BoardTakenOver = true;
}

int Club::GetTakoverCost() const
{
    const FinanceController& finances = Finances();
    // A poorer health grade or a lower tier makes the divisor larger and the club cheaper. Health
    // 4 and tier 2 give 200,000 / (2 + 2) = 50,000.
    const float standing = 200'000 / (0.5f * finances._financialHealth + GetTier(true));
    const float support = _fanbase / (5.0f * _boardType + 20);
    // The check on the fanbase avoids a division by zero, and the cast keeps the fraction of
    // balance to threshold.
    const float reserves =
        _fanbase > 0 ? static_cast<float>(finances._balance) / finances.GetThreshold() * 5'000 / _fanbase : 0;
    return Utils::RoundToIncrement(standing + support + reserves, 5'000);
}

int Club::GetSellClubCost() const
{
    // The user's share starts at 20% and grows by 5 points per 30 days, reaching the whole after
    // 480 days. After 240 days it is 60%, so a club costing 100,000 brings 100,000 * 0.75 * 0.6 =
    // 45,000.
    const float vested = std::min(User().GetTimeInCurrentJob() / 30.0f * 0.05f + 0.2f, 1.0f);
    return Utils::RoundToSignificantFigure(GetTakoverCost() * kResaleShare * vested);
}

// Nobody sells in mid-season with a prize in sight.
bool Club::CanBuyClubToday() const
{
    if (Today().Month() >= June && Today().Month() <= October)
        return true;
    const auto closeToWinning = [this](std::string_view cup) { return HasWonOrIsInLastFourOrLaterOfComp(cup); };
    // From November to May the club must be ninth or lower and must not have won, or reached the
    // last four of, one of these cups.
    return _leagueRank > kLastPlaceNotForSale && std::ranges::none_of(GetDomesticCupIDs(), closeToWinning) &&
           std::ranges::none_of(kContinentalCups, closeToWinning);
}

void Club::SetUpNewJobWithFunding()
{
    // The expected rank becomes the last promotion place, so 3 where three clubs go up. A club
    // without a league keeps the rank it had.
    if (_currentLeague)
        _expectedRank = _currentLeague->GetPromotionCount(true);
    Finances().ClubInvestment(FinanceController::InvestmentType::Billionaire);
    ResetJobDifficulty();
}

/*
 * The board page is filled by Show in one pass: the board's face and character, the season's
 * targets, then confidence and money through their own methods. What appears depends on whether
 * the user is chairman, manager or neither. The club passed in supplies the finances and league
 * figures, while mood and confidence come largely from the user's own morale record.
 */
#include "screens/club/BoardOfDirectorsPanel.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/ClubMeetings.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "screens/Links.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

// A chairman sees his own face here, and others see the board's. The club serves just to pick that
// portrait: the mood and its wording are read from the user's morale.
void BoardFace::SetClub(const Club& club) const
{
    if (User().IsChairman())
        boardAvatar.SetUser();
    else
        boardAvatar.SetBoard(&club);
    _mood.SetMorale(UserMorale().boardMorale, UserMorale().BoardMoraleChange);
    moodText.SetText(ScriptLocalization::MoodWMorale(Utils::GetMoraleString(UserMorale().boardMorale)));
}

BoardOfDirectorsPanel::BoardOfDirectorsPanel() : ClubPage("club/Board")
{
    OnClick("meetBoard", ClubMeetings::MeetTheBoard);
    OnClick("manager", OnClickManager);
}

void BoardOfDirectorsPanel::Show(Club& club)
{
    Root().Set("subtitle", club._clubName);
    Find("manager").SetVisible(!User().IsManager());
    _board.SetClub(club);
    clubBadge.SetBadge(&club);
    _character.SetFacts({
        {"Board.Style", club.GetBoardStyleString()},
        {"Board.Ownership", club.GetBoardTypeString()},
        {"Board.PlayingStyle", Utils::GetPlayingStyleString(club._playingStyle)},
    });
    reputationCol.SetRating(ToInt(club.GetClubAttractiveness()));

    seasonTargetText1.SetText(club.GetExpectedFinishAsString());
    // Before the first league match the table is in no order that says anything about the season.
    const bool played = club.GetLeagueInfo().played > 0;
    seasonTargetText2.SetText(played ? club.GetCurrentPositionString() : Localization::Text("Targets.NoGamesYet"));
    // Zero while nothing has been played keeps a gap worked out from the unsorted table off the
    // page.
    Root().Set("placesBehind", played ? club.GetRankDifference() : 0);
    targetsExpectations.UpdatePanel();
    // The first target stands for the whole list: if its title is empty, the page says there are
    // none.
    Find("noTargets").SetVisible(User().targets.GetTargetInfo(0).title.empty());
    ShowConfidence(club);
    ShowMoney(club);
}

void BoardOfDirectorsPanel::ShowConfidence(const Club& club)
{
    // A chairman sees the board's view of the finances, the fans' view of him and, if the club has
    // a manager, that man's morale, so two or three meters. Others see three. A manager gets the
    // same two confidence figures as a director, but under captions that fit his own work.
    const UserMoraleData& morale = UserMorale();
    std::vector<std::pair<const char*, float>> meters;
    if (User().IsChairman()) {
        meters = {{"Overview.BoardInFinances", morale.boardConfidenceInFinances},
                  {"Overview.FansInYou", morale.fansConfidenceInYou}};
        // The post can be vacant, and the meter is then left out.
        if (const Staff* manager = club.GetManager())
            meters.emplace_back("Board.ManagersMorale", manager->_morale);
    } else {
        const bool dugout = User().IsManager();
        meters = {{dugout ? "Board.OnRunningTheClub" : "Overview.BoardInYou", morale.boardConfidenceInYou},
                  {dugout ? "Board.OnTeamsResults" : "Overview.BoardInManager", morale.boardConfidenceInManager},
                  {"Board.BooksToday", club.Finances().GetFinancialConfidence()}};
    }
    _confidence.SetListData(meters, [](const ConfidenceMeter& meter, const auto& reading) {
        meter.Set("caption", Localization::Text(reading.first));
        meter.SetConfidence(ToInt(reading.second));
    });
    // The board's trust in the user is a running tally, and nothing else on the page says what feeds it.
    const char* note = club.HasFacilitiesBelowTheGround() ? "Board.FacilitiesLag" : "Board.TrustMoves";
    // The note explains the board's trust in the user, which a chairman has no meter for. The
    // empty text hides the line for him.
    Text(Find("confidenceNote")).SetTextOrHide(User().IsChairman() ? "" : Localization::Text(note));
}

void BoardOfDirectorsPanel::ShowMoney(const Club& club)
{
    const FinanceController& books = club.Finances();
    // Spent is worked out from what is left, so the two lines add up to the budget. With a budget
    // of 5,000,000 and 2,000,000 left, 3,000,000 is spent; with 500,000 overspent, left is
    // -500,000 and spent 5,500,000.
    const int fundsLeft = books.GetRemainingTransferBudget(true);
    _money.SetFacts({
        HealthFact(club),
        MoneyFact("Overview.Balance", books._balance),
        MoneyFact("Finances.Revenue", books.GetAnnualRevenue()),
        MoneyFact("Accounts.Net", books.GetAnnualNet()),
        MoneyFact("Overview.WageBill", books.GetTotalWageBill(true)),
        Facts::BudgetLeft("Budgets.WagesLeft", "Budget.WagesOverspent", books.GetRemainingWageBudget(true)),
        MoneyFact("Budgets.FundsSpent", books._transferBudget - fundsLeft),
        Facts::BudgetLeft("Budgets.FundsLeft", "Budget.FundsOverspent", fundsLeft),
    });
    Root().Set("seasonTickets", SeasonTicketsText(club));
    transferFeeText.SetText(ReinvestmentText(club));
}

void BoardOfDirectorsPanel::OnClickManager()
{
    // The manager is looked up at the click, not when the page was filled. With no club or no
    // manager the click does nothing.
    if (Staff* manager = MyClub() ? MyClub()->GetManager() : nullptr)
        Links::OpenStaff(*manager);
}

/*
 * Fills the user's profile and carries out the actions offered on it. Refresh redraws every
 * section from User() and MyClub(), and the events subscribed to in the constructor call for it
 * again, so the panel keeps no copy of the data. Handlers that change something small, such as a
 * delegated duty or a press statement, redraw just their own section. Being without a club is an
 * ordinary state here, so each section that uses the club has to cope with null.
 */
#include "screens/career/MyProfilePanel.h"

#include "base/Enums.h"
#include "base/Log.h"
#include "engine/Window.h"
#include "game/calendar/GameController.h"
#include "game/calendar/Months.h"
#include "game/career/PressStatements.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/AgentSearch.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "screens/career/ClubWidgets.h"
#include "screens/career/CreateAvatar_Panel.h"
#include "screens/career/HireAgentPopUp.h"
#include "screens/career/RoleQuestion.h"
#include "screens/career/TextEntryPopUp.h"
#include "screens/season/PurchasePopup.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/NotificationPopUp.h"
#include "ui/PanelManager.h"

namespace {

namespace Terms = ScriptLocalization;

// One row of the delegation list: a flag of the user, reached through a member pointer, and the
// word to show for each of its values.
struct Duty {
    const char* term;
    bool ZEFUser::*flag;
    // The words are functions called when the row is filled, so the table itself holds no
    // translated text.
    Term whenSet;
    Term whenClear;
};

// A set flag does not always mean that somebody else decides: for the loans it reads
// Assistant_Manager, but for the listings it reads You. Check the sense of a flag before adding a
// row.
constexpr Duty kDuties[] = {
    {"Profile.Loans", &ZEFUser::leaveLoaningOutPlayersToStaff, Terms::Assistant_Manager, Terms::You},
    {"Profile.AdBoards", &ZEFUser::leaveAddBoardsToStaff, Terms::Commercial_Manager, Terms::You},
    {"Profile.Recommendations", &ZEFUser::recievePlayerRecommendations, Terms::BtnYes, Terms::BtnNo},
    {"Profile.Listings", &ZEFUser::handleTransferListings, Terms::You, Terms::Manager},
};

/// By `PressStatement`.
constexpr const char* kStatementTerms[] = {"Press.TargetsWillBeHit", "Press.ManagerDoingGood", "Press.PosNotAcceptable",
                                           "Press.StaffStrong", "Press.SquadBelief"};

// Ratings run on a scale of 100, so 75 fills the meter to 0.75. The bonus is only added to the
// text; bar and tone follow the bare rating.
void ShowRating(const Meter& meter, int rating, const std::string& bonus = {})
{
    meter.SetValue(rating / 100.0f);
    meter.SetText(std::to_string(rating) + bonus);
    meter.SetTone(RatingColour::GetRatingColour(rating));
}

// Makes a click handler that keeps its own copy of the screen and value, so it can outlive this
// call.
std::function<void()> Opens(Screen screen, int value = -1)
{
    return [=] { Presenter::Current().Open({.screen = screen, .value = value}); };
}

} // namespace

void CareerHistoryListItem::SetHistory(const ClubRecord& history) const
{
    // May be null, in which case the row keeps its dates and results but shows no club name.
    const Club* club = FindClub(history._clubID);
    ClubBadge(Find("crest")).SetBadge(club);
    Text(Find("club")).SetText(club ? club->_clubName : "");
    // A spell with no end is the one still running.
    const std::string start = Dates::Medium(history._startDate.value_or(Today()));
    Text(Find("dates"))
        .SetText(history._endDate ? Localization::Format("Profile.Spell", start, Dates::Medium(*history._endDate))
                                  : Localization::Format("Profile.SpellSince", start));
    Text(Find("results")).SetText(Utils::GetRecordAsString(&history));
}

MyProfilePanel::MyProfilePanel() : BasePanel("career/Profile")
{
    OnClick("editAvatar", Opens(Screen::PortraitEditor));
    OnClick("editFirstName", Opens(Screen::NameEditor, 0));
    OnClick("editSurname", Opens(Screen::NameEditor, 1));
    OnClick("hireAgent", Opens(Screen::HireAgent));
    OnClick("resign", Opens(Screen::Resign));
    OnClick("records", Opens(Screen::Records));
    OnClick("switchRole", [] { Panel<RoleQuestion>().BringIn(); });
    OnClick("saveAndQuit", OnSaveAndQuit);
    findJobsButton.OnClick([this] { OnFindJobs(); });

    RefreshOn(HireAgentPopUp::AgentChangedEvent);
    RefreshOn(TextEntryPopUp::OnYourNameChanged);
    RefreshOn(CreateAvatar_Panel::OnUserAvatarChanged);
    RefreshOn(JobActions::OnPlayerRoleChanged);
    RefreshOn(User().BadgeChanged);
    RefreshOn(User().ReputationChanged);
    RefreshOn(User().DPBalanceChanged);
    // Days can pass with the profile open, and with them the statements that the press will take.
    RefreshOn(GameController::AdvanceFinished);
}

void MyProfilePanel::Refresh()
{
    Root().Set("employed", MyClub() != nullptr);
    // The callback runs a full Refresh, which redraws the reputation and decides anew whether the
    // button is still to be seen.
    PurchaseButton(Find("boostReputation")).SetProduct(StoreManager::PurchaseID::BoostReputation, [this] {
        Refresh();
    });
    Find("boostReputation").SetVisible(User().CanGainReputation());
    UpdateYourProfile();
    ShowContract();
    ShowDelegation();
    UpdateAgentDetails();
    UpdateInteractionsBtns();
    ShowCareer();
    PopulateHistory();
}

void MyProfilePanel::UpdateYourProfile() const
{
    const ZEFUser& user = User();
    // The difference between reputation with and without the boost. With 62.4 against 57.0 the
    // meter stands at 57 and reads "57 +5"; a difference that rounds to zero or less adds nothing.
    const int boost = RoundToInt(user.GetReputation(true) - user.GetReputation(false));
    UserCard(Find("user")).ShowUser();
    ShowRating(Find("reputation"), ToInt(user.GetReputation(false)), boost > 0 ? " +" + std::to_string(boost) : "");
    ShowRating(Find("tactical"), user.managerialRating);
    const std::string philosophy = Utils::GetPlayingStyleString(user.PreferredPlaystyle);
    Text(Find("philosophy")).SetText(philosophy.empty() ? Terms::None() : philosophy);
}

void MyProfilePanel::ShowContract()
{
    const ZEFUser& user = User();
    const Club* club = MyClub();
    ClubBadge(Find("crest")).SetBadge(club);
    Text(Find("club")).SetText(club ? club->_clubName : Terms::None());
    Find("resign").SetVisible(club != nullptr);
    Text(Find("switchRole")).SetText(Localization::Text(user.IsManager() ? "Role.HandBack" : "Role.TakeOver"));
    // A chairman cannot switch roles, and without a club there is no role to switch.
    Find("switchRole").SetVisible(club && !user.IsChairman());
    // The contract stores only a year and is shown as ending on 30 June of it. Without a club the
    // rows stay, with no expiry date and zero coins, while the post's pay is shown either way.
    _contract.SetFacts(
        {{"Profile.Expires", club ? Dates::Medium(Date(user.contractExpiry, June, 30)) : Terms::NotApplicable()},
         {"Profile.SalaryCoins", Facts::Coins(club ? user.GetMonthlyWage() : 0)},
         {"Profile.PostPay",
          Localization::Format("Profile.PostPayAmount", Utils::GetFormattedCurrency(user.GetDirectorSalaryAsCash()))},
         {"Overview.WinBonus", Facts::Coins(club ? user.GetWinBonus() : 0)},
         {"Overview.TargetBonus", Facts::Coins(club ? user.GetHitTargetBonus() : 0)}});
}

void MyProfilePanel::ShowDelegation()
{
    _delegation.SetListData(kDuties, [this](Button& row, const Duty& duty) {
        Text(row.Find("duty")).SetText(Localization::Text(duty.term));
        Text(row.Find("who")).SetText(User().*duty.flag ? duty.whenSet() : duty.whenClear());
        // The click comes after this callback has returned, so the handler copies the member
        // pointer instead of keeping the reference to duty.
        row.OnClick([this, flag = duty.flag] {
            User().*flag = !(User().*flag);
            ShowDelegation();
        });
    });

    // Compares levels by their order: a row reads Manager when _managerHireConditions is at or
    // below its control. A lower value therefore hands the manager more rows, and reordering
    // ManagerControl would change the answers.
    const auto decider = [](ManagerControl control, Term otherwise) {
        return User()._managerHireConditions <= control ? Terms::Manager() : otherwise();
    };
    _promises.SetFacts({{"Profile.MajorStaff", decider(ManagerControl::HireMajorStaff, Terms::You)},
                        {"Profile.SupportStaff", decider(ManagerControl::HireMinorStaff, Terms::You)},
                        {"Profile.SetsPhilosophy", decider(ManagerControl::Philosophy, Terms::You)},
                        {"Profile.Selection", decider(ManagerControl::TeamSelection, Terms::All)}});
}

void MyProfilePanel::UpdateAgentDetails() const
{
    Root().Set("hasAgent", User().HasAgent());
    // Everything below looks up currentAgent, which has no meaning without an agent.
    if (!User().HasAgent())
        return;
    Avatar(Find("agentAvatar")).SetFromSeed(Utils::GetAgentAvatar(User().currentAgent));
    Text(Find("agentName")).SetText(Utils::GetAgentName(User().currentAgent));
    Text(Find("agentExpiry"))
        .SetText(Localization::Format("Profile.AgentUntil",
                                      Dates::Medium(ZEFUser::AgentEngagedUntil(User().GetAgentContractExpire()))));
    findJobsButton.SetEnabled(AgentSearch::CanFindJobs());
}

// Builds the list from what the press will take now, and hides the whole section when that is
// nothing.
void MyProfilePanel::UpdateInteractionsBtns()
{
    const std::vector<PressStatement> offered = PressStatements::Offered();
    Find("press").SetVisible(!offered.empty());
    _statements.SetListData(offered, [this](Button& button, PressStatement statement) {
        const int cost = PressStatements::Cost(statement);
        // The statement's value is the index, so kStatementTerms needs one entry for each
        // PressStatement, in the same order; a new statement without one would read past the end.
        button.SetText(Localization::Text(kStatementTerms[Index(statement)]));
        // The price in the points whose emblem the top bar shows, in whichever role the user has.
        button.Set("detail", std::to_string(cost));
        button.Set("picture", "points");
        button.SetEnabled(User().CanAffordDP(cost));
        button.OnClick([this, statement] {
            if (PressStatements::Make(statement))
                Presenter::Current().ShowNotification(Localization::Text("Press.Made"),
                                                      Localization::Text("Press.MadeAbout"), false);
            // Runs whether or not the statement was made, so that the offers and the buttons that
            // can be afforded match the present balance.
            UpdateInteractionsBtns();
        });
    });
}

void MyProfilePanel::ShowCareer()
{
    using Utils::GetFormattedCurrency;
    const ZEFUser& user = User();
    // A local total: the present spell first, then each past one added. The past records must not
    // hold the present spell too, or it would count twice.
    ClubRecord career;
    career.SetFromRecord(user._currentClubRecords);
    for (const ClubRecord& spell : user._playerClubRecords)
        career.AddToRecord(spell);
    Text(Find("matchStats")).SetText(Utils::GetRecordAsString(&career));
    _honours.SetFacts({{"Profile.Titles", std::to_string(career.leagueTitles)},
                       {"Profile.Cups", std::to_string(career.cupWins)},
                       {"Profile.Promotions", std::to_string(career.promotions)},
                       {"Profile.Relegations", std::to_string(career.relegations)}});
    // Widened before subtracting, so the result cannot overflow a narrower type. Sales of 5
    // million against purchases of 8 million give -3 million and the bad tone; an even balance
    // stays normal.
    const int64_t net = int64_t{user.playerSales} - user.playerPurchases;
    _dealings.SetFacts({{"Profile.Sales", GetFormattedCurrency(user.playerSales)},
                        {"Profile.Purchases", GetFormattedCurrency(user.playerPurchases)},
                        {"Profile.Net", GetFormattedCurrency(net), net < 0 ? Tone::Bad : Tone::Normal}});
}

void MyProfilePanel::PopulateHistory()
{
    // The present spell counts as the one after the last.
    const int present = Count(User()._playerClubRecords);
    // The written return type keeps this a reference; a deduced one would copy the whole record on
    // each call.
    const auto recordOf = [present](int spell) -> const ClubRecord& {
        return spell == present ? User()._currentClubRecords : User()._playerClubRecords[spell];
    };
    std::vector<int> spells;
    // With three past records, present is 3 and the walk goes 3, 2, 1, 0, which puts the present
    // spell at the top.
    for (int spell = present; spell >= 0; --spell) {
        // A negative club id marks a spell without a club. It is left out of the list, but the
        // others keep their numbers, so Records opens at the right spell.
        if (recordOf(spell)._clubID >= 0)
            spells.push_back(spell);
    }
    Find("noHistory").SetVisible(spells.empty());
    careerHistory.SetListData(spells, [&](CareerHistoryListItem& row, int spell) {
        row.SetHistory(recordOf(spell));
        row.OnClick(Opens(Screen::Records, spell));
    });
}

void MyProfilePanel::OnFindJobs() const
{
    // Only a search that succeeded while the user has a club disables the button here; the next
    // refresh asks CanFindJobs again.
    if (AgentSearch::OnFindJobs() && MyClub())
        findJobsButton.SetEnabled(false);
}

void MyProfilePanel::OnSaveAndQuit()
{
    // Quitting after a save that failed would lose everything since the last one.
    try {
        DataManager::Instance().SaveGame();
    } catch (const std::runtime_error&) {
        // Leaves before Quit, so the game stays open. Exceptions of other kinds are not caught,
        // and they skip Quit as well.
        return Panel<NotificationPopUp>().ShowSaveFailure();
    }
    Log::Info("Quit App");
    Window::Instance().Quit();
}

/*
 * Shows one club's standing, ground, people, money and job, and offers what the user may do with
 * it. A request or a caller first sets which club is shown, the kind of interview and the editing
 * mode; Refresh then reads these and fills each section. The buttons are wired once in the
 * constructor and look up the club when clicked, so they follow whichever club is on show.
 * UpdateJobAndClubObjs decides which of them can be seen, from the club, the user's post and the
 * screens the current scene has.
 */
#include "screens/career/ClubOverviewPanel.h"

#include "base/Enums.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobProspect.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "screens/career/InterviewPanel.h"
#include "screens/career/TextEntryPopUp.h"
#include "screens/club/MoneyDisplay.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"
#include "ui/art/PictureOf.h"

#include <algorithm>

namespace {

using Utils::GetFormattedCurrency;
namespace T = ScriptLocalization;

// Every wage on the overview is a week's, as the budget and the bill beside them say.
std::string Weekly(int wage)
{
    return T::WageAmount(GetFormattedCurrency(wage));
}

// The limit itself counts: 11 months left is expiring, 12 is not.
constexpr int kMonthsOfAnExpiringContract = 11;

std::string HighestEarner(const std::vector<Player*>& players)
{
    if (players.empty())
        return "–";
    // The largest of an empty range is undefined, which is why the empty squad is dealt with
    // first. Where two players earn the same, the earlier one in the list is named.
    const Player& best = *std::ranges::max(players, {}, &Player::_wages);
    return best._playerName + " · " + Weekly(best._wages);
}

} // namespace

ClubOverviewPanel::ClubOverviewPanel() : BasePanel("career/ClubOverview")
{
    OnClubClick("apply", [this](Club& club) { ApplyPressed(club); });
    OnClubClick("buy",
                [](Club& club) { Panel<InterviewPanel>().StartInterview(club, InterviewType::PurchaseClub, -1); });
    OnClick("sell", JobProspect::OfferToSellClub);
    OnClick("editor", [this] {
        _editing = !_editing;
        Refresh();
    });
    OpenOnClick("table", Screen::LeagueTables);
    OnClubClick("viewSquad", [this](Club& club) {
        // The mode is read at the click, so the same button leads to the squad or to its editor.
        Presenter::Current().Open({.screen = _editing ? Screen::SquadEditor : Screen::Squad, .club = &club});
    });
    OpenOnClick("viewStaff", Screen::StaffList);
    OpenOnClick("facilities", Screen::Facilities);
    OpenOnClick("moreFans", Screen::Purchase, Index(StoreManager::PurchaseID::FanbaseIncrease));
    // The two names share one screen and the two kits another; the value sent along, 1 or 0, tells
    // which of the pair is meant.
    OpenOnClick("editName", Screen::NameEditor, 1);
    OpenOnClick("editGround", Screen::NameEditor, 0);
    OpenOnClick("editKit", Screen::KitEditor, 1);
    OpenOnClick("editAwayKit", Screen::KitEditor, 0);
    OpenOnClick("editSquad", Screen::SquadEditor);
    OpenOnClick("editStaff", Screen::StaffEditor);

    RefreshOn(TextEntryPopUp::OnTeamNameChanged);
    RefreshOn(TextEntryPopUp::OnGroundNameChanged);
    // Colours change while they are being tried, so the editor matters however it is left.
    Listen(PanelManager::Instance().GetPanelGroup(Groups::PopUps)->Changed, [this] {
        if (_editing)
            RefreshIfOpen();
    });
    // The events belong to the user, so there is nothing to subscribe to before he exists.
    if (HasUser()) {
        Listen(User().BadgeChanged, [this] { OnBadgeChanged(); });
        RefreshOn(User().BalanceChanged);
    }
}

void ClubOverviewPanel::OnClubClick(std::string_view name, std::function<void(Club&)> handler) const
{
    // The club is looked up at the click and not here, because the panel is wired before it is
    // given a club. Without a club the click does nothing.
    OnClick(name, [this, handler = std::move(handler)] {
        if (Club* club = Shown())
            handler(*club);
    });
}

void ClubOverviewPanel::OpenOnClick(std::string_view name, Screen screen, int value) const
{
    // The screen and the value are captured by copy, since the handler runs long after this call
    // has returned.
    OnClubClick(name,
                [=](Club& club) { Presenter::Current().Open({.screen = screen, .club = &club, .value = value}); });
}

void ClubOverviewPanel::ShowClubJobID(int clubID, InterviewType fromInterviewType)
{
    // This stores what to show but draws nothing; Refresh does that from these fields. Editing is
    // switched off, so a club opens for reading unless the caller turns it on afterwards.
    showClubID = clubID;
    interviewType = fromInterviewType;
    _editing = false;
    ScrollView(Find("scroll")).ScrollToTop();
}

void ClubOverviewPanel::SetupEditClub(const Club& editClub)
{
    ShowClub(editClub._clubID);
    // Must follow ShowClub, which clears the flag.
    _editing = true;
}

void ClubOverviewPanel::Prepare(const ScreenRequest& request)
{
    // A request without a club leads to the user's own page, even one for the editor. The id -1
    // stands for that page.
    if (request.club && request.screen == Screen::ClubEditor)
        SetupEditClub(*request.club);
    else
        ShowClub(request.club ? request.club->_clubID : -1);
}

/// The user's own page never opens in the middle of an edit.
void ClubOverviewPanel::OnDismissed()
{
    // With the id at -1 the flag is cleared; for a club given by its id, say 12, it stays as it
    // was.
    _editing = _editing && showClubID >= 0;
}

Club* ClubOverviewPanel::Shown() const
{
    // The user's club is looked up afresh each time, so the page follows him to a new job. The
    // result is null for a user without a club, and callers have to check.
    return showClubID < 0 ? MyClub() : FindClub(showClubID);
}

void ClubOverviewPanel::Refresh()
{
    Club* club = Shown();
    if (!club)
        return Log::Error("No valid club to display on overview panel");
    Root().Set("editing", _editing);
    Root().Set("mine", IsMyClub(club));

    // The pay section and the money rows are built from this same prospect, so their figures
    // agree.
    const JobProspect job = JobProspect::At(*club, interviewType);
    Facts::List money = Facts::OfMoney(*club, job);
    // The staff wages count the user's own post, which costs the club more than the board pays him: its share stands
    // beneath them.
    const auto staffWages = std::ranges::find(money, std::string_view("Overview.StaffWages"), &Facts::Fact::term);
    // The row is placed by its term and not by a fixed position, and is left out if there are no
    // staff wages. Inserting may move the list's storage, so the iterator must not be used after
    // this.
    if (staffWages != money.end())
        money.insert(std::next(staffWages), {"Overview.PostWage", GetFormattedCurrency(job.weeklyPostWage)});
    const int net = club->Finances().GetAnnualNet();
    // Only a loss is marked as bad; a net of exactly 0 keeps the normal tone.
    money.push_back({"Overview.Profit", GetFormattedCurrency(net), net < 0 ? Tone::Bad : Tone::Normal});
    _money.SetFacts(money);
    Find("budgetFollows").SetVisible(!IsMyClub(club) && !_editing && !User().IsChairman());
    Root().Set("seasonTickets", SeasonTicketsText(*club));
    ShowStanding(*club);
    ShowGround(*club);
    ShowPeople(*club);
    ShowJob(*club, job);
    ShowConfidence(*club);
    UpdateJobAndClubObjs(*club);
}

void ClubOverviewPanel::ShowStanding(const Club& club)
{
    ClubBanner(Find("banner")).SetClub(club);
    Image(Find("awayKit")).SetPicture(PictureOf::Strip(club.GetAwayKit()));
    Image(Find("fan"))
        .SetPicture(PictureOf::Portrait(Utils::GetFansAvatar(), club._kitStyle + 1, Utils::HexToColor(club._color1),
                                        Utils::HexToColor(club._color2)));
    RatingColour(Find("reputation")).SetRating(ToInt(club.GetClubAttractiveness()));
    Facts::List facts = Facts::OfBoard(club);
    facts.push_back({"Overview.Fanbase", FormatNumber(club._fanbase, "N0")});
    _club.SetFacts(facts);
}

void ClubOverviewPanel::ShowGround(const Club& club)
{
    struct Level {
        const char* term;
        int level;
        std::string verdict;
        // The rows that give no top of their own take the facilities' one; the stadium has a
        // different scale and passes its own.
        int top = Club::GetMaxFacilityTier();
    };
    // The stadium's word rates its size against the ticket demand shown above it, not its level, so it stands apart.
    const Level levels[] = {
        {"Overview.Stadium", club.GetStadiumTier(), "", Club::GetMaxStadiumTier()},
        {"Overview.Facilities", club._facilitiesLevel, club.GetStadiumFacilitiesRatingString(false)},
        {"Overview.Training", club._trainingLevel, club.GetTrainingGroundRatingString(false)},
        {"Overview.Academy", club._youthLevel, club.GetAcademyRatingString(false)},
        {"Overview.Medical", club._medicalLevel, club.GetMedicalFacilitiesRatingString(false)},
        {"Overview.Fitness", club._fitnessLevel, club.GetFitnessFacilitiesRatingString(false)},
    };
    _ground.SetFacts({{"Overview.GroundName", club.GetGroundName()},
                      {"Overview.Capacity", FormatNumber(club.GetCapacity(true), "N0")},
                      {"Overview.TicketDemand", FormatNumber(club.GetTicketDemand(), "N0")},
                      {"Overview.StadiumFit", club.GetStadiumRatingString(false)}});
    _levels.SetListData(levels, [](Meter& row, const Level& each) {
        row.Set("caption", Localization::Text(each.term));
        const std::string level = std::to_string(each.level) + "/" + std::to_string(each.top);
        // Level 3 of 5 without a verdict reads "3/5"; with one, the verdict and both numbers go
        // into the localized text.
        row.SetText(each.verdict.empty() ? level
                                         : Localization::Format("Overview.Level", each.verdict, each.level, each.top));
        // The cast makes this a fraction: 3 of 5 fills the meter to 0.6, where whole numbers would
        // give 0 for each level below the top.
        row.SetValue(static_cast<float>(each.level) / each.top);
    });
}

void ClubOverviewPanel::ShowPeople(Club& club)
{
    using enum StaffType;
    const std::vector<Player*>& players = club.Squad().GetPlayers();
    const int expiring = CountIf(players, [](const Player* player) {
        return player->GetRemainingContractMonths() <= kMonthsOfAnExpiringContract;
    });
    RatingColour(Find("squadRating")).SetRating(club.GetClubRating());
    RatingColour(Find("staffRating")).SetRating(club.GetStaffRating());
    // Another club is rated on its key staff alone; the user's own on all of his back room, which fills up with
    // beginners on his first day.
    Find("staffRating")
        .Set("caption", Localization::Text(IsMyClub(&club) ? "Overview.StaffRating" : "Overview.KeyStaffRating"));
    Facts::List facts = {{"Overview.Players", std::to_string(Count(players))}};
    // The squad here is the players registered with the club: those lent out play for others and are counted there.
    if (const int lent = club.Squad().GetNumLoanedPlayers(); lent > 0)
        facts.push_back({"Overview.LentOutNotCounted", std::to_string(lent)});
    // Added in one go after the optional row, so the order below is the same whether or not anyone
    // is lent out.
    facts.insert(facts.end(), {{"Overview.Under23s", std::to_string(Count(club.Squad().GetU23Squad()))},
                               {"Overview.Expiring", std::to_string(expiring)},
                               {"Overview.PlayerWages", Weekly(club.Finances().GetTotalPlayerWageBill(false))},
                               {"Overview.AverageWage", Weekly(club.Finances().GetAveragePlayerWageBill())},
                               {"Overview.HighestEarner", HighestEarner(players)}});
    _squad.SetFacts(facts);
    // The first row names the same three posts as a job's preview; the second assistant opens the row below.
    _staff.SetStaff(club, {Manager, AssistantManager1, HeadCoach, AssistantManager2, AcademyManager, U23Manager});
}

void ClubOverviewPanel::ShowJob(const Club& club, const JobProspect& job)
{
    // The job is hidden for the user's own club, while editing, and for a club that plays in no
    // league. The rest is filled in all the same.
    Find("job").SetVisible(!IsMyClub(&club) && !_editing && club.GetCurrentLeague());
    const bool qualified = User().CanApplyForJob(club);
    const Text criteria = Find("criteria");
    criteria.SetText(Localization::Text(qualified ? "Overview.Qualified" : "Overview.NotQualified"));
    criteria.SetTone(qualified ? Tone::Good : Tone::Poor);
    // A modest club asks for neither, and to name them would only contradict the chip above.
    const bool asksForMerit = !ZEFUser::IsOpenToAll(club);
    const RatingColour ratingNeeded = Find("ratingNeeded");
    ratingNeeded.SetVisible(asksForMerit);
    ratingNeeded.SetRating(JobProspect::RatingNeeded(club));
    Facts::List facts;
    // The text's key is made from the number of the badge: 2 looks up "CoachingQualification2".
    if (asksForMerit)
        facts.push_back({"Overview.BadgeNeeded",
                         Localization::Text("CoachingQualification" + std::to_string(JobProspect::BadgeNeeded(club)))});
    Append(facts, Facts::OfPay(job));
    _pay.SetFacts(facts);
    Find("unpaid").SetVisible(interviewType == InterviewType::AnyClub);
}

void ClubOverviewPanel::ShowConfidence(const Club& club)
{
    // The section is hidden for other clubs, but the meters are still filled in below, so the code
    // there has to cope with any club.
    Find("confidence").SetVisible(IsMyClub(&club) && !_editing);
    const UserMoraleData& morale = UserMorale();
    const Staff* manager = club.GetManager();
    using Meters = std::vector<std::pair<const char*, float>>;
    // The user who manages the side is judged on how he runs the club and on its results, as his Home page says.
    const bool dugout = User().IsManager();
    // A chairman answers to no board, so he gets two meters, about his manager and the fans, and
    // others get three about the board. A vacant manager's post counts as a confidence of 0.
    const Meters meters =
        User().IsChairman()
            ? Meters{{"Overview.ManagerInYou", manager ? manager->_morale : 0},
                     {"Overview.FansInYou", morale.fansConfidenceInYou}}
            : Meters{{dugout ? "Board.OnRunningTheClub" : "Overview.BoardInYou", morale.boardConfidenceInYou},
                     {dugout ? "Board.OnTeamsResults" : "Overview.BoardInManager", morale.boardConfidenceInManager},
                     {"Overview.BoardInFinances", morale.boardConfidenceInFinances}};
    _meters.SetListData(meters, [](ConfidenceMeter& row, const auto& meter) {
        row.Set("caption", Localization::Text(meter.first));
        row.SetConfidence(ToInt(meter.second));
    });
}

void ClubOverviewPanel::UpdateJobAndClubObjs(const Club& club) const
{
    const Presenter& scene = Presenter::Current();
    const bool mine = IsMyClub(&club);
    // Whatever goes through this is also hidden while editing, so the conditions below need not
    // repeat it. The buttons set directly further down follow their own rules.
    const auto offer = [this](std::string_view name, bool offered) { Find(name).SetVisible(offered && !_editing); };
    offer("apply", JobProspect::TakesApplications(club));
    offer("buy", JobProspect::IsForSale(club));
    offer("sell", mine && User().IsChairman());
    offer("table", club.GetCurrentLeague() && scene.Has(Screen::LeagueTables));
    offer("viewSquad", scene.Has(Screen::Squad));
    offer("viewStaff", scene.Has(Screen::StaffList));
    offer("facilities", mine && scene.Has(Screen::Facilities));
    offer("moreFans", mine && club.CanIncreaseFanbase() && scene.Has(Screen::Purchase));
    // Another club has no such button until its editor is opened by a request; then it is needed
    // to leave the editing mode.
    Find("editor").SetVisible(mine || _editing);
    Find("editSquad").SetVisible(scene.Has(Screen::SquadEditor));
    Find("editStaff").SetVisible(scene.Has(Screen::StaffEditor));
    Find("buy").Set("detail", Facts::Coins(club.GetTakoverCost()));
    // The price is cleared for other clubs, as the panel is reused and would otherwise keep the
    // one from the user's own page.
    Find("sell").Set("detail", mine ? Facts::Coins(club.GetSellClubCost()) : "");
}

void ClubOverviewPanel::ApplyPressed(Club& club) const
{
    const int term = club.GetDefaultDirectorJobTerm(interviewType);
    // A user who has a club is sent to the resignation screen first, with the new club and the
    // term carried along. One without a club goes straight to the interview.
    if (MyClub())
        Presenter::Current().Open({.screen = Screen::Resign, .club = &club, .value = term});
    else
        Panel<InterviewPanel>().StartInterview(club, interviewType, term);
}

void ClubOverviewPanel::OnBadgeChanged()
{
    // Only the AnyClub kind is worked out again, as a new badge may open a better one; an
    // interview of another kind is kept. This must come before the refresh, which builds the pay
    // and the job from it.
    if (interviewType == InterviewType::AnyClub && Shown())
        interviewType = JobProspect::InterviewAt(*Shown());
    RefreshIfOpen();
}

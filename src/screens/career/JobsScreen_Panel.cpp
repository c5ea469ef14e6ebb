/*
 * Runs the job centre around one JobSearch: the dropdowns and the ways in change it,
 * PopulateJobsList lists its clubs, and Preview shows the chosen one. SetSearch only records the
 * mode, so its callers go on to show the panel or refresh it. `_visitingClub` carries the choice,
 * country and tier over a visit to a club's overview; otherwise Refresh starts from the user's
 * preferred country at tier 1.
 */
#include "screens/career/JobsScreen_Panel.h"

#include "base/Enums.h"
#include "engine/Window.h"
#include "game/career/ClubCreationData.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"
#include "ui/art/PictureOf.h"

namespace {

using GameMode = JobSearch::GameMode;

bool IsNewCareer()
{
    return Presenter::Current().CurrentScene() == SceneID::UserCreation;
}

} // namespace

JobsScreen_Panel::JobsScreen_Panel() : BasePanel("career/JobCentre")
{
    // Settled once, when the panel is built, whereas Refresh and OnBack ask for the scene each
    // time.
    _search.fakeJobs = IsNewCareer();
    OnClick("seeMore", [this] { SeeMore_Pressed(); });
    // The index is looked up in `countryReference`, which SetupCountryOptions fills in the order
    // of the captions. The tier goes back to 1 because the new country may have fewer leagues than
    // the old one.
    countryDropdown.OnChanged([this](int index) {
        _search.country = countryReference.at(index);
        _search.tier = 1;
        ShowLeagueChoice();
        PopulateJobsList();
    });
    competitionDropdown.OnChanged([this](int index) {
        // The dropdown counts from 0 and tiers from 1, so the third entry is tier 3.
        _search.tier = index + 1;
        ShowLeagueChoice();
        PopulateJobsList();
    });
    // The title bar's advance goes on while the vacancies are in view, and they change by the day.
    Listen(JobManager::JobsUpdated, [this] {
        // Only the standard vacancies follow the event. Passing false leaves the preview alone
        // while its club is still listed, so it is not redrawn under a user who is reading it.
        if (IsCurrent() && !IsAnyClub() && _search.careerMode == CareerModeSelection::Standard)
            PopulateJobsList(false);
    });
}

void JobsScreen_Panel::SetSearch(GameMode gameMode, CareerModeSelection careerMode)
{
    _search.gameMode = gameMode;
    _search.careerMode = careerMode;
    // A newly set search is not a return from a club, so the next Refresh drops the old choice.
    _visitingClub = false;
}

void JobsScreen_Panel::OnCarrerMode(CareerModeSelection modeSelection)
{
    SetSearch(GameMode::Career, modeSelection);
    BringIn();
}

void JobsScreen_Panel::OnChooseAnyClub()
{
    SetSearch(GameMode::AnyClub, CareerModeSelection::Standard);
    BringIn();
}

void JobsScreen_Panel::Prepare(const ScreenRequest& request)
{
    // A request for another screen leaves the search as it was.
    if (request.screen != Screen::AgentJobSearch)
        return;
    SetSearch(GameMode::Career, CareerModeSelection::AgentSearch);
    _search.agentSearchHigherRated = request.value == 1;
    _search.agentSearchPrefferedCountry = request.value2 == 1;
}

void JobsScreen_Panel::Refresh()
{
    Root().Set("canGoBack", IsNewCareer() || MyClub());
    Root().Set("subtitle", IsNewCareer() || MyClub() ? "" : Localization::Text("Hub.OutOfWork"));
    Root().Set("anyClub", IsAnyClub());
    // Reads the flag and clears it in one step, so a single Refresh after the visit keeps the
    // choice; the one after that starts afresh.
    if (!std::exchange(_visitingClub, false)) {
        _selectedClub = nullptr;
        _search.country = User()._prefCountry;
        _search.tier = 1;
    }
    ShowSearches();
    if (IsAnyClub()) {
        SetupCountryOptions();
        ShowLeagueChoice();
    }
    // The vacancies are every advertised job, in whichever country; the home screen lists them newest first.
    const bool vacancies = !IsAnyClub() && _search.careerMode == CareerModeSelection::Standard;
    Root().Set("vacancies", vacancies);
    Root().Set("beyondReach", vacancies && _search.fakeJobs);
    PopulateJobsList();
}

void JobsScreen_Panel::OnDismissed()
{
    // Coming back from a look at one of the agent's clubs finds his list again, not the vacancies.
    if (!_visitingClub && _search.careerMode == CareerModeSelection::AgentSearch)
        _search.careerMode = CareerModeSelection::Standard;
}

void JobsScreen_Panel::OnBack()
{
    if (IsNewCareer() || MyClub())
        GoToLastPanel();
}

/// The agent's list and the choice of any club are only offered to a user who has come by them.
void JobsScreen_Panel::ShowSearches()
{
    // The two lists are filled together by `offer`, so that one index serves for both the caption
    // and the search.
    std::vector<std::string> captions;
    std::vector<std::pair<GameMode, CareerModeSelection>> searches;
    const auto offer = [&](const char* term, GameMode gameMode, CareerModeSelection careerMode) {
        captions.push_back(Localization::Text(term));
        searches.emplace_back(gameMode, careerMode);
    };
    offer("Jobs.Standard", GameMode::Career, CareerModeSelection::Standard);
    // The agent's search is listed only while it is the current one, so picking another takes it
    // off the list at the Refresh that follows.
    if (_search.careerMode == CareerModeSelection::AgentSearch)
        offer("Jobs.AgentSearch", GameMode::Career, CareerModeSelection::AgentSearch);
    // The current mode is listed even without the purchase, since SetOptions below needs to find
    // it among the searches.
    if (IsAnyClub() || User().AnyClubModePurchased)
        offer("Jobs.AnyClub", GameMode::AnyClub, CareerModeSelection::Standard);
    for (const Theme& theme : kThemes)
        offer(theme.term, GameMode::Career, theme.mode);

    _searches.SetOptions(captions, IndexOf(searches, std::pair(_search.gameMode, _search.careerMode)));
    // `searches` is captured by value because the handler outlives this call.
    _searches.OnChanged([this, searches](int index) {
        SetSearch(searches.at(index).first, searches.at(index).second);
        Refresh();
    });
}

void JobsScreen_Panel::SetupCountryOptions()
{
    countryReference.assign(ClubCreationData::kCountries.begin(), ClubCreationData::kCountries.end());
    // The preferred country gets the key -1 and so comes before the rest, which keep the order of
    // their enum.
    SortBy(countryReference, [](Country country) { return country == User()._prefCountry ? -1 : Index(country); });
    std::vector<std::string> countryOptions;
    for (const Country country : countryReference)
        countryOptions.push_back(Utils::GetCountryString(country));
    countryDropdown.SetOptions(countryOptions, IndexOf(countryReference, _search.country));
}

void JobsScreen_Panel::ShowLeagueChoice()
{
    std::vector<std::string> leagues;
    for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(_search.country); ++tier)
        leagues.push_back(
            CompetitionManager::GetCompetitionName(CompetitionManager::GetLeagueID(_search.country, tier)));
    competitionDropdown.SetOptions(leagues, _search.tier - 1);
    Image(Find("flag")).SetPicture(PictureOf::Flag(_search.country));
    Image(Find("competitionBadge"))
        .SetPicture(PictureOf::Competition(CompetitionManager::GetLeagueID(_search.country, _search.tier)));
}

void JobsScreen_Panel::PopulateJobsList(bool redrawKeptChoice)
{
    const JobSearch::Clubs clubs = _search.PopulateJobsList();
    // Negative when nothing was chosen or when the chosen club is no longer among the results.
    const int kept = IndexOf(clubs, _selectedClub);
    // In portrait a chosen club is previewed in a pop-up, so nobody is chosen there until the user
    // taps a row.
    const bool startWithFirst = !clubs.empty() && !Window::Instance().IsPortrait();
    // If the chosen club is third in the new list, `kept` is 2 and the preview is redrawn only on
    // request. If it has gone, the first club takes its place, or none in portrait or in an empty
    // list.
    if (kept < 0 || redrawKeptChoice)
        Preview(kept >= 0 ? _selectedClub : startWithFirst ? clubs.front() : nullptr);
    // Comes after Preview, because each row compares its club with `_selectedClub` to mark itself
    // as selected.
    jobList.SetListData(clubs,
                        [this](JobButton& row, Club* club) { row.SetTeam(*club, *this, club == _selectedClub); });
    if (kept >= 0)
        jobList.ScrollTo(kept);
}

void JobsScreen_Panel::Preview(Club* club)
{
    _selectedClub = club;
    Root().Set("chosen", club != nullptr);
    if (club)
        _preview.SetClub(*club);
}

void JobsScreen_Panel::SelectClub(Club* club)
{
    Preview(club);
    // The rows hold their own mark of selection, so they are filled again to move it to the new
    // club.
    jobList.Refill();
    if (club && Window::Instance().IsPortrait())
        Panel<JobPreviewPopUp>().Show(*club, [this] { SeeMore_Pressed(); });
}

void JobsScreen_Panel::SeeMore_Pressed()
{
    if (!_selectedClub)
        return;
    // Set before the overview opens: OnDismissed reads it to keep the agent's search, and Refresh
    // to keep the choice.
    _visitingClub = true;
    JobPreview::SeeMore(*_selectedClub);
}

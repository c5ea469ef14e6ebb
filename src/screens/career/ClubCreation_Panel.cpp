/*
 * Walks the user through founding a club and hands it over to the interview for buying it. The
 * input gathers in one form: Apply copies the names on page 1 and starts the club with the chosen
 * crest on page 2, and OnTakeOverClub then creates it. A change of country or region goes through
 * ShowLeague, which decides whether Apply can be pressed. A change of kit comes back from the
 * designer through ShowBadges, since the crests are drawn in the kit's colours.
 */
#include "screens/career/ClubCreation_Panel.h"

#include "game/career/ZEFUser.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "screens/career/InterviewPanel.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"
#include "ui/art/AvatarManager.h"
#include "ui/art/PictureOf.h"

namespace {

constexpr int kBadgesPerSheet = 20;
// The division drops a remainder, so designs beyond the last full sheet of 20 would not be on
// offer.
constexpr int kBadgeSheets = AvatarManager::kCrestDesigns / kBadgesPerSheet;

/// Empty where no club could make way.
std::string LeagueOf(Country country, int region)
{
    const Club* club = FindClub(ClubCreationData::GetCustomClubID(country, region));
    return club ? club->GetCurrentLeague()->_compID : "";
}

} // namespace

ClubCreation_Panel::ClubCreation_Panel() : BasePanel("career/ClubCreation")
{
    OnClick("apply", [this] { Apply(); });
    OnClick("takeOver", [this] { OnTakeOverClub(); });
    _region.OnChanged([this](int index) {
        // The list counts from 0 and the regions from 1: the first option, index 0, is region 1.
        _form.region = index + 1;
        ShowLeague();
    });
    _badgePage.OnStep([this](int step) {
        // Adding the number of sheets keeps a step back from going negative: from sheet 0 a step
        // of -1 lands on the last sheet.
        _badgeSheet = (_badgeSheet + step + kBadgeSheets) % kBadgeSheets;
        ShowBadges();
    });
}

void ClubCreation_Panel::Refresh()
{
    _form = {};
    _clubName.SetText(Localization::Format("Found.ClubName", User()._lastName));
    _groundName.SetText(Localization::Format("Found.GroundName", User()._lastName));
    _region.SetOptions({CompetitionManager::GetCompetitionName(LeagueOf(Country::England, 1)),
                        CompetitionManager::GetCompetitionName(LeagueOf(Country::England, 2))});
    _designer.SetKit(_form.kit);
    SetCountry(_form.country);
    // A fresh form starts on the page of its names: left at 2, the next Apply would found a club with empty ones.
    TurnTo(1);
}

void ClubCreation_Panel::TurnTo(int page)
{
    _currentPage = page;
    Root().Set("step", page);
}

void ClubCreation_Panel::OnBack()
{
    if (_currentPage == 1)
        GoToLastPanel();
    else if (_currentPage == 2)
        TurnTo(1);
}

void ClubCreation_Panel::SetCountry(Country country)
{
    _form.country = country;
    _countries.SetChoice(country, [this](Country chosen) { SetCountry(chosen); });
    _region.SetVisible(country == Country::England);
    ShowLeague();
}

void ClubCreation_Panel::ShowLeague() const
{
    const std::string league = LeagueOf(_form.country, _form.region);
    Image(Find("leagueBadge")).SetPicture(PictureOf::Competition(league));
    Text(Find("league")).SetText(Localization::Format("Found.League", CompetitionManager::GetCompetitionName(league)));
    // An empty league means no club could make way, so the form cannot go on from there.
    Find("apply").SetEnabled(!league.empty());
}

void ClubCreation_Panel::ShowBadges()
{
    // The kit must be read first, as the crests below take their colours from it.
    _form.kit = _designer.GetKit();
    const auto crest = [this](int index) {
        return PictureOf::Crest(index, Utils::HexToColor(_form.kit.color1), Utils::HexToColor(_form.kit.color2));
    };
    const int first = _badgeSheet * kBadgesPerSheet;
    _designer.SetCrest(crest(selectedBadge));
    Image(Find("firstCrest")).SetPicture(crest(selectedBadge));
    _badgePage.SetText(Localization::Format("Found.Sheet", _badgeSheet + 1, kBadgeSheets));
    // The selection is given relative to the sheet: crest 25 is number 5 on sheet 1, but falls
    // outside 0 to 19 on any other sheet.
    _badges.SetChoices(
        kBadgesPerSheet, selectedBadge - first, [&](int index) { return crest(first + index); },
        [this, first](int index) {
            selectedBadge = first + index;
            ShowBadges();
        });
}

void ClubCreation_Panel::Apply()
{
    if (_currentPage == 1) {
        _form.clubName = _clubName.GetText();
        _form.groundName = _groundName.GetText();
    } else if (_currentPage == 2) {
        _form.RunClub(selectedBadge);
    }
    TurnTo(_currentPage + 1);
}

void ClubCreation_Panel::OnTakeOverClub()
{
    // Without a club from the form no interview starts and the page stays as it is.
    if (Club* club = _form.Create())
        Panel<InterviewPanel>().StartInterview(*club, InterviewType::PurchaseClub, -1);
}

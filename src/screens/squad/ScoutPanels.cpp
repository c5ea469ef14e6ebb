/*
 * Runs the two scouting screens: an overview of the scouts' searches and running reports, and the
 * form for briefing a scout. The form keeps its state in _brief, which Open creates before the
 * panel opens. Dropdowns and toggles write straight into the request inside it, and the search
 * button hands it in. A change of country rebuilds the tiers, and a change of position redraws the
 * toggles.
 */
#include "screens/squad/ScoutPanels.h"

#include "game/calendar/DateManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/PlayerLists.h"
#include "game/squad/dealings/PlayerReports.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"
#include "ui/SoundManager.h"

namespace {

namespace T = ScriptLocalization;

// Keeps the order of the values, so the index of a chosen text is also the index of its value. The
// dropdown callbacks depend on this.
std::vector<std::string> TextsOf(const auto& values, auto describe)
{
    std::vector<std::string> texts;
    std::ranges::transform(values, std::back_inserter(texts), describe);
    return texts;
}

/// A position added clicks, one taken away sounds the panel leaving; a sound still playing is not doubled.
void PlayOnce(SFX sound)
{
    if (!SoundManager::Get().IsSoundEffectPlaying(sound))
        SoundManager::Get().PlaySoundEffect(sound);
}

} // namespace

ScoutHubPanel::ScoutHubPanel() : BasePanel("squad/Scouting")
{
    // Redraws when a search is created and when the date changes, as both alter what is under way.
    RefreshOn(TransferMarket::OnScoutSearchCreated);
    RefreshOn(DateManager::DateChanged);
}

void ScoutHubPanel::Refresh()
{
    SearchDisplay(Find("headScout")).SetSearch(StaffType::HeadScout);
    SearchDisplay(Find("overseasScout")).SetSearch(StaffType::OverseasScout);
    SearchDisplay(Find("youthScout")).SetSearch(StaffType::YouthScout);
    scoutedPlayers.SetListData(PlayerReports::ReportsInProgress(), std::mem_fn(&ScoutedPlayerEntry::SetReport));
    // Read after the list has been filled, so that it reflects the reports just set.
    Root().Set("hasReports", scoutedPlayers.Count() > 0);
}

ScoutSearch_Panel::ScoutSearch_Panel() : BasePanel("squad/ScoutSearch")
{
    _search.OnClick([this] {
        // The panel closes only if the brief accepts the search; otherwise it stays open with the
        // choices as they were.
        if (_brief->SearchClicked())
            Dismiss();
    });
}

void ScoutSearch_Panel::Open(const ScreenRequest& request)
{
    // Without a scout or a club the panel does not open at all, because the base class is never
    // called.
    if (!request.staff || !MyClub())
        return;
    // Must come before the base class opens the panel, since Refresh draws nothing without a
    // brief. Each opening starts from a new one.
    _brief.emplace(*request.staff);
    BasePanel::Open(request);
}

void ScoutSearch_Panel::Refresh()
{
    if (!_brief)
        return;
    ScoutBrief& brief = *_brief;
    // The callbacks below outlive this method. They refer to the request inside _brief and not to
    // a local copy, so a choice takes effect at once.
    UserPlayerSearchRequest& search = brief.request;
    Avatar(Find("scout")).SetStaff(*brief.scout);
    Root().Set("title", Localization::Format("Scouting.BriefFor", brief.scout->_name));

    // The country is stored first, because the tiers are counted from the one in the request.
    Offer("country", TextsOf(PlayerLists::kNations, Utils::GetCountryString), [this](int i) {
        _brief->SetCountry(PlayerLists::kNations[i]);
        UpdateTierToggles();
    });
    Dropdown(Find("country")).SetSelected(IndexOf(PlayerLists::kNations, search._country));
    // The first option is a transfer and the second a loan, so index 0 sets the flag to true.
    Offer("type", {T::Transfer(), T::Loan()}, [&](int i) { search._transferNotLoan = i == 0; });
    // The index itself is stored here, as for age and character, so reordering these options would
    // change what a request means.
    Offer("contract", {T::Any(), T::Expiring()}, [&](int i) { search._contractStatus = i; });
    Offer("age", BriefTexts::Ages(), [&](int i) { search._age = i; });
    Offer("character", BriefTexts::Characters(), [&](int i) { search._mentalityAtributes = i; });
    // Stores the limit and not its index. Texts and lookup use the same list, which keeps them
    // aligned.
    Offer("wage", TextsOf(brief.wageLimits, BriefTexts::Limit),
          [&](int i) { search._maxWage = brief.wageLimits.at(i); });
    Offer("value", TextsOf(brief.valueLimits, BriefTexts::Limit),
          [&](int i) { search._maxPrice = brief.valueLimits.at(i); });
    Offer("style", TextsOf(brief.playStyleOptions, BriefTexts::Style),
          [&](int i) { search.playStyle = brief.playStyleOptions.at(i); });
    UpdateTierToggles();
    UpdatePositionToggles();
}

void ScoutSearch_Panel::UpdatePositionToggles()
{
    const std::vector<PlayingPosition>& wanted = _brief->request._positions;
    Text(Find("maxPositions")).SetText(T::SelectUpTo(_brief->positionsAvailable));
    _search.SetEnabled(!wanted.empty());
    positionToggles.SetListData(kPlayingPositions, [&](const ::Toggle& toggle, PlayingPosition position) {
        toggle.SetText(Player::GetExactRoleString(position));
        toggle.SetOn(Contains(wanted, position));
        // At the limit only the chosen positions stay enabled. With 3 available and 3 chosen, the
        // user must switch one off before he can pick another.
        toggle.SetEnabled(toggle.IsOn() || Count(wanted) < _brief->positionsAvailable);
        toggle.OnChanged(
            [this, position](bool on) {
                // Read before SetPosition alters the list, as the sound is only for a real change.
                const bool wasListed = Contains(_brief->request._positions, position);
                if (_brief->SetPosition(position, on) && wasListed != on)
                    PlayOnce(on ? SFX::buttonclick : SFX::panelout);
                // Redrawn even if the brief refused the change, so the toggle returns to what the
                // request holds.
                UpdatePositionToggles();
            },
            false);
    });
}

void ScoutSearch_Panel::UpdateTierToggles()
{
    const Country country = _brief->request._country;
    std::vector<std::string> tiers;
    // Runs from 0 up to and including the league count, so 4 leagues give 5 options and the index
    // is the tier.
    for (int tier = 0; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier)
        tiers.push_back(BriefTexts::Tier(country, tier));
    Offer("tier", tiers, [this](int tier) { _brief->request.tier = tier; });
}

void ScoutSearch_Panel::Offer(std::string_view name, const std::vector<std::string>& options,
                              std::function<void(int)> chosen) const
{
    const Dropdown choice = Find(name);
    choice.SetOptions(options);
    choice.OnChanged(std::move(chosen));
}

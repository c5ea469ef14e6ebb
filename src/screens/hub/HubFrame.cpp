/*
 * Keeps the bars around the hub's pages in step with the career and the page in view. A routine
 * polls the title bar, the areas and the advance button, while the tabs are rebuilt on events: a
 * change in the pages group, a change of language, or a tab being opened. Areas and tabs both open
 * through OpenTab, which notes the tab in _lastOpened before its page comes in, so that ShowTabs
 * can tell which of a page's tabs was meant. The constructor sets s_instance and the destructor
 * clears it, which is what Instance() hands out.
 */
#include "screens/hub/HubFrame.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/AdvanceButton.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "ui/art/PictureOf.h"

namespace {

HubFrame* s_instance = nullptr;

/// The advance button's caption and icon, by `AdvanceButton::Step`.
constexpr std::pair<const char*, const char*> kSteps[] = {
    {"Hub.Advance", "fast_forward"}, {"Hub.MatchDay", "sports_soccer"}, {"Hub.ReadMail", "mail"}};

std::string Standing(const Club* club)
{
    if (!club)
        return Localization::Text("Hub.OutOfWork");
    const League* league = club->GetCurrentLeague();
    if (!league)
        return {};
    const std::string name = CompetitionManager::GetCompetitionName(league->_compID);
    // With no league game played the position is left out and the competition's name stands alone;
    // from the first game on the position follows it.
    return club->GetLeagueInfo().played > 0 ? name + " · " + club->GetCurrentPositionString() : name;
}

} // namespace

void AddHubFrame(PanelManager& scene)
{
    if (scene.IsHub())
        scene.Keep<HubFrame>(scene);
}

HubFrame::HubFrame(PanelManager& scene) : _scene(scene), _frame(scene.LoadFrame("hub/Frame"))
{
    s_instance = this;
    _frame.On("areaChosen", [this] {
        Button::Pressed();
        OpenArea(static_cast<Area>(_frame.GetInt("chosenArea")));
    });
    _connections.push_back(scene.GetPanelGroup(Groups::Pages)->Changed.Connect([this] { ShowTabs(); }));
    _connections.push_back(Localization::LanguageChanged.Connect([this] { ShowTabs(); }));
    _connections.push_back(scene.NavButtonsEnabled.Connect([this](bool enabled) { _frame.Set("navigable", enabled); }));
    _connections.push_back(GameController::AdvanceFinished.Connect([this] { _routines.Start(SpeakUpAfterTheDay()); }));
    _advance.OnClick(AdvanceButton::AdvancePressed);
    Button(Find("options")).OnClick([this] { _scene.Open({.screen = Screen::Options}); });
    Button(Find("purse")).OnClick([this] { _scene.Open({.screen = Screen::EarnCoins}); });
    _routines.Start(FollowTheCareer());
}

HubFrame::~HubFrame()
{
    s_instance = nullptr;
}

HubFrame* HubFrame::Instance()
{
    return s_instance;
}

/// A job, a name or a purse can change from anywhere, so the frame looks for itself a few times a second.
Routine HubFrame::FollowTheCareer()
{
    ShowTitleBar();
    co_await NextFrame();
    // Once a round finds no user the routine ends, and the bars keep what they last showed.
    while (HasUser()) {
        ShowTitleBar();
        ShowAreas();
        ShowNextStep();
        co_await Seconds(0.1f);
    }
}

void HubFrame::ShowTitleBar() const
{
    const Club* club = MyClub();
    _crest.SetPicture(club ? PictureOf::Crest(club) : PictureOf::Portrait(User()._avatar));
    _frame.Set("name", club ? club->_clubName : User().GetFormalName());
    _frame.Set("standing", Standing(club));
    _frame.Set("date", Dates::Long(Today()));
    _frame.Set("coins", FormatNumber(User().GetCoinBalance(), "N0"));
    _frame.Set("points", FormatNumber(User().GetDPBalance(), "N0"));
}

void HubFrame::ShowNextStep() const
{
    // The step's value is the index into kSteps, so that table must keep the order of
    // AdvanceButton::Step and have an entry for each value.
    const auto& [caption, icon] = kSteps[Index(AdvanceButton::NextStep())];
    _advance.SetText(Localization::Text(caption));
    _advance.SetIcon(icon);
    _frame.Set("unreadMail", Count(MailManager::GetMail(true)));
}

/// The first day out of work passes without the calendar strip, which otherwise does this as it leaves.
Routine HubFrame::SpeakUpAfterTheDay()
{
    co_await NextFrame();
    if (!_scene.NextScene())
        TickerTapeList::ShowNextMessage();
}

void HubFrame::ShowAreas()
{
    int offered = 0;
    // Each area takes the bit of its own number: if only areas 0 and 2 have tabs, the result is 1
    // + 4 = 5. Career has to stay the last area, since the loop ends with it.
    for (int area = 0; area <= Index(Area::Career); ++area)
        offered |= !TabsOf(static_cast<Area>(area)).empty() << area;
    _frame.Set("offeredAreas", offered);
}

std::vector<HubFrame::Tab> HubFrame::TabsOf(Area area) const
{
    std::vector<Tab> tabs;
    for (PanelSlot& slot : _scene.Slots()) {
        for (const NavTab& tab : slot.tabs) {
            // A tab with a test of its own is judged by that alone, even for a user without a
            // club; a tab without one needs a club.
            if (tab.area == area && (tab.available ? tab.available() : MyClub() != nullptr))
                tabs.push_back({&slot, &tab});
        }
    }
    // The order also decides which page an area opens with, as OpenArea takes the first tab.
    SortBy(tabs, [](const Tab& each) { return each.tab->order; });
    return tabs;
}

void HubFrame::ShowTabs()
{
    const BasePanel* page = _scene.GetPanelGroup(Groups::Pages)->ActivePanel();
    if (!page || !HasUser())
        return;

    // A page without a tab, such as a player's profile, stays in the area from which it was opened, unless it belongs
    // to one of its own, as a staff member's card does.
    const auto slot =
        std::ranges::find_if(_scene.Slots(), [&](const PanelSlot& each) { return each.panel.get() == page; });
    // A slot can carry several tabs, and the page alone does not tell which one was chosen. The
    // last opened wins if it is among them, otherwise the first stands in, and a slot without tabs
    // gives null.
    const bool lastOpenedIsHere =
        std::ranges::any_of(slot->tabs, [this](const NavTab& tab) { return &tab == _lastOpened; });
    const NavTab* current = lastOpenedIsHere ? _lastOpened : slot->tabs.empty() ? nullptr : &slot->tabs.front();
    _area = current ? current->area : slot->area.value_or(_area);
    const std::vector<Tab> tabs = TabsOf(_area);
    // A tab can claim a page that belongs to another slot. The loop does not stop at the first
    // claim, so the last one in order wins.
    for (const Tab& tab : tabs) {
        if (tab.tab->covers && tab.tab->covers(*page))
            current = tab.tab;
    }
    _tabInView = current;
    _frame.Set("area", Index(_area));
    _frame.Set("atHome", current && _area == Area::Home);

    std::vector<std::string> captions;
    int selected = -1;
    for (const Tab& tab : tabs) {
        // The count is taken before the caption is added, so it is this tab's index: 1 for the
        // second of three. If no tab matches, selected stays -1 and the bar is hidden.
        selected = tab.tab == current ? Count(captions) : selected;
        captions.push_back(Localization::Text(tab.tab->term));
    }
    _tabs.SetOptions(captions, selected);
    _tabs.SetVisible(selected >= 0 && Count(tabs) > 1);
    // The list is copied into the handler, because the local one is gone by the time a tab is
    // chosen.
    _tabs.OnChanged([this, tabs](int index) { OpenTab(tabs.at(index)); });
}

void HubFrame::OpenArea(Area area)
{
    if (const std::vector<Tab> tabs = TabsOf(area); !tabs.empty())
        OpenTab(tabs.front());
}

void HubFrame::OpenTab(Tab tab)
{
    // This has to come first, since bringing in the page can raise Changed, and ShowTabs then
    // reads it. The call at the end serves two tabs of one page, where the active page stays the
    // same.
    _lastOpened = tab.tab;
    if (tab.tab->open)
        tab.tab->open();
    else
        tab.slot->Panel().BringIn();
    ShowTabs();
}

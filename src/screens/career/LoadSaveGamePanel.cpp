/*
 * Shows the save slots as cards and turns a tap on one into a load, a new game or a quick start.
 * Refresh resets the status line and fills each card from the platform settings and the save
 * folder. SetState ties status text, timer and card buttons together, so the cards accept taps
 * only while nothing is running. A load goes from OnLoadLocalSave to DataManager, and its outcome
 * comes back through LoadFinished or LoadFailed.
 */
#include "screens/career/LoadSaveGamePanel.h"

#include "base/Colour.h"
#include "base/Rounding.h"
#include "base/Utf8.h"
#include "game/core/DataManager.h"
#include "game/core/SaveSlot.h"
#include "platform/Platform.h"
#include "screens/career/TitleQuestions.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"
#include "ui/art/PictureOf.h"

#include <cstdio>

namespace {

constexpr float kDotsPerSecond = 2;
constexpr int kMostDots = 3;

// Dates the save by the last write to the user file in the slot's newest folder, and stays empty
// when that file gives no time.
std::string WhenSaved(const SaveSlot& slot)
{
    const auto written = Platform::Files().LastWriteTime(slot.Folder(slot.NewestFolder()).append(SaveFile::kUser));
    if (!written)
        return {};
    // Flooring drops the time of day: 1 day and 23 hours after the start of 1970 counts as 1,
    // which gives 2 January 1970.
    const auto daysSince1970 = std::chrono::floor<std::chrono::days>(*written).time_since_epoch().count();
    return Localization::Format("Slots.Saved",
                                Dates::Medium(Date(1970, 1, 1).AddDays(static_cast<int>(daysSince1970))));
}

} // namespace

LoadSaveGamePanel::LoadSaveGamePanel() : BasePanel("career/SaveSlots")
{
    for (int slot = 1; slot <= SaveSlot::kCount; ++slot) {
        Button(CardOf(slot).Find("load")).OnClick([this, slot] { OnLoadLocalSave(slot); });
        Button(CardOf(slot).Find("newGame")).OnClick([this, slot] { OnStartNewGame(slot); });
        Button(CardOf(slot).Find("quickStart")).OnClick([this, slot] { OnStartNewGameWithoutWarning(slot); });
    }
    WireCloudControls();
    DataManager& data = DataManager::Instance();
    Listen(data.LoadFinished, [this] {
        SetState(LoadSaveState::none, Localization::Text("Slots.LoadComplete"));
        // SetState with none has just enabled the cards, so this must come after it, or a second
        // load could be started on top of the finished one.
        EnableButtons(false);
    });
    Listen(data.LoadFailed, [this](const std::string&) { ShowError(Localization::Text("Slots.LoadFailed")); });
}

Node LoadSaveGamePanel::CardOf(int slot) const
{
    return _cards.Find("slot" + std::to_string(slot));
}

void LoadSaveGamePanel::Refresh()
{
    SetState(LoadSaveState::none, {});
    // Slot 2 comes first only when it is taken and slot 1 is not; with both taken or both empty it
    // is slot 1.
    const int likeliest = !SaveSlot(1).IsTaken() && SaveSlot(2).IsTaken() ? 2 : 1;
    for (int slot = 1; slot <= SaveSlot::kCount; ++slot)
        ShowSlot(slot, slot == likeliest);
    RefreshCloud();
}

namespace {

/// Empty when the slot's save named no club.
std::string SlotCrest(const SaveSlot& slot)
{
    int badge = 0;
    char colour1[16] = {};
    char colour2[16] = {};
    const std::string crest = Platform::Settings().GetString(slot.CrestKey());
    // The setting reads badge/colour/colour, such as 12/FF0000/FFFFFF. The width of 15 leaves room
    // for the terminator in each 16-byte buffer, and a missing part makes the count less than 3.
    if (std::sscanf(crest.c_str(), "%d/%15[^/]/%15s", &badge, colour1, colour2) != 3)
        return {};
    return PictureOf::Crest(badge, Utils::HexToColor(colour1), Utils::HexToColor(colour2));
}

} // namespace

/// A slot whose newest folder is lost is still offered: the load falls back on the save before.
void LoadSaveGamePanel::ShowSlot(int number, bool first) const
{
    const SaveSlot slot(number);
    const Node card = CardOf(number);
    const bool taken = slot.IsTaken();
    const std::string club = Platform::Settings().GetString(slot.ClubKey());
    const std::optional<Date> gameDate = Date::Parse(Platform::Settings().GetString(slot.GameDateKey()));

    card.Set("taken", taken);
    Image(card.Find("crest")).SetPicture(taken ? SlotCrest(slot) : "");
    card.Set("first", first);
    Text(card.Find("club"))
        .SetText(taken && !club.empty() ? club : Localization::Text(taken ? "Hub.OutOfWork" : "Slots.Empty"));
    Text(card.Find("gameDate")).SetText(gameDate ? Dates::Long(*gameDate) : Localization::Text("Slots.EmptyAbout"));
    Text(card.Find("saveDate")).SetText(WhenSaved(slot));
    card.Find("quickStart").SetVisible(!taken && DataManager::HasCopiedDataSet());
}

// Restarts the dots and resets the tone as well, so a caller that wants another tone must set it
// afterwards, as ShowError does.
void LoadSaveGamePanel::SetState(LoadSaveState state, const std::string& title)
{
    currentState = state;
    timeInState = 0;
    titleString = title;
    _status.SetText(title);
    _status.SetTone(Tone::Normal);
    EnableButtons(state == LoadSaveState::none);
}

void LoadSaveGamePanel::ShowLoading()
{
    SetState(LoadSaveState::loading, ScriptLocalization::LoadingPlain());
}

void LoadSaveGamePanel::ShowError(const std::string& errorMsg)
{
    // The panel comes in before the message is set, because Refresh clears the status line.
    if (!IsCurrent())
        BringIn();
    SetState(LoadSaveState::none, errorMsg);
    _status.SetTone(Tone::Bad);
}

/// The dots that have yet to appear are laid out too, so that the centred word stands still.
void LoadSaveGamePanel::ActivePanelUpdate()
{
    if (currentState == LoadSaveState::none)
        return;
    timeInState += Scheduler::FrameTime();
    // Cycles through 0 to 3 dots, two steps a second: 1.5 seconds gives 3 dots, and 2 seconds
    // gives 4 % 4, so none again.
    const int dots = ToInt(timeInState * kDotsPerSecond) % (kMostDots + 1);
    // Counted in characters, not bytes, so that a title with accented letters is not cut short.
    _status.Reveal(titleString + std::string(kMostDots, '.'), Utf8::Length(titleString) + dots);
}

void LoadSaveGamePanel::OnLoadLocalSave(int useSaveSlot)
{
    // Shown before the call, so that a result reported during it is not overwritten by the loading
    // text.
    ShowLoading();
    DataManager::Instance().PostLogin(useSaveSlot);
}

// An empty slot goes straight to the choice of data set; a taken one must pass the warning first,
// which is told the slot before it appears.
void LoadSaveGamePanel::OnStartNewGame(int useSaveSlot)
{
    if (!SaveSlot(useSaveSlot).IsTaken()) {
        Presenter::Current().Open({.screen = Screen::DataSetChoice, .value = useSaveSlot});
        return;
    }
    Panel<StartNewGameWarning>().SetSaveSlot(useSaveSlot);
    Panel<StartNewGameWarning>().BringIn();
}

// Does not check the slot itself: it relies on ShowSlot offering quickStart only on an empty one.
void LoadSaveGamePanel::OnStartNewGameWithoutWarning(int useSaveSlot)
{
    ShowLoading();
    DataManager::Instance().StartNewGame(useSaveSlot, std::nullopt);
}

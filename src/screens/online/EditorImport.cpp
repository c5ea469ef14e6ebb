/*
 * Lists the name packs of the online service and lays the chosen one over the career. Refresh
 * empties the list and starts a listing, which hands over each pack's bytes as they are found;
 * these are unpacked into exports and shown as rows. A row's button starts DoImport with a copy of
 * its pack. Local name files take a shorter way, straight through DataManager.
 */
#include "screens/online/EditorImport.h"

#include "base/Log.h"
#include "game/core/DataManager.h"
#include "game/online/CloudDataManager.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr float kSecondsBeforeImport = 0.5f;

} // namespace

EditorImport::EditorImport() : BasePanel("online/Import")
{
    OnClick("nameFiles", [this] {
        DataManager::ImportNames();
        GoToLastPanel();
    });
}

void EditorImport::Refresh()
{
    Find("nameFiles").SetVisible(DataManager::HasNameFiles());
    // An earlier listing must stop before the list is emptied, or its late packs would be added to
    // the new one.
    _listing.StopAll();
    exports.clear();
    _rows.ClearList();
    if (CloudDataManager::Instance().IsSignedIn())
        _listing.Start(PopulateDataSetList());
    else
        _note.SetTextOrHide(Localization::Text("Editor.SignedOut"));
}

Routine EditorImport::PopulateDataSetList()
{
    _note.SetTextOrHide(Localization::Text("Editor.Searching"));
    try {
        // A named local lives in the coroutine's frame, so the callback lasts until the await has
        // ended.
        const std::function<void(ByteSpan)> found = [this](ByteSpan bytes) { DataSetExists(bytes); };
        co_await NamePack::PopulateDataSetList(found);
        // Damaged packs count as entries too, so the note appears only when nothing at all was
        // found.
        _note.SetTextOrHide(exports.empty() ? Localization::Text("Editor.NoPacks") : "");
    } catch (const ServiceError& error) {
        Log::Warning("The name packs could not be listed: {0}", error.what());
        _note.SetTextOrHide(CloudDataManager::Explain(error));
    }
}

void EditorImport::DataSetExists(ByteSpan bytes)
{
    try {
        // Unpacking happens before the vector grows. If it throws, nothing has been added, and the
        // handler's empty entry keeps one row for each pack.
        exports.emplace_back(NamePack::UnPackExportData(bytes));
    } catch (const ReadError& error) {
        Log::Warning("A name pack is damaged: {0}", error.what());
        exports.emplace_back();
    }
    // All rows are set again because growing the vector may move its elements, and the rows' click
    // handlers refer to them.
    _rows.SetListData(exports, [this](const ImportEntry& row, const auto& pack) { SetEntryInfo(row, pack); });
}

/// A damaged pack has no name of its own, so it goes by its number in the service's list, which is the order it was
/// fetched in.
void EditorImport::SetEntryInfo(const ImportEntry& row, const std::optional<NamePack>& pack)
{
    // Works only while pack is the element inside exports and not a copy: the third element gives
    // 2 + 1 = 3.
    const auto number = static_cast<int>(&pack - exports.data()) + 1;
    const std::string name = !pack                       ? Localization::Format("Editor.DamagedPackNumbered", number)
                             : pack->description.empty() ? Localization::Text("Editor.UnnamedPack")
                                                         : pack->description;
    row.description.SetText(name);
    row.description.SetTone(pack ? Tone::Normal : Tone::Bad);
    row.import.SetEnabled(pack.has_value());
    row.import.OnClick([this, &pack, button = row.import] {
        button.SetEnabled(false);
        // DoImport takes the pack by value, so emptying exports later does not touch an import
        // under way.
        StartRoutine(DoImport(*pack));
    });
}

Routine EditorImport::DoImport(NamePack pack)
{
    Presenter& presenter = Presenter::Current();
    presenter.ShowNotification(ScriptLocalization::Import(),
                               Localization::Text("Please note Loading times can take longer on older devices"), true);
    // Leaves time for the notification to appear, since the import that follows runs without
    // suspending.
    co_await Seconds(kSecondsBeforeImport);
    pack.DoImport();
    presenter.DismissProcessingMessage();
    GoToLastPanel();
}

/*
 * Sends this world's names to the online service under a description the user types. The panel is
 * dismissed as soon as the routine has started, so progress, success and failure are all shown
 * through the Presenter or the warning list.
 */
#include "screens/online/EditorExport.h"

#include "game/messages/WarningPopUpList.h"
#include "game/online/CloudDataManager.h"
#include "game/online/NamePack.h"
#include "text/ScriptLocalization.h"

EditorExport::EditorExport() : BasePanel("online/Export")
{
    _export.OnClick([this] { OnExport(); });
    _description.OnChanged([this](const std::string&) { OnTextEntryChanged(); });
}

void EditorExport::Refresh()
{
    Find("signedOut").SetVisible(!CloudDataManager::Instance().IsSignedIn());
    OnTextEntryChanged();
}

void EditorExport::OnTextEntryChanged() const
{
    // Sign-in is read again only on a refresh or a change of text.
    _export.SetEnabled(CloudDataManager::Instance().IsSignedIn() && !_description.GetText().empty());
}

void EditorExport::OnExport()
{
    // Disabled before the routine starts, so a second tap cannot send the same names twice.
    _export.SetEnabled(false);
    StartRoutine(Export(_description.GetText()));
    Dismiss();
}

// Static and given its own copy of the text, so it uses neither the panel nor its input field
// after the first suspension.
Routine EditorExport::Export(std::string description)
{
    Presenter& presenter = Presenter::Current();
    presenter.ShowNotification(ScriptLocalization::Export(),
                               Localization::Text("Please note Loading times can take longer on older devices"), true);
    try {
        co_await NamePack::ExportNames(description);
        presenter.DismissProcessingMessage();
        presenter.ShowNotification(Localization::Text("Editor.Exported"), description, false);
    } catch (const ServiceError& error) {
        // The processing message is taken down on both paths before the outcome is shown.
        presenter.DismissProcessingMessage();
        WarningPopUpList::NewWarning({Localization::Text("Editor.ExportFailed"), CloudDataManager::Explain(error)});
    }
}

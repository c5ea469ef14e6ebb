#pragma once

#include "ui/BasePanel.h"

/// Sends the names of this world, with a description, to the user's account.
class EditorExport : public BasePanel {
public:
    EditorExport();

private:
    void Refresh() override;
    void BringInCompleteEvent() override { _description.Call("forceActiveFocus"); }
    void OnTextEntryChanged() const;
    void OnExport();
    static Routine Export(std::string description);

    Input _description = Find("description");
    Button _export = Find("send");
};

/*
 * Hands the typed code to SupportCode, whether the field is submitted or the button pressed, and
 * shows the verdict in a matching tone.
 */
#include "screens/hub/DebugPanel.h"

#include "game/messages/SupportCode.h"
#include "text/ScriptLocalization.h"

DebugPanel::DebugPanel() : BasePanel("hub/Support")
{
    // Editing the code clears the verdict, which belonged to the text before the change.
    inputNumber.OnChanged([this](const std::string&) { activationMsg.SetText(""); });
    inputNumber.OnSubmit([this] { OnActivateCode(); });
    OnClick("okay", [this] { OnActivateCode(); });
}

void DebugPanel::Refresh()
{
    inputNumber.SetText("");
    activationMsg.SetText("");
}

void DebugPanel::OnActivateCode() const
{
    const bool accepted = SupportCode::OnActivateCode(inputNumber.GetText());
    activationMsg.SetText(accepted ? ScriptLocalization::EmailsCleared() : ScriptLocalization::InvalidCode());
    activationMsg.SetTone(accepted ? Tone::Good : Tone::Bad);
}

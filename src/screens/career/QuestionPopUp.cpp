#include "screens/career/QuestionPopUp.h"

#include "text/Localization.h"

QuestionPopUp::QuestionPopUp(Wording wording) : BasePanel("career/Question"), _wording(wording)
{
    Root().Set("grave", wording.grave);
    Text(Find("icon")).SetText(wording.icon);
    OnClick("decline", [this] { OnBack(); });
    OnClick("confirm", [this] {
        Dismiss();
        OnConfirm();
    });
}

void QuestionPopUp::Refresh()
{
    Text(Find("title")).SetText(Localization::Text(_wording.title));
    Text(Find("words")).SetText(Words());
    Text(Find("decline")).SetText(Localization::Text(_wording.decline));
    Text(Find("confirm")).SetText(Localization::Text(_wording.confirm));
    // It asks whether the tap before it was meant: a second tap in the same place must not answer for the player.
    TapGuard::Hold(kSecondsToReadBeforeTaps, true);
}

std::string QuestionPopUp::Words() const
{
    return Localization::Text(_wording.words);
}

void QuestionPopUp::OnBack()
{
    Dismiss();
    OnDecline();
}

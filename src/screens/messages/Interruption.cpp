#include "screens/messages/Interruption.h"

#include "ui/PanelGroup.h"

Interruption::Interruption(std::string_view layout) : BasePanel(layout)
{
    Listen(BringInStarted, [] { Presenter::Current().EnableNavButtons(false); });
    Listen(DismissComplete, [] { Presenter::Current().EnableNavButtons(true); });
}

void Interruption::Open(const ScreenRequest& request)
{
    Prepare(request);
    if (IsCurrent())
        Refresh();
    else if (!std::exchange(_waiting, true))
        StartRoutine(ComeInWhenFree());
}

Routine Interruption::ComeInWhenFree()
{
    while (GetParentGroup().IsPanelActive())
        co_await NextFrame();
    _waiting = false;
    BringIn();
}

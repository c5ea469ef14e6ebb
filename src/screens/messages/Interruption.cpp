/*
 * Holds a pop-up back until nothing it must respect is open, then brings it in. A routine repeats
 * the check frame by frame, and the navigation buttons are off from the start of the entrance
 * until the dismissal is complete.
 */
#include "screens/messages/Interruption.h"

#include "ui/PanelManager.h"

namespace {

/// What the player may have open in front of the pages.
constexpr const char* kInTheWay[] = {Groups::PopUps, Groups::Questions, Groups::Messages, Groups::Warnings};

} // namespace

Interruption::Interruption(std::string_view layout) : BasePanel(layout)
{
    Listen(BringInStarted, [] { Presenter::Current().EnableNavButtons(false); });
    Listen(DismissComplete, [] { Presenter::Current().EnableNavButtons(true); });
}

void Interruption::Open(const ScreenRequest& request)
{
    Prepare(request);
    // A panel already up is refreshed in place. One still waiting keeps its single routine, so
    // repeated requests do not bring it in twice.
    if (IsCurrent())
        Refresh();
    else if (!std::exchange(_waiting, true))
        StartRoutine(ComeInWhenFree());
}

bool Interruption::SomethingStandsInTheWay()
{
    if (GetParentGroup().IsPanelActive())
        return true;
    if (GetParentGroup().m_groupID == Groups::Warnings)
        return false;
    return std::ranges::any_of(kInTheWay, [](const char* id) {
        const PanelGroup* group = PanelManager::Instance().GetPanelGroup(id);
        return group && group->IsPanelActive();
    });
}

Routine Interruption::ComeInWhenFree()
{
    while (SomethingStandsInTheWay())
        co_await NextFrame();
    _waiting = false;
    BringIn();
}

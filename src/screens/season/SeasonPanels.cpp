#include "screens/season/SeasonPanels.h"

#include "screens/season/PurchasePopup.h"
#include "ui/PanelManager.h"

void AddSeasonPanels(PanelManager& scene)
{
    if (!scene.IsHub())
        return;
    scene.Add<PurchasePopup>(Groups::Questions).Shows(Screen::Purchase);
}

// Every component of the kit, worked by hand.

#include "engine/Robot.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Utils.h"
#include "text/Localization.h"
#include "tour/Tour.h"
#include "ui/Avatar.h"
#include "ui/Lists.h"

namespace {

// Two sample panels are built here, a sheet with one of each control and a pop-up, and then worked
// with simulated gestures. The sheet's callbacks write what happened into its plain fields, and
// the first journey reads those fields, or the controls themselves, once the gestures are over.
// Both panels have to be added to the PanelManager before they are brought in. The second journey
// goes through four scenes and asks each panel slot for its panel.
constexpr int kLongList = 20'000;
constexpr int kWeeklyWage = 1'100;
constexpr int kWageStep = 50;

class KitSheet : public BasePanel {
public:
    struct Row : Button {
        Text name = Find("name");
        Text wage = Find("wage");
    };

    KitSheet() : BasePanel("kit/Sheet")
    {
        using Localization::Text;
        // Text is the Localization lookup inside this constructor, which is why the component of
        // that name is written ::Text here. The journey picks by position from zero, index 3 here
        // and index 2 among the tabs, so there must be at least four choices and three tabs.
        dropdown.SetOptions({Text("Possession"), Text("Direct"), Text("Long Ball"), Text("Counter Attack")});
        tabs.SetOptions({Text("Overview.Tab"), Text("Profile.Contract"), Text("Kit.History")});
        ::Text(Find("figure")).SetText(Utils::GetFormattedCurrency(1'284'500));
        ::Text(Find("budget")).SetText(Utils::GetFormattedCurrency(310'000));
        ::Text(Find("lastWeek")).SetText("+" + Utils::GetFormattedCurrency(12'400));
        Find("scout").Set("detail", Localization::Format("Player.Coins", 400));
        ShowWage();
        stepper.OnStep([this](int step) {
            steps += step;
            ShowWage();
        });
        // Keeps the name rather than the node, to be compared with "to" after the drag.
        Draggable(Find("from")).OnDroppedOn([this](Node target) { droppedOn = target.Name(); });
        // Far fewer Row objects than records are wanted, so a row is bound again for other
        // records. Whatever depends on the record, the click handler included, must be set anew on
        // each call.
        list.Show(kLongList, [this](Row& row, int index) {
            row.name.SetText(Localization::Format("Kit.Row", index));
            row.wage.SetText(Utils::GetFormattedCurrency(1'350));
            row.OnClick([this, index] { tappedRow = index; });
        });
    }

    Dropdown dropdown = Find("dropdown");
    TabBar tabs = Find("tabs");
    ::Toggle toggle = Find("toggle");
    Slider slider = Find("slider");
    Input input = Find("input");
    Stepper stepper = Find("stepper");
    ManagedScrollList<Row> list = Find("list");
    // Set before the constructor's body runs, so the first ShowWage reads 0 and shows the bare
    // weekly wage.
    int steps = 0;

    // The wage is reckoned afresh from the steps: three steps up give 1,100 + 3 * 50 = 1,250.
    void ShowWage() const { stepper.SetText(Utils::GetFormattedCurrency(kWeeklyWage + steps * kWageStep)); }
    // No row has index -1, so a tap that never arrived cannot pass for one on row 0.
    int tappedRow = -1;
    std::string droppedOn;
};

class KitDialog : public BasePanel {
public:
    KitDialog() : BasePanel("kit/SheetDialog")
    {
        // Whoever speaks shows his face; this one is a fixed manager's, so that every run pictures the same man.
        constexpr AvatarSeed kManager{._ageID = 1,
                                      ._faceID = 5,
                                      ._skinColorID = 2,
                                      ._hairStyleID = 12,
                                      ._facialHairID = 2,
                                      ._hairColorID = 3,
                                      ._accessoryID = AvatarSeed::kNoAccessory,
                                      ._clothesID = 1};
        Avatar(Find("portrait")).SetFromSeed(kManager.GetSeed());
        Text(Find("role")).SetText(Localization::Text("Manager"));
        Text(Find("name")).SetText("G.Hallam");
        Text(Find("words")).Reveal(Localization::Text("Kit.Speech"), 70);
    }
};

const Journey kControls([](Tour& tour) {
    // The sheet is the developers' and never offered in the game. It is worked before any career exists, so that
    // none of its sample figures can be read as a career's.
    tour.EnterScene(SceneID::UserCreation);
    PanelManager::Instance().Add<KitSheet>(Groups::Pages);
    PanelManager::Instance().Add<KitDialog>(Groups::PopUps);
    Panel<KitSheet>().BringIn();
    tour.Settle();
    // The reference is held to the end, as the checks read the sheet's own fields and controls.
    KitSheet& sheet = tour.Expect<KitSheet>();

    tour.Choose("dropdown", 3);
    tour.Choose("tabs", 2);
    tour.Tap("toggle");
    tour.Slide("slider", 1);
    tour.Type("input", "Müller");
    tour.Tap("stepper/more");
    tour.Drag(tour.Find("from"), tour.Find("to"));
    tour.Require(sheet.dropdown.GetSelected() == 3 && sheet.tabs.GetSelected() == 2, "the choices are made");
    // The slider is dragged to its end by a gesture, so a value just short of 1 is accepted.
    tour.Require(sheet.toggle.IsOn() && sheet.slider.GetValue() > 0.95f && sheet.steps == 1, "the values are set");
    tour.Require(sheet.input.GetText() == "Müller", "the name is typed");
    tour.Require(sheet.droppedOn == "to", "the marker is dropped");

    // Taken before any scrolling, as the measure for the last check on the list: with 10 rows at
    // the top, up to 24 may exist afterwards.
    const int rowsAtTheTop = sheet.list.Count();
    Robot::ScrollIntoView(sheet.list);
    // Jumps to 0, 997, 1,994 and so on up to 19,940, which makes 21 jumps, each followed by a
    // swipe.
    for (int index = 0; index < kLongList; index += 997) {
        sheet.list.ScrollTo(index);
        Robot::Swipe(sheet.list, {0, -100});
    }
    tour.Wait(2);
    sheet.list.ScrollTo(kLongList - 1);
    tour.Settle();
    tour.TapRow("list", kLongList - 1);
    tour.Require(sheet.tappedRow == kLongList - 1, "a reused row answers for its new record");
    tour.Require(sheet.list.Count() <= 2 * rowsAtTheTop + 4, "a long list keeps to a few rows");
    tour.Picture("KitSheet-used");

    Panel<KitDialog>().BringIn();
    tour.Settle();
    tour.Back();
    tour.Require(tour.Showing<KitSheet>(), "the back key closes the pop-up and nothing else");
});

/// A layout that lacks something which its class needs fails as the panel is made.
const Journey kEveryLayout([](Tour& tour) {
    tour.StartCareer();
    for (const SceneID scene : {SceneID::Hub, SceneID::Unemployment, SceneID::Stadium, SceneID::UserCreation}) {
        tour.EnterScene(scene);
        // Only the call matters, and what it returns is dropped: asking for the panel gets it
        // made.
        for (PanelSlot& slot : PanelManager::Instance().Slots())
            slot.Panel();
    }
});

} // namespace

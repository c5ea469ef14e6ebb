// What the game says when it cannot start: another copy has its data folder, or one of its own files is damaged.

#include "game/core/DataManager.h"
#include "screens/career/TitleQuestions.h"
#include "tour/Tour.h"

namespace {

void ExpectRefusal(Tour& tour, DataManager::Refusal refusal)
{
    const std::string detail = refusal.detail;
    tour.Refuse(std::move(refusal));
    tour.Expect<CannotStartPopUp>();
    tour.Require(tour.Sees(detail), "it says where");
    tour.Require(!tour.FindOptional("decline") && tour.FindOptional("confirm"), "its one way is out");
}

const Journey kRefusals([](Tour& tour) {
    // The refusal is first seen for a damaged file of the game's own, then for a data folder that is in use.
    ExpectRefusal(tour, {"Start.Reinstall", "Start.ReinstallAbout", "HonoursRoll.zef"});
    ExpectRefusal(tour, {"Start.InUse", "Start.InUseAbout", "/home/alex/.local/share/touchline"});
    tour.Picture("FolderInUse");
    tour.Begin();
    tour.WaitUntil([&] { return tour.Front() != nullptr && !tour.Showing<CannotStartPopUp>(); }, "a normal start");
});

} // namespace

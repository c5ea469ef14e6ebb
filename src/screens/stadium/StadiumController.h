#pragma once

#include "engine/SolidCanvas.h"
#include "screens/stadium/Sites.h"

class Club;

/// The 3D view of the user's grounds: which level of each building stands there, and where the builders are.
class StadiumController {
public:
    /// `view` is a stadium/GroundsView.
    explicit StadiumController(const Node& view);

    // Tiers and levels count from 1.
    void SetStadiumLevel(int tier, int seating);
    void SetSeatingLevel(int seating);
    int LevelShown(FocusTarget building) const;

    /// Every building as it really is, with fences wherever a job is running.
    void ResetDisplays();
    // These two are about the building in focus.
    void ResetActiveDisplay();
    void PreviewNextRank();

    /// Moves the camera, and rebuilds the models if they have changed.
    void Update(float seconds);

    /// A picture of one building on its own, as the club has it.
    static void Portray(const SolidCanvas& canvas, const Club& club, FocusTarget building);

    CameraController _camCont;

private:
    struct StadiumArea {
        int level = 1;
        int seating = 1;
        bool fenced = false;
        /// The seating tiers that a running job leads from and to.
        int seatingWorksFrom = 0, seatingWorksTo = 0;

        bool operator==(const StadiumArea&) const = default;
    };
    using Areas = std::array<StadiumArea, std::size(kSites)>;

    static StadiumArea RealArea(const Club& club, const Site& site);
    static void Build(const ModelKit& kit, const Site& site, const StadiumArea& area, const Livery& livery);
    void UpdateFocusTargets();
    void Rebuild();
    CameraController::Input TakeInput() const;

    Node _view;
    SolidCanvas _canvas;
    Livery _livery;
    Solid _town;
    Areas _areas;
    std::optional<Areas> _built;
};

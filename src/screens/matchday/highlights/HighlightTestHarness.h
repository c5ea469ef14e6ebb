#pragma once

#include "base/Routine.h"
#include "engine/MeshCanvas.h"
#include "screens/matchday/highlights/HighlightsDB.h"
#include "screens/matchday/highlights/KytVisual.h"

/// Plays highlights without a match, for whoever works on them. No screen of the game opens it: run
/// `touchline-highlights`.
class HighlightTestHarness {
public:
    /// Covers the item, and starts on a highlight at once.
    explicit HighlightTestHarness(const Node& holder);
    HighlightTestHarness(const HighlightTestHarness&) = delete;
    ~HighlightTestHarness() { _root.Destroy(); }

    bool IsPlaying() const { return _camera.active; }

private:
    void Start();
    void BuildScene(KytData::EWeather weather, KytData::EPitch pitch);
    void SetUpTeams();
    void Create(KytData::EWeather weather, KytData::EHair hair);
    void ShutDown();
    std::vector<HighlightsDB::THDBEntry> Goals(int action) const;
    void Play(const std::vector<HighlightsDB::THDBEntry>& entries);
    Routine Run();

    Node _root;
    MeshCanvas _canvas{_root.Find("canvas")};
    MeshCamera _camera;
    RandomSource _random;
    HighlightsDB tDB = HighlightsDB::Load();
    std::optional<KytVisual> tKytVisual;
    RoutineOwner _routines;
};

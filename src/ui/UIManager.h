#pragma once

#include "base/Routine.h"
#include "engine/Node.h"

/// Counts the scene's running animations that want input held back. It disables nothing by itself: whoever cares asks.
class UIManager {
public:
    explicit UIManager(Node interfaceLayer) : _layer(std::move(interfaceLayer)) {}
    static UIManager& Instance();

    void LockInput() { ++m_inputLockCount; }
    void UnlockInput() { m_inputLockCount = std::max(m_inputLockCount - 1, 0); }
    void UnlockInput(float delay) { _routines.Start(UnlockAfter(delay)); }
    void UnlockAll() { m_inputLockCount = 0; }
    bool InputLocked() const { return m_inputLockCount > 0; }

    void Hide() const { _layer.SetOpacity(0); }
    void Show() const { _layer.SetOpacity(1); }

private:
    Routine UnlockAfter(float delay)
    {
        co_await Seconds(delay);
        UnlockInput();
    }

    Node _layer;
    int m_inputLockCount = 0;
    RoutineOwner _routines;
};

/*
 * Shows the plain loading text at first, then replaces it with each progress line that DataManager
 * reports while a game loads.
 */
#pragma once

#include "game/core/DataManager.h"
#include "text/ScriptLocalization.h"
#include "ui/BasePanel.h"

/// What is seen between two scenes.
class LoadingPanel : public BasePanel {
public:
    LoadingPanel() : BasePanel("career/Loading")
    {
        _progress.SetText(ScriptLocalization::LoadingPlain());
        Listen(DataManager::Instance().LoadProgress, [this](const std::string& line) { _progress.SetText(line); });
    }

private:
    Text _progress = Find("progress");
};

/*
 * Lets a test drive a scene by hand, frame by frame, in one window that the process makes once and
 * keeps, so window state such as orientation carries over between tests.
 */
#pragma once

#include "engine/Window.h"
#include "support/DeviceTest.h"
#include "ui/PanelManager.h"

/// An empty scene in a window that is never seen, stepped by hand.
class SceneTest : public DeviceTest {
protected:
    static Window& TheWindow()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", true);
        setenv("QT_QUICK_BACKEND", "software", true);
        static auto* window = new Window({.layoutFolder = Platform::PackageFolder() + "/layouts",
                                          .translate = [](std::string_view key) { return Localization::Text(key); },
                                          .stepped = true});
        return *window;
    }

    void Step(float seconds)
    {
        // Set anew on each call, because the window outlives the fixture whose scene this
        // captures.
        TheWindow().onFrame = [this](float frame) {
            Scheduler::Step(frame);
            scene.Update(frame);
        };
        // At least one frame runs, even for zero seconds, and a part frame counts whole: 0.05
        // gives three.
        do
            TheWindow().Step(kFrame);
        while ((seconds -= kFrame) > 0);
    }

    static constexpr float kFrame = 0.02f;
    PanelManager scene{SceneID::Hub, TheWindow().Stage()};
};

#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "game/Presenter.h"

#include <string>

/// The way between the main scenes: it lets the running day end, saves the career and goes on to its target.
class LoadingScene {
public:
    static inline SceneID s_nextScene = SceneID::Hub;
    /// True as each save of the career that the player waits for begins, false as it ends: on the way to a scene, as a
    /// match day closes, and behind the saving notice.
    static inline Event<bool> Saving;

    /// Sets the target and changes to the loading scene.
    static void GoTo(SceneID target);
    /// What the loading scene does. After a failed save it opens `Screen::SaveFailed` and waits for an answer.
    static Routine Run();

    // The two answers to a failed save.
    static void RetrySave() { s_answer = Answer::Retry; }
    static void ContinueUnsaved() { s_answer = Answer::Continue; }

    /// In the present layout; empty for `PostLogin`, which is no scene.
    static std::string GetSceneName(SceneID scene);

private:
    enum class Answer { None, Retry, Continue };

    static Routine Save();
    static void Enter(SceneID scene);

    static inline Answer s_answer = Answer::None;
};

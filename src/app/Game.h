#pragma once

#include "engine/Window.h"
#include "game/core/DataManager.h"
#include "server/HttpServer.h"
#include "ui/PanelManager.h"

/// The running program: the window, and in it one scene after another. A device must have been installed.
class Game {
public:
    explicit Game(bool stepped);
    ~Game();

    /// Starts from the first scene, with no career loaded.
    void Begin();
    /// Shows only why the game cannot start, and leaves when the player has read it. Touches no data folder.
    void Refuse(DataManager::Refusal refusal);
    /// Replaces the scene at once. Game code asks through `Presenter::LoadScene` instead.
    void EnterScene(SceneID scene);
    /// Leaves the window without a scene, so that the rules can be run with nobody watching.
    void LeaveScene() { _scene.reset(); }

    Window& GetWindow() { return _window; }

private:
    void Frame(float seconds);
    void ConnectOnline();
    void KeepReminders();
    void ShareClubColours();
    void Recover(const std::exception& error);

    Window _window;
    std::unique_ptr<PanelManager> _scene;
    std::unique_ptr<HttpServer> _ownService;
    RoutineOwner _routines;
    std::string _clubColours;
    std::vector<Connection> _connections;
};

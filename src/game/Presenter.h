#pragma once

#include "game/SceneID.h"
#include "game/Screen.h"
#include "game/Sfx.h"

#include <memory>
#include <string>

class Club;
class Mail;
class Player;
class Staff;

/// A screen, and whatever it is to be about.
struct ScreenRequest {
    Screen screen;
    Player* player = nullptr;
    Staff* staff = nullptr;
    Club* club = nullptr;
    int value = -1;
    int value2 = -1;
    std::string text{};
    std::shared_ptr<Mail> mail{}; ///< The mail whose business the screen carries on.
};

/// All that the rules ask of whoever shows the game: the scene's panel manager, or the automatic player when there
/// is no window. This base class shows nothing, like a scene with no screens.
class Presenter {
public:
    virtual ~Presenter();

    static Presenter& Current();

    /// Makes this the current presenter, until another takes over or it is destroyed.
    void Install();

    /// Whether the present scene holds the screen at all.
    virtual bool Has(Screen) const { return false; }
    virtual bool IsShowing(Screen) const { return false; }
    virtual bool IsPopUpActive() const { return false; }

    /// False when the scene lacks the screen.
    virtual bool Open(const ScreenRequest&) { return false; }
    virtual void Close(Screen) {}

    virtual SceneID CurrentScene() const { return SceneID::Hub; }
    /// Replaces the scene, at the earliest when the running frame has ended.
    virtual void LoadScene(SceneID) {}

    /// A short notice that goes by itself, or stays until `DismissProcessingMessage` when it is to wait.
    virtual void ShowNotification(const std::string& /*title*/, const std::string& /*text*/, bool /*waitForDismiss*/) {}
    virtual void DismissProcessingMessage() {}

    /// Shows the saving notice, which saves the game once it is on screen.
    virtual void DoNotifiedSave() {}
    virtual bool WaitingForNotifiedSave() const { return false; }
    /// Whether the notice that the game was saved is on screen. It tells of the day the save was made.
    virtual bool ShowsSavedNotice() const { return false; }
    /// Takes it down, and forgets one that waits for its turn.
    virtual void EndSavedNotice() {}

    virtual void SetOrientation(bool /*landscape*/) {}
    virtual void KeepScreenAwake(bool) {}

    virtual void EnableNavButtons(bool) {}
    virtual void PlaySound(SFX) {}
    virtual bool IsSoundPlaying(SFX) const { return false; }
    /// Hands an address to the system browser.
    virtual void OpenLink(const std::string& /*address*/) {}
};

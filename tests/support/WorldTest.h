#pragma once

#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "support/DeviceTest.h"

#include <set>

/// Notes what the game asks to have shown. It has no screens until a test gives it some, so messages stay queued.
class RecordingPresenter : public Presenter {
public:
    bool Has(Screen screen) const override { return screens.contains(screen); }
    bool Open(const ScreenRequest& request) override;
    SceneID CurrentScene() const override { return scene; }
    void LoadScene(SceneID next) override { scene = next; }

    bool WasAskedFor(Screen screen) const;

    std::set<Screen> screens;
    std::vector<ScreenRequest> requests;
    SceneID scene = SceneID::Startup;
};

/// The game with nothing loaded.
class GameTest : public DeviceTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Steps frames until the condition holds, and throws if it never does.
    static void RunUntil(const std::function<bool()>& done);

    /// Loads the slot, or the starting world if it is empty.
    void Load(int slot = 1, int dataSet = 1);

    /// The starting world on 7 June 2022, with a user who has no club yet.
    void StartCareer(int dataSet = 1);
    void SaveAndReload();

    /// A club of the starting world by its strength in its division, 1 being the strongest.
    static Club& ClubIn(Country country, int tier, int rank = 1);

    /// By default at a middling club of England's fourth tier. The welcome messages and mails are cleared away.
    Club& TakeJob(ZEFUser::UserRole role = ZEFUser::UserRole::Director, Club* club = nullptr);

    /// Runs the real day loop. Mails are thrown away unanswered and the user's matches are played unwatched.
    /// The season's end moves the calendar by several days at once.
    void AdvanceDays(int days);
    void AdvanceTo(Date date);

    RecordingPresenter presenter;
};

/// A new career in the starting world.
class WorldTest : public GameTest {
protected:
    WorldTest() { StartCareer(); }
};

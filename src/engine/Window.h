#pragma once

#include "base/Event.h"
#include "engine/Node.h"

#include <memory>

/// The game's one window. It draws the layouts, collects input and calls the game once a frame.
class Window {
public:
    struct Options {
        std::string title;
        std::string layoutFolder;
        /// Answers `qsTr("Key")` in the layouts.
        std::function<std::string(std::string_view key)> translate;
        /// Time stands still and nothing is drawn except through `Step` and `Capture`.
        bool stepped = false;
    };

    explicit Window(Options options);
    ~Window();
    static Window& Instance();

    /// What a frame does, given its length in seconds.
    std::function<void(float)> onFrame;
    /// Hears of an exception that escaped a frame or a handler. Without it, `Step` throws the exception on.
    std::function<void(const std::exception&)> onError;
    /// A complaint of the layout engine, such as a broken binding.
    Event<const std::string&> LayoutWarning;

    /// Steps at 60 Hz until the window closes.
    int Run();
    void Step(float seconds);
    void Quit();
    bool HasQuit() const;
    /// From now on SIGTERM and SIGINT close the window at its next frame, as its close button would, also when they
    /// come before it runs. A second one ends the program at once.
    static void QuitOnSignals();

    /// What scenes are built on, measured in design units whatever the window's size.
    Node Stage() const;
    /// Sets a property of kit/Root.qml, through which every layout sees it.
    void Share(const char* name, const Value& value);
    /// Looks every `qsTr` up again.
    void Retranslate();

    /// Gives the window the design size of that orientation.
    void SetLandscape(bool landscape);
    bool IsPortrait() const;
    void Resize(int width, int height);
    /// The window and the display that it is on, in pixels.
    Vec2 Size() const;
    Vec2 ScreenSize() const;
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    void SetIcon(const std::string& svg);

    /// Input since the last frame. Taking the back key hides it from everybody else.
    bool TakeBackKey();
    bool PointerWasPressed() const;
    /// Where the pointer last went down, in the window's coordinates.
    Vec2 LastPress() const;

    /// Draws the window, and writes the picture as a PNG file unless the path is empty. False when that fails.
    bool Capture(const std::string& path);

    /// Opens a web or mail address in the device's own program.
    static void OpenLink(const std::string& address);
    static void CopyText(const std::string& text);

    struct Parts;

private:
    std::unique_ptr<Parts> _parts;
};

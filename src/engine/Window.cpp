/*
 * Puts the game on one Qt Quick window: starts Qt, loads layouts, and feeds time and input to
 * `onFrame`. Everything lives in one `Parts`, which the free functions at the end reach through
 * `s_parts`, so a `Window` must exist while they are used. The event filter gathers input between
 * frames; `Step` lets the frame read it and then clears it. What guarded work throws is parked in
 * `Parts` and comes out at the end of a `Step`.
 */
#include "engine/Window.h"

#include "base/DebugLog.h"
#include "base/Log.h"
#include "engine/CompiledLayouts.h"
#include "engine/PictureProvider.h"
#include "engine/QtBridge.h"
#include "engine/Widgets.h"

#include <QAnimationDriver>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <cstdlib>

namespace {

constexpr QSize kLandscape(1280, 720);
constexpr QSize kPortrait(405, 800);
constexpr int kFrameMilliseconds = 16;
constexpr float kLongestFrame = 0.1f; // After a stall, play on instead of jumping ahead.
/// Longer than a page's slide, and shorter than anybody takes to read what it shows.
constexpr float kTidyAfterSeconds = 0.25f;

// Both are set by the constructor and cleared last in the destructor, so they are null while
// `Parts` is being built.
Window* s_window = nullptr;
Window::Parts* s_parts = nullptr;

/// The signal that asks the game to end, or 0. A handler may do no more than note it; the next frame ends the game.
volatile std::sig_atomic_t s_quitSignal = 0;
constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

void NoteQuitSignal(int signal)
{
    s_quitSignal = signal;
}

// Serves translations from `lookUp`. A context such as "QFileDialog", a Q and then a capital, is
// taken as Qt's own and gets a null string, which leaves the text untranslated; "Quests" would go
// to `lookUp`.
class TermTranslator : public QTranslator {
public:
    std::function<std::string(std::string_view)> lookUp;

    // A translator with no file loaded counts as empty by default, and Qt would not announce it
    // when it is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        const bool qtsOwn = context[0] == 'Q' && std::isupper(context[1]);
        return qtsOwn ? QString() : ToQt(lookUp(key));
    }
};

// An animation clock that moves only when `Advance` is called, so that animations keep step with
// the frames.
class SteppedAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return static_cast<qint64>(_milliseconds); }
    void Advance(float seconds)
    {
        if (!isRunning())
            return;
        // Kept as a double: a frame of 1/60 s is 16.67 ms, and whole milliseconds would lose the
        // rest each time.
        _milliseconds += seconds * 1000;
        advanceAnimation();
    }

private:
    void start() override
    {
        // `elapsed` counts from the latest start, so the time of an earlier run must not carry
        // over.
        _milliseconds = 0;
        QAnimationDriver::start();
    }

    double _milliseconds = 0;
};

// Filters the window's events before the window handles them. `Step` resets the flags for the back
// key, the press and the drawing request; `lastPress` and `pointerHeld` last beyond the frame.
class InputWatcher : public QObject {
public:
    bool backKey = false;
    bool pointerPressed = false;
    /// Where it last went down, in the window's coordinates.
    QPointF lastPress;
    /// A finger or button is down, as in a drag that may rest a while before it moves on.
    bool pointerHeld = false;
    // Swallows the window's update requests, so that it does not draw by itself in stepped mode.
    bool skipDrawing = false;
    /// The window has asked to draw since the last frame.
    bool askedToDraw = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
            pointerPressed = pointerHeld = true;
            if (auto& pointer = *static_cast<QPointerEvent*>(event); pointer.pointCount() > 0)
                lastPress = pointer.point(0).scenePosition();
            TapGuard::NotePress();
        }
        // Letting go of one mouse button while another is down still counts as holding.
        if (event->type() == QEvent::MouseButtonRelease)
            pointerHeld = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel)
            pointerHeld = false;
        // Noted even when the request is swallowed below, so that `Step` can tell stillness in
        // stepped mode too.
        if (event->type() == QEvent::UpdateRequest)
            askedToDraw = true;
        if (event->type() == QEvent::KeyRelease) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            // A key held down sends repeated releases, and only the real one counts. The `|=`
            // keeps a release that came earlier in the same frame.
            backKey |= !key.isAutoRepeat() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back);
        }
        return skipDrawing && event->type() == QEvent::UpdateRequest;
    }
};

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Critical and fatal messages are logged as warnings too. Those that seem to concern layouts
    // are also raised as `LayoutWarning`, once there is a window.
    const std::string text = message.toStdString();
    if (type == QtDebugMsg)
        return Log::Debug(text);
    if (type == QtInfoMsg)
        return Log::Info(text);
    Log::Warning(text);
    if (s_window && (message.contains(".qml") || message.contains("QML") || message.contains("Layout")))
        s_window->LayoutWarning(text);
}

/// Before Qt starts: where the layouts are kept compiled.
void KeepCompiledLayoutsApart(const std::string& layoutFolder)
{
    // The first variable that is set and not empty wins. With XDG_CACHE_HOME=/c the base is
    // /c/touchline/qmlcache; with none of the three, Qt's default place is left alone.
    std::filesystem::path base;
    if (const char* chosen = std::getenv("QML_DISK_CACHE_PATH"); chosen && *chosen)
        base = chosen;
    else if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        base = std::filesystem::path(cache) / "touchline" / "qmlcache";
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".cache" / "touchline" / "qmlcache";
    else
        return;
    qputenv("QML_DISK_CACHE_PATH", QByteArray::fromStdString(CompiledLayoutsFolder(layoutFolder, base).string()));
}

std::unique_ptr<QGuiApplication> StartQt()
{
    // Static because `QGuiApplication` keeps references to the count and the arguments for as long
    // as it lives.
    static char name[] = "touchline";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    qInstallMessageHandler(OnQtMessage);
    qputenv("QSG_RENDER_LOOP", "basic"); // Everything stays on the game's one thread.
    QSurfaceFormat format;
    format.setVersion(3, 0); // The least that Qt Quick 3D draws with.
    QSurfaceFormat::setDefaultFormat(format);
    auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    QGuiApplication::setFont(QFont("Inter"));
    return application;
}

/// When the window turns, Qt 6.4 leaves some nested layouts as they were. A change of direction makes one start afresh.
void Rearrange(QQuickItem& item)
{
    // Children first, then the item itself. Setting a direction to the value it has changes
    // nothing, so it is flipped and put back: left-to-right becomes right-to-left and then
    // left-to-right again.
    for (QQuickItem* child : item.childItems())
        Rearrange(*child);
    if (item.inherits("QQuickGridLayoutBase")) {
        const QVariant direction = item.property("layoutDirection");
        item.setProperty("layoutDirection", direction.toInt() == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
        item.setProperty("layoutDirection", direction);
    }
}

} // namespace

// The order of the members matters, as they are destroyed from the last to the first: the window
// and the components go before the engine, the engine before the translator and the pictures, and
// the application last.
struct Window::Parts {
    std::unique_ptr<QGuiApplication> application = StartQt();
    /// Outlives the items that show its pictures.
    PictureProvider pictures;
    TermTranslator translator;
    InputWatcher input;
    QQmlPropertyMap shared;
    QQmlEngine engine;
    // One component for each layout name, made at its first use. A map leaves its entries in
    // place, so a reference to one stays valid when others are added.
    std::map<std::string, QQmlComponent, std::less<>> layouts;
    QQuickWindow window;
    std::unique_ptr<SteppedAnimations> animations;
    Node root;
    std::string layoutFolder;
    // The first exception caught by `RunGuarded` since `Step` last passed one on.
    std::exception_ptr error;
    bool hasQuit = false;
    bool hasTurned = false;
    /// The layouts' script garbage is collected while the player reads a page, not in the middle of opening the next:
    /// once layouts have been made or let go, and then nothing has been touched, made, moved or drawn for a while.
    bool untidy = false;
    float stillSeconds = 0;

    /// The stage is at least the design size, and is scaled to cover the window.
    void FitStage()
    {
        // A square window counts as landscape.
        const bool portrait = window.height() > window.width();
        const QSizeF design = portrait ? kPortrait : kLandscape;
        // A 1920x1200 window gives min(1.5, 1.67) = 1.5 and a stage of 1280x800: one side has the
        // design size, the other may be longer. The floor of 0.1 keeps a window of no size from
        // causing a division by zero.
        const qreal scale = std::max(0.1, std::min(window.width() / design.width(), window.height() / design.height()));
        // Remembered until the next `Step`, which rearranges the layouts. Turning back before then
        // does not clear it.
        hasTurned |= shared.value("portrait").toBool() != portrait;
        shared.insert("portrait", portrait);
        shared.insert("pixelRatio", scale * window.devicePixelRatio());
        if (QQuickItem* item = root.Item()) {
            item->setScale(scale);
            item->setSize(QSizeF(window.size()) / scale);
        }
    }
};

// The comma sets the cache path first, since making `Parts` starts Qt.
Window::Window(Options options) : _parts((KeepCompiledLayoutsApart(options.layoutFolder), std::make_unique<Parts>()))
{
    s_window = this;
    // Must be set before the first layout is loaded, because `CreateFromLayout` works through it.
    s_parts = _parts.get();
    Parts& parts = *_parts;
    parts.layoutFolder = std::move(options.layoutFolder);
    parts.translator.lookUp = std::move(options.translate);
    QCoreApplication::installTranslator(&parts.translator);
    qmlRegisterType<PictureItem>("Touchline", 1, 0, "Picture");
    parts.engine.rootContext()->setContextProperty("Stage", &parts.shared);

    parts.window.setTitle(ToQt(options.title));
    parts.window.resize(kLandscape);
    parts.window.installEventFilter(&parts.input);
    // Called before loading, so that layouts find `portrait` and `pixelRatio` as they are made,
    // and again afterwards to scale and size the new root.
    parts.FitStage();
    parts.root = Node(parts.window.contentItem()).Load("kit/Root", false);
    parts.FitStage();
    for (const auto signal : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(&parts.window, signal, &parts.window, [&parts] { parts.FitStage(); });

    if (options.stepped) {
        parts.input.skipDrawing = true;
        parts.animations = std::make_unique<SteppedAnimations>();
        parts.animations->install();
        parts.window.show();
    }
}

Window::~Window()
{
    // The layouts go first, while the engine and `s_parts` are still there for whatever runs as
    // they are destroyed.
    delete _parts->root.Item();
    _parts.reset();
    s_window = nullptr;
    s_parts = nullptr;
}

Window& Window::Instance()
{
    if (!s_window)
        throw std::logic_error("There is no window");
    return *s_window;
}

int Window::Run()
{
    QElapsedTimer clock;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Taking the signal also resets it. The frame that finds one quits without stepping.
        if (const int signal = std::exchange(s_quitSignal, 0)) {
            Log::Info("Quitting on signal {0}", signal);
            return Quit();
        }
        Step(std::min(clock.restart() / 1000.0f, kLongestFrame));
    });
    // A first frame of no length lets the game put something on the stage before the window
    // appears.
    Step(0);
    _parts->window.show();
    clock.start();
    timer.start(kFrameMilliseconds);
    return QGuiApplication::exec();
}

void Window::Step(float seconds)
{
    Parts& parts = *_parts;
    if (parts.animations) {
        // Nobody need be running Qt's event loop in stepped mode, so events are handled here.
        // Deferred deletions are sent by name, because `processEvents` alone can leave them
        // waiting.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        parts.animations->Advance(seconds);
    }

    if (std::exchange(parts.hasTurned, false))
        Rearrange(*parts.window.contentItem());

    // An open drop-down list takes the back key before any screen.
    if (parts.root.GetBool("picking") && TakeBackKey())
        parts.root.Call("closePicker");
    // Only the stepped driver is asked; otherwise movement is noticed by the window's requests to
    // draw.
    const bool moving = parts.animations && parts.animations->isRunning();
    const bool still = !std::exchange(parts.input.askedToDraw, false) && !moving && !parts.input.pointerPressed &&
                       !parts.input.pointerHeld;
    // Counted before `onFrame`, so that a layout made in it sets the count back to 0. At 0.016 s a
    // frame, the 16th still frame in a row passes `kTidyAfterSeconds`.
    parts.stillSeconds = still ? parts.stillSeconds + seconds : 0;
    if (onFrame)
        RunGuarded([&] { onFrame(seconds); });
    // Cleared only after `onFrame`, which is where the game reads them.
    parts.input.backKey = parts.input.pointerPressed = false;
    if (parts.untidy && parts.stillSeconds >= kTidyAfterSeconds) {
        parts.untidy = false;
        parts.engine.collectGarbage();
    }

    try {
        // Taken out before it is thrown, so that it is reported once. It may come from this frame
        // or from a handler that ran since the last one.
        if (const std::exception_ptr error = std::exchange(parts.error, nullptr))
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        if (!onError)
            throw;
        onError(error);
    }
}

void Window::Quit()
{
    _parts->hasQuit = true;
    // In stepped mode there is no loop to end; whoever calls `Step` has to watch `HasQuit`.
    if (!_parts->animations)
        QCoreApplication::quit();
}

void Window::QuitOnSignals()
{
    struct sigaction noting {};
    noting.sa_handler = NoteQuitSignal;
    // Puts back the default action once the signal has come. This goes for each signal by itself:
    // a second SIGTERM ends the program, but a first SIGINT after a SIGTERM is only noted.
    noting.sa_flags = SA_RESETHAND;
    sigemptyset(&noting.sa_mask);
    // A signal that whoever started the game has chosen to ignore, as a shell does for its background work, stays so.
    for (const int signal : kQuitSignals) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &noting, nullptr);
    }
}

bool Window::HasQuit() const
{
    return _parts->hasQuit;
}

Node Window::Stage() const
{
    return _parts->root.Find("stage");
}

void Window::Share(const char* name, const Value& value)
{
    _parts->root.Set(name, value);
}

void Window::Retranslate()
{
    _parts->engine.retranslate();
}

void Window::SetLandscape(bool landscape)
{
    const QSize design = landscape ? kLandscape : kPortrait;
    const QSize room = _parts->window.screen()->availableSize();
    // Stepped windows take the design size whatever the screen. Otherwise, with room for 1280x680,
    // landscape is too tall and is scaled into 92% of the room, 1178x626, which gives 1112x626.
    const bool fits = _parts->animations || design.boundedTo(room) == design;
    const QSize size = fits ? design : design.scaled(room * 0.92, Qt::KeepAspectRatio);
    Resize(size.width(), size.height());
}

bool Window::IsPortrait() const
{
    return _parts->shared.value("portrait").toBool();
}

void Window::Resize(int width, int height)
{
    if (IsFullScreen())
        SetFullScreen(false);
    _parts->window.resize(width, height);
    // Fits the stage to the size known now. If the platform changes it later, the signals
    // connected in the constructor fit it again.
    _parts->FitStage();
}

Vec2 Window::Size() const
{
    return {static_cast<float>(_parts->window.width()), static_cast<float>(_parts->window.height())};
}

Vec2 Window::ScreenSize() const
{
    const QSize size = _parts->window.screen()->size();
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

void Window::SetFullScreen(bool fullScreen)
{
    _parts->window.setVisibility(fullScreen ? QWindow::FullScreen : QWindow::Windowed);
}

bool Window::IsFullScreen() const
{
    return _parts->window.visibility() == QWindow::FullScreen;
}

void Window::SetIcon(const std::string& svg)
{
    _parts->window.setIcon(QPixmap::fromImage(QImage::fromData(QByteArray::fromStdString(svg), "svg")));
}

bool Window::TakeBackKey()
{
    return std::exchange(_parts->input.backKey, false);
}

bool Window::PointerWasPressed() const
{
    return _parts->input.pointerPressed;
}

Vec2 Window::LastPress() const
{
    const QPointF at = _parts->input.lastPress;
    return {static_cast<float>(at.x()), static_cast<float>(at.y())};
}

bool Window::Capture(const std::string& path)
{
    // Draws at once and not through an update request, so it works while `skipDrawing` is set.
    const QImage picture = _parts->window.grabWindow();
    return path.empty() || picture.save(ToQt(path), "PNG");
}

void Window::OpenLink(const std::string& address)
{
    const QUrl url(ToQt(address));
    // Any other scheme, or none, is silently ignored. `QUrl` puts the scheme in lower case, so
    // "HTTPS:" passes too.
    if (QStringList{"http", "https", "mailto"}.contains(url.scheme()))
        QDesktopServices::openUrl(url);
}

void Window::CopyText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(ToQt(text));
}

QQmlEngine& LayoutEngine()
{
    return s_parts->engine;
}

PictureProvider& ThePictures()
{
    return s_parts->pictures;
}

QQuickWindow& QuickWindow()
{
    return s_parts->window;
}

QObject* CreateFromLayout(std::string_view layout, QQuickItem* parent)
{
    const QUrl file = QUrl::fromLocalFile(ToQt(s_parts->layoutFolder + "/" + std::string(layout) + ".qml"));
    // A layout that failed to load stays in the map as well, so asking again throws the same error
    // without reading the file anew.
    QQmlComponent& component = s_parts->layouts.try_emplace(std::string(layout), &s_parts->engine, file).first->second;
    auto* item =
        qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(LayoutEngine().rootContext()) : nullptr);
    if (!item)
        throw LayoutError(component.errorString().toStdString());
    // The first call makes the parent own the item, the second puts it on screen. Both come before
    // `completeCreate`, so that the layout's completion handlers already find their parent.
    item->setParent(parent);
    item->setParentItem(parent);
    component.completeCreate();
    NoteLayoutsChanged();
    return item;
}

void NoteLayoutsChanged()
{
    // May be called when there is no window, and then does nothing.
    if (s_parts) {
        s_parts->untidy = true;
        s_parts->stillSeconds = 0;
    }
}

void RunGuarded(const std::function<void()>& work)
{
    // Keeps exceptions from passing through Qt's event handling. Only the first is kept until
    // `Step` hands it on; later ones are dropped.
    try {
        work();
    } catch (...) {
        if (!s_parts->error)
            s_parts->error = std::current_exception();
    }
}

/*
 * Checks when the layout engine's garbage is collected: after layouts have changed, and once the
 * window has been still for a while with no finger down. Each test drops a script object that
 * nothing refers to, lets time pass with Step, and sees from a QPointer, which turns null on
 * deletion, whether a collection has run.
 */
#include "engine/QtBridge.h"
#include "ui/SceneTest.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {

using Garbage = SceneTest;

/// A script object that nothing holds any longer, and that only a collection of the layouts' garbage removes.
QPointer<QObject> Litter()
{
    // The object has no parent and belongs to the script engine; the script value made for it is
    // dropped at once, so nothing keeps it alive.
    auto* object = new QObject;
    QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
    LayoutEngine().newQObject(object);
    return object;
}

TEST_F(Garbage, IsCollectedOnceTheWindowIsStillAfterLayoutsChangeAndNeverWhileItMoves)
{
    Step(1);
    const QPointer<QObject> untouched = Litter();
    Step(1);
    EXPECT_TRUE(untouched) << "Nothing was made, so nothing is collected";

    Node spinner = scene.Root().Load("kit/Spinner");
    Step(1);
    EXPECT_TRUE(untouched) << "A spinner turns";
    spinner.Destroy();
    // A tenth of a second of stillness is too short; with the next step it comes to 0.4 seconds,
    // which is enough.
    Step(0.1f);
    EXPECT_TRUE(untouched) << "The window has been still for too short a time";
    Step(0.3f);
    EXPECT_FALSE(untouched);

    // No layout has changed since the last collection, so two still seconds do not start another.
    const QPointer<QObject> later = Litter();
    Step(2);
    EXPECT_TRUE(later) << "Garbage is collected once, not on every still frame";
}

// In a release the button is the one let go, and the set of buttons still held is empty.
void SendPointer(QEvent::Type type)
{
    const QPointF at(5, 5);
    QMouseEvent event(type, at, at, QuickWindow().mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&QuickWindow(), &event);
}

TEST_F(Garbage, WaitsWhileAFingerRestsInTheMiddleOfADrag)
{
    Step(1);
    const QPointer<QObject> litter = Litter();
    // Made and destroyed at once, the spinner calls for a collection but leaves nothing moving, so
    // the finger alone holds it back.
    scene.Root().Load("kit/Spinner").Destroy();
    SendPointer(QEvent::MouseButtonPress);
    Step(1);
    EXPECT_TRUE(litter) << "The finger is still down";
    SendPointer(QEvent::MouseButtonRelease);
    Step(0.5f);
    EXPECT_FALSE(litter);
}

} // namespace

#include "engine/QtBridge.h"
#include "ui/SceneTest.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace {

using Garbage = SceneTest;

/// A script object that nothing holds any longer, and that only a collection of the layouts' garbage removes.
QPointer<QObject> Litter()
{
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
    Step(0.1f);
    EXPECT_TRUE(untouched) << "The window has been still for too short a time";
    Step(0.3f);
    EXPECT_FALSE(untouched);

    const QPointer<QObject> later = Litter();
    Step(2);
    EXPECT_TRUE(later) << "Garbage is collected once, not on every still frame";
}

} // namespace

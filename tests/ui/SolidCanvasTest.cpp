#include "engine/SolidCanvas.h"
#include "engine/QtBridge.h"
#include "ui/NoThreads.h"
#include "ui/SceneTest.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

using SolidCanvasTest = SceneTest;

TEST_F(SolidCanvasTest, AStillViewIsDrawnEvenWhenNoThreadCanBeHad)
{
    auto* holder = new QQuickItem(QuickWindow().contentItem());
    holder->setSize({40, 40});
    {
        const SolidCanvas canvas(Node(holder), SolidCanvas::Kind::Still);
        canvas.SetCamera({.position = {0, 1, 10}});
        canvas.Show({{.a = {-2, 0, 0}, .b = {2, 0, 0}, .c = {0, 2, 0}, .colour = Colour::Rgb(0xC8102E)}});
        {
            // Qt's own painting waits for threads of its own, so only the view's asking for one goes without.
            const NoThreads none;
            for (QQuickItem* painting : holder->childItems())
                painting->ensurePolished();
        }
        EXPECT_TRUE(TheWindow().Capture({}));
    }
    delete holder;
}

} // namespace

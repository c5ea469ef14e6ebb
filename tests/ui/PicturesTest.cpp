/*
 * Checks how pictures are painted, shared, scaled and shown. A name such as "test.bar/C8102E"
 * gives the painter before the slash and what that painter receives after it.
 * PictureProvider::Begin answers at once with a shared future of the image, and PictureItem puts
 * such a picture into the window. The test painters count their calls in s_painted, which shows
 * whether a picture was painted anew or reused.
 */
#include "engine/Pictures.h"
#include "engine/PictureProvider.h"
#include "engine/QtBridge.h"
#include "ui/NoThreads.h"
#include "ui/SceneTest.h"

#include <QQuickWindow>

#include <atomic>
#include <filesystem>

namespace {

// Atomic, as a painter may run on another thread than the test that reads the count.
std::atomic<int> s_painted = 0;

/// A picture twice as wide as it is high, of the colour that its id names; a mask leaves only its left half.
void AddTestPainters()
{
    Pictures::AddPainter("test.bar", [](std::string_view colour) {
        ++s_painted;
        return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>" +
               std::string(Pictures::kBeginMasked) + "<rect width='100' height='50' fill='#" + std::string(colour) +
               "'/>" + std::string(Pictures::kBeginMask) + "<rect width='50' height='50' fill='#000'/>" +
               std::string(Pictures::kEndMask) + "</svg>";
    });
    // Adding this painter succeeds; it throws each time it is asked to paint.
    Pictures::AddPainter("test.broken", [](std::string_view) -> std::string { throw std::runtime_error("no paint"); });
}

class PicturesTest : public SceneTest {
protected:
    // Runs before each test, so the painters are added again under the same names and the count
    // starts at zero.
    PicturesTest()
    {
        AddTestPainters();
        s_painted = 0;
    }
};

TEST_F(PicturesTest, APictureAskedForTwiceAtOnceIsPaintedOnceAndFitsItsBounds)
{
    PictureProvider provider;
    std::shared_future<QImage> first = provider.Begin("test.bar/C8102E", {40, 40});
    std::shared_future<QImage> second = provider.Begin("test.bar/C8102E", {40, 40});
    const QImage image = first.get();
    // The picture is 100 by 50 and must fit into 40 by 40, so it is scaled by 0.4 to 40 by 20 with
    // its proportions kept.
    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(second.get(), image);
    EXPECT_EQ(s_painted, 1);
    // The mask keeps the left half.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0xC8, 0x10, 0x2E));
    // The edge of the mask lies at 50 * 0.4 = 20, so 10 is inside it and 30 is outside and
    // transparent.
    EXPECT_EQ(image.pixelColor(30, 10).alpha(), 0);

    // Another size of a picture read lately is drawn without asking its painter again.
    EXPECT_EQ(provider.Begin("test.bar/C8102E", {}).get().size(), QSize(100, 50));
    EXPECT_EQ(s_painted, 1);
}

TEST_F(PicturesTest, ManyPicturesDrawnSideBySideAreTheSameAsEachDrawnAlone)
{
    const std::vector<std::string> colours = {"C8102E", "1B2437", "F6F1E4", "00A650", "FFD700", "6CABDD"};
    std::map<std::string, QImage> alone;
    for (const std::string& colour : colours) {
        // A new provider for each colour, so that nothing else is being drawn by it at the time.
        PictureProvider provider;
        alone[colour] = provider.Begin("test.bar/" + colour, {64, 64}).get();
    }
    PictureProvider provider;
    std::vector<std::shared_future<QImage>> together;
    for (const std::string& colour : colours)
        together.push_back(provider.Begin("test.bar/" + colour, {64, 64}));
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(together[i].get(), alone[colours[i]]) << colours[i];
}

TEST_F(PicturesTest, APainterThatThrowsIsHeardOfOnceAndItsPictureIsBlank)
{
    PictureProvider provider;
    // The painter's exception travels through the future and is thrown by get(). Asking again
    // gives a null image and no second exception.
    EXPECT_THROW(provider.Begin("test.broken/1", {20, 20}).get(), std::runtime_error);
    EXPECT_TRUE(provider.Begin("test.broken/1", {20, 20}).get().isNull());
    // A name whose painter does not exist is an error of its own kind.
    EXPECT_THROW(provider.Begin("nobody/1", {20, 20}).get(), LayoutError);
    // Others are drawn as ever.
    EXPECT_FALSE(provider.Begin("test.bar/FFFFFF", {20, 20}).get().isNull());
}

TEST_F(PicturesTest, APictureIsDrawnEvenWhenNoThreadCanBeHad)
{
    PictureProvider provider;
    std::shared_future<QImage> picture;
    {
        // The ban on threads covers just the call to Begin, which must manage without one and
        // still give a future that can be fulfilled.
        const NoThreads none;
        picture = provider.Begin("test.bar/C8102E", {40, 40});
    }
    // A limited wait makes a picture that never comes a failure and not a hang. A future whose
    // work is deferred until get() would fail here too.
    ASSERT_EQ(picture.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(picture.get().size(), QSize(40, 20));
}

TEST_F(PicturesTest, PicturesBeingDrawnOutliveTheirProvider)
{
    // Declared outside the block, so the futures are still there after the provider is gone.
    std::vector<std::shared_future<QImage>> drawing;
    {
        PictureProvider provider;
        // Thirty different sizes, so that there is plenty of work that may be unfinished when the
        // provider is destroyed.
        for (int size = 10; size < 40; ++size)
            drawing.push_back(provider.Begin("test.bar/00A650", {size, size}));
    }
    for (auto& picture : drawing)
        EXPECT_FALSE(picture.get().isNull());
}

TEST_F(PicturesTest, AnItemShowsItsPictureInTheFrameThatAsksAndMayGoWhileItIsDrawn)
{
    QQuickItem* stage = TheWindow().Stage().Item();
    auto* shown = new PictureItem(stage);
    shown->setSize({40, 40});
    shown->SetPicture("test.bar/1B2437");
    shown->SetSourceSize({40, 40});
    auto* gone = new PictureItem(stage);
    gone->setSize({40, 40});
    gone->SetPicture("test.bar/F6F1E4");
    gone->SetSourceSize({40, 40});
    // Polishing makes the item ask for its picture now and not with the next frame, so that it can
    // be deleted while the drawing may still be going on.
    gone->ensurePolished();
    delete gone;
    TheWindow().Capture({});
    // The picture of the frame was drawn for it and is kept: asking again paints nothing.
    const int painted = s_painted;
    EXPECT_FALSE(ThePictures().Begin("test.bar/1B2437", {40, 40}).get().isNull());
    EXPECT_EQ(s_painted, painted);
    delete shown;
}

TEST_F(PicturesTest, APictureAskedForAndLetGoBeforeTheFrameIsNotShown)
{
    // The frame is read back from a file. The pixel at (5, 20) lies in the left half that the mask
    // keeps, and in the middle of a picture that covers rows 10 to 30 of the item.
    const auto colourShown = [] {
        const std::string path = testing::TempDir() + "pictures-frame.png";
        EXPECT_TRUE(TheWindow().Capture(path));
        // The picture is half as high as the item, and centred.
        const QColor colour = QImage(QString::fromStdString(path)).pixelColor(5, 20);
        std::filesystem::remove(path);
        return colour;
    };
    auto* item = new PictureItem(QuickWindow().contentItem());
    item->setSize({40, 40});
    item->SetSourceSize({40, 40});
    item->SetPicture("test.bar/C8102E");
    EXPECT_EQ(colourShown(), QColor(0xC8, 0x10, 0x2E));
    item->SetPicture("test.bar/00A650");
    // The green picture is asked for here and replaced before a frame is drawn. Arriving late, it
    // must not take the place of the red one.
    item->ensurePolished();
    item->SetPicture("test.bar/C8102E");
    EXPECT_EQ(colourShown(), QColor(0xC8, 0x10, 0x2E));
    // An empty name takes the picture away, and the red must not linger from the frame before.
    item->SetPicture("");
    EXPECT_NE(colourShown(), QColor(0xC8, 0x10, 0x2E));
    // The parent is the window's content item, which this test does not own, so the item is
    // deleted by hand.
    delete item;
}

} // namespace

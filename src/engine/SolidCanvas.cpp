/*
 * Shows a solid in one of two ways, settled in the constructor: a Qt Quick 3D scene, or a picture
 * that Rasterise draws without a graphics card. The scene takes new vertices from Show and only a
 * few properties from SetCamera. The picture is dropped when the solid or the camera changes and
 * is then drawn anew: polishing starts it on a thread, and painting collects it, or draws it on
 * the spot if no fitting one was begun. A picture outside its scrolling area waits until it comes
 * in.
 */
#include "engine/SolidCanvas.h"

#include "engine/QtBridge.h"

#include <QPainter>
#include <QQuick3DGeometry>
#include <QQuickPaintedItem>
#include <QQuickWindow>

#include <future>
#include <system_error>
#include <thread>

namespace {

constexpr float kGamma = 2.2f;
constexpr float kStillCornerRadius = 8;
constexpr int kStillOversampling = 2;

QVector3D ToQt(Vec3 point)
{
    return {point.x, point.y, point.z};
}

QVector3D Rotation(const SolidCamera& camera)
{
    // SolidCamera counts pitch downwards and yaw clockwise, while Qt Quick 3D turns the other way
    // about both axes, so the sun's 43 and 62 become -43 and -62.
    return {-camera.pitch, -camera.yaw, 0};
}

/// Shadows are spread over these bounds, and would be too faint to see if they took in the ground to the horizon.
std::pair<Vec3, Vec3> BoundsOfBuildings(const Solid& solid)
{
    // Both corners start at the origin, so the box takes it in: buildings from x 10 to 20 give 0
    // to 20. With nothing but ground the box is a single point.
    Vec3 low, high;
    for (const Face& face : solid) {
        if (face.LiesOnTheGround())
            continue;
        for (const Vec3& corner : {face.a, face.b, face.c}) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
        }
    }
    return {low, high};
}

void Upload(QQuick3DGeometry& geometry, const Solid& solid)
{
    // The attributes further down find these fields by offset and read them as floats, so a change
    // here has to be matched there.
    struct Vertex {
        Vec3 position, normal;
        Colour colour;
    };

    std::vector<Vertex> vertices;
    for (const Face& face : solid) {
        const Vec3 normal = face.Normal();
        const Colour linear = {std::pow(face.colour.r, kGamma), std::pow(face.colour.g, kGamma),
                               std::pow(face.colour.b, kGamma)};
        // Faces share no vertices, because each corner carries the normal of its own face, which
        // keeps the faces flat: 10 faces make 30 vertices.
        for (const Vec3& corner : {face.a, face.b, face.c}) {
            vertices.push_back({corner, normal, linear});
        }
    }

    using Attribute = QQuick3DGeometry::Attribute;
    // The same geometry is filled again on a later Show, and would otherwise keep the attributes
    // added the time before.
    geometry.clear();
    geometry.setStride(sizeof(Vertex));
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    geometry.addAttribute(Attribute::ColorSemantic, offsetof(Vertex, colour), Attribute::F32Type);
    geometry.setVertexData(
        QByteArray(reinterpret_cast<const char*>(vertices.data()), vertices.size() * sizeof(Vertex)));
    const auto [low, high] = BoundsOfBuildings(solid);
    geometry.setBounds(ToQt(low), ToQt(high));
    geometry.update();
}

void ShowIn(QQuickItem& scene, const Solid& solid)
{
    // Made on the first Show and then found again through the scene's own property; as a child of
    // the scene it is deleted with it.
    auto* geometry = qobject_cast<QQuick3DGeometry*>(scene.property("geometry").value<QObject*>());
    if (!geometry) {
        geometry = new QQuick3DGeometry;
        geometry->setParent(&scene);
        scene.setProperty("geometry", QVariant::fromValue<QObject*>(geometry));
    }
    Upload(*geometry, solid);
}

Node LoadScene(const Node& holder)
{
    const Node scene = holder.Load("kit/SolidView");
    scene.Item()->setProperty("sunRotation", Rotation(Daylight::kSun));
    scene.Item()->setProperty("skyRotation", Rotation(Daylight::kSkyLight));
    scene.Set("sunStrength", Daylight::kSunStrength);
    scene.Set("skyStrength", Daylight::kSkyStrength);
    // Goes the opposite way to the face colours: 0.3 is handed over as about 0.58.
    scene.Set("ambient", std::pow(Daylight::kAmbient, 1 / kGamma));
    scene.Set("sky", Daylight::kSky);
    return scene;
}

QImage Draw(const Solid& solid, const SolidCamera& camera, QSize pixels)
{
    const Bitmap drawn = Rasterise(solid, camera, pixels.width(), pixels.height());
    // The QImage only borrows the bitmap's bytes, which end with this function. Turning it upside
    // down also leaves the result with pixels of its own.
    return QImage(reinterpret_cast<const uchar*>(drawn.pixels.data()), drawn.width, drawn.height,
                  QImage::Format_RGBA8888)
        .mirrored();
}

// The picture is kept between frames and judged by its size in pixels: one that no longer matches
// Pixels() is not painted, and neither is a drawing begun for another size.
class Painting : public QQuickPaintedItem {
public:
    // The holder becomes the parent and so owns the painting.
    Painting(QQuickItem* holder, bool still) : QQuickPaintedItem(holder), _still(still)
    {
        setSize(holder->size());
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(holder, signal, this, [this, holder] {
                setSize(holder->size());
                polish();
            });
    }

    void Repaint()
    {
        // A thread still drawing the old view runs to its end, but letting go of the future
        // discards its result without waiting for it.
        _picture = {};
        _drawing = {};
        _drawingSize = {};
        polish();
        update();
    }

    Solid solid;
    SolidCamera camera;

private:
    /// The nearest list that scrolls this picture, if any.
    QQuickItem* Scroller() const
    {
        for (QQuickItem* item = parentItem(); item; item = item->parentItem())
            if (item->inherits("QQuickFlickable"))
                return item;
        return nullptr;
    }

    /// A picture scrolled out of sight is drawn when it comes in: a page of them would otherwise all be drawn before
    /// it opens.
    bool OutOfSight()
    {
        QQuickItem* scroller = Scroller();
        if (!scroller)
            return false;
        const QRectF seen(0, 0, scroller->width(), scroller->height());
        if (mapRectToItem(scroller, boundingRect()).intersects(seen)) {
            // Once in sight there is nothing to wait for, and staying connected would repaint the
            // picture at each later scroll.
            for (const QMetaObject::Connection& watch : _watches)
                disconnect(watch);
            _watches.clear();
            return false;
        }
        // Connected once per spell out of sight, although this is asked at each attempt to draw.
        // Scrolling moves the content, and either item may change size; update() then has paint()
        // ask again.
        if (_watches.empty()) {
            const auto again = [this] { update(); };
            auto* content = qvariant_cast<QQuickItem*>(scroller->property("contentItem"));
            for (QQuickItem* moving : {content, scroller}) {
                if (!moving)
                    continue;
                for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                          &QQuickItem::heightChanged})
                    _watches.push_back(connect(moving, signal, this, again));
            }
        }
        return true;
    }

    // A still of 300 by 200 is drawn at 600 by 400, and paint() scales it down for smoother edges.
    QSize Pixels() const { return size().toSize() * (_still ? kStillOversampling : 1); }

    /// Once the layouts have settled, before the frame is drawn, the picture in sight is begun on a thread of its own,
    /// so that a page of them is drawn side by side rather than one after the other.
    void updatePolish() override
    {
        const QSize pixels = Pixels();
        // OutOfSight comes last because it may set up watches, which are wanted only while there
        // is a picture left to draw.
        if (solid.empty() || pixels.isEmpty() || _picture.size() == pixels || _drawingSize == pixels || OutOfSight())
            return;
        std::promise<QImage> promise;
        _drawing = promise.get_future();
        _drawingSize = pixels;
        try {
            // The thread works on its own copies, so the members may change, or the item go, while
            // it draws.
            std::thread([promise = std::move(promise), solid = solid, camera = camera, pixels]() mutable {
                QImage picture = Draw(solid, camera, pixels);
                // Freed before the heap is trimmed, so that this memory can be given back too.
                solid = {};
                TrimHeap(); // A thread's own heap would otherwise keep what the drawing took.
                promise.set_value(std::move(picture));
            }).detach();
        } catch (const std::system_error&) {
            // The system has no thread to spare: the frame draws it instead.
            _drawing = {};
            _drawingSize = {};
        }
    }

    void paint(QPainter* painter) override
    {
        const QSize pixels = Pixels();
        if (solid.empty() || pixels.isEmpty())
            return;
        // Here get() waits for the thread if it is still drawing, and leaves the future empty. If
        // the item grew after polishing, the drawing no longer fits and is passed over for one
        // made below.
        if (_picture.size() != pixels && _drawing.valid() && _drawingSize == pixels) {
            _picture = _drawing.get();
            _drawingSize = {};
        }
        if (_picture.size() != pixels && OutOfSight())
            return;
        if (_picture.size() != pixels)
            _picture = Draw(solid, camera, pixels);
        QBrush brush(_picture);
        // Stretches the pixels over the item: 300 wide over 600 pixels gives 0.5. Filling with a
        // brush lets the rounded rectangle trim the corners smoothly.
        brush.setTransform(QTransform::fromScale(width() / pixels.width(), height() / pixels.height()));
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        const float radius = _still ? kStillCornerRadius : 0;
        painter->drawRoundedRect(boundingRect(), radius, radius);
    }

    bool _still;
    QImage _picture;
    std::future<QImage> _drawing; ///< The picture being drawn for `_drawingSize`, if any.
    QSize _drawingSize;
    std::vector<QMetaObject::Connection> _watches;
};

} // namespace

SolidCanvas::SolidCanvas(const Node& holder, Kind kind)
{
    // Qt Quick 3D needs a renderer built on RHI; under Qt's software renderer a moving view is
    // painted as well, though without the round corners and oversampling of a still.
    if (kind == Kind::Moving && QSGRendererInterface::isApiRhiBased(QuickWindow().rendererInterface()->graphicsApi()))
        _scene = LoadScene(holder);
    else
        _painting = Node(new Painting(holder.Item(), kind == Kind::Still));
}

void SolidCanvas::Show(Solid solid) const
{
    // The scene is given vertices made from the solid, while the painting keeps the solid itself,
    // to draw it again at another size or from another angle.
    if (QQuickItem* scene = _scene.Item()) {
        ShowIn(*scene, solid);
    } else if (auto* painting = static_cast<Painting*>(_painting.Item())) {
        painting->solid = std::move(solid);
        painting->Repaint();
    }
}

void SolidCanvas::SetCamera(const SolidCamera& camera) const
{
    if (QQuickItem* scene = _scene.Item()) {
        scene->setProperty("eye", ToQt(camera.position));
        scene->setProperty("eyeRotation", Rotation(camera));
        scene->setProperty("fieldOfView", camera.fieldOfView);
    } else if (auto* painting = static_cast<Painting*>(_painting.Item())) {
        // The exchange yields the old camera, so setting an equal one again keeps the picture; any
        // difference costs a whole new drawing.
        if (std::exchange(painting->camera, camera) != camera)
            painting->Repaint();
    }
}

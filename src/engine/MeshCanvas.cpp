/*
 * Shows meshes inside a Qt Quick item, on the graphics card or, where Qt renders in software, as a
 * picture from `Rasterise`. `Show` only copies the meshes and the camera into the item and asks
 * for an update; Qt then calls `updatePaintNode`, with the GUI thread held, to turn them into
 * scene graph nodes. On the card the nodes are kept from frame to frame, so that textures are
 * uploaded again only when a mesh gets another bitmap.
 */
#include "engine/MeshCanvas.h"

#include "engine/QtBridge.h"
#include "platform/Platform.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGMaterial>
#include <QSGRectangleNode>
#include <QSGTexture>

namespace {

/// Upside down, as Qt counts rows from the top. It shares the bitmap's pixels.
QImage View(const Bitmap& bitmap)
{
    // The image neither copies nor owns the pixels, so the bitmap must outlive it. Rows of 4-byte
    // pixels need no padding, which is what this constructor assumes.
    return {reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height, QImage::Format_RGBA8888};
}

/// A bitmap on the graphics card.
class Upload {
public:
    void Set(const std::shared_ptr<const Bitmap>& bitmap, QQuickWindow& window)
    {
        // Stands in for a texture that a mesh lacks: multiplying by white leaves the colour as it
        // is.
        static const Bitmap white(1, 1, {255, 255, 255, 255});
        // Bitmaps are compared by address, not by content. The check for a texture matters on the
        // first call, when a missing bitmap already equals the empty `_source`. Holding the bitmap
        // also keeps its address from being reused by another.
        if (texture && bitmap == _source)
            return;
        _source = bitmap;
        // Qt's scene graph blends colours that are already multiplied by their alpha.
        const QImage image = View(bitmap ? *bitmap : white).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        // No atlas is asked for, since a texture that shares an atlas could not repeat.
        texture.reset(window.createTextureFromImage(
            image, {QQuickWindow::TextureHasMipmaps, QQuickWindow::TextureHasAlphaChannel}));
        texture->setFiltering(QSGTexture::Linear);
        texture->setMipmapFiltering(QSGTexture::Linear);
        texture->setHorizontalWrapMode(QSGTexture::Repeat);
        texture->setVerticalWrapMode(QSGTexture::Repeat);
    }

    std::unique_ptr<QSGTexture> texture;

private:
    std::shared_ptr<const Bitmap> _source;
};

struct MeshMaterial : QSGMaterial {
    // The full matrix is asked for because the shader places the vertices itself with the matrix
    // it is given; Qt must not work part of it into the vertices beforehand.
    MeshMaterial() { setFlag(Blending | RequiresFullMatrix); }

    QSGMaterialType* type() const override
    {
        // Qt tells kinds of material apart by this address and shares one shader among those that
        // return the same, so it has to be one static object.
        static QSGMaterialType meshType;
        return &meshType;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    Upload base, overlay;
};

struct MeshShader : QSGMaterialShader {
    static constexpr int kBaseBinding = 1;

    MeshShader()
    {
        setShaderFileName(VertexStage, ToQt(Platform::PackageFolder() + "/shaders/mesh.vert.qsb"));
        setShaderFileName(FragmentStage, ToQt(Platform::PackageFolder() + "/shaders/mesh.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        // The shaders' uniform block must match this: the matrix in bytes 0 to 63, then the
        // opacity at 64.
        constexpr size_t kMatrixBytes = 16 * sizeof(float);
        const float opacity = state.opacity();
        std::memcpy(state.uniformData()->data(), state.combinedMatrix().constData(), kMatrixBytes);
        std::memcpy(state.uniformData()->data() + kMatrixBytes, &opacity, sizeof opacity);
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* current,
                            QSGMaterial*) override
    {
        // Binding 1 is the base and any other the overlay. Neither texture is null here, as
        // `MeshNode::Set` fills both. Committing queues the upload of a texture's pixels, which
        // must happen before it is drawn.
        const auto& material = *static_cast<MeshMaterial*>(current);
        *texture = (binding == kBaseBinding ? material.base : material.overlay).texture.get();
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

QSGMaterialShader* MeshMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MeshShader;
}

class MeshNode : public QSGGeometryNode {
public:
    MeshNode()
    {
        _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        // The geometry and the material are members, so the node is not given the flags that would
        // make it delete them.
        setGeometry(&_geometry);
        setMaterial(&_material);
    }

    void Set(const Mesh& mesh, QQuickWindow& window)
    {
        _geometry.allocate(static_cast<int>(mesh.vertices.size()), static_cast<int>(mesh.indices.size()));
        // The vertices are copied as they lie in memory, so `VertexLayout` must change along with
        // `Mesh::Vertex`. Indices have 16 bits, the default of `QSGGeometry`.
        std::ranges::copy(mesh.vertices, static_cast<Mesh::Vertex*>(_geometry.vertexData()));
        std::ranges::copy(mesh.indices, _geometry.indexDataAsUShort());
        _material.base.Set(mesh.texture, window);
        _material.overlay.Set(mesh.overlay, window);
        markDirty(DirtyGeometry | DirtyMaterial);
    }

private:
    static const QSGGeometry::AttributeSet& VertexLayout()
    {
        using Attribute = QSGGeometry::Attribute;
        // In the order of the members of `Mesh::Vertex`. The first is marked as the position; the
        // colour's bytes reach the shader as 0 to 1, so 255 becomes 1.
        static const Attribute attributes[] = {
            Attribute::create(0, 2, QSGGeometry::FloatType, true), Attribute::create(1, 2, QSGGeometry::FloatType),
            Attribute::create(2, 2, QSGGeometry::FloatType), Attribute::create(3, 4, QSGGeometry::UnsignedByteType)};
        static const QSGGeometry::AttributeSet layout = {std::size(attributes), sizeof(Mesh::Vertex), attributes};
        return layout;
    }

    QSGGeometry _geometry{VertexLayout(), 0};
    MeshMaterial _material;
};

class MeshItem : public QQuickItem {
public:
    explicit MeshItem(QQuickItem* holder) : QQuickItem(holder)
    {
        setFlag(ItemHasContents);
        setClip(true);
        setSize(holder->size());
        // The item is no part of the holder's layout, so it follows the holder's size by hand.
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(holder, signal, this, [this, holder] {
                setSize(holder->size());
                update();
            });
    }

    std::vector<Mesh> meshes;
    MeshCamera camera;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        if (meshes.empty() || width() < 1 || height() < 1) {
            // Qt leaves the old node to this function, which must delete it when it returns
            // another or none.
            delete old;
            return nullptr;
        }
        if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            delete old;
            return DrawInSoftware();
        }
        return DrawOnCard(static_cast<QSGRectangleNode*>(old));
    }

    QSGNode* DrawInSoftware() const
    {
        std::vector<const Mesh*> list;
        for (const Mesh& mesh : meshes)
            list.push_back(&mesh);
        // Rounded up to whole pixels: a width of 100.4 gives 101, which are then fitted into the
        // item's exact rectangle.
        const Bitmap picture = Rasterise(list, camera, qCeil(width()), qCeil(height()));
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(View(picture).mirrored()));
        node->setOwnsTexture(true);
        node->setRect(boundingRect());
        return node;
    }

    /// The background holds the camera's transform, which holds a node for each mesh.
    QSGNode* DrawOnCard(QSGRectangleNode* background) const
    {
        if (!background) {
            background = window()->createRectangleNode();
            background->appendChildNode(new QSGTransformNode);
        }
        background->setRect(boundingRect());
        background->setColor(QColor::fromRgbF(camera.background.r, camera.background.g, camera.background.b));

        auto& view = *static_cast<QSGTransformNode*>(background->firstChild());
        const float scale = height() / (2 * camera.size);
        QMatrix4x4 matrix;
        // The last step applies to a point first. In an item of 800 by 600 with `size` 5, the
        // scale is 600 / 10 = 60. With the camera at (2, 1), the point (3, 2) becomes (1, 1), then
        // (60, -60), then (460, 240): right of the centre and above it, since Qt's y runs down.
        matrix.translate(width() / 2, height() / 2);
        matrix.scale(scale, -scale);
        matrix.translate(-camera.position.x, -camera.position.y);
        view.setMatrix(matrix);

        const int count = static_cast<int>(meshes.size());
        while (view.childCount() > count)
            delete view.lastChild();
        while (view.childCount() < count)
            view.appendChildNode(new MeshNode);
        // A mesh keeps its node as long as it keeps its place in the list, and with it the
        // textures already uploaded.
        for (int i = 0; i < count; ++i)
            static_cast<MeshNode*>(view.childAtIndex(i))->Set(meshes[i], *window());
        return background;
    }
};

} // namespace

MeshCanvas::MeshCanvas(const Node& holder) : _item(holder ? Node(new MeshItem(holder.Item())) : Node()) {}

float MeshCanvas::Aspect() const
{
    const Vec2 size = _item.Size();
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

void MeshCanvas::Show(std::span<const Mesh* const> meshes, const MeshCamera& camera) const
{
    // The constructor puts nothing but a `MeshItem` here. It is null if the holder was empty or
    // has since been destroyed.
    auto* item = static_cast<MeshItem*>(_item.Item());
    if (!item)
        return;
    item->meshes.resize(meshes.size());
    // Copies the vertices and indices but shares the bitmaps, which lets `Upload` recognise them
    // in the next frame.
    for (size_t i = 0; i < meshes.size(); ++i)
        item->meshes[i] = *meshes[i];
    item->camera = camera;
    item->update();
}

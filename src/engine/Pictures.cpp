#include "engine/Pictures.h"

#include "engine/PictureProvider.h"
#include "engine/QtBridge.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <algorithm>
#include <system_error>
#include <thread>

namespace {

constexpr qsizetype kCacheBytes = 24 << 20;
/// The same face is shown at several sizes on different screens; it is read once for all of them.
constexpr qsizetype kDocumentsKept = 64;
/// Enough for the parts of two squads' faces and a page of crests.
constexpr qsizetype kPartsKept = 512;

/// The pictures of a frame are drawn side by side on as many threads, which end once there is nothing left to draw.
const int kMostThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));

std::map<std::string, Pictures::Painter> s_painters;

std::string Paint(const std::string& id)
{
    const size_t slash = std::min(id.find('/'), id.size());
    const auto painter = s_painters.find(id.substr(0, slash));
    if (painter == s_painters.end())
        throw LayoutError("Nobody paints " + id);
    return painter->second(id.substr(std::min(slash + 1, id.size())));
}

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

std::shared_future<QImage> Ready(QImage image)
{
    std::promise<QImage> promise;
    promise.set_value(std::move(image));
    return promise.get_future().share();
}

void MergeTopLayer(std::vector<QImage>& layers, QPainter::CompositionMode mode)
{
    const QImage top = std::move(layers.back());
    layers.pop_back();
    QPainter painter(&layers.back());
    painter.setCompositionMode(mode);
    painter.drawImage(0, 0, top);
}

} // namespace

void Pictures::AddPainter(const std::string& name, Painter painter)
{
    s_painters[name] = std::move(painter);
}

/// What one stretch of a picture's SVG draws. Drawing changes a renderer's state, so only one thread draws with it at a
/// time.
struct PictureProvider::Part {
    explicit Part(const std::string& text) : renderer(QByteArray::fromStdString(text))
    {
        // It may be read on one thread, drawn on others and let go on yet another.
        renderer.moveToThread(nullptr);
    }

    std::mutex lock;
    QSvgRenderer renderer;
};

/// A picture read once, to be drawn at any size. Qt's SVG knows no masks, so the shapes between two markers are a
/// document of their own.
class PictureProvider::Document {
public:
    Document(std::string_view svg, PictureProvider& provider)
    {
        const size_t bodyStart = svg.find('>', svg.find("<svg")) + 1;
        const std::string head(svg.substr(0, bodyStart));
        std::string_view body = svg.substr(bodyStart, svg.rfind("</svg>") - bodyStart);
        _natural = provider.ReadPart(head + "</svg>")->renderer.defaultSize();
        while (!body.empty()) {
            const size_t marker = std::min(body.find("<?mask"), body.size());
            if (marker > 0)
                _steps.push_back(
                    {Step::Draw, provider.ReadPart(head + std::string(body.substr(0, marker)) + "</svg>")});
            body.remove_prefix(marker);
            if (body.empty())
                break;
            _steps.push_back({body.starts_with(Pictures::kEndMask) ? Step::Merge : Step::NewLayer, nullptr});
            body.remove_prefix(body.find('>') + 1);
        }
    }

    QImage Draw(QSize bounds) const
    {
        const QSize size =
            (bounds.isEmpty() ? _natural : _natural.scaled(bounds, Qt::KeepAspectRatio)).expandedTo({1, 1});
        std::vector<QImage> layers{Blank(size)};
        for (const auto& [kind, part] : _steps) {
            if (kind == Step::Draw) {
                QPainter painter(&layers.back());
                const std::scoped_lock hold(part->lock);
                part->renderer.render(&painter);
            } else if (kind == Step::NewLayer) {
                layers.push_back(Blank(size));
            } else if (layers.size() > 2) {
                MergeTopLayer(layers, QPainter::CompositionMode_DestinationIn);
                MergeTopLayer(layers, QPainter::CompositionMode_SourceOver);
            }
        }
        return layers.front();
    }

private:
    struct Step {
        enum Kind { Draw, NewLayer, Merge } kind;
        std::shared_ptr<Part> part;
    };

    QSize _natural;
    std::vector<Step> _steps;
};

PictureProvider::PictureProvider() : _recent(kCacheBytes), _documents(kDocumentsKept), _parts(kPartsKept) {}

PictureProvider::~PictureProvider()
{
    std::unique_lock hold(_lock);
    _threadEnded.wait(hold, [this] { return _threads == 0; });
}

/// Faces share many of their parts, such as the backdrop and a club's kit, and each part is read only once for all of
/// them. What a part draws depends on nothing but its text.
std::shared_ptr<PictureProvider::Part> PictureProvider::ReadPart(const std::string& text)
{
    {
        const std::scoped_lock hold(_lock);
        if (const auto* known = _parts.object(text))
            return *known;
    }
    auto part = std::make_shared<Part>(text);
    const std::scoped_lock hold(_lock);
    // Another thread may have read the same part meanwhile.
    if (const auto* known = _parts.object(text))
        return *known;
    _parts.insert(text, new std::shared_ptr<Part>(part));
    return part;
}

std::shared_future<QImage> PictureProvider::Begin(const std::string& id, QSize bounds)
{
    const std::string key = id + "@" + std::to_string(bounds.width()) + "x" + std::to_string(bounds.height());
    std::shared_ptr<const Document> document;
    {
        const std::scoped_lock hold(_lock);
        if (const QImage* recent = _recent.object(key))
            return Ready(*recent);
        if (const auto drawing = _drawing.find(key); drawing != _drawing.end())
            return drawing->second;
        if (const auto* known = _documents.object(id))
            document = *known;
    }

    std::promise<QImage> promise;
    std::shared_future<QImage> future = promise.get_future().share();
    std::string svg;
    if (!document) {
        try {
            svg = Paint(id);
        } catch (...) {
            promise.set_exception(std::current_exception());
            const std::scoped_lock hold(_lock);
            _recent.insert(key, new QImage, 0);
            return future;
        }
    }

    std::unique_lock hold(_lock);
    _drawing.emplace(key, future);
    _jobs.push_back([this, id, key, bounds, document, svg = std::move(svg),
                     promise = std::make_shared<std::promise<QImage>>(std::move(promise))]() mutable {
        QImage image;
        std::exception_ptr error;
        const bool read = !document;
        try {
            if (read)
                document = std::make_shared<const Document>(svg, *this);
            image = document->Draw(bounds);
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::scoped_lock done(_lock);
            if (read && !error)
                _documents.insert(id, new std::shared_ptr<const Document>(document));
            _recent.insert(key, new QImage(image), image.sizeInBytes());
            _drawing.erase(key);
        }
        if (error)
            promise->set_exception(error);
        else
            promise->set_value(std::move(image));
    });
    if (_threads < kMostThreads) {
        ++_threads;
        try {
            std::thread([this] { Work(); }).detach();
        } catch (const std::system_error&) {
            // The system has no thread to spare. Those of ours still running draw it, or else this one does.
            if (_threads > 1) {
                --_threads;
            } else {
                hold.unlock();
                Work();
            }
        }
    }
    return future;
}

void PictureProvider::Work()
{
    std::unique_lock hold(_lock);
    while (true) {
        while (!_jobs.empty()) {
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            hold.unlock();
            job();
            job = nullptr;
            hold.lock();
        }
        // The threads' own heaps would otherwise keep what the drawing took. One trim frees them all, and costs a
        // few milliseconds on a large heap, so only the last thread to end does it.
        if (_threads > 1)
            break;
        hold.unlock();
        TrimHeap();
        hold.lock();
        if (_jobs.empty())
            break;
    }
    --_threads;
    _threadEnded.notify_all();
}

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void PictureItem::SetPicture(const QString& picture)
{
    if (std::exchange(_picture, picture) == picture)
        return;
    polish();
    emit pictureChanged();
}

void PictureItem::SetSourceSize(QSize size)
{
    if (std::exchange(_sourceSize, size) == size)
        return;
    polish();
    emit sourceSizeChanged();
}

/// Runs once the layouts have settled, before the frame is drawn: every picture that the frame needs is begun here,
/// so that they are drawn side by side.
void PictureItem::updatePolish()
{
    if (_picture.isEmpty() || _sourceSize.isEmpty()) {
        _drawing = {};
        _drawingWhat = {};
        if (!_shown.isNull() || !_shownWhat.first.isEmpty()) {
            _shown = {};
            _shownWhat = {};
            update();
        }
        return;
    }
    if (_drawing.valid() && Wanted() == _drawingWhat)
        return;
    if (Wanted() == _shownWhat) {
        // Asked for another and back again before the frame.
        _drawing = {};
        _drawingWhat = {};
        return;
    }
    _drawingWhat = Wanted();
    _drawing = ThePictures().Begin(_picture.toStdString(), _sourceSize);
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (_drawing.valid()) {
        _shown = {};
        RunGuarded([this] { _shown = _drawing.get(); });
        _shownWhat = std::exchange(_drawingWhat, {});
        _drawing = {};
        _newTexture = true;
    }
    if (_shown.isNull() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        _newTexture = true;
    }
    if (std::exchange(_newTexture, false))
        node->setTexture(window()->createTextureFromImage(_shown, QQuickWindow::TextureCanUseAtlas));
    // Fitted as Qt Quick's own images are, centred on whole pixels.
    const qreal widthScale = width() / _shown.width(), heightScale = height() / _shown.height();
    const QSizeF painted = widthScale <= heightScale ? QSizeF(width(), widthScale * _shown.height())
                                                     : QSizeF(heightScale * _shown.width(), height());
    const int left = static_cast<int>((width() - painted.width()) / 2);
    const int top = static_cast<int>((height() - painted.height()) / 2);
    node->setRect(QRectF(QPointF(left, top), painted));
    node->setSourceRect(QRectF(QPointF(), _shown.size()));
    return node;
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    update();
}

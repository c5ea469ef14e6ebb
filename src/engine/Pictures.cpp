#include "engine/Pictures.h"

#include "engine/PictureProvider.h"
#include "engine/QtBridge.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <map>

namespace {

constexpr qsizetype kCacheBytes = 24 << 20;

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

void Render(QImage& image, const std::string& svg)
{
    QPainter painter(&image);
    QSvgRenderer(QByteArray::fromStdString(svg)).render(&painter);
}

void MergeTopLayer(std::vector<QImage>& layers, QPainter::CompositionMode mode)
{
    const QImage top = std::move(layers.back());
    layers.pop_back();
    QPainter painter(&layers.back());
    painter.setCompositionMode(mode);
    painter.drawImage(0, 0, top);
}

/// Qt's SVG knows no masks, so the shapes between two markers are rendered as a document of their own.
QImage Rasterise(std::string_view svg, QSize bounds)
{
    const size_t bodyStart = svg.find('>', svg.find("<svg")) + 1;
    const std::string head(svg.substr(0, bodyStart));
    std::string_view body = svg.substr(bodyStart, svg.rfind("</svg>") - bodyStart);
    const QSize natural = QSvgRenderer(QByteArray::fromStdString(head + "</svg>")).defaultSize();
    const QSize size = (bounds.isEmpty() ? natural : natural.scaled(bounds, Qt::KeepAspectRatio)).expandedTo({1, 1});

    std::vector<QImage> layers{Blank(size)};
    while (!body.empty()) {
        const size_t marker = std::min(body.find("<?mask"), body.size());
        if (marker > 0)
            Render(layers.back(), head + std::string(body.substr(0, marker)) + "</svg>");
        body.remove_prefix(marker);
        if (body.empty())
            break;
        if (!body.starts_with(Pictures::kEndMask)) {
            layers.push_back(Blank(size));
        } else if (layers.size() > 2) {
            MergeTopLayer(layers, QPainter::CompositionMode_DestinationIn);
            MergeTopLayer(layers, QPainter::CompositionMode_SourceOver);
        }
        body.remove_prefix(body.find('>') + 1);
    }
    return layers.front();
}

} // namespace

void Pictures::AddPainter(const std::string& name, Painter painter)
{
    s_painters[name] = std::move(painter);
}

PictureProvider::PictureProvider() : QQuickImageProvider(Image), _recent(kCacheBytes) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString key = QString("%1@%2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height());
    QImage image;
    if (const QImage* recent = _recent.object(key)) {
        image = *recent;
    } else {
        RunGuarded(
            [&] { image = Rasterise(Paint(QUrl::fromPercentEncoding(id.toUtf8()).toStdString()), requestedSize); });
        _recent.insert(key, new QImage(image), image.sizeInBytes());
    }
    *size = image.size();
    return image;
}

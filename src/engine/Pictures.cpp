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

QImage Rasterise(const std::string& svg, QSize bounds)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    const QSize natural = renderer.defaultSize();
    QImage image(bounds.isEmpty() ? natural : natural.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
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

#include "engine/Pictures.h"

#include "engine/PictureProvider.h"
#include "engine/QtBridge.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <map>

namespace {

constexpr qsizetype kCacheBytes = 24 << 20;
/// The same face is shown at several sizes on different screens; it is read once for all of them.
constexpr qsizetype kDocumentsKept = 64;
/// Enough for the parts of two squads' faces and a page of crests.
constexpr qsizetype kPartsKept = 512;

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

/// A picture read once, to be drawn at any size. Qt's SVG knows no masks, so the shapes between two markers are a
/// document of their own.
class PictureProvider::Document {
public:
    Document(std::string_view svg, Parts& parts)
    {
        // Faces share many of their parts, such as the backdrop and a club's kit, and each part is read only once for
        // all of them. What a part draws depends on nothing but its text.
        const auto ReadPart = [&parts](const std::string& text) {
            if (const auto* known = parts.object(text))
                return *known;
            auto part = std::make_shared<QSvgRenderer>(QByteArray::fromStdString(text));
            parts.insert(text, new std::shared_ptr<QSvgRenderer>(part));
            return part;
        };
        const size_t bodyStart = svg.find('>', svg.find("<svg")) + 1;
        const std::string head(svg.substr(0, bodyStart));
        std::string_view body = svg.substr(bodyStart, svg.rfind("</svg>") - bodyStart);
        _natural = ReadPart(head + "</svg>")->defaultSize();
        while (!body.empty()) {
            const size_t marker = std::min(body.find("<?mask"), body.size());
            if (marker > 0)
                _steps.push_back({Step::Draw, ReadPart(head + std::string(body.substr(0, marker)) + "</svg>")});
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
        for (const auto& [kind, renderer] : _steps) {
            if (kind == Step::Draw) {
                QPainter painter(&layers.back());
                renderer->render(&painter);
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
        std::shared_ptr<QSvgRenderer> renderer;
    };

    QSize _natural;
    std::vector<Step> _steps;
};

PictureProvider::PictureProvider()
    : QQuickImageProvider(Image), _recent(kCacheBytes), _documents(kDocumentsKept), _parts(kPartsKept)
{}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString key = QString("%1@%2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height());
    QImage image;
    if (const QImage* recent = _recent.object(key)) {
        image = *recent;
    } else {
        RunGuarded([&] {
            const Document* document = _documents.object(id);
            if (!document) {
                document = new Document(Paint(QUrl::fromPercentEncoding(id.toUtf8()).toStdString()), _parts);
                _documents.insert(id, document);
            }
            image = document->Draw(requestedSize);
        });
        _recent.insert(key, new QImage(image), image.sizeInBytes());
    }
    *size = image.size();
    return image;
}

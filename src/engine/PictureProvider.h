#pragma once

#include <QCache>
#include <QQuickImageProvider>
#include <memory>
#include <string>

class QSvgRenderer;

/// Serves "image://art/<id>" from the painters of `Pictures`.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    class Document;
    using Parts = QCache<std::string, std::shared_ptr<QSvgRenderer>>;

    QCache<QString, QImage> _recent;
    QCache<QString, const Document> _documents;
    Parts _parts;
};

#pragma once

#include <QCache>
#include <QQuickImageProvider>

/// Serves "image://art/<id>" from the painters of `Pictures`.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    class Document;

    QCache<QString, QImage> _recent;
    QCache<QString, const Document> _documents;
};

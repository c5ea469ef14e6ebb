#pragma once

#include <QCache>
#include <QImage>
#include <QQuickItem>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

/// Draws the pictures of `Pictures`' painters, several at once. A picture's SVG is composed by its painter on the
/// thread that asks, since painters read the game, and drawn on threads of the provider's own.
class PictureProvider {
public:
    PictureProvider();
    /// Waits for the pictures still being drawn.
    ~PictureProvider();
    PictureProvider(const PictureProvider&) = delete;
    PictureProvider& operator=(const PictureProvider&) = delete;

    /// The picture of `id` drawn to fit within `bounds`, or at its own size if they are empty. A picture drawn lately,
    /// or being drawn, is not drawn again. A painter's exception is thrown to those that asked for its picture before
    /// it failed, and the picture is blank after that.
    std::shared_future<QImage> Begin(const std::string& id, QSize bounds);

private:
    class Document;
    struct Part;
    using Job = std::function<void()>;

    std::shared_ptr<Part> ReadPart(const std::string& text);
    void Work();

    std::mutex _lock; ///< Guards all that follows.
    QCache<std::string, QImage> _recent;
    QCache<std::string, std::shared_ptr<const Document>> _documents;
    QCache<std::string, std::shared_ptr<Part>> _parts;
    std::map<std::string, std::shared_future<QImage>> _drawing;
    std::deque<Job> _jobs;
    int _threads = 0;
    std::condition_variable _threadEnded;
};

/// Shows a picture of the painters, drawn at `sourceSize` pixels and fitted into the item with its aspect kept. Once
/// the layouts have settled, the pictures of a frame are begun together, and the frame waits for them.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString picture READ Picture WRITE SetPicture NOTIFY pictureChanged)
    Q_PROPERTY(QSize sourceSize READ SourceSize WRITE SetSourceSize NOTIFY sourceSizeChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    QString Picture() const { return _picture; }
    void SetPicture(const QString& picture);
    QSize SourceSize() const { return _sourceSize; }
    void SetSourceSize(QSize size);

signals:
    void pictureChanged();
    void sourceSizeChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QString _picture;
    QSize _sourceSize;
    /// What is asked for, what is being drawn and what is shown, each as the picture and its size.
    std::pair<QString, QSize> Wanted() const { return {_picture, _sourceSize}; }
    std::pair<QString, QSize> _drawingWhat, _shownWhat;
    std::shared_future<QImage> _drawing;
    QImage _shown;
    bool _newTexture = false;
};

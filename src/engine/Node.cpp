/*
 * Gives the game handles on the items of QML layouts, to find, create, change and destroy them and
 * to handle their signals. Copies of a handle share one guarded pointer, which empties itself when
 * Qt deletes the item, so methods ask `Item()` before they act. Reading goes through `Read`, which
 * turns a misspelt property into a `LayoutError`. Changes made by `Set` and `Instantiate` end in
 * `Rearrange`, so that the layouts around the item follow. Signals arrive through a `SignalRelay`
 * that is a child of the item and dies with it.
 */
#include "engine/Node.h"

#include "engine/QtBridge.h"

#include <QMatrix4x4>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

// Shared by the copies of a handle, so that clearing it in `Destroy` empties them all at once.
struct Node::Reference {
    QPointer<QQuickItem> item;
};

namespace {

class Offset : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(Vec2 offset)
    {
        _offset = offset;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(_offset.x, _offset.y); }

private:
    Vec2 _offset;
};

QVariant ToVariant(const Value& value)
{
    struct Converter {
        QVariant operator()(bool flag) const { return flag; }
        QVariant operator()(int number) const { return number; }
        QVariant operator()(double real) const { return real; }
        QVariant operator()(const std::string& text) const { return ToQt(text); }
        QVariant operator()(Colour colour) const
        {
            // Channels are held within 0 to 1, so 1.3 is passed on as 1.
            const auto held = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
            return QColor::fromRgbF(held(colour.r), held(colour.g), held(colour.b), held(colour.a));
        }
        QVariant operator()(const std::vector<Value>& values) const
        {
            QVariantList list;
            for (const Value& item : values)
                list.push_back(ToVariant(item));
            return list;
        }
    };
    return std::visit(Converter{}, static_cast<const Value::variant&>(value));
}

// Searches breadth first, one level after another: a child of that name is found before a
// grandchild, even one under an earlier child. The root itself is not tested.
QQuickItem* Nearest(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> queue = root->childItems();
    // Goes by index because the list grows during the walk, which would invalidate iterators.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == name)
            return queue[i];
        queue += queue[i]->childItems();
    }
    return nullptr;
}

std::string Describe(const QQuickItem& item)
{
    const QQmlContext* context = qmlContext(&item);
    const QString file = context ? context->baseUrl().fileName() : QString();
    return QString("\"%1\" of %2").arg(item.objectName(), file).toStdString();
}

// Without an item the result is an invalid variant, which the getters convert to false, 0 or an
// empty text.
QVariant Read(const QQuickItem* item, const char* property)
{
    if (item && item->metaObject()->indexOfProperty(property) < 0)
        throw LayoutError(Describe(*item) + " has no property " + property);
    return item ? item->property(property) : QVariant();
}

QMetaMethod SignalNamed(const QQuickItem& item, const char* name)
{
    const QMetaObject& type = *item.metaObject();
    // Inherited methods have the lower indices, so going backwards finds a signal of the item's
    // own type before an inherited one of the same name.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        if (type.method(i).methodType() == QMetaMethod::Signal && type.method(i).name() == name)
            return type.method(i);
    }
    throw LayoutError(Describe(item) + " has no signal " + name);
}

// Relays are direct children of their item as objects, while the recursion follows the visual
// children, so the whole subtree loses its handlers.
void Silence(QQuickItem& item)
{
    for (SignalRelay* relay : item.findChildren<SignalRelay*>(Qt::FindDirectChildrenOnly))
        relay->handler = nullptr;
    for (QQuickItem* child : item.childItems())
        Silence(*child);
}

bool IsLayout(const QQuickItem& item)
{
    // Asked by name, as the class is private to Qt.
    return item.inherits("QQuickLayout");
}

// Goes down only through layouts that lie directly inside one another; a plain item between them
// ends that branch.
void RearrangeInside(QQuickItem& item)
{
    for (QQuickItem* child : item.childItems()) {
        if (IsLayout(*child)) {
            child->polish();
            RearrangeInside(*child);
        }
    }
}

/// Qt 6.4 can forget a change inside a nested layout, which then keeps its old sizes. So every layout that a changed
/// item could affect is asked to arrange itself before the next frame.
void Rearrange(QQuickItem& changed)
{
    RearrangeInside(changed);
    // Unlike the way down, the way up passes through plain items, since a layout further out may
    // still depend on their size.
    for (QQuickItem* item = &changed; item; item = item->parentItem()) {
        if (IsLayout(*item))
            item->polish();
    }
}

} // namespace

// Does nothing once `Silence` has cleared the handler.
void SignalRelay::Fire()
{
    // The handler may replace itself while it runs.
    if (const std::function<void()> running = handler)
        RunGuarded(running);
}

Node::Node(QQuickItem* item) : _reference(item ? std::make_shared<Reference>(Reference{item}) : nullptr) {}

QQuickItem* Node::Item() const
{
    return _reference ? _reference->item.data() : nullptr;
}

Node Node::FindOptional(std::string_view name) const
{
    QQuickItem* item = Item();
    // Each step searches inside the nearest match of the step before, and does not go back: for
    // "home/crest", if the nearest "home" has no "crest", a second "home" is not tried.
    for (const QString& step : ToQt(name).split('/'))
        item = item ? Nearest(item, step) : nullptr;
    return Node(item);
}

Node Node::Find(std::string_view name) const
{
    Node found = FindOptional(name);
    // Only a handle that has an item throws; an empty one gives back an empty one.
    if (!found && Item())
        throw LayoutError(Describe(*Item()) + " holds nothing named " + std::string(name));
    return found;
}

std::vector<Node> Node::Children() const
{
    std::vector<Node> children;
    for (QQuickItem* child : Item() ? Item()->childItems() : QList<QQuickItem*>())
        children.emplace_back(child);
    return children;
}

Node Node::Parent() const
{
    return Node(Item() ? Item()->parentItem() : nullptr);
}

std::string Node::Name() const
{
    return GetText("objectName");
}

Node Node::Load(std::string_view layout, bool fill) const
{
    auto* item = qobject_cast<QQuickItem*>(CreateFromLayout(layout, Item()));
    if (fill)
        QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(Item()));
    return Node(item);
}

Node Node::Instantiate(const char* componentProperty) const
{
    auto* component = Read(Item(), componentProperty).value<QQmlComponent*>();
    if (!component)
        throw LayoutError(std::string("A layout lacks its component ") + componentProperty);
    // The context is that of the file which declares the component, so its ids can be used inside.
    // Creation is split in two so that the item has its parents before `completeCreate` evaluates
    // its bindings and runs its completion handlers.
    auto* item = qobject_cast<QQuickItem*>(component->beginCreate(component->creationContext()));
    if (!item)
        throw LayoutError(component->errorString().toStdString());
    // The first parent owns the object and deletes it in the end; the second is the item it is
    // shown in.
    item->setParent(Item());
    item->setParentItem(Item());
    component->completeCreate();
    Rearrange(*item);
    NoteLayoutsChanged();
    return Node(item);
}

void Node::Destroy() const
{
    if (QQuickItem* item = Item()) {
        // One of its handlers may be running, so it is only hidden and silenced now.
        Silence(*item);
        item->setVisible(false);
        // The item exists until the event loop deletes it, and without its name searches no longer
        // find it.
        item->setObjectName({});
        item->deleteLater();
        // Empties the copies of this handle now. Handles made separately for the same item still
        // reach it until it is deleted.
        _reference->item.clear();
        NoteLayoutsChanged();
    }
}

void Node::SetVisible(bool visible) const
{
    Set("visible", visible);
}

bool Node::IsVisible() const
{
    return Item() && Item()->isVisible();
}

void Node::SetEnabled(bool enabled) const
{
    Set("enabled", enabled);
}

bool Node::IsEnabled() const
{
    return Item() && Item()->isEnabled();
}

void Node::SetOpacity(float opacity) const
{
    if (Item())
        Item()->setOpacity(opacity);
}

void Node::SetScale(float scale) const
{
    if (Item())
        Item()->setScale(scale);
}

void Node::SetOffset(Vec2 offset) const
{
    if (!Item())
        return;
    // The cast relies on the name: transforms called "offset" are made only below. Reusing the one
    // already there replaces the shift, where a second transform would add to it.
    auto* transform = static_cast<Offset*>(Item()->findChild<QQuickTransform*>("offset", Qt::FindDirectChildrenOnly));
    if (!transform) {
        transform = new Offset(Item());
        transform->setObjectName("offset");
        transform->appendToItem(Item());
    }
    transform->Set(offset);
}

void Node::SetPosition(Vec2 position) const
{
    if (Item())
        Item()->setPosition({position.x, position.y});
}

Vec2 Node::Position() const
{
    return {GetFloat("x"), GetFloat("y")};
}

Vec2 Node::PositionInWindow() const
{
    if (!Item())
        return {};
    // Mapping takes in transforms, so a shift by `SetOffset` counts here, though not in
    // `Position`.
    const QPointF at = Item()->mapToScene({0, 0});
    return {static_cast<float>(at.x()), static_cast<float>(at.y())};
}

Vec2 Node::Size() const
{
    return {GetFloat("width"), GetFloat("height")};
}

// Takes grouped names such as "font.pixelSize" as well, which `Has` and the getters do not find.
// Like an assignment in QML, writing ends a binding on the property.
void Node::Set(const char* property, const Value& value) const
{
    if (!Item())
        return;
    const QQmlProperty target(Item(), QLatin1String(property));
    const QVariant before = target.read();
    if (!target.write(ToVariant(value)))
        throw LayoutError(Describe(*Item()) + " does not take this value for " + property);
    // The write can run handlers that destroy the item, so it is looked up again. Comparing what
    // is read back spares the layouts when nothing changed, as when 3 is written over 3.
    if (Item() && target.read() != before)
        Rearrange(*Item());
}

bool Node::Has(const char* property) const
{
    return Item() && Item()->metaObject()->indexOfProperty(property) >= 0;
}

bool Node::GetBool(const char* property) const
{
    return Read(Item(), property).toBool();
}

int Node::GetInt(const char* property) const
{
    return Read(Item(), property).toInt();
}

float Node::GetFloat(const char* property) const
{
    return Read(Item(), property).toFloat();
}

std::string Node::GetText(const char* property) const
{
    return Read(Item(), property).toString().toStdString();
}

Node Node::GetNode(const char* property) const
{
    return Node(qobject_cast<QQuickItem*>(Read(Item(), property).value<QObject*>()));
}

void Node::Call(const char* function) const
{
    if (Item() && !QMetaObject::invokeMethod(Item(), function))
        throw LayoutError(Describe(*Item()) + " has no function " + function);
}

void Node::On(const char* signal, std::function<void()> handler) const
{
    if (!Item())
        return;
    auto* relay = Item()->findChild<SignalRelay*>(signal, Qt::FindDirectChildrenOnly);
    if (!relay) {
        const QMetaObject& relayType = SignalRelay::staticMetaObject;
        // Looked up before the relay is made, so an unknown signal throws and leaves no
        // unconnected relay behind for a later call to find.
        const QMetaMethod source = SignalNamed(*Item(), signal);
        relay = new SignalRelay(Item());
        // The relay bears the signal's name, by which the next call finds it and swaps the handler
        // instead of connecting twice.
        relay->setObjectName(signal);
        // `Fire` takes no arguments, so those of the signal are dropped.
        QObject::connect(Item(), source, relay, relayType.method(relayType.indexOfSlot("Fire()")));
    }
    relay->handler = std::move(handler);
}

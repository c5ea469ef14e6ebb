#pragma once

#include "base/Colour.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

class QQuickItem;

/// A layout that does not load, or lacks something that its screen needs.
struct LayoutError : std::logic_error {
    using logic_error::logic_error;
};

struct Vec2 {
    float x = 0, y = 0;
};

/// What a property of a layout can be given.
struct Value : std::variant<bool, int, double, std::string, Colour, std::vector<Value>> {
    using variant::variant;
    Value(float real) : variant(double{real}) {}
    Value(const char* text) : variant(std::string(text)) {}
    Value(std::string_view text) : variant(std::string(text)) {}
    Value(const std::vector<std::string>& texts) : variant(std::vector<Value>(texts.begin(), texts.end())) {}
};

/// A light handle on one item of a layout. Copies share the item. An empty handle, or one whose item has gone,
/// ignores what it is told and answers with zeros.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item);

    explicit operator bool() const { return Item() != nullptr; }
    bool operator==(const Node& other) const { return Item() == other.Item(); }

    /// The nearest item below this one with that `objectName`; "home/crest" looks for one inside another.
    /// Throws `LayoutError` when there is none.
    Node Find(std::string_view name) const;
    Node FindOptional(std::string_view name) const;
    std::vector<Node> Children() const;
    Node Parent() const;
    std::string Name() const;

    /// Makes `layouts/<layout>.qml` a child of this item. It covers this item unless `fill` is false.
    Node Load(std::string_view layout, bool fill = true) const;

    /// Makes a new child from the `Component` that one of this item's properties holds.
    Node Instantiate(const char* componentProperty) const;
    void Destroy() const;

    void SetVisible(bool visible) const;
    /// Whether it can be seen, which also needs everything that holds it to be visible.
    bool IsVisible() const;
    void SetEnabled(bool enabled) const;
    bool IsEnabled() const;
    void SetOpacity(float opacity) const;
    void SetScale(float scale) const;

    /// Shifts the picture without disturbing the layout.
    void SetOffset(Vec2 offset) const;
    void SetPosition(Vec2 position) const;
    Vec2 Position() const;
    /// Where its top left corner lies in the window.
    Vec2 PositionInWindow() const;
    Vec2 Size() const;

    /// Any property of the item; an unknown one throws `LayoutError`.
    void Set(const char* property, const Value& value) const;
    bool Has(const char* property) const;
    bool GetBool(const char* property) const;
    int GetInt(const char* property) const;
    float GetFloat(const char* property) const;
    std::string GetText(const char* property) const;
    Node GetNode(const char* property) const;

    /// Calls a function of the item that takes no arguments.
    void Call(const char* function) const;

    /// Handles a signal of the item for as long as the item lives, in place of any earlier handler.
    void On(const char* signal, std::function<void()> handler) const;

    /// For the engine's own use.
    QQuickItem* Item() const;

private:
    struct Reference;
    std::shared_ptr<Reference> _reference;
};

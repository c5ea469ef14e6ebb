#pragma once

// What the engine's sources share. No header that other rooms include may include this one.

#include "engine/Node.h"

#include <QObject>
#include <QString>
#include <malloc.h>

class QQmlEngine;
class QQuickWindow;

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.empty() ? "" : text.data(), static_cast<qsizetype>(text.size()));
}

class PictureProvider;

QQmlEngine& LayoutEngine();
/// The window's, which draws the pictures of `Art` layouts.
PictureProvider& ThePictures();
QQuickWindow& QuickWindow();
QObject* CreateFromLayout(std::string_view layout, QQuickItem* parent);
/// Layouts have been made or let go, leaving script garbage to be collected once the window is still.
void NoteLayoutsChanged();

/// Gives back to the system what a thread's own heap keeps of the memory that it has freed; called as a thread of ours
/// ends. The address sanitizer has a heap of its own, which this would only upset.
inline void TrimHeap()
{
#ifndef __SANITIZE_ADDRESS__
    malloc_trim(0);
#endif
}

/// Runs game code on Qt's behalf. No exception may cross Qt, so one is kept for the frame's edge.
void RunGuarded(const std::function<void()>& work);

/// Carries one signal of an item to its handler.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    std::function<void()> handler;

public slots:
    void Fire();
};

#pragma once
// The overlay editor's tests: the trimming tests' clip (20 s, 320x240, whose
// red level tells the second) imported with an overlay record, pictures and
// movies to lay over it, the window opened as its openers open it, and
// mouse gestures on its display.

#include "tools/trim/TrimWindowTestSupport.h"

#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "tools/overlay/WindowOverlay.h"
#include "tools/trim/BarCanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

// A solid picture of that size and colour, saved under the name.
inline QString SolidPicture(const QString &folder, const QString &name, QSize size, QColor colour = Qt::red)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder + u'/' + name;
    return picture.save(path) ? path : QString();
}

// A 2 s movie of that size (a green field with a moving box).
inline QString SmallMovie(const QString &folder, const QString &name, QSize size)
{
    const QString path = folder + u'/' + name;
    MediaFixtures::instance().runFFmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=s=%1x%2:r=25:d=2").arg(size.width()).arg(size.height()), QStringLiteral("-c:v"),
         QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
         QStringLiteral("yuv420p"), QStringLiteral("-y"), path});
    return QFileInfo::exists(path) ? path : QString();
}

// The item with one overlay record (the first filter); null when the import failed.
inline std::shared_ptr<FilterObject> AddOverlayRecord(batchObject &item)
{
    auto record = CreateFilter(QStringLiteral("Overlay"));
    if (record)
        item.EncodeFilterObjects.append(record);
    return record;
}

// Opens the window on the record as the openers do (load, show, initialise)
// and waits for its frame and, when the record has a file, its overlay.
inline bool OpenOverlayWindow(WindowOverlay &window, const std::shared_ptr<batchObject> &item, int record = 0)
{
    QSignalSpy shown(&window, &WindowOverlay::BackgroundShown);
    QSignalSpy loaded(&window, &WindowOverlay::OverlayLoaded);
    CurrentFilterIndex = record;
    window.Load(item, record);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.Initialise();
    if (!shown.wait(30000))
        return false;
    const auto filter = item->EncodeFilterObjects.value(record);
    if (filter && !filter->WatermarkFile.isEmpty() && loaded.isEmpty() && !loaded.wait(30000))
        return false;
    return true;
}

// A press, drag steps and a release of the left button on a widget.
inline void SendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void DragOn(QWidget *w, QPoint from, QPoint to, int steps = 4)
{
    SendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        SendMouse(w, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

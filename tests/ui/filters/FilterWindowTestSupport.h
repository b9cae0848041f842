#pragma once
// What the video filters window's tests share: an item as the import leaves
// one, a filter record of a catalogue type on it, the chain the builders make
// of it, and the fields two records differ in.

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "import/ImportFiles.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/FieldCodec.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/HangingProgram.h"
#include "support/ImportedClip.h"
#include "support/MediaFixtures.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"
#include "ui/filters/WindowFilters.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

using FilterSetter = std::function<void(FilterObject &)>;

// A 1920x1080 25 fps item of 10 s with one output video stream, alone in
// the batch and current.
inline std::shared_ptr<batchObject> NewFilterItem(
    const QString &source = QStringLiteral("/clips/holiday.mp4"))
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->outputFile = QStringLiteral("/clips/holiday out.mp4");
    item->VideoResolution = QStringLiteral("1920x1080");
    item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
    item->VideoFPS = QStringLiteral("25");
    item->PlayTime = QStringLiteral("00:00:10.00");
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    BatchItems = {item};
    CurrentBatchIndex = 0;
    return item;
}

// A 2 s 320x240 clip with black bars of 30 lines above and below the
// picture, made once per test program.
inline QString LetterboxedClip()
{
    const QString path = MediaFixtures::instance().folder() + QStringLiteral("/letter boxed.mp4");
    if (!QFile::exists(path))
        MediaFixtures::instance().runFFmpeg(
            {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:d=2,pad=320:240:0:30:black", "-c:v",
                "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-y", path});
    return path;
}

// A record of the type as the add-filter menu makes it, then set up.
inline std::shared_ptr<FilterObject> AddFilter(
    batchObject &item, const QString &type, const FilterSetter &set = {})
{
    auto filter = CreateFilter(type);
    EXPECT_TRUE(filter) << type.toStdString();
    if (!filter)
        filter = std::make_shared<FilterObject>();
    if (set)
        set(*filter);
    item.EncodeFilterObjects << filter;
    return filter;
}

// The video chain of the item at row 0.
inline QString VideoChainOf()
{
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    return BuildVideoFilterChain(ctx);
}

// Why the assembly of the item's video chain refuses the job (empty: it does not).
inline QString VideoChainRefusal()
{
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    BuildVideoFilterChain(ctx);
    return ctx.Refused ? ctx.Refused->text : QString();
}

// The names of the fields in which two records differ.
inline QStringList ChangedFields(const FilterObject &before, const FilterObject &after)
{
    QStringList changed;
    for (const FieldInfo<FilterObject> &field : FilterObject::Fields())
        if (FieldText(before, field) != FieldText(after, field))
            changed << QLatin1String(field.name);
    return changed;
}

// The name of the field a row edits ("" when it edits none).
inline QString FieldNameOf(const FieldRef<FilterObject> &ref)
{
    QString name;
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (!std::is_same_v<M, std::monostate>) {
                for (const FieldInfo<FilterObject> &field : FilterObject::Fields())
                    if (const auto *m = std::get_if<M>(&field.member); m && *m == member)
                        name = QLatin1String(field.name);
            }
        },
        ref.member);
    return name;
}

// The window's row of a control.
inline const FilterPageRow *RowOf(const WindowFilters &window, FilterControl id)
{
    for (const FilterPageRow &row : window.Rows())
        if (row.id == id)
            return &row;
    return nullptr;
}

// A page of a filters window as a picture, for the screenshot sheets.
struct Shot
{
    int page;
    QString title;
    QImage picture;
};

// Six pages to a sheet, three across, each under its title.
inline QImage Sheet(const QList<Shot> &shots, qsizetype first)
{
    constexpr int cellWidth = 490, caption = 22;
    int cellHeight = 0;
    for (const Shot &shot : shots)
        cellHeight = qMax(cellHeight, shot.picture.height() + caption + 8);
    QImage sheet(3 * cellWidth, 2 * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    for (qsizetype i = first; i < qMin(first + 6, shots.size()); ++i) {
        const int cell = int(i - first);
        const QPoint at((cell % 3) * cellWidth + 5, (cell / 3) * cellHeight + 2);
        p.setPen(Qt::white);
        p.drawText(QRect(at, QSize(480, caption)), Qt::AlignLeft | Qt::AlignVCenter, shots[i].title);
        p.drawImage(at + QPoint(0, caption), shots[i].picture);
    }
    return sheet;
}

// The shots in page order, six to a sheet: the first at target, the others
// beside it ("-2", "-3" before the extension). False when one could not be
// saved.
inline bool SaveSheets(QList<Shot> shots, const QString &target)
{
    std::stable_sort(shots.begin(), shots.end(), [](const Shot &a, const Shot &b) { return a.page < b.page; });
    for (qsizetype first = 0, n = 1; first < shots.size(); first += 6, ++n) {
        QString path = target;
        if (n > 1)
            path.insert(path.size() - 4, QStringLiteral("-%1").arg(n));
        if (!Sheet(shots, first).save(path, "PNG"))
            return false;
    }
    return true;
}

// Runs the capture test (which saves the sheets) under Xvfb and checks that
// the first sheet came out, three pages wide; skipped without xvfb-run.
inline void CaptureSheetsUnderXvfb(const char *fileName, const char *captureTest)
{
    const XvfbScreenshot shot = CaptureUnderXvfb(
        QLatin1String(fileName), QLatin1String(captureTest), QStringLiteral("1600x1000x24"), 180000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    EXPECT_EQ(shot.picture.width(), 3 * 490);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

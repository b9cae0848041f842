#pragma once
// The builds of the items' time strips (the 800x60 picture of ten frames that
// every time bar draws: trimming, preview, crop, overlay and colour windows).
//
// - A build belongs to one item, by identity: asking again for an item whose
//   build is going starts none (one build per item at a time), and asking
//   for an item that has its strip starts none either.
// - The ten frames are one request to a frame renderer of the build's own,
//   their runs side by side, each with the renderer's time-out.
// - The strip is stored on the item only if the item is still in the batch
//   when the build ends, and only if at least one frame came: a failed build
//   is not kept, so the next window that asks builds again.
// - A stored strip is announced as a change of the item's row (the notifier),
//   on which the bars repaint.
// User-interface thread only.

#include <QHash>
#include <QImage>
#include <QObject>

#include <memory>

class FrameRenderer;
class batchObject;

class SliderImages : public QObject
{
    Q_OBJECT

public:
    static SliderImages &Instance();

    // Starts the item's build; false when none was started (no item, it has
    // its strip, its build is going, or no ffmpeg is set).
    bool Build(const std::shared_ptr<batchObject> &item);
    bool IsBuilding(const batchObject *item) const { return m_builds.contains(item); }
    // Ends every build; nothing is stored (tests, the program's end).
    void CancelAll();

signals:
    // A build has ended: stored tells whether the item now holds the strip.
    void BuildEnded(const batchObject *item, bool stored);

private:
    struct Build_ {
        std::weak_ptr<batchObject> item;
        FrameRenderer *renderer = nullptr;
    };
    QHash<const batchObject *, Build_> m_builds;
};

// The item's strip, built if it has none (SliderImages::Instance().Build).
bool BuildSliderImages(const std::shared_ptr<batchObject> &item);

Q_DECLARE_OPAQUE_POINTER(const batchObject *)
Q_DECLARE_METATYPE(const batchObject *)

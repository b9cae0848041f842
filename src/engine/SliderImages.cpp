/*
 * Builds an item's time strip in the background and stores it on the item. Build enters the item
 * in m_builds and gives a renderer of its own the frame requests. When all have ended, the lambda
 * drops the entry, composes the frames, stores the strip, tells the notifier and then emits
 * BuildEnded. The table holds the item weakly, so a build does not keep a removed item alive.
 */
#include "engine/SliderImages.h"

#include "engine/FrameRenderer.h"
#include "engine/TrimFrames.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"

SliderImages &SliderImages::Instance()
{
    static SliderImages *builds = new SliderImages; // lives as long as the program
    return *builds;
}

bool SliderImages::Build(const std::shared_ptr<batchObject> &item)
{
    if (!item || !item->sliderImages.isNull() || IsBuilding(item.get()) || FFmpegExecutable.isEmpty())
        return false;
    const batchObject *key = item.get();
    auto *renderer = new FrameRenderer(this);
    renderer->debounceMs = 0;
    m_builds.insert(key, {item, renderer});
    connect(renderer, &FrameRenderer::FinishedAll, this,
            [this, key, renderer](quint64, const std::vector<FrameResult> &results) {
                const auto found = m_builds.find(key);
                // An entry that is gone or held by another renderer means that CancelAll ended
                // this build, and perhaps a newer one runs under the same pointer.
                if (found == m_builds.end() || found->renderer != renderer)
                    return;
                const std::shared_ptr<batchObject> owner = found->item.lock();
                m_builds.erase(found);
                renderer->deleteLater();
                int filled = 0;
                const QImage strip = ComposeSliderImages(results, &filled);
                const bool stored = owner && filled > 0 && BatchItems.contains(owner);
                if (stored) {
                    owner->sliderImages = strip;
                    Notifier().NotifyItemChanged(owner.get());
                }
                emit BuildEnded(key, stored);
            });
    renderer->RequestAll(SliderImageRequests(*item));
    return true;
}

void SliderImages::CancelAll()
{
    const auto builds = m_builds;
    // Cleared before the waits, so that a result arriving meanwhile finds no entry.
    m_builds.clear();
    for (const Build_ &build : builds) {
        build.renderer->CancelAndWait();
        build.renderer->deleteLater();
    }
}

bool BuildSliderImages(const std::shared_ptr<batchObject> &item)
{
    return SliderImages::Instance().Build(item);
}

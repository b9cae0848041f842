#pragma once
// What a press on the overlay editor's preview button does, from what is
// true at the press. The refusals come first; the two-pass refusal is asked
// only before a start, so a running preview can always be stopped; a
// conversion of the item is never touched (a press while it runs is
// refused), and a preview that another window started is ended through its
// own job.

enum class OverlayPreviewAction {
    RefuseNoItem,     // "No batch file selected to preview"
    Stop,             // our own preview runs: end it
    RefuseConverting, // the item is queued or converting
    RefuseMultiPass,  // two or three passes are chosen
    EndOtherPreview,  // another window's preview of the item runs: end it, start nothing
    Start,
};

struct OverlayPreviewFacts {
    bool hasItem = false;
    bool ownPreviewRunning = false;
    bool itemHasOtherJob = false;
    int extraPasses = 0; // 0 one pass, 1 two, 2 three
    bool itemHasOtherPreview = false;
};

inline OverlayPreviewAction OverlayPreviewPress(const OverlayPreviewFacts &facts)
{
    if (!facts.hasItem)
        return OverlayPreviewAction::RefuseNoItem;
    if (facts.ownPreviewRunning)
        return OverlayPreviewAction::Stop;
    if (facts.itemHasOtherJob)
        return OverlayPreviewAction::RefuseConverting;
    if (facts.extraPasses >= 1)
        return OverlayPreviewAction::RefuseMultiPass;
    if (facts.itemHasOtherPreview)
        return OverlayPreviewAction::EndOtherPreview;
    return OverlayPreviewAction::Start;
}

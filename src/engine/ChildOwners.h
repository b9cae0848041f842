#pragma once
// The owners of the children the program starts (conversion workers, frame
// renderers, probes of a window): each registers how it stops its child and
// how it waits for it while it lives. The way out asks every owner to stop,
// the thumbnail workers too, and then waits for each, so that no child of
// ours outlives the event loop. Owners register and leave on the
// user-interface thread (their own thread where they have none other);
// EndEveryChildAndWait runs on the user-interface thread.

#include <functional>

namespace ChildOwners {

void Add(const void *owner, std::function<void()> stop, std::function<void()> wait);
void Remove(const void *owner);
// The owners registered now (a test counts them).
int Count();

} // namespace ChildOwners

// Stops every registered owner's child and the thumbnail workers, then waits
// for each; later thumbnail requests run nothing. Safe to call more than once.
void EndEveryChildAndWait();

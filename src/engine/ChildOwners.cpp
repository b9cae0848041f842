#include "engine/ChildOwners.h"

#include "engine/ThumbnailMaker.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Owner {
    const void *owner;
    std::function<void()> stop;
    std::function<void()> wait;
};

std::mutex &Lock()
{
    static auto *lock = new std::mutex;
    return *lock;
}

// Never destroyed: an owner that outlives the exit handlers (a window held
// until the very end) still leaves the list safely.
std::vector<Owner> &Owners()
{
    static auto *owners = new std::vector<Owner>;
    return *owners;
}

} // namespace

void ChildOwners::Add(const void *owner, std::function<void()> stop, std::function<void()> wait)
{
    const std::lock_guard lock(Lock());
    Owners().push_back({owner, std::move(stop), std::move(wait)});
}

void ChildOwners::Remove(const void *owner)
{
    const std::lock_guard lock(Lock());
    std::erase_if(Owners(), [owner](const Owner &o) { return o.owner == owner; });
}

int ChildOwners::Count()
{
    const std::lock_guard lock(Lock());
    return int(Owners().size());
}

void EndEveryChildAndWait()
{
    std::vector<Owner> owners;
    {
        const std::lock_guard lock(Lock());
        owners = Owners();
    }
    // Every child is told first, so that they end side by side; then each
    // is waited for.
    for (const Owner &owner : owners)
        if (owner.stop)
            owner.stop();
    ThumbnailWorkers::StopAll();
    for (const Owner &owner : owners)
        if (owner.wait)
            owner.wait();
}

/*
 * Ties a running task to its owner's lifetime and a stop token, or frees one already finished.
 */
#include "Engine/Core/Owner.h"

namespace fenceline {

void Owner::Adopt(detail::TaskLink& task, CancellationToken stop) const {
    if (task.coroutine.done()) {
        task.FinishDetached();
        return;
    }
    task.isDetached = true;
    task.outlivesScenes = OutlivesScenes();
    task.ownerLifetime = Lifetime();
    task.stop = std::move(stop);
}

} // namespace fenceline

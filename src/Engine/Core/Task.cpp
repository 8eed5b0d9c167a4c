/*
 * Logs a detached task's exception before destroying the coroutine frame that holds it.
 */
#include "Engine/Core/Task.h"

#include "Engine/Core/Log.h"

namespace fenceline::detail {

void TaskLink::FinishDetached() noexcept {
    if (exception)
        Log::Guarded([this] { std::rethrow_exception(exception); });
    coroutine.destroy();
}

} // namespace fenceline::detail

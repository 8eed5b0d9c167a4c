#pragma once

#include <memory>

namespace fenceline {

class IObjectResolver;
class QuestWorkerBase;
struct QuestItemBase;
struct QuestState;

class QuestWorkerFactory {
public:
    explicit QuestWorkerFactory(IObjectResolver& resolver) : _resolver(resolver) {}

    /// Null for an item whose class isn't that of its kind. The worker counts in `state`, which must outlive it.
    std::unique_ptr<QuestWorkerBase> GetWorker(const QuestItemBase& item, QuestState& state) const;

private:
    IObjectResolver& _resolver;
};

} // namespace fenceline

#pragma once

#include <memory>

namespace fenceline {

class IObjectResolver;
class SkillWorkerBase;
struct SkillItemBase;

class SkillWorkerFactory {
public:
    explicit SkillWorkerFactory(IObjectResolver& resolver) : _resolver(resolver) {}

    /// Null for an item whose class isn't that of its type.
    std::unique_ptr<SkillWorkerBase> CreateWorker(const SkillItemBase& item) const;

private:
    IObjectResolver& _resolver;
};

} // namespace fenceline

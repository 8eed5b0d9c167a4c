/*
 * Checks that a pass of EntityList isn't disturbed by entities added or removed while it runs.
 */
#include "Runtime/Services/Entities/EntityList.h"

#include <gmock/gmock.h>

namespace fenceline {
namespace {

struct Entity {
    int id;
    std::vector<int>& calls;
    std::function<void()> action;

    int InstanceID() const { return id; }
    void Tick() {
        calls.push_back(id);
        if (action)
            std::exchange(action, nullptr)();
    }
};

TEST(EntityList, APassGoesOverTheEntitiesAsTheyWereWhenItBegan) {
    std::vector<int> calls;
    EntityList<Entity> list;
    Entity leaving{2, calls};
    Entity newcomer{3, calls};
    // Leaving still gets its call in the first pass, giving 1, 2. The second gives 1, 3, with
    // newcomer called once though added twice.
    Entity first{1, calls, [&] {
                     list.Remove(leaving);
                     list.Add(newcomer);
                     list.Add(newcomer);
                 }};
    list.Add(first);
    list.Add(leaving);
    list.CallEach(&Entity::Tick);
    list.CallEach(&Entity::Tick);
    EXPECT_THAT(calls, testing::ElementsAre(1, 2, 1, 3));
}

} // namespace

} // namespace fenceline

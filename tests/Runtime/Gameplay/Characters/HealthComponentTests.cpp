/*
 * Checks that health stays between zero and its maximum, and which changes are reported to
 * subscribers, by recording each reported change in a list.
 */
#include "Runtime/Gameplay/Characters/Components/HealthComponent.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace fenceline {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Is an Owner itself, because a subscription is made in the name of one.
class HealthComponentTest : public testing::Test, public Owner {
protected:
    HealthComponentTest() {
        health.ChangeValueDetailEvent.Subscribe(this, [this](HealthChange change) { changes.push_back(change); });
    }

    HealthComponent health{100};
    std::vector<HealthChange> changes;
};

TEST_F(HealthComponentTest, ChangesAreClampedAndReported) {
    health.Heal(10);
    health.Damage(150);
    EXPECT_TRUE(health.Empty());
    health.ResizeMaxHP(50);
    health.Restore();
    // The fields are the value before, the value after and the maximum. Healing at full health is
    // still reported, as 100 to 100; damage of 150 stops at 0; the new maximum gives no report of
    // its own and shows up in that of Restore.
    EXPECT_THAT(changes, ElementsAre(FieldsAre(100, 100, 100), FieldsAre(100, 0, 100), FieldsAre(0, 50, 50)));
}

TEST_F(HealthComponentTest, NonsenseChangesNothing) {
    const LogCapture log;
    health.Damage(0);
    health.Damage(-5);
    health.SetCurrentValue(-1);
    health.ResizeMaxHP(-2.5f);
    EXPECT_THAT(health.LastChange(), FieldsAre(0, 100, 100));
    EXPECT_THAT(changes, IsEmpty());
    // Damage of zero or less is dropped without a word, while a negative value or maximum is
    // refused with a message.
    EXPECT_THAT(log.messages, ElementsAre("Value cannot be less than zero!!! value (-1)",
                                          "Value cannot be less than zero!!! value (-2.5)"));
}

TEST_F(HealthComponentTest, KillingIsSilent) {
    health.Kill();
    EXPECT_FALSE(health.IsAlive());
    EXPECT_THAT(changes, IsEmpty());
}

} // namespace

} // namespace fenceline

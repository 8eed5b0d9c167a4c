/*
 * Checks the pure helpers with worked numbers: the growth of prices, rewards, damage and craft
 * times, the texts for money and time, and the force of a throw. Only the money test needs an
 * Engine, built anew for each locale after ScopedVariable has set the environment.
 */
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Runtime/Util/Extensions/SumExtensions.h"
#include "Runtime/Util/Extensions/TimeExtensions.h"
#include "Runtime/Util/GameStatsCalculator.h"
#include "Runtime/Util/MathUtility.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace fenceline {
namespace {

using Calculator = GameStatsCalculator;

TEST(GameStatsCalculatorTest, GrowthRoundsHalvesToEvenAndSaturates) {
    int level = 0;
    for (const int price : {100, 115, 132, 152, 175, 201})
        EXPECT_EQ(Calculator::CalculateUpgradePrice(100, 1, 0.15f, level++), price);
    int skips = 0;
    // The third cost is 337.5 before rounding and becomes 338, the even neighbour.
    for (const int cost : {150, 225, 338, 506})
        EXPECT_EQ(Calculator::CalculateUseSkillCost(100, 1.5f, skips++), cost);
    // This is 4.5, which goes to the even 4; rounding halves up would give 5.
    EXPECT_EQ(Calculator::CalculateUseSkillCost(3, 1.5f, 0), 4);
    EXPECT_EQ(Calculator::CalculateKillEnemyReward(10, 0.1f, 1), 10);
    EXPECT_EQ(Calculator::CalculateEnemyHP(10, 0.1f, 4), 13);
    EXPECT_EQ(Calculator::CalculateSkillDamage(20, 0.3f, 1), 26);
    EXPECT_EQ(Calculator::CalculateCraftWeaponDamage(5, 2, 0.2f, 2), 14);

    constexpr int LARGEST = std::numeric_limits<int>::max();
    EXPECT_EQ(Calculator::CalculateUseSkillCost(10, 2, LARGEST), LARGEST);
    // Growth by a fifth over 500 levels goes far beyond int, so the result stops at the largest
    // value.
    EXPECT_EQ(Calculator::CalculateUpgradePrice(10, 1, 0.2f, 500), LARGEST);
}

TEST(GameStatsCalculatorTest, CraftTimesFallWithTheLevel) {
    EXPECT_FLOAT_EQ(Calculator::CalculateCraftTime(10, 1, 10), 10);
    EXPECT_FLOAT_EQ(Calculator::CalculateCraftTime(10, 11, 10), 7);
    // Half a second goes for every five full levels: level 4 loses nothing, level 20 loses 2, and
    // level 500 would lose 50 but stops at zero.
    for (const auto& [level, time] : {std::pair{4, 10.0f}, {5, 9.5f}, {20, 8}, {500, 0}})
        EXPECT_EQ(Calculator::CalculateCraftTimeByThreshold(10, 5, 0.5f, level, 10), time);
    // A threshold of zero leaves the time as it is.
    EXPECT_EQ(Calculator::CalculateCraftTimeByThreshold(10, 0, 0.5f, 20, 10), 10);
}

TEST(GameStatsCalculatorTest, ProgressRunsThroughEachBandAndIsFullAtTheTop) {
    const struct {
        int level, maxLevel, bands;
        float progress;
    } cases[] = {{5, 30, 3, 4 / 9.0f}, {10, 30, 3, 0}, {12, 30, 3, 2 / 11.0f}, {25, 30, 3, 4 / 9.0f}, {30, 30, 3, 1},
                 {4, 10, 3, 0.25f},    {0, 10, 3, 0},  {1, 1, 1, 0},           {35, 35, 7, 1}};
    // Level 5 has gone four of the nine steps from 1 to 10, and level 10 starts the next band at
    // 0. A single level gives 0, though it is also the top.
    for (const auto& [level, maxLevel, bands, progress] : cases)
        EXPECT_FLOAT_EQ(Calculator::CalculateLocalThresholdProgress(level, maxLevel, bands), progress) << level;
}

/// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied, since setenv may invalidate what getenv returned.
        if (const char* old = std::getenv(name))
            _old = old;
        setenv(name, value, 1);
    }
    // A copy would restore the variable a second time.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Not copied, so the name must outlive the object.
    const char* _name;
    // Empty if the variable wasn't set, which differs from being set to an empty text.
    std::optional<std::string> _old;
};

TEST(HelperTest, MoneyAndTimeAreCutOffNotRoundedAndMoneyHasThePlayersDecimalPoint) {
    const std::pair<int, const char*> sums[] = {{-5000, "-5000"}, {999, "999"},         {1009, "1K"},
                                                {1239, "1.23K"},  {12399, "12.3K"},     {999999, "999.9K"},
                                                {1000000, "1M"},  {2147483647, "2.14B"}};
    // Debian's locales-all has the first two. A locale that isn't installed gives the point.
    for (const auto& [locale, point] :
         {std::pair{"de_DE.UTF-8", ','}, {"en_US.UTF-8", '.'}, {"C", '.'}, {"xx_NOWHERE.UTF-8", '.'}}) {
        // Declared before the engine, so it is set when the engine starts and restored only after
        // the engine is gone.
        const ScopedVariable variable{"LC_ALL", locale};
        const TemporaryFolder dataFolder;
        const Engine engine{{.dataFolder = dataFolder.Path()}};
        for (const auto& [money, text] : sums) {
            std::string expected = std::string{text} + "<sprite=0>";
            std::ranges::replace(expected, '.', point);
            EXPECT_EQ(SumExtensions::GetPriceCoins(money), expected) << locale;
        }
    }
    EXPECT_EQ(TimeExtensions::ConvertFloatToTimeFormat(59.9f), "0:59");
    EXPECT_EQ(TimeExtensions::ConvertFloatToTimeFormat(3605), "60:05");
}

TEST(HelperTest, ThrowLandsOnItsTarget) {
    const float speed = MathUtility::GetBallisticsPushForce({0, 1.5f, 0}, {3, 0, 4}, 30, 1);
    // The target is 5 away along the ground, from 3 and 4, and the last argument adds 1, which
    // makes 6.
    const float flightTime = 6 / (speed * std::cos(30 * DEG_TO_RAD));
    // The sine of 30 degrees is a half, hence speed / 2 for the climb.
    EXPECT_NEAR(1.5f + speed / 2 * flightTime + Physics::GRAVITY.y / 2 * flightTime * flightTime, 0, 1e-4f);
}

} // namespace
} // namespace fenceline

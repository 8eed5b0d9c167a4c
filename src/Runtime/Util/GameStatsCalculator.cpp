/*
 * Computes prices, times, damage, hit points and rewards from a base value and a level, wave or
 * use count. The growing ones share one power formula and differ in where their exponent starts;
 * craft times fall in a straight line or in steps.
 */
#include "Runtime/Util/GameStatsCalculator.h"

#include "Engine/Core/Math.h"

namespace fenceline {

namespace {

// Rounds once, after the whole power, so rounding errors don't build up from level to level.
int Grown(float base, float factor, float times) { return RoundToInt(std::pow(factor, times) * base); }

} // namespace

float GameStatsCalculator::CalculateCraftTime(float baseCraftTime, int curLevel, int maxLevelUp) {
    // With a base of 10 and 10 levels, level 1 takes 10, level 6 takes 8.5 and level 11 would take
    // 7.
    return baseCraftTime + baseCraftTime * -0.3f / static_cast<float>(maxLevelUp) * static_cast<float>(curLevel - 1);
}

float GameStatsCalculator::CalculateCraftTimeByThreshold(float baseTime, int levelThreshold, float stepValue,
                                                         int currentLevel, int /*maxLevel*/) {
    float time = baseTime;
    // Level 25 with a threshold of 10 makes two cuts, so 5 with a step of 2 falls to 1. A
    // threshold of 0 or less makes none, which also avoids dividing by zero.
    for (int cuts = levelThreshold > 0 ? currentLevel / levelThreshold : 0; cuts > 0 && time > 0; --cuts)
        time = std::max(time - stepValue, 0.0f);
    return time;
}

int GameStatsCalculator::CalculateUpgradePrice(int basePrice, float baseValueCoff, float growthRatio,
                                               int currentLevel) {
    return Grown(static_cast<float>(basePrice) * baseValueCoff, 1 + growthRatio, static_cast<float>(currentLevel));
}

float GameStatsCalculator::CalculateCraftWeaponDamage(float baseWeaponDamage, float baseValueCoff, float growthRatio,
                                                      int currentLevel) {
    return static_cast<float>(
        Grown(baseWeaponDamage * baseValueCoff, 1 + growthRatio, static_cast<float>(currentLevel)));
}

float GameStatsCalculator::CalculateLocalThresholdProgress(int curLevel, int maxLevel, int steps) {
    // The bands can use up the levels early, which would leave the top level in an empty band of its own.
    if (curLevel >= maxLevel && maxLevel > 1)
        return 1;

    // With 25 levels in 5 steps the bands end at 5, 11, 17, 23 and 25. Level 8 lies between 5 and
    // 11, so its progress is 0.5; level 5 already opens the second band at 0.
    const float bandSize = static_cast<float>(maxLevel) / static_cast<float>(std::max(steps, 1));
    float lower = 1;
    float upper = std::floor(bandSize);
    const auto level = static_cast<float>(curLevel);
    for (int band = 1; band < steps && upper <= level; ++band) {
        lower = upper;
        upper = std::min(std::floor(bandSize + upper) + 1, static_cast<float>(maxLevel));
    }
    return InverseLerp(lower, upper, level);
}

int GameStatsCalculator::CalculateKillEnemyReward(int baseKillReward, float growthRatio, int waveNum) {
    // The first wave has exponent 0 and pays the plain base.
    return Grown(static_cast<float>(baseKillReward), 1 + growthRatio, static_cast<float>(waveNum) - 1);
}

float GameStatsCalculator::CalculateEnemyHP(float baseHP, float hpGrowthRatio, int waveNum) {
    return static_cast<float>(Grown(baseHP, 1 + hpGrowthRatio, static_cast<float>(waveNum) - 1));
}

float GameStatsCalculator::CalculateSkillDamage(float baseDamage, float growthRatio, int waveIndex) {
    return static_cast<float>(Grown(baseDamage, 1 + growthRatio, static_cast<float>(waveIndex)));
}

int GameStatsCalculator::CalculateUseSkillCost(int baseCost, float costMultiplier, int currentUseCount) {
    // The exponent starts at 1, so a base of 100 with a multiplier of 1.5 costs 150 at first and
    // then 225.
    return Grown(static_cast<float>(baseCost), costMultiplier, static_cast<float>(currentUseCount) + 1);
}

} // namespace fenceline

#pragma once

namespace fenceline {

/// The balance formulas. Prices, damage and hit points are whole numbers, with halves going to the even neighbour,
/// and stop at the largest `int`.
class GameStatsCalculator {
public:
    /// A mine's: falls evenly, to 70% one level past the last.
    static float CalculateCraftTime(float baseCraftTime, int curLevel, int maxLevelUp);
    /// A zone's: falls by `stepValue` at every multiple of `levelThreshold`.
    static float CalculateCraftTimeByThreshold(float baseTime, int levelThreshold, float stepValue, int currentLevel,
                                               int maxLevel);
    static int CalculateUpgradePrice(int basePrice, float baseValueCoff, float growthRatio, int currentLevel);
    static float CalculateCraftWeaponDamage(float baseWeaponDamage, float baseValueCoff, float growthRatio,
                                            int currentLevel);
    /// How far `curLevel` is through its band, from 0 to 1, when the levels are cut into `steps` bands.
    static float CalculateLocalThresholdProgress(int curLevel, int maxLevel, int steps);

    // `waveNum` counts from 1 and `waveIndex` from 0.
    static int CalculateKillEnemyReward(int baseKillReward, float growthRatio, int waveNum);
    static float CalculateEnemyHP(float baseHP, float hpGrowthRatio, int waveNum);
    static float CalculateSkillDamage(float baseDamage, float growthRatio, int waveIndex);

    /// The price of skipping a cooldown after `currentUseCount` skips.
    static int CalculateUseSkillCost(int baseCost, float costMultiplier, int currentUseCount);
};

} // namespace fenceline

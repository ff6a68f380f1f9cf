#pragma once
#include <cstdint>

/// The engine's seedable random source (xoshiro128**). The same seed gives the same sequence
/// on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    /// A float in [0, 1], both ends included.
    float value();
    /// A float in [min, max], both ends included (min when max < min).
    float range(float min, float max);
    /// An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);

private:
    uint32_t next();
    uint64_t seed_ = 1;
    uint32_t s_[4] = {};
};

#pragma once

#include <cstdint>

/// Noise that is the same on every run, for pictures with the grain of a photo: a small linear
/// congruential generator.
class TestNoise
{
public:
  explicit TestNoise(std::uint32_t seed) : State(seed) {}

  /// A whole number from -spread to spread.
  int Next(int spread)
  {
    State = State * 1664525u + 1013904223u;
    return int((State >> 16) % unsigned(2 * spread + 1)) - spread;
  }

private:
  std::uint32_t State;
};

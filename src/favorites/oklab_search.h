#pragma once

#include <QRgb>
#include <array>
#include <vector>

// The arithmetic a palette is found with: 8-bit colors to OKLab a block at a time in single precision,
// and the nearest of a few centers for each color of a block. The loops have a fixed length, so the
// compiler turns them into vector instructions.

/// A pixel whose alpha is below this (of 255) is transparent and is left out of a palette.
inline constexpr int MinOpaqueAlpha = 128;

/// An OKLab color in single precision, as the palette is computed.
struct OkLabPoint
{
  float L = 0.0f;
  float A = 0.0f;
  float B = 0.0f;
};

/// OKLab of an 8-bit sRGB color through the palette's own fast path (a table for the gamma and a
/// Newton cube root); within about 1e-4 of the double precision conversion.
OkLabPoint FastOkLab(int red, int green, int blue);

namespace OkLabSearch {

/// Colors are handled in blocks of this many.
inline constexpr int Block = 64;
/// The most centers a nearest-center search takes: a palette's colors, or the colors of a reduced
/// picture that an error measure compares with.
inline constexpr int MaxCenters = 256;
/// The centers are looked at in groups of this many.
inline constexpr int CenterGroup = 8;

/// Linear light of each 8-bit sRGB channel value.
const std::array<float, 256>& LinearTable();

/// One block of colors in OKLab, with which of them are opaque. Unused places hold black.
struct LabBlock
{
  alignas(32) float L[Block];
  alignas(32) float A[Block];
  alignas(32) float B[Block];
  bool Opaque[Block];
};

/// The OKLab of count (at most Block) QRgb pixels.
void ConvertPixels(const QRgb* pixels, int count, LabBlock& block);

/// Cluster centers, one array per axis. The arrays run on to a whole group with places far from every
/// color, which no search ever takes.
struct Centers
{
  std::vector<float> L;
  std::vector<float> A;
  std::vector<float> B;
  int Count() const { return Number; }
  /// Count rounded up to a whole group.
  int Padded() const { return int(L.size()); }
  void Add(float l, float a, float b);

private:
  int Number = 0;
};

/// The smallest box, along the three axes, that holds some points.
struct Box
{
  float Low[3];
  float High[3];
};

/// The box of Block points.
Box BoundsOf(const float* pointL, const float* pointA, const float* pointB);

/// The centers that can be the nearest for some point of box, in their order, into tried; how many.
int CandidateCenters(const Box& box, const Centers& centers, int* tried);

/// For each of Block points, the nearest of the count tried centers (at least one) and its squared
/// distance.
void NearestAmong(const float* pointL, const float* pointA, const float* pointB, const Centers& centers,
                  const int* tried, int count, float* best, int* label);

/// For each of Block points, the nearest center and its squared distance, trying only the centers that
/// can be the nearest for some point of the block.
void NearestCenters(const float* pointL, const float* pointA, const float* pointB, const Centers& centers,
                    float* best, int* label);

} // namespace OkLabSearch

#include "picturegen/oklab.h"

#include <array>
#include <cmath>

namespace korvel::picturegen {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Ottosson's matrices: linear sRGB to cone responses, and the cube roots of those to Lab.
constexpr Matrix kLinearRgbToLms = {{
    {0.4122214708f, 0.5363325363f, 0.0514459929f},
    {0.2119034982f, 0.6806995451f, 0.1073969566f},
    {0.0883024619f, 0.2817188376f, 0.6299787005f},
}};
constexpr Matrix kLmsRootsToLab = {{
    {0.2104542553f, 0.7936177850f, -0.0040720468f},
    {1.9779984951f, -2.4285922050f, 0.4505937099f},
    {0.0259040371f, 0.7827717662f, -0.8086757660f},
}};

std::array<float, 3> Multiply(const Matrix& matrix, const std::array<float, 3>& v) {
  std::array<float, 3> out{};
  for (std::size_t row = 0; row < 3; ++row)
    out[row] = matrix[row][0] * v[0] + matrix[row][1] * v[1] + matrix[row][2] * v[2];
  return out;
}

// The sRGB transfer curve undone: channel light in proportion to energy.
float Linear(int channel) {
  const float c = static_cast<float>(channel) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Oklab ToOklab(QRgb rgb) {
  std::array<float, 3> lms = Multiply(kLinearRgbToLms, {Linear(qRed(rgb)), Linear(qGreen(rgb)), Linear(qBlue(rgb))});
  for (float& response : lms) response = std::cbrt(response);
  const std::array<float, 3> lab = Multiply(kLmsRootsToLab, lms);
  return {lab[0], lab[1], lab[2]};
}

float SquaredDistance(const Oklab& x, const Oklab& y) {
  const float dL = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
  return dL * dL + da * da + db * db;
}

}  // namespace korvel::picturegen

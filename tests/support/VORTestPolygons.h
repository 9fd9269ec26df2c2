// Simple polygons on an integer grid for tests and benchmarks: (x, y) pairs in order, counter-clockwise.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

struct VORTestPolygons {
  // A regular polygon (nearly convex once rounded to the grid).
  static std::vector<float> Convex(int n) { return Round(n, [n](int k, double& x, double& y) { Polar(1e7, k, n, x, y); }); }
  // Points alternately on two circles.
  static std::vector<float> Star(int n) {
    return Round(n, [n](int k, double& x, double& y) { Polar(k % 2 ? 5e6 : 1e7, k, n, x, y); });
  }
  // Teeth standing on a bar; n a multiple of 4 (rounded down), at least 8.
  static std::vector<float> Comb(int n) {
    int teeth = std::max(2, n / 4);
    std::vector<float> p = {0, 0, static_cast<float>(20 * teeth - 10), 0};
    for (int i = teeth - 1; i >= 0; --i) {
      p.insert(p.end(), {static_cast<float>(20 * i + 10), 1000, static_cast<float>(20 * i), 1000});
      if (i > 0) p.insert(p.end(), {static_cast<float>(20 * i), 10, static_cast<float>(20 * i - 10), 10});
    }
    return p;
  }
  // A strip winding outwards: n / 2 points along its outer side, then back along its inner side.
  static std::vector<float> Spiral(int n) {
    const int m = n / 2;
    const double turns = std::clamp(n / 50, 1, 8), pitch = 1e6, width = 0.5 * pitch;
    std::vector<float> p;
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < m; ++i) {
        int k = side == 0 ? i : m - 1 - i;
        double theta = 2.0 * M_PI * turns * k / (m - 1);
        double r = 2.0 * pitch + pitch * theta / (2.0 * M_PI) - (side == 0 ? 0.0 : width);
        p.push_back(static_cast<float>(std::round(r * std::cos(theta))));
        p.push_back(static_cast<float>(std::round(r * std::sin(theta))));
      }
    return p;
  }
  static std::vector<float> Named(const std::string& iShape, int n) {
    if (iShape == "star") return Star(n);
    if (iShape == "comb") return Comb(n);
    if (iShape == "spiral") return Spiral(n);
    return Convex(n);
  }

 private:
  static void Polar(double r, int k, int n, double& x, double& y) {
    x = r * std::cos(2.0 * M_PI * k / n), y = r * std::sin(2.0 * M_PI * k / n);
  }
  template <class F>
  static std::vector<float> Round(int n, F iPoint) {
    std::vector<float> p;
    for (int k = 0; k < n; ++k) {
      double x = 0, y = 0;
      iPoint(k, x, y);
      p.push_back(static_cast<float>(std::round(x)));
      p.push_back(static_cast<float>(std::round(y)));
    }
    return p;
  }
};

// A spatial hash of 2D points in square cells, to find the points near a given point without scanning them all.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "VORMath2D.h"

class VOR_EXPORT VORMathPointGrid2D {
 public:
  // A cell size that is not a finite positive number counts as 1.
  explicit VORMathPointGrid2D(double iCellSize);
  // Points that are not finite are never near anything and are not kept.
  void Insert(const VORMathPoint2D& iPoint, int iId);
  void Remove(const VORMathPoint2D& iPoint, int iId);
  // The ids of the points strictly closer than iDistance to iPoint, in no set order; iDistance is at most the
  // cell size.
  void FindNear(const VORMathPoint2D& iPoint, double iDistance, std::vector<int>& oIds) const;

 private:
  struct Entry {
    VORMathPoint2D point;
    int id;
  };
  int64_t Cell(double iCoordinate) const;
  static uint64_t Key(int64_t iX, int64_t iY);
  double _size = 1.0;
  std::unordered_map<uint64_t, std::vector<Entry>> _cells;
};

// Affine matrix of the plane in single precision: a first direction u, a second direction v and an origin o,
// carrying (x, y) to o + x u + y v. It places two-dimensional reps.
#pragma once

class VOR3x3Matrix {
 public:
  VOR3x3Matrix() = default;
  VOR3x3Matrix(float iUx, float iUy, float iVx, float iVy, float iOx, float iOy)
      : _u{iUx, iUy}, _v{iVx, iVy}, _o{iOx, iOy} {}

  void GetComponents(float oU[2], float oV[2], float oOrigin[2]) const {
    oU[0] = _u[0], oU[1] = _u[1], oV[0] = _v[0], oV[1] = _v[1], oOrigin[0] = _o[0], oOrigin[1] = _o[1];
  }
  void Apply(float iX, float iY, float& oX, float& oY) const {
    oX = _o[0] + iX * _u[0] + iY * _v[0];
    oY = _o[1] + iX * _u[1] + iY * _v[1];
  }

 private:
  float _u[2] = {1, 0};
  float _v[2] = {0, 1};
  float _o[2] = {0, 0};
};

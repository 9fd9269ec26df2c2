// Display override that a scene-graph annotation applies to a path: a flags word, a colour word packed as
// red, green, blue, alpha from the high byte down, per-property inheritance modes and an optional matrix.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "VOR4x4Matrix.h"

class VOR_EXPORT VORVisAnnotationValue {
 public:
  // Flags and colour of a value nobody has touched: shown, pickable, default render bits, cut, opaque white.
  static constexpr uint32_t DefaultFlags = 0x00002783u;
  static constexpr uint32_t DefaultColor = 0xFFFFFFFFu;

  VORVisAnnotationValue() = default;

  uint32_t GetFlags() const { return _flags; }
  void SetFlags(uint32_t iFlags) { _flags = iFlags; }
  uint32_t GetColor() const { return _color; }
  void SetColor(uint32_t iColor) { _color = iColor; }

  // How a property's value combines with what the path inherits; -1 when the property was never set.
  void SetInheritance(int iProperty, int iMode) { _inheritance[iProperty] = iMode; }
  int GetInheritance(int iProperty) const;

  // The value shares the matrix with its copies; a null matrix clears it.
  void SetMatrix(std::shared_ptr<const VOR4x4Matrix> iMatrix) { _matrix = std::move(iMatrix); }
  const VOR4x4Matrix* GetMatrix() const { return _matrix.get(); }

  friend VOR_EXPORT bool operator==(const VORVisAnnotationValue& iA, const VORVisAnnotationValue& iB);

 private:
  uint32_t _flags = DefaultFlags;
  uint32_t _color = DefaultColor;
  std::map<int, int> _inheritance;
  std::shared_ptr<const VOR4x4Matrix> _matrix;
};

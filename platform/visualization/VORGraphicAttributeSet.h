// The graphic attributes a scene-graph object is drawn with, packed in two 32-bit words.
#pragma once
#include <cstdint>

#include "VORTypes.h"

class VOR_EXPORT VORGraphicAttributeSet {
 public:
  VORGraphicAttributeSet() = default;
  VORGraphicAttributeSet(uint32_t iFirstWord, uint32_t iSecondWord) : _words{iFirstWord, iSecondWord} {}

  // Words 0 and 1; any other index answers 0.
  uint32_t GetWord(int iIndex) const { return iIndex == 0 || iIndex == 1 ? _words[iIndex] : 0u; }
  // Bytes 0 to 7 in memory order of the two words (the first word's low byte first); any other index answers 0.
  uint8_t GetByte(int iIndex) const {
    if (iIndex < 0 || iIndex > 7) return 0;
    return static_cast<uint8_t>(_words[iIndex / 4] >> (8 * (iIndex % 4)));
  }
  // The fields the scene graph reads: line type, thickness and colour index sit in bytes 1, 2 and 4.
  int GetLineType() const { return GetByte(1); }
  int GetThickness() const { return GetByte(2); }
  int GetColorIndex() const { return GetByte(4); }

  friend bool operator==(const VORGraphicAttributeSet& iA, const VORGraphicAttributeSet& iB) {
    return iA._words[0] == iB._words[0] && iA._words[1] == iB._words[1];
  }

 private:
  uint32_t _words[2] = {0u, 0u};
};

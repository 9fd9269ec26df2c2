// Reads the values of a fuzz target from the front of its input; an exhausted input gives zeros.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

class VORFuzzInput {
 public:
  VORFuzzInput(const uint8_t* iData, size_t iSize) : _data(iData), _size(iSize) {}
  bool More() const { return _at < _size; }
  uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
  bool Bool() { return Byte() & 1; }
  int Integer() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
    int result;
    std::memcpy(&result, &value, sizeof result);
    return result;
  }
  // Mostly small integers and halves, and now and then any bit pattern: NaN, infinities, huge and tiny values.
  double Double() {
    const uint8_t kind = Byte();
    if (kind < 160) return static_cast<double>(static_cast<int8_t>(Byte()));
    if (kind < 200) return static_cast<double>(static_cast<int8_t>(Byte())) / 4.0;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(Byte()) << (8 * i);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
  }
  int Count(int iMax) { return Byte() % (iMax + 1); }
  // Up to iMax bytes as text.
  std::string Text(int iMax) {
    std::string text;
    for (int n = Count(iMax); n > 0 && More(); --n) text += static_cast<char>(Byte());
    return text;
  }
  // The rest of the input.
  std::string Rest() {
    std::string text(reinterpret_cast<const char*>(_data + _at), _size - _at);
    _at = _size;
    return text;
  }

 private:
  const uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

// A target's own check: a broken promise stops the run as a finding.
inline void VORFuzzCheck(bool iCondition) {
  if (!iCondition) std::abort();
}

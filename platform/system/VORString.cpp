#include "VORString.h"

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
int VORUnicodeString::GetLengthInChar() const {
  int count = 0;
  for (unsigned char c : _text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

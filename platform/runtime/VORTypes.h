// Result codes, interface identifiers and the small value types every component uses.
#pragma once
#include <cstddef>
#include <cstdint>

#define VOR_EXPORT __attribute__((visibility("default")))

typedef int32_t HRESULT;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// The cast turns the top bit into the sign: 0x80004005 becomes -2147467259, which is what makes
// FAILED true for the E_ codes.
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

// S_FALSE is 1, so it counts as success. A caller that must tell "done" from "nothing to do" has
// to compare with S_OK.
constexpr bool SUCCEEDED(HRESULT iRc) { return iRc >= 0; }
constexpr bool FAILED(HRESULT iRc) { return iRc < 0; }

// 16-byte identifier of an interface or class, laid out like the textual form.
struct IID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];

  // Compares field by field so that it can also run at compile time.
  friend constexpr bool operator==(const IID& iA, const IID& iB) {
    if (iA.Data1 != iB.Data1 || iA.Data2 != iB.Data2 || iA.Data3 != iB.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (iA.Data4[i] != iB.Data4[i]) return false;
    return true;
  }
};
typedef IID CLSID;

namespace vor_detail {
// A character that is not a hexadecimal digit counts as 0 and raises no error.
constexpr uint32_t HexDigit(char iC) {
  return (iC >= '0' && iC <= '9')   ? static_cast<uint32_t>(iC - '0')
         : (iC >= 'a' && iC <= 'f') ? static_cast<uint32_t>(iC - 'a' + 10)
         : (iC >= 'A' && iC <= 'F') ? static_cast<uint32_t>(iC - 'A' + 10)
                                    : 0u;
}
// Each digit shifts the earlier ones up by four bits: "1A" gives 1, then 1 * 16 + 10 = 26. Eight
// digits fill the result; more would push the first ones out.
constexpr uint32_t Hex(const char* iText, int iStart, int iCount) {
  uint32_t value = 0;
  for (int i = 0; i < iCount; ++i) value = (value << 4) | HexDigit(iText[iStart + i]);
  return value;
}
}  // namespace vor_detail

// Builds an IID from "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" at compile time.
constexpr IID VORMakeIID(const char* iText) {
  using vor_detail::Hex;
  // The offsets step over the hyphens at 8, 13, 18 and 23, so the text needs all 36 characters,
  // without braces. The last two groups both go into Data4, two digits to a byte.
  return IID{Hex(iText, 0, 8),
             static_cast<uint16_t>(Hex(iText, 9, 4)),
             static_cast<uint16_t>(Hex(iText, 14, 4)),
             {static_cast<uint8_t>(Hex(iText, 19, 2)), static_cast<uint8_t>(Hex(iText, 21, 2)),
              static_cast<uint8_t>(Hex(iText, 24, 2)), static_cast<uint8_t>(Hex(iText, 26, 2)),
              static_cast<uint8_t>(Hex(iText, 28, 2)), static_cast<uint8_t>(Hex(iText, 30, 2)),
              static_cast<uint8_t>(Hex(iText, 32, 2)), static_cast<uint8_t>(Hex(iText, 34, 2))}};
}

// Textual form of an IID, upper case, into a 37-byte buffer.
VOR_EXPORT void VORFormatIID(const IID& iIID, char oText[37]);

extern VOR_EXPORT const IID IID_VORBaseUnknown;

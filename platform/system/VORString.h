// Text values of the platform: VORString (bytes) and VORUnicodeString (UTF-8 held).
#pragma once
#include <string>

#include "VORBaseUnknown.h"

// Holds text by value in two classes that differ in how they count length: VORString counts bytes,
// VORUnicodeString counts UTF-8 characters. Both turn a null pointer into empty text, so the
// character pointers they give are not null, and both compare byte by byte. Converting from one to
// the other copies the bytes without re-encoding them.
class VOR_EXPORT VORString {
 public:
  VORString() = default;
  VORString(const char* iText) : _text(iText ? iText : "") {}
  VORString(std::string iText) : _text(std::move(iText)) {}
  const char* CastToCharPtr() const { return _text.c_str(); }
  // The pointer belongs to this object and ends with it or with the next change of its text, so
  // one taken from a temporary must not be kept.
  operator const char*() const { return _text.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  int IsNull() const { return _text.empty(); }
  const std::string& Std() const { return _text; }
  VORString& Append(const VORString& iOther) {
    _text += iOther._text;
    return *this;
  }
  friend bool operator==(const VORString& iA, const VORString& iB) { return iA._text == iB._text; }
  friend bool operator!=(const VORString& iA, const VORString& iB) { return iA._text != iB._text; }
  // Orders by byte values, not by language rules; it lets VORString serve as a key in ordered
  // containers.
  friend bool operator<(const VORString& iA, const VORString& iB) { return iA._text < iB._text; }
  friend VORString operator+(const VORString& iA, const VORString& iB) { return VORString(iA._text + iB._text); }

 private:
  std::string _text;
};

// Has no implicit conversion to a character pointer; callers ask for it with ConvertToChar.
class VOR_EXPORT VORUnicodeString {
 public:
  VORUnicodeString() = default;
  VORUnicodeString(const char* iText) : _text(iText ? iText : "") {}
  VORUnicodeString(const VORString& iText) : _text(iText.Std()) {}
  VORUnicodeString(std::string iText) : _text(std::move(iText)) {}
  const char* ConvertToChar() const { return _text.c_str(); }
  VORString ConvertToString() const { return VORString(_text); }
  // A character stored in two bytes counts as 1 here but as 2 after ConvertToString.
  int GetLengthInChar() const;
  int IsNull() const { return _text.empty(); }
  const std::string& Std() const { return _text; }
  VORUnicodeString& Append(const VORUnicodeString& iOther) {
    _text += iOther._text;
    return *this;
  }
  friend bool operator==(const VORUnicodeString& iA, const VORUnicodeString& iB) { return iA._text == iB._text; }
  friend bool operator!=(const VORUnicodeString& iA, const VORUnicodeString& iB) { return iA._text != iB._text; }
  friend VORUnicodeString operator+(const VORUnicodeString& iA, const VORUnicodeString& iB) {
    return VORUnicodeString(iA._text + iB._text);
  }

 private:
  std::string _text;
};

// The display properties of a view's grid: label positions, font, height and graphic attributes, axes, and the
// 2D box that limits the drawn grid with its overrun.
#pragma once
#include "VORClassMacros.h"
#include "VORMath2D.h"
#include "VORString.h"

// The label graphic attributes as the drawing module encodes them: two 32-bit words.
struct VORMelBansenLabelGAS {
  // Zero initialisers give a fresh struct defined words, so a caller that passes one to
  // GetLabelGAS still holds 0 and 0 if the call fails without writing.
  int first = 0;
  int second = 0;
};

class VOR_EXPORT VORIMelBansenProperties : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenProperties)
 public:
  virtual HRESULT SetHLabelPosition(int iPosition) = 0;
  virtual HRESULT GetHLabelPosition(int& oPosition) = 0;
  virtual HRESULT SetVLabelPosition(int iPosition) = 0;
  virtual HRESULT GetVLabelPosition(int& oPosition) = 0;
  virtual HRESULT SetLabelPositioningMode(int iMode) = 0;
  virtual HRESULT GetLabelPositioningMode(int& oMode) = 0;
  // Both words travel together in one struct, so changing one of them means reading the pair with
  // GetLabelGAS first and writing both back.
  virtual HRESULT SetLabelGAS(const VORMelBansenLabelGAS& iGAS) = 0;
  // The one operation here without an HRESULT: a caller can't learn from it whether there was
  // anything to unset.
  virtual void UnsetLabelGAS() = 0;
  virtual HRESULT GetLabelGAS(VORMelBansenLabelGAS& oGAS) = 0;
  virtual HRESULT SetLabelFontName(const VORUnicodeString& iName) = 0;
  virtual HRESULT GetLabelFontName(VORUnicodeString& oName) = 0;
  // The argument's type picks the overload: 3 goes to the int version, 3.5 and a float go to this
  // one. An unsigned or long argument is ambiguous and needs a cast.
  virtual HRESULT SetLabelHeight(double iHeight) = 0;
  // Kept for old callers: the height is a double now.
  virtual HRESULT SetLabelHeight(int iHeight) = 0;
  // A non-const reference binds only to its exact type, so the caller's variable selects the
  // overload. Ask with a double to keep a fraction: an int can't carry a height of 3.5.
  virtual HRESULT GetLabelHeight(double& oHeight) = 0;
  virtual HRESULT GetLabelHeight(int& oHeight) = 0;
  virtual HRESULT SetAxisShown(unsigned char iShown) = 0;
  virtual HRESULT GetAxisShown(unsigned char& oShown) = 0;
  virtual HRESULT Set2DBoxAutoMode(unsigned char iAuto) = 0;
  virtual HRESULT Get2DBoxAutoMode(unsigned char& oAuto) = 0;
  // The two corners have the same type, so the compiler accepts them swapped; keep the minimum
  // first.
  virtual HRESULT Set2DBox(const VORMathPoint2D& iMin, const VORMathPoint2D& iMax) = 0;
  virtual HRESULT Unset2DBox() = 0;
  virtual HRESULT Get2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax) = 0;
  // Set apart from the box: Set2DBox carries no overrun, so changing both takes two calls.
  virtual HRESULT Set2DBoxOverrun(double iOverrun) = 0;
  virtual HRESULT Get2DBoxOverrun(double& oOverrun) = 0;
};
VOR_DECLARE_HANDLE(VORIMelBansenProperties)

template <class T>
class TIEVORIMelBansenProperties : public VORIMelBansenProperties {
  // The macro supplies _Impl(), through which each method below forwards. A pure virtual added to
  // the interface needs a forward here too, or the tie stays abstract and can't be instantiated.
  VOR_TIE_BODY(VORIMelBansenProperties, TIEKind)
  HRESULT SetHLabelPosition(int i) override { return _Impl()->SetHLabelPosition(i); }
  HRESULT GetHLabelPosition(int& o) override { return _Impl()->GetHLabelPosition(o); }
  HRESULT SetVLabelPosition(int i) override { return _Impl()->SetVLabelPosition(i); }
  HRESULT GetVLabelPosition(int& o) override { return _Impl()->GetVLabelPosition(o); }
  HRESULT SetLabelPositioningMode(int i) override { return _Impl()->SetLabelPositioningMode(i); }
  HRESULT GetLabelPositioningMode(int& o) override { return _Impl()->GetLabelPositioningMode(o); }
  HRESULT SetLabelGAS(const VORMelBansenLabelGAS& i) override { return _Impl()->SetLabelGAS(i); }
  void UnsetLabelGAS() override { _Impl()->UnsetLabelGAS(); }
  HRESULT GetLabelGAS(VORMelBansenLabelGAS& o) override { return _Impl()->GetLabelGAS(o); }
  HRESULT SetLabelFontName(const VORUnicodeString& i) override { return _Impl()->SetLabelFontName(i); }
  HRESULT GetLabelFontName(VORUnicodeString& o) override { return _Impl()->GetLabelFontName(o); }
  HRESULT SetLabelHeight(double i) override { return _Impl()->SetLabelHeight(i); }
  // Forwarded as an int, without conversion, so the implementation's own overloads decide what
  // happens to it.
  HRESULT SetLabelHeight(int i) override { return _Impl()->SetLabelHeight(i); }
  HRESULT GetLabelHeight(double& o) override { return _Impl()->GetLabelHeight(o); }
  // The implementation needs an overload that takes an int reference: an int variable can't bind
  // to the double one.
  HRESULT GetLabelHeight(int& o) override { return _Impl()->GetLabelHeight(o); }
  HRESULT SetAxisShown(unsigned char i) override { return _Impl()->SetAxisShown(i); }
  HRESULT GetAxisShown(unsigned char& o) override { return _Impl()->GetAxisShown(o); }
  HRESULT Set2DBoxAutoMode(unsigned char i) override { return _Impl()->Set2DBoxAutoMode(i); }
  HRESULT Get2DBoxAutoMode(unsigned char& o) override { return _Impl()->Get2DBoxAutoMode(o); }
  HRESULT Set2DBox(const VORMathPoint2D& a, const VORMathPoint2D& b) override { return _Impl()->Set2DBox(a, b); }
  HRESULT Unset2DBox() override { return _Impl()->Unset2DBox(); }
  HRESULT Get2DBox(VORMathPoint2D& a, VORMathPoint2D& b) override { return _Impl()->Get2DBox(a, b); }
  HRESULT Set2DBoxOverrun(double i) override { return _Impl()->Set2DBoxOverrun(i); }
  HRESULT Get2DBoxOverrun(double& o) override { return _Impl()->Get2DBoxOverrun(o); }
};

// Section profiles: a polyline of a profile plane whose segments give the planes along which a section view
// cuts the model. Aligned profiles unfold their segments, offset profiles are staircases of parallel cuts and
// auxiliary profiles have a single cut.
#pragma once
#include "VORListValVORMathPoint2D.h"
#include "VORMathPlane.h"
#include "VORRawColl.h"
#include "VORTypes.h"

// The data version from which aligned and offset profiles use their newer section-plane construction.
inline constexpr int VORPlxSectionProfileVersion621401 = 621401;

class VOR_EXPORT VORPlxSectionProfile {
 public:
  virtual ~VORPlxSectionProfile() = default;
  VORPlxSectionProfile(const VORPlxSectionProfile&) = default;
  VORPlxSectionProfile& operator=(const VORPlxSectionProfile&) = default;

  virtual HRESULT InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints) = 0;
  // Segments run from 1 to the point count minus one; the output is written only on S_OK.
  virtual HRESULT GetSectionPlane(int iSegment, VORMathPlane& oPlane, int iDataVersion) = 0;

  int Get2DProfileCount() const { return _points.Size(); }
  VORMathPlane Get2DProfilePlane() const { return _plane; }
  HRESULT Get2DProfilePoint(int iPosition, VORMathPoint2D& oPoint) const;
  VORRawCollint GetSegmentIDList() const { return _segmentIDs; }
  // The same 3D polyline with the opposite orientation and normal.
  void Invert();

 protected:
  VORPlxSectionProfile() = default;
  // S_OK when the list has one id per segment; else E_FAIL and the ids stay.
  HRESULT ReplaceSegmentIDList(const VORRawCollint& iIDs);
  void Store(const VORMathPlane& iPlane, const VORListValVORMathPoint2D& iPoints, const VORRawCollint& iIDs);

  VORListValVORMathPoint2D _points;
  VORMathPlane _plane;
  VORRawCollint _segmentIDs;
};

class VOR_EXPORT VORPlxAlignedSectionProfile : public VORPlxSectionProfile {
 public:
  VORPlxAlignedSectionProfile() = default;
  VORPlxAlignedSectionProfile(const VORPlxAlignedSectionProfile&) = default;
  VORPlxAlignedSectionProfile& operator=(const VORPlxAlignedSectionProfile&) = default;

  HRESULT InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints) override;
  HRESULT InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints, const VORRawCollint& iIDs);
  // Orders, orients and joins the lines (2k points); the caller's list becomes the joined polyline.
  HRESULT InitializeProfileFromLines(const VORMathPlane& iPlane, VORListValVORMathPoint2D& ioLines);
  HRESULT InitializeProfileFromLines(const VORMathPlane& iPlane, VORListValVORMathPoint2D& ioLines,
                                     const VORRawCollint& iIDs);
  HRESULT GetSectionPlane(int iSegment, VORMathPlane& oPlane, int iDataVersion) override;

 private:
  HRESULT SetSegmentIDList(VORRawCollint iIDs) { return ReplaceSegmentIDList(iIDs); }
  VORMathPoint2D GetSectionPlane_original(int iSegment) const;
  VORMathPoint2D GetSectionPlane_version621401(int iSegment) const;
};

class VOR_EXPORT VORPlxAuxiliarySectionProfile : public VORPlxSectionProfile {
 public:
  VORPlxAuxiliarySectionProfile() = default;
  VORPlxAuxiliarySectionProfile(const VORPlxAuxiliarySectionProfile&) = default;
  VORPlxAuxiliarySectionProfile& operator=(const VORPlxAuxiliarySectionProfile&) = default;

  HRESULT InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints) override;
  // Exactly one line and one id.
  HRESULT InitializeProfileFromLines(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iLines,
                                     const VORRawCollint& iIDs);
  HRESULT GetSectionPlane(int iSegment, VORMathPlane& oPlane, int iDataVersion) override;

 private:
  HRESULT SetSegmentIDList(VORRawCollint iIDs) { return ReplaceSegmentIDList(iIDs); }
};

class VOR_EXPORT VORPlxOffsetSectionProfile : public VORPlxSectionProfile {
 public:
  VORPlxOffsetSectionProfile() = default;
  VORPlxOffsetSectionProfile(const VORPlxOffsetSectionProfile&) = default;
  VORPlxOffsetSectionProfile& operator=(const VORPlxOffsetSectionProfile&) = default;

  HRESULT InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints) override;
  HRESULT InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints, const VORRawCollint& iIDs);
  // Parallel lines (2k points) become a staircase in a plane whose U runs along them; the caller's list stays.
  HRESULT InitializeProfileFromLines(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iLines);
  HRESULT InitializeProfileFromLines(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iLines,
                                     const VORRawCollint& iIDs);
  HRESULT GetSectionPlane(int iSegment, VORMathPlane& oPlane, int iDataVersion) override;

 private:
  HRESULT SetSegmentIDList(VORRawCollint iIDs) { return ReplaceSegmentIDList(iIDs); }
};

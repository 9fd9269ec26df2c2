// What the grid tests share: a document with a grid-owner view of the host, working supports with chosen
// grids, descriptors of external working supports, a frame-box provider and placed PLM instances.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VOR2DBoundingBox.h"
#include "VORHostDocument.h"
#include "VORHostGridDisplay.h"
#include "VORHostGridView.h"
#include "VORHostViewPositioning.h"
#include "VORHostWorkingSupport.h"
#include "VORIDftFrameMiniBoxProvider.h"
#include "VORIDrwSubscriber.h"
#include "VORIMelBansenOwnerObserver.h"
#include "VORIMel2DBoxAutoObservable.h"
#include "VORIMfGeom.h"
#include "VORIViewPlaneObservable.h"
#include "VORPoint.h"
#include "VORIMelBansenPriv.h"
#include "VORIPLMNavEntityPosition.h"
#include "VORLogCapture.h"
#include "VORMathPlane.h"

// A frame-box provider that hands out a copy of its box, or no box at all.
class VORTestFrameBoxProvider : public VORIDftFrameMiniBoxProvider {
  VOR_DECLARE_CLASS(VORTestFrameBoxProvider)
 public:
  static VORBaseUnknown_var Create(std::optional<VOR2DBoundingBox> iBox);
  VOR2DBoundingBox* GetFrameMiniBox() override { return _box ? new VOR2DBoundingBox(*_box) : nullptr; }
  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation&) override { return nullptr; }
  VOR2DBoundingBox* GetSectionCutFrameMiniBox() override { return nullptr; }

 private:
  std::optional<VOR2DBoundingBox> _box;
};

// A PLM instance placed in its father reference.
class VORTestPlacedInstance : public VORIPLMNavEntityPosition {
  VOR_DECLARE_CLASS(VORTestPlacedInstance)
 public:
  static VORBaseUnknown_var Create(const VORMathTransformation& iPosition);
  HRESULT GetPosition(VORMathTransformation& oPosition) override {
    oPosition = _position;
    return S_OK;
  }

 private:
  VORMathTransformation _position;
};

// Planes and axis systems the cases use.
VORMathPlane PlaneOf(const VORMathPoint& iOrigin, const VORMathVector& iFirst, const VORMathVector& iSecond);
void ExpectSamePlane(const VORMathPlane& iExpected, const VORMathPlane& iActual);

// A document with one grid-owner view of the host.
class GridTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A working support with a cartesian grid of the style on the plane (origin, first, second).
  VORBaseUnknown_var CartesianWOS(const VORMathPlane& iPlane, int iStyle = 2);
  VORBaseUnknown_var IrregularWOS(const VORMathPlane& iPlane);
  VORBaseUnknown_var WOSWithGrid(const VORBaseUnknown_var& iGrid);
  // A descriptor of an object outside the document: root product reference, the instances, the leaf object.
  VORBaseUnknown_var Descriptor(const VORBaseUnknown_var& iLeaf, const std::vector<VORBaseUnknown_var>& iInstances = {});
  // The host view's positioning, and how many observers it has.
  VORHostViewPositioning* Positioning() { return static_cast<VORHostViewPositioning*>(host->viewPositioning._raw()); }
  int PositioningObservers() { return Positioning()->ObserverCount(); }
  // A new grid of the type, stored in the view.
  VORBaseUnknown_var NewGrid(const char* iType);

  VORLogCapture log;
  VORHostDocument* document = nullptr;
  VORBaseUnknown_var view;
  VORHostGridView* host = nullptr;
  VORIMelBansenOwnerPriv_var owner;
  VORBaseUnknown_var root;
  VORMathPlane xy = PlaneOf(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
};

// Records the notices of a grid owner: kind 0 to 4 and the transformation kind of moves.
class VORTestOwnerObserver : public VORIMelBansenOwnerObserver {
  VOR_DECLARE_CLASS(VORTestOwnerObserver)
 public:
  struct Notice {
    int kind;
    const VORBaseUnknown* sender;
    int transfo;
    bool operator==(const Notice&) const = default;
  };
  static VORVar<VORTestOwnerObserver> Create();
  HRESULT OnSetBansenShowMode(VORBaseUnknown* iSender) override { return _Record(0, iSender, 3); }
  HRESULT OnUpdateBansen(VORBaseUnknown* iSender) override { return _Record(1, iSender, 3); }
  HRESULT OnDisableBansen(VORBaseUnknown* iSender) override { return _Record(2, iSender, 3); }
  HRESULT OnEnableBansen(VORBaseUnknown* iSender) override { return _Record(3, iSender, 3); }
  HRESULT OnMoveBansen(VORBaseUnknown* iSender, VORIMelBansenOwner::BansenTransfoKind iKind) override {
    return _Record(4, iSender, iKind);
  }
  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    for (const Notice& n : notices) kinds.push_back(n.kind);
    return kinds;
  }
  std::vector<Notice> notices;

 private:
  HRESULT _Record(int iKind, VORBaseUnknown* iSender, int iTransfo) {
    notices.push_back({iKind, iSender, iTransfo});
    return S_FALSE;
  }
};

// A point feature whose geometry is a point at the given place.
class VORTestPointGeometry : public VORPoint {
  VOR_DECLARE_CLASS(VORTestPointGeometry)
 public:
  VORMathPoint GetCoord() override { return place; }
  VORMathPoint place;
};
class VORTestPointFeature : public VORIMfGeom {
  VOR_DECLARE_CLASS(VORTestPointFeature)
 public:
  // A null geometry stands for a point feature that lost its geometry.
  static VORBaseUnknown_var Create(const VORMathPoint& iPlace, bool iWithGeometry = true);
  VORBaseUnknown_var GetGeometry() override { return geometry; }
  VORBaseUnknown_var geometry;
};

// A view-plane object and an automatic 2D box that keep the one observer given and can call it.
class VORTestViewPlane : public VORIViewPlaneObservable {
  VOR_DECLARE_CLASS(VORTestViewPlane)
 public:
  HRESULT AddViewPlaneObserver(const VORIViewPlaneObserver_var& iObserver) override {
    ++added;
    observer = iObserver;
    return S_OK;
  }
  HRESULT RemoveViewPlaneObserver(const VORIViewPlaneObserver_var&) override {
    observer = nullptr;
    return S_OK;
  }
  VORIViewPlaneObserver_var observer;
  int added = 0;
};
class VORTestBoxObservable : public VORIMel2DBoxAutoObservable {
  VOR_DECLARE_CLASS(VORTestBoxObservable)
 public:
  HRESULT Add2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) override {
    observer = iObserver;
    return refuses ? E_FAIL : S_OK;
  }
  HRESULT Remove2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var&) override {
    observer = nullptr;
    return S_OK;
  }
  VORIMel2DBoxAutoObserver_var observer;
  bool refuses = false;
};

/*
 * Links each rep to the reps that hold it and carries change notices up those links. The links are
 * weak, so a child does not keep its parent alive, and entries of dead parents are skipped until
 * _RemoveParent clears them out. A parent that holds the rep twice has two entries and is told
 * twice.
 */
#include "VORRep.h"

#include <algorithm>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORRep, Implementation, VORBaseUnknown)

VORRep::~VORRep() = default;

// Parent links are not copied: the bags that hold the original do not hold the copy.
VORRep::VORRep(const VORRep& iOther)
    : VORBaseUnknown(iOther), _kind(iOther._kind), _shown(iOther._shown) {}

VORRep& VORRep::operator=(const VORRep& iOther) {
  if (this != &iOther) {
    VORBaseUnknown::operator=(iOther);
    _kind = iOther._kind;
    _shown = iOther._shown;
  }
  return *this;
}

void VORRep::_ForEachParent(void (*iCall)(VORRep&)) {
  // A snapshot: a parent may let go of this rep during the call.
  std::vector<VORBaseUnknown_WR> parents = _parents;
  for (const VORBaseUnknown_WR& weak : parents) {
    VORBaseUnknown_var parent = weak.Get();
    // The cast is sound because _AddParent accepts only a VORRep.
    if (parent) iCall(*static_cast<VORRep*>(parent._raw()));
  }
}

void VORRep::SetInvalid() {
  // Counts notices, not distinct changes: a rep reached by two paths from one changed child goes
  // up by 2. Nothing here stops the climb before the top, so the parent links must not form a
  // loop.
  ++_invalidations;
  _ForEachParent([](VORRep& iParent) { iParent.SetInvalid(); });
}

void VORRep::_BoundsChanged() {
  // Keeps no state at this level and only forwards; VOR3DRep overrides it to stop at a sphere that
  // is already stale.
  _ForEachParent([](VORRep& iParent) { iParent._BoundsChanged(); });
}

int VORRep::GetParentCount() const {
  int count = 0;
  for (const VORBaseUnknown_WR& weak : _parents)
    if (weak.IsAlive()) ++count;
  return count;
}

VORBaseUnknown_var VORRep::GetParent(int iIndex) const {
  int index = 0;
  for (const VORBaseUnknown_WR& weak : _parents) {
    if (!weak.IsAlive()) continue;
    // The index counts living parents only: with entries dead, A, B, index 0 gives A and index 2
    // gives an empty result. Indexes therefore shift when a parent goes away.
    if (index++ == iIndex) return weak.Get();
  }
  return VORBaseUnknown_var();
}

void VORRep::_AddParent(VORRep* iParent) {
  if (iParent) _parents.emplace_back(iParent);
}

void VORRep::_RemoveParent(VORRep* iParent) {
  // One entry per AddChild: a bag holding the rep twice lets go of it twice.
  auto found = std::find_if(_parents.begin(), _parents.end(),
                            [iParent](const VORBaseUnknown_WR& w) { return w.Address() == iParent; });
  if (found != _parents.end()) _parents.erase(found);
  // Dead entries are swept here even when the given parent was not found.
  _parents.erase(std::remove_if(_parents.begin(), _parents.end(), [](const VORBaseUnknown_WR& w) { return !w.IsAlive(); }),
                 _parents.end());
}

/*
 * Implements the 1-based lists over 0-based vectors, one of handles and one of weak references.
 * Positions are checked by Valid and shifted down by one on access; searches compare object
 * identity rather than pointer values. RemoveValue joins Locate and RemovePosition, relying on 0
 * never being a valid position.
 */
#include "VORLists.h"

namespace {
// The lower bound is tested first, so a negative position is never cast to a huge unsigned value.
bool Valid(int iPosition, std::size_t iSize) { return iPosition >= 1 && static_cast<std::size_t>(iPosition) <= iSize; }
// Interface pointers can differ for one object, so the comparison uses GetImpl(); null stays null.
const VORBaseUnknown* Identity(const VORBaseUnknown* iItem) { return iItem ? iItem->GetImpl() : nullptr; }
}  // namespace

VORBaseUnknown_var VORListValVORBaseUnknown_var::operator[](int iPosition) const {
  return Valid(iPosition, _items.size()) ? _items[static_cast<std::size_t>(iPosition - 1)] : VORBaseUnknown_var();
}

void VORListValVORBaseUnknown_var::InsertAt(int iPosition, const VORBaseUnknown_var& iItem) {
  // With three items, position 0 inserts at the front and position 4 or more appends.
  if (iPosition < 1) iPosition = 1;
  if (static_cast<std::size_t>(iPosition) > _items.size())
    _items.push_back(iItem);
  else
    _items.insert(_items.begin() + (iPosition - 1), iItem);
}

void VORListValVORBaseUnknown_var::ReplaceAt(int iPosition, const VORBaseUnknown_var& iItem) {
  if (Valid(iPosition, _items.size())) _items[static_cast<std::size_t>(iPosition - 1)] = iItem;
}

int VORListValVORBaseUnknown_var::Locate(const VORBaseUnknown* iItem, int iFrom) const {
  // A null iItem has a null identity, so the search then finds the first empty handle.
  const VORBaseUnknown* id = Identity(iItem);
  for (int p = iFrom < 1 ? 1 : iFrom; p <= Size(); ++p) {
    VORBaseUnknown* item = _items[static_cast<std::size_t>(p - 1)]._raw();
    if (Identity(item) == id) return p;
  }
  return 0;
}

// Removes only the first match and answers the position it had, or 0 when nothing was found; later
// items move down by one.
int VORListValVORBaseUnknown_var::RemoveValue(const VORBaseUnknown* iItem) {
  int p = Locate(iItem);
  if (p) RemovePosition(p);
  return p;
}

void VORListValVORBaseUnknown_var::RemovePosition(int iPosition) {
  if (Valid(iPosition, _items.size())) _items.erase(_items.begin() + (iPosition - 1));
}

VORBaseUnknown_WR VORListValVORBaseUnknown_WR::operator[](int iPosition) const {
  return Valid(iPosition, _items.size()) ? _items[static_cast<std::size_t>(iPosition - 1)] : VORBaseUnknown_WR();
}

void VORListValVORBaseUnknown_WR::InsertAt(int iPosition, const VORBaseUnknown_WR& iItem) {
  if (iPosition < 1) iPosition = 1;
  if (static_cast<std::size_t>(iPosition) > _items.size())
    _items.push_back(iItem);
  else
    _items.insert(_items.begin() + (iPosition - 1), iItem);
}

int VORListValVORBaseUnknown_WR::Locate(const VORBaseUnknown* iItem, int iFrom) const {
  const VORBaseUnknown* id = Identity(iItem);
  for (int p = iFrom < 1 ? 1 : iFrom; p <= Size(); ++p)
    if (_items[static_cast<std::size_t>(p - 1)].Identity() == id) return p;
  return 0;
}

int VORListValVORBaseUnknown_WR::RemoveValue(const VORBaseUnknown* iItem) {
  int p = Locate(iItem);
  if (p) RemovePosition(p);
  return p;
}

void VORListValVORBaseUnknown_WR::RemovePosition(int iPosition) {
  if (Valid(iPosition, _items.size())) _items.erase(_items.begin() + (iPosition - 1));
}

void VORListValVORBaseUnknown_WR::RemoveDead() {
  std::vector<VORBaseUnknown_WR> alive;
  // The survivors keep their order, but their positions close up, so positions noted before this
  // call may no longer fit.
  for (auto& item : _items)
    if (item.IsAlive()) alive.push_back(item);
  _items.swap(alive);
}

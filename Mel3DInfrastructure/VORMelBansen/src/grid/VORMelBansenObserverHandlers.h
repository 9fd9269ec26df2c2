// What every grid observer does with what it hears: ask the grid's owner view for an update, or move the grid.
#pragma once
#include "VORIMelBansenOwner.h"

class VORMelBansenObserverHandlers {
 public:
  // The grid is the observer extension itself; its owner sends the notice.
  static void UpdateOwner(VORBaseUnknown* iGrid);
  static void MoveOwnerGrid(VORBaseUnknown* iGrid, VORIMelBansenOwner::BansenTransfoKind iKind);
};

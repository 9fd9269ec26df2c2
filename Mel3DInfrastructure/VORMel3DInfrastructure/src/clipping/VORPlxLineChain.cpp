#include "VORPlxLineChain.h"

#include <algorithm>
#include <deque>

#include "VORMathPointGrid2D.h"

HRESULT VORPlxLineChain::Chain(const std::vector<Line>& iLines, double iTolerance,
                               std::vector<VORMathPoint2D>& oPoints) {
  oPoints.clear();
  if (iLines.empty()) return E_FAIL;
  std::deque<VORMathPoint2D> chain{iLines[0].first, iLines[0].second};
  VORMathPoint2D head = iLines[0].first, tail = iLines[0].second;
  // End k of line i is entry 2i + k; a line leaves the grid with both its ends once attached.
  VORMathPointGrid2D grid(iTolerance);
  for (std::size_t i = 1; i < iLines.size(); ++i) {
    grid.Insert(iLines[i].first, static_cast<int>(2 * i));
    grid.Insert(iLines[i].second, static_cast<int>(2 * i + 1));
  }
  std::vector<int> nearTail, nearHead;
  HRESULT result = S_OK;
  for (std::size_t pass = 1; pass < iLines.size(); ++pass) {
    grid.FindNear(tail, iTolerance, nearTail);
    grid.FindNear(head, iTolerance, nearHead);
    // The first line of the list that touches the chain is the one a scan in list order would take.
    int chosen = -1;
    for (int id : nearTail) chosen = chosen < 0 ? id / 2 : std::min(chosen, id / 2);
    for (int id : nearHead) chosen = chosen < 0 ? id / 2 : std::min(chosen, id / 2);
    if (chosen < 0) {
      result = E_FAIL;
      break;
    }
    const Line& line = iLines[static_cast<std::size_t>(chosen)];
    grid.Remove(line.first, 2 * chosen);
    grid.Remove(line.second, 2 * chosen + 1);
    if (line.first.DistanceTo(tail) < iTolerance) {
      tail = line.second, chain.push_back(tail);
    } else if (line.second.DistanceTo(tail) < iTolerance) {
      tail = line.first, chain.push_back(tail);
    } else if (line.first.DistanceTo(head) < iTolerance) {
      head = line.second, chain.push_front(head);
    } else {
      head = line.first, chain.push_front(head);
    }
  }
  oPoints.assign(chain.begin(), chain.end());
  return result;
}

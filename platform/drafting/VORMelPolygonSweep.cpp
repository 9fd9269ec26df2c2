#include "VORMelPolygonSweep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory_resource>
#include <numeric>
#include <set>
#include <utility>

#include "VORMathNearPairs.h"
#include "VORMelGeometryToolbox.h"

// The sweep runs along x and keeps the edges across the sweep line ordered from below to above (Shamos and
// Hoey): as long as no two edges meet, two that meet first become neighbours in that order before the line
// reaches them. Passing within the tolerance is then looked for near each vertex: a vertex v within d of an
// edge f either has f across its sweep line within d*sqrt(2) of it (f no steeper than 45 degrees), or across
// its line of the swapped sweep (f steeper), or has an end of f within 2d of it on both axes.
namespace {
double Orientation(const VORMathPoint2D& iA, const VORMathPoint2D& iB, const VORMathPoint2D& iC) {
  return (iB - iA) ^ (iC - iA);
}

int Sign(double iValue) { return iValue > 0.0 ? 1 : iValue < 0.0 ? -1 : 0; }

bool LexLess(const VORMathPoint2D& iA, const VORMathPoint2D& iB) {
  return iA.x < iB.x || (iA.x == iB.x && iA.y < iB.y);
}

// Bits of a coordinate that order as the coordinate does (minus zero taken as zero).
std::uint64_t OrderKey(double iValue) {
  const auto bits = std::bit_cast<std::uint64_t>(iValue + 0.0);
  return (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
}

// The vertices in (x, y) order, equal points by number: for many points by stable radix passes over y and
// then x, which is where a comparison sort would spend much of the sweep.
std::vector<int> VerticesInOrder(const std::vector<VORMathPoint2D>& iPoints) {
  const std::size_t n = iPoints.size();
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  if (n < 512) {
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const VORMathPoint2D &p = iPoints[static_cast<std::size_t>(a)], &q = iPoints[static_cast<std::size_t>(b)];
      return LexLess(p, q) || (!LexLess(q, p) && a < b);
    });
    return order;
  }
  struct Item {
    std::uint64_t key;
    int k;
  };
  std::vector<Item> items(n), spare(n);
  // Digits of 8 bits for the smaller counts, so that clearing the counts costs little beside the points.
  const int bits = n < 16384 ? 8 : 11;
  std::vector<std::size_t> count(std::size_t(1) << bits);
  for (bool alongX : {false, true}) {
    std::uint64_t varying = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const VORMathPoint2D& p = iPoints[static_cast<std::size_t>(order[i])];
      items[i] = {OrderKey(alongX ? p.x : p.y), order[i]};
      varying |= items[i].key ^ items[0].key;
    }
    for (int shift = 0; shift < 64; shift += bits) {
      if (((varying >> shift) & (count.size() - 1)) == 0) continue;  // one digit for all: nothing moves
      std::fill(count.begin(), count.end(), 0);
      for (const Item& item : items) ++count[(item.key >> shift) & (count.size() - 1)];
      std::size_t start = 0;
      for (std::size_t& c : count) start += std::exchange(c, start);
      for (const Item& item : items) spare[count[(item.key >> shift) & (count.size() - 1)]++] = item;
      items.swap(spare);
    }
    for (std::size_t i = 0; i < n; ++i) order[i] = items[i].k;
  }
  return order;
}

// Beyond this many edges in reach of a vertex, two of them must pass within the tolerance of each other.
constexpr int kCrowd = 48;

// The polygon as both sweeps see it: its edges and the pairwise test.
class Outline {
 public:
  Outline(const std::vector<VORMathPoint2D>& iPoints, double iTolerance, double iWithin)
      : n(static_cast<int>(iPoints.size())), _points(iPoints), _tolerance(iTolerance), _within(iWithin) {}
  const int n;

  const VORMathPoint2D& Start(int e) const { return _points[static_cast<std::size_t>(e)]; }
  const VORMathPoint2D& End(int e) const { return _points[static_cast<std::size_t>(e + 1 == n ? 0 : e + 1)]; }
  int Previous(int e) const { return e == 0 ? n - 1 : e - 1; }

  // Whether two edges, not neighbours, meet or pass within the tolerance: the pairwise test itself, asked
  // only when neither their boxes nor the cheaper tests below set them apart by more than the tolerance.
  bool Meet(int iA, int iB) const {
    if (iA == iB || Previous(iA) == iB || Previous(iB) == iA) return false;
    const VORMathPoint2D &a0 = Start(iA), &a1 = End(iA), &b0 = Start(iB), &b1 = End(iB);
    const double w = 2.0 * _within;
    if (std::max(a0.x, a1.x) + w < std::min(b0.x, b1.x) || std::max(b0.x, b1.x) + w < std::min(a0.x, a1.x) ||
        std::max(a0.y, a1.y) + w < std::min(b0.y, b1.y) || std::max(b0.y, b1.y) + w < std::min(a0.y, a1.y))
      return false;
    const int first = std::min(iA, iB), second = std::max(iA, iB);
    if (Apart(first, second) || Apart(second, first) || Beyond(first, second) || Beyond(second, first)) return false;
    return VORMelGeometryToolbox::TestPolygonEdgesIntersection(VORMathLine2D::Segment(Start(first), End(first)),
                                                               VORMathLine2D::Segment(Start(second), End(second)),
                                                               _tolerance) != 0;
  }
  // Whether both ends of edge b lie on one side of edge a's line, farther from it than the widened tolerance:
  // then b stays that far from the whole of a, and the pairwise test, whose orientations are these, finds
  // neither a crossing nor a touch nor a distance below the tolerance.
  bool Apart(int iA, int iB) const {
    const VORMathPoint2D &a = Start(iA), &b = End(iA);
    const double o1 = Orientation(a, b, Start(iB)), o2 = Orientation(a, b, End(iB));
    if (!((o1 > 0.0 && o2 > 0.0) || (o1 < 0.0 && o2 < 0.0))) return false;
    const double o = std::min(std::fabs(o1), std::fabs(o2));
    return o * o > 2.0 * _within * _within * (b - a).GetSquareNorm();
  }
  // Whether both ends of edge b lie past the same end of edge a along a's direction, farther than the widened
  // tolerance: then b stays that far from the whole of a (edges on one line, mostly).
  bool Beyond(int iA, int iB) const {
    const VORMathPoint2D &a = Start(iA), &b = End(iA);
    const VORMathVector2D ab = b - a;
    const double length2 = ab.GetSquareNorm(), w2 = 2.0 * _within * _within * length2;
    const double t1 = (Start(iB) - a) * ab, t2 = (End(iB) - a) * ab;
    const double before = -std::max(t1, t2), after = std::min(t1, t2) - length2;
    return (before > 0.0 && before * before > w2) || (after > 0.0 && after * after > w2);
  }
  // The edges of two vertices, taken two by two.
  bool VerticesMeet(int iV, int iW) const {
    for (int a : {Previous(iV), iV})
      for (int b : {Previous(iW), iW})
        if (Meet(a, b)) return true;
    return false;
  }

 private:
  const std::vector<VORMathPoint2D>& _points;
  const double _tolerance, _within;
};

class Sweep {
 public:
  // iSwept: the points as this sweep sees them (x and y swapped for the second one); iReach: how far across
  // its line a vertex looks (0: not at all); iFlatOnly: keep only the edges at most 45 degrees from the
  // sweep's x axis (the swapped sweep looks only for the edges steep in the given frame).
  Sweep(const Outline& iOutline, const std::vector<VORMathPoint2D>& iSwept, double iReach, bool iFlatOnly)
      : _outline(iOutline),
        _p(iSwept),
        _n(iOutline.n),
        _reach(iReach),
        _status(&_pool),
        _where(static_cast<std::size_t>(_n)),
        _inStatus(static_cast<std::size_t>(_n), false),
        _admitted(static_cast<std::size_t>(_n), true),
        _reversed(static_cast<std::size_t>(_n), false) {
    for (int e = 0; e < _n; ++e) {
      const VORMathPoint2D &a = P(e), &b = P(e + 1 == _n ? 0 : e + 1);
      _reversed[static_cast<std::size_t>(e)] = LexLess(b, a);
      if (iFlatOnly) _admitted[static_cast<std::size_t>(e)] = std::fabs(b.x - a.x) >= std::fabs(b.y - a.y);
    }
  }

  bool Run() {
    const std::vector<int> order = VerticesInOrder(_p);
    for (const int k : order) {
      const int prev = _outline.Previous(k);
      // The vertex's own edges: those that end here leave the line, those that start here enter it.
      Status::iterator first = _status.end();
      bool placed = false;
      for (int e : {prev, k}) {
        if (!_inStatus[static_cast<std::size_t>(e)] || !EndsAt(e, k)) continue;
        if (Remove(e, first)) return true;
        placed = true;
      }
      for (int e : {prev, k}) {
        if (EndsAt(e, k) || !_admitted[static_cast<std::size_t>(e)]) continue;
        if (Insert(e, first, placed)) return true;
        placed = true;
      }
      if (_reach > 0.0 && !_status.empty()) {
        if (!placed) first = _status.lower_bound(P(k));
        if (LookAround(k, first)) return true;
      }
    }
    return false;
  }

 private:
  const VORMathPoint2D& P(int i) const { return _p[static_cast<std::size_t>(i)]; }
  // Edge e runs from point e to point e + 1; its left end is the lower one in (x, y).
  const VORMathPoint2D& Left(int e) const { return _reversed[static_cast<std::size_t>(e)] ? P(e + 1 == _n ? 0 : e + 1) : P(e); }
  const VORMathPoint2D& Right(int e) const { return _reversed[static_cast<std::size_t>(e)] ? P(e) : P(e + 1 == _n ? 0 : e + 1); }
  // Whether vertex k is the right end of its edge e.
  bool EndsAt(int e, int k) const { return _reversed[static_cast<std::size_t>(e)] == (e == k); }

  // An edge on the sweep line with its ends, so that ordering it reads nothing else.
  struct Seg {
    VORMathPoint2D left, right;
    int e;
  };
  // Side of the newer edge s (its left end not before r's) against r: its left end, or its right end when the
  // left one is on r's line.
  static int SideOf(const Seg& iS, const Seg& iR) {
    int side = Sign(Orientation(iR.left, iR.right, iS.left));
    return side != 0 ? side : Sign(Orientation(iR.left, iR.right, iS.right));
  }
  // Negative when edge a is below edge b on the sweep line; edges on one line are ordered by number.
  static int Compare(const Seg& iA, const Seg& iB) {
    if (iA.e == iB.e) return 0;
    int side = !LexLess(iA.left, iB.left) ? SideOf(iA, iB) : -SideOf(iB, iA);
    return side != 0 ? side : (iA.e < iB.e ? -1 : 1);
  }
  struct Below {
    using is_transparent = void;
    bool operator()(const Seg& iA, const Seg& iB) const { return Compare(iA, iB) < 0; }
    bool operator()(const Seg& iE, const VORMathPoint2D& iV) const { return Orientation(iE.left, iE.right, iV) > 0.0; }
    bool operator()(const VORMathPoint2D& iV, const Seg& iE) const { return Orientation(iE.left, iE.right, iV) < 0.0; }
  };
  using Status = std::pmr::set<Seg, Below>;

  // ioAt: where the vertex's other edge was taken out or put in, if it was: the new edge goes beside it, which
  // the set checks in a step or two instead of a search from the root.
  bool Insert(int e, Status::iterator& ioAt, bool iHinted) {
    auto it = iHinted ? _status.insert(ioAt, Seg{Left(e), Right(e), e}) : _status.insert(Seg{Left(e), Right(e), e}).first;
    _where[static_cast<std::size_t>(e)] = ioAt = it;
    _inStatus[static_cast<std::size_t>(e)] = true;
    if (it != _status.begin() && _outline.Meet(std::prev(it)->e, e)) return true;
    return std::next(it) != _status.end() && _outline.Meet(e, std::next(it)->e);
  }
  bool Remove(int e, Status::iterator& oAt) {
    _inStatus[static_cast<std::size_t>(e)] = false;
    auto after = oAt = _status.erase(_where[static_cast<std::size_t>(e)]);
    return after != _status.begin() && after != _status.end() && _outline.Meet(std::prev(after)->e, after->e);
  }

  // Distance across the sweep line at the vertex from the vertex to an edge crossing that line.
  static double Gap(const Seg& iE, const VORMathPoint2D& iV) {
    const VORMathPoint2D &l = iE.left, &r = iE.right;
    double y = r.x == l.x ? std::clamp(iV.y, l.y, r.y) : l.y + (iV.x - l.x) / (r.x - l.x) * (r.y - l.y);
    return std::fabs(y - iV.y);
  }
  // The edges across the sweep line within reach of vertex k, each tested against the edges of k; the walk
  // starts where the vertex's edges were put or taken out.
  bool LookAround(int k, Status::iterator iFirst) {
    const VORMathPoint2D& v = P(k);
    const int prev = _outline.Previous(k);
    std::vector<int>& seen = _seen;
    seen.clear();
    auto visit = [&](int e) {
      if (e == prev || e == k) return false;
      if (_outline.Meet(prev, e) || _outline.Meet(k, e)) return true;
      seen.push_back(e);
      // So many edges this close: two of them pass within the tolerance, found once among them.
      if (static_cast<int>(seen.size()) == kCrowd)
        for (std::size_t i = 0; i < seen.size(); ++i)
          for (std::size_t j = i + 1; j < seen.size(); ++j)
            if (_outline.Meet(seen[i], seen[j])) return true;
      return false;
    };
    for (auto it = iFirst; it != _status.end() && Gap(*it, v) <= _reach; ++it)
      if (visit(it->e)) return true;
    seen.clear();
    for (auto it = iFirst; it != _status.begin();) {
      --it;
      if (Gap(*it, v) > _reach) break;
      if (visit(it->e)) return true;
    }
    return false;
  }

  const Outline& _outline;
  const std::vector<VORMathPoint2D>& _p;
  const int _n;
  const double _reach;
  std::pmr::monotonic_buffer_resource _pool;
  Status _status;
  std::vector<Status::iterator> _where;
  std::vector<bool> _inStatus, _admitted, _reversed;
  std::vector<int> _seen;  // the edges a vertex's walk has passed, kept from one vertex to the next
};
}  // namespace

int VORMelPolygonSweep::FindMeetingEdges(const std::vector<VORMathPoint2D>& iPoints, double iTolerance) {
  if (iPoints.size() < 4) return 0;  // every two edges of a triangle are neighbours
  const double tolerance = std::isfinite(iTolerance) && iTolerance > 0.0 ? iTolerance : 0.0;
  double magnitude = 0.0;
  for (const VORMathPoint2D& p : iPoints) magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
  // Widened past the rounding of the distances, so that what the pairwise test would find is looked at.
  const double within = tolerance * (1.0 + 1e-9) + 1e-12 * magnitude;
  const Outline outline(iPoints, tolerance, within);
  // Vertices on or near one another: their edges may meet without ever being neighbours on the sweep line.
  if (VORMathNearPairs::Find(iPoints, 2.0 * within, [&](int i, int j) { return outline.VerticesMeet(i, j); }))
    return 1;
  if (Sweep(outline, iPoints, tolerance > 0.0 ? 1.5 * within : 0.0, false).Run()) return 1;
  if (tolerance == 0.0) return 0;
  std::vector<VORMathPoint2D> swapped;
  swapped.reserve(iPoints.size());
  for (const VORMathPoint2D& p : iPoints) swapped.emplace_back(p.y, p.x);
  return Sweep(outline, swapped, 1.5 * within, true).Run() ? 1 : 0;
}

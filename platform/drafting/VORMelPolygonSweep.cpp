#include "VORMelPolygonSweep.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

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

// Beyond this many edges in reach of a vertex, two of them must pass within the tolerance of each other.
constexpr int kCrowd = 48;

class Sweep {
 public:
  // iPoints: as given; iSwept: the same or with x and y swapped; iFlatOnly: keep only the edges at most 45
  // degrees from the sweep's x axis (the swapped sweep looks only for the edges steep in the given frame).
  Sweep(const std::vector<VORMathPoint2D>& iPoints, const std::vector<VORMathPoint2D>& iSwept, double iTolerance,
        double iReach, bool iFlatOnly)
      : _points(iPoints),
        _p(iSwept),
        _n(static_cast<int>(iPoints.size())),
        _tolerance(iTolerance),
        _reach(iReach),
        _flatOnly(iFlatOnly),
        _status(Below{this}),
        _where(static_cast<std::size_t>(_n)),
        _inStatus(static_cast<std::size_t>(_n), false) {}

  bool Run() {
    std::vector<int> order(static_cast<std::size_t>(_n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return LexLess(P(a), P(b)) || (P(a) == P(b) && a < b); });
    for (int k : order) {
      const int prev = (k + _n - 1) % _n, next = k;
      for (int e : {prev, next})
        if (_inStatus[static_cast<std::size_t>(e)] && LexLess(Left(e), P(k)) && Remove(e)) return true;
      for (int e : {prev, next})
        if (!LexLess(Left(e), P(k)) && Admitted(e) && Insert(e)) return true;
      if (_reach > 0.0 && LookAround(k)) return true;
    }
    return false;
  }

  // Whether two edges, not neighbours, meet or pass within the tolerance: the pairwise test itself.
  bool Meet(int iA, int iB) const {
    if (iA == iB || (iA + 1) % _n == iB || (iB + 1) % _n == iA) return false;
    const int a = std::min(iA, iB), b = std::max(iA, iB);
    return VORMelGeometryToolbox::TestPolygonEdgesIntersection(Edge(a), Edge(b), _tolerance) != 0;
  }

 private:
  // Edge e runs from point e to point e + 1; its left end is the lower one in (x, y).
  const VORMathPoint2D& P(int i) const { return _p[static_cast<std::size_t>(i % _n)]; }
  const VORMathPoint2D& Left(int e) const { return LexLess(P(e), P(e + 1)) ? P(e) : P(e + 1); }
  const VORMathPoint2D& Right(int e) const { return LexLess(P(e), P(e + 1)) ? P(e + 1) : P(e); }
  VORMathLine2D Edge(int e) const {
    return VORMathLine2D::Segment(_points[static_cast<std::size_t>(e)], _points[static_cast<std::size_t>((e + 1) % _n)]);
  }
  bool Admitted(int e) const {
    if (!_flatOnly) return true;
    VORMathVector2D d = P(e + 1) - P(e);
    return std::fabs(d.x) >= std::fabs(d.y);
  }

  // Side of the newer edge s (its left end not before r's) against r: its left end, or its right end when the
  // left one is on r's line.
  int SideOf(int iS, int iR) const {
    int side = Sign(Orientation(Left(iR), Right(iR), Left(iS)));
    return side != 0 ? side : Sign(Orientation(Left(iR), Right(iR), Right(iS)));
  }
  // Negative when edge a is below edge b on the sweep line; edges on one line are ordered by number.
  int Compare(int iA, int iB) const {
    if (iA == iB) return 0;
    int side = !LexLess(Left(iA), Left(iB)) ? SideOf(iA, iB) : -SideOf(iB, iA);
    return side != 0 ? side : (iA < iB ? -1 : 1);
  }
  struct Below {
    using is_transparent = void;
    const Sweep* sweep;
    bool operator()(int iA, int iB) const { return sweep->Compare(iA, iB) < 0; }
    bool operator()(int iE, const VORMathPoint2D& iV) const {
      return Orientation(sweep->Left(iE), sweep->Right(iE), iV) > 0.0;
    }
    bool operator()(const VORMathPoint2D& iV, int iE) const {
      return Orientation(sweep->Left(iE), sweep->Right(iE), iV) < 0.0;
    }
  };
  using Status = std::set<int, Below>;

  bool Insert(int e) {
    auto it = _status.insert(e).first;
    _where[static_cast<std::size_t>(e)] = it;
    _inStatus[static_cast<std::size_t>(e)] = true;
    if (it != _status.begin() && Meet(*std::prev(it), e)) return true;
    return std::next(it) != _status.end() && Meet(e, *std::next(it));
  }
  bool Remove(int e) {
    auto it = _where[static_cast<std::size_t>(e)];
    _inStatus[static_cast<std::size_t>(e)] = false;
    auto after = _status.erase(it);
    return after != _status.begin() && after != _status.end() && Meet(*std::prev(after), *after);
  }

  // Distance across the sweep line at the vertex from the vertex to an edge crossing that line.
  double Gap(int e, const VORMathPoint2D& iV) const {
    const VORMathPoint2D &l = Left(e), &r = Right(e);
    double y = r.x == l.x ? std::clamp(iV.y, l.y, r.y) : l.y + (iV.x - l.x) / (r.x - l.x) * (r.y - l.y);
    return std::fabs(y - iV.y);
  }
  // The edges across the sweep line within reach of vertex k, each tested against the edges of k.
  bool LookAround(int k) {
    const VORMathPoint2D& v = P(k);
    const int prev = (k + _n - 1) % _n;
    auto first = _status.lower_bound(v);
    auto visit = [&](int e, std::vector<int>& ioSeen) {
      if (e == prev || e == k) return false;
      if (Meet(prev, e) || Meet(k, e)) return true;
      ioSeen.push_back(e);
      // So many edges this close: two of them pass within the tolerance, found once among them.
      if (static_cast<int>(ioSeen.size()) == kCrowd)
        for (std::size_t i = 0; i < ioSeen.size(); ++i)
          for (std::size_t j = i + 1; j < ioSeen.size(); ++j)
            if (Meet(ioSeen[i], ioSeen[j])) return true;
      return false;
    };
    std::vector<int> seen;
    for (auto it = first; it != _status.end() && Gap(*it, v) <= _reach; ++it)
      if (visit(*it, seen)) return true;
    seen.clear();
    for (auto it = first; it != _status.begin();) {
      --it;
      if (Gap(*it, v) > _reach) break;
      if (visit(*it, seen)) return true;
    }
    return false;
  }

  const std::vector<VORMathPoint2D>& _points;
  const std::vector<VORMathPoint2D>& _p;
  const int _n;
  const double _tolerance, _reach;
  const bool _flatOnly;
  Status _status;
  std::vector<Status::iterator> _where;
  std::vector<bool> _inStatus;
};
}  // namespace

int VORMelPolygonSweep::FindMeetingEdges(const std::vector<VORMathPoint2D>& iPoints, double iTolerance) {
  const int n = static_cast<int>(iPoints.size());
  if (n < 4) return 0;  // every two edges of a triangle are neighbours
  const double tolerance = std::isfinite(iTolerance) && iTolerance > 0.0 ? iTolerance : 0.0;
  double magnitude = 0.0;
  for (const VORMathPoint2D& p : iPoints) magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
  // Widened past the rounding of the distances, so that what the pairwise test would find is looked at.
  const double within = tolerance * (1.0 + 1e-9) + 1e-12 * magnitude;

  Sweep along(iPoints, iPoints, tolerance, tolerance > 0.0 ? 1.5 * within : 0.0, false);
  // Vertices on or near one another: their edges meet without ever being neighbours on the sweep line.
  auto near = [&](int i, int j) {
    for (int a : {(i + n - 1) % n, i})
      for (int b : {(j + n - 1) % n, j})
        if (along.Meet(a, b)) return true;
    return false;
  };
  if (VORMathNearPairs::Find(iPoints, 2.0 * within, near)) return 1;
  if (along.Run()) return 1;
  if (tolerance == 0.0) return 0;
  std::vector<VORMathPoint2D> swapped;
  swapped.reserve(iPoints.size());
  for (const VORMathPoint2D& p : iPoints) swapped.emplace_back(p.y, p.x);
  return Sweep(iPoints, swapped, tolerance, 1.5 * within, true).Run() ? 1 : 0;
}

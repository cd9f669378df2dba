#include "platform/nav/NavMeshBuilder.h"

#include "platform/engine/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace vm {
namespace {

constexpr int kNoTag = -2;     // not floor
constexpr int kFloorTag = -1;  // floor outside any gate
constexpr unsigned short kNullIndex = 0xffff;
constexpr int kVertsPerPoly = 4;

// A rectangle of the global grid (indices into the sorted x and z coordinates).
struct GridRect {
    int i0, i1, j0, j1;
    int tag;
    std::vector<int> xCuts, zCuts;  // grid indices where it is split
};

int IndexOf(const std::vector<int>& sorted, int value) {
    return int(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

bool InsertCut(std::vector<int>& cuts, int c) {
    auto it = std::lower_bound(cuts.begin(), cuts.end(), c);
    if (it != cuts.end() && *it == c) return false;
    cuts.insert(it, c);
    return true;
}

// Copies every cut of `from` that lies within [lo, hi] into `to`.
bool ShareCuts(const std::vector<int>& from, std::vector<int>& to, int lo, int hi) {
    // Both ends are inserted, whatever the first one did.
    bool changed = InsertCut(to, lo);
    changed = InsertCut(to, hi) || changed;
    for (int c : from)
        if (c > lo && c < hi) changed |= InsertCut(to, c);
    return changed;
}

// Splits the covered cells into rectangles of one tag, greedily, row by row.
std::vector<GridRect> MergeCells(const std::vector<int>& tags, int nx, int nz) {
    std::vector<GridRect> rects;
    std::vector<char> used(tags.size(), 0);
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int tag = tags[i + j * nx];
            if (tag == kNoTag || used[i + j * nx]) continue;
            int i1 = i + 1;
            while (i1 < nx && tags[i1 + j * nx] == tag && !used[i1 + j * nx]) ++i1;
            int j1 = j + 1;
            for (; j1 < nz; ++j1) {
                bool full = true;
                for (int k = i; k < i1 && full; ++k)
                    full = tags[k + j1 * nx] == tag && !used[k + j1 * nx];
                if (!full) break;
            }
            for (int jj = j; jj < j1; ++jj)
                for (int k = i; k < i1; ++k) used[k + jj * nx] = 1;
            rects.push_back({i, i1, j, j1, tag, {i, i1}, {j, j1}});
        }
    }
    return rects;
}

struct Touch {
    int a, b;
    bool alongX;  // the shared edge runs along x
    int lo, hi;
};

// Every pair of rectangles that shares a stretch of edge. Edges are sorted by the grid line
// they lie on and swept in order along it, so the cost follows the number of touches rather
// than the square of the rectangles.
std::vector<Touch> FindTouches(const std::vector<GridRect>& rects) {
    struct Side {
        int line, lo, hi, rect;
        bool operator<(const Side& o) const { return line != o.line ? line < o.line : lo < o.lo; }
    };
    std::vector<Touch> touches;
    std::vector<Side> low, high;  // rectangles ending on a line, and those starting on it
    low.reserve(rects.size());
    high.reserve(rects.size());
    for (bool alongX : {true, false}) {
        low.clear();
        high.clear();
        for (int r = 0; r < int(rects.size()); ++r) {
            const GridRect& g = rects[r];
            if (alongX) {
                low.push_back({g.j1, g.i0, g.i1, r});
                high.push_back({g.j0, g.i0, g.i1, r});
            } else {
                low.push_back({g.i1, g.j0, g.j1, r});
                high.push_back({g.i0, g.j0, g.j1, r});
            }
        }
        std::sort(low.begin(), low.end());
        std::sort(high.begin(), high.end());
        // Rectangles never overlap, so on one line each side's spans are disjoint and sorted.
        std::size_t h = 0;
        for (const Side& l : low) {
            while (h < high.size() &&
                   (high[h].line < l.line || (high[h].line == l.line && high[h].hi <= l.lo)))
                ++h;
            for (std::size_t k = h; k < high.size() && high[k].line == l.line && high[k].lo < l.hi;
                 ++k) {
                const int lo = std::max(l.lo, high[k].lo), hi = std::min(l.hi, high[k].hi);
                if (hi > lo)
                    touches.push_back({std::min(l.rect, high[k].rect),
                                       std::max(l.rect, high[k].rect), alongX, lo, hi});
            }
        }
    }
    return touches;
}

// Where two rectangles touch, both get the same split points along the shared edge, so that
// the polygons on either side meet vertex to vertex (Detour links only whole shared edges).
// A rectangle whose cuts change hands them on to its other neighbours (a work list).
void PropagateCuts(std::vector<GridRect>& rects) {
    const std::vector<Touch> touches = FindTouches(rects);
    // Each rectangle's touches, as ranges of one array.
    std::vector<int> first(rects.size() + 1, 0), touchesOf(touches.size() * 2);
    for (const Touch& t : touches) {
        ++first[t.a + 1];
        ++first[t.b + 1];
    }
    for (std::size_t r = 0; r < rects.size(); ++r) first[r + 1] += first[r];
    {
        std::vector<int> at(first.begin(), first.end() - 1);
        for (int t = 0; t < int(touches.size()); ++t) {
            touchesOf[at[touches[t].a]++] = t;
            touchesOf[at[touches[t].b]++] = t;
        }
    }
    std::vector<int> work(touches.size());
    std::vector<char> queued(touches.size(), 1);
    for (int t = 0; t < int(touches.size()); ++t) work[t] = t;
    auto requeue = [&](int rect, int except) {
        for (int k = first[rect]; k < first[rect + 1]; ++k)
            if (const int t = touchesOf[k]; t != except && !queued[t]) {
                queued[t] = 1;
                work.push_back(t);
            }
    };
    for (std::size_t w = 0; w < work.size(); ++w) {
        const Touch& t = touches[work[w]];
        queued[work[w]] = 0;
        GridRect &ra = rects[t.a], &rb = rects[t.b];
        auto& ca = t.alongX ? ra.xCuts : ra.zCuts;
        auto& cb = t.alongX ? rb.xCuts : rb.zCuts;
        if (ShareCuts(ca, cb, t.lo, t.hi)) requeue(t.b, work[w]);
        if (ShareCuts(cb, ca, t.lo, t.hi)) requeue(t.a, work[w]);
    }
}

bool Fail(std::string* error, std::string message) {
    Log::Error("NavMeshBuilder: {}", message);
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

void NavMeshBuilder::AddFloor(const NavRect& rect) {
    floors_.push_back(rect);
}

int NavMeshBuilder::AddGate(const NavRect& rect, bool open) {
    gates_.push_back({rect, open});
    return int(gates_.size()) - 1;
}

void NavMeshBuilder::Clear() {
    floors_.clear();
    gates_.clear();
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavMeshBuildSettings& settings,
                                               std::string* error) const {
    const float cs = settings.cellSize > 0.0f ? settings.cellSize : 0.05f;
    auto snap = [cs](float v) { return int(std::lround(v / cs)); };

    // 1. The global grid of every rectangle edge.
    std::vector<int> xs, zs;
    auto addEdges = [&](const NavRect& r) {
        xs.push_back(snap(r.minX));
        xs.push_back(snap(r.maxX));
        zs.push_back(snap(r.minZ));
        zs.push_back(snap(r.maxZ));
    };
    for (const auto& r : floors_) addEdges(r);
    for (const auto& g : gates_) addEdges(g.rect);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(zs.begin(), zs.end());
    zs.erase(std::unique(zs.begin(), zs.end()), zs.end());
    if (floors_.empty() || xs.size() < 2 || zs.size() < 2) {
        Fail(error, "no floor to build on");
        return nullptr;
    }
    if (xs.back() - xs.front() > 65000 || zs.back() - zs.front() > 65000) {
        Fail(error, "the floor is too large for the cell size");
        return nullptr;
    }

    // 2. Which cells are floor, and which gate each belongs to.
    const int nx = int(xs.size()) - 1, nz = int(zs.size()) - 1;
    std::vector<int> tags(std::size_t(nx) * nz, kNoTag);
    auto paint = [&](const NavRect& r, auto&& apply) {
        const int i0 = IndexOf(xs, snap(r.minX)), i1 = IndexOf(xs, snap(r.maxX));
        const int j0 = IndexOf(zs, snap(r.minZ)), j1 = IndexOf(zs, snap(r.maxZ));
        for (int j = std::min(j0, j1); j < std::max(j0, j1); ++j)
            for (int i = std::min(i0, i1); i < std::max(i0, i1); ++i) apply(tags[i + j * nx]);
    };
    for (const auto& r : floors_) paint(r, [](int& t) { t = std::max(t, kFloorTag); });
    for (int g = 0; g < int(gates_.size()); ++g)
        paint(gates_[g].rect, [g](int& t) {
            if (t != kNoTag) t = g;
        });

    // 3. Rectangles, split where their neighbours need vertices.
    std::vector<GridRect> rects = MergeCells(tags, nx, nz);
    PropagateCuts(rects);

    // 4. Quads with shared vertices, and their neighbours across shared edges.
    std::vector<int> vertexAt(std::size_t(nx + 1) * (nz + 1), -1);
    std::vector<unsigned short> verts;
    std::vector<unsigned short> polys;
    std::vector<int> polyTags;
    auto vertex = [&](int i, int j) {
        int& v = vertexAt[i + j * (nx + 1)];
        if (v < 0) {
            v = int(verts.size() / 3);
            verts.push_back((unsigned short)(xs[i] - xs.front()));
            verts.push_back(10);  // y = 0 with the bounds below
            verts.push_back((unsigned short)(zs[j] - zs.front()));
        }
        return v;
    };
    std::size_t quads = 0;
    for (const GridRect& r : rects) quads += (r.xCuts.size() - 1) * (r.zCuts.size() - 1);
    polys.reserve(quads * kVertsPerPoly * 2);
    polyTags.reserve(quads);
    verts.reserve(quads * 3 * 2);
    for (const GridRect& r : rects) {
        for (std::size_t a = 0; a + 1 < r.xCuts.size(); ++a) {
            for (std::size_t b = 0; b + 1 < r.zCuts.size(); ++b) {
                const int x0 = r.xCuts[a], x1 = r.xCuts[a + 1];
                const int z0 = r.zCuts[b], z1 = r.zCuts[b + 1];
                // Clockwise seen from above (+y), as Detour expects.
                const int quad[4] = {vertex(x0, z0), vertex(x0, z1), vertex(x1, z1),
                                     vertex(x1, z0)};
                for (int v : quad) polys.push_back((unsigned short)v);
                for (int k = 0; k < kVertsPerPoly; ++k) polys.push_back(kNullIndex);
                polyTags.push_back(r.tag);
            }
        }
    }
    const int polyCount = int(polyTags.size());
    if (verts.size() / 3 >= kNullIndex || polyCount >= 0xffff) {
        Fail(error, "too many polygons");
        return nullptr;
    }
    std::unordered_map<uint64_t, int> openEdges;  // edge -> poly * 4 + edge index
    openEdges.reserve(std::size_t(polyCount) * 4);
    for (int p = 0; p < polyCount; ++p) {
        unsigned short* poly = &polys[std::size_t(p) * kVertsPerPoly * 2];
        for (int e = 0; e < kVertsPerPoly; ++e) {
            const uint32_t va = poly[e], vb = poly[(e + 1) % kVertsPerPoly];
            const uint64_t key = (uint64_t(std::min(va, vb)) << 32) | std::max(va, vb);
            auto [it, fresh] = openEdges.try_emplace(key, p * 4 + e);
            if (fresh) continue;
            const int q = it->second / 4, qe = it->second % 4;
            poly[kVertsPerPoly + e] = (unsigned short)q;
            polys[std::size_t(q) * kVertsPerPoly * 2 + kVertsPerPoly + qe] = (unsigned short)p;
        }
    }

    std::vector<unsigned short> flags(polyCount, kNavWalkable);
    std::vector<unsigned char> areas(polyCount, 0);
    for (int p = 0; p < polyCount; ++p)
        if (polyTags[p] >= 0 && !gates_[polyTags[p]].open) flags[p] = kNavGateClosed;

    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = int(verts.size() / 3);
    params.polys = polys.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = polyCount;
    params.nvp = kVertsPerPoly;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    params.cs = cs;
    params.ch = 0.1f;
    params.bmin[0] = float(xs.front()) * cs;
    params.bmin[1] = -1.0f;
    params.bmin[2] = float(zs.front()) * cs;
    params.bmax[0] = float(xs.back()) * cs;
    params.bmax[1] = 1.0f;
    params.bmax[2] = float(zs.back()) * cs;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Fail(error, "Detour refused the polygon mesh");
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        Fail(error, "Detour could not load the mesh");
        return nullptr;
    }

    // The polygon references of each gate, for opening and closing it later.
    std::vector<std::vector<uint64_t>> gatePolys(gates_.size());
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh)->getTileAt(0, 0, 0);
    const dtPolyRef base = mesh->getPolyRefBase(tile);
    for (int p = 0; p < polyCount; ++p)
        if (polyTags[p] >= 0) gatePolys[polyTags[p]].push_back(base | dtPolyRef(p));
    auto out = std::make_unique<NavMesh>(mesh, std::move(gatePolys));
    for (int g = 0; g < int(gates_.size()); ++g)
        if (!gates_[g].open) out->SetGateOpen(g, false);
    return out;
}

}  // namespace vm

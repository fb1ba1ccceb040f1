// The entities of a TJGdata as shapes to draw, in the host's manner: display colours
// from GetColorDisp, text and marker sizes in paper mm times the layer group's scale,
// arcs counter-clockwise, solids filled with their own RGB only in colour 10.
#include "JwwGaibuDraw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "MyFunc.h"
#include "JwwGaibuMarker.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rad(double deg) { return deg / 180.0 * kPi; }

// A point of an ellipse of radius r and flatness he, tilted by ka, at parameter t (degrees).
TDrawPt EllipsePoint(double cx, double cy, double r, double he, double ka, double t) {
    const double lx = r * std::cos(Rad(t)), ly = r * he * std::sin(Rad(t));
    return TDrawPt{cx + lx * std::cos(Rad(ka)) - ly * std::sin(Rad(ka)),
                   cy + lx * std::sin(Rad(ka)) + ly * std::cos(Rad(ka))};
}

struct TBuilder {
    TJGdata& jg;
    TDrawList& list;
    int32_t marks = 0;  // markers drawn so far

    double Scale(const TJwwEntAttr& att) const {
        const double s = jg.LGrpScale[std::clamp(att.LGrp, 0, 15)];
        return s > 0 ? s : 1;
    }
    int32_t Col(int32_t col) const { return jg.GetColorDisp(col); }
    // Solids take their own RGB colour only with colour 10; else the line colour.
    int32_t SolidCol(const TJwwEntAttr& att, int32_t packed) const { return att.Col == 10 ? packed : Col(att.Col); }

    TDrawItem& Add(TDrawKind kind, const char* cls, int32_t stroke, int32_t fill = -1, int32_t ltp = 1) {
        TDrawItem& it = list.Items.emplace_back();
        it.Kind = kind;
        it.Class = cls;
        it.Stroke = stroke;
        it.Fill = fill;
        it.Ltp = ltp;
        return it;
    }
    void Line(const char* cls, double x1, double y1, double x2, double y2, int32_t col, int32_t ltp, double px = 0) {
        TDrawItem& it = Add(TDrawKind::Line, cls, col, -1, ltp);
        it.P = {{x1, y1}, {x2, y2}};
        it.WidthPx = px;
    }
    TDrawItem& Poly(const char* cls, std::vector<TDrawPt> pts, bool closed, int32_t stroke, int32_t fill) {
        TDrawItem& it = Add(TDrawKind::Poly, cls, stroke, fill);
        it.P = std::move(pts);
        it.Closed = closed;
        return it;
    }
    TDrawItem& Circle(const char* cls, double cx, double cy, double r, int32_t stroke, int32_t fill, int32_t ltp = 1) {
        TDrawItem& it = Add(TDrawKind::Circle, cls, stroke, fill, ltp);
        it.C = {cx, cy};
        it.R = r;
        return it;
    }
    // An ellipse of radii rx, ry turned by rot degrees (counter-clockwise in the drawing).
    TDrawItem& Ellipse(const char* cls, double cx, double cy, double rx, double ry, double rot, int32_t stroke,
                       int32_t fill, int32_t ltp = 1) {
        TDrawItem& it = Add(TDrawKind::Ellipse, cls, stroke, fill, ltp);
        it.C = {cx, cy};
        it.R = rx;
        it.R2 = ry;
        it.Angle = rot;
        it.P.reserve(72);
        for (int32_t i = 0; i < 72; ++i) {
            const double t = Rad(i * 5.0), c = std::cos(Rad(rot)), s = std::sin(Rad(rot));
            const double lx = rx * std::cos(t), ly = ry * std::sin(t);
            it.P.push_back({cx + lx * c - ly * s, cy + lx * s + ly * c});
        }
        return it;
    }

    void Arc(const TJwwEntArc& a) {
        const int32_t col = Col(a.att.Col);
        const double he = std::fabs(a.he) > kEps ? a.he : 1.0;
        // The host draws arcs counter-clockwise from sa to ea; equal angles (modulo a
        // full turn) make the whole ellipse.
        double sweep = std::fmod(a.ea - a.sa, 360.0);
        if (sweep < 0) sweep += 360.0;
        if (!std::isfinite(sweep) || sweep <= kEps || sweep >= 360.0 - kEps) {
            Ellipse("arc", a.cx, a.cy, a.cr, a.cr * std::fabs(he), a.ka, col, -1, a.att.Ltp);
            return;
        }
        TDrawItem& it = Add(TDrawKind::Arc, "arc", col, -1, a.att.Ltp);
        it.C = {a.cx, a.cy};
        it.R = a.cr;
        it.R2 = a.cr * std::fabs(he);
        it.He = he;
        it.Angle = a.ka;
        it.Start = a.sa;
        it.Sweep = sweep;
        it.P.reserve(65);
        for (int32_t i = 0; i <= 64; ++i)
            it.P.push_back(EllipsePoint(a.cx, a.cy, a.cr, he, a.ka, a.sa + sweep * i / 64.0));
    }

    void Text(const char* cls, const TJwwEntText& t) {
        const double sc = Scale(t.att);
        const double len = std::hypot(t.x2, t.y2);
        if (len <= kEps) return;
        const double ux = t.x2 / len, uy = t.y2 / len;  // reading direction
        const double nx = -uy, ny = ux;                 // up for the reader
        const double h = t.mh * sc;
        const double tl = TextRunLength(t.st, t.mw, t.md) * sc;
        // The start point is the text's base point: 0..8 as left/centre/right, bottom/middle/top.
        int32_t col = t.cc % 3, row = t.cc / 3;
        if (t.cc < 0 || t.cc > 8) col = row = 0;
        const double x = t.x1 - col * tl / 2 * ux - row * h / 2 * nx;
        const double y = t.y1 - col * tl / 2 * uy - row * h / 2 * ny;
        TDrawItem& it = Add(TDrawKind::Text, cls, Col(t.att.Col), Col(t.att.Col));
        it.P = {
            {x, y}, {x + tl * ux, y + tl * uy}, {x + h * nx, y + h * ny}, {x + tl * ux + h * nx, y + tl * uy + h * ny}};
        it.Angle = std::atan2(uy, ux) * 180.0 / kPi;
        it.Height = h;
        it.Width = t.mw * sc;
        it.Spacing = t.md * sc;
        it.Length = tl;
        it.Text = t.st;
        // The host writes its font names in angle brackets.
        it.Font = t.fo;
        it.Font.erase(std::remove_if(it.Font.begin(), it.Font.end(), [](char16_t c) { return c == u'<' || c == u'>'; }),
                      it.Font.end());
    }

    // The eleven markers take the shapes of the symbols the dialog lists for them:
    // △ □ Ｏ ○ ■ ▲ ● ～ ＞ ／ △. Sizes are paper mm (the room each end takes on the
    // dimension line), times the size factor and the layer group's scale; local x
    // points along the marker's angle, with the tip of the arrow-like ones at the point.
    void Mark(const TJwwEntMark& m) {
        const double s = (std::fabs(m.bai) > kEps ? m.bai : 1.0) * Scale(m.att);
        const double c = std::cos(Rad(m.ang)), sn = std::sin(Rad(m.ang));
        auto pts = [&](std::initializer_list<double> local) {
            std::vector<TDrawPt> xy;
            for (auto it = local.begin(); it != local.end(); it += 2) {
                const double lx = it[0] * s, ly = it[1] * s;
                xy.push_back({m.px + lx * c - ly * sn, m.py + lx * sn + ly * c});
            }
            return xy;
        };
        const int32_t col = Col(m.att.Col);
        const size_t first = list.Items.size();
        const double a = kMarkerHalf, len = kMarkerLength, half = kMarkerLongHalf;
        switch (m.cod) {
            case 1:
            case 11: Poly("mark", pts({0, 0, -len, half, -len, -half}), true, col, -1); break;
            case 6: Poly("mark", pts({0, 0, -len, half, -len, -half}), true, col, col); break;
            case 2: Poly("mark", pts({-a, -a, a, -a, a, a, -a, a}), true, col, -1); break;
            case 5: Poly("mark", pts({-a, -a, a, -a, a, a, -a, a}), true, col, col); break;
            case 3: Ellipse("mark", m.px, m.py, 0.8 * a * s, a * s, m.ang, col, -1); break;
            case 4: Circle("mark", m.px, m.py, a * s, col, -1); break;
            case 7: Circle("mark", m.px, m.py, a * s, col, col); break;
            case 9: Poly("mark", pts({-len, half, 0, 0, -len, -half}), false, col, -1); break;
            case 10: Poly("mark", pts({-a, -a, a, a}), false, col, -1); break;
            case 8: {
                // A wave across the point along the 45-degree diagonal.
                std::vector<TDrawPt> xy;
                for (int32_t i = 0; i <= 16; ++i) {
                    const double t = -1.0 + i / 8.0;
                    const double along = t * a * std::sqrt(2.0), across = 0.35 * a * std::sin(t * kPi);
                    const double lx = (along - across) / std::sqrt(2.0), ly = (along + across) / std::sqrt(2.0);
                    xy.push_back(pts({lx, ly})[0]);
                }
                Poly("mark", std::move(xy), false, col, -1);
                break;
            }
            default:
                // A code without a symbol of its own: a small cross.
                Poly("mark", pts({-a, -a, a, a}), false, col, -1);
                Poly("mark", pts({-a, a, a, -a}), false, col, -1);
        }
        ++marks;
        for (size_t i = first; i < list.Items.size(); ++i) {
            list.Items[i].MarkNo = marks;
            list.Items[i].MarkCode = m.cod;
            list.Items[i].MarkAt = {m.px, m.py};
        }
    }

    // Circular and ring solids: a sector of sweep da from sa (the whole ellipse when
    // da is 0 or a full turn), with a hole of radius ri for the rings.
    void SectorSolid(const TJwwEntAttr& att, int32_t color, double cx, double cy, double r, double he, double ka,
                     double sa, double da, double ri) {
        if (std::fabs(he) <= kEps) he = 1.0;
        const bool full = std::fabs(da) <= kEps || std::fabs(da) >= 360.0 - kEps;
        const double sweep = full ? 360.0 : da;
        const int32_t col = SolidCol(att, color);
        TDrawItem& it = Add(TDrawKind::Region, "solid", col, col);
        auto run = [&](double rad, bool back) {
            for (int32_t i = 0; i <= 72; ++i)
                it.P.push_back(EllipsePoint(cx, cy, rad, he, ka, sa + sweep * (back ? 72 - i : i) / 72.0));
        };
        run(r, false);
        if (ri > kEps) {
            // A whole ring is two outlines; a part of one goes out along the outer edge
            // and back along the inner.
            if (full) it.Runs.push_back(it.P.size());
            run(ri, !full);
        } else if (!full) {
            it.P.push_back({cx, cy});
        }
    }

    void Entity(const TJwwEntNo& e) {
        const size_t i = static_cast<size_t>(e.no);
        switch (e.yn) {
            case kEntLine: {
                const TJwwEntLine& l = jg.EntLine[i];
                Line("line", l.x1, l.y1, l.x2, l.y2, Col(l.att.Col), l.att.Ltp);
                break;
            }
            case kEntCircle: {
                const TJwwEntCircle& c = jg.EntCirc[i];
                Circle("circle", c.cx, c.cy, c.cr, Col(c.att.Col), -1, c.att.Ltp);
                break;
            }
            case kEntArc: Arc(jg.EntArc[i]); break;
            case kEntText: Text("text", jg.EntText[i]); break;
            case kEntPnt: {
                const TJwwEntPnt& p = jg.EntPnt[i];
                Circle("point", p.px, p.py, 0, Col(p.att.Col), Col(p.att.Col)).RadiusPx = kDrawPointPx;
                break;
            }
            case kEntMark: Mark(jg.EntMark[i]); break;
            case kEntDim: {
                const TJwwEntDim& d = jg.EntDim[i];
                Line("dim", d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2, Col(d.lin.att.Col), d.lin.att.Ltp);
                Text("dim-text", d.txt);
                break;
            }
            case kEntBlk: {
                const TJwwEntBlk& b = jg.EntBlk[i];
                Add(TDrawKind::Square, "block", Col(b.att.Col)).C = {b.px, b.py};
                break;
            }
            case kEntSld2: {
                const TJwwEntSld2& s = jg.EntSld2[i];
                Line("solid", s.x1, s.y1, s.x2, s.y2, SolidCol(s.att, s.Color), 1, 4);
                break;
            }
            case kEntSld3: {
                const TJwwEntSld3& s = jg.EntSld3[i];
                const int32_t col = SolidCol(s.att, s.Color);
                Poly("solid", {{s.x1, s.y1}, {s.x2, s.y2}, {s.x3, s.y3}}, true, col, col);
                break;
            }
            case kEntSld4: {
                const TJwwEntSld4& s = jg.EntSld4[i];
                const int32_t col = SolidCol(s.att, s.Color);
                Poly("solid", {{s.x1, s.y1}, {s.x2, s.y2}, {s.x3, s.y3}, {s.x4, s.y4}}, true, col, col);
                break;
            }
            case kEntSldC:
            case kEntSldE: {
                const TJwwEntSldC& s = e.yn == kEntSldC ? jg.EntSldC[i] : jg.EntSldE[i];
                SectorSolid(s.att, s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, 0);
                break;
            }
            case kEntSldO:
            case kEntSldG: {
                const TJwwEntSldD& s = e.yn == kEntSldO ? jg.EntSldO[i] : jg.EntSldG[i];
                SectorSolid(s.att, s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri);
                break;
            }
            default: break;
        }
    }
};

struct TBoxer {
    TDrawBox box{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                 -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    void Add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
    }
};

}  // namespace

TDrawList MakeDrawList(TJGdata& jg, int32_t firstEnt, bool marks) {
    TDrawList list;
    TBuilder b{jg, list};
    for (int32_t k = std::max(firstEnt, 0); k < jg.EntN; ++k) b.Entity(jg.EntNo[static_cast<size_t>(k)]);
    if (marks) {
        for (int32_t k = 1; k < static_cast<int32_t>(jg.IPoints.size()); ++k) {
            const TJwwIndPoint& p = jg.IPoints[static_cast<size_t>(k)];
            if (!p.flg) continue;
            TDrawItem& it = b.Add(TDrawKind::IPoint, "ipoint", PackRGB(224, 0, 0));
            it.C = {p.x, p.y};
            it.No = k;
        }
    }
    return list;
}

TDrawBox DrawExtent(const TDrawList& list, double unitsPerPx) {
    // A pixel wider than any double is no size for a mark: count the marks as points.
    const double px = std::isfinite(unitsPerPx) ? unitsPerPx : 0;
    TBoxer b;
    for (const TDrawItem& it : list.Items) {
        for (const TDrawPt& p : it.P) b.Add(p.x, p.y);
        switch (it.Kind) {
            case TDrawKind::Circle: {
                const double r = it.R + it.RadiusPx * px;
                b.Add(it.C.x - r, it.C.y - r);
                b.Add(it.C.x + r, it.C.y + r);
                break;
            }
            case TDrawKind::Square: {
                const double a = kDrawBlockPx * px;
                b.Add(it.C.x - a, it.C.y - a);
                b.Add(it.C.x + a, it.C.y + a);
                break;
            }
            case TDrawKind::IPoint: {
                // The ring, the cross and the label beside them.
                const double a = kDrawIPointCrossPx * px;
                b.Add(it.C.x - a, it.C.y - a);
                b.Add(it.C.x + a, it.C.y + a);
                b.Add(it.C.x + 40 * px, it.C.y + 24 * px);
                break;
            }
            default: break;
        }
    }
    return b.box;
}

TDrawFit FitDrawList(const TDrawList& list, double w, double h, double margin) {
    TDrawFit fit;
    const double aw = std::max(w - 2 * margin, 1.0), ah = std::max(h - 2 * margin, 1.0);
    // The marks of fixed pixel size depend on the scale: measure, then measure again at it.
    double px = 0;
    TDrawBox box{};
    for (int32_t pass = 0; pass < 2; ++pass) {
        box = DrawExtent(list, px);
        if (box.Empty()) break;
        // Half extents: from -1e308 to 1e308 is more than a double holds, half of it is not.
        const double hw = box.maxX / 2 - box.minX / 2, hh = box.maxY / 2 - box.minY / 2;
        double s = std::min(hw > kEps / 2 ? aw / 2 / hw : HUGE_VAL, hh > kEps / 2 ? ah / 2 / hh : HUGE_VAL);
        if (!std::isfinite(s) || s <= 0) s = 1;  // one point, or too large to tell apart
        fit.PxPerUnit = s;
        px = 1 / s;
    }
    if (box.Empty()) return TDrawFit{1, w / 2, h / 2};
    const double cx = box.minX / 2 + box.maxX / 2, cy = box.minY / 2 + box.maxY / 2;
    fit.OffX = w / 2 - cx * fit.PxPerUnit;
    fit.OffY = h / 2 + cy * fit.PxPerUnit;
    return fit;
}

std::vector<double> DrawDashPattern(int32_t ltp) {
    switch (ltp) {
        case 2: return {8, 4};
        case 3: return {4, 4};
        case 4: return {2, 3};
        case 5: return {14, 3, 2, 3};
        case 6: return {20, 4, 3, 4};
        case 7: return {14, 3, 2, 3, 2, 3};
        case 8: return {20, 4, 3, 4, 3, 4};
        case 9: return {1, 2};
        default: return {};
    }
}

// jwhost render: draws the command's answer as the host would draw it, as SVG.
// Drawing units are placed in the SVG with y turned down (X = x, Y = -y), so a
// coordinate of the answer can be found in the picture as it stands. Every element
// carries a class naming the entity it draws (line, circle, arc, text, marker,
// point, solid, dim, dim-text, block, ipoint, grid).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "JwHost.h"
#include "JwwGaibu.h"
#include "MyFunc.h"

static const double kPi = 3.14159265358979323846;
static const char kFontFamily[] = "Noto Sans CJK JP";  // installed with the build tools

static double Rad(double deg) { return deg / 180.0 * kPi; }

static std::string Hex(int32_t packed) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", packed & 255, (packed >> 8) & 255, (packed >> 16) & 255);
    return buf;
}

static std::string Escape(const std::u16string& text) {
    std::string out;
    for (char c : Utf16ToUtf8(text)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control characters are not allowed in XML text.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
    return out;
}

// Dash patterns of the host's line types, in pixels of the picture.
static const char* DashPattern(int32_t ltp) {
    switch (ltp) {
        case 2: return "8 4";
        case 3: return "4 4";
        case 4: return "2 3";
        case 5: return "14 3 2 3";
        case 6: return "20 4 3 4";
        case 7: return "14 3 2 3 2 3";
        case 8: return "20 4 3 4 3 4";
        case 9: return "1 2";
        default: return nullptr;
    }
}

// A "nice" grid spacing: 1, 2 or 5 times a power of ten, at least span / 12.
static double GridStep(double span) {
    double raw = span / 12.0;
    double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= raw) return m * p;
    return 10.0 * p;
}

namespace {

// Draws into a string, or only measures the extent of what would be drawn.
struct TCanvas {
    bool measure = true;
    std::string out;
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    double px = 1;  // drawing units per pixel of the picture

    void Add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    void Raw(const std::string& s) {
        if (!measure) out += s;
    }
    static std::string P(double x, double y) { return Num(x) + "," + Num(-y); }
    std::string Stroke(const std::string& col, int32_t ltp = 1) const {
        std::string s = " stroke=\"" + col + "\"";
        if (const char* dash = DashPattern(ltp)) {
            s += " stroke-dasharray=\"";
            std::string pat = dash;
            size_t start = 0;
            while (start < pat.size()) {
                size_t sp = pat.find(' ', start);
                if (sp == std::string::npos) sp = pat.size();
                if (start > 0) s += " ";
                s += Num(std::stod(pat.substr(start, sp - start)) * px);
                start = sp + 1;
            }
            s += "\"";
        }
        return s;
    }

    void Line(const char* cls,
              double x1,
              double y1,
              double x2,
              double y2,
              const std::string& col,
              int32_t ltp = 1,
              double widthPx = 0) {
        Add(x1, y1);
        Add(x2, y2);
        if (measure) return;
        out += "<line class=\"" + std::string(cls) + "\" x1=\"" + Num(x1) + "\" y1=\"" + Num(-y1) + "\" x2=\"" +
               Num(x2) + "\" y2=\"" + Num(-y2) + "\"" + Stroke(col, ltp);
        if (widthPx > 0) out += " stroke-width=\"" + Num(widthPx * px) + "\"";
        out += "/>\n";
    }
    // A closed or open run of points; fill "none" for an outline.
    void Poly(const char* cls,
              const std::vector<double>& xy,
              bool closed,
              const std::string& stroke,
              const std::string& fill) {
        for (size_t i = 0; i + 1 < xy.size(); i += 2) Add(xy[i], xy[i + 1]);
        if (measure) return;
        out += std::string(closed ? "<polygon" : "<polyline") + " class=\"" + cls + "\" points=\"";
        for (size_t i = 0; i + 1 < xy.size(); i += 2) out += (i ? " " : "") + P(xy[i], xy[i + 1]);
        out += "\" stroke=\"" + stroke + "\" fill=\"" + fill + "\"/>\n";
    }
    void Circle(const char* cls, double cx, double cy, double r, const std::string& stroke, const std::string& fill) {
        Add(cx - r, cy - r);
        Add(cx + r, cy + r);
        if (measure) return;
        out += "<circle class=\"" + std::string(cls) + "\" cx=\"" + Num(cx) + "\" cy=\"" + Num(-cy) + "\" r=\"" +
               Num(r) + "\" stroke=\"" + stroke + "\" fill=\"" + fill + "\"/>\n";
    }
    // An ellipse of radii rx, ry turned by rot degrees (counter-clockwise in the drawing).
    void Ellipse(const char* cls,
                 double cx,
                 double cy,
                 double rx,
                 double ry,
                 double rot,
                 const std::string& stroke,
                 const std::string& fill,
                 int32_t ltp = 1) {
        for (int32_t i = 0; i < 72; ++i) {
            double t = Rad(i * 5.0), c = std::cos(Rad(rot)), s = std::sin(Rad(rot));
            double lx = rx * std::cos(t), ly = ry * std::sin(t);
            Add(cx + lx * c - ly * s, cy + lx * s + ly * c);
        }
        if (measure) return;
        out += "<ellipse class=\"" + std::string(cls) + "\" cx=\"" + Num(cx) + "\" cy=\"" + Num(-cy) + "\" rx=\"" +
               Num(rx) + "\" ry=\"" + Num(ry) + "\"";
        if (std::fabs(rot) > kEps) out += " transform=\"rotate(" + Num(-rot) + " " + P(cx, cy) + ")\"";
        out += (fill == "none" ? Stroke(stroke, ltp) : " stroke=\"" + stroke + "\"") + " fill=\"" + fill + "\"/>\n";
    }
    void Path(const char* cls,
              const std::string& d,
              const std::string& stroke,
              const std::string& fill,
              int32_t ltp = 1) {
        if (measure) return;
        out += "<path class=\"" + std::string(cls) + "\" d=\"" + d + "\"" +
               (fill == "none" ? Stroke(stroke, ltp) : " stroke=\"" + stroke + "\"") + " fill=\"" + fill +
               "\" fill-rule=\"evenodd\"/>\n";
    }
};

// The entities of jg, drawn in the host's manner.
struct TPainter {
    TJGdata& jg;
    TCanvas& cv;

    double Scale(const TJwwEntAttr& att) const {
        double s = jg.LGrpScale[std::clamp(att.LGrp, 0, 15)];
        return s > 0 ? s : 1;
    }
    std::string Col(int32_t col) const { return Hex(jg.GetColorDisp(col)); }
    // Solids take their own RGB colour only with colour 10; else the line colour.
    std::string SolidCol(const TJwwEntAttr& att, int32_t packed) const {
        return att.Col == 10 ? Hex(packed) : Col(att.Col);
    }

    // A point of an ellipse of radius r and flatness he, tilted by ka, at parameter t (degrees).
    static void EllipsePoint(double cx, double cy, double r, double he, double ka, double t, double& x, double& y) {
        double lx = r * std::cos(Rad(t)), ly = r * he * std::sin(Rad(t));
        x = cx + lx * std::cos(Rad(ka)) - ly * std::sin(Rad(ka));
        y = cy + lx * std::sin(Rad(ka)) + ly * std::cos(Rad(ka));
    }

    void Arc(const TJwwEntArc& a) {
        std::string col = Col(a.att.Col);
        double he = std::fabs(a.he) > kEps ? a.he : 1.0;
        // The host draws arcs counter-clockwise from sa to ea; equal angles (modulo a
        // full turn) make the whole ellipse.
        double sweep = std::fmod(a.ea - a.sa, 360.0);
        if (sweep < 0) sweep += 360.0;
        if (!std::isfinite(sweep) || sweep <= kEps || sweep >= 360.0 - kEps) {
            cv.Ellipse("arc", a.cx, a.cy, a.cr, a.cr * std::fabs(he), a.ka, col, "none", a.att.Ltp);
            return;
        }
        double x = 0, y = 0;
        for (int32_t i = 0; i <= 64; ++i) {
            EllipsePoint(a.cx, a.cy, a.cr, he, a.ka, a.sa + sweep * i / 64.0, x, y);
            cv.Add(x, y);
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EllipsePoint(a.cx, a.cy, a.cr, he, a.ka, a.sa, x1, y1);
        EllipsePoint(a.cx, a.cy, a.cr, he, a.ka, a.sa + sweep, x2, y2);
        // Counter-clockwise in the drawing is clockwise on the y-down page: sweep flag 0;
        // a negative flatness mirrors the ellipse and turns the direction round.
        std::string d = "M" + TCanvas::P(x1, y1) + " A" + Num(a.cr) + "," + Num(a.cr * std::fabs(he)) + " " +
                        Num(-a.ka) + " " + (sweep > 180.0 ? "1" : "0") + "," + (he > 0 ? "0" : "1") + " " +
                        TCanvas::P(x2, y2);
        cv.Path("arc", d, col, "none", a.att.Ltp);
    }

    void Text(const char* cls, const TJwwEntText& t) {
        double sc = Scale(t.att);
        double len = std::hypot(t.x2, t.y2);
        if (len <= kEps) return;
        double ux = t.x2 / len, uy = t.y2 / len;  // reading direction
        double nx = -uy, ny = ux;                 // up for the reader
        double h = t.mh * sc;
        double tl = TextRunLength(t.st, t.mw, t.md) * sc;
        // The start point is the text's base point: 0..8 as left/centre/right, bottom/middle/top.
        int32_t col = t.cc % 3, row = t.cc / 3;
        if (t.cc < 0 || t.cc > 8) col = row = 0;
        double x = t.x1 - col * tl / 2 * ux - row * h / 2 * nx;
        double y = t.y1 - col * tl / 2 * uy - row * h / 2 * ny;
        cv.Add(x, y);
        cv.Add(x + tl * ux, y + tl * uy);
        cv.Add(x + h * nx, y + h * ny);
        cv.Add(x + tl * ux + h * nx, y + tl * uy + h * ny);
        if (cv.measure) return;
        double deg = std::atan2(uy, ux) * 180.0 / kPi;
        std::u16string font = t.fo;
        font.erase(std::remove_if(font.begin(), font.end(), [](char16_t c) { return c == u'<' || c == u'>'; }),
                   font.end());
        std::string s = "<text class=\"" + std::string(cls) + "\" x=\"" + Num(x) + "\" y=\"" + Num(-y) +
                        "\" font-size=\"" + Num(h) + "\" data-width=\"" + Num(t.mw * sc) + "\" data-spacing=\"" +
                        Num(t.md * sc) + "\"";
        if (tl > kEps) s += " textLength=\"" + Num(tl) + "\" lengthAdjust=\"spacingAndGlyphs\"";
        if (std::fabs(deg) > kEps) s += " transform=\"rotate(" + Num(-deg) + " " + TCanvas::P(x, y) + ")\"";
        // The host's font travels as data: ImageMagick takes one family name only, and
        // the host's Japanese faces are rarely installed where the picture is made.
        s += " fill=\"" + Col(t.att.Col) + "\" stroke=\"none\" font-family=\"" + kFontFamily + "\" data-font=\"" +
             Escape(font) + "\">" + Escape(t.st) + "</text>\n";
        cv.Raw(s);
    }

    // The eleven markers take the shapes of the symbols the dialog lists for them:
    // △ □ Ｏ ○ ■ ▲ ● ～ ＞ ／ △. Sizes are paper mm (the room each end takes on the
    // dimension line), times the size factor and the layer group's scale; local x
    // points along the marker's angle, with the tip of the arrow-like ones at the point.
    void Mark(const TJwwEntMark& m) {
        double s = (std::fabs(m.bai) > kEps ? m.bai : 1.0) * Scale(m.att);
        double c = std::cos(Rad(m.ang)), sn = std::sin(Rad(m.ang));
        auto pts = [&](std::initializer_list<double> local) {
            std::vector<double> xy;
            for (auto it = local.begin(); it != local.end(); it += 2) {
                double lx = it[0] * s, ly = it[1] * s;
                xy.push_back(m.px + lx * c - ly * sn);
                xy.push_back(m.py + lx * sn + ly * c);
            }
            return xy;
        };
        std::string col = Col(m.att.Col);
        cv.Raw("<g class=\"marker\" data-code=\"" + std::to_string(m.cod) + "\" data-x=\"" + Num(m.px) +
               "\" data-y=\"" + Num(m.py) + "\">\n");
        const double a = 1.25, len = 7.5, half = 1.25;
        switch (m.cod) {
            case 1:
            case 11: cv.Poly("mark", pts({0, 0, -len, half, -len, -half}), true, col, "none"); break;
            case 6: cv.Poly("mark", pts({0, 0, -len, half, -len, -half}), true, col, col); break;
            case 2: cv.Poly("mark", pts({-a, -a, a, -a, a, a, -a, a}), true, col, "none"); break;
            case 5: cv.Poly("mark", pts({-a, -a, a, -a, a, a, -a, a}), true, col, col); break;
            case 3: cv.Ellipse("mark", m.px, m.py, 0.8 * a * s, a * s, m.ang, col, "none"); break;
            case 4: cv.Circle("mark", m.px, m.py, a * s, col, "none"); break;
            case 7: cv.Circle("mark", m.px, m.py, a * s, col, col); break;
            case 9: cv.Poly("mark", pts({-len, half, 0, 0, -len, -half}), false, col, "none"); break;
            case 10: cv.Poly("mark", pts({-a, -a, a, a}), false, col, "none"); break;
            case 8: {
                // A wave across the point along the 45-degree diagonal.
                std::vector<double> xy;
                for (int32_t i = 0; i <= 16; ++i) {
                    double t = -1.0 + i / 8.0;
                    double along = t * a * std::sqrt(2.0), across = 0.35 * a * std::sin(t * kPi);
                    double lx = (along - across) / std::sqrt(2.0), ly = (along + across) / std::sqrt(2.0);
                    std::vector<double> p = pts({lx, ly});
                    xy.insert(xy.end(), p.begin(), p.end());
                }
                cv.Poly("mark", xy, false, col, "none");
                break;
            }
            default: {
                // A code without a symbol of its own: a small cross.
                std::vector<double> p1 = pts({-a, -a, a, a}), p2 = pts({-a, a, a, -a});
                cv.Poly("mark", p1, false, col, "none");
                cv.Poly("mark", p2, false, col, "none");
            }
        }
        cv.Raw("</g>\n");
    }

    // Circular and ring solids: a sector of sweep da from sa (the whole ellipse when
    // da is 0 or a full turn), with a hole of radius ri for the rings.
    void SectorSolid(const TJwwEntAttr& att,
                     int32_t color,
                     double cx,
                     double cy,
                     double r,
                     double he,
                     double ka,
                     double sa,
                     double da,
                     double ri) {
        if (std::fabs(he) <= kEps) he = 1.0;
        bool full = std::fabs(da) <= kEps || std::fabs(da) >= 360.0 - kEps;
        double sweep = full ? 360.0 : da;
        std::string d;
        auto run = [&](double rad, bool back) {
            for (int32_t i = 0; i <= 72; ++i) {
                double t = sa + sweep * (back ? 72 - i : i) / 72.0, x = 0, y = 0;
                EllipsePoint(cx, cy, rad, he, ka, t, x, y);
                cv.Add(x, y);
                d += (d.empty() || (i == 0 && full) ? "M" : "L") + TCanvas::P(x, y) + " ";
            }
        };
        run(r, false);
        if (ri > kEps) {
            if (full) d += "Z ";
            run(ri, !full);
        } else if (!full) {
            d += "L" + TCanvas::P(cx, cy) + " ";
        }
        d += "Z";
        std::string col = SolidCol(att, color);
        cv.Path("solid", d, col, col);
    }

    void Entity(const TJwwEntNo& e) {
        size_t i = static_cast<size_t>(e.no);
        switch (e.yn) {
            case kEntLine: {
                const TJwwEntLine& l = jg.EntLine[i];
                cv.Line("line", l.x1, l.y1, l.x2, l.y2, Col(l.att.Col), l.att.Ltp);
                break;
            }
            case kEntCircle: {
                const TJwwEntCircle& c = jg.EntCirc[i];
                cv.Circle("circle", c.cx, c.cy, c.cr, Col(c.att.Col), "none");
                break;
            }
            case kEntArc: Arc(jg.EntArc[i]); break;
            case kEntText: Text("text", jg.EntText[i]); break;
            case kEntPnt: {
                const TJwwEntPnt& p = jg.EntPnt[i];
                cv.Circle("point", p.px, p.py, 2.5 * cv.px, Col(p.att.Col), Col(p.att.Col));
                break;
            }
            case kEntMark: Mark(jg.EntMark[i]); break;
            case kEntDim: {
                const TJwwEntDim& d = jg.EntDim[i];
                cv.Line("dim", d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2, Col(d.lin.att.Col), d.lin.att.Ltp);
                Text("dim-text", d.txt);
                break;
            }
            case kEntBlk: {
                const TJwwEntBlk& b = jg.EntBlk[i];
                double a = 5 * cv.px;
                cv.Poly("block", {b.px - a, b.py - a, b.px + a, b.py - a, b.px + a, b.py + a, b.px - a, b.py + a}, true,
                        Col(b.att.Col), "none");
                break;
            }
            case kEntSld2: {
                const TJwwEntSld2& s = jg.EntSld2[i];
                cv.Line("solid", s.x1, s.y1, s.x2, s.y2, SolidCol(s.att, s.Color), 1, 4);
                break;
            }
            case kEntSld3: {
                const TJwwEntSld3& s = jg.EntSld3[i];
                std::string col = SolidCol(s.att, s.Color);
                cv.Poly("solid", {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}, true, col, col);
                break;
            }
            case kEntSld4: {
                const TJwwEntSld4& s = jg.EntSld4[i];
                std::string col = SolidCol(s.att, s.Color);
                cv.Poly("solid", {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}, true, col, col);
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

    void IndicatedPoints() {
        for (int32_t k = 1; k < static_cast<int32_t>(jg.IPoints.size()); ++k) {
            const TJwwIndPoint& p = jg.IPoints[static_cast<size_t>(k)];
            if (!p.flg) continue;
            const std::string red = "#e00000";
            double r = 6 * cv.px, a = 10 * cv.px;
            cv.Raw("<g class=\"ipoint\" data-no=\"" + std::to_string(k) + "\" data-x=\"" + Num(p.x) + "\" data-y=\"" +
                   Num(p.y) + "\">\n");
            cv.Circle("ipoint-ring", p.x, p.y, r, red, "none");
            cv.Line("ipoint-cross", p.x - a, p.y, p.x + a, p.y, red);
            cv.Line("ipoint-cross", p.x, p.y - a, p.x, p.y + a, red);
            cv.Add(p.x + 40 * cv.px, p.y + 24 * cv.px);
            cv.Raw("<text class=\"ipoint-label\" x=\"" + Num(p.x + r) + "\" y=\"" + Num(-(p.y + r)) +
                   "\" font-size=\"" + Num(14 * cv.px) + "\" fill=\"" + red + "\" stroke=\"none\" font-family=\"" +
                   kFontFamily + "\">P" + std::to_string(k) + "</text>\n");
            cv.Raw("</g>\n");
        }
    }

    void All(int32_t firstEnt, bool marks) {
        for (int32_t k = std::max(firstEnt, 0); k < jg.EntN; ++k) Entity(jg.EntNo[static_cast<size_t>(k)]);
        if (marks) IndicatedPoints();
    }
};

}  // namespace

std::string RenderSvg(TJGdata& jg, int32_t firstEnt, const TRenderOptions& opt) {
    const double longPx = std::max(opt.LongSidePx, 100);
    TCanvas cv;
    // First pass: the extent. Sizes given in pixels (points, indicated-point marks)
    // depend on the final scale; measure twice so they are counted at their size.
    double px = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        TCanvas m;
        m.px = px;
        TPainter{jg, m}.All(firstEnt, opt.MarkIndicated);
        cv = m;
        double w = cv.maxX - cv.minX, h = cv.maxY - cv.minY;
        double span = std::max(w, h);
        if (!std::isfinite(span)) span = 0;
        if (span <= kEps)
            span = std::max(std::isfinite(cv.minX) ? std::fabs(cv.minX) : 0.0, 1.0) * 0.2;  // one point or nothing
        px = span * 1.2 / longPx;
    }
    double w = cv.maxX - cv.minX, h = cv.maxY - cv.minY;
    double cx = (cv.minX + cv.maxX) / 2, cy = (cv.minY + cv.maxY) / 2;
    if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(cx) || !std::isfinite(cy)) w = h = cx = cy = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, vw = 0, vh = 0;
    auto frame = [&](double span) {
        // A line along one axis still gets a picture of some height.
        double fw = std::max(w, span * 0.25), fh = std::max(h, span * 0.25), margin = span * 0.08;
        x0 = cx - fw / 2 - margin;
        x1 = cx + fw / 2 + margin;
        y0 = cy - fh / 2 - margin;
        y1 = cy + fh / 2 + margin;
        vw = x1 - x0;
        vh = y1 - y0;
        return vw > 0 && vh > 0 && std::isfinite(vw) && std::isfinite(vh);
    };
    double span = std::max(w, h);
    if (span <= kEps) span = std::max(std::max(std::fabs(cx), std::fabs(cy)), 1.0) * 0.2;  // one point, or nothing
    // Contents too small to tell apart so far from the origin get a frame that can be.
    if (!frame(span) && !frame(std::max(std::max(std::fabs(cx), std::fabs(cy)), 1.0) * 1e-6)) {
        w = h = cx = cy = 0;
        frame(100);
    }
    double unitsPerPx = std::max(vw, vh) / longPx;
    int32_t widthPx = static_cast<int32_t>(std::lround(vw / unitsPerPx));
    int32_t heightPx = static_cast<int32_t>(std::lround(vh / unitsPerPx));

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(widthPx) + "\" height=\"" +
           std::to_string(heightPx) + "\" viewBox=\"" + Num(x0) + " " + Num(-y1) + " " + Num(vw) + " " + Num(vh) +
           "\">\n";
    svg += "<rect class=\"background\" x=\"" + Num(x0) + "\" y=\"" + Num(-y1) + "\" width=\"" + Num(vw) +
           "\" height=\"" + Num(vh) + "\" fill=\"#ffffff\" stroke=\"none\"/>\n";

    // A light grid at a round spacing, lined up with the drawing's origin.
    double step = GridStep(std::max(vw, vh));
    svg += "<g class=\"grid\" stroke=\"#e4e4e4\" shape-rendering=\"crispEdges\" stroke-width=\"" + Num(unitsPerPx) +
           "\" data-step=\"" + Num(step) + "\">\n";
    // Counted by an integer: far from the origin, adding the step may not move a double.
    auto gridCount = [step](double lo, double hi, double& first) {
        first = std::ceil(lo / step);
        double n = std::floor(hi / step) - first;
        return std::isfinite(n) && n >= 0 && n < 1000 ? static_cast<int32_t>(n) + 1 : 0;
    };
    double k0 = 0;
    for (int32_t i = 0, n = gridCount(x0, x1, k0); i < n; ++i) {
        double gx = (k0 + i) * step;
        svg +=
            "<line x1=\"" + Num(gx) + "\" y1=\"" + Num(-y0) + "\" x2=\"" + Num(gx) + "\" y2=\"" + Num(-y1) + "\"/>\n";
    }
    for (int32_t i = 0, n = gridCount(y0, y1, k0); i < n; ++i) {
        double gy = (k0 + i) * step;
        svg +=
            "<line x1=\"" + Num(x0) + "\" y1=\"" + Num(-gy) + "\" x2=\"" + Num(x1) + "\" y2=\"" + Num(-gy) + "\"/>\n";
    }
    svg += "</g>\n";

    TCanvas draw;
    draw.measure = false;
    draw.px = unitsPerPx;
    TPainter{jg, draw}.All(firstEnt, false);
    svg += "<g class=\"entities\" stroke-width=\"" + Num(1.5 * unitsPerPx) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + draw.out + "</g>\n";
    if (opt.MarkIndicated) {
        TCanvas marks;
        marks.measure = false;
        marks.px = unitsPerPx;
        TPainter{jg, marks}.IndicatedPoints();
        svg += "<g class=\"ipoints\" stroke-width=\"" + Num(1.5 * unitsPerPx) + "\">\n" + marks.out + "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

static void RenderUsage() {
    Complain("usage: jwhost render FILE -o OUT.svg [--png OUT.png] [--input HOSTFILE] [--size PX]\n");
}

int32_t CmdRender(const std::vector<std::u16string>& args) {
    std::u16string file, out, png, input;
    TRenderOptions opt;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = Utf16ToUtf8(args[i]);
        bool hasValue = i + 1 < args.size();
        if ((a == "-o" || a == "--out") && hasValue) {
            out = args[++i];
        } else if (a == "--png" && hasValue) {
            png = args[++i];
        } else if (a == "--input" && hasValue) {
            input = args[++i];
        } else if (a == "--size" && hasValue) {
            std::vector<double> v;
            if (!ParseNumbers(args[++i], v) || v.size() != 1 || v[0] < 100 || v[0] > 20000) {
                Complain("jwhost render: --size wants a number of pixels from 100 to 20000\n");
                return 2;
            }
            opt.LongSidePx = static_cast<int32_t>(v[0]);
        } else if (a.rfind("-", 0) != 0 && file.empty()) {
            file = args[i];
        } else {
            RenderUsage();
            return 2;
        }
    }
    if (file.empty() || out.empty()) {
        RenderUsage();
        return 2;
    }
    for (const std::u16string& f : {file, input}) {
        if (!f.empty() && !FilePresent(f)) {
            Complain("jwhost render: no such file: " + Utf16ToUtf8(f) + "\n");
            return 1;
        }
    }
    // The host reads its answer with the state it had when it wrote its own file:
    // its scales, text types and current attributes, so that file is read first.
    TJGdata jg;
    int32_t first = 0;
    if (!input.empty()) {
        jg.OpenTempFile(input);
        first = jg.EntN;
        opt.MarkIndicated = true;
    }
    jg.OpenTempFile(file);
    std::string svg = RenderSvg(jg, first, opt);
    if (!ReplaceFileAtomically(out, svg)) {
        Complain("jwhost render: cannot write " + Utf16ToUtf8(out) + "\n");
        return 1;
    }
    Say("drew " + std::to_string(jg.EntN - first) + " entities of " + Utf16ToUtf8(file) + " into " + Utf16ToUtf8(out) +
        "\n");
    if (!png.empty()) {
#ifdef _WIN32
        std::vector<std::u16string> cmd = {u"magick", u"convert"};
#else
        std::vector<std::u16string> cmd = {u"convert"};
#endif
        cmd.insert(cmd.end(), {u"-background", u"white", out, u"-depth", u"8", png});
        int32_t rc = RunProgram(cmd);
        if (rc != 0 || !FilePresent(png)) {
            Complain("jwhost render: ImageMagick's convert could not make " + Utf16ToUtf8(png) +
                     (rc < 0 ? " (convert not found)" : "") + "\n");
            return 1;
        }
        Say("and into " + Utf16ToUtf8(png) + "\n");
    }
    return 0;
}

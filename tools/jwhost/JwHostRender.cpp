// jwhost render: draws the command's answer as the host would draw it, as SVG, from
// the drawing list of the exchange library (JwwGaibuDraw), as the dialog's preview does.
// Drawing units are placed in the SVG with y turned down (X = x, Y = -y), so a
// coordinate of the answer can be found in the picture as it stands; the groups that
// hold them carry the fit into the picture's pixels as their transform. Every element
// carries a class naming the entity it draws (line, circle, arc, text, marker,
// point, solid, dim, dim-text, block, ipoint, grid; "selected" for the host's own selected
// entities, drawn in grey behind the answer).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "JwHost.h"
#include "JwwGaibu.h"
#include "JwwGaibuDraw.h"
#include "MyFunc.h"

static const char kFontFamily[] = "Noto Sans CJK JP";         // installed with the build tools
static const int32_t kContextColor = PackRGB(192, 192, 192);  // the pane's, fainter than any of the host's pens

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

// A "nice" grid spacing: 1, 2 or 5 times a power of ten, at least span / 12.
static double GridStep(double span) {
    double raw = span / 12.0;
    double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= raw) return m * p;
    return 10.0 * p;
}

static std::string P(double x, double y) { return Num(x) + "," + Num(-y); }
static std::string P(const TDrawPt& p) { return P(p.x, p.y); }

// The SVG elements of one drawing list, one pixel of the picture being px drawing units.
struct TSvgWriter {
    double px = 1;
    std::string out;

    std::string Stroke(int32_t col, int32_t ltp) const {
        std::string s = " stroke=\"" + Hex(col) + "\"";
        std::vector<double> dash = DrawDashPattern(ltp);
        if (!dash.empty()) {
            s += " stroke-dasharray=\"";
            for (size_t i = 0; i < dash.size(); ++i) s += (i ? " " : "") + Num(dash[i] * px);
            s += "\"";
        }
        return s;
    }
    static std::string Fill(int32_t fill) { return fill < 0 ? "none" : Hex(fill); }
    // Outlines are dashed by their line type; filled shapes are not.
    std::string Paint(const TDrawItem& it) const {
        return (it.Fill < 0 ? Stroke(it.Stroke, it.Ltp) : " stroke=\"" + Hex(it.Stroke) + "\"") + " fill=\"" +
               Fill(it.Fill) + "\"";
    }
    std::string Open(const char* elem, const TDrawItem& it) const {
        return "<" + std::string(elem) + " class=\"" + it.Class + "\"";
    }

    void Text(const TDrawItem& it) {
        const TDrawPt& at = it.P[0];
        std::string s = Open("text", it) + " x=\"" + Num(at.x) + "\" y=\"" + Num(-at.y) + "\" font-size=\"" +
                        Num(it.Height) + "\" data-width=\"" + Num(it.Width) + "\" data-spacing=\"" + Num(it.Spacing) +
                        "\"";
        if (it.Length > kEps) s += " textLength=\"" + Num(it.Length) + "\" lengthAdjust=\"spacingAndGlyphs\"";
        if (std::fabs(it.Angle) > kEps) s += " transform=\"rotate(" + Num(-it.Angle) + " " + P(at) + ")\"";
        // The host's font travels as data: the picture names one family only, and the
        // host's Japanese faces are rarely installed where the picture is made.
        s += " fill=\"" + Hex(it.Fill) + "\" stroke=\"none\" font-family=\"" + kFontFamily + "\" data-font=\"" +
             Escape(it.Font) + "\">" + Escape(it.Text) + "</text>\n";
        out += s;
    }

    void IPoint(const TDrawItem& it) {
        const std::string red = Hex(it.Stroke);
        const double x = it.C.x, y = it.C.y, r = kDrawIPointRingPx * px, a = kDrawIPointCrossPx * px;
        out += "<g class=\"ipoint\" data-no=\"" + std::to_string(it.No) + "\" data-x=\"" + Num(x) + "\" data-y=\"" +
               Num(y) + "\">\n";
        out += "<circle class=\"ipoint-ring\" cx=\"" + Num(x) + "\" cy=\"" + Num(-y) + "\" r=\"" + Num(r) +
               "\" stroke=\"" + red + "\" fill=\"none\"/>\n";
        out += "<line class=\"ipoint-cross\" x1=\"" + Num(x - a) + "\" y1=\"" + Num(-y) + "\" x2=\"" + Num(x + a) +
               "\" y2=\"" + Num(-y) + "\" stroke=\"" + red + "\"/>\n";
        out += "<line class=\"ipoint-cross\" x1=\"" + Num(x) + "\" y1=\"" + Num(-(y - a)) + "\" x2=\"" + Num(x) +
               "\" y2=\"" + Num(-(y + a)) + "\" stroke=\"" + red + "\"/>\n";
        out += "<text class=\"ipoint-label\" x=\"" + Num(x + r) + "\" y=\"" + Num(-(y + r)) + "\" font-size=\"" +
               Num(kDrawIPointLabelPx * px) + "\" fill=\"" + red + "\" stroke=\"none\" font-family=\"" + kFontFamily +
               "\">P" + std::to_string(it.No) + "</text>\n";
        out += "</g>\n";
    }

    void Item(const TDrawItem& it) {
        switch (it.Kind) {
            case TDrawKind::Line:
                out += Open("line", it) + " x1=\"" + Num(it.P[0].x) + "\" y1=\"" + Num(-it.P[0].y) + "\" x2=\"" +
                       Num(it.P[1].x) + "\" y2=\"" + Num(-it.P[1].y) + "\"" + Stroke(it.Stroke, it.Ltp);
                if (it.WidthPx > 0) out += " stroke-width=\"" + Num(it.WidthPx * px) + "\"";
                out += "/>\n";
                break;
            case TDrawKind::Poly:
                out += Open(it.Closed ? "polygon" : "polyline", it) + " points=\"";
                for (size_t i = 0; i < it.P.size(); ++i) out += (i ? " " : "") + P(it.P[i]);
                out += "\" stroke=\"" + Hex(it.Stroke) + "\" fill=\"" + Fill(it.Fill) + "\"/>\n";
                break;
            case TDrawKind::Circle:
                out += Open("circle", it) + " cx=\"" + Num(it.C.x) + "\" cy=\"" + Num(-it.C.y) + "\" r=\"" +
                       Num(it.R + it.RadiusPx * px) + "\"" + Paint(it) + "/>\n";
                break;
            case TDrawKind::Ellipse:
                out += Open("ellipse", it) + " cx=\"" + Num(it.C.x) + "\" cy=\"" + Num(-it.C.y) + "\" rx=\"" +
                       Num(it.R) + "\" ry=\"" + Num(it.R2) + "\"";
                if (std::fabs(it.Angle) > kEps) out += " transform=\"rotate(" + Num(-it.Angle) + " " + P(it.C) + ")\"";
                out += Paint(it) + "/>\n";
                break;
            case TDrawKind::Arc:
                // Counter-clockwise in the drawing is clockwise on the y-down page: sweep flag 0;
                // a negative flatness mirrors the ellipse and turns the direction round.
                out += Open("path", it) + " d=\"M" + P(it.P.front()) + " A" + Num(it.R) + "," + Num(it.R2) + " " +
                       Num(-it.Angle) + " " + (it.Sweep > 180.0 ? "1" : "0") + "," + (it.He > 0 ? "0" : "1") + " " +
                       P(it.P.back()) + "\"" + Paint(it) + " fill-rule=\"evenodd\"/>\n";
                break;
            case TDrawKind::Region: {
                std::string d;
                for (size_t i = 0, run = 0; i < it.P.size(); ++i) {
                    const bool starts = i == 0 || (run < it.Runs.size() && it.Runs[run] == i);
                    if (starts && i > 0) {
                        d += "Z ";
                        ++run;
                    }
                    d += (starts ? "M" : "L") + P(it.P[i]) + " ";
                }
                out += Open("path", it) + " d=\"" + d + "Z\" stroke=\"" + Hex(it.Stroke) + "\" fill=\"" +
                       Fill(it.Fill) + "\" fill-rule=\"evenodd\"/>\n";
                break;
            }
            case TDrawKind::Text: Text(it); break;
            case TDrawKind::Square: {
                const double a = kDrawBlockPx * px, x = it.C.x, y = it.C.y;
                out += Open("polygon", it) + " points=\"" + P(x - a, y - a) + " " + P(x + a, y - a) + " " +
                       P(x + a, y + a) + " " + P(x - a, y + a) + "\" stroke=\"" + Hex(it.Stroke) +
                       "\" fill=\"none\"/>\n";
                break;
            }
            case TDrawKind::IPoint: IPoint(it); break;
        }
    }

    // Every item but the indicated points (ipoints true: only those), a marker's
    // shapes in a group of their own.
    void All(const TDrawList& list, bool ipoints) {
        int32_t mark = 0;
        for (const TDrawItem& it : list.Items) {
            if ((it.Kind == TDrawKind::IPoint) != ipoints) continue;
            if (it.MarkNo != mark) {
                if (mark) out += "</g>\n";
                mark = it.MarkNo;
                if (mark)
                    out += "<g class=\"marker\" data-code=\"" + std::to_string(it.MarkCode) + "\" data-x=\"" +
                           Num(it.MarkAt.x) + "\" data-y=\"" + Num(it.MarkAt.y) + "\">\n";
            }
            Item(it);
        }
        if (mark) out += "</g>\n";
    }
};

// The picture's margin on every side, as a share of its longer side.
constexpr double kMarginShare = 0.07;

// The picture: its size in pixels and the drawing fitted into it by the fit the
// dialog's pane uses (FitDrawList). The longer side is longPx; the other follows the
// drawing's proportions, at least a quarter of the longer, so that a line along one
// axis still gets a picture of some height.
struct TPicture {
    double w = 0, h = 0;
    TDrawFit fit;
};

static TPicture FitPicture(const TDrawList& list, double longPx) {
    const double margin = std::round(longPx * kMarginShare), inner = longPx - 2 * margin;
    // The proportions, in pixels of a square picture: what the drawing covers there
    // is within the picture, however far apart its parts are.
    const TDrawFit square = FitDrawList(list, longPx, longPx, margin);
    const TDrawBox box = DrawExtent(list, 1 / square.PxPerUnit);
    double across = 0, up = 0;
    if (!box.Empty()) {
        across = square.X(box.maxX) - square.X(box.minX);
        up = square.Y(box.minY) - square.Y(box.maxY);
    }
    const double longer = std::max(across, up);
    const double share = longer > kEps ? std::max(std::min(across, up) / longer, 0.25) : 1.0;
    const double shorter = std::round(inner * share + 2 * margin);
    TPicture pic;
    pic.w = across >= up ? longPx : shorter;
    pic.h = across >= up ? shorter : longPx;
    pic.fit = FitDrawList(list, pic.w, pic.h, margin);
    return pic;
}

// The drawing's groups place drawing units (X = x, Y = -y) into the picture's pixels.
static std::string FitTransform(const TDrawFit& fit) {
    const std::string s = Num(fit.PxPerUnit);
    return "matrix(" + s + " 0 0 " + s + " " + Num(fit.OffX) + " " + Num(fit.OffY) + ")";
}

std::string RenderSvg(TJGdata& jg, int32_t firstEnt, const TRenderOptions& opt) {
    const TDrawList list = MakeDrawList(jg, firstEnt, opt.MarkIndicated);
    // The picture takes in the selection as well as the answer.
    TDrawList fitted;
    if (opt.Selection) {
        fitted = list;
        fitted.Items.insert(fitted.Items.end(), opt.Selection->Items.begin(), opt.Selection->Items.end());
    }
    const TPicture pic = FitPicture(opt.Selection ? fitted : list, std::max(opt.LongSidePx, 100));
    const TDrawFit& fit = pic.fit;
    const double unitsPerPx = 1 / fit.PxPerUnit;
    const std::string w = Num(pic.w), h = Num(pic.h);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\">\n";
    svg += "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h +
           "\" fill=\"#ffffff\" stroke=\"none\"/>\n";

    // A light grid at a round spacing of the drawing, lined up with its origin, drawn
    // in pixels: the drawing units a picture covers may be more than a double holds.
    const double x0 = -fit.OffX / fit.PxPerUnit, x1 = (pic.w - fit.OffX) / fit.PxPerUnit;
    const double y0 = (fit.OffY - pic.h) / fit.PxPerUnit, y1 = fit.OffY / fit.PxPerUnit;
    const double step = GridStep(std::max(pic.w, pic.h) * unitsPerPx);
    svg += "<g class=\"grid\" stroke=\"#e4e4e4\" shape-rendering=\"crispEdges\" stroke-width=\"1\" data-step=\"" +
           Num(step) + "\">\n";
    // Counted by an integer: far from the origin, adding the step may not move a double.
    auto gridCount = [step](double lo, double hi, double& first) {
        first = std::ceil(lo / step);
        double n = std::floor(hi / step) - first;
        return std::isfinite(step) && std::isfinite(n) && n >= 0 && n < 1000 ? static_cast<int32_t>(n) + 1 : 0;
    };
    double k0 = 0;
    for (int32_t i = 0, n = gridCount(x0, x1, k0); i < n; ++i) {
        const std::string gx = Num(fit.X((k0 + i) * step));
        svg += "<line x1=\"" + gx + "\" y1=\"0\" x2=\"" + gx + "\" y2=\"" + h + "\"/>\n";
    }
    for (int32_t i = 0, n = gridCount(y0, y1, k0); i < n; ++i) {
        const std::string gy = Num(fit.Y((k0 + i) * step));
        svg += "<line x1=\"0\" y1=\"" + gy + "\" x2=\"" + w + "\" y2=\"" + gy + "\"/>\n";
    }
    svg += "</g>\n";

    // One group of the drawing, in its own class: the host's entities behind, then the answer.
    auto group = [&](const char* cls, const TDrawList& items) {
        TSvgWriter writer;
        writer.px = unitsPerPx;
        writer.All(items, false);
        svg += std::string("<g class=\"") + cls + "\" transform=\"" + FitTransform(fit) + "\" stroke-width=\"" +
               Num(1.5 * unitsPerPx) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + writer.out +
               "</g>\n";
    };
    if (!opt.Context.Items.empty()) {
        TDrawList faint = opt.Context;
        for (TDrawItem& it : faint.Items) it.Stroke = kContextColor;
        group("context", faint);
    }
    if (opt.Selection) group("selection", *opt.Selection);
    group("entities", list);
    if (opt.MarkIndicated) {
        TSvgWriter marks;
        marks.px = unitsPerPx;
        marks.All(list, true);
        svg += "<g class=\"ipoints\" transform=\"" + FitTransform(fit) + "\" stroke-width=\"" + Num(1.5 * unitsPerPx) +
               "\">\n" + marks.out + "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

TDrawList PickedEntities(TJGdata& host) {
    TJGdata picked;
    for (int32_t i = 0; i < host.EntN; ++i) {
        const TJwwEntNo& e = host.EntNo[static_cast<size_t>(i)];
        const size_t at = static_cast<size_t>(e.no);
        if (e.yn == kEntCircle && host.EntCirc[at].att.IPNo > 0)
            picked.A_Circle(host.EntCirc[at].cx, host.EntCirc[at].cy, host.EntCirc[at].cr);
        if (e.yn == kEntArc && host.EntArc[at].att.IPNo > 0) {
            const TJwwEntArc& a = host.EntArc[at];
            picked.A_Arc(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);
        }
        if (e.yn == kEntLine && host.EntLine[at].att.IPNo > 0) {
            const TJwwEntLine& l = host.EntLine[at];
            picked.A_Line(l.x1, l.y1, l.x2, l.y2);
        }
    }
    TDrawList list = MakeDrawList(picked, 0, false);
    for (TDrawItem& it : list.Items) it.Class = "context";
    return list;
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
    TDrawList selection;
    if (!input.empty()) {
        jg.OpenTempFile(input);
        first = jg.EntN;
        opt.MarkIndicated = true;
        opt.Context = PickedEntities(jg);
        // The entities the user selected stay in the drawing: drawn faintly, in grey, behind
        // the answer, as the dialog's pane draws what the answer does not hold.
        selection = MakeDrawList(jg, 0, false);
        for (TDrawItem& it : selection.Items) {
            it.Class = "selected";
            it.Stroke = kContextColor;
            if (it.Fill >= 0) it.Fill = kContextColor;
        }
        if (!selection.Items.empty()) opt.Selection = &selection;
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
        // librsvg draws SVG itself; ImageMagick would hand it to a delegate that a
        // minimal install leaves out. The SVG above stays whatever happens here.
        int32_t rc = RunProgram({u"rsvg-convert", u"--background-color", u"white", u"-o", png, out});
        if (rc < 0) {
            Complain("jwhost render: rsvg-convert not found, no " + Utf16ToUtf8(png) +
                     " (Debian: apt-get install librsvg2-bin)\n");
            return 1;
        }
        if (rc != 0 || !FilePresent(png)) {
            Complain("jwhost render: rsvg-convert could not make " + Utf16ToUtf8(png) + "\n");
            return 1;
        }
        Say("and into " + Utf16ToUtf8(png) + "\n");
    }
    return 0;
}

// The drawing list turned into the pane's paint commands: every point taken into pixels
// by the fit, every shape cut to the area and its guard, and only then rounded to whole
// pixels. What is left to GDI is never larger than the pane.
#include "PreviewPaint.h"

#include <algorithm>
#include <cmath>

#include "MyFunc.h"
#include "PreviewClip.h"

namespace {

// How far an indicated point's or a block's mark reaches from its centre at 96 dpi: the
// ring, the cross and the "P1" label beside them.
constexpr double kMarkReachPx = 48;
// A text whose start is farther than this from the area cannot reach into it.
constexpr double kTextReachPx = 1e8;

bool Finite(const TDrawPt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TPixel Round(const TDrawPt& p) {
    return {static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))};
}

// Pixels of a fixed size given at 96 dpi, as GDI's MulDiv scales them.
int32_t AtDpi(double px96, int32_t dpi) { return static_cast<int32_t>(std::lround(std::floor(px96) * dpi / 96.0)); }

struct TPainter {
    const TDrawFit& fit;
    const TPaintArea& area;
    TClipBox box;
    std::vector<TPaintCmd>& out;
    size_t item = 0;

    TDrawPt Px(const TDrawPt& p) const { return {area.Left + fit.X(p.x), area.Top + fit.Y(p.y)}; }
    std::vector<TDrawPt> Px(const std::vector<TDrawPt>& pts) const {
        std::vector<TDrawPt> px;
        px.reserve(pts.size());
        for (const TDrawPt& p : pts) px.push_back(Px(p));
        return px;
    }
    // Whether a shape within d pixels of p can show.
    bool Reaches(const TDrawPt& p, double d) const {
        return Finite(p) && p.x >= box.Left - d && p.x <= box.Right + d && p.y >= box.Top - d && p.y <= box.Bottom + d;
    }

    TPaintCmd& Add(TPaintOp op) {
        TPaintCmd& c = out.emplace_back();
        c.Op = op;
        c.Item = item;
        return c;
    }
    void Runs(TPaintOp op, const std::vector<std::vector<TDrawPt>>& runs) {
        const size_t least = op == TPaintOp::Fill ? 3 : 2;
        TPaintCmd* c = nullptr;
        for (const auto& run : runs) {
            if (run.size() < least) continue;
            if (!c) c = &Add(op);
            for (const TDrawPt& p : run) c->P.push_back(Round(p));
            c->Counts.push_back(static_cast<int32_t>(run.size()));
        }
    }

    void Outline(const std::vector<TDrawPt>& pts, bool closed, bool filled) {
        if (filled)
            Runs(TPaintOp::Fill, {ClipRing(box, Px(pts))});
        else
            Runs(TPaintOp::Lines, ClipPolyline(box, Px(pts), closed));
    }

    void Region(const TDrawItem& it) {
        std::vector<std::vector<TDrawPt>> rings;
        size_t from = 0;
        for (size_t k = 0; k <= it.Runs.size(); ++k) {
            const size_t to = std::min(k < it.Runs.size() ? it.Runs[k] : it.P.size(), it.P.size());
            if (to > from)
                rings.push_back(ClipRing(box, Px(std::vector<TDrawPt>(it.P.begin() + from, it.P.begin() + to))));
            from = std::max(from, to);
        }
        Runs(TPaintOp::Fill, rings);
    }

    // A circle centred in the cut and no larger than it goes to GDI whole, which draws it
    // best at a cost that size allows; any other as the part that shows.
    void Circle(const TDrawItem& it) {
        const TDrawPt c = Px(it.C);
        const double scaled = std::fabs(it.R * fit.PxPerUnit);
        const int32_t fixed = AtDpi(it.RadiusPx, area.Dpi);
        const double r = scaled + fixed;
        if (!Finite(c) || !std::isfinite(r)) return;
        if (!Reaches(c, r)) return;
        const double reach = std::max(box.Right - box.Left, box.Bottom - box.Top);
        if (Reaches(c, 0) && r <= reach) {
            TPaintCmd& e = Add(TPaintOp::Ellipse);
            e.At = Round(c);
            e.R = std::max(1, static_cast<int32_t>(std::lround(scaled)) + fixed);
            return;
        }
        const TCircleCut cut = ClipCircle(box, c, r, it.Fill >= 0);
        if (!cut.Fill.empty())
            Runs(TPaintOp::Fill, {cut.Fill});
        else
            Runs(TPaintOp::Lines, cut.Arcs);
    }

    // The text in the host's font at its height, each character advanced by its width plus
    // spacing (half of that for half-width characters), as the host lays it out.
    void Text(const TDrawItem& it) {
        if (it.Text.empty() || it.P.size() < 4 || !std::isfinite(it.Angle)) return;
        const double s = fit.PxPerUnit;
        const double height = it.Height * s, width = it.Width * s / 2, advance = (it.Width + it.Spacing) * s;
        const double most = kMaxTextPanes * std::max(box.Right - box.Left, box.Bottom - box.Top);
        if (!(height >= 0.5 && height <= most && width <= most && std::fabs(advance) <= most)) return;
        const std::vector<TDrawPt> corners = Px(it.P);
        if (!std::all_of(corners.begin(), corners.end(), [&](const TDrawPt& p) { return Reaches(p, kTextReachPx); }))
            return;
        // Wholly beyond the area, glyphs reaching out a height from the box included.
        double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const TDrawPt& p : corners) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        if (minX > box.Right + height || maxX < box.Left - height || minY > box.Bottom + height ||
            maxY < box.Top - height)
            return;
        TPaintCmd& c = Add(TPaintOp::Text);
        c.At = Round(corners[0]);
        c.Height = static_cast<int32_t>(std::lround(height));
        c.Width = std::max(1, static_cast<int32_t>(std::lround(width)));
        c.Tenths = static_cast<int32_t>(std::lround(std::fmod(it.Angle, 360.0) * 10));
        c.Dx.assign(it.Text.size(), 0);
        double at = 0, placed = 0;
        for (size_t i = 0; i < it.Text.size(); ++i) {
            const char16_t u = it.Text[i];
            if (u >= 0xDC00 && u <= 0xDFFF && i > 0) continue;  // the second half of a pair takes no room
            at += (IsHalfWidthUnit(u) ? 0.5 : 1.0) * advance;
            c.Dx[i] = static_cast<int32_t>(std::lround(at - placed));
            placed += c.Dx[i];
        }
    }

    void Mark(TPaintOp op, const TDrawItem& it) {
        const TDrawPt c = Px(it.C);
        if (!Reaches(c, kMarkReachPx * area.Dpi / 96.0)) return;
        Add(op).At = Round(c);
    }

    void Item(const TDrawItem& it) {
        switch (it.Kind) {
            case TDrawKind::Line: {
                if (it.P.size() < 2) break;
                // Most of a row's lines lie inside the cut whole: no clipping, nothing to allocate for it.
                const TDrawPt a = Px(it.P[0]), b = Px(it.P[1]);
                if (!box.Holds(a) || !box.Holds(b)) {
                    Outline({it.P[0], it.P[1]}, false, false);
                    break;
                }
                TPaintCmd& c = Add(TPaintOp::Lines);
                c.P = {Round(a), Round(b)};
                c.Counts = {2};
                break;
            }
            case TDrawKind::Poly: Outline(it.P, it.Closed, it.Closed && it.Fill >= 0); break;
            case TDrawKind::Ellipse: Outline(it.P, true, it.Fill >= 0); break;
            case TDrawKind::Arc: Outline(it.P, false, false); break;
            case TDrawKind::Region: Region(it); break;
            case TDrawKind::Circle: Circle(it); break;
            case TDrawKind::Text: Text(it); break;
            case TDrawKind::Square: Mark(TPaintOp::Square, it); break;
            case TDrawKind::IPoint: Mark(TPaintOp::IPoint, it); break;
        }
    }
};

}  // namespace

std::vector<TPaintCmd> MakePaintCommands(const TDrawList& list, const TDrawFit& fit, const TPaintArea& area) {
    std::vector<TPaintCmd> out;
    TPainter p{fit,
               area,
               {area.Left - area.Guard, area.Top - area.Guard, area.Right + area.Guard, area.Bottom + area.Guard},
               out};
    for (size_t i = 0; i < list.Items.size(); ++i) {
        p.item = i;
        p.Item(list.Items[i]);
    }
    return out;
}

bool FitDetail(const TPreviewDetail& detail, const TDrawFit& drawing, double side, double digitShare, TDrawFit& out) {
    if (!(detail.Half > 0) || !(side > 0)) return false;
    const double painted = std::round(detail.TextHeight * drawing.PxPerUnit);
    if (painted * digitShare >= kReadableDigitPx) return false;
    const double ppu = side / (2 * detail.Half);
    if (!std::isfinite(ppu) || !(ppu > 0)) return false;
    out.PxPerUnit = ppu;
    out.OffX = side / 2 - detail.X * ppu;
    out.OffY = side / 2 + detail.Y * ppu;
    return std::isfinite(out.OffX) && std::isfinite(out.OffY);
}

std::vector<TPxBox> PaintedBoxes(const std::vector<TPaintCmd>& cmds) {
    std::vector<TPxBox> boxes;
    boxes.reserve(cmds.size());
    for (const TPaintCmd& c : cmds) {
        TPxBox b{double(c.At.x), double(c.At.y), double(c.At.x), double(c.At.y)};
        if (c.Op == TPaintOp::Ellipse) b = {b.Left - c.R, b.Top - c.R, b.Right + c.R, b.Bottom + c.R};
        // A text from its start as far as its height or its run reach, whichever way it turns.
        if (c.Op == TPaintOp::Text) {
            double run = 0;
            for (int32_t d : c.Dx) run += d;
            const double reach = std::max<double>(run, c.Height);
            b = {b.Left - reach, b.Top - reach, b.Right + reach, b.Bottom + reach};
        }
        if (!c.P.empty()) {
            b = {double(c.P[0].x), double(c.P[0].y), double(c.P[0].x), double(c.P[0].y)};
            for (const TPixel& p : c.P)
                b = {std::min(b.Left, double(p.x)), std::min(b.Top, double(p.y)), std::max(b.Right, double(p.x)),
                     std::max(b.Bottom, double(p.y))};
        }
        // A line straight across has no area, but covers what it crosses.
        boxes.push_back({b.Left - 0.5, b.Top - 0.5, b.Right + 0.5, b.Bottom + 0.5});
    }
    return boxes;
}

bool PlaceDetail(const TPxBox& area, double most, double least, double gap, const TPxBox& keep,
                 const std::vector<TPxBox>& drawn, TPxBox& out) {
    if (!(least > 0) || !(most >= least)) return false;
    // Lower right first: where the pane has always shown it.
    constexpr double kAt[][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}, {0.5, 1}, {0.5, 0}, {1, 0.5}, {0, 0.5}};
    constexpr double kStep = 0.85;
    size_t fewest = SIZE_MAX;  // of the largest squares that keep clear, the one covering fewest
    for (double side = most;; side = std::max(least, side * kStep)) {
        const double freeX = area.Right - area.Left - 2 * gap - side, freeY = area.Bottom - area.Top - 2 * gap - side;
        const bool largest = fewest == SIZE_MAX;
        if (freeX >= 0 && freeY >= 0)
            for (const auto& at : kAt) {
                const double left = area.Left + gap + at[0] * freeX, top = area.Top + gap + at[1] * freeY;
                const TPxBox box{left, top, left + side, top + side};
                if (box.Meets(keep)) continue;
                const auto covered = static_cast<size_t>(
                    std::count_if(drawn.begin(), drawn.end(), [&](const TPxBox& b) { return box.Meets(b); }));
                // A square over nothing is taken at once; one over something only at the
                // largest side that keeps clear, when no smaller one covers nothing.
                if (covered == 0) {
                    out = box;
                    return true;
                }
                if (largest && covered < fewest) fewest = covered, out = box;
            }
        if (side <= least) break;
    }
    return fewest != SIZE_MAX;
}

// Each value measured once, the lines summed from them: measuring every line as it grew
// cost a long row more than its drawing. Values past the last line are not measured.
std::vector<std::u16string> ValueLines(const std::u16string& valueText,
                                       const std::function<double(const std::u16string&)>& width, double lineWidth,
                                       size_t maxLines) {
    std::vector<std::u16string> lines;
    if (valueText.empty() || maxLines == 0) return lines;
    constexpr char16_t kBetween = u'\u3000';
    const double between = width(std::u16string(1, kBetween));
    double used = 0;
    size_t from = 0;
    while (from <= valueText.size()) {
        size_t to = valueText.find(kBetween, from);
        if (to == std::u16string::npos) to = valueText.size();
        const std::u16string value = valueText.substr(from, to - from);
        const double w = width(value);
        if (!lines.empty() && used + between + w <= lineWidth) {
            lines.back() += kBetween + value;
            used += between + w;
        } else if (lines.size() == maxLines) {
            lines.back() += u"\u2026";
            break;
        } else {
            lines.push_back(value);
            used = w;
        }
        from = to + 1;
    }
    return lines;
}

double PaneWidthFor(const TDrawList& list, double h, double margin, double least, double most) {
    const TDrawBox box = DrawExtent(list, 0);
    const double w = box.maxX / 2 - box.minX / 2, tall = box.maxY / 2 - box.minY / 2;
    const double room = h - 2 * margin;
    if (box.Empty() || !(room > 0)) return least;
    const double want = tall > 0 ? room * (w / tall) + 2 * margin : most;
    return std::isfinite(want) ? std::clamp(want, least, most) : least;
}

TDrawList ItemsNear(const TDrawList& list, double x, double y, double half) {
    TDrawList near;
    for (const TDrawItem& it : list.Items) {
        double minX = it.C.x - std::fabs(it.R), maxX = it.C.x + std::fabs(it.R);
        double minY = it.C.y - std::fabs(it.R), maxY = it.C.y + std::fabs(it.R);
        if (!it.P.empty()) {
            minX = maxX = it.P[0].x;
            minY = maxY = it.P[0].y;
            for (const TDrawPt& q : it.P) {
                minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
                minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
            }
        }
        // Marks of a fixed pixel size reach farther than their points: a square's side more.
        const double reach =
            it.Kind == TDrawKind::IPoint || it.Kind == TDrawKind::Square || it.RadiusPx > 0 ? 2 * half : half;
        if (maxX >= x - reach && minX <= x + reach && maxY >= y - reach && minY <= y + reach) near.Items.push_back(it);
    }
    return near;
}

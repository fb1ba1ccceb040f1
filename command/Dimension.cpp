// The dimension from the indicated points to the command lines written back into the
// host's exchange file: BuildDimension puts them into the command buffer; the dialog adds
// its messages and writes the file.
//   hdim, vdim, adim   point 1, point 2 and points 4 to 99: the measured points, in
//                      number order (a chain of spans when there are more than two);
//                      point 3: a point on the dimension line
//   rdim, ddim         point 1 the circle's centre, point 2 a point on the circle
// The dimension line runs in the measured direction θ: the host's axis angle (hdim), a
// right angle more (vdim) or from point 1 to point 2 (adim). Everything after θ is the
// same for the three. A radius or diameter runs from the centre (or the point opposite
// point 2) to point 2.
#include "Dimension.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "MyFunc.h"

namespace {

// The text direction and the end marks use the full-precision circle constant; the
// rotations of MyFunc keep their own fifteen-digit one.
constexpr double kPi = 3.141592653589793238462643383279502884;

// Attribute bit 4, written "z3" before each entity: the host keeps the entity as part of
// a dimension rather than as a loose line, text or marker.
constexpr int32_t kDimensionAttr = 4;

// Room the host's point markers take along the dimension line at magnification 1, in paper
// mm: the triangles and the open arrow head (codes 1, 6, 9, 11) are long, the squares,
// circles and dots (2 to 5, 7) small; the two slanted marks (8, 10) reach a small mark's
// extent along the diagonal.
constexpr double kLongMarkerExtent = 7.5;
constexpr double kSmallMarkerExtent = 1.25;

// The host's kinds of text: a dimension value, a radius value, a diameter value. The
// host keeps each as what it is (cs, cr, co lines).
constexpr int32_t kDimValueText = 2, kRadiusText = 3, kDiameterText = 4;

// The host takes only the direction of a text's vector; its length is this.
constexpr double kTextDirLength = 10;

// A text turned past this angle would read top to bottom, so it is turned a half turn.
// 90 itself reads bottom to top; the hair above it keeps an angle that arrives at 90 with a
// rounding error from flipping.
constexpr double kUprightLimitDeg = 90.0000000001;

struct TPt {
    double x = 0, y = 0;
};

TPt Rotate(TPt p, TPt c, double angle) {
    TPt r;
    RotatePoint(p.x, p.y, c.x, c.y, angle, r.x, r.y);
    return r;
}

double Rad(double deg) { return deg / 180 * kPi; }

TPt IndicatedPoint(const TJGdata& jg, size_t k) {
    if (k >= jg.IPoints.size()) return TPt{};
    return TPt{jg.IPoints[k].x, jg.IPoints[k].y};
}

// One measured point of a linear dimension: its foot A on the dimension line through P3,
// and its extension line Es-Ee.
struct TFoot {
    TPt A, Es, Ee;
};

// Turned into the axis frame centred on P and back again, not projected in closed form:
// the two differ in the last bits, and every bit of the answer counts.
TFoot FootOf(TPt p, TPt p3, double theta, double extGap, double extOver) {
    const TPt r = Rotate(p3, p, -theta);
    TFoot e;
    e.A = Rotate(TPt{p.x, r.y}, p, theta);
    // The extension line leaves the measured point towards the dimension line.
    const double s = r.y >= p.y ? 1 : -1;
    e.Es = Rotate(TPt{p.x, p.y + s * extGap}, p, theta);
    e.Ee = Rotate(TPt{p.x, r.y + s * extOver}, p, theta);
    return e;
}

// Points outwards at this end, or inwards when the marks do not fit between the ends.
double EndAngle(double dx, double dy, bool reversed) {
    double a = LineAngleDeg(dx, dy);
    if (reversed) {
        a = a + 180;
        if (a >= 360) a = a - 360;
    }
    return a;
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Where the construction's commands go: the host's command buffer, or, on a dry run,
// nowhere but a check that every number the host would read is a finite one.
class TDimWriter {
   public:
    TDimWriter(TJGdata& jg, bool dry) : Jg(jg), Dry(dry) {}
    bool AllFinite() const { return Ok; }

    // Attribute bit 4, written "z3" before each entity: the host keeps the entity as part
    // of a dimension rather than as a loose line, text or marker.
    void DimAttr() {
        if (!Dry) Jg.S_Attr(kDimensionAttr);
    }
    void Line(TPt a, TPt b) {
        if (Check({a.x, a.y, b.x, b.y})) Jg.S_Line(a.x, a.y, b.x, b.y);
    }
    void Mark(TPt a, double scale, double angle, int32_t code) {
        if (Check({a.x, a.y, scale, angle})) Jg.S_Mark(a.x, a.y, scale, angle, code);
    }
    void TextType(const TDimTextType& t) {
        if (!Dry) Jg.S_Mjs(t.number, t.W, t.H, t.D, t.C, 0);
    }
    void TextBase() {
        if (!Dry) Jg.S_Mbs(0);
    }
    void Text(int32_t kind, TPt at, TPt dir, const std::u16string& value) {
        if (Check({at.x, at.y, dir.x, dir.y})) Jg.S_Text(kind, at.x, at.y, dir.x, dir.y, value);
    }
    void Dim(TPt a1, TPt a2, TPt at, TPt dir, const std::u16string& value) {
        if (Check({a1.x, a1.y, a2.x, a2.y, at.x, at.y, dir.x, dir.y}))
            Jg.S_Dim(a1.x, a1.y, a2.x, a2.y, at.x, at.y, dir.x, dir.y, value);
    }
    // The host's current attributes, so that the dimension lands where the user draws.
    void HostAttributes() {
        if (Dry) return;
        Jg.S_LGrp(Jg.CurLGrp);
        Jg.S_Lay(Jg.CurLay);
        Jg.S_Col(Jg.CurCol, 0);
        Jg.S_PCol(Jg.CurCol, 0);
        Jg.S_Ltp(Jg.CurLtp, 0);
        Jg.S_Wid(Jg.CurWid);
        Jg.S_Font(Jg.CurFont);
    }
    // Hands the host its own text type back.
    void HostTextType() {
        if (!Dry) Jg.S_Mjs(Jg.CurMjs, Jg.CurMjsW, Jg.CurMjsH, Jg.CurMjsD, Jg.CurMjsC, 0);
    }
    // A length the construction works with; the host never reads it, but the value text does.
    void Length(double len) { Check({len}); }

   private:
    // True when the command is to be written now.
    bool Check(std::initializer_list<double> values) {
        if (!Finite(values)) Ok = false;
        return !Dry;
    }
    TJGdata& Jg;
    const bool Dry;
    bool Ok = true;
};

// One end: the reversed end's overrun line, then the line arrow or the point marker
// (left out without withMarker).
void DrawEnd(TDimWriter& w, TPt a, double angle, int32_t style, bool reversed, const TDimSnapshot& s, double scale,
             bool withMarker = true) {
    if (reversed && s.ReverseOverrun > kEps) {
        const double phi = Rad(angle + 180);
        w.DimAttr();
        w.Line(a, TPt{a.x + s.ReverseOverrun * PortableCos(phi), a.y + s.ReverseOverrun * PortableSin(phi)});
    }
    if (style == 0) {
        // Line arrows follow the layer group's scale but never the marker magnification.
        const double len = s.ArrowLength * scale;
        for (double phi : {Rad(angle + 180 + s.ArrowAngle), Rad(angle + 180 - s.ArrowAngle)}) {
            w.DimAttr();
            w.Line(a, TPt{a.x + len * PortableCos(phi), a.y + len * PortableSin(phi)});
        }
    } else if (style >= 1 && style <= 11 && withMarker) {
        // The host sizes markers itself: magnified by MarkScale, not by the scale.
        w.DimAttr();
        w.Mark(a, s.MarkScale, angle, style);
    }
}

}  // namespace

double CurrentScale(const TJGdata& jg) { return (jg.CurLGrp >= 0 && jg.CurLGrp < 16) ? jg.LGrpScale[jg.CurLGrp] : 1.0; }

// Item 0 of the list names the host's current type. A free current type keeps the host's
// own sizes; a numbered one outside 1..10 falls back to type 1.
TDimTextType ChooseTextType(int32_t choice, const TJGdata& jg) {
    TDimTextType t;
    int32_t n = choice;
    if (n < 1 || n > 10) {
        if (jg.CurMjs == 0) {
            t.number = 0;
            t.W = jg.CurMjsW;
            t.H = jg.CurMjsH;
            t.D = jg.CurMjsD;
            t.C = jg.CurMjsC;
            return t;
        }
        n = (jg.CurMjs >= 1 && jg.CurMjs <= 10) ? jg.CurMjs : 1;
    }
    const TJwwMojisyu& m = jg.Mojisyu[n];
    t.number = n;
    t.W = m.w;
    t.H = m.h;
    t.D = m.d;
    t.C = m.col;
    return t;
}

// Unit, rounding, decimals, separators and zeros first; the prefix, unit and suffix
// are added after the full-width conversion and stay as the user typed them.
std::u16string DimValueText(double len, const TDimSnapshot& s) {
    double length = len;
    if (s.Unit == 1) length = length / 1000;
    const double v = RoundDigits(length, s.Precision, s.Rounding);
    std::u16string text = s.GroupThousands ? FormatGrouped(v, s.Precision) : FormatFixed(v, s.Precision);
    if (s.ZeroShow == 0) text = TrimFractionZeros(text);
    if (s.FullWidth) text = ToFullWidth(text);
    text = s.Prefix + text;
    if (s.AddUnit) text += s.Unit == 1 ? u"ｍ" : u"mm";
    text += s.Suffix;
    return text;
}

double TextAngleDeg(double theta) {
    double alpha = NormalizeDeg(theta);
    if (alpha >= 180) alpha = alpha - 180;
    if (alpha > kUprightLimitDeg) alpha = alpha + 180;
    return alpha;
}

double EndExtent(int32_t style, const TDimSnapshot& s, double scale) {
    double base = 0;
    switch (style) {
        case 0: base = s.ArrowLength * PortableCos(Rad(s.ArrowAngle)); break;
        case 1:
        case 6:
        case 9:
        case 11: base = kLongMarkerExtent; break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 7: base = kSmallMarkerExtent; break;
        case 8:
        case 10: base = kSmallMarkerExtent * std::sqrt(2.0); break;
        default: return 0;
    }
    if (style > 0) base = base * s.MarkScale;
    return base * scale;
}

namespace {

// The dimension line and its value text, centred on the line by its run length and raised
// by TextGap, the text written as a text of this kind (2 a dimension value, 3 a radius, 4
// a diameter); or one dimension entity carrying both.
void WriteLineAndValue(TDimWriter& w, TJGdata& jg, TPt a1, TPt a2, double theta, const TDimSnapshot& s, double scale,
                       int32_t textKind, bool asEntity) {
    const TDimTextType tt = ChooseTextType(s.TextType, jg);
    const double len = PointDistance(a1.x, a1.y, a2.x, a2.y);
    w.Length(len);
    const std::u16string value = DimValueText(len, s);
    const double tl = TextRunLength(value, tt.W, tt.D);
    const double alpha = TextAngleDeg(theta);
    double ox = 0, oy = 0;
    RotatePoint(-tl * scale / 2, s.TextGap, 0, 0, alpha, ox, oy);
    const TPt t{(a1.x + a2.x) / 2 + ox, (a1.y + a2.y) / 2 + oy};
    const TPt dir{kTextDirLength * PortableCos(Rad(alpha)), kTextDirLength * PortableSin(Rad(alpha))};

    if (!asEntity) {
        w.DimAttr();
        w.Line(a1, a2);
        w.TextType(tt);
        w.TextBase();
        w.DimAttr();
        w.Text(textKind, t, dir, value);
    } else {
        w.TextType(tt);
        w.Dim(a1, a2, t, dir, value);
    }
}

// Marks that do not fit between the ends are turned round and drawn outside.
void WriteEnds(TDimWriter& w, TPt a1, TPt a2, const TDimSnapshot& s, double scale, bool startMarker) {
    const bool reversed =
        EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale) > PointDistance(a1.x, a1.y, a2.x, a2.y);
    DrawEnd(w, a1, EndAngle(a1.x - a2.x, a1.y - a2.y, reversed), s.StartMark, reversed, s, scale, startMarker);
    w.DimAttr();
    DrawEnd(w, a2, EndAngle(a2.x - a1.x, a2.y - a1.y, reversed), s.EndMark, reversed, s, scale);
}

// P1, P2, then every point from 4 to 99 the host's file supplied, in number order.
std::vector<TPt> MeasuredPoints(const TJGdata& jg) {
    std::vector<TPt> points = {IndicatedPoint(jg, 1), IndicatedPoint(jg, 2)};
    for (size_t k = 4; k < jg.IPoints.size() && k <= 99; ++k)
        if (jg.IPoints[k].flg) points.push_back(IndicatedPoint(jg, k));
    return points;
}

bool Supplied(const TJGdata& jg, size_t k) { return k < jg.IPoints.size() && jg.IPoints[k].flg; }

// A chain needs the three points that place it; a single dimension takes what it is given.
bool ChainLacksPoints(const TJGdata& jg, size_t measured) {
    return measured > 2 && !(Supplied(jg, 1) && Supplied(jg, 2) && Supplied(jg, 3));
}

// The feet worth a span, in order: a point whose foot is the last kept one's adds nothing
// (the host cannot draw a span of length zero). Empty when there is nothing to measure: no
// two feet apart, or, for the aligned command, point 2 on point 1's foot (no direction).
std::vector<TFoot> KeptFeet(const std::vector<TPt>& points, TPt p3, double theta, const TDimSnapshot& s,
                            TDimKind kind) {
    std::vector<TFoot> kept;
    for (size_t i = 0; i < points.size(); ++i) {
        const TFoot f = FootOf(points[i], p3, theta, s.ExtGap, s.ExtOver);
        if (!kept.empty() && std::fabs(PointDistance(f.A.x, f.A.y, kept.back().A.x, kept.back().A.y)) < kEps) {
            if (i == 1 && kind == TDimKind::Aligned) return {};
            continue;
        }
        kept.push_back(f);
    }
    if (kept.size() < 2) kept.clear();
    return kept;
}

// Every extension line, then each span as a dimension of its own. A point marker that two
// spans share, of the same style at both ends, is drawn once, by the earlier span.
void WriteLinear(TDimWriter& w, TJGdata& jg, const std::vector<TFoot>& feet, double theta, const TDimSnapshot& s,
                 double scale) {
    w.HostAttributes();
    for (const TFoot& f : feet) {
        w.DimAttr();
        w.Line(f.Es, f.Ee);
    }
    const bool sharedMarkers = s.StartMark == s.EndMark && s.StartMark >= 1 && s.StartMark <= 11;
    for (size_t i = 0; i + 1 < feet.size(); ++i) {
        WriteLineAndValue(w, jg, feet[i].A, feet[i + 1].A, theta, s, scale, kDimValueText, s.AsDimEntity);
        WriteEnds(w, feet[i].A, feet[i + 1].A, s, scale, !(i > 0 && sharedMarkers));
    }
    w.HostTextType();
}

// A radius from the centre to the point on the circle, with one end mark there; a
// diameter through the centre, with both. Always a line and a text of the host's radius
// or diameter kind.
void WriteCircular(TDimWriter& w, TJGdata& jg, TPt a1, TPt a2, double phi, const TDimSnapshot& s, double scale,
                   bool radius) {
    w.HostAttributes();
    WriteLineAndValue(w, jg, a1, a2, phi, s, scale, radius ? kRadiusText : kDiameterText, false);
    if (radius) {
        const bool reversed = EndExtent(s.EndMark, s, scale) > PointDistance(a1.x, a1.y, a2.x, a2.y);
        DrawEnd(w, a2, EndAngle(a2.x - a1.x, a2.y - a1.y, reversed), s.EndMark, reversed, s, scale);
    } else {
        WriteEnds(w, a1, a2, s, scale, true);
    }
    w.HostTextType();
}

// The ends of a radius (centre to point 2) or a diameter (the point opposite point 2
// through the centre, to point 2).
void CircleLine(const TJGdata& jg, TDimKind kind, TPt& a1, TPt& a2) {
    const TPt c = IndicatedPoint(jg, 1);
    a2 = IndicatedPoint(jg, 2);
    a1 = kind == TDimKind::Radius ? c : TPt{c.x - (a2.x - c.x), c.y - (a2.y - c.y)};
}

// Writes with write(w) once the construction is known to be drawable: a dry run first,
// so that a number too large for the host leaves the buffer as it was.
TBuildResult Emit(TJGdata& jg, const std::function<void()>& beforeCommands,
                  const std::function<void(TDimWriter&)>& write) {
    TDimWriter dry(jg, true);
    write(dry);
    if (!dry.AllFinite()) return TBuildResult::TooLarge;
    if (beforeCommands) beforeCommands();
    TDimWriter w(jg, false);
    write(w);
    return TBuildResult::Drawn;
}

}  // namespace

// The vertical angle is left as the sum: it is brought into 0..360 where the text angle is
// worked out, as the axis angle is. Two coinciding points give direction 0, and then a
// length of zero.
double MeasuredDirection(TDimKind kind, const TJGdata& jg) {
    switch (kind) {
        case TDimKind::Vertical: return jg.Jikukaku + 90;
        case TDimKind::Aligned:
        case TDimKind::Radius:
        case TDimKind::Diameter: {
            const TPt p1 = IndicatedPoint(jg, 1), p2 = IndicatedPoint(jg, 2);
            return LineAngleDeg(p2.x - p1.x, p2.y - p1.y);
        }
        default: return jg.Jikukaku;
    }
}

const char16_t* RefusalMessage(TBuildResult result) {
    switch (result) {
        case TBuildResult::ZeroLength: return kZeroLengthMessage;
        case TBuildResult::TooLarge: return kTooLargeMessage;
        case TBuildResult::MissingPoints: return kMissingPointsMessage;
        default: return nullptr;
    }
}

TBuildResult BuildDimension(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                            const std::function<void()>& beforeCommands) {
    const double scale = CurrentScale(jg);
    if (IsCircular(kind)) {
        const bool radius = kind == TDimKind::Radius;
        TPt a1, a2;
        CircleLine(jg, kind, a1, a2);
        if (!(PointDistance(a1.x, a1.y, a2.x, a2.y) >= kEps)) {
            // NaN from points beyond the host's range is too large, not zero.
            return Finite({a1.x, a1.y, a2.x, a2.y}) ? TBuildResult::ZeroLength : TBuildResult::TooLarge;
        }
        const double phi = MeasuredDirection(kind, jg);
        return Emit(jg, beforeCommands, [&](TDimWriter& w) { WriteCircular(w, jg, a1, a2, phi, s, scale, radius); });
    }
    const std::vector<TPt> points = MeasuredPoints(jg);
    if (ChainLacksPoints(jg, points.size())) return TBuildResult::MissingPoints;
    const double theta = MeasuredDirection(kind, jg);
    const std::vector<TFoot> feet = KeptFeet(points, IndicatedPoint(jg, 3), theta, s, kind);
    if (feet.empty()) return TBuildResult::ZeroLength;
    return Emit(jg, beforeCommands, [&](TDimWriter& w) { WriteLinear(w, jg, feet, theta, s, scale); });
}

bool DimensionFocusSpan(const TJGdata& jg, const TDimSnapshot& s, TDimKind kind, double span[4], bool& innerIsFirst) {
    TPt a, b;
    innerIsFirst = false;
    if (IsCircular(kind)) {
        CircleLine(jg, kind, a, b);
    } else {
        const std::vector<TFoot> feet =
            KeptFeet(MeasuredPoints(jg), IndicatedPoint(jg, 3), MeasuredDirection(kind, jg), s, kind);
        if (feet.empty()) return false;
        size_t shortest = 0;
        double least = PointDistance(feet[0].A.x, feet[0].A.y, feet[1].A.x, feet[1].A.y);
        for (size_t i = 1; i + 1 < feet.size(); ++i) {
            const double len = PointDistance(feet[i].A.x, feet[i].A.y, feet[i + 1].A.x, feet[i + 1].A.y);
            if (len < least) least = len, shortest = i;
        }
        a = feet[shortest].A;
        b = feet[shortest + 1].A;
        innerIsFirst = shortest > 0;
    }
    span[0] = a.x;
    span[1] = a.y;
    span[2] = b.x;
    span[3] = b.y;
    return true;
}

// The dimension from the three indicated points to the command lines written back into
// the host's exchange file: BuildDimension puts them into the command buffer; the dialog
// adds its messages and writes the file.
//   point 1, point 2   the measured points (start end, end end)
//   point 3            a point on the dimension line
// The dimension line runs in the measured direction θ: the host's axis angle (hdim), a
// right angle more (vdim) or from point 1 to point 2 (adim). Everything after θ is the
// same for the three commands.
#include "Dimension.h"

#include <cmath>
#include <functional>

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

// One end of the dimension: the foot A of the measured point P on the dimension line
// through P3, and its extension line Es-Ee.
struct TDimEnd {
    TPt A, Es, Ee;
};

// Turned into the axis frame centred on P and back again, not projected in closed form:
// the two differ in the last bits, and every bit of the answer counts.
TDimEnd FootOf(TPt p, TPt p3, double theta, double extGap, double extOver) {
    const TPt r = Rotate(p3, p, -theta);
    TDimEnd e;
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

void DrawEnd(TJGdata& jg, TPt a, double angle, int32_t style, bool reversed, const TDimSnapshot& s, double scale) {
    if (reversed && s.ReverseOverrun > kEps) {
        const double phi = Rad(angle + 180);
        jg.S_Attr(kDimensionAttr);
        jg.S_Line(a.x, a.y, a.x + s.ReverseOverrun * PortableCos(phi), a.y + s.ReverseOverrun * PortableSin(phi));
    }
    if (style == 0) {
        // Line arrows follow the layer group's scale but never the marker magnification.
        const double len = s.ArrowLength * scale;
        const double phi1 = Rad(angle + 180 + s.ArrowAngle);
        jg.S_Attr(kDimensionAttr);
        jg.S_Line(a.x, a.y, a.x + len * PortableCos(phi1), a.y + len * PortableSin(phi1));
        const double phi2 = Rad(angle + 180 - s.ArrowAngle);
        jg.S_Attr(kDimensionAttr);
        jg.S_Line(a.x, a.y, a.x + len * PortableCos(phi2), a.y + len * PortableSin(phi2));
    } else if (style >= 1 && style <= 11) {
        // The host sizes markers itself: magnified by MarkScale, not by the scale.
        jg.S_Attr(kDimensionAttr);
        jg.S_Mark(a.x, a.y, s.MarkScale, angle, style);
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

// The host's current attributes, so that the dimension lands where the user draws.
void WriteHostAttributes(TJGdata& jg) {
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    jg.S_Col(jg.CurCol, 0);
    jg.S_PCol(jg.CurCol, 0);
    jg.S_Ltp(jg.CurLtp, 0);
    jg.S_Wid(jg.CurWid);
    jg.S_Font(jg.CurFont);
}

void WriteExtensionLine(TJGdata& jg, const TDimEnd& e) {
    jg.S_Attr(kDimensionAttr);
    jg.S_Line(e.Es.x, e.Es.y, e.Ee.x, e.Ee.y);
}

// The dimension line and its value text, centred on the line by its run length and raised
// by TextGap; or one dimension entity carrying both.
void WriteLineAndValue(TJGdata& jg, TPt a1, TPt a2, double theta, const TDimSnapshot& s, double scale) {
    const TDimTextType tt = ChooseTextType(s.TextType, jg);
    const std::u16string value = DimValueText(PointDistance(a1.x, a1.y, a2.x, a2.y), s);
    const double tl = TextRunLength(value, tt.W, tt.D);
    const double alpha = TextAngleDeg(theta);
    double ox = 0, oy = 0;
    RotatePoint(-tl * scale / 2, s.TextGap, 0, 0, alpha, ox, oy);
    const TPt t{(a1.x + a2.x) / 2 + ox, (a1.y + a2.y) / 2 + oy};
    const TPt dir{kTextDirLength * PortableCos(Rad(alpha)), kTextDirLength * PortableSin(Rad(alpha))};

    if (!s.AsDimEntity) {
        jg.S_Attr(kDimensionAttr);
        jg.S_Line(a1.x, a1.y, a2.x, a2.y);
        jg.S_Mjs(tt.number, tt.W, tt.H, tt.D, tt.C, 0);
        jg.S_Mbs(0);
        jg.S_Attr(kDimensionAttr);
        jg.S_Text(2, t.x, t.y, dir.x, dir.y, value);
    } else {
        jg.S_Mjs(tt.number, tt.W, tt.H, tt.D, tt.C, 0);
        jg.S_Dim(a1.x, a1.y, a2.x, a2.y, t.x, t.y, dir.x, dir.y, value);
    }
}

// Marks that do not fit between the ends are turned round and drawn outside.
void WriteEnds(TJGdata& jg, TPt a1, TPt a2, const TDimSnapshot& s, double scale) {
    const bool reversed =
        EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale) > PointDistance(a1.x, a1.y, a2.x, a2.y);
    const double ang1 = EndAngle(a1.x - a2.x, a1.y - a2.y, reversed);
    const double ang2 = EndAngle(a2.x - a1.x, a2.y - a1.y, reversed);
    DrawEnd(jg, a1, ang1, s.StartMark, reversed, s, scale);
    jg.S_Attr(kDimensionAttr);
    DrawEnd(jg, a2, ang2, s.EndMark, reversed, s, scale);
}

}  // namespace

// The vertical angle is left as the sum: it is brought into 0..360 where the text angle is
// worked out, as the axis angle is. Two coinciding points give direction 0, and then a
// length of zero.
double MeasuredDirection(TDimKind kind, const TJGdata& jg) {
    switch (kind) {
        case TDimKind::Vertical: return jg.Jikukaku + 90;
        case TDimKind::Aligned: {
            const TPt p1 = IndicatedPoint(jg, 1), p2 = IndicatedPoint(jg, 2);
            return LineAngleDeg(p2.x - p1.x, p2.y - p1.y);
        }
        default: return jg.Jikukaku;
    }
}

const char16_t* RefusalMessage(TBuildResult result) {
    return result == TBuildResult::ZeroLength ? kZeroLengthMessage : nullptr;
}

TBuildResult BuildDimension(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                            const std::function<void()>& beforeCommands) {
    const double scale = CurrentScale(jg);
    const double theta = MeasuredDirection(kind, jg);
    const TPt p1 = IndicatedPoint(jg, 1), p2 = IndicatedPoint(jg, 2), p3 = IndicatedPoint(jg, 3);
    const TDimEnd e1 = FootOf(p1, p3, theta, s.ExtGap, s.ExtOver);
    const TDimEnd e2 = FootOf(p2, p3, theta, s.ExtGap, s.ExtOver);
    // The host cannot draw a dimension of length zero.
    if (std::fabs(PointDistance(e1.A.x, e1.A.y, e2.A.x, e2.A.y)) < kEps) return TBuildResult::ZeroLength;

    if (beforeCommands) beforeCommands();
    WriteHostAttributes(jg);
    WriteExtensionLine(jg, e1);
    WriteExtensionLine(jg, e2);
    WriteLineAndValue(jg, e1.A, e2.A, theta, s, scale);
    WriteEnds(jg, e1.A, e2.A, s, scale);
    // Hand the host its own text type back.
    jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0);
    return TBuildResult::Drawn;
}

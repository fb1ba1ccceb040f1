// The steps every geometry of dimension shares: the writer, the text type and value text,
// the value's placement, the end marks and their room, and the dry run before the commands.
#include "DimensionSteps.h"

#include <cmath>

#include "JwwGaibuMarker.h"
#include "MyFunc.h"

namespace {

// The host takes only the direction of a text's vector; its length is this.
constexpr double kTextDirLength = 10;

// A text turned past this angle would read top to bottom, so it is turned a half turn.
// 90 itself reads bottom to top; the hair above it keeps an angle that arrives at 90 with a
// rounding error from flipping.
constexpr double kUprightLimitDeg = 90.0000000001;

}  // namespace

TPt Rotate(TPt p, TPt c, double angle) {
    TPt r;
    RotatePoint(p.x, p.y, c.x, c.y, angle, r.x, r.y);
    return r;
}

TPt IndicatedPoint(const TJGdata& jg, size_t k) {
    if (k >= jg.IPoints.size()) return TPt{};
    return TPt{jg.IPoints[k].x, jg.IPoints[k].y};
}

bool Supplied(const TJGdata& jg, size_t k) { return k < jg.IPoints.size() && jg.IPoints[k].flg; }

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool TDimWriter::Check(std::initializer_list<double> values) {
    if (!Finite(values)) Ok = false;
    return !Dry;
}

void TDimWriter::DimAttr() {
    if (!Dry) Jg.S_Attr(kDimensionAttr);
}

void TDimWriter::Line(TPt a, TPt b) {
    if (Check({a.x, a.y, b.x, b.y})) Jg.S_Line(a.x, a.y, b.x, b.y);
}

void TDimWriter::Arc(TPt c, double r, double startDeg, double endDeg) {
    if (Check({c.x, c.y, r, startDeg, endDeg})) Jg.S_Arc(c.x, c.y, r, startDeg, endDeg, 1, 0);
}

void TDimWriter::Mark(TPt a, double scale, double angle, int32_t code) {
    if (Check({a.x, a.y, scale, angle})) Jg.S_Mark(a.x, a.y, scale, angle, code);
}

void TDimWriter::TextType(const TDimTextType& t) {
    if (!Dry) Jg.S_Mjs(t.number, t.W, t.H, t.D, t.C, 0);
}

void TDimWriter::TextBase() {
    if (!Dry) Jg.S_Mbs(0);
}

void TDimWriter::Text(int32_t kind, TPt at, TPt dir, const std::u16string& value) {
    if (Check({at.x, at.y, dir.x, dir.y})) Jg.S_Text(kind, at.x, at.y, dir.x, dir.y, value);
}

void TDimWriter::Dim(TPt a1, TPt a2, TPt at, TPt dir, const std::u16string& value) {
    if (Check({a1.x, a1.y, a2.x, a2.y, at.x, at.y, dir.x, dir.y}))
        Jg.S_Dim(a1.x, a1.y, a2.x, a2.y, at.x, at.y, dir.x, dir.y, value);
}

void TDimWriter::HostAttributes() {
    if (Dry) return;
    Jg.S_LGrp(Jg.CurLGrp);
    Jg.S_Lay(Jg.CurLay);
    Jg.S_Col(Jg.CurCol, 0);
    Jg.S_PCol(Jg.CurCol, 0);
    Jg.S_Ltp(Jg.CurLtp, 0);
    Jg.S_Wid(Jg.CurWid);
    Jg.S_Font(Jg.CurFont);
}

void TDimWriter::HostTextType() {
    if (!Dry) Jg.S_Mjs(Jg.CurMjs, Jg.CurMjsW, Jg.CurMjsH, Jg.CurMjsD, Jg.CurMjsC, 0);
}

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
std::u16string LengthValueText(double len, const TDimSnapshot& s) {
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
    if (style == 0)
        base = s.ArrowLength * PortableCos(Rad(s.ArrowAngle));
    else if (IsMarkerCode(style))
        base = MarkerExtent(style) * s.MarkScale;
    else
        return 0;
    return base * scale;
}

double EndAngle(double dx, double dy, bool reversed) {
    double a = LineAngleDeg(dx, dy);
    if (reversed) {
        a = a + 180;
        if (a >= 360) a = a - 360;
    }
    return a;
}

void DrawEnd(TDimWriter& w, TPt a, double angle, int32_t style, bool reversed, const TDimSnapshot& s, double scale,
             bool withMarker) {
    if (reversed && s.ReverseOverrun > kEps) {
        w.DimAttr();
        w.Line(a, Polar(a, s.ReverseOverrun, angle + 180));
    }
    if (style == 0) {
        // Line arrows follow the layer group's scale but never the marker magnification.
        const double len = s.ArrowLength * scale;
        for (double wing : {angle + 180 + s.ArrowAngle, angle + 180 - s.ArrowAngle}) {
            w.DimAttr();
            w.Line(a, Polar(a, len, wing));
        }
    } else if (IsMarkerCode(style) && withMarker) {
        // The host sizes markers itself: magnified by MarkScale, not by the scale.
        w.DimAttr();
        w.Mark(a, s.MarkScale, angle, style);
    }
}

void WriteEnds(TDimWriter& w, TPt a1, TPt a2, const TDimSnapshot& s, double scale, bool startMarker) {
    const bool reversed =
        EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale) > PointDistance(a1.x, a1.y, a2.x, a2.y);
    DrawEnd(w, a1, EndAngle(a1.x - a2.x, a1.y - a2.y, reversed), s.StartMark, reversed, s, scale, startMarker);
    w.DimAttr();
    DrawEnd(w, a2, EndAngle(a2.x - a1.x, a2.y - a1.y, reversed), s.EndMark, reversed, s, scale);
}

TValuePlace PlaceValue(const TJGdata& jg, TPt a1, TPt a2, double theta, const std::u16string& value,
                       const TDimSnapshot& s, double scale) {
    TValuePlace v;
    v.Type = ChooseTextType(s.TextType, jg);
    v.Text = value;
    v.Run = TextRunLength(value, v.Type.W, v.Type.D) * scale;
    v.Alpha = TextAngleDeg(theta);
    double ox = 0, oy = 0;
    RotatePoint(-v.Run / 2, s.TextGap, 0, 0, v.Alpha, ox, oy);
    v.Mid = TPt{(a1.x + a2.x) / 2, (a1.y + a2.y) / 2};
    v.At = TPt{v.Mid.x + ox, v.Mid.y + oy};
    v.Dir = TPt{kTextDirLength * PortableCos(Rad(v.Alpha)), kTextDirLength * PortableSin(Rad(v.Alpha))};
    return v;
}

TValuePlace PlaceBeyond(const TJGdata& jg, TPt end, double dir, const std::u16string& value, const TDimSnapshot& s,
                        double scale, TPt& leaderEnd) {
    const double run = PlaceValue(jg, end, end, dir, value, s, scale).Run;
    const TPt mid = Polar(end, s.TextGap + run / 2, dir);
    leaderEnd = Polar(end, 2 * s.TextGap + run, dir);
    return PlaceValue(jg, mid, mid, dir, value, s, scale);
}

void WriteLineAndValue(TDimWriter& w, TPt a1, TPt a2, const TValuePlace& v, int32_t textKind, bool asEntity) {
    if (!asEntity) {
        w.DimAttr();
        w.Line(a1, a2);
        w.TextType(v.Type);
        w.TextBase();
        w.DimAttr();
        w.Text(textKind, v.At, v.Dir, v.Text);
    } else {
        w.TextType(v.Type);
        w.Dim(a1, a2, v.At, v.Dir, v.Text);
    }
}

void WriteLengthSpan(TDimWriter& w, TPt a1, TPt a2, double theta, const TDimSnapshot& s, double scale, int32_t textKind,
                     bool asEntity) {
    const double len = PointDistance(a1.x, a1.y, a2.x, a2.y);
    w.Length(len);
    WriteLineAndValue(w, a1, a2, PlaceValue(w.Host(), a1, a2, theta, LengthValueText(len, s), s, scale), textKind,
                      asEntity);
}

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

// The steps every geometry of dimension shares: the writer of the dimension's lines and
// texts (with its dry run), the value text's placement, the ends, and the dry run before
// the commands. Each geometry (DimensionLinear.cpp, DimensionCircular.cpp, ...) builds its
// dimension from these; nothing outside the construction includes this file.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "Dimension.h"
#include "MyFunc.h"

// The text direction and the end marks use the full-precision circle constant; the
// rotations of MyFunc keep their own fifteen-digit one.
constexpr double kPi = 3.141592653589793238462643383279502884;

// The host's kinds of text: a dimension value, a radius value, a diameter value, an angle.
// The host keeps each as what it is (cs, cr, co, cp lines).
constexpr int32_t kDimValueText = 2, kRadiusText = 3, kDiameterText = 4, kAngleText = 5;

// Attribute bit 4, written "z3" before each entity: the host keeps the entity as part of a
// dimension rather than as a loose line, text or marker.
constexpr int32_t kDimensionAttr = 4;

struct TPt {
    double x = 0, y = 0;
};

inline double Rad(double deg) { return deg / 180 * kPi; }
// The point r away from p in the direction deg (degrees, counter-clockwise from +x).
inline TPt Polar(TPt p, double r, double deg) {
    return TPt{p.x + r * PortableCos(Rad(deg)), p.y + r * PortableSin(Rad(deg))};
}
TPt Rotate(TPt p, TPt c, double angle);
// Indicated point k as the host sent it, (0, 0) when it did not.
TPt IndicatedPoint(const TJGdata& jg, size_t k);
bool Supplied(const TJGdata& jg, size_t k);
bool Finite(std::initializer_list<double> values);

// Where the construction's commands go: the host's command buffer, or, on a dry run,
// nowhere but a check that every number the host would read is a finite one.
class TDimWriter {
   public:
    TDimWriter(TJGdata& jg, bool dry) : Jg(jg), Dry(dry) {}
    bool AllFinite() const { return Ok; }
    TJGdata& Host() { return Jg; }

    // The dimension attribute before each entity.
    void DimAttr();
    void Line(TPt a, TPt b);
    // An arc of a circle round c, counter-clockwise from startDeg to endDeg.
    void Arc(TPt c, double r, double startDeg, double endDeg);
    void Mark(TPt a, double scale, double angle, int32_t code);
    void TextType(const TDimTextType& t);
    void TextBase();
    void Text(int32_t kind, TPt at, TPt dir, const std::u16string& value);
    void Dim(TPt a1, TPt a2, TPt at, TPt dir, const std::u16string& value);
    // The host's current attributes, so that the dimension lands where the user draws.
    void HostAttributes();
    // Hands the host its own text type back.
    void HostTextType();
    // A length the construction works with; the host never reads it, but the value text does.
    void Length(double len) { Check({len}); }

   private:
    // True when the command is to be written now.
    bool Check(std::initializer_list<double> values);
    TJGdata& Jg;
    const bool Dry;
    bool Ok = true;
};

// Points outwards at this end (dx, dy from the other end), or inwards when reversed.
double EndAngle(double dx, double dy, bool reversed);
// One end: the reversed end's overrun line, then the line arrow or the point marker (left
// out without withMarker).
void DrawEnd(TDimWriter& w, TPt a, double angle, int32_t style, bool reversed, const TDimSnapshot& s, double scale,
             bool withMarker = true);
// Both ends of a dimension line from a1 to a2: marks that do not fit between them are
// turned round and drawn outside.
void WriteEnds(TDimWriter& w, TPt a1, TPt a2, const TDimSnapshot& s, double scale, bool startMarker);

// Where the value text of a dimension line from a1 to a2 goes and how it reads: centred on
// the line's middle by its run length and raised by TextGap, upright for the reader.
struct TValuePlace {
    TDimTextType Type;
    std::u16string Text;
    double Run = 0;    // the text's run length in drawing units
    double Alpha = 0;  // its reading angle
    TPt Mid, At, Dir;  // the line's middle, the text's base point, its direction
};
TValuePlace PlaceValue(const TJGdata& jg, TPt a1, TPt a2, double theta, const std::u16string& value,
                       const TDimSnapshot& s, double scale);
// A value with no room where it belongs, written beyond the end `end` instead: its run's
// middle at the text gap and half the run past the end in direction dir, read as a single
// dimension's value with both ends there. leaderEnd: where the line under it ends, the text
// gap twice and the whole run past the end.
TValuePlace PlaceBeyond(const TJGdata& jg, TPt end, double dir, const std::u16string& value, const TDimSnapshot& s,
                        double scale, TPt& leaderEnd);
// The dimension line and its value text written as a text of this kind; or one dimension
// entity carrying both.
void WriteLineAndValue(TDimWriter& w, TPt a1, TPt a2, const TValuePlace& v, int32_t textKind, bool asEntity);
// A dimension line from a1 to a2 with its length as the value, in direction theta.
void WriteLengthSpan(TDimWriter& w, TPt a1, TPt a2, double theta, const TDimSnapshot& s, double scale, int32_t textKind,
                     bool asEntity);

// Writes with write(w) once the construction is known to be drawable: a dry run first, so
// that a number too large for the host leaves the buffer as it was.
TBuildResult Emit(TJGdata& jg, const std::function<void()>& beforeCommands,
                  const std::function<void(TDimWriter&)>& write);

// The geometries, each in its own file.
TBuildResult BuildLinear(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                         const std::function<void()>& beforeCommands);
TBuildResult BuildCircular(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                           const std::function<void()>& beforeCommands);
void CircularContext(const TJGdata& jg, TDrawList& context);
TBuildResult BuildAngular(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                          const std::function<void()>& beforeCommands);
void AngularContext(const TJGdata& jg, TDimKind kind, TDrawList& context);

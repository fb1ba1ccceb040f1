// The dimension: the snapshot of the settings that the construction reads, and the
// steps from the indicated points to the host's command lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "DimKind.h"
#include "DimState.h"
#include "JwwGaibu.h"
#include "JwwGaibuDraw.h"

struct TSelectionRow;

// The settings, read once when the construction starts, by the names of TDimState. The
// five distances are already multiplied by the current layer group's scale (drawing units).
struct TDimSnapshot {
    int32_t StartMark = 0, EndMark = 0;  // 0 line arrow, 1..11 point marker code
    double MarkScale = 1;                // point markers only
    double ArrowLength = 3;              // paper mm
    double ArrowAngle = 15;              // degrees
    int32_t TextType = 0;                // 0 the host's current type, 1..10 a numbered type
    std::u16string Prefix, Suffix;       // empty when blank
    int32_t Precision = 3, Rounding = 2, ZeroShow = 0, Unit = 0;
    bool GroupThousands = false, AddUnit = false, FullWidth = false, AsDimEntity = false;
    double TextGap = 0, ExtGap = 0, ExtOver = 0, ReverseOverrun = 0;
    bool OverallRow = false;        // a chain's overall dimension in a row of its own
    double OverallDistance = 0;     // that row's distance from the chain's
    bool RaiseNarrowTexts = false;  // value texts longer than their span's room raised into rows
    // The exe line's /s: the row's points from the user's selection (SelectionRow.h), point 1
    // placing the row; nullptr: the indicated points.
    const TSelectionRow* Selection = nullptr;
};

// The text type the value is written with: number 0 (free) or 1..10, sizes in paper mm.
struct TDimTextType {
    int32_t number = 0;
    double W = 0, H = 0, D = 0;
    int32_t C = 0;
};

// What became of a construction.
// When it is not Drawn, the buffer is left as it was.
enum class TBuildResult {
    Drawn,          // the commands are in the buffer
    ZeroLength,     // nothing to measure
    TooLarge,       // a number the host would read is not a finite one
    MissingPoints,  // the host did not send the points the kind needs
    Ellipse,        // the picked circle or arc is an ellipse's
    NotAnArc,       // an arc was to be picked, and a whole circle was
    ParallelLines,  // the two picked lines never meet
    FewPositions    // the selection gives fewer than two positions to measure
};

// The message the dialog shows instead of drawing; nullptr for Drawn.
const char16_t* RefusalMessage(TBuildResult result);
inline const char16_t* const kZeroLengthMessage = u"寸法が「0」になりますので作図出来ません";
inline const char16_t* const kTooLargeMessage = u"寸法が大きすぎて作図出来ません";
inline const char16_t* const kMissingPointsMessage = u"指示点が足りませんので作図出来ません";
inline const char16_t* const kEllipseMessage = u"楕円には作図出来ません";
inline const char16_t* const kNotAnArcMessage = u"円弧ではありませんので作図出来ません";
inline const char16_t* const kParallelLinesMessage = u"２本の線が平行ですので作図出来ません";
inline const char16_t* const kFewPositionsMessage = u"選択した図形に寸法を測る点が２つ以上ありませんので作図出来ません";

// Drawing units per paper millimetre in the host's current layer group.
double CurrentScale(const TJGdata& jg);
TDimSnapshot TakeDimSnapshot(const TDimState& state, double scale);
TDimTextType ChooseTextType(int32_t choice, const TJGdata& jg);
// The value text of a length len (drawing units): unit, rounding, format, prefix, suffix.
std::u16string LengthValueText(double len, const TDimSnapshot& s);
// The angle the value text reads at, so that it never reads upside down.
double TextAngleDeg(double theta);
// Room an end mark takes along the dimension line, in drawing units.
double EndExtent(int32_t style, const TDimSnapshot& s, double scale);
// The direction the dimension measures along, in degrees, as the kind's row says: the
// host's axis angle, a right angle more, or the direction from indicated point 1 to point 2.
double MeasuredDirection(TDimKind kind, const TJGdata& jg);
// What the indicated points imply but the host did not send, for the pane to draw behind
// the dimension: a radius's or diameter's circle, an angle's legs, an arc length's arc.
void DimensionContext(const TJGdata& jg, TDimKind kind, TDrawList& context);
// The whole construction into jg's command buffer, nothing shown and no file written: a
// picked circle, arc or pair of lines first resolved to the points it stands for
// (PickedPoints.h). beforeCommands runs once the dimension is known to be drawable, before
// its first command.
TBuildResult BuildDimension(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                            const std::function<void()>& beforeCommands = nullptr);

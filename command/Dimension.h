// The dimension: the dialog snapshot and the steps that RunGaibuProc (Dimension.cpp)
// takes from the indicated points to the host's command lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Unit1.h"

// The dialog's settings, read once when the construction starts. The four distances
// are already multiplied by the current layer group's scale (drawing units).
struct TDimSnapshot {
    int32_t StartStyle = 0, EndStyle = 0;  // 0 line arrow, 1..11 point marker code
    double MarkScale = 1;                  // point markers only
    double ArrowLen = 3, ArrowAng = 15;    // paper mm, degrees
    int32_t TextTypeChoice = 0;            // 0 the host's current type, 1..10 a numbered type
    std::u16string PreText, PostText;      // empty when blank
    int32_t Decimals = 3, RoundMode = 2, ZeroShow = 0, UnitIndex = 0;
    bool GroupThousands = false, AddUnit = false, FullWidth = false, AsDimEntity = false;
    double TextGap = 0, ExtGap = 0, ExtOver = 0, RevOver = 0;
};

// The text type the value is written with: number 0 (free) or 1..10, sizes in paper mm.
struct TDimTextType {
    int32_t number = 0;
    double W = 0, H = 0, D = 0;
    int32_t C = 0;
};

// Drawing units per paper millimetre in the host's current layer group.
double CurrentScale(const TJGdata& jg);
TDimSnapshot TakeDimSnapshot(const TForm1& form, double scale);
TDimTextType ChooseTextType(int32_t choice, const TJGdata& jg);
// The value text for a dimension line of length len (drawing units).
std::u16string DimValueText(double len, const TDimSnapshot& s);
// The angle the value text reads at, so that it never reads upside down.
double TextAngleDeg(double theta);
// Room an end mark takes along the dimension line, in drawing units.
double EndExtent(int32_t style, const TDimSnapshot& s, double scale);
// The direction the dimension measures along, in degrees: the host's axis angle for the
// horizontal command, a right angle more for the vertical one, and the direction from
// indicated point 1 to point 2 for the aligned one.
double MeasuredDirection(TDimKind kind, const TJGdata& jg);
// The whole construction into jg's command buffer, nothing shown and no file written:
// false when the dimension has length zero (the buffer is left as it was). beforeCommands
// runs once the dimension is known to be drawable, before its first command.
bool BuildDimension(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                    const std::function<void()>& beforeCommands = nullptr);

// The kinds of dimension this code draws, one exe each, and what tells them apart: the
// rows of the table of kinds (command/kinds.json), which CMake turns into C++.
#pragma once

#include <cstdint>
#include <span>

// One per row of the table, in its order: Horizontal, Vertical, Aligned, Radius, ...
enum class TDimKind {
#include "DimKindNames.inc"
};

// How a kind is drawn: each has its own construction file. A switch over these has no
// default, so that the compiler names every place a new geometry must decide.
enum class TDimGeometry {
    Linear,    // extension lines from the measured points to a dimension line; chains
    Circular,  // a circle's centre (point 1) and a point on it (point 2)
    Angular    // a vertex or centre (point 1), two legs (points 2, 3), a dimension arc (point 4)
};

// What a linear or circular dimension measures along.
enum class TDimDirection {
    Axis,        // the host's axis angle
    AcrossAxis,  // a right angle more
    Points       // from indicated point 1 to point 2
};

// What the value text tells.
enum class TDimMeasure { Distance, Radius, Diameter, Angle, ArcLength };

enum class TControlId : int32_t;

// A control of the dialog with a text of the kind's own: a caption, a radio item, or its
// value on a first run (an edit's text, "1" for a checked box).
struct TKindControlText {
    TControlId Control;
    const char16_t* Text;
};

// A batch file that starts the command: the host asks for each prompt's point in turn,
// then, when continued, for further points with the last prompt, up to point 99. With
// Select, the host first has the user select a range (showing that prompt) and sends the
// selected entities.
struct TKindBatch {
    const char16_t* File;
    const char16_t* Description;
    std::span<const char16_t* const> Prompts;
    bool Continued;
    // Beside each prompt: u"ci" the user picks a circle or arc, u"ln" a line, u"" indicates a
    // point; none given: every prompt a point.
    std::span<const char16_t* const> Picks;
    const char16_t* Select;    // the prompt while selecting; nullptr: no selection
    const char16_t* Switches;  // added to the exe line ("/s"); nullptr: none
};

struct TDimKindRow {
    TDimKind Kind;
    const char16_t* Exe;  // the exe's stem
    const char16_t* Caption;
    TDimGeometry Geometry;
    TDimDirection Direction;
    TDimMeasure Measure;
    int32_t TextKind;  // the host's kind of value text: 2 cs, 3 cr, 4 co, 5 cp
    int32_t Points;    // indicated points read; with Chain, points 4 to 99 continue the row
    bool Chain;
    int32_t Required;  // the first points the host must have sent
    bool Selection;    // a form that measures the selected entities (the exe line's /s)
    std::span<const TKindControlText> Captions;
    std::span<const TControlId> Disabled;
    std::span<const TKindControlText> FirstRun;
    std::span<const TKindBatch> Batches;
};

// Every row, in the table's order.
std::span<const TDimKindRow> DimKindRows();
const TDimKindRow& KindRow(TDimKind kind);

// The application title, also the window caption and every message box's caption.
inline const char16_t* AppTitle(TDimKind kind) { return KindRow(kind).Caption; }
inline TDimGeometry GeometryOf(TDimKind kind) { return KindRow(kind).Geometry; }
// Measured along a line: extension lines, chains, and the options of a row of dimensions
// (the overall row, raised narrow texts).
inline bool IsLinear(TDimKind kind) { return GeometryOf(kind) == TDimGeometry::Linear; }

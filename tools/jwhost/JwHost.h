// jwhost: plays the host's part around the command. It writes the exchange file a
// host would write before starting the command, starts the command, and draws what
// the command answered, so the result can be seen without the CAD program.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "JwwGaibuDraw.h"

class TJGdata;
struct TDrawList;

// ---- prepare: the host's exchange file ----

struct THostTextType {
    double w = 3.0, h = 3.0, d = 0.0;  // width, height, spacing (paper mm)
    int32_t col = 2;
};

// Not the host's: the command's own NAME.pre beside it, as a user's earlier run left it
// (the preview pane, the linear commands' options).
struct TPreOptions {
    bool Write = false;            // any of the options below given
    std::u16string Exe = u"hdim";  // whose file: NAME.pre
    bool PaneOpen = false, OverallRow = false, RaiseNarrowTexts = false;
    std::u16string OverallDistance = u"8";  // as typed
};

// An entity the user picked at a numbered prompt ("#Nci", "#Nln"): the host writes the point
// as "hpNci X Y" (the click), and after the header's "#" the entity's record right after a
// line "hhpNci".
struct THostPick {
    std::u16string Form;         // u"ci" a circle or arc, u"ln" a line
    std::vector<double> Record;  // circle X Y R; arc X Y R START END FLATNESS TILT; line X1 Y1 X2 Y2
};

// Everything the host tells the command before it starts.
struct THostState {
    std::u16string ZumenFile = u"C:\\JWW\\sample.jww";
    double SheetW = 420, SheetH = 297;  // A3, paper mm
    double Scales[16] = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    double Angle = 0;  // axis angle, degrees
    THostTextType Types[10] = {{2, 2, 0, 2}, {2.5, 2.5, 0, 2}, {3, 3, 0, 2},   {3.5, 3.5, 0, 2}, {4, 4, 0, 2},
                               {5, 5, 0, 2}, {6, 6, 0.5, 2},   {7, 7, 0.5, 2}, {8, 8, 1, 2},     {10, 10, 1, 2}};
    int32_t LGrp = 0, Lay = 0, Col = 2, Ltp = 1, Wid = 0;
    bool SendWidth = true;  // the host sends its line width ("lw")
    int32_t TextType = 3;   // current text type; 0 is the free size below
    THostTextType Free = {2.5, 2.5, 0, 2};
    std::u16string Font = u"ＭＳ ゴシック";
    // The indicated points by number; only 1 to 3 have defaults.
    std::map<int32_t, std::array<double, 2>> P = {{1, {0, 0}}, {2, {3640, 0}}, {3, {1820, 1500}}};
    // How many points the host sends (1..99; as many prompts as the batch file has); 0:
    // 3, or up to the highest point given.
    int32_t PointN = 0;
    // The picked entities by the number of the point they were picked at.
    std::map<int32_t, THostPick> Picks;
    bool Utf8 = false;  // UTF-8 with the byte-order mark instead of the ANSI code page
    TPreOptions Pre;
    // The entities the user selected, as the host writes them after its "#" line, in order:
    // " X1 Y1 X2 Y2" a line (led by a blank), "ci X Y R" a circle, "pt X Y" a point, ...
    std::vector<std::u16string> Selected;
};

// The host numbers its indicated points 1 to 99.
constexpr int32_t kMaxHostPoint = 99;

// How many points the host sends, and those points (1 to that count) by number.
int32_t SentPointCount(const THostState& s);
std::map<int32_t, std::array<double, 2>> SentPoints(const THostState& s);

// The lines of the host's file, without line ends.
std::vector<std::u16string> HostLines(const THostState& s);
// The whole file as bytes: CR LF line ends, ANSI code page or UTF-8 with the mark.
std::string HostFileBytes(const THostState& s);
// Reads the options after "prepare DIR"; false with a message on a bad option.
bool ParsePrepareArgs(const std::vector<std::u16string>& args, THostState& s, std::string& error);
// The bytes of NAME.pre for these options, as the command writes it.
std::string PreFileBytes(const TPreOptions& pre);

// ---- render: the answer drawn as the host would ----

struct TRenderOptions {
    int32_t LongSidePx = 1600;   // size of the picture's longer side
    bool MarkIndicated = false;  // mark the indicated points read from the host's file
    // The host's own drawing the answer refers to (the entities the user picked), drawn faintly
    // behind it: fitted with the answer, not fitting it, as the dialog's pane draws it.
    TDrawList Context;
    const TDrawList* Selection = nullptr;  // the host's selected entities, drawn faintly behind
};

// The entities of the host's file that the user picked at an indicated point, as the host draws
// them.
TDrawList PickedEntities(TJGdata& host);

// Draws the entities jg holds from index firstEnt of its entity index on. The
// scales, text types and indicated points are jg's own (those of the host's file
// when it was read first).
std::string RenderSvg(TJGdata& jg, int32_t firstEnt, const TRenderOptions& opt);

// ---- run: the command started as the host starts it ----

enum class TRunMode { Show, PressOk, PressCancel };

// What became of a file during the run.
struct TFileState {
    bool present = false;
    std::string bytes;
};
TFileState SnapshotFile(const std::u16string& path);
// "unchanged", "rewritten with N lines", "created with N lines", "missing".
std::string DescribeChange(const TFileState& before, const TFileState& after);

// Starts DIR/NAME (a command's exe, hdim.exe unless named) with the switches of its batch
// file's exe line ("/s") and waits for it; writes what it did to log. Returns the program's
// exit code, or -1 when it could not be started or did not end.
int32_t LaunchCommand(const std::u16string& dir, const std::u16string& name, TRunMode mode, std::string& log,
                      const std::vector<std::u16string>& switches = {});

// ---- the verbs (args are those after the verb); exit codes of the tool ----
int32_t CmdPrepare(const std::vector<std::u16string>& args);
int32_t CmdRun(const std::vector<std::u16string>& args);
int32_t CmdRender(const std::vector<std::u16string>& args);

// ---- small shared helpers ----
// The program's arguments as UTF-16 (the Windows command line, else UTF-8).
std::vector<std::u16string> ProgramArgs(int argc, char** argv);
// Runs a program with arguments and waits; its exit code, or -1 when it cannot start.
int32_t RunProgram(const std::vector<std::u16string>& argv);
// dir joined with a file name, with one path delimiter between them.
std::u16string JoinPath(const std::u16string& dir, const std::u16string& name);
// Prints UTF-8 text to standard output or error.
void Say(const std::string& text);
void Complain(const std::string& text);
// A number written for people and for the SVG file ("%.10g", never "-0").
std::string Num(double v);
// Reads "X" or "X,Y,..." as doubles; false when any part is not a number.
bool ParseNumbers(const std::u16string& text, std::vector<double>& out);

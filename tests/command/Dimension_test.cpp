// The horizontal dimension, from the host's exchange file through the dialog to the
// answer the host reads back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "Dimension.h"
#include "FormTestKit.h"

namespace {

// One table-driven case for the horizontal dimension: the host's exchange text, a change to the
// dialog, and the exact lines expected back. AnswerLines runs every entry. BuildFillsTheBufferOnly
// finds three entries by name and checks them against the same expected lines, so a change to an
// entry's want moves both tests at once.
struct TDimCase {
    // Used by SCOPED_TRACE and matched by string equality in BuildFillsTheBufferOnly, where
    // find_if takes the first match, so names must stay unique.
    const char* name;
    // Host text the run starts from. In the AxisAngle cases the number after "hk" matches the
    // angle in the name, and hp1 to hp3 hold three points. For example, AxisAngle0 measures 100
    // between x 0 and x 100 and draws the dimension line at y 50, the y of hp3.
    const char* host;
    // Runs on the form after the run is built and before Confirm. The empty lambdas keep every
    // dialog default, and most expected answers rest on those defaults.
    std::function<void(TDimState&)> dialog;
    // Compared line by line with ExpectLines. In the default cases each arrow is a pair of strokes
    // from the tip, such as "0 50 2.8977... 50.7764...": 3·cos15° = 2.8978 back along the line and
    // 3·sin15° = 0.7765 across it.
    std::vector<std::string> want;
};

// Expected answers worked out separately, step by step in double arithmetic, by
// tests/gen/dimension_expected.py.
const TDimCase kCases[] = {
    {"AxisAngle0",
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn1",
         "cc0",
         "z3",
         "cs 47.75 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
     }},
    {"AxisAngle90",
     "cn1\nhk 90\nhp1 0 0\nhp2 0 100\nhp3 -20 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-2 3.23108914886517E-15 -22.0000000000001 3.5541980637517E-14",
         "z3",
         "-2 100 -21.9999999999999 100",
         "z3",
         "-20.0000000000001 3.23108914886519E-14 -19.9999999999999 100",
         "cn1",
         "cc0",
         "z3",
         "cs -20.5 47.75 6.12323399573677E-16 10 \"100",
         "z3",
         "-20.0000000000001 3.23108914886519E-14 -20.7764571353076 2.89777747886724",
         "z3",
         "-20.0000000000001 3.23108914886519E-14 -19.2235428646925 2.89777747886723",
         "z3",
         "z3",
         "-19.9999999999999 100 -19.2235428646924 97.1022225211328",
         "z3",
         "-19.9999999999999 100 -20.7764571353075 97.1022225211328",
     }},
    {"AxisAngle135",
     "cn1\nhk 135\nhp1 0 0\nhp2 100 0\nhp3 30 40\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "1.4142135623731 1.41421356237309 36.4142135623732 36.414213562373",
         "z3",
         "98.5857864376269 -1.41421356237309 83.5857864376267 -16.4142135623732",
         "z3",
         "35.0000000000001 34.9999999999999 84.9999999999998 -15.0000000000001",
         "cn1",
         "cc0",
         "z3",
         "cs 57.1715728752538 13.5355339059327 7.07106781186547 -7.07106781186548 \"70.711",
         "z3",
         "35.0000000000001 34.9999999999999 37.5980762113534 33.4999999999999",
         "z3",
         "35.0000000000001 34.9999999999999 36.5000000000001 32.4019237886466",
         "z3",
         "z3",
         "84.9999999999998 -15.0000000000001 82.4019237886465 -13.5000000000001",
         "z3",
         "84.9999999999998 -15.0000000000001 83.4999999999999 -12.4019237886468",
     }},
    {"AxisAngle180",
     "cn1\nhk 180\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "6.46217829773035E-15 2 1.6801663574099E-13 52.0000000000002",
         "z3",
         "100 22 100 51.9999999999998",
         "z3",
         "1.61554457443259E-13 50.0000000000002 100 49.9999999999998",
         "cn1",
         "cc0",
         "z3",
         "cs 47.7500000000001 50.5 10 0 \"100",
         "z3",
         "1.61554457443259E-13 50.0000000000002 2.89777747886737 50.7764571353077",
         "z3",
         "1.61554457443259E-13 50.0000000000002 2.89777747886737 49.2235428646926",
         "z3",
         "z3",
         "100 49.9999999999998 97.1022225211329 49.2235428646923",
         "z3",
         "100 49.9999999999998 97.1022225211329 50.7764571353074",
     }},
    {"AxisAngle225",
     "cn1\nhk 225\nhp1 10 10\nhp2 -40 -60\nhp3 0 -50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "11.4142135623731 8.5857864376269 36.4142135623731 -16.4142135623734",
         "z3",
         "-38.5857864376269 -61.4142135623731 -23.5857864376271 -76.414213562373",
         "z3",
         "35 -15.0000000000002 -25.0000000000002 -75",
         "cn1",
         "cc0",
         "z3",
         "cs 1.4644660940672 -47.8284271247463 7.07106781186548 7.07106781186547 \"84.853",
         "z3",
         "35 -15.0000000000002 33.5 -17.5980762113536",
         "z3",
         "35 -15.0000000000002 32.4019237886467 -16.5000000000002",
         "z3",
         "z3",
         "-25.0000000000002 -75 -23.5000000000001 -72.4019237886467",
         "z3",
         "-25.0000000000002 -75 -22.4019237886468 -73.5",
     }},
    {"AxisAngle300",
     "cn1\nhk 300\nhp1 0 0\nhp2 50 -80\nhp3 60 10\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "1.73205080756888 0.999999999999991 51.0621778264913 29.4807621135329",
         "z3",
         "51.7320508075689 -79 98.2031939778684 -52.1698729810783",
         "z3",
         "49.3301270189224 28.480762113533 96.4711431702995 -53.1698729810782",
         "cn1",
         "cc0",
         "z3",
         "cs 71.0836477965032 -8.19744111674266 5 -8.66025403784439 \"94.282",
         "z3",
         "49.3301270189224 28.480762113533 51.4514473624821 26.3594417699733",
         "z3",
         "49.3301270189224 28.480762113533 50.10658415423 25.5829846346657",
         "z3",
         "z3",
         "96.4711431702995 -53.1698729810782 94.3498228267399 -51.0485526375186",
         "z3",
         "96.4711431702995 -53.1698729810782 95.694686034992 -50.272095502211",
     }},
    {"PickBelowPoints",
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 -30\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 -2 0 -32",
         "z3",
         "100 18 100 -32",
         "z3",
         "0 -30 100 -30",
         "cn1",
         "cc0",
         "z3",
         "cs 47.75 -29.5 10 0 \"100",
         "z3",
         "0 -30 2.8977774788672 -29.2235428646924",
         "z3",
         "0 -30 2.89777747886721 -30.7764571353076",
         "z3",
         "z3",
         "100 -30 97.1022225211328 -30.7764571353076",
         "z3",
         "100 -30 97.1022225211328 -29.2235428646924",
     }},
    {"PickLevelWithStart",
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 0\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "z3",
         "100 18 100 -2",
         "z3",
         "0 0 100 0",
         "cn1",
         "cc0",
         "z3",
         "cs 47.75 0.5 10 0 \"100",
         "z3",
         "0 0 2.8977774788672 0.776457135307571",
         "z3",
         "0 0 2.89777747886721 -0.776457135307554",
         "z3",
         "z3",
         "100 0 97.1022225211328 -0.776457135307561",
         "z3",
         "100 0 97.1022225211328 0.776457135307563",
     }},
    {"PickLevelWithStartLongerOvershoot",
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 0\n",
     [](TDimState& f) { f.ExtOver.Text = u"3"; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 3",
         "z3",
         "100 18 100 -3",
         "z3",
         "0 0 100 0",
         "cn1",
         "cc0",
         "z3",
         "cs 47.75 0.5 10 0 \"100",
         "z3",
         "0 0 2.8977774788672 0.776457135307571",
         "z3",
         "0 0 2.89777747886721 -0.776457135307554",
         "z3",
         "z3",
         "100 0 97.1022225211328 -0.776457135307561",
         "z3",
         "100 0 97.1022225211328 0.776457135307563",
     }},
    {"ReversedArrows",
     "cn1\nhk 0\nhp1 0 0\nhp2 5 0\nhp3 2 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "5 2 5 52",
         "z3",
         "0 50 5 50",
         "cn1",
         "cc0",
         "z3",
         "cs 1.75 50.5 10 0 \"5",
         "z3",
         "0 50 -2 50",
         "z3",
         "0 50 -2.8977774788672 49.2235428646924",
         "z3",
         "0 50 -2.89777747886721 50.7764571353076",
         "z3",
         "z3",
         "5 50 7 50",
         "z3",
         "5 50 7.89777747886721 50.7764571353076",
         "z3",
         "5 50 7.89777747886721 49.2235428646924",
     }},
    {"ReversedWithoutOvershoot",
     "cn1\nhk 0\nhp1 0 0\nhp2 5 0\nhp3 2 50\n",
     [](TDimState& f) { f.ReverseOverrun.Text = u"0"; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "5 2 5 52",
         "z3",
         "0 50 5 50",
         "cn1",
         "cc0",
         "z3",
         "cs 1.75 50.5 10 0 \"5",
         "z3",
         "0 50 -2.8977774788672 49.2235428646924",
         "z3",
         "0 50 -2.89777747886721 50.7764571353076",
         "z3",
         "z3",
         "5 50 7.89777747886721 50.7764571353076",
         "z3",
         "5 50 7.89777747886721 49.2235428646924",
     }},
    {"ExtentsEqualLength",
     "cn1\nhk 0\nhp1 0 0\nhp2 2.5 0\nhp3 1 10\n",
     [](TDimState& f) {
         // Both ends use style 2 over a length of 2.5. The expected pt lines keep the markers
         // inside at 180° and 0° with no overrun strokes, while the 2.4 case below turns them
         // outward. The boundary therefore lies between 2.4 and 2.5, and a length equal to the
         // room still fits.
         f.StartMark.ItemIndex = 2;
         // The end uses the same style, so both ends ask for the same room and only the length
         // decides whether the markers flip.
         f.EndMark.ItemIndex = 2;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 12",
         "z3",
         "2.5 2 2.5 12",
         "z3",
         "0 10 2.5 10",
         "cn1",
         "cc0",
         "z3",
         "cs -1 10.5 10 0 \"2.5",
         "z3",
         "pt 0 10 1 180 2",
         "z3",
         "z3",
         "pt 2.5 10 1 0 2",
     }},
    {"ExtentsAboveLength",
     "cn1\nhk 0\nhp1 0 0\nhp2 2.4 0\nhp3 1 10\n",
     [](TDimState& f) {
         // At 2.4 the markers no longer fit. Each end gets a 2-long overrun stroke outward ("0 10
         // -2 ..."), and the marker angles swap to about 0° at the start and 180° at the end.
         f.StartMark.ItemIndex = 2;
         // The end style matches the start, so only the 0.1 shorter length differs from the case
         // above.
         f.EndMark.ItemIndex = 2;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 12",
         "z3",
         "2.4 2 2.4 12",
         "z3",
         "0 10 2.4 10",
         "cn1",
         "cc0",
         "z3",
         "cs -1.05 10.5 10 0 \"2.4",
         "z3",
         "0 10 -2 9.99999999999999",
         "z3",
         "pt 0 10 1 1.70530256582424E-13 2",
         "z3",
         "z3",
         "2.4 10 4.4 10",
         "z3",
         "pt 2.4 10 1 180 2",
     }},
    {"MarkersMagnified",
     "cn1\nhk 0\nhp1 0 50\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         // hp1 (0, 50) lies on the dimension line at y 50, so the start extension line is empty:
         // two "z3" lines follow each other with no coordinates. The pt lines carry the
         // magnification 2 and the raw style numbers 7 and 6.
         f.StartMark.ItemIndex = 7;
         // A different style at the end shows that each end writes its own style number into its
         // pt line.
         f.EndMark.ItemIndex = 6;
         // MarkScale 2 appears as the third field of each pt line. Here it does not change the
         // positions, only that field.
         f.MarkScale.Text = u"2";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn1",
         "cc0",
         "z3",
         "cs 47.75 50.5 10 0 \"100",
         "z3",
         "pt 0 50 2 180 7",
         "z3",
         "z3",
         "pt 100 50 2 0 6",
     }},
    {"SecondTriangleIsCode11",
     "cn1\nhk 30\nhp1 0 0\nhp2 100 0\nhp3 50 50\n",
     [](TDimState& f) {
         // Style 11 at the start with the axis at 30°: the start pt line points at 210° and the
         // end at 30°, so the start marker faces the opposite way along the axis and the style
         // number is written unchanged.
         f.StartMark.ItemIndex = 11;
         // The end keeps style 1, and its pt line carries the code 1, unlike the start's 11.
         f.EndMark.ItemIndex = 1;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-0.999999999999999 1.73205080756888 -10.150635094611 17.5814157129579",
         "z3",
         "99 1.73205080756888 64.8493649053891 60.8826859021799",
         "z3",
         "-9.15063509461097 15.8493649053891 65.8493649053891 59.150635094611",
         "cn1",
         "cc0",
         "z3",
         "cs 24.2022505883591 35.6830127018922 8.66025403784439 5 \"86.603",
         "z3",
         "pt -9.15063509461097 15.8493649053891 1 210 11",
         "z3",
         "z3",
         "pt 65.8493649053891 59.150635094611 1 30 1",
     }},
    {"DiagonalMarkersReversed",
     "cn1\nhk 0\nhp1 0 0\nhp2 3.5 0\nhp3 1 10\n",
     [](TDimState& f) {
         // Styles 8 and 10 over 3.5: as with ExtentsAboveLength, the markers turn outward and
         // 2-long overrun strokes are added. DiagonalMarkersFit shows that 3.6 is enough room.
         f.StartMark.ItemIndex = 8;
         // Style 10 at the end, so the end's pt line carries 10 and, when reversed, points at
         // 180°.
         f.EndMark.ItemIndex = 10;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 12",
         "z3",
         "3.5 2 3.5 12",
         "z3",
         "0 10 3.5 10",
         "cn1",
         "cc0",
         "z3",
         "cs -0.5 10.5 10 0 \"3.5",
         "z3",
         "0 10 -2 9.99999999999999",
         "z3",
         "pt 0 10 1 1.70530256582424E-13 8",
         "z3",
         "z3",
         "3.5 10 5.5 10",
         "z3",
         "pt 3.5 10 1 180 10",
     }},
    {"DiagonalMarkersFit",
     "cn1\nhk 0\nhp1 0 0\nhp2 3.6 0\nhp3 1 10\n",
     [](TDimState& f) {
         // The same styles over 3.6: both pt lines point inward at 180° and 0° with no overrun, so
         // 0.1 more length crosses the fit boundary.
         f.StartMark.ItemIndex = 8;
         // End style as in the reversed case, to keep the comparison to one changed number.
         f.EndMark.ItemIndex = 10;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 12",
         "z3",
         "3.6 2 3.6 12",
         "z3",
         "0 10 3.6 10",
         "cn1",
         "cc0",
         "z3",
         "cs -0.45 10.5 10 0 \"3.6",
         "z3",
         "pt 0 10 1 180 8",
         "z3",
         "z3",
         "pt 3.6 10 1 0 10",
     }},
    {"DimensionEntity",
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) { f.AsDimEntity.Checked = true; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "cn1",
         "msg",
         "0 50 100 50",
         "cs 47.75 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
     }},
    {"DimensionEntityAt135",
     "cn1\nhk 135\nhp1 0 0\nhp2 100 0\nhp3 30 40\n",
     [](TDimState& f) {
         // In entity mode the dimension line leaves the "z3" stream. A "msg" line and the line's
         // coordinates follow "cn1", and the "cs" text line comes straight after without its own
         // "z3".
         f.AsDimEntity.Checked = true;
         // Only the start gets style 5. Its pt line points at the axis angle 135°, while the end
         // keeps the default two arrow strokes.
         f.StartMark.ItemIndex = 5;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "1.4142135623731 1.41421356237309 36.4142135623732 36.414213562373",
         "z3",
         "98.5857864376269 -1.41421356237309 83.5857864376267 -16.4142135623732",
         "cn1",
         "msg",
         "35.0000000000001 34.9999999999999 84.9999999999998 -15.0000000000001",
         "cs 57.1715728752538 13.5355339059327 7.07106781186547 -7.07106781186548 \"70.711",
         "z3",
         "pt 35.0000000000001 34.9999999999999 1 135 5",
         "z3",
         "z3",
         "84.9999999999998 -15.0000000000001 82.4019237886465 -13.5000000000001",
         "z3",
         "84.9999999999998 -15.0000000000001 83.4999999999999 -12.4019237886468",
     }},
    {"CurrentTypeNumbered",
     "hcw 1 2 3 4 5 6 7 8 9 10\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\nhcd 0 0.25 0 0.5 0 0 1 0 0 0\nhcc 1 2 3 "
     "4 5 6 7 8 9 10\ncn4\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) { f.TextType.ItemIndex = 0; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn4",
         "cc0",
         "z3",
         "cs 46.625 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
     }},
    {"CurrentType12",
     "hcw 1 2 3 4 5 6 7 8 9 10\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\nhcd 0 0.25 0 0.5 0 0 1 0 0 0\nhcc 1 2 3 "
     "4 5 6 7 8 9 10\ncn12\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) { f.TextType.ItemIndex = 0; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn1",
         "cc0",
         "z3",
         "cs 49.25 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
         "cn12",
     }},
    {"CurrentTypeFree",
     "hcw 1 2 3 4 5 6 7 8 9 10\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\nhcd 0 0.25 0 0.5 0 0 1 0 0 0\nhcc 1 2 3 "
     "4 5 6 7 8 9 10\ncn0 2.5 2.5 0.5 4\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) { f.TextType.ItemIndex = 0; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn0 2.5 2.5 0.5 4",
         "cc0",
         "z3",
         "cs 47.75 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
     }},
    {"ChosenTypeWhileCurrentFree",
     "hcw 1 2 3 4 5 6 7 8 9 10\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\nhcd 0 0.25 0 0.5 0 0 1 0 0 0\nhcc 1 2 3 "
     "4 5 6 7 8 9 10\ncn0 2.5 2.5 0.5 4\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) { f.TextType.ItemIndex = 7; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn7",
         "cc0",
         "z3",
         "cs 44 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
         "cn0 2.5 2.5 0.5 4",
     }},
    {"ChosenTypeOtherThanCurrent",
     "hcw 1 2 3 4 5 6 7 8 9 10\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\nhcd 0 0.25 0 0.5 0 0 1 0 0 0\nhcc 1 2 3 "
     "4 5 6 7 8 9 10\ncn4\nhk 45\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) { f.TextType.ItemIndex = 2; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "z3",
         "98.5857864376269 21.4142135623731 58.585786437627 61.4142135623731",
         "z3",
         "-4.52186628100927E-14 4.52186628100928E-14 60 60",
         "cn2",
         "cc0",
         "z3",
         "cs 27.2599612229021 27.9670680040887 7.07106781186548 7.07106781186547 \"84.853",
         "z3",
         "-4.52186628100927E-14 4.52186628100928E-14 1.49999999999997 2.59807621135336",
         "z3",
         "-4.52186628100927E-14 4.52186628100928E-14 2.59807621135328 1.50000000000003",
         "z3",
         "z3",
         "60 60 58.5 57.4019237886467",
         "z3",
         "60 60 57.4019237886467 58.5",
         "cn4",
     }},
    {"WidthLines",
     "lw3\nlw5\ncn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "lw3",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn1",
         "cc0",
         "z3",
         "cs 47.75 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
     }},
    {"WidthOutOfRange",
     "lw40000\ncn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "lw0",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn1",
         "cc0",
         "z3",
         "cs 47.75 50.5 10 0 \"100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
     }},
    {"LayerGroupScale",
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 30\nhp1 0 0\nhp2 1000 200\nhp3 500 500\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-50 86.6025403784439 -141.50635094611 245.096189432335",
         "z3",
         "950 286.602540378444 695.096189432335 728.108891324553",
         "z3",
         "-91.5063509461098 158.493649053891 745.096189432335 641.50635094611",
         "cn1",
         "cc0",
         "z3",
         "cs 86.9632507496972 290.400635094611 8.66025403784439 5 \"966.025",
         "z3",
         "-91.5063509461098 158.493649053891 14.5596662318729 264.559666231872",
         "z3",
         "-91.5063509461098 158.493649053891 53.3825229972506 197.316505819268",
         "z3",
         "z3",
         "745.096189432335 641.50635094611 639.030172254352 535.440333768128",
         "z3",
         "745.096189432335 641.50635094611 600.207315488974 602.683494180731",
     }},
    {"ScaledMarkersReversed",
     "hs 1 1 10 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 100 0\nhp3 50 80\n",
     [](TDimState& f) {
         // The hs line's third number is 10 here, and each scaled distance grows tenfold. The
         // extension gap becomes 20 ("0 20 0 100"), the overrun stroke becomes 20 long ("0 80 -20
         // ..."), and the text sits 5 above the line (y 85 against 80).
         f.StartMark.ItemIndex = 1;
         // Style 9 at the end: with the markers reversed, its pt line points at 180° while the
         // start's points at about 0°.
         f.EndMark.ItemIndex = 9;
         // The pt lines show 1.5 unscaled, so the magnification is not multiplied by the scale of
         // 10 the way the distances are.
         f.MarkScale.Text = u"1.5";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 20 0 100",
         "z3",
         "100 20 100 100",
         "z3",
         "0 80 100 80",
         "cn1",
         "cc0",
         "z3",
         "cs 27.5 85 10 0 \"100",
         "z3",
         "0 80 -20 79.9999999999999",
         "z3",
         "pt 0 80 1.5 1.70530256582424E-13 1",
         "z3",
         "z3",
         "100 80 120 80",
         "z3",
         "pt 100 80 1.5 180 9",
     }},
    {"MetresFullWidthPrefixSuffix",
     "cn1\nhk 0\nhp1 0 0\nhp2 1234.5678 0\nhp3 100 30\n",
     [](TDimState& f) {
         // Unit index 1 divides by 1000 and appends "ｍ": 1234.5678 becomes 1.23 with two decimals.
         f.Unit.ItemIndex = 1;
         // Without this no unit letter is added. See the ValueText rows with and without addUnit.
         f.AddUnit.Checked = true;
         // Full width turns the digits and the point into full-width forms, but the ASCII prefix
         // "R=" and suffix "(typ.)" pass through unchanged.
         f.FullWidth.Checked = true;
         f.Prefix.Text = u"R=";
         f.Suffix.Text = u"(typ.)";
         // Index 2 gives two decimals. LengthValueText takes Precision as the decimal count, as
         // the 8-decimal ValueText rows show.
         f.Precision.ItemIndex = 2;
         // Rounding 0 truncates: 1.2345678 keeps 1.23. In the ValueText table the same mode turns
         // 99.9999 into 99.999.
         f.Rounding.ItemIndex = 0;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 32",
         "z3",
         "1234.5678 2 1234.5678 32",
         "z3",
         "0 30 1234.5678 30",
         "cn1",
         "cc0",
         "z3",
         "cs 603.7839 30.5 10 0 \"R=１．２３ｍ(typ.)",
         "z3",
         "0 30 2.8977774788672 30.7764571353076",
         "z3",
         "0 30 2.89777747886721 29.2235428646924",
         "z3",
         "z3",
         "1234.5678 30 1231.67002252113 29.2235428646924",
         "z3",
         "1234.5678 30 1231.67002252113 30.7764571353076",
     }},
    {"GroupedZerosShown",
     "cn1\nhk 90\nhp1 0 0\nhp2 0 2000.25\nhp3 -10 0\n",
     [](TDimState& f) {
         // With thousands grouping, rounding mode 1 and one decimal, 2000.25 reads "2,000.3". Mode
         // 1 rounds the dropped .05 up, because it is not below the 0.1 threshold noted in the
         // ValueText table.
         f.GroupThousands.Checked = true;
         // Zeros shown, so a trailing zero after rounding would stay. Here the single decimal is
         // already non-zero.
         f.ZeroShow.ItemIndex = 1;
         f.Precision.ItemIndex = 1;
         f.Rounding.ItemIndex = 1;
         f.AddUnit.Checked = true;
         // A negative gap puts the text on the other side of the line. With the axis at 90° and
         // the line at x −10, the default 0.5 gap would give x −10.5, as AxisAngle90 gives −20.5
         // for a line at −20, but −1 gives −9.
         f.TextGap.Text = u"-1";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-2 3.23108914886517E-15 -12 1.9386534893191E-14",
         "z3",
         "-2 2000.25 -11.9999999999968 2000.25",
         "z3",
         "-10 1.61554457443259E-14 -9.99999999999682 2000.25",
         "cn1",
         "cc0",
         "z3",
         "cs -8.99999999999842 993.375 6.12323399573677E-16 10 \"2,000.3mm",
         "z3",
         "-10 1.61554457443259E-14 -10.7764571353076 2.89777747886722",
         "z3",
         "-10 1.61554457443259E-14 -9.22354286469243 2.89777747886722",
         "z3",
         "z3",
         "-9.99999999999682 2000.25 -9.22354286468926 1997.35222252113",
         "z3",
         "-9.99999999999682 2000.25 -10.7764571353044 1997.35222252113",
     }},
    {"JapanesePrefixBlankSuffix",
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         // The prefix keeps its trailing half-width space in the answer ("全長 100"), since the
         // snapshot drops only prefixes that are all blank.
         f.Prefix.Text = u"全長 ";
         // This suffix is an ideographic space plus a space, so it is all blank and is dropped;
         // the answer ends with "100".
         f.Suffix.Text = u"　 ";
         // Index 8 asks for eight decimals, but with zeros hidden the trailing zeros go and 100
         // prints as "100".
         f.Precision.ItemIndex = 8;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 52",
         "z3",
         "100 22 100 52",
         "z3",
         "0 50 100 50",
         "cn1",
         "cc0",
         "z3",
         "cs 44 50.5 10 0 \"全長 100",
         "z3",
         "0 50 2.8977774788672 50.7764571353076",
         "z3",
         "0 50 2.89777747886721 49.2235428646924",
         "z3",
         "z3",
         "100 50 97.1022225211328 49.2235428646924",
         "z3",
         "100 50 97.1022225211328 50.7764571353076",
     }},
    {"TinyLength",
     "cn1\nhk 0\nhp1 0 0\nhp2 0.0004 0\nhp3 0 10\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 12",
         "z3",
         "0.0004 2 0.0004 12",
         "z3",
         "0 10 0.0004 10",
         "cn1",
         "cc0",
         "z3",
         "cs -0.7498 10.5 10 0 \"0",
         "z3",
         "0 10 -2 9.99999999999999",
         "z3",
         "0 10 -2.8977774788672 9.22354286469243",
         "z3",
         "0 10 -2.89777747886721 10.7764571353076",
         "z3",
         "z3",
         "0.0004 10 2.0004 10",
         "z3",
         "0.0004 10 2.8981774788672 10.7764571353076",
         "z3",
         "0.0004 10 2.89817747886721 9.22354286469244",
     }},
    {"TinyLengthZerosShown",
     "cn1\nhk 0\nhp1 0 0\nhp2 0.0004 0\nhp3 0 10\n",
     [](TDimState& f) { f.ZeroShow.ItemIndex = 1; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 12",
         "z3",
         "0.0004 2 0.0004 12",
         "z3",
         "0 10 0.0004 10",
         "cn1",
         "cc0",
         "z3",
         "cs -3.7498 10.5 10 0 \"0.000",
         "z3",
         "0 10 -2 9.99999999999999",
         "z3",
         "0 10 -2.8977774788672 9.22354286469243",
         "z3",
         "0 10 -2.89777747886721 10.7764571353076",
         "z3",
         "z3",
         "0.0004 10 2.0004 10",
         "z3",
         "0.0004 10 2.8981774788672 10.7764571353076",
         "z3",
         "0.0004 10 2.89817747886721 9.22354286469244",
     }},
    {"RoundHalfUpNoDecimals",
     "cn1\nhk 0\nhp1 0 0\nhp2 1234.5 0\nhp3 0 10\n",
     [](TDimState& f) { f.Precision.ItemIndex = 0; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 12",
         "z3",
         "1234.5 2 1234.5 12",
         "z3",
         "0 10 1234.5 10",
         "cn1",
         "cc0",
         "z3",
         "cs 614.25 10.5 10 0 \"1235",
         "z3",
         "0 10 2.8977774788672 10.7764571353076",
         "z3",
         "0 10 2.89777747886721 9.22354286469245",
         "z3",
         "z3",
         "1234.5 10 1231.60222252113 9.22354286469244",
         "z3",
         "1234.5 10 1231.60222252113 10.7764571353076",
     }},
};

// Runs every table case through the whole path: the host text, the dialog change, then Confirm,
// then the answer compared line for line.
TEST_F(DimensionTest, AnswerLines) {
    for (const TDimCase& c : kCases) {
        // Tags any failure with the case name, because all cases share one test body.
        SCOPED_TRACE(c.name);
        TDimRun run(c.host);
        // The change must come before Confirm, which reads the controls as they stand at that
        // moment.
        c.dialog(run.Form);
        run.Confirm();
        ExpectLines(run.Answer(), c.want);
    }
}

// Checks the window messages that Confirm alone sends for a drawable case: a close and then two
// status repaints, in that order.
TEST_F(DimensionTest, StatusLineShownWhileWorking) {
    TDimRun run("cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n");
    // Clears what building the run logged, so only Confirm's messages are compared.
    run.Window.Log.clear();
    run.Confirm();
    // The order matters: the dialog closes first, then the first status text is shown, then the
    // second.
    const std::vector<std::u16string> want = {u"close", u"repaint 処理中です", u"repaint ファイル生成中です"};
    EXPECT_EQ(run.Window.Log, want);
}

// With the axis at 0°, hp1 and hp2 share x 10, so the measured length is 0. Confirm closes the
// dialog, asks the refusal question, writes nothing into the exchange file and still keeps the
// settings file.
TEST_F(DimensionTest, ZeroLengthIsRefusedAndLeavesTheHostFile) {
    // Both measured points on one normal to the axis.
    TDimRun run("cn1\nhk 0\nhp1 10 0\nhp2 10 50\nhp3 0 20\n");
    // Taken after the run is built and before Confirm, so the equality below covers only Confirm's
    // effect.
    const std::string before = ReadBytes(run.Dir.File("JWC_TEMP.TXT"));
    run.Window.Log.clear();
    run.Confirm();
    // No status repaints appear: the refusal comes straight after the close.
    const std::vector<std::u16string> want = {u"close", u"question 寸法が「0」になりますので作図出来ません"};
    EXPECT_EQ(run.Window.Log, want);
    EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), before);
    EXPECT_TRUE(Exists(run.Dir.File("hdim.dat")));  // the settings are still kept
}

TEST_F(DimensionTest, ZeroLengthAtAnAxisAngle) {
    // At 30 degrees the measured points lie on one normal: (0, 0) and (-25, 43.30127...).
    TDimRun run("cn1\nhk 30\nhp1 0 0\nhp2 -25 43.30127018922193\nhp3 100 0\n");
    const std::string before = ReadBytes(run.Dir.File("JWC_TEMP.TXT"));
    run.Confirm();
    // Asserted first so that back() is never called on an empty log.
    ASSERT_FALSE(run.Window.Log.empty());
    EXPECT_EQ(run.Window.Log.back(), u"question 寸法が「0」になりますので作図出来ません");
    EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), before);
}

// A dialog shown on an empty temporary folder has no points to measure. OK then refuses with the
// zero-length question, no exchange file appears, and the settings file is still written.
TEST_F(DimensionTest, NoHostFileMeansNoPointsAndNoAnswer) {
    TTempFolder dir;
    TFakeWindow window;
    TDimDialog form(&window);
    form.Show(dir.Exe());
    form.TextType.ItemIndex = 0;
    // OkClick and then Close, as a user would. The test needs both before the log and the files
    // are checked.
    form.OkClick();
    form.Close();
    ASSERT_FALSE(window.Log.empty());
    EXPECT_EQ(window.Log.back(), u"question 寸法が「0」になりますので作図出来ません");
    // With nothing to answer, OK must not create the exchange file.
    EXPECT_FALSE(Exists(dir.File("JWC_TEMP.TXT")));
    EXPECT_TRUE(Exists(dir.File("hdim.dat")));
}

// The build step gives the very lines OK writes, into the command buffer only: the file
// stays as the host wrote it and the window hears nothing.
TEST_F(DimensionTest, BuildFillsTheBufferOnly) {
    // The three cases cover a slanted axis, entity mode, and scaled reversed markers with overrun
    // strokes.
    for (const char* name : {"AxisAngle135", "DimensionEntity", "ScaledMarkersReversed"}) {
        SCOPED_TRACE(name);
        // Picks the first case whose name matches. The loop's names must exist in kCases, since
        // the result is dereferenced directly.
        const TDimCase& c = *std::find_if(std::begin(kCases), std::end(kCases),
                                          [&](const TDimCase& k) { return std::string(k.name) == name; });
        TDimRun run(c.host);
        // Applies the same dialog change as AnswerLines, so the snapshot below sees the same
        // settings.
        c.dialog(run.Form);
        const std::string before = ReadBytes(run.Dir.File("JWC_TEMP.TXT"));
        run.Window.Log.clear();
        // BuildDimension writes into the form's own data object, whose command buffer is read back
        // below.
        TJGdata& jg = *run.Form.JG;
        int calls = 0;
        // The snapshot takes the scale from CurrentScale(jg), as Confirm's output implies. The
        // callback passed last must run exactly once on a drawn result.
        EXPECT_EQ(
            BuildDimension(jg, TakeDimSnapshot(run.Form, CurrentScale(jg)), TDimKind::Horizontal, [&] { ++calls; }),
            TBuildResult::Drawn);
        EXPECT_EQ(calls, 1);
        std::vector<std::string> lines;
        // Reads back the t_MemN buffered lines, converted from UTF-16 to UTF-8, so they compare
        // with the same want as AnswerLines. The buffer therefore holds exactly the answer lines.
        for (int32_t i = 0; i < jg.t_MemN; ++i) lines.push_back(Utf16ToUtf8(jg.MemLine(i)));
        ExpectLines(lines, c.want);
        // The exchange file is untouched, so writing the file belongs to the OK path, not to the
        // build.
        EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), before);
        // No close, repaint or question is logged: the build never talks to the window.
        EXPECT_TRUE(run.Window.Log.empty());
    }
}

// On zero length the build returns ZeroLength without calling the callback or adding buffer lines.
// The question seen in the Confirm tests therefore comes from the caller, not from BuildDimension.
TEST_F(DimensionTest, BuildRefusesZeroLengthQuietly) {
    TDimRun run("cn1\nhk 0\nhp1 10 0\nhp2 10 50\nhp3 0 20\n");
    TJGdata& jg = *run.Form.JG;
    // Buffer count before the call, so any line added on refusal would show up as a difference.
    const int32_t before = jg.t_MemN;
    run.Window.Log.clear();
    bool called = false;
    // A fixed scale of 1 is enough, because a zero length is zero at any scale.
    EXPECT_EQ(BuildDimension(jg, TakeDimSnapshot(run.Form, 1), TDimKind::Horizontal, [&] { called = true; }),
              TBuildResult::ZeroLength);
    EXPECT_FALSE(called);
    EXPECT_EQ(jg.t_MemN, before);
    EXPECT_TRUE(run.Window.Log.empty());
}

// The host's own encoding: code page 932 in, code page 932 out, byte for byte.
TEST_F(DimensionTest, AnswerInCodePage932) {
    TTempFolder dir;
    TFakeWindow window;
    TDimDialog form(&window);
    // Written before Show, so the host file is already there when the dialog opens.
    WriteBytes(dir.File("JWC_TEMP.TXT"), ReadBytes(TEST_DATA_DIR "hdim_temp_cp932.txt"));
    form.Show(dir.Exe());
    form.TextType.ItemIndex = 3;
    // Full-width prefix and suffix: their non-blank characters keep them from being dropped, and
    // they must come out encoded in code page 932.
    form.Prefix.Text = u"全長＝";
    form.Suffix.Text = u"（参考）";
    form.AddUnit.Checked = true;
    form.EndMark.ItemIndex = 4;
    form.OkClick();
    form.Close();
    const std::string want = ReadBytes(TEST_DATA_DIR "hdim_answer_cp932.txt");
    // Guards against an empty reference making the byte comparison prove nothing.
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(ReadBytes(dir.File("JWC_TEMP.TXT")), want);
}

// TakeDimSnapshot multiplies only the text gap, extension gap, extension overshoot and reverse
// overrun by the scale. At 50: 0.5 becomes 25, 1 becomes 50, 3 becomes 150. Magnification, arrow
// length and arrow angle pass through unscaled.
TEST(DimensionParts, SnapshotScalesOnlyTheFourDistances) {
    // A form with no window is enough: taking a snapshot needs no window.
    TDimDialog form(nullptr);
    form.MarkScale.Text = u"2";
    form.ArrowLength.Text = u"4";
    form.ArrowAngle.Text = u"20";
    form.TextGap.Text = u"0.5";
    form.ExtGap.Text = u"1";
    form.ExtOver.Text = u"x";  // not a number: 0
    form.ReverseOverrun.Text = u"3";
    const TDimSnapshot s = TakeDimSnapshot(form, 50);
    // Arrow sizes stay unscaled here. Scale enters them later through EndExtent's scale argument,
    // which makes each extent ten times larger at scale 10.
    EXPECT_EQ(s.MarkScale, 2);
    EXPECT_EQ(s.ArrowLength, 4);
    EXPECT_EQ(s.ArrowAngle, 20);
    EXPECT_EQ(s.TextGap, 25);
    EXPECT_EQ(s.ExtGap, 50);
    // The non-number "x" reads as 0, and 0 times 50 stays 0.
    EXPECT_EQ(s.ExtOver, 0);
    EXPECT_EQ(s.ReverseOverrun, 150);
}

// A prefix or suffix made only of blanks becomes empty: half-width spaces, the ideographic space
// and a tab all count as blank. Text with anything else is kept as typed, spaces included, so " a
// " stays " a ".
TEST(DimensionParts, SnapshotDropsBlankPrefixAndSuffix) {
    struct {
        std::u16string text, want;
    } rows[] = {
        {u"", u""}, {u"   ", u""}, {u"　 \t", u""}, {u" a ", u" a "}, {u"φ ", u"φ "},
    };
    // A new form for each row, so no text from an earlier row can leak into the snapshot.
    for (const auto& r : rows) {
        TDimDialog form(nullptr);
        form.Prefix.Text = r.text;
        form.Suffix.Text = r.text;
        const TDimSnapshot s = TakeDimSnapshot(form, 1);
        // &r - rows is the row's index in the array and names the failing row.
        EXPECT_EQ(s.Prefix, r.want) << "row " << &r - rows;
        EXPECT_EQ(s.Suffix, r.want) << "row " << &r - rows;
    }
}

// ChooseTextType with choice 0 follows the host's current type CurMjs. 0 uses the host's own free
// sizes, 1 to 10 use that table entry, and anything else falls back to entry 1. A non-zero choice
// picks its table entry whatever CurMjs holds. The answers match this: CurrentType12 writes cn1
// and ends with cn12, so a differing current type is re-sent last.
TEST(DimensionParts, TextType) {
    TJGdata jg;
    // Fills entries 1 to 10 only. Entry k has width k, height k + 0.5, spacing k·0.25 and colour
    // k, so every field shows which entry was picked.
    for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k] = TJwwMojisyu{k * 1.0, k + 0.5, k * 0.25, k};
    // Free-type sizes that match no table entry, so row 0 proves they came from the Cur fields.
    jg.CurMjsW = 2.5;
    jg.CurMjsH = 3.5;
    jg.CurMjsD = 0.75;
    jg.CurMjsC = 6;
    struct {
        int32_t curMjs, choice, number;
        double w, h, d;
        int32_t c;
    } rows[] = {
        {0, 0, 0, 2.5, 3.5, 0.75, 6},                                // free current type: the host's own sizes
        {7, 0, 7, 7, 7.5, 1.75, 7},                                  // numbered current type: its table entry
        {12, 0, 1, 1, 1.5, 0.25, 1},                                 // beyond the table: type 1
        {-1, 0, 1, 1, 1.5, 0.25, 1},    {0, 3, 3, 3, 3.5, 0.75, 3},  // a chosen type wins over the current one
        {7, 10, 10, 10, 10.5, 2.5, 10},
    };
    for (const auto& r : rows) {
        jg.CurMjs = r.curMjs;
        // The returned number is the one written after "cn". It is 0 for the free type and 1 when
        // an out-of-range current type falls back.
        const TDimTextType t = ChooseTextType(r.choice, jg);
        EXPECT_EQ(t.number, r.number) << "row " << &r - rows;
        EXPECT_EQ(t.W, r.w) << "row " << &r - rows;
        EXPECT_EQ(t.H, r.h) << "row " << &r - rows;
        EXPECT_EQ(t.D, r.d) << "row " << &r - rows;
        EXPECT_EQ(t.C, r.c) << "row " << &r - rows;
    }
}

// TextAngleDeg normalises into [0, 360) and adds 180° to angles from just over 90° up to 270°, so
// text is never written upside down. For example, 135 becomes 315, 269.9 becomes 89.9, −90 becomes
// 90 and 450 becomes 90. A value a hair above 90 (90.00000000005) is not flipped, while 90.001 is,
// and 359.99999999999 comes back as 0.
TEST(DimensionParts, TextNeverReadsUpsideDown) {
    struct {
        double theta, want;
    } rows[] = {
        {0, 0},        {90, 90},          {135, 315},           {180, 0},
        {225, 45},     {270, 90},         {300, 300},           {-90, 90},
        {91, 271},     {450, 90},         {359.99999999999, 0}, {90.00000000005, 90.00000000005},
        {269.9, 89.9}, {90.001, 270.001},
    };
    // EXPECT_NEAR with 1e-9 accepts float noise. The near-360 row still needs an actual 0, because
    // 360 itself would be far off.
    for (const auto& r : rows) EXPECT_NEAR(TextAngleDeg(r.theta), r.want, 1e-9) << "row " << &r - rows;
}

// The room each end style takes: arrow length 3, angle 15, marker magnification 2, at
// scales 1 and 10; line arrows are never magnified, no style takes no room. Values from
// tests/gen/dimension_expected.py.
TEST(DimensionParts, EndExtents) {
    // Only the arrow length, arrow angle and magnification are set, since these are what EndExtent
    // reads in the rows below.
    TDimSnapshot s;
    s.ArrowLength = 3;
    s.ArrowAngle = 15;
    s.MarkScale = 2;
    struct {
        int32_t style;
        double scale, want;
    } rows[] = {
        {-1, 1.0, 0.0},
        {-1, 10.0, 0.0},
        {0, 1.0, 2.897777478867205},
        {0, 10.0, 28.97777478867205},
        {1, 1.0, 15.0},
        {1, 10.0, 150.0},
        {2, 1.0, 2.5},
        {2, 10.0, 25.0},
        {3, 1.0, 2.5},
        {3, 10.0, 25.0},
        {4, 1.0, 2.5},
        {4, 10.0, 25.0},
        {5, 1.0, 2.5},
        {5, 10.0, 25.0},
        {6, 1.0, 15.0},
        {6, 10.0, 150.0},
        {7, 1.0, 2.5},
        {7, 10.0, 25.0},
        {8, 1.0, 3.5355339059327378},
        {8, 10.0, 35.35533905932738},
        {9, 1.0, 15.0},
        {9, 10.0, 150.0},
        {10, 1.0, 3.5355339059327378},
        {10, 10.0, 35.35533905932738},
        {11, 1.0, 15.0},
        {11, 10.0, 150.0},
        {12, 1.0, 0.0},
        {12, 10.0, 0.0},
    };
    // Style 0 gives 3·cos 15° = 2.8978 whatever the magnification. Styles −1 and 12 take no room.
    // Every style at scale 10 is exactly ten times its scale-1 value. EXPECT_DOUBLE_EQ allows only
    // a few ulps, so the formula must keep its order of operations.
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(EndExtent(r.style, s, r.scale), r.want) << "row " << &r - rows;
}

// Shows how LengthValueText builds the text. Rounding 0 truncates, 1 rounds up any dropped part of
// at least 0.1, and 2 rounds half up, so 999.5 becomes 1,000. ZeroShow 0 trims trailing zeros
// ("1.500" to "1.5") and 1 keeps them. Unit 1 divides by 1000 and adds a full-width "ｍ" even
// without full width, while unit 0 adds a half-width "mm" even with it. Full width converts
// digits, commas and points only.
TEST_F(DimensionTest, ValueText) {
    struct {
        double len;
        int32_t decimals, round, zeros, unit;
        bool group, addUnit, fullWidth;
        std::u16string pre, post, want;
    } rows[] = {
        {1234.5678, 3, 2, 0, 0, false, false, false, u"", u"", u"1234.568"},
        {1500, 3, 2, 0, 1, false, true, false, u"", u"", u"1.5ｍ"},
        {1500, 3, 2, 1, 1, false, true, false, u"", u"", u"1.500ｍ"},
        {2000, 3, 2, 0, 0, true, true, false, u"", u"", u"2,000mm"},
        {1234.05, 0, 1, 0, 0, false, false, false, u"", u"", u"1234"},  // below 0.1: dropped
        {1234.2, 0, 1, 0, 0, false, false, false, u"", u"", u"1235"},
        {1234.5, 0, 2, 0, 0, false, false, false, u"", u"", u"1235"},
        {1234.9, 0, 0, 0, 0, false, false, false, u"", u"", u"1234"},
        {12.3456, 2, 0, 0, 0, false, false, true, u"R=", u"(typ.)", u"R=１２．３４(typ.)"},
        {12.3456, 2, 0, 0, 0, false, true, true, u"R=", u"(typ.)", u"R=１２．３４mm(typ.)"},
        {100.0 / 3, 8, 2, 0, 0, false, false, false, u"", u"", u"33.33333333"},
        {100.125, 8, 2, 0, 0, false, false, false, u"", u"", u"100.125"},
        {100.125, 8, 2, 1, 0, false, false, false, u"", u"", u"100.12500000"},
        {99.9999, 3, 0, 0, 0, false, false, false, u"", u"", u"99.999"},
        {99.9999, 3, 2, 1, 0, false, false, false, u"", u"", u"100.000"},
        {0.0004, 3, 2, 0, 0, false, false, false, u"", u"", u"0"},
        {0.0004, 3, 2, 1, 0, false, false, false, u"", u"", u"0.000"},
        {1234567.891, 2, 2, 1, 0, true, false, false, u"", u"", u"1,234,567.89"},
        {1234567, 1, 2, 0, 1, true, false, true, u"", u"", u"１，２３４．６"},
        {1234567, 1, 2, 0, 1, true, true, true, u"約", u"", u"約１，２３４．６ｍ"},
        {999.5, 0, 2, 0, 0, true, false, false, u"", u"", u"1,000"},
        {100, 3, 2, 0, 0, false, false, false, u" x ", u"　y", u" x 100　y"},
    };
    for (const auto& r : rows) {
        TDimSnapshot s;
        s.Precision = r.decimals;
        s.Rounding = r.round;
        s.ZeroShow = r.zeros;
        s.Unit = r.unit;
        s.GroupThousands = r.group;
        s.AddUnit = r.addUnit;
        s.FullWidth = r.fullWidth;
        s.Prefix = r.pre;
        s.Suffix = r.post;
        EXPECT_EQ(LengthValueText(r.len, s), r.want) << "row " << &r - rows;
    }
}

}  // namespace

// The snapshot the construction reads: numbers as the user sees them in the fields, and
// the prefix and suffix without the control characters a paste brings. Every answer is
// worked out separately by tests/gen/dimension_expected.py.
#include <functional>
#include <iterator>

#include "Dimension.h"
#include "FormTestKit.h"

namespace {

struct TCase {
    const char* name;
    TDimKind kind;
    const char* host;
    std::function<void(TDimState&)> dialog;
    std::vector<std::string> want;
};

// Expected answers worked out separately, step by step in double arithmetic, by
// tests/gen/dimension_expected.py.
const TCase kFieldCases[] = {
    {"DistancesFullWidth",
     TDimKind::Horizontal,
     "cn1\nhk 0\nhp1 0 0\nhp2 5 0\nhp3 2 50\n",
     [](TDimState& f) {
         f.TextGap.Text = u"０．７５";
         f.ExtGap.Text = u"２";
         f.ExtOver.Text = u"　３　";
         f.ReverseOverrun.Text = u"1 ";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 2 0 53",
         "z3",
         "5 2 5 53",
         "z3",
         "0 50 5 50",
         "cn1",
         "cc0",
         "z3",
         "cs 1.75 50.75 10 0 \"5",
         "z3",
         "0 50 -1 50",
         "z3",
         "0 50 -2.8977774788672 49.2235428646924",
         "z3",
         "0 50 -2.89777747886721 50.7764571353076",
         "z3",
         "z3",
         "5 50 6 50",
         "z3",
         "5 50 7.89777747886721 50.7764571353076",
         "z3",
         "5 50 7.89777747886721 49.2235428646924",
     }},
    {"DistancesFullWidthSigns",
     TDimKind::Horizontal,
     "cn1\nhk 0\nhp1 0 0\nhp2 5 0\nhp3 2 50\n",
     [](TDimState& f) {
         f.TextGap.Text = u"－１";
         f.ExtGap.Text = u"＋１．５";
         f.ExtOver.Text = u"\0114";
         f.ReverseOverrun.Text = u"−0";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 1.5 0 54",
         "z3",
         "5 1.5 5 54",
         "z3",
         "0 50 5 50",
         "cn1",
         "cc0",
         "z3",
         "cs 1.75 49 10 0 \"5",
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
    {"DistancesEmpty",
     TDimKind::Horizontal,
     "cn1\nhk 0\nhp1 0 0\nhp2 5 0\nhp3 2 50\n",
     [](TDimState& f) {
         f.TextGap.Text = u"";
         f.ExtGap.Text = u"";
         f.ExtOver.Text = u"";
         f.ReverseOverrun.Text = u"";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 0 50",
         "z3",
         "5 0 5 50",
         "z3",
         "0 50 5 50",
         "cn1",
         "cc0",
         "z3",
         "cs 1.75 50 10 0 \"5",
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
    {"MarkerScaleFullWidth",
     TDimKind::Horizontal,
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         f.StartMark.ItemIndex = 7;
         f.EndMark.ItemIndex = 6;
         f.MarkScale.Text = u"１．５";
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
         "cs 47.75 50.5 10 0 \"100",
         "z3",
         "pt 0 50 1.5 180 7",
         "z3",
         "z3",
         "pt 100 50 1.5 0 6",
     }},
    {"ArrowFullWidth",
     TDimKind::Vertical,
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         f.ArrowLength.Text = u"４ ";
         f.ArrowAngle.Text = u"　２０";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "2 -3.23108914886517E-15 51.9999999999999 -8.40083178704944E-14",
         "z3",
         "98 20 48 20.0000000000001",
         "z3",
         "49.9999999999999 -8.07772287216292E-14 50 20.0000000000001",
         "cn1",
         "cc0",
         "z3",
         "cs 49.4999999999999 8.5 6.12323399573677E-16 10 \"20",
         "z3",
         "49.9999999999999 -8.07772287216292E-14 48.6319194266973 3.75877048314356",
         "z3",
         "49.9999999999999 -8.07772287216292E-14 51.3680805733026 3.75877048314355",
         "z3",
         "z3",
         "50 20.0000000000001 51.3680805733026 16.2412295168564",
         "z3",
         "50 20.0000000000001 48.6319194266973 16.2412295168564",
     }},
    {"ArrowExponentFullWidth",
     TDimKind::Aligned,
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         f.ArrowLength.Text = u"２Ｅ０";
         f.ArrowAngle.Text = u"1ｅ1";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-0.392232270276368 1.96116135138184 -8.08453996258406 40.4226998129203",
         "z3",
         "99.6077677297236 21.9611613513818 91.9154600374159 60.4226998129203",
         "z3",
         "-7.69230769230769 38.4615384615385 92.3076923076923 58.4615384615385",
         "cn1",
         "cc0",
         "z3",
         "cs 37.7970211995141 48.0693061912621 9.8058067569092 1.96116135138184 \"101.98",
         "z3",
         "-7.69230769230769 38.4615384615385 -5.82905120751461 39.1883639370665",
         "z3",
         "-7.69230769230769 38.4615384615385 -5.6928303696033 38.5072597475099",
         "z3",
         "z3",
         "92.3076923076923 58.4615384615385 90.4444358228992 57.7347129860104",
         "z3",
         "92.3076923076923 58.4615384615385 90.3082149849879 58.415817175567",
     }},
    {"PrefixSuffixControls",
     TDimKind::Horizontal,
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         f.Prefix.Text = u"a\011b\001";
         f.Suffix.Text = u"\033\177)";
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
         "cs 42.5 50.5 10 0 \"a b 100  )",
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
    {"PrefixSuffixLineBreaks",
     TDimKind::Vertical,
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         f.Prefix.Text = u"L=\015\012";
         f.Suffix.Text = u"\015mm";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "2 -3.23108914886517E-15 51.9999999999999 -8.40083178704944E-14",
         "z3",
         "98 20 48 20.0000000000001",
         "z3",
         "49.9999999999999 -8.07772287216292E-14 50 20.0000000000001",
         "cn1",
         "cc0",
         "z3",
         "cs 49.4999999999999 4 6.12323399573677E-16 10 \"L= 20 mm",
         "z3",
         "49.9999999999999 -8.07772287216292E-14 49.2235428646924 2.89777747886713",
         "z3",
         "49.9999999999999 -8.07772287216292E-14 50.7764571353075 2.89777747886712",
         "z3",
         "z3",
         "50 20.0000000000001 50.7764571353075 17.1022225211329",
         "z3",
         "50 20.0000000000001 49.2235428646924 17.1022225211329",
     }},
    {"PrefixSuffixOnlyControls",
     TDimKind::Aligned,
     "cn1\nhk 0\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState& f) {
         f.Prefix.Text = u"\015\012\011";
         f.Suffix.Text = u"\033";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-0.392232270276368 1.96116135138184 -8.08453996258406 40.4226998129203",
         "z3",
         "99.6077677297236 21.9611613513818 91.9154600374159 60.4226998129203",
         "z3",
         "-7.69230769230769 38.4615384615385 92.3076923076923 58.4615384615385",
         "cn1",
         "cc0",
         "z3",
         "cs 37.7970211995141 48.0693061912621 9.8058067569092 1.96116135138184 \"101.98",
         "z3",
         "-7.69230769230769 38.4615384615385 -5.00307886655514 39.7912182435693",
         "z3",
         "-7.69230769230769 38.4615384615385 -4.69852732160117 38.2684605187994",
         "z3",
         "z3",
         "92.3076923076923 58.4615384615385 89.6184634819398 57.1318586795076",
         "z3",
         "92.3076923076923 58.4615384615385 89.3139119369858 58.6546164042775",
     }},
};

// Each case through the dialog as the user meets it: shown on the host's file, OK, the
// answer written.
TEST_F(DimensionTest, FieldCases) {
    for (const TCase& c : kFieldCases) {
        SCOPED_TRACE(c.name);
        TDimRun run(c.host, c.kind);
        c.dialog(run.Form);
        run.Confirm();
        ExpectLines(run.Answer(), c.want);
    }
}

}  // namespace

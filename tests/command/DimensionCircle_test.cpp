// Radius and diameter: rdim and ddim measure a circle from its centre (point 1) and a
// point on it (point 2). Every answer is worked out separately by
// tests/gen/dimension_expected.py.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>

#include "Dimension.h"
#include "FormTestKit.h"

namespace {

// Expected answers worked out separately, step by step in double arithmetic, by
// tests/gen/dimension_expected.py.
const TKindCase kCircleCases[] = {
    {"RadiusFirstQuadrant",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 30 40\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 30 40",
         "cn1",
         "cc0",
         "z3",
         "cr 13.7 19.1 5.99999999999999 8.00000000000001 \"50",
         "z3",
         "30 40 28.8824992209257 37.2159037357217",
         "z3",
         "30 40 27.6401678044336 38.1476522980908",
     }},
    {"RadiusThirdQuadrantTurnedUpright",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 100 100\nhp2 70 60\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "100 100 70 60",
         "cn1",
         "cc0",
         "z3",
         "cr 83.7 79.1 6.00000000000002 7.99999999999999 \"50",
         "z3",
         "70 60 71.1175007790743 62.7840962642783",
         "z3",
         "70 60 72.3598321955664 61.8523477019092",
     }},
    {"RadiusStraightDown",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 0 -25\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 0 -25",
         "cn1",
         "cc0",
         "z3",
         "cr -0.500000000000005 -14 2.05963378428265E-14 10 \"25",
         "z3",
         "0 -25 -0.776457135307555 -22.1022225211328",
         "z3",
         "0 -25 0.776457135307567 -22.1022225211328",
     }},
    {"DiameterSecondQuadrantTurnedUpright",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 0 0\nhp2 -30 40\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "30 -40 -30 40",
         "cn1",
         "cc0",
         "z3",
         "co -0.949999999999994 2.1 6.00000000000002 -7.99999999999999 \"100",
         "z3",
         "30 -40 27.6401678044336 -38.1476522980908",
         "z3",
         "30 -40 28.8824992209257 -37.2159037357217",
         "z3",
         "z3",
         "-30 40 -27.6401678044336 38.1476522980908",
         "z3",
         "-30 40 -28.8824992209257 37.2159037357217",
     }},
    {"DiameterFourthQuadrant",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 10 -10\nhp2 40 -50\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-20 30 40 -50",
         "cn1",
         "cc0",
         "z3",
         "co 9.05000000000001 -7.89999999999999 5.99999999999999 -8.00000000000001 \"100",
         "z3",
         "-20 30 -17.6401678044336 28.1476522980908",
         "z3",
         "-20 30 -18.8824992209257 27.2159037357217",
         "z3",
         "z3",
         "40 -50 37.6401678044336 -48.1476522980908",
         "z3",
         "40 -50 38.8824992209257 -47.2159037357217",
     }},
    {"DiameterLeftward",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 0 0\nhp2 -25 0\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "25 0 -25 0",
         "cn1",
         "cc0",
         "z3",
         "co -1.5 0.499999999999996 10 2.97631445163403E-14 \"50",
         "z3",
         "25 0 22.1022225211328 -0.776457135307561",
         "z3",
         "25 0 22.1022225211328 0.776457135307563",
         "z3",
         "z3",
         "-25 0 -22.1022225211328 0.776457135307571",
         "z3",
         "-25 0 -22.1022225211328 -0.776457135307554",
     }},
    {"RadiusSmallCircleReversed",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 4 3\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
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
         "0 0 6 4.5",
         "cn1",
         "cc0",
         "z3",
         "cr 4.1 3.7 8 6 \"5",
         "z3",
         "4 3 5.6 4.2",
         "z3",
         "pt 4 3 1 216.869897645844 1",
     }},
    {"RadiusStartMarkIgnored",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 6 0\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.StartMark.ItemIndex = 1;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 6 0",
         "cn1",
         "cc0",
         "z3",
         "cr 2.25 0.5 10 0 \"6",
         "z3",
         "6 0 3.10222252113279 -0.776457135307561",
         "z3",
         "6 0 3.1022225211328 0.776457135307563",
     }},
    {"DiameterSmallCircleReversed",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 0 0\nhp2 0 2.5\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 -2.5 -3.17758822398205E-15 5",
         "cn1",
         "cc0",
         "z3",
         "co -0.500000000000002 3 -1.27103528959282E-14 10 \"5",
         "z3",
         "0 -2.5 -3.92010771854471E-15 -4.5",
         "z3",
         "0 -2.5 0.776457135307556 -5.39777747886721",
         "z3",
         "0 -2.5 -0.776457135307567 -5.3977774788672",
         "z3",
         "z3",
         "0 2.5 -2.94039027922682E-15 4.5",
         "z3",
         "0 2.5 -0.776457135307566 5.3977774788672",
         "z3",
         "0 2.5 0.776457135307557 5.39777747886721",
     }},
    {"DiameterMarkersFit",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 0 0\nhp2 0 2.5\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.StartMark.ItemIndex = 2;
         f.EndMark.ItemIndex = 4;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 -2.5 0 2.5",
         "cn1",
         "cc0",
         "z3",
         "co -0.5 -0.75 -1.27103528959282E-14 10 \"5",
         "z3",
         "pt 0 -2.5 1 270 2",
         "z3",
         "z3",
         "pt 0 2.5 1 90.0000000000001 4",
     }},
    {"RadiusEntityBoxIgnored",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 30 40\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.AsDimEntity.Checked = true;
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
         "0 0 30 40",
         "cn1",
         "cc0",
         "z3",
         "cr 13.7 19.1 5.99999999999999 8.00000000000001 \"50",
         "z3",
         "pt 30 40 1 53.130102354156 1",
     }},
    {"DiameterEntityBoxIgnored",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 0 0\nhp2 -30 40\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.AsDimEntity.Checked = true;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "30 -40 -30 40",
         "cn1",
         "cc0",
         "z3",
         "co -0.949999999999994 2.1 6.00000000000002 -7.99999999999999 \"100",
         "z3",
         "30 -40 27.6401678044336 -38.1476522980908",
         "z3",
         "30 -40 28.8824992209257 -37.2159037357217",
         "z3",
         "z3",
         "-30 40 -27.6401678044336 38.1476522980908",
         "z3",
         "-30 40 -28.8824992209257 37.2159037357217",
     }},
    {"RadiusCentreOnCircleRefused",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 5 5\nhp2 5 5\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {}},
    {"DiameterCentreOnCircleRefused",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 5 5\nhp2 5 5\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {}},
    {"RadiusThirdPointIgnored",
     TDimKind::Radius,
     "cn1\nhk 30\nhp1 0 0\nhp2 30 40\nhp3 900 -700\nhp4 -50 60\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 30 40",
         "cn1",
         "cc0",
         "z3",
         "cr 13.7 19.1 5.99999999999999 8.00000000000001 \"50",
         "z3",
         "30 40 28.8824992209257 37.2159037357217",
         "z3",
         "30 40 27.6401678044336 38.1476522980908",
     }},
    {"DiameterThirdPointIgnored",
     TDimKind::Diameter,
     "cn1\nhk 30\nhp1 0 0\nhp2 -30 40\nhp3 0 0\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "30 -40 -30 40",
         "cn1",
         "cc0",
         "z3",
         "co -0.949999999999994 2.1 6.00000000000002 -7.99999999999999 \"100",
         "z3",
         "30 -40 27.6401678044336 -38.1476522980908",
         "z3",
         "30 -40 28.8824992209257 -37.2159037357217",
         "z3",
         "z3",
         "-30 40 -27.6401678044336 38.1476522980908",
         "z3",
         "-30 40 -28.8824992209257 37.2159037357217",
     }},
    {"DiameterScaledMetres",
     TDimKind::Diameter,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 1000 2000\nhp2 3000 3500\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.Unit.ItemIndex = 1;
         f.AddUnit.Checked = true;
         f.Precision.ItemIndex = 2;
         f.StartMark.ItemIndex = 6;
         f.EndMark.ItemIndex = 6;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-1000 500 3000 3500",
         "cn1",
         "cc0",
         "z3",
         "co 895 1952.5 8 6 \"5ｍ",
         "z3",
         "pt -1000 500 1 216.869897645844 6",
         "z3",
         "z3",
         "pt 3000 3500 1 36.8698976458441 6",
     }},
    {"RadiusDefaultPrefix",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 30 40\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 30 40",
         "cn1",
         "cc0",
         "z3",
         "cr 13.25 18.5 5.99999999999999 8.00000000000001 \"R50",
         "z3",
         "30 40 28.8824992209257 37.2159037357217",
         "z3",
         "30 40 27.6401678044336 38.1476522980908",
     }},
    {"DiameterDefaultPrefix",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 0 0\nhp2 -30 40\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "30 -40 -30 40",
         "cn1",
         "cc0",
         "z3",
         "co -1.84999999999999 3.30000000000001 6.00000000000002 -7.99999999999999 \"φ100",
         "z3",
         "30 -40 27.6401678044336 -38.1476522980908",
         "z3",
         "30 -40 28.8824992209257 -37.2159037357217",
         "z3",
         "z3",
         "-30 40 -27.6401678044336 38.1476522980908",
         "z3",
         "-30 40 -28.8824992209257 37.2159037357217",
     }},
    {"RadiusColumnR300At100",
     TDimKind::Radius,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 2000 1000\nhp2 2180 1240\n",
     [](TDimState& f) { f.Prefix.Text = u"R"; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "2000 1000 2600 1800",
         "cn1",
         "cc0",
         "z3",
         "cr 2170 1310 5.99999999999999 8.00000000000001 \"R300",
         "z3",
         "2180 1240 2068.24992209257 961.59037357217",
         "z3",
         "2180 1240 1944.01678044336 1054.76522980908",
     }},
    {"RadiusColumnR300At100Dots",
     TDimKind::Radius,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 2000 1000\nhp2 2180 760\n",
     [](TDimState& f) {
         f.Prefix.Text = u"R";
         f.EndMark.ItemIndex = 7;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "2000 1000 2600 200",
         "cn1",
         "cc0",
         "z3",
         "cr 2250 750.000000000001 5.99999999999999 -8.00000000000001 \"R300",
         "z3",
         "pt 2180 760 1 306.869897645844 7",
     }},
    {"RadiusColumnR300At50ReadsBack",
     TDimKind::Radius,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 -180 -240\n",
     [](TDimState& f) { f.Prefix.Text = u"R"; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 -390.000000000001 -519.999999999999",
         "cn1",
         "cc0",
         "z3",
         "cr -395.000000000001 -484.999999999999 6.00000000000002 7.99999999999999 \"R300",
         "z3",
         "-180 -240 -124.124961046286 -100.795186786085",
         "z3",
         "-180 -240 -62.0083902216811 -147.382614904539",
     }},
    {"RadiusSmallerR100At50Reversed",
     TDimKind::Radius,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 0 100\n",
     [](TDimState& f) { f.Prefix.Text = u"R"; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 -4.44862351357487E-13 450",
         "cn1",
         "cc0",
         "z3",
         "cr -25.0000000000002 125 -1.27103528959282E-14 10 \"R100",
         "z3",
         "0 100 -1.47019513961341E-13 200",
         "z3",
         "0 100 -38.8228567653783 244.88887394336",
         "z3",
         "0 100 38.8228567653779 244.88887394336",
     }},
    {"RadiusSmallerR50At100ReversedDots",
     TDimKind::Radius,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 500 500\nhp2 450 500\n",
     [](TDimState& f) {
         f.Prefix.Text = u"R";
         f.EndMark.ItemIndex = 7;
         f.ReverseOverrun.Text = u"0";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "500 500 -100 499.999999999999",
         "cn1",
         "cc0",
         "z3",
         "cr -50.0000000000001 549.999999999999 10 2.97631445163403E-14 \"R50",
         "z3",
         "pt 450 500 1 1.70530256582424E-13 7",
     }},
    {"DiameterPipe600At100",
     TDimKind::Diameter,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 1000 500\nhp2 1000 800\n",
     [](TDimState& f) { f.Prefix.Text = u"φ"; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "1000 200 999.999999999999 1650",
         "cn1",
         "cc0",
         "z3",
         "co 949.999999999999 850 -1.27103528959282E-14 10 \"φ600",
         "z3",
         "1000 200 922.354286469244 489.777747886721",
         "z3",
         "1000 200 1077.64571353076 489.77774788672",
         "z3",
         "z3",
         "1000 800 1077.64571353076 510.22225211328",
         "z3",
         "1000 800 922.354286469244 510.222252113279",
     }},
    {"DiameterPipe600At100Leftward",
     TDimKind::Diameter,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 1000 500\nhp2 700 500\n",
     [](TDimState& f) { f.Prefix.Text = u"φ"; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "1300 500 -150 499.999999999998",
         "cn1",
         "cc0",
         "z3",
         "co -100 549.999999999998 10 2.97631445163403E-14 \"φ600",
         "z3",
         "1300 500 1010.22225211328 422.354286469244",
         "z3",
         "1300 500 1010.22225211328 577.645713530756",
         "z3",
         "z3",
         "700 500 989.77774788672 577.645713530757",
         "z3",
         "700 500 989.777747886721 422.354286469245",
     }},
    {"DiameterPipe600At50Dots",
     TDimKind::Diameter,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 212.132034355964 -212.132034355964\n",
     [](TDimState& f) {
         f.Prefix.Text = u"φ";
         f.StartMark.ItemIndex = 7;
         f.EndMark.ItemIndex = 7;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-212.132034355964 212.132034355964 212.132034355964 -212.132034355964",
         "cn1",
         "cc0",
         "z3",
         "co -114.904851942813 150.260191002142 7.07106781186547 -7.07106781186548 \"φ600",
         "z3",
         "pt -212.132034355964 212.132034355964 1 135 7",
         "z3",
         "z3",
         "pt 212.132034355964 -212.132034355964 1 315 7",
     }},
    {"DiameterPipe100At50DotsReversed",
     TDimKind::Diameter,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 -30 40\n",
     [](TDimState& f) {
         f.Prefix.Text = u"φ";
         f.StartMark.ItemIndex = 7;
         f.EndMark.ItemIndex = 3;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "30 -40 -285.000000000001 380",
         "cn1",
         "cc0",
         "z3",
         "co -250 375 6.00000000000002 -7.99999999999999 \"φ100",
         "z3",
         "30 -40 89.9999999999999 -120",
         "z3",
         "pt 30 -40 1 126.869897645844 7",
         "z3",
         "z3",
         "-30 40 -90.0000000000003 120",
         "z3",
         "pt -30 40 1 306.869897645844 3",
     }},
    {"DiameterSmallerAt100Reversed",
     TDimKind::Diameter,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 120 90\n",
     [](TDimState& f) {
         f.Prefix.Text = u"φ";
         f.TextGap.Text = u"1";
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-120 -90 880 660",
         "cn1",
         "cc0",
         "z3",
         "co 140 230 8 6 \"φ300",
         "z3",
         "-120 -90 -280 -210",
         "z3",
         "-120 -90 -305.234770190923 -325.983219556637",
         "z3",
         "-120 -90 -398.40962642783 -201.750077907427",
         "z3",
         "z3",
         "120 90 280 210",
         "z3",
         "120 90 305.234770190923 325.983219556637",
         "z3",
         "120 90 398.40962642783 201.750077907428",
     }},
    {"RadiusJustFits",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 4.4 0\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.Precision.ItemIndex = 0;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 4.4 0",
         "cn1",
         "cc0",
         "z3",
         "cr 1.45 0.5 10 0 \"4",
         "z3",
         "4.4 0 1.5022225211328 -0.776457135307561",
         "z3",
         "4.4 0 1.5022225211328 0.776457135307563",
     }},
    {"RadiusJustDoesNotFit",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 4.39 0\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.Precision.ItemIndex = 0;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 6.89 0",
         "cn1",
         "cc0",
         "z3",
         "cr 4.89 0.5 10 0 \"4",
         "z3",
         "4.39 0 1.49222252113279 -0.776457135307561",
         "z3",
         "4.39 0 1.4922225211328 0.776457135307563",
     }},
    {"RadiusDotJustFitsAt50",
     TDimKind::Radius,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 0 290\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.EndMark.ItemIndex = 7;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 0 290",
         "cn1",
         "cc0",
         "z3",
         "cr -25 32.5 -1.27103528959282E-14 10 \"290",
         "z3",
         "pt 0 290 1 90.0000000000001 7",
     }},
    {"RadiusDotJustDoesNotFitAt50",
     TDimKind::Radius,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 0 287\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.EndMark.ItemIndex = 7;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 -3.49534704638026E-13 562",
         "cn1",
         "cc0",
         "z3",
         "cr -25.0000000000002 312 -1.27103528959282E-14 10 \"287",
         "z3",
         "pt 0 287 1 90.0000000000001 7",
     }},
    {"DiameterJustFitsAt100",
     TDimKind::Diameter,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 590 0\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-590 0 590 0",
         "cn1",
         "cc0",
         "z3",
         "co -300 50 10 0 \"1180",
         "z3",
         "-590 0 -300.22225211328 77.6457135307571",
         "z3",
         "-590 0 -300.222252113279 -77.6457135307554",
         "z3",
         "z3",
         "590 0 300.222252113279 -77.6457135307561",
         "z3",
         "590 0 300.22225211328 77.6457135307563",
     }},
    {"RadiusExactlyFitsWithADot",
     TDimKind::Radius,
     "cn1\nhk 0\nhp1 0 0\nhp2 2.75 0\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.Precision.ItemIndex = 0;
         f.EndMark.ItemIndex = 7;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 0 2.75 0",
         "cn1",
         "cc0",
         "z3",
         "cr 0.625 0.5 10 0 \"3",
         "z3",
         "pt 2.75 0 1 0 7",
     }},
    {"DiameterExactlyFitsBetweenDots",
     TDimKind::Diameter,
     "cn1\nhk 0\nhp1 0 0\nhp2 0 2\n",
     [](TDimState& f) {
         f.Prefix.Text = u"";
         f.Precision.ItemIndex = 0;
         f.StartMark.ItemIndex = 7;
         f.EndMark.ItemIndex = 7;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "0 -2 0 2",
         "cn1",
         "cc0",
         "z3",
         "co -0.5 -0.75 -1.27103528959282E-14 10 \"4",
         "z3",
         "pt 0 -2 1 270 7",
         "z3",
         "z3",
         "pt 0 2 1 90.0000000000001 7",
     }},
    {"DiameterJustDoesNotFitAt100",
     TDimKind::Diameter,
     "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 589.5 0\n",
     [](TDimState& f) { f.Prefix.Text = u""; },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-589.5 0 1289.5 0",
         "cn1",
         "cc0",
         "z3",
         "co 639.5 50 10 0 \"1179",
         "z3",
         "-589.5 0 -299.72225211328 77.6457135307571",
         "z3",
         "-589.5 0 -299.722252113279 -77.6457135307554",
         "z3",
         "z3",
         "589.5 0 299.722252113279 -77.6457135307561",
         "z3",
         "589.5 0 299.72225211328 77.6457135307563",
     }},
};

TEST_F(DimensionTest, CircleCases) { RunKindCases(kCircleCases, std::size(kCircleCases)); }

// Circles from 0.5 mm to 15 mm on paper, in six directions, with line arrows and with dots,
// at 1:50 and 1:100: each value either stands on the line's middle, its run and the marks
// no longer than the line, or wholly outside the circle, its box at least the text gap (0.5
// mm) beyond it, the line drawn on under it.
TEST_F(DimensionTest, CircleValueOnItsLineOrWhollyOutside) {
    constexpr double kPiHere = 3.141592653589793;
    int outside = 0, inside = 0;
    for (TDimKind kind : {TDimKind::Radius, TDimKind::Diameter})
        for (double scale : {50.0, 100.0})
            for (int32_t mark : {0, 7})
                for (double paperRadius : {0.5, 2.0, 3.0, 5.0, 15.0})
                    for (int k = 0; k < 6; ++k) {
                        const double r = paperRadius * scale, phi = k * 60 + 7;
                        const double ux = std::cos(phi * kPiHere / 180), uy = std::sin(phi * kPiHere / 180);
                        std::ostringstream host;
                        host.precision(17);
                        host << "hs 1 1 " << scale << " 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 " << r * ux
                             << " " << r * uy << "\n";
                        SCOPED_TRACE(host.str() + (mark ? "dots" : "arrows"));
                        TDimRun run(host.str(), kind);
                        run.Form.StartMark.ItemIndex = run.Form.EndMark.ItemIndex = mark;
                        const TDimTextType type = ChooseTextType(1, *run.Form.JG);
                        const TDimSnapshot s = TakeDimSnapshot(run.Form, scale);
                        run.Confirm();
                        const std::vector<std::string> lines = run.Answer();
                        const std::string key = kind == TDimKind::Radius ? "cr " : "co ";
                        size_t at = 0;
                        while (at < lines.size() && lines[at].rfind(key, 0) != 0) ++at;
                        ASSERT_LT(at, lines.size());
                        double x = 0, y = 0, dx = 0, dy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                        std::istringstream(lines[at].substr(3)) >> x >> y >> dx >> dy;
                        std::istringstream(lines[at - 4]) >> x1 >> y1 >> x2 >> y2;  // the line before cn, cc, z3
                        const double len = kind == TDimKind::Radius ? r : 2 * r;
                        const double runLength =
                            TextRunLength(Utf8ToUtf16(lines[at].substr(lines[at].find('"') + 1)), type.W, type.D) *
                            scale;
                        const double marks = (kind == TDimKind::Radius ? 1 : 2) * EndExtent(mark, s, scale);
                        const double n = std::hypot(dx, dy), cx = dx / n, cy = dy / n;
                        const double gap = 0.5 * scale, h = type.H * scale, tol = 1e-9 * scale;
                        // (the points, written in decimal, leave a tie at the rounding's mercy)
                        if (std::fabs(runLength + marks - len) <= tol) continue;
                        if (runLength + marks < len) {
                            ++inside;
                            // The run's middle over the line's middle, the text gap off it.
                            const double mx = kind == TDimKind::Radius ? r * ux / 2 : 0;
                            const double my = kind == TDimKind::Radius ? r * uy / 2 : 0;
                            EXPECT_NEAR(x + cx * runLength / 2 + cy * gap, mx, tol);
                            EXPECT_NEAR(y + cy * runLength / 2 - cx * gap, my, tol);
                            EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), len, tol);
                            continue;
                        }
                        ++outside;
                        // The centre in the box's own frame, and the box's point nearest it.
                        const double along = -x * cx - y * cy, across = x * cy - y * cx;
                        const double nearAlong = std::clamp(along, 0.0, runLength);
                        const double nearAcross = std::clamp(across, 0.0, h);
                        EXPECT_GE(std::hypot(along - nearAlong, across - nearAcross), r + gap - tol);
                        EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), len + 2 * gap + runLength, tol) << "the leader";
                    }
    EXPECT_GT(outside, 0);
    EXPECT_GT(inside, 0);
}

}  // namespace

namespace {

// A circle needs its centre and a point on it: without either the host's file does not say
// which circle, and measuring from (0, 0) would draw a dimension nobody indicated.
TEST_F(DimensionTest, CircleWithoutItsTwoPointsIsRefused) {
    const struct {
        const char* name;
        TDimKind kind;
        const char* points;
    } rows[] = {
        {"radius, centre only", TDimKind::Radius, "hp1 500 500\n"},
        {"radius, point on the circle only", TDimKind::Radius, "hp2 500 500\n"},
        {"radius, no point", TDimKind::Radius, ""},
        {"diameter, centre only", TDimKind::Diameter, "hp1 500 500\n"},
        {"diameter, point on the circle only", TDimKind::Diameter, "hp2 30 40\n"},
        {"diameter, point 3 in place of point 2", TDimKind::Diameter, "hp1 0 0\nhp3 30 40\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TDimRun run(std::string("cn1\nhk 0\n") + r.points, r.kind);
        const std::string before = ReadBytes(run.Dir.File("JWC_TEMP.TXT"));
        run.Window.Log.clear();
        run.Confirm();
        const std::vector<std::u16string> want = {u"close", u"question " + std::u16string(kMissingPointsMessage)};
        EXPECT_EQ(run.Window.Log, want);
        EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), before);
    }
}

}  // namespace

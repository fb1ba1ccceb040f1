// The dialog's controls, one row each: fixed id, kind, place, caption or items, the
// field of TDimState it shows, its line in the settings file (or in NAME.pre) and its
// design default.
// The id enum, the window's controls, the copies between window and state, the
// defaults and the settings file are all driven by this one table. Rows are in tab
// order within each panel. Ids never change: the end-to-end scripts find controls by them.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "DimKind.h"
#include "DimState.h"

// ROW(name, id, row fields...): the row fields are TControlDef's, after Id, by name.
// Places are at 96 dpi inside the panel; a label's width and height follow its text.
#define DIM_CONTROLS(ROW)                                                                                           \
    ROW(StartMarkLabel, 206, .Kind = K::Label, .X = 8, .Y = 8, .Caption = u"始点")                                  \
    ROW(EndMarkLabel, 207, .Kind = K::Label, .X = 8, .Y = 32, .Caption = u"終点")                                   \
    ROW(ArrowHeading, 215, .Kind = K::Label, .X = 8, .Y = 52, .Caption = u"（線矢印）", .Gothic = true)             \
    ROW(ArrowLengthLabel, 217, .Kind = K::Label, .X = 8, .Y = 69, .Caption = u"長さ")                               \
    ROW(ArrowLengthUnit, 218, .Kind = K::Label, .X = 84, .Y = 69, .Caption = u"図寸mm")                             \
    ROW(ArrowAngleLabel, 216, .Kind = K::Label, .X = 8, .Y = 92, .Caption = u"角度")                                \
    ROW(ArrowAngleUnit, 219, .Kind = K::Label, .X = 84, .Y = 90, .Caption = u"°")                                   \
    ROW(MarkScaleLabel, 201, .Kind = K::Label, .X = 8, .Y = 116, .Caption = u"端点倍率")                            \
    ROW(MarkScaleNote, 220, .Kind = K::Label, .X = 135, .Y = 116, .Caption = u"（点マーカ\u3000線矢印を除く）")     \
    ROW(TextTypeLabel, 202, .Kind = K::Label, .X = 136, .Y = 8, .Caption = u"寸法値の文字種")                       \
    ROW(PrefixLabel, 211, .Kind = K::Label, .X = 136, .Y = 60, .Caption = u"接頭文字")                              \
    ROW(SuffixLabel, 212, .Kind = K::Label, .X = 136, .Y = 84, .Caption = u"接尾文字")                              \
    ROW(PrecisionLabel, 213, .Kind = K::Label, .X = 8, .Y = 140, .Caption = u"寸法値の精度")                        \
    ROW(RoundingLabel, 221, .Kind = K::Label, .X = 8, .Y = 164, .Caption = u"寸法値の丸め")                         \
    ROW(TextGapLabel, 203, .Kind = K::Label, .X = 8, .Y = 256, .Caption = u"寸法値と寸法線との距離")                \
    ROW(TextGapUnit, 204, .Kind = K::Label, .X = 264, .Y = 256, .Caption = u"図寸mm")                               \
    ROW(ExtGapLabel, 205, .Kind = K::Label, .X = 8, .Y = 280, .Caption = u"計測点と寸法補助線の距離")               \
    ROW(ExtGapUnit, 208, .Kind = K::Label, .X = 264, .Y = 280, .Caption = u"図寸mm")                                \
    ROW(ExtOverLabel, 209, .Kind = K::Label, .X = 8, .Y = 304, .Caption = u"寸法補助線のはみ出し距離")              \
    ROW(ExtOverUnit, 210, .Kind = K::Label, .X = 264, .Y = 304, .Caption = u"図寸mm")                               \
    ROW(ReverseOverrunLabel, 214, .Kind = K::Label, .X = 8, .Y = 328, .Caption = u"逆矢印の寸法はみだし距離")       \
    ROW(ReverseOverrunUnit, 222, .Kind = K::Label, .X = 264, .Y = 328, .Caption = u"図寸mm")                        \
    ROW(StartMark, 100, .Kind = K::Combo, .X = 48, .Y = 4, .W = 81, .H = 24, .Field = &TDimState::StartMark,        \
        .SettingsLine = 3, .Items = kEndMarkItems, .Index = 0, .ImeOff = true)                                      \
    ROW(EndMark, 101, .Kind = K::Combo, .X = 48, .Y = 28, .W = 81, .H = 24, .Field = &TDimState::EndMark,           \
        .SettingsLine = 4, .Items = kEndMarkItems, .Index = 0, .ImeOff = true)                                      \
    ROW(TextType, 102, .Kind = K::Combo, .X = 136, .Y = 28, .W = 169, .H = 24, .Field = &TDimState::TextType,       \
        .SettingsLine = 5, .Index = -1, .ImeOff = true) /* filled from the host's file */                           \
    ROW(MarkScale, 105, .Kind = K::Edit, .X = 72, .Y = 112, .W = 57, .H = 24, .Field = &TDimState::MarkScale,       \
        .SettingsLine = 8, .Text = u"1", .MaxLength = 16, .ImeOff = true)                                           \
    ROW(Prefix, 106, .Kind = K::Edit, .X = 200, .Y = 56, .W = 105, .H = 24, .Field = &TDimState::Prefix,            \
        .SettingsLine = 9, .MaxLength = 32)                                                                         \
    ROW(Suffix, 107, .Kind = K::Edit, .X = 200, .Y = 80, .W = 105, .H = 24, .Field = &TDimState::Suffix,            \
        .SettingsLine = 10, .MaxLength = 32)                                                                        \
    ROW(TextGap, 108, .Kind = K::Edit, .X = 200, .Y = 252, .W = 57, .H = 24, .Field = &TDimState::TextGap,          \
        .SettingsLine = 11, .Text = u"0.5", .MaxLength = 16, .ImeOff = true)                                        \
    ROW(Precision, 103, .Kind = K::Combo, .X = 200, .Y = 136, .W = 105, .H = 24, .Field = &TDimState::Precision,    \
        .SettingsLine = 6, .Items = kPrecisionItems, .Index = 3, .ImeOff = true)                                    \
    ROW(ArrowLength, 111, .Kind = K::Edit, .X = 48, .Y = 64, .W = 33, .H = 24, .Field = &TDimState::ArrowLength,    \
        .SettingsLine = 14, .Text = u"3", .MaxLength = 8, .ImeOff = true)                                           \
    ROW(ArrowAngle, 112, .Kind = K::Edit, .X = 48, .Y = 88, .W = 33, .H = 24, .Field = &TDimState::ArrowAngle,      \
        .SettingsLine = 15, .Text = u"15", .MaxLength = 8, .ImeOff = true)                                          \
    ROW(GroupThousands, 114, .Kind = K::Check, .X = 8, .Y = 232, .W = 145, .H = 17, .Caption = u"３桁毎カンマ付加", \
        .Field = &TDimState::GroupThousands, .SettingsLine = 19)                                                    \
    ROW(AddUnit, 115, .Kind = K::Check, .X = 152, .Y = 232, .W = 105, .H = 17, .Caption = u"単位の付加",            \
        .Field = &TDimState::AddUnit, .SettingsLine = 20)                                                           \
    ROW(Rounding, 104, .Kind = K::Combo, .X = 200, .Y = 160, .W = 105, .H = 24, .Field = &TDimState::Rounding,      \
        .SettingsLine = 7, .Items = kRoundingItems, .Index = 2, .ImeOff = true)                                     \
    /* A radio group: its buttons, captioned with the group's items, then its frame. The */                         \
    /* frame lies below the buttons and ends their arrow-key group. */                                              \
    ROW(ZeroShowNo, 150, .Kind = K::Radio, .X = 16, .Y = 201, .W = 67, .H = 20, .Caption = u"無",                   \
        .Field = &TDimState::ZeroShow)                                                                              \
    ROW(ZeroShowYes, 151, .Kind = K::Radio, .X = 83, .Y = 201, .W = 67, .H = 20, .Caption = u"有",                  \
        .Field = &TDimState::ZeroShow)                                                                              \
    ROW(ZeroShow, 160, .Kind = K::Group, .X = 8, .Y = 184, .W = 145, .H = 41, .Caption = u"小数点以下の０表示",     \
        .Field = &TDimState::ZeroShow, .SettingsLine = 17, .Index = 0)                                              \
    ROW(UnitMm, 152, .Kind = K::Radio, .X = 168, .Y = 201, .W = 67, .H = 20, .Caption = u"mm",                      \
        .Field = &TDimState::Unit)                                                                                  \
    ROW(UnitM, 153, .Kind = K::Radio, .X = 235, .Y = 201, .W = 67, .H = 20, .Caption = u"ｍ",                       \
        .Field = &TDimState::Unit)                                                                                  \
    ROW(Unit, 161, .Kind = K::Group, .X = 160, .Y = 184, .W = 145, .H = 41, .Caption = u"寸法値の単位",             \
        .Field = &TDimState::Unit, .SettingsLine = 18, .Index = 0)                                                  \
    ROW(FullWidth, 116, .Kind = K::Check, .X = 256, .Y = 232, .W = 129, .H = 17, .Caption = u"寸法値を全角化",      \
        .Field = &TDimState::FullWidth, .SettingsLine = 21)                                                         \
    ROW(AsDimEntity, 117, .Kind = K::Check, .X = 384, .Y = 232, .W = 105, .H = 17, .Caption = u"寸法図形化",        \
        .Field = &TDimState::AsDimEntity, .SettingsLine = 22)                                                       \
    ROW(ExtGap, 109, .Kind = K::Edit, .X = 200, .Y = 276, .W = 57, .H = 24, .Field = &TDimState::ExtGap,            \
        .SettingsLine = 12, .Text = u"2", .MaxLength = 16, .ImeOff = true)                                          \
    ROW(ExtOver, 110, .Kind = K::Edit, .X = 200, .Y = 300, .W = 57, .H = 24, .Field = &TDimState::ExtOver,          \
        .SettingsLine = 13, .Text = u"2", .MaxLength = 16, .ImeOff = true)                                          \
    ROW(ReverseOverrun, 113, .Kind = K::Edit, .X = 200, .Y = 324, .W = 57, .H = 24,                                 \
        .Field = &TDimState::ReverseOverrun, .SettingsLine = 16, .Text = u"2", .MaxLength = 16, .ImeOff = true)     \
    ROW(CautionNote, 122, .Kind = K::Memo, .X = 312, .Y = 0, .W = 177, .H = 225, .Caption = kCautionNote)           \
    ROW(StatusLine, 299, .Kind = K::Status, .X = 0, .Y = 350, .W = 494, .H = 16, .Caption = u"LabelM")              \
    ROW(OkButton, 1, .Kind = K::Button, .Panel = 2, .X = 4, .Y = 4, .W = 85, .H = 35, .Caption = u"ＯＫ (&Y)")      \
    ROW(CancelButton, 2, .Kind = K::Button, .Panel = 2, .X = 100, .Y = 4, .W = 130, .H = 35,                        \
        .Caption = u"キャンセル (&N)")                                                                              \
    /* In the free right part of the button bar, after Cancel: opens and closes the preview. */                     \
    ROW(PreviewButton, 310, .Kind = K::Button, .Panel = 2, .X = 360, .Y = 4, .W = 130, .H = 35,                     \
        .Caption = u"プレビュー (&P) >>")                                                                           \
    /* The linear commands' own options, in a strip of their own above the button bar. */                           \
    ROW(OverallDistanceUnit, 223, .Kind = K::Label, .Panel = 3, .X = 152, .Y = 8, .Caption = u"図寸mm")             \
    ROW(OverallRow, 118, .Kind = K::Check, .Panel = 3, .X = 8, .Y = 8, .W = 81, .H = 17, .Caption = u"全体寸法",    \
        .Field = &TDimState::OverallRow, .PreLine = 2)                                                              \
    ROW(OverallDistance, 119, .Kind = K::Edit, .Panel = 3, .X = 88, .Y = 4, .W = 57, .H = 24,                       \
        .Field = &TDimState::OverallDistance, .PreLine = 3, .Text = u"8", .MaxLength = 16, .ImeOff = true)          \
    ROW(RaiseNarrowTexts, 120, .Kind = K::Check, .Panel = 3, .X = 256, .Y = 8, .W = 201, .H = 17,                   \
        .Caption = u"狭い区間の寸法値を上げる", .Field = &TDimState::RaiseNarrowTexts, .PreLine = 4)

// The panels the controls stand on, top to bottom: PANEL(name, id, number, h), number the
// controls' TControlDef::Panel, h the height at 96 dpi. Each is as wide as the dialog's
// client area and starts where the one the kind shows above it ends; the strip of the
// linear commands' own options shows for a linear kind only (PanelShown).
#define DIM_PANELS(PANEL)                \
    PANEL(SettingsPanel, 301, 1, 366)    \
    PANEL(LinearOptionStrip, 303, 3, 32) \
    PANEL(ButtonBar, 302, 2, 41)

// Enter and Esc reach OK and Cancel as IDOK (1) and IDCANCEL (2).
enum class TControlId : int32_t {
#define DIM_CONTROL_ID(name, id, ...) name = id,
    DIM_CONTROLS(DIM_CONTROL_ID)
#undef DIM_CONTROL_ID
};

enum class TControlKind { Label, Status, Combo, Edit, Check, Radio, Group, Button, Memo };

using TStateField = std::variant<std::monostate, TComboBox TDimState::*, TEdit TDimState::*, TCheckBox TDimState::*,
                                 TRadioGroup TDimState::*>;

struct TControlDef {
    TControlId Id;
    TControlKind Kind;
    int Panel = 1;                             // 1 the settings, 2 the button bar, 3 the linear options
    int X = 0, Y = 0, W = 0, H = 0;            // in the panel at 96 dpi
    const char16_t* Caption = u"";             // a kind may have its own (ControlCaption)
    TStateField Field{};                       // what the control shows; a radio button its group
    int SettingsLine = 0;                      // its line in the settings file, 0 none
    int PreLine = 0;                           // its line in NAME.pre, 0 none
    std::span<const char16_t* const> Items{};  // a combo box's items
    int Index = 0;                             // the default selection of a combo box or radio group
    const char16_t* Text = u"";                // an edit's default text
    int MaxLength = 0;                         // an edit's typing limit
    bool Gothic = false;                       // the small heading font
    bool ImeOff = false;                       // direct half-width typing only
};

// Every control, in creation and tab order.
std::span<const TControlDef> DimControls();
// The row of a control; every id has one.
const TControlDef& ControlDef(TControlId id);
// The radio buttons of a group, in order.
std::vector<const TControlDef*> GroupButtons(TRadioGroup TDimState::*group);
// The control that shows a field of TDimState (a radio group's frame).
TControlId ControlOf(TStateField field);
// False for a control that does nothing for this kind of dimension (its row of the table
// of kinds says so): the window shows it disabled, and OK never refuses it.
bool ControlInUse(TControlId id, TDimKind kind);
// A control's caption (a radio button's item) for this kind: the kind's own, else the table's.
const char16_t* ControlCaption(TControlId id, TDimKind kind);
// The kind's own values for a first run, over the design defaults (a radius's "R" prefix).
void ApplyFirstRun(TDimState& state, TDimKind kind);
// One setting's value (not a list's items) from one state to another; true when it changed.
bool CopySetting(const TStateField& field, const TDimState& from, TDimState& to);
// False for a control the window leaves out for this kind of dimension: the linear
// commands' own options (panel 3) for a kind of another geometry (radius, diameter).
bool ControlShown(TControlId id, TDimKind kind);
bool PanelShown(int panel, TDimKind kind);
// The number of settings lines the table covers, from its first (3) to its last.
constexpr int kFirstControlLine = 3, kLastControlLine = 22;

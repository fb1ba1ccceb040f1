// The dialog's settings as plain values: what every control of the dialog holds. The
// dialog, its settings file, its checks and the construction's snapshot all read these
// fields by the same names; DimControls.h says which control shows each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TComboBox {
    std::vector<std::u16string> Items;
    int32_t ItemIndex = -1;  // -1: no selection
};

struct TEdit {
    std::u16string Text;
    int32_t MaxLength = 0;  // most characters the user may type
};

struct TCheckBox {
    bool Checked = false;
};

struct TRadioGroup {
    std::vector<std::u16string> Items;
    int32_t ItemIndex = -1;
};

// Where the window opens when no settings file says otherwise.
constexpr int32_t kDefaultWindowPlace = 50;

struct TDimState {
    // Every control at its design default (DimControls.cpp).
    TDimState();

    TComboBox StartMark;       // end mark at the first measured point: 0 line arrow, 1..11 point marker
    TComboBox EndMark;         // the same at the second one
    TComboBox TextType;        // 0 the host's current text type, 1..10 a numbered one
    TComboBox Precision;       // decimals of the value: 0..8
    TComboBox Rounding;        // 0 down, 1 up, 2 half up
    TEdit MarkScale;           // magnification of the point markers
    TEdit Prefix, Suffix;      // texts around the value
    TEdit TextGap;             // the value text's distance from the dimension line, paper mm
    TEdit ExtGap;              // gap between a measured point and its extension line, paper mm
    TEdit ExtOver;             // how far the extension lines run past the dimension line, paper mm
    TEdit ArrowLength;         // line arrows: length in paper mm
    TEdit ArrowAngle;          // line arrows: half the opening angle, degrees
    TEdit ReverseOverrun;      // reversed ends: the dimension line's run beyond them, paper mm
    TCheckBox GroupThousands;  // a comma every three digits
    TCheckBox AddUnit;         // "mm" or "ｍ" after the value
    TCheckBox FullWidth;       // the value in full-width digits
    TCheckBox AsDimEntity;     // one dimension entity instead of a line and a text
    TRadioGroup ZeroShow;      // 0 drop trailing zeros of the fraction, 1 keep them
    TRadioGroup Unit;          // 0 mm, 1 m
    // The linear commands' own options, kept in NAME.pre (the settings file keeps its lines).
    TCheckBox OverallRow;        // one more dimension over the whole chain, in a row of its own
    TEdit OverallDistance;       // that row's distance from the chain's, paper mm; empty: the default
    TCheckBox RaiseNarrowTexts;  // a value text longer than its span's room goes up into a row above
    int32_t Left = kDefaultWindowPlace, Top = kDefaultWindowPlace;  // the window's place on the screen
};

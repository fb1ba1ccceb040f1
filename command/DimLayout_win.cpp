// The dialog's controls as Win32 windows, made from the control table. The layout is
// drawn for 96 dpi and scaled by the dpi of the window's monitor.
#include "DimLayout_win.h"

#include <commctrl.h>
#include <imm.h>

#include "CommonControls_win.h"
#include "WinUtil_win.h"

namespace {

using K = TControlKind;

constexpr wchar_t kPanelClass[] = L"TPanel";

// The panels of the table, made in its order, which is also the order the Tab key
// visits them in.
struct TPanelDef {
    int panel, id, h;
};
#define DIM_PANEL_ROW(name, id, panel, h) TPanelDef{panel, id, h},
const TPanelDef kPanels[] = {DIM_PANELS(DIM_PANEL_ROW)};
#undef DIM_PANEL_ROW

// Where a panel begins at 96 dpi: below those the kind shows above it.
int PanelTop(const TPanelDef& panel, TDimKind kind) {
    int y = 0;
    for (const TPanelDef* p = kPanels; p != &panel; ++p)
        if (PanelShown(p->panel, kind)) y += p->h;
    return y;
}

// A multi-line edit asks for every key; the caution note must not, so that Enter
// and Esc still reach the buttons when the user has clicked into it.
LRESULT CALLBACK NoteProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == WM_GETDLGCODE)
        return DefSubclass(h, msg, wp, lp) & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
    return DefSubclass(h, msg, wp, lp);
}

// A control character typed into a one-line field would go raw into the settings file
// and the answer: it inserts nothing. The editing keys (Backspace, Ctrl+A, C, V, X, Z)
// still reach the edit; what a paste brings in is blanked by the dialog (EN_CHANGE).
LRESULT CALLBACK FieldProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == WM_CHAR && (wp < 0x20 || (wp >= 0x7F && wp <= 0x9F))) {
        switch (wp) {
            case VK_BACK:
            case 0x01:  // Ctrl+A
            case 0x03:  // Ctrl+C
            case 0x16:  // Ctrl+V
            case 0x18:  // Ctrl+X
            case 0x1A:  // Ctrl+Z
                break;
            default: return 0;
        }
    }
    return DefSubclass(h, msg, wp, lp);
}

// A group frame paints only its lines and caption; its inside is left to whatever
// lies below, which the panel (clipping its children) does not paint.
LRESULT CALLBACK GroupProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == WM_ERASEBKGND) {
        RECT rc;
        GetClientRect(h, &rc);
        FillRect(reinterpret_cast<HDC>(wp), &rc, DialogBrush());
        return 1;
    }
    return DefSubclass(h, msg, wp, lp);
}

// The panels only group controls: what their controls report goes to the dialog.
LRESULT CALLBACK PanelProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_DRAWITEM:
        case WM_MEASUREITEM: return SendMessageW(GetParent(h), msg, wp, lp);
        default: return DefWindowProcW(h, msg, wp, lp);
    }
}

// The window class, style and extended style of each kind of control. Every control
// that takes the focus starts a group, so that the arrow keys stay inside it; a radio
// group's first button starts its group.
struct TClassStyle {
    const wchar_t* cls;
    DWORD style, exStyle;
};
TClassStyle ClassStyleOf(const TControlDef& d, bool firstOfGroup) {
    constexpr DWORD base = WS_CHILD | WS_VISIBLE;
    switch (d.Kind) {
        case K::Label: return {L"STATIC", base | SS_LEFT | SS_NOPREFIX, 0};
        case K::Status: return {L"STATIC", base | SS_CENTER | SS_NOPREFIX, 0};
        case K::Combo: return {WC_COMBOBOXW, base | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 0};
        case K::Edit: return {WC_EDITW, base | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE};
        case K::Check: return {WC_BUTTONW, base | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 0};
        case K::Radio: return {WC_BUTTONW, base | BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP | WS_TABSTOP : 0), 0};
        case K::Group: return {WC_BUTTONW, base | BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS, 0};
        case K::Button:
            return {WC_BUTTONW,
                    base | WS_TABSTOP | WS_GROUP | (d.Id == TControlId::OkButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                    0};
        case K::Memo:
            return {WC_EDITW,
                    base | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_GROUP,
                    WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", base, 0};
}

}  // namespace

HBRUSH DialogBrush() {
    static const HBRUSH brush = CreateSolidBrush(kDialogColor);
    return brush;
}

HBRUSH NoteBrush() {
    static const HBRUSH brush = CreateSolidBrush(kNoteColor);
    return brush;
}

int ClientHeight(TDimKind kind) {
    int h = 0;
    for (const TPanelDef& p : kPanels)
        if (PanelShown(p.panel, kind)) h += p.h;
    return h;
}

SIZE FrameSize(UINT dpi, int paneWidth, TDimKind kind) {
    using Fn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const Fn adjustForDpi = User32Proc<Fn>("AdjustWindowRectExForDpi");
    const int width = kClientWidth + paneWidth;
    RECT rc{0, 0, MulDiv(width, static_cast<int>(dpi), 96), MulDiv(ClientHeight(kind), static_cast<int>(dpi), 96)};
    if (!adjustForDpi || !adjustForDpi(&rc, kDialogStyle, FALSE, kDialogExStyle, dpi))
        AdjustWindowRectEx(&rc, kDialogStyle, FALSE, kDialogExStyle);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

TDimLayout::~TDimLayout() {
    if (Font) DeleteObject(Font);
    if (HeadingFont) DeleteObject(HeadingFont);
}

bool TDimLayout::RegisterPanelClass(HINSTANCE instance) {
    return RegisterWindowClass(instance, kPanelClass, PanelProc, DialogBrush());
}

HWND TDimLayout::Item(TControlId id) const {
    for (const TPlaced& p : Placed)
        if (p.Def->Id == id) return p.Hwnd;
    return nullptr;
}

const TControlDef* TDimLayout::DefOf(HWND h) const {
    for (const TPlaced& p : Placed)
        if (p.Hwnd == h) return p.Def;
    return nullptr;
}

// The two fonts at the current dpi; the ones they replace are deleted by the caller
// once no control uses them.
void TDimLayout::CreateFonts() {
    Font = CreateUiFont(Dpi);
    HeadingFont = CreateHeadingFont(Dpi);
}

const wchar_t* TDimLayout::TextOf(const TControlDef& d) const { return W(ControlCaption(d.Id, Kind)); }

// Where a control sits in its panel at the current dpi (left, top, width, height): a
// label is sized to its text, as a label is; a combo box's window is as high as its
// dropped-down list, its closed field as the design says (PlaceCombo).
RECT TDimLayout::PlaceOf(const TControlDef& d, HDC dc) const {
    int w = Scale(d.W), h = Scale(d.H);
    if (d.Kind == K::Label) {
        HGDIOBJ old = SelectObject(dc, FontOf(d));
        SIZE ext{};
        const wchar_t* text = TextOf(d);
        GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &ext);
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        SelectObject(dc, old);
        w = ext.cx;
        h = tm.tmHeight;
    }
    if (d.Kind == K::Combo) h += Scale(16) * 13;
    return {Scale(d.X), Scale(d.Y), w, h};
}

// Places a combo box whose font is set; the field height as set and as read back may
// differ by a fixed amount (Wine), so the value set is corrected by what the window
// measures. Every combo box has the same font and height: the value found for the
// first one serves the others at once, each correction being a resize of two windows.
void TDimLayout::PlaceCombo(HWND combo, const TControlDef& d, HDC dc) {
    const RECT at = PlaceOf(d, dc);
    SetWindowPos(combo, nullptr, at.left, at.top, at.right, at.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    const int h = Scale(d.H);
    LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (field != CB_ERR && FittedHeight == h && FittedField != field) {
        field = FittedField;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
    for (int round = 0; round < 4 && field != CB_ERR; ++round) {
        RECT rc;
        GetWindowRect(combo, &rc);
        const int diff = h - (rc.bottom - rc.top);
        if (diff == 0 || field + diff <= 0) break;
        field += diff;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
    FittedHeight = h;
    FittedField = field;
}

// Each control is made at its place and in its font: under Wine every later move or
// resize of a window costs a round trip, and fifty of them delay the first showing. A
// combo box sizes its dropped-down list by the field its font gives: it is made empty
// and placed once its font is set, as on a dpi change.
HWND TDimLayout::CreateControl(const TControlDef& d, HDC dc) {
    const bool firstOfGroup = d.Kind == K::Radio && GroupButtons(std::get<TRadioGroup TDimState::*>(d.Field))[0] == &d;
    const TClassStyle cs = ClassStyleOf(d, firstOfGroup);
    const bool combo = d.Kind == K::Combo;
    const RECT at = combo ? RECT{} : PlaceOf(d, dc);
    HWND h =
        CreateWindowExW(cs.exStyle, cs.cls, TextOf(d), cs.style, at.left, at.top, at.right, at.bottom,
                        Panels[d.Panel - 1], reinterpret_cast<HMENU>(static_cast<INT_PTR>(d.Id)), Instance, nullptr);
    if (!h) return nullptr;
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(d)), FALSE);
    if (combo) PlaceCombo(h, d, dc);
    if (d.ImeOff) ImmAssociateContextEx(h, nullptr, 0);
    if (d.Kind == K::Edit) SubclassWindow(h, FieldProc, 1, 0);
    if (d.Kind == K::Memo) SubclassWindow(h, NoteProc, 1, 0);
    if (d.Kind == K::Group) SubclassWindow(h, GroupProc, 1, 0);
    return h;
}

void TDimLayout::PlacePanels() {
    for (const TPanelDef& p : kPanels)
        if (HWND h = Panels[p.panel - 1])
            SetWindowPos(h, nullptr, 0, Scale(PanelTop(p, Kind)), Scale(kClientWidth), Scale(p.h),
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

void TDimLayout::Create(HWND parent, HINSTANCE instance, UINT dpi, TDimKind kind) {
    Parent = parent;
    Instance = instance;
    Dpi = dpi;
    Kind = kind;
    CreateFonts();
    for (const TPanelDef& p : kPanels)
        if (PanelShown(p.panel, Kind))
            Panels[p.panel - 1] = CreateWindowExW(
                WS_EX_CONTROLPARENT, kPanelClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP,
                0, Scale(PanelTop(p, Kind)), Scale(kClientWidth), Scale(p.h), Parent,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(p.id)), Instance, nullptr);
    HDC dc = GetDC(Parent);
    for (const TControlDef& d : DimControls()) {
        if (!PanelShown(d.Panel, Kind)) continue;
        if (HWND h = CreateControl(d, dc)) Placed.push_back({h, &d});
    }
    ReleaseDC(Parent, dc);
}

void TDimLayout::Rescale(UINT dpi) {
    Dpi = dpi;
    HFONT oldFont = Font, oldHeading = HeadingFont;
    CreateFonts();
    FittedHeight = 0;
    PlacePanels();
    HDC dc = GetDC(Parent);
    for (const TPlaced& p : Placed) {
        SendMessageW(p.Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(*p.Def)), FALSE);
        if (p.Def->Kind == K::Combo) {
            PlaceCombo(p.Hwnd, *p.Def, dc);
            continue;
        }
        const RECT at = PlaceOf(*p.Def, dc);
        SetWindowPos(p.Hwnd, nullptr, at.left, at.top, at.right, at.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ReleaseDC(Parent, dc);
    if (oldFont) DeleteObject(oldFont);
    if (oldHeading) DeleteObject(oldHeading);
}

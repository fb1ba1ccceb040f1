// Form1 as a native Win32 window. TForm1 keeps the state and the logic; this file
// creates the controls, copies their state into TForm1 before it acts and back after
// it has restored the settings, shows the message boxes and repaints the status line.
// The layout is drawn for 96 dpi and scaled by the dpi of the window's monitor.
#include "Unit1_win.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "MyFunc.h"
#include "Preview_win.h"
#include "Unit1.h"

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr COLORREF kFormColor = RGB(192, 220, 192);
constexpr COLORREF kMemoColor = RGB(187, 235, 244);
constexpr int kClientWidth = 494;
constexpr int kClientHeight = 407;
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
constexpr int kIconId = 1;

// Control ids. Enter and Esc reach the buttons through IDOK and IDCANCEL.
constexpr int kIdControlBase = 100;  // + TControlId
constexpr int kIdRadioBase = 150;    // + group * 2 + button
constexpr int kIdGroupBase = 160;    // + group
constexpr int kIdLabelBase = 200;    // + label number
constexpr int kIdLabelM = 299;
constexpr int kIdPanel1 = 301;
constexpr int kIdPanel2 = 302;
constexpr int kIdPreview = 310;

enum class TKind { Label, Status, Combo, Edit, Check, Radio, Group, Button, Memo };

// One control: where it sits at 96 dpi inside its panel (width 0: as wide as its
// text), its caption, and which TForm1 control it mirrors.
struct TDef {
    int panel;
    TKind kind;
    int id;
    int x, y, w, h;
    const wchar_t* text;
    bool gothic;  // the small heading font
    bool imeOff;  // direct half-width typing only
};

int IdOf(TControlId c) { return kIdControlBase + static_cast<int>(c); }

// In tab order within each panel; labels take no focus and come first.
const TDef kDefs[] = {
    {1, TKind::Label, kIdLabelBase + 6, 8, 8, 0, 0, L"始点", false, false},
    {1, TKind::Label, kIdLabelBase + 7, 8, 32, 0, 0, L"終点", false, false},
    {1, TKind::Label, kIdLabelBase + 15, 8, 52, 0, 0, L"（線矢印）", true, false},
    {1, TKind::Label, kIdLabelBase + 17, 8, 69, 0, 0, L"長さ", false, false},
    {1, TKind::Label, kIdLabelBase + 18, 84, 69, 0, 0, L"図寸mm", false, false},
    {1, TKind::Label, kIdLabelBase + 16, 8, 92, 0, 0, L"角度", false, false},
    {1, TKind::Label, kIdLabelBase + 19, 84, 90, 0, 0, L"°", false, false},
    {1, TKind::Label, kIdLabelBase + 1, 8, 116, 0, 0, L"端点倍率", false, false},
    {1, TKind::Label, kIdLabelBase + 20, 135, 116, 0, 0, L"（点マーカ\u3000線矢印を除く）", false, false},
    {1, TKind::Label, kIdLabelBase + 2, 136, 8, 0, 0, L"寸法値の文字種", false, false},
    {1, TKind::Label, kIdLabelBase + 11, 136, 60, 0, 0, L"接頭文字", false, false},
    {1, TKind::Label, kIdLabelBase + 12, 136, 84, 0, 0, L"接尾文字", false, false},
    {1, TKind::Label, kIdLabelBase + 13, 8, 140, 0, 0, L"寸法値の精度", false, false},
    {1, TKind::Label, kIdLabelBase + 21, 8, 164, 0, 0, L"寸法値の丸め", false, false},
    {1, TKind::Label, kIdLabelBase + 3, 8, 256, 0, 0, nullptr, false, false},  // TextGapCaption of the command
    {1, TKind::Label, kIdLabelBase + 4, 264, 256, 0, 0, L"図寸mm", false, false},
    {1, TKind::Label, kIdLabelBase + 5, 8, 280, 0, 0, L"計測点と寸法補助線の距離", false, false},
    {1, TKind::Label, kIdLabelBase + 8, 264, 280, 0, 0, L"図寸mm", false, false},
    {1, TKind::Label, kIdLabelBase + 9, 8, 304, 0, 0, L"寸法補助線のはみ出し距離", false, false},
    {1, TKind::Label, kIdLabelBase + 10, 264, 304, 0, 0, L"図寸mm", false, false},
    {1, TKind::Label, kIdLabelBase + 14, 8, 328, 0, 0, L"逆矢印の寸法はみだし距離", false, false},
    {1, TKind::Label, kIdLabelBase + 22, 264, 328, 0, 0, L"図寸mm", false, false},
    {1, TKind::Combo, IdOf(TControlId::ComboBox1), 48, 4, 81, 24, L"", false, true},
    {1, TKind::Combo, IdOf(TControlId::ComboBox2), 48, 28, 81, 24, L"", false, true},
    {1, TKind::Combo, IdOf(TControlId::ComboBox3), 136, 28, 169, 24, L"", false, true},
    {1, TKind::Edit, IdOf(TControlId::Edit1), 72, 112, 57, 24, L"", false, true},
    {1, TKind::Edit, IdOf(TControlId::Edit2), 200, 56, 105, 24, L"", false, false},
    {1, TKind::Edit, IdOf(TControlId::Edit3), 200, 80, 105, 24, L"", false, false},
    {1, TKind::Edit, IdOf(TControlId::Edit4), 200, 252, 57, 24, L"", false, true},
    {1, TKind::Combo, IdOf(TControlId::ComboBox4), 200, 136, 105, 24, L"", false, true},
    {1, TKind::Edit, IdOf(TControlId::Edit7), 48, 64, 33, 24, L"", false, true},
    {1, TKind::Edit, IdOf(TControlId::Edit8), 48, 88, 33, 24, L"", false, true},
    {1, TKind::Check, IdOf(TControlId::CheckBox1), 8, 232, 145, 17, L"３桁毎カンマ付加", false, false},
    {1, TKind::Check, IdOf(TControlId::CheckBox2), 152, 232, 105, 17, L"単位の付加", false, false},
    {1, TKind::Combo, IdOf(TControlId::ComboBox5), 200, 160, 105, 24, L"", false, true},
    // A radio group: its two buttons in two columns, captioned with the group's items,
    // then its frame. The frame lies below the buttons and ends their arrow-key group.
    {1, TKind::Radio, kIdRadioBase + 0, 16, 201, 67, 20, nullptr, false, false},
    {1, TKind::Radio, kIdRadioBase + 1, 83, 201, 67, 20, nullptr, false, false},
    {1, TKind::Group, kIdGroupBase + 0, 8, 184, 145, 41, L"小数点以下の０表示", false, false},
    {1, TKind::Radio, kIdRadioBase + 2, 168, 201, 67, 20, nullptr, false, false},
    {1, TKind::Radio, kIdRadioBase + 3, 235, 201, 67, 20, nullptr, false, false},
    {1, TKind::Group, kIdGroupBase + 1, 160, 184, 145, 41, L"寸法値の単位", false, false},
    {1, TKind::Check, IdOf(TControlId::CheckBox3), 256, 232, 129, 17, L"寸法値を全角化", false, false},
    {1, TKind::Check, IdOf(TControlId::CheckBox4), 384, 232, 105, 17, L"寸法図形化", false, false},
    {1, TKind::Edit, IdOf(TControlId::Edit5), 200, 276, 57, 24, L"", false, true},
    {1, TKind::Edit, IdOf(TControlId::Edit6), 200, 300, 57, 24, L"", false, true},
    {1, TKind::Edit, IdOf(TControlId::Edit9), 200, 324, 57, 24, L"", false, true},
    {1, TKind::Memo, IdOf(TControlId::Memo1), 312, 0, 177, 225,
     L"◆ブロック図形内のもの\r\n"
     L"\u3000は処理出来ませんので\r\n"
     L"\u3000御注意下さい。\r\n"
     L"\u3000ブロック編集内で行う\r\n"
     L"\u3000場合には、本ソフトを\r\n"
     L"\u3000Jw_cadのインストール・\r\n"
     L"\u3000フォルダに配置して\r\n"
     L"\u3000実行を行う必要がある\r\n"
     L"\u3000場合があります。",
     false, false},
    {1, TKind::Status, kIdLabelM, 0, 350, 494, 16, L"LabelM", false, false},
    {2, TKind::Button, IDOK, 4, 4, 85, 35, L"ＯＫ (&Y)", false, false},
    {2, TKind::Button, IDCANCEL, 100, 4, 130, 35, L"キャンセル (&N)", false, false},
    // In the free right part of the button bar, after Cancel: opens and closes the preview.
    {2, TKind::Button, kIdPreview, 360, 4, 130, 35, L"プレビュー (&P) >>", false, false},
};

struct TPanelDef {
    int id, x, y, w, h;
};
const TPanelDef kPanels[] = {{kIdPanel1, 0, 0, 494, 366}, {kIdPanel2, 0, 366, 494, 41}};

HBRUSH FormBrush() {
    static const HBRUSH brush = CreateSolidBrush(kFormColor);
    return brush;
}

HBRUSH MemoBrush() {
    static const HBRUSH brush = CreateSolidBrush(kMemoColor);
    return brush;
}

const wchar_t* W(const char16_t* s) { return reinterpret_cast<const wchar_t*>(s); }
const wchar_t* W(const std::u16string& s) { return W(s.c_str()); }

std::u16string WindowText(HWND h) {
    const int n = GetWindowTextLengthW(h);
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    const int got = GetWindowTextW(h, buf.data(), n + 1);
    return std::u16string(buf.begin(), buf.begin() + std::max(got, 0));
}

template <class F>
F User32Proc(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The dpi of the window's monitor (per-monitor aware), else the system's.
UINT DpiOf(HWND hwnd) {
    using Fn = UINT(WINAPI*)(HWND);
    static const Fn getDpiForWindow = User32Proc<Fn>("GetDpiForWindow");
    if (getDpiForWindow && hwnd) {
        const UINT dpi = getDpiForWindow(hwnd);
        if (dpi) return dpi;
    }
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// The window size that gives the client area its size at this dpi, wider by the
// preview pane while it is open.
SIZE FrameSize(UINT dpi, bool withPane = false) {
    using Fn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const Fn adjustForDpi = User32Proc<Fn>("AdjustWindowRectExForDpi");
    const int width = kClientWidth + (withPane ? kPreviewPaneWidth : 0);
    RECT rc{0, 0, MulDiv(width, static_cast<int>(dpi), 96), MulDiv(kClientHeight, static_cast<int>(dpi), 96)};
    if (!adjustForDpi || !adjustForDpi(&rc, kFormStyle, FALSE, kFormExStyle, dpi))
        AdjustWindowRectEx(&rc, kFormStyle, FALSE, kFormExStyle);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// A multi-line edit asks for every key; the caution note must not, so that Enter
// and Esc still reach the buttons when the user has clicked into it.
LRESULT CALLBACK MemoProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == WM_GETDLGCODE)
        return DefSubclassProc(h, msg, wp, lp) &
               ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
    return DefSubclassProc(h, msg, wp, lp);
}

// A group frame paints only its lines and caption; its inside is left to whatever
// lies below, which the panel (clipping its children) does not paint.
LRESULT CALLBACK GroupProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == WM_ERASEBKGND) {
        RECT rc;
        GetClientRect(h, &rc);
        FillRect(reinterpret_cast<HDC>(wp), &rc, FormBrush());
        return 1;
    }
    return DefSubclassProc(h, msg, wp, lp);
}

// The panels only group controls: what their controls report goes to the form.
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

class TForm1Win final : public TFormWindow {
   public:
    TForm1Win(HINSTANCE instance, TDimKind kind) : Instance(instance), Form(this, kind) {}
    ~TForm1Win() override {
        if (Font) DeleteObject(Font);
        if (GothicFont) DeleteObject(GothicFont);
    }

    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp);

    // ---- TFormWindow ----
    void ShowMessage(const std::u16string& text) override { MessageBoxW(Hwnd, W(text), Title(), MB_OK); }
    void ShowQuestion(const std::u16string& text) override {
        MessageBoxW(Hwnd, W(text), Title(), MB_OK | MB_ICONQUESTION);
    }
    void FocusControl(TControlId id) override;
    void RepaintStatus() override {
        HWND label = Item(kIdLabelM);
        SetWindowTextW(label, W(Form.LabelM));
        UpdateWindow(label);
    }
    void CloseWindow() override {
        ClosePending = true;
        PostMessageW(Hwnd, WM_CLOSE, 0, 0);
    }
    void GetWindowPos(int32_t& left, int32_t& top) override;

   private:
    struct TPlaced {
        HWND hwnd;
        const TDef* def;
    };

    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    void OnCreate();
    void OnFirstShow();
    void OnDpiChanged(UINT dpi, const RECT& proposed);
    bool OnClick(int id, int code);
    LRESULT BackgroundOf(HDC dc, HWND control);
    void OnActivate(bool active);
    void OnSetFocus();
    void OnCloseRequest();
    void CreateFonts();
    HFONT FontOf(const TDef& d) const { return d.gothic ? GothicFont : Font; }
    RECT PlaceOf(const TDef& d, HDC dc) const;
    void PlaceCombo(HWND combo, const TDef& d, HDC dc);
    void CreateControls();
    void Layout();
    int Scale(int v) const { return MulDiv(v, static_cast<int>(Dpi), 96); }
    const wchar_t* Title() const { return W(AppTitle(Form.Kind)); }
    const wchar_t* TextOf(const TDef& d) const;
    HWND Item(int id) const;
    HWND Item(TControlId c) const { return Item(IdOf(c)); }
    // Button 0 or 1 of RadioGroup1 or RadioGroup2.
    HWND RadioButton(TControlId group, int button) const;
    void Put(TControlId id, const TComboBox& c);
    void Put(TControlId id, const TEdit& e);
    void Put(TControlId id, const TCheckBox& c);
    void Put(TControlId id, const TRadioGroup& g);
    void Take(TControlId id, TComboBox& c) const;
    void Take(TControlId id, TEdit& e) const;
    void Take(TControlId id, TCheckBox& c) const;
    void Take(TControlId id, TRadioGroup& g) const;
    void ControlsFromForm();
    void FormFromControls();
    void UpdateRadioTabStops();
    void PlaceWindow();
    void Close();
    void SetPaneOpen(bool open);
    void OnSettingChanged(int id, int code);
    void RedrawPreview();

    HINSTANCE Instance;
    TForm1 Form;
    HWND Hwnd = nullptr;
    HWND Panels[2] = {};
    std::vector<TPlaced> Placed;
    UINT Dpi = 96;
    HFONT Font = nullptr;
    HFONT GothicFont = nullptr;
    int FittedHeight = 0;  // PlaceCombo's last result: a field height that gave this window height
    LRESULT FittedField = 0;
    HWND SavedFocus = nullptr;
    HWND Pane = nullptr;
    TPreviewMaker Previewer;
    bool PaneOpen = false;
    bool PaneOpenAtStart = false;
    bool Shown = false;
    bool Closed = false;
    bool Closing = false;
    bool ClosePending = false;
};

// A control's caption: the design's; the command's own for Label3; a radio button's
// from its group, so that filling the controls finds it there already.
const wchar_t* TForm1Win::TextOf(const TDef& d) const {
    if (d.text) return d.text;
    if (d.kind == TKind::Radio) {
        const int n = d.id - kIdRadioBase;
        const TRadioGroup& g = n < 2 ? Form.RadioGroup1 : Form.RadioGroup2;
        const auto button = static_cast<size_t>(n % 2);
        return button < g.Items.size() ? W(g.Items[button]) : L"";
    }
    return W(TextGapCaption(Form.Kind));
}

HWND TForm1Win::Item(int id) const {
    for (const TPlaced& p : Placed)
        if (p.def->id == id) return p.hwnd;
    return nullptr;
}

HWND TForm1Win::RadioButton(TControlId group, int button) const {
    const int g = group == TControlId::RadioGroup1 ? 0 : 1;
    return Item(kIdRadioBase + g * 2 + button);
}

// The two fonts at the current dpi; the ones they replace are deleted by the caller
// once no control uses them.
void TForm1Win::CreateFonts() {
    Font = CreateFontW(-Scale(13), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    GothicFont = CreateFontW(-Scale(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
}

// Where a control sits in its panel at the current dpi (left, top, width, height): a
// label is sized to its text, as a label is; a combo box's window is as high as its
// dropped-down list, its closed field as the design says (PlaceCombo).
RECT TForm1Win::PlaceOf(const TDef& d, HDC dc) const {
    int w = Scale(d.w), h = Scale(d.h);
    if (d.kind == TKind::Label) {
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
    if (d.kind == TKind::Combo) h += Scale(16) * 13;
    return {Scale(d.x), Scale(d.y), w, h};
}

// Places a combo box whose font is set; the field height as set and as read back may
// differ by a fixed amount (Wine), so the value set is corrected by what the window
// measures. Every combo box has the same font and height: the value found for the
// first one serves the others at once, each correction being a resize of two windows.
void TForm1Win::PlaceCombo(HWND combo, const TDef& d, HDC dc) {
    const RECT at = PlaceOf(d, dc);
    SetWindowPos(combo, nullptr, at.left, at.top, at.right, at.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    const int h = Scale(d.h);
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
// resize of a window costs a round trip, and fifty of them delay the first showing.
void TForm1Win::CreateControls() {
    for (int i = 0; i < 2; ++i)
        Panels[i] = CreateWindowExW(
            WS_EX_CONTROLPARENT, kPanelClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP,
            Scale(kPanels[i].x), Scale(kPanels[i].y), Scale(kPanels[i].w), Scale(kPanels[i].h), Hwnd,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPanels[i].id)), Instance, nullptr);
    HDC dc = GetDC(Hwnd);
    for (const TDef& d : kDefs) {
        const wchar_t* cls = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (d.kind) {
            case TKind::Label: style |= SS_LEFT | SS_NOPREFIX; break;
            case TKind::Status: style |= SS_CENTER | SS_NOPREFIX; break;
            case TKind::Combo:
                cls = WC_COMBOBOXW;
                style |= CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
                break;
            case TKind::Edit:
                cls = WC_EDITW;
                style |= ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
                exStyle = WS_EX_CLIENTEDGE;
                break;
            case TKind::Check:
                cls = WC_BUTTONW;
                style |= BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
                break;
            case TKind::Radio:
                cls = WC_BUTTONW;
                style |= BS_AUTORADIOBUTTON;
                if ((d.id - kIdRadioBase) % 2 == 0) style |= WS_GROUP | WS_TABSTOP;
                break;
            case TKind::Group:
                cls = WC_BUTTONW;
                style |= BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS;
                break;
            case TKind::Button:
                cls = WC_BUTTONW;
                style |= WS_TABSTOP | WS_GROUP | (d.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
                break;
            case TKind::Memo:
                cls = WC_EDITW;
                style |= ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_GROUP;
                exStyle = WS_EX_CLIENTEDGE;
                break;
        }
        // A combo box sizes its dropped-down list by the field its font gives: it is
        // made empty and placed once its font is set, as on a dpi change.
        const bool combo = d.kind == TKind::Combo;
        const RECT at = combo ? RECT{} : PlaceOf(d, dc);
        HWND h =
            CreateWindowExW(exStyle, cls, TextOf(d), style, at.left, at.top, at.right, at.bottom, Panels[d.panel - 1],
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(d.id)), Instance, nullptr);
        if (!h) continue;
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(d)), FALSE);
        if (combo) PlaceCombo(h, d, dc);
        if (d.imeOff) ImmAssociateContextEx(h, nullptr, 0);
        if (d.kind == TKind::Memo) SetWindowSubclass(h, MemoProc, 1, 0);
        if (d.kind == TKind::Group) SetWindowSubclass(h, GroupProc, 1, 0);
        Placed.push_back({h, &d});
    }
    ReleaseDC(Hwnd, dc);
}

// Positions, sizes and fonts again for a new dpi; at 96 dpi exactly the design.
void TForm1Win::Layout() {
    HFONT oldFont = Font, oldGothic = GothicFont;
    CreateFonts();
    FittedHeight = 0;
    for (int i = 0; i < 2; ++i)
        SetWindowPos(Panels[i], nullptr, Scale(kPanels[i].x), Scale(kPanels[i].y), Scale(kPanels[i].w),
                     Scale(kPanels[i].h), SWP_NOZORDER | SWP_NOACTIVATE);
    HDC dc = GetDC(Hwnd);
    for (const TPlaced& p : Placed) {
        SendMessageW(p.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(*p.def)), FALSE);
        if (p.def->kind == TKind::Combo) {
            PlaceCombo(p.hwnd, *p.def, dc);
            continue;
        }
        const RECT at = PlaceOf(*p.def, dc);
        SetWindowPos(p.hwnd, nullptr, at.left, at.top, at.right, at.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ReleaseDC(Hwnd, dc);
    LayoutPreviewPane(Pane, Dpi, kClientWidth, kClientHeight);
    if (oldFont) DeleteObject(oldFont);
    if (oldGothic) DeleteObject(oldGothic);
}

// Which TForm1 member each control mirrors: the one table both copies go through.
using TMember = std::variant<TComboBox TForm1::*, TEdit TForm1::*, TCheckBox TForm1::*, TRadioGroup TForm1::*>;
struct TBinding {
    TControlId id;
    TMember member;
};
const TBinding kBindings[] = {
    {TControlId::ComboBox1, &TForm1::ComboBox1},
    {TControlId::ComboBox2, &TForm1::ComboBox2},
    {TControlId::ComboBox3, &TForm1::ComboBox3},
    {TControlId::ComboBox4, &TForm1::ComboBox4},
    {TControlId::ComboBox5, &TForm1::ComboBox5},
    {TControlId::Edit1, &TForm1::Edit1},
    {TControlId::Edit2, &TForm1::Edit2},
    {TControlId::Edit3, &TForm1::Edit3},
    {TControlId::Edit4, &TForm1::Edit4},
    {TControlId::Edit5, &TForm1::Edit5},
    {TControlId::Edit6, &TForm1::Edit6},
    {TControlId::Edit7, &TForm1::Edit7},
    {TControlId::Edit8, &TForm1::Edit8},
    {TControlId::Edit9, &TForm1::Edit9},
    {TControlId::CheckBox1, &TForm1::CheckBox1},
    {TControlId::CheckBox2, &TForm1::CheckBox2},
    {TControlId::CheckBox3, &TForm1::CheckBox3},
    {TControlId::CheckBox4, &TForm1::CheckBox4},
    {TControlId::RadioGroup1, &TForm1::RadioGroup1},
    {TControlId::RadioGroup2, &TForm1::RadioGroup2},
};

bool IsChecked(HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void SetChecked(HWND h, bool on) { SendMessageW(h, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

void TForm1Win::Put(TControlId id, const TComboBox& c) {
    HWND h = Item(id);
    SendMessageW(h, CB_RESETCONTENT, 0, 0);
    for (const std::u16string& item : c.Items) SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
    // An index beyond the items leaves no selection.
    SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(c.ItemIndex), 0);
}

void TForm1Win::Put(TControlId id, const TEdit& e) {
    HWND h = Item(id);
    SendMessageW(h, EM_LIMITTEXT, static_cast<WPARAM>(std::max(e.MaxLength, 0)), 0);
    SetWindowTextW(h, W(e.Text));
}

void TForm1Win::Put(TControlId id, const TCheckBox& c) { SetChecked(Item(id), c.Checked); }

void TForm1Win::Put(TControlId id, const TRadioGroup& g) {
    for (int b = 0; b < 2; ++b) {
        HWND h = RadioButton(id, b);
        const auto index = static_cast<size_t>(b);
        if (index < g.Items.size() && WindowText(h) != g.Items[index]) SetWindowTextW(h, W(g.Items[index]));
        SetChecked(h, g.ItemIndex == b);
    }
}

void TForm1Win::Take(TControlId id, TComboBox& c) const {
    c.ItemIndex = static_cast<int32_t>(SendMessageW(Item(id), CB_GETCURSEL, 0, 0));
    if (c.ItemIndex < 0) c.ItemIndex = -1;
}

void TForm1Win::Take(TControlId id, TEdit& e) const { e.Text = WindowText(Item(id)); }

void TForm1Win::Take(TControlId id, TCheckBox& c) const { c.Checked = IsChecked(Item(id)); }

void TForm1Win::Take(TControlId id, TRadioGroup& g) const {
    g.ItemIndex = -1;
    for (int b = 0; b < 2; ++b)
        if (IsChecked(RadioButton(id, b))) g.ItemIndex = b;
}

void TForm1Win::ControlsFromForm() {
    for (const TBinding& b : kBindings) std::visit([&](auto member) { Put(b.id, Form.*member); }, b.member);
    UpdateRadioTabStops();
    SetWindowTextW(Item(kIdLabelM), W(Form.LabelM));
}

void TForm1Win::FormFromControls() {
    for (const TBinding& b : kBindings) std::visit([&](auto member) { Take(b.id, Form.*member); }, b.member);
}

// Tab enters a radio group at its chosen button (the first when none is chosen).
void TForm1Win::UpdateRadioTabStops() {
    for (TControlId group : {TControlId::RadioGroup1, TControlId::RadioGroup2}) {
        HWND first = RadioButton(group, 0), second = RadioButton(group, 1);
        const bool secondChosen = IsChecked(second);
        auto setTab = [](HWND h, bool on) {
            const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
            SetWindowLongPtrW(h, GWL_STYLE, on ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP)));
        };
        setTab(first, !secondChosen);
        setTab(second, secondChosen);
    }
}

void TForm1Win::FocusControl(TControlId id) {
    HWND h = nullptr;
    if (id == TControlId::RadioGroup1 || id == TControlId::RadioGroup2) {
        HWND second = RadioButton(id, 1);
        h = IsChecked(second) ? second : RadioButton(id, 0);
    } else {
        h = Item(id);
    }
    if (!h) return;
    SetFocus(h);
    if (GetFocus() == h) SavedFocus = h;
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    if (lstrcmpiW(cls, WC_EDITW) == 0) SendMessageW(h, EM_SETSEL, 0, -1);  // ready to be typed over
}

void TForm1Win::GetWindowPos(int32_t& left, int32_t& top) {
    RECT rc{};
    if (IsIconic(Hwnd)) {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        GetWindowPlacement(Hwnd, &wp);
        rc = wp.rcNormalPosition;
    } else {
        GetWindowRect(Hwnd, &rc);
    }
    left = rc.left;
    top = rc.top;
}

// The stored position is used as it is, unless it would put the window wholly
// outside every monitor (one was unplugged since): then the window moves onto the
// nearest monitor's work area, where the user can see it.
void TForm1Win::PlaceWindow() {
    const SIZE size = FrameSize(Dpi, PaneOpen);
    const int w = size.cx, h = size.cy;
    constexpr int32_t kFar = 1 << 28;  // beyond any desktop; keeps the sums in range
    const int x = std::clamp(Form.Fmx, -kFar, kFar), y = std::clamp(Form.Fmy, -kFar, kFar);
    const RECT want{x, y, x + w, y + h};
    int left = x, top = y;
    if (!MonitorFromRect(&want, MONITOR_DEFAULTTONULL)) {
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        if (GetMonitorInfoW(MonitorFromRect(&want, MONITOR_DEFAULTTONEAREST), &mi)) {
            const RECT& work = mi.rcWork;
            left = std::max<int>(work.left, std::min<int>(x, work.right - w));
            top = std::max<int>(work.top, std::min<int>(y, work.bottom - h));
        }
    }
    SetWindowPos(Hwnd, nullptr, left, top, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Every way of closing comes here once; the form acts on the controls as they are.
void TForm1Win::Close() {
    if (Closed) return;
    Closed = true;
    if (!Shown) return;
    FormFromControls();
    Form.FormClose();
    // The pane's file beside the settings, written only when the user changed it.
    if (PaneOpen != PaneOpenAtStart) WritePreviewOpen(PreviewStateFile(Form.DatFile), PaneOpen);
}

// Opening widens the window to the right by the pane; closing narrows it back.
void TForm1Win::SetPaneOpen(bool open) {
    PaneOpen = open;
    SetWindowTextW(Item(kIdPreview), open ? L"<< プレビュー (&P)" : L"プレビュー (&P) >>");
    const SIZE size = FrameSize(Dpi, open);
    SetWindowPos(Hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Pane, open ? SW_SHOWNA : SW_HIDE);
    if (open) RedrawPreview();
}

// Every change of a setting redraws the open pane at once, from the controls as they
// are now; the focus and the dialog's messages stay as they were.
void TForm1Win::OnSettingChanged(int id, int code) {
    if (!PaneOpen || ClosePending || Closed) return;
    if (code != EN_CHANGE && code != CBN_SELCHANGE && code != BN_CLICKED) return;
    if (id == IDOK || id == IDCANCEL || id == kIdPreview) return;
    RedrawPreview();
}

void TForm1Win::RedrawPreview() {
    FormFromControls();
    ShowPreview(Pane, Previewer.Make(Form));
}

void TForm1Win::OnCreate() {
    Dpi = DpiOf(Hwnd);
    CreateFonts();
    CreateControls();
    Pane = CreatePreviewPane(Hwnd, Instance);
    LayoutPreviewPane(Pane, Dpi, kClientWidth, kClientHeight);
    SendMessageW(Hwnd, WM_SETICON, ICON_BIG, GetClassLongPtrW(Hwnd, GCLP_HICON));
    SendMessageW(Hwnd, WM_SETICON, ICON_SMALL, GetClassLongPtrW(Hwnd, GCLP_HICONSM));
}

// The first showing reads the host's file and the settings, fills the controls (once:
// each item and text set costs a round trip under Wine), then places the window.
void TForm1Win::OnFirstShow() {
    Shown = true;
    Form.FormShow(ExePath());
    ControlsFromForm();
    // The pane opens as the user left it in the last run; the first run shows it closed.
    PaneOpenAtStart = ReadPreviewOpen(PreviewStateFile(Form.DatFile));
    if (PaneOpenAtStart) SetPaneOpen(true);
    PlaceWindow();
}

// The window moved to a monitor of another dpi: the system proposes where it goes.
void TForm1Win::OnDpiChanged(UINT dpi, const RECT& proposed) {
    Dpi = dpi;
    Layout();
    const SIZE size = FrameSize(Dpi, PaneOpen);
    SetWindowPos(Hwnd, nullptr, proposed.left, proposed.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// OK and Cancel hand the controls to the form; the preview button opens or closes the
// pane; a radio click moves its group's tab stop.
// False for what the form does not handle (also every click once closing has begun).
bool TForm1Win::OnClick(int id, int code) {
    if (code != BN_CLICKED || ClosePending || Closed) return false;
    if (id == IDOK) {
        FormFromControls();
        Form.Button1Click();
    } else if (id == IDCANCEL) {
        FormFromControls();
        Form.Button2Click();
    } else if (id == kIdPreview) {
        SetPaneOpen(!PaneOpen);
    } else if (id >= kIdRadioBase && id < kIdRadioBase + 4) {
        UpdateRadioTabStops();
    }
    return true;
}

// The form's colour behind every label and button, the memo's own behind the caution note.
LRESULT TForm1Win::BackgroundOf(HDC dc, HWND control) {
    const bool memo = control == Item(TControlId::Memo1);
    SetBkColor(dc, memo ? kMemoColor : kFormColor);
    return reinterpret_cast<LRESULT>(memo ? MemoBrush() : FormBrush());
}

// Focus comes back where the user left it when the window is activated again.
void TForm1Win::OnActivate(bool active) {
    if (active) return;
    HWND f = GetFocus();
    if (f && IsChild(Hwnd, f)) SavedFocus = f;
}

void TForm1Win::OnSetFocus() {
    HWND target = SavedFocus && IsWindow(SavedFocus) ? SavedFocus : Item(TControlId::ComboBox1);
    if (target) SetFocus(target);
}

// While the form closes, its message box runs a message loop: a second close request
// must not destroy the window under it.
void TForm1Win::OnCloseRequest() {
    if (Closing) return;
    Closing = true;
    Close();
    DestroyWindow(Hwnd);
}

LRESULT TForm1Win::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: OnCreate(); return 0;
        case WM_SHOWWINDOW:
            if (wp && !Shown) OnFirstShow();
            break;
        case WM_DPICHANGED: OnDpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp)); return 0;
        case DM_GETDEFID: return MAKELRESULT(IDOK, DC_HASDEFID);
        case WM_COMMAND:
            OnSettingChanged(LOWORD(wp), HIWORD(wp));
            if (OnClick(LOWORD(wp), HIWORD(wp))) return 0;
            break;
        case WM_CTLCOLORSTATIC: return BackgroundOf(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(wp), kFormColor);
            return reinterpret_cast<LRESULT>(FormBrush());
        case WM_ACTIVATE: OnActivate(LOWORD(wp) != WA_INACTIVE); break;
        case WM_SETFOCUS: OnSetFocus(); return 0;
        case WM_CLOSE: OnCloseRequest(); return 0;
        case WM_DESTROY:
            Close();
            PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(Hwnd, msg, wp, lp);
}

// The object being created until its window takes it over (then the window frees it).
TForm1Win* gUnowned = nullptr;

LRESULT CALLBACK TForm1Win::Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TForm1Win*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (msg == WM_NCCREATE) {
        self = static_cast<TForm1Win*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        gUnowned = nullptr;
        self->Hwnd = h;
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcW(h, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(h, GWLP_USERDATA, 0);
        const LRESULT r = DefWindowProcW(h, msg, wp, lp);
        delete self;
        return r;
    }
    return self->Handle(msg, wp, lp);
}

bool RegisterClasses(HINSTANCE instance) {
    const int bigX = GetSystemMetrics(SM_CXICON), bigY = GetSystemMetrics(SM_CYICON);
    const int smallX = GetSystemMetrics(SM_CXSMICON), smallY = GetSystemMetrics(SM_CYSMICON);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = TForm1Win::Proc;
    form.hInstance = instance;
    form.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconId), IMAGE_ICON, bigX, bigY, 0));
    form.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconId), IMAGE_ICON, smallX, smallY, 0));
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = FormBrush();
    form.lpszClassName = kFormClass;
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = instance;
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.hbrBackground = FormBrush();
    panel.lpszClassName = kPanelClass;
    return RegisterClassExW(&form) && RegisterClassExW(&panel);
}

}  // namespace

HWND CreateForm1(HINSTANCE instance, TDimKind kind) {
    if (!RegisterClasses(instance)) return nullptr;
    auto* self = new TForm1Win(instance, kind);
    gUnowned = self;
    // Created at the primary monitor's dpi with its final size; FormShow then moves it
    // to the stored position (and a dpi change there rescales it).
    const SIZE size = FrameSize(DpiOf(nullptr));
    HWND h = CreateWindowExW(kFormExStyle, kFormClass, W(AppTitle(kind)), kFormStyle, 0, 0, size.cx, size.cy, nullptr,
                             nullptr, instance, self);
    delete gUnowned;  // only when no window ever took it
    gUnowned = nullptr;
    return h;
}

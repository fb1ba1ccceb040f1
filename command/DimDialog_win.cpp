// The settings dialog as a native Win32 window. TDimDialog keeps the state and the
// logic; this file copies the controls' state into it before it acts and back after it
// has restored the settings, shows the message boxes, repaints the status line and
// opens and closes the preview pane. DimLayout_win.cpp makes the controls.
#include "DimDialog_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DimDialog.h"
#include "DimLayout_win.h"
#include "MyFunc.h"
#include "Preview_win.h"
#include "WinUtil_win.h"
#include "WorkArea.h"

namespace {

using K = TControlKind;

constexpr wchar_t kDialogClass[] = L"TDimDialog";
constexpr int kIconId = 1;
// Posted once the window shows: a quick run's reason for the dialog, over the painted window.
constexpr UINT kExplainQuickOpen = WM_APP + 1;

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (GetMonitorInfoW(monitor, &mi)) {
        const RECT& r = mi.rcWork;
        reinterpret_cast<std::vector<TScreenRect>*>(areas)->push_back({r.left, r.top, r.right, r.bottom});
    }
    return TRUE;
}

bool IsChecked(HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void SetChecked(HWND h, bool on) { SendMessageW(h, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

class TDimDialogWin final : public TDimWindow {
   public:
    TDimDialogWin(HINSTANCE instance, TDimKind kind, const TDimSwitches& switches)
        : Instance(instance), Dialog(this, kind, switches) {}

    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp);

    // ---- TDimWindow ----
    void ShowMessage(const std::u16string& text) override { MessageBoxW(Hwnd, W(text), Title(), MB_OK); }
    void ShowQuestion(const std::u16string& text) override {
        MessageBoxW(Hwnd, W(text), Title(), MB_OK | MB_ICONQUESTION);
    }
    void FocusControl(TControlId id) override;
    void RepaintStatus() override {
        HWND label = Item(TControlId::StatusLine);
        SetWindowTextW(label, W(Dialog.StatusLine));
        UpdateWindow(label);
    }
    void RequestClose() override {
        ClosePending = true;
        PostMessageW(Hwnd, WM_CLOSE, 0, 0);
    }
    void GetPosition(int32_t& left, int32_t& top) override;

   private:
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    void OnCreate();
    void OnFirstShow();
    void OnDpiChanged(UINT dpi, const RECT& proposed);
    bool OnClick(int id, int code);
    LRESULT BackgroundOf(HDC dc, HWND control);
    void OnActivate(bool active);
    void OnSetFocus();
    void OnCloseRequest();
    const wchar_t* Title() const { return W(AppTitle(Dialog.Kind)); }
    HWND Item(TControlId id) const { return Layout.Item(id); }
    HWND ChosenButton(TRadioGroup TDimState::*group) const;
    void ControlsFromState();
    void StateFromControls();
    void UpdateRadioTabStops();
    void PlaceWindow();
    void Close();
    void SetPaneOpen(bool open);
    int MostPaneWidth() const;
    void SizePane(const TPreview& preview, bool opening);
    bool BlankFieldControls(HWND edit);
    void OnSettingChanged(int id, int code);
    void RedrawPreview();

    HINSTANCE Instance;
    TDimDialog Dialog;
    TDimLayout Layout;
    HWND Hwnd = nullptr;
    UINT Dpi = 96;
    HWND SavedFocus = nullptr;
    HWND Pane = nullptr;
    TPreviewMaker Previewer;
    bool PaneOpen = false;              // shown now; the dialog keeps what hdim.pre said and will say
    int PaneWidth = kPreviewPaneWidth;  // at 96 dpi, chosen for the drawing when the pane opens
    bool PaneSized = false;             // by a drawing since it opened
    bool Shown = false;
    bool Closed = false;
    bool Closing = false;
    bool ClosePending = false;
};

// One control from its field of the state.
struct TPut {
    HWND H;
    const TControlDef& Def;
    const TDimState& State;
    void operator()(std::monostate) const {}
    void operator()(TComboBox TDimState::*field) const {
        const TComboBox& c = State.*field;
        SendMessageW(H, CB_RESETCONTENT, 0, 0);
        for (const std::u16string& item : c.Items) SendMessageW(H, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
        // An index beyond the items leaves no selection.
        SendMessageW(H, CB_SETCURSEL, static_cast<WPARAM>(c.ItemIndex), 0);
    }
    void operator()(TEdit TDimState::*field) const {
        const TEdit& e = State.*field;
        SendMessageW(H, EM_LIMITTEXT, static_cast<WPARAM>(std::max(e.MaxLength, 0)), 0);
        SetWindowTextW(H, W(e.Text));
    }
    void operator()(TCheckBox TDimState::*field) const { SetChecked(H, (State.*field).Checked); }
    void operator()(TRadioGroup TDimState::*field) const {
        if (Def.Kind != K::Radio) return;
        const auto buttons = GroupButtons(field);
        const auto index = std::find(buttons.begin(), buttons.end(), &Def) - buttons.begin();
        SetChecked(H, (State.*field).ItemIndex == index);
    }
};

// One field of the state from its control; a radio group from its buttons.
struct TTake {
    HWND H;
    const TControlDef& Def;
    TDimState& State;
    void operator()(std::monostate) const {}
    void operator()(TComboBox TDimState::*field) const {
        const auto index = static_cast<int32_t>(SendMessageW(H, CB_GETCURSEL, 0, 0));
        (State.*field).ItemIndex = index < 0 ? -1 : index;
    }
    void operator()(TEdit TDimState::*field) const { (State.*field).Text = WindowText(H); }
    void operator()(TCheckBox TDimState::*field) const { (State.*field).Checked = IsChecked(H); }
    void operator()(TRadioGroup TDimState::*field) const {
        if (Def.Kind != K::Radio) return;
        const auto buttons = GroupButtons(field);
        const auto index = std::find(buttons.begin(), buttons.end(), &Def) - buttons.begin();
        TRadioGroup& g = State.*field;
        if (index == 0) g.ItemIndex = -1;
        if (IsChecked(H)) g.ItemIndex = static_cast<int32_t>(index);
    }
};

void TDimDialogWin::ControlsFromState() {
    for (const TControlDef& d : DimControls())
        if (HWND h = Item(d.Id)) std::visit(TPut{h, d, Dialog}, d.Field);
    UpdateRadioTabStops();
    SetWindowTextW(Item(TControlId::StatusLine), W(Dialog.StatusLine));
}

void TDimDialogWin::StateFromControls() {
    for (const TControlDef& d : DimControls())
        if (HWND h = Item(d.Id)) std::visit(TTake{h, d, Dialog}, d.Field);
}

// The button of a group that is chosen, else its first.
HWND TDimDialogWin::ChosenButton(TRadioGroup TDimState::*group) const {
    const auto buttons = GroupButtons(group);
    for (const TControlDef* b : buttons)
        if (IsChecked(Item(b->Id))) return Item(b->Id);
    return buttons.empty() ? nullptr : Item(buttons[0]->Id);
}

// Tab enters a radio group at its chosen button (the first when none is chosen).
void TDimDialogWin::UpdateRadioTabStops() {
    for (const TControlDef& d : DimControls()) {
        if (d.Kind != K::Group) continue;
        const auto group = std::get<TRadioGroup TDimState::*>(d.Field);
        HWND chosen = ChosenButton(group);
        for (const TControlDef* b : GroupButtons(group)) {
            HWND h = Item(b->Id);
            const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
            SetWindowLongPtrW(h, GWL_STYLE,
                              h == chosen ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP)));
        }
    }
}

// A radio group takes the focus at its chosen button; an edit is ready to be typed over.
void TDimDialogWin::FocusControl(TControlId id) {
    const TControlDef& d = ControlDef(id);
    HWND h = d.Kind == K::Group ? ChosenButton(std::get<TRadioGroup TDimState::*>(d.Field)) : Item(id);
    if (!h) return;
    SetFocus(h);
    if (GetFocus() == h) SavedFocus = h;
    if (d.Kind == K::Edit) SendMessageW(h, EM_SETSEL, 0, -1);
}

void TDimDialogWin::GetPosition(int32_t& left, int32_t& top) {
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

// The stored position, then moved wholly onto a monitor's work area: a monitor unplugged
// since, a smaller screen, or a position left near an edge.
void TDimDialogWin::PlaceWindow() {
    const SIZE size = FrameSize(Dpi, PaneOpen ? PaneWidth : 0, Dialog.Kind);
    constexpr int32_t kFar = 1 << 28;  // beyond any desktop; keeps the sums in range
    const int x = std::clamp(Dialog.Left, -kFar, kFar), y = std::clamp(Dialog.Top, -kFar, kFar);
    SetWindowPos(Hwnd, nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    KeepOnWorkArea(Hwnd);
}

// Every way of closing comes here once; the dialog acts on the controls as they are.
void TDimDialogWin::Close() {
    if (Closed) return;
    Closed = true;
    if (!Shown) return;
    StateFromControls();
    Dialog.PaneOpen = PaneOpen;
    Dialog.Close();
}

// Opening widens the window to the right by the pane, as wide as the drawing wants it (a
// row wider than tall gets a wider pane), kept on the screen; closing narrows it back.
void TDimDialogWin::SetPaneOpen(bool open) {
    PaneOpen = open;
    SetWindowTextW(Item(TControlId::PreviewButton), open ? L"<< プレビュー (&P)" : L"プレビュー (&P) >>");
    PaneSized = false;
    if (!open) {
        const SIZE size = FrameSize(Dpi, 0, Dialog.Kind);
        SetWindowPos(Hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(Pane, SW_HIDE);
        return;
    }
    StateFromControls();
    TPreview preview = Previewer.Make(Dialog, Dialog.JG.get(), Dialog.Kind);
    SizePane(preview, true);
    ShowWindow(Pane, SW_SHOWNA);
    ShowPreview(Pane, std::move(preview));
}

// The pane's width is chosen by the first drawing it shows after opening (a message, as
// for a first run without a text type, leaves it to the drawing that follows).
void TDimDialogWin::SizePane(const TPreview& preview, bool opening) {
    if (PaneSized) return;
    PaneSized = preview.Message.empty();
    const int width = PreviewPaneWidthFor(preview, ClientHeight(Dialog.Kind), MostPaneWidth());
    if (!opening && width == PaneWidth) return;
    PaneWidth = width;
    LayoutPreviewPane(Pane, Dpi, kClientWidth, ClientHeight(Dialog.Kind), PaneWidth);
    const SIZE size = FrameSize(Dpi, PaneWidth, Dialog.Kind);
    SetWindowPos(Hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepOnWorkArea(Hwnd);
}

// The widest pane the work area of the window's monitor has room for beside the settings.
int TDimDialogWin::MostPaneWidth() const {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (!GetMonitorInfoW(MonitorFromWindow(Hwnd, MONITOR_DEFAULTTONEAREST), &mi)) return kPreviewPaneWidth;
    const int room = mi.rcWork.right - mi.rcWork.left - FrameSize(Dpi, 0, Dialog.Kind).cx;
    return std::clamp(MulDiv(room, 96, static_cast<int>(Dpi)), kPreviewPaneWidth, kPreviewPaneMostWidth);
}

// A one-line field holds no control character: what a paste or the settings file brings
// in is shown at once as the blank the settings file and the answer will hold, the
// selection kept on the same characters. True when the text was replaced (its own
// change then redraws the pane).
bool TDimDialogWin::BlankFieldControls(HWND edit) {
    const TControlDef* d = Layout.DefOf(edit);
    if (!d || d->Kind != K::Edit) return false;
    const std::u16string text = WindowText(edit);
    const std::u16string blanked = BlankControls(text);
    if (blanked == text) return false;
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    auto at = [&text](DWORD k) {
        return static_cast<LPARAM>(BlankControls(text.substr(0, std::min<size_t>(k, text.size()))).size());
    };
    SetWindowTextW(edit, W(blanked));
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(at(start)), at(end));
    return true;
}

// Every change of a setting redraws the open pane at once, from the controls as they
// are now; the focus and the dialog's messages stay as they were.
void TDimDialogWin::OnSettingChanged(int id, int code) {
    if (!PaneOpen || ClosePending || Closed) return;
    if (code != EN_CHANGE && code != CBN_SELCHANGE && code != BN_CLICKED) return;
    const auto c = static_cast<TControlId>(id);
    if (c == TControlId::OkButton || c == TControlId::CancelButton || c == TControlId::PreviewButton) return;
    RedrawPreview();
}

void TDimDialogWin::RedrawPreview() {
    StateFromControls();
    TPreview preview = Previewer.Make(Dialog, Dialog.JG.get(), Dialog.Kind, Dialog.Selection.get());
    SizePane(preview, false);
    ShowPreview(Pane, std::move(preview));
}

void TDimDialogWin::OnCreate() {
    Dpi = DpiOf(Hwnd);
    Layout.Create(Hwnd, Instance, Dpi, Dialog.Kind);
    for (const TControlDef& d : DimControls())
        if (!ControlInUse(d.Id, Dialog.Kind)) EnableWindow(Item(d.Id), FALSE);
    Pane = CreatePreviewPane(Hwnd, Instance);
    LayoutPreviewPane(Pane, Dpi, kClientWidth, ClientHeight(Dialog.Kind), PaneWidth);
    SendMessageW(Hwnd, WM_SETICON, ICON_BIG, GetClassLongPtrW(Hwnd, GCLP_HICON));
    SendMessageW(Hwnd, WM_SETICON, ICON_SMALL, GetClassLongPtrW(Hwnd, GCLP_HICONSM));
}

// The first showing reads the host's file and the settings, fills the controls (once:
// each item and text set costs a round trip under Wine), then places the window.
void TDimDialogWin::OnFirstShow() {
    Shown = true;
    Dialog.Show(ExePath());
    ControlsFromState();
    // The pane opens as the user left it in the last run; the first run shows it closed.
    // Filling the controls above redraws nothing: the pane is not open yet.
    if (Dialog.PaneOpen) SetPaneOpen(true);
    PlaceWindow();
    if (Dialog.Switches.Quick) PostMessageW(Hwnd, kExplainQuickOpen, 0, 0);
}

// The window moved to a monitor of another dpi: the system proposes where it goes.
void TDimDialogWin::OnDpiChanged(UINT dpi, const RECT& proposed) {
    Dpi = dpi;
    Layout.Rescale(Dpi);
    LayoutPreviewPane(Pane, Dpi, kClientWidth, ClientHeight(Dialog.Kind), PaneWidth);
    const SIZE size = FrameSize(Dpi, PaneOpen ? PaneWidth : 0, Dialog.Kind);
    SetWindowPos(Hwnd, nullptr, proposed.left, proposed.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// OK and Cancel hand the controls to the dialog; the preview button opens or closes the
// pane; a radio click moves its group's tab stop.
// False for what the dialog does not handle (also every click once closing has begun).
bool TDimDialogWin::OnClick(int id, int code) {
    if (code != BN_CLICKED || ClosePending || Closed) return false;
    const auto c = static_cast<TControlId>(id);
    if (c == TControlId::OkButton) {
        StateFromControls();
        Dialog.OkClick();
    } else if (c == TControlId::CancelButton) {
        StateFromControls();
        Dialog.CancelClick();
    } else if (c == TControlId::PreviewButton) {
        SetPaneOpen(!PaneOpen);
    } else if (ControlDef(c).Id == c && ControlDef(c).Kind == K::Radio) {
        UpdateRadioTabStops();
    }
    return true;
}

// The dialog's colour behind every label and button, the note's own behind the caution note.
LRESULT TDimDialogWin::BackgroundOf(HDC dc, HWND control) {
    const bool note = control == Item(TControlId::CautionNote);
    SetBkColor(dc, note ? kNoteColor : kDialogColor);
    return reinterpret_cast<LRESULT>(note ? NoteBrush() : DialogBrush());
}

// Focus comes back where the user left it when the window is activated again.
void TDimDialogWin::OnActivate(bool active) {
    if (active) return;
    HWND f = GetFocus();
    if (f && IsChild(Hwnd, f)) SavedFocus = f;
}

void TDimDialogWin::OnSetFocus() {
    HWND target = SavedFocus && IsWindow(SavedFocus) ? SavedFocus : Item(TControlId::StartMark);
    if (target) SetFocus(target);
}

// A message box of ours runs a message loop: a close request that comes meanwhile (a
// second one while the dialog closes, or "End task" during OK's message) must not destroy
// the window under it. The dialog keeps it and closes as Cancel once the box is gone.
void TDimDialogWin::OnCloseRequest() {
    if (!Dialog.CloseRequested() || Closing) return;
    Closing = true;
    Close();
    DestroyWindow(Hwnd);
}

LRESULT TDimDialogWin::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: OnCreate(); return 0;
        case WM_SHOWWINDOW:
            if (wp && !Shown) OnFirstShow();
            break;
        case WM_DPICHANGED: OnDpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp)); return 0;
        case DM_GETDEFID: return MAKELRESULT(IDOK, DC_HASDEFID);
        case WM_COMMAND:
            if (HIWORD(wp) == EN_CHANGE && BlankFieldControls(reinterpret_cast<HWND>(lp))) return 0;
            OnSettingChanged(LOWORD(wp), HIWORD(wp));
            if (OnClick(LOWORD(wp), HIWORD(wp))) return 0;
            break;
        case WM_CTLCOLORSTATIC: return BackgroundOf(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(wp), kDialogColor);
            return reinterpret_cast<LRESULT>(DialogBrush());
        case WM_ACTIVATE: OnActivate(LOWORD(wp) != WA_INACTIVE); break;
        case WM_SETFOCUS: OnSetFocus(); return 0;
        case WM_CLOSE: OnCloseRequest(); return 0;
        case kExplainQuickOpen:
            if (!ClosePending && !Closed) Dialog.ExplainQuickOpen();
            return 0;
        case WM_DESTROY:
            Close();
            PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(Hwnd, msg, wp, lp);
}

// The object being created until its window takes it over (then the window frees it).
TDimDialogWin* gUnowned = nullptr;

LRESULT CALLBACK TDimDialogWin::Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TDimDialogWin*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (msg == WM_NCCREATE) {
        self = static_cast<TDimDialogWin*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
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

}  // namespace

void KeepOnWorkArea(HWND window) {
    RECT rc{};
    if (!GetWindowRect(window, &rc)) return;
    std::vector<TScreenRect> areas;
    EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    const TScreenRect now{rc.left, rc.top, rc.right, rc.bottom};
    const TScreenRect moved = KeepInside(now, areas);
    if (moved != now)
        SetWindowPos(window, nullptr, moved.Left, moved.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateDimDialog(HINSTANCE instance, TDimKind kind, const TDimSwitches& switches) {
    if (!RegisterWindowClass(instance, kDialogClass, TDimDialogWin::Proc, DialogBrush(), kIconId) ||
        !TDimLayout::RegisterPanelClass(instance))
        return nullptr;
    auto* self = new TDimDialogWin(instance, kind, switches);
    gUnowned = self;
    // Created at the primary monitor's dpi with its final size; showing it then moves it
    // to the stored position (and a dpi change there rescales it).
    const SIZE size = FrameSize(DpiOf(nullptr), 0, kind);
    HWND h = CreateWindowExW(kDialogExStyle, kDialogClass, W(AppTitle(kind)), kDialogStyle, 0, 0, size.cx, size.cy,
                             nullptr, nullptr, instance, self);
    delete gUnowned;  // only when no window ever took it
    gUnowned = nullptr;
    return h;
}

// bench_controls.exe: the second peer of hdim.exe's start in tools/bench.sh, the
// platform's own cost of the dialog's controls. With the same manifest (common
// controls 6) and the same kinds and numbers of controls in the same two fonts, it
// makes each control at its place in its font (a combo box placed once its font is
// set, as the dialog does), shows the window and runs the message loop; it reads no
// file and fills no control. Escape or closing ends it.
#include <windows.h>
#include <commctrl.h>

#include "BenchWindow_win.h"

namespace {

// The dialog's controls by kind: class, style, extended style, how many, size, panel.
struct TKindRow {
    const wchar_t* cls;
    DWORD style, exStyle;
    int count, w, h;
    bool gothic;
    int panel;
};
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const TKindRow kRows[] = {
    {L"STATIC", kChild | SS_LEFT | SS_NOPREFIX, 0, 21, 80, 16, false, 0},
    {L"STATIC", kChild | SS_LEFT | SS_NOPREFIX, 0, 1, 80, 13, true, 0},
    {L"STATIC", kChild | SS_CENTER | SS_NOPREFIX, 0, 1, 494, 16, false, 0},
    {WC_COMBOBOXW, kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 5, 105, 24 + 16 * 13, false, 0},
    {WC_EDITW, kChild | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 9, 57, 24, false, 0},
    {WC_EDITW, kChild | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE, 1,
     177, 225, false, 0},
    {WC_BUTTONW, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 4, 105, 17, false, 0},
    {WC_BUTTONW, kChild | BS_AUTORADIOBUTTON, 0, 4, 67, 20, false, 0},
    {WC_BUTTONW, kChild | BS_GROUPBOX, 0, 2, 145, 41, false, 0},
    {WC_BUTTONW, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 3, 85, 35, false, 1},
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX icc{};
    icc.dwSize = sizeof icc;
    icc.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&icc);
    HWND window = bench::CreateMainWindow(instance, L"BenchControls", WS_EX_CONTROLPARENT, 510, 446);
    if (!window) return 1;
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    HFONT gothic = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    HWND panels[2];
    for (int i = 0; i < 2; ++i)
        panels[i] = CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                    i * 366, 494, i ? 41 : 366, window, nullptr, instance, nullptr);
    // Each made at its place in its font, a combo box empty and placed once its font is
    // set, as the dialog does; the places are spread over the panel.
    int x = 0, y = 0;
    for (const TKindRow& r : kRows) {
        for (int n = 0; n < r.count; ++n) {
            const bool combo = lstrcmpW(r.cls, WC_COMBOBOXW) == 0;
            HWND h = CreateWindowExW(r.exStyle, r.cls, L"寸法値の文字種", r.style, combo ? 0 : x, combo ? 0 : y,
                                     combo ? 0 : r.w, combo ? 0 : r.h, panels[r.panel], nullptr, instance, nullptr);
            SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(r.gothic ? gothic : font), FALSE);
            if (combo) SetWindowPos(h, nullptr, x, y, r.w, r.h, SWP_NOZORDER | SWP_NOACTIVATE);
            x = (x + 120) % 480;
            y = (y + 8) % 340;
        }
    }
    return bench::ShowAndRun(window);
}

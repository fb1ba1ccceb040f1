// bench_window.exe: the peer of hdim.exe's start in tools/bench.sh, the least a
// static Unicode Win32 program with a Japanese dialog does before its window shows:
// register a class, create one window with one label in each of the dialog's two
// fonts (the system's font start is the platform's cost, not the program's), show
// it, run the message loop. Escape or closing ends it.
#include "BenchWindow_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    HWND window = bench::CreateMainWindow(instance, L"BenchWindow", 0, 400, 300);
    if (!window) return 1;
    const wchar_t* const faces[] = {L"Tahoma", L"ＭＳ ゴシック"};
    for (int i = 0; i < 2; ++i) {
        HWND label = CreateWindowExW(0, L"STATIC", L"寸法値の文字種", WS_CHILD | WS_VISIBLE, 8, 8 + 24 * i, 200, 20,
                                     window, nullptr, instance, nullptr);
        HFONT font = CreateFontW(i ? -11 : -13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 i ? SHIFTJIS_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faces[i]);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return bench::ShowAndRun(window);
}

// Program entry of every command (one exe per kind of dimension): one window, the settings dialog,
// and its message loop; with /q the answer at once when the saved settings allow it
// (TDimDialog::RunQuick). The host starts the command as its batch file's exe line says
// (switches: DimSwitches.h) and waits for it to end.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CommonControls_win.h"
#include "DimDialog.h"
#include "DimDialog_win.h"
#include "DimKind.h"
#include "DimSwitches.h"
#include "MyFunc.h"
#include "WinUtil_win.h"

// Each exe is built for one kind of dimension (command/CMakeLists.txt); neither the
// command line nor the file's name, which users change, can turn one into another.
#ifndef DIM_KIND
#error "DIM_KIND names the exe's kind of dimension: a kind of command/kinds.json"
#endif

namespace {

constexpr TDimKind kKind = TDimKind::DIM_KIND;

// Sharp text on every monitor: the layout is scaled per monitor, not stretched by
// the system. The manifest asks for the same; this covers a missing manifest.
void EnablePerMonitorDpi() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    using SetContextFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    auto setContext = reinterpret_cast<SetContextFn>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    if (setContext && setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return;
    if (setContext && GetLastError() == ERROR_ACCESS_DENIED) return;  // already set by the manifest
    using SetAwareFn = BOOL(WINAPI*)();
    auto setAware = reinterpret_cast<SetAwareFn>(reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDPIAware")));
    if (setAware) setAware();
}

// The arguments after the program's name, as the batch file's exe line gave them: split by
// the C runtime's start (the rules of CommandLineToArgvW), so that a quick run does not
// load the shell's libraries for it.
std::vector<std::u16string> CommandArguments() {
    std::vector<std::u16string> args;
    for (int i = 1; __wargv && i < __argc; ++i) args.emplace_back(reinterpret_cast<const char16_t*>(__wargv[i]));
    return args;
}

// A quick run's only window: its message boxes, with the command's caption and no owner.
class TMessageBoxesOnly final : public TDimWindow {
   public:
    void ShowMessage(const std::u16string& text) override { MessageBoxW(nullptr, W(text), W(AppTitle(kKind)), MB_OK); }
    void ShowQuestion(const std::u16string& text) override {
        MessageBoxW(nullptr, W(text), W(AppTitle(kKind)), MB_OK | MB_ICONQUESTION);
    }
    void FocusControl(TControlId) override {}
    void RepaintStatus() override {}
    void RequestClose() override {}
    void GetPosition(int32_t&, int32_t&) override {}
};

// /q: true when the run ended without the dialog (answered, or refused with its message).
bool AnsweredQuickly(const TDimSwitches& switches) {
    if (!switches.Quick) return false;
    TMessageBoxesOnly boxes;
    TDimDialog quick(&boxes, kKind, switches);
    quick.Show(ExePath());
    return quick.RunQuick() != TDimDialog::TQuickOutcome::OpenDialog;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    EnablePerMonitorDpi();
    const std::vector<std::u16string> args = CommandArguments();
    const TDimSwitches switches = ParseSwitches(args);
    const std::u16string refusal = SwitchesRefusal(switches, kKind);
    if (!refusal.empty()) {
        MessageBoxW(nullptr, W(refusal), W(AppTitle(kKind)), MB_OK);
        return 0;
    }
    if (AnsweredQuickly(switches)) return 0;

    LoadCommonControls();

    HWND dialog = CreateDimDialog(instance, kKind, switches);
    if (!dialog) return 0;
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);

    // IsDialogMessage gives the dialog keys: Tab, Enter for OK, Esc for Cancel,
    // Alt+Y and Alt+N.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (IsWindow(dialog) && IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

// jwhost on Windows: the command is started directly. To press OK or Cancel for the
// user, the dialog's button is found by its caption and clicked.
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "JwHost.h"
#include "MyFunc.h"

static std::wstring W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

std::vector<std::u16string> ProgramArgs(int, char**) {
    std::vector<std::u16string> args;
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    for (int i = 0; argv && i < n; ++i) {
        std::wstring a = argv[i];
        args.emplace_back(a.begin(), a.end());
    }
    if (argv) LocalFree(argv);
    return args;
}

// One argument quoted for CreateProcess's command line.
static std::wstring Quote(const std::wstring& a) {
    if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos) return a;
    std::wstring q = L"\"";
    size_t slashes = 0;
    for (wchar_t c : a) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        q.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        q += c;
    }
    q.append(slashes * 2, L'\\');
    return q + L"\"";
}

static bool Start(const std::wstring& exe, const std::vector<std::wstring>& argv, const std::wstring& cwd,
                  PROCESS_INFORMATION& pi) {
    std::wstring cmd;
    for (const std::wstring& a : argv) cmd += (cmd.empty() ? L"" : L" ") + Quote(a);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    return CreateProcessW(exe.empty() ? nullptr : exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          cwd.empty() ? nullptr : cwd.c_str(), &si, &pi) != 0;
}

static int32_t Finish(PROCESS_INFORMATION& pi, DWORD ms) {
    DWORD r = WaitForSingleObject(pi.hProcess, ms);
    if (r == WAIT_TIMEOUT) return -2;
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return static_cast<int32_t>(code);
}

int32_t RunProgram(const std::vector<std::u16string>& argv) {
    std::vector<std::wstring> a;
    for (const std::u16string& s : argv) a.push_back(W(s));
    PROCESS_INFORMATION pi{};
    if (a.empty() || !Start(L"", a, L"", pi)) return -1;
    return Finish(pi, INFINITE);
}

namespace {

struct TFind {
    DWORD pid;
    std::vector<HWND> found;
    const wchar_t* caption;
};

BOOL CALLBACK TopWindow(HWND h, LPARAM lp) {
    TFind* f = reinterpret_cast<TFind*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == f->pid && IsWindowVisible(h)) f->found.push_back(h);
    return TRUE;
}

BOOL CALLBACK ChildButton(HWND h, LPARAM lp) {
    TFind* f = reinterpret_cast<TFind*>(lp);
    wchar_t text[128] = {};
    GetWindowTextW(h, text, 128);
    if (std::wstring(text) == f->caption) f->found.push_back(h);
    return TRUE;
}

// A drop-down list left without a choice gets its first item, as a user would pick it.
BOOL CALLBACK PickFirstItem(HWND h, LPARAM) {
    wchar_t cls[64] = {};
    GetClassNameW(h, cls, 64);
    if (std::wstring(cls) != L"ComboBox") return TRUE;
    if (SendMessageW(h, CB_GETCOUNT, 0, 0) > 0 && SendMessageW(h, CB_GETCURSEL, 0, 0) == CB_ERR) {
        SendMessageW(h, CB_SETCURSEL, 0, 0);
        SendMessageW(GetParent(h), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), CBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
    }
    return TRUE;
}

std::vector<HWND> ProcessWindows(DWORD pid) {
    TFind f{pid, {}, nullptr};
    EnumWindows(TopWindow, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

HWND MessageBoxOf(DWORD pid) {
    for (HWND top : ProcessWindows(pid)) {
        wchar_t cls[64] = {};
        GetClassNameW(top, cls, 64);
        if (std::wstring(cls) == L"#32770") return top;
    }
    return nullptr;
}

// Waits for the program to end, but no longer than a message box takes to appear.
int32_t Settle(PROCESS_INFORMATION& pi, DWORD ms) {
    int32_t rc = -2;
    for (DWORD waited = 0; waited < ms && rc == -2; waited += 250) {
        rc = Finish(pi, 250);
        if (rc == -2 && waited >= 500 && MessageBoxOf(pi.dwProcessId)) break;
    }
    return rc;
}

// The dialog's button with the caption, once the dialog is up; null when the program
// ended first or the dialog did not appear within a minute.
HWND WaitForButton(PROCESS_INFORMATION& pi, const wchar_t* caption) {
    HWND button = nullptr;
    for (int32_t waited = 0; waited < 60000 && !button; waited += 250) {
        if (WaitForSingleObject(pi.hProcess, 250) == WAIT_OBJECT_0) break;
        for (HWND top : ProcessWindows(pi.dwProcessId)) {
            TFind f{pi.dwProcessId, {}, caption};
            EnumChildWindows(top, ChildButton, reinterpret_cast<LPARAM>(&f));
            if (!f.found.empty()) button = f.found.front();
        }
    }
    return button;
}

void Click(HWND button) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

int32_t Kill(PROCESS_INFORMATION& pi) {
    TerminateProcess(pi.hProcess, 1);
    Finish(pi, INFINITE);
    return -1;
}

// Still running after OK: a message box refused a setting and put the focus on
// its control. On a first run that is the text-type list, which starts without
// a choice; do what a user does: close the box, pick the list's first item (the
// host's current text type) and press OK again.
int32_t AnswerRefusal(PROCESS_INFORMATION& pi, HWND ok, int32_t rc, std::string& log) {
    for (int32_t attempt = 0; rc == -2 && attempt < 2; ++attempt) {
        HWND box = MessageBoxOf(pi.dwProcessId);
        if (!box) break;
        log +=
            "a message box refused the settings; closed it, chose the first item of the list left "
            "without a choice and pressed OK again\n";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        rc = Finish(pi, 1500);
        if (rc != -2) break;
        for (HWND top : ProcessWindows(pi.dwProcessId)) EnumChildWindows(top, PickFirstItem, 0);
        Click(ok);
        rc = Settle(pi, 8000);
    }
    return rc;
}

// Still running: a message box is up. Close it, then close the dialog.
int32_t CloseLeftOpen(PROCESS_INFORMATION& pi, int32_t rc, const std::string& nameText, std::string& log) {
    for (int32_t attempt = 0; rc == -2 && attempt < 3; ++attempt) {
        log += "the dialog is still open; closing a message box and cancelling\n";
        for (HWND top : ProcessWindows(pi.dwProcessId)) {
            wchar_t cls[64] = {};
            GetClassNameW(top, cls, 64);
            PostMessageW(top, std::wstring(cls) == L"#32770" ? WM_COMMAND : WM_CLOSE, IDOK, 0);
        }
        rc = Finish(pi, 10000);
    }
    if (rc == -2) {
        log += nameText + " did not end; stopped it\n";
        rc = Kill(pi);
    }
    return rc;
}

// Presses OK or Cancel for the user once the dialog is up, and sees the run to its end.
int32_t PressFor(PROCESS_INFORMATION& pi, TRunMode mode, const std::string& nameText, std::string& log) {
    // The dialog's buttons: "ＯＫ (&Y)" and "キャンセル (&N)".
    HWND button = WaitForButton(pi, mode == TRunMode::PressOk ? L"ＯＫ (&Y)" : L"キャンセル (&N)");
    if (!button) {
        int32_t rc = Finish(pi, 0);
        if (rc != -2) {
            log += nameText + " ended before its dialog appeared\n";
            return rc;
        }
        log += "the dialog did not appear within a minute\n";
        return Kill(pi);
    }
    Sleep(500);
    log += std::string("pressed ") + (mode == TRunMode::PressOk ? "OK" : "Cancel") + "\n";
    Click(button);
    int32_t rc = Settle(pi, 8000);
    if (mode == TRunMode::PressOk) rc = AnswerRefusal(pi, button, rc, log);
    return CloseLeftOpen(pi, rc, nameText, log);
}

}  // namespace

int32_t LaunchCommand(const std::u16string& dir, const std::u16string& name, TRunMode mode, std::string& log,
                      const std::vector<std::u16string>& switches) {
    const std::string nameText = Utf16ToUtf8(name);
    std::wstring exe = W(JoinPath(dir, name));
    std::vector<std::wstring> argv = {exe};
    for (const std::u16string& s : switches) argv.push_back(W(s));
    PROCESS_INFORMATION pi{};
    if (!Start(exe, argv, W(dir), pi)) {
        log += nameText + " could not be started\n";
        return -1;
    }
    if (mode == TRunMode::Show) {
        log += "waiting for the dialog to close\n";
        return Finish(pi, INFINITE);
    }
    return PressFor(pi, mode, nameText, log);
}

// dlgprobe: looks at and drives hdim.exe's dialog from outside, for the end-to-end
// tests under Wine. It finds the dialog by its caption and prints JSON lines. A control
// is named as the dialog's control table names it (command/DimControls.h: StartMark,
// TextGapLabel, OkButton, ...; the panels SettingsPanel and ButtonBar).
//
// Usage: dlgprobe [--title TEXT] COMMAND [ARGS]
//   wait [SECONDS]        wait until the dialog is visible (exit 1 on time-out)
//   gone [SECONDS]        wait until the dialog and its message boxes are gone
//   window                the dialog itself: class, caption, styles, rectangles
//   list                  every control: name, id, parent's name, class, text, place
//                         inside its parent, styles, items, selection, dropped-down list
//                         height, check state, limit
//   taborder              the names of the controls that Tab visits, from the first
//   focus                 the name of the control with the input focus
//   settext NAME TEXT     set an edit's text
//   select NAME INDEX     select a list item (-1: none), reported to the dialog as a choice
//   check NAME 0|1        set a check box or radio button, reported to the dialog as a click
//   pane                  the preview pane: shown or not, place, and its pixels summed up
//                         (hash, how many are not white, how many in the message colour)
//   retype NAME A B N     set an edit's text to A and B in turn, N times each: the time
//                         each change takes until the dialog has handled (and painted) it
//   press NAME            click a button
//   msgbox [SECONDS]      wait for a message box; print its text, icon and buttons
//   msgbox-ok             press the message box's OK button
//   sysclose              close the dialog as its close box does
//   wmclose               post the dialog WM_CLOSE, as "End task" or a window utility does,
//                         also while a message box of its own is up
//   workarea              the work area of the dialog's monitor: x, y, w, h
//   acp                   the ANSI code page of this Wine prefix (932 for Japanese)
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "DimControls.h"

namespace {

// Every control and panel by its name in the control table.
struct TNamed {
    const wchar_t* name;
    int id;
};
#define DLGPROBE_NAMED(name, id, ...) TNamed{L"" #name, id},
const TNamed kNamed[] = {DIM_CONTROLS(DLGPROBE_NAMED) DIM_PANELS(DLGPROBE_NAMED)};
#undef DLGPROBE_NAMED

// "" for a window the table does not name (the dialog itself, the preview pane).
std::wstring NameOf(int id) {
    for (const TNamed& n : kNamed)
        if (n.id == id) return n.name;
    return L"";
}

// 0 for a name the table does not give (0 is no control's id).
int IdOf(const std::wstring& name) {
    for (const TNamed& n : kNamed)
        if (name == n.name) return n.id;
    return 0;
}

std::wstring gTitle = L"Vemra－水平寸法線の作図";

void Out(const std::wstring& line) {
    std::wstring text = line + L"\n";
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring Json(const std::wstring& s) {
    std::wstring out = L"\"";
    for (wchar_t c : s) {
        switch (c) {
            case L'"': out += L"\\\""; break;
            case L'\\': out += L"\\\\"; break;
            case L'\n': out += L"\\n"; break;
            case L'\r': out += L"\\r"; break;
            case L'\t': out += L"\\t"; break;
            default:
                if (c < 0x20) {
                    wchar_t buf[8];
                    wsprintfW(buf, L"\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + L"\"";
}

std::wstring Num(long long v) { return std::to_wstring(v); }

std::wstring Hex(unsigned long v) {
    wchar_t buf[16];
    wsprintfW(buf, L"\"0x%08lx\"", v);
    return buf;
}

std::wstring TextOf(HWND h) {
    // WM_GETTEXT crosses the process boundary; GetWindowText would not ask the control.
    const auto n = SendMessageW(h, WM_GETTEXTLENGTH, 0, 0);
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    const auto got = SendMessageW(h, WM_GETTEXT, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(buf.data()));
    buf.resize(static_cast<size_t>(got));
    return buf;
}

std::wstring ClassOf(HWND h) {
    wchar_t buf[64] = {};
    GetClassNameW(h, buf, 64);
    return buf;
}

struct TFind {
    bool messageBox;
    HWND found;
};

BOOL CALLBACK FindTop(HWND h, LPARAM lp) {
    auto* f = reinterpret_cast<TFind*>(lp);
    if (!IsWindowVisible(h)) return TRUE;
    wchar_t title[256] = {};
    GetWindowTextW(h, title, 256);
    if (gTitle != title) return TRUE;
    if ((ClassOf(h) == L"#32770") != f->messageBox) return TRUE;
    f->found = h;
    return FALSE;
}

HWND FindForm(bool messageBox = false) {
    TFind f{messageBox, nullptr};
    EnumWindows(FindTop, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

HWND WaitFor(bool messageBox, double seconds) {
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    for (;;) {
        if (HWND h = FindForm(messageBox)) return h;
        if (static_cast<LONG>(GetTickCount() - end) > 0) return nullptr;
        Sleep(50);
    }
}

HWND Control(HWND form, int id) {
    struct TSeek {
        int id;
        HWND found;
    } seek{id, nullptr};
    EnumChildWindows(
        form,
        [](HWND h, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<TSeek*>(lp);
            if (GetDlgCtrlID(h) != s->id) return TRUE;
            s->found = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&seek));
    return seek.found;
}

// One control as a JSON line; the place is inside its parent's client area.
std::wstring Describe(HWND h, HWND form) {
    RECT rc;
    GetWindowRect(h, &rc);
    HWND parent = GetParent(h);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    const std::wstring cls = ClassOf(h);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE));
    std::wstring line = L"{\"name\":" + Json(NameOf(GetDlgCtrlID(h))) + L",\"id\":" + Num(GetDlgCtrlID(h)) +
                        L",\"parent\":" + Json(parent == form ? L"" : NameOf(GetDlgCtrlID(parent))) + L",\"class\":" +
                        Json(cls) + L",\"text\":" + Json(TextOf(h)) + L",\"x\":" + Num(rc.left) + L",\"y\":" +
                        Num(rc.top) + L",\"w\":" + Num(rc.right - rc.left) + L",\"h\":" + Num(rc.bottom - rc.top) +
                        L",\"style\":" + Hex(style) + L",\"exstyle\":" +
                        Hex(static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE))) + L",\"visible\":" +
                        (IsWindowVisible(h) ? L"true" : L"false");
    if (lstrcmpiW(cls.c_str(), L"ComboBox") == 0) {
        line += L",\"items\":[";
        const auto count = SendMessageW(h, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            const auto n = SendMessageW(h, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
            std::wstring item(static_cast<size_t>(n > 0 ? n : 0) + 1, L'\0');
            SendMessageW(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
            item.resize(static_cast<size_t>(n > 0 ? n : 0));
            line += (i ? L"," : L"") + Json(item);
        }
        line += L"],\"sel\":" + Num(SendMessageW(h, CB_GETCURSEL, 0, 0));
        RECT dropped{};  // the list as it drops down, in screen coordinates
        SendMessageW(h, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        line += L",\"dropped_h\":" + Num(dropped.bottom - dropped.top) + L",\"item_h\":" +
                Num(SendMessageW(h, CB_GETITEMHEIGHT, 0, 0));
    } else if (lstrcmpiW(cls.c_str(), L"Edit") == 0) {
        line += L",\"limit\":" + Num(SendMessageW(h, EM_GETLIMITTEXT, 0, 0));
    } else if (lstrcmpiW(cls.c_str(), L"Button") == 0) {
        line += L",\"checked\":" + Num(SendMessageW(h, BM_GETCHECK, 0, 0));
    }
    return line + L"}";
}

int List(HWND form) {
    std::vector<HWND> all;
    EnumChildWindows(
        form,
        [](HWND h, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    for (HWND h : all) Out(Describe(h, form));
    return 0;
}

int Window(HWND form) {
    RECT rc, client;
    GetWindowRect(form, &rc);
    GetClientRect(form, &client);
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    Out(L"{\"class\":" + Json(ClassOf(form)) + L",\"text\":" + Json(TextOf(form)) + L",\"x\":" + Num(rc.left) +
        L",\"y\":" + Num(rc.top) + L",\"w\":" + Num(rc.right - rc.left) + L",\"h\":" + Num(rc.bottom - rc.top) +
        L",\"clientx\":" + Num(origin.x) + L",\"clienty\":" + Num(origin.y) + L",\"clientw\":" + Num(client.right) +
        L",\"clienth\":" + Num(client.bottom) + L",\"style\":" +
        Hex(static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE))) + L",\"exstyle\":" +
        Hex(static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE))) + L"}");
    return 0;
}

int WorkArea(HWND form) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (!GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &mi)) return 1;
    const RECT& r = mi.rcWork;
    Out(L"{\"x\":" + Num(r.left) + L",\"y\":" + Num(r.top) + L",\"w\":" + Num(r.right - r.left) + L",\"h\":" +
        Num(r.bottom - r.top) + L"}");
    return 0;
}

int TabOrder(HWND form) {
    std::wstring line = L"[";
    HWND first = GetNextDlgTabItem(form, nullptr, FALSE);
    HWND h = first;
    for (int n = 0; h && n < 100; ++n) {
        line += (n ? L"," : L"") + Json(NameOf(GetDlgCtrlID(h)));
        h = GetNextDlgTabItem(form, h, FALSE);
        if (h == first) break;
    }
    Out(line + L"]");
    return 0;
}

int Focus(HWND form) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(form, nullptr);
    if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) {
        Out(L"null");
        return 1;
    }
    Out(Json(NameOf(GetDlgCtrlID(info.hwndFocus))));
    return 0;
}

// The message box's text is its static control 0xFFFF.
int MessageBoxInfo(HWND box) {
    std::wstring text, buttons = L"[";
    bool picture = false;
    RECT pictureRect{}, textRect{};
    std::vector<HWND> all;
    EnumChildWindows(
        box,
        [](HWND h, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    int nButtons = 0;
    for (HWND h : all) {
        const int id = GetDlgCtrlID(h);
        const std::wstring cls = ClassOf(h);
        RECT r{};
        GetWindowRect(h, &r);
        if (id == 0xFFFF && lstrcmpiW(cls.c_str(), L"Static") == 0) {
            text = TextOf(h);
            textRect = r;
        }
        if (lstrcmpiW(cls.c_str(), L"Static") == 0 && IsWindowVisible(h) && r.right > r.left &&
            (GetWindowLongPtrW(h, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            picture = true;
            pictureRect = r;
        }
        if (lstrcmpiW(cls.c_str(), L"Button") == 0 && IsWindowVisible(h))
            buttons += (nButtons++ ? L"," : L"") + Json(TextOf(h));
    }
    // The icon's picture control (id 20 on Windows, 1088 on Wine) may stay without a
    // picture when the box has none (Wine); the text then starts where it would be.
    const bool icon = picture && textRect.left >= pictureRect.right;
    Out(L"{\"title\":" + Json(TextOf(box)) + L",\"text\":" + Json(text) + L",\"icon\":" + (icon ? L"true" : L"false") +
        L",\"buttons\":" + buttons + L"]}");
    return 0;
}

// The pane's pixels as they are on the screen.
int Pane(HWND form) {
    HWND pane = nullptr;
    EnumChildWindows(
        form,
        [](HWND h, LPARAM lp) -> BOOL {
            if (ClassOf(h) != L"THdimPreview") return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&pane));
    if (!pane) {
        Out(L"{\"visible\":false}");
        return 0;
    }
    RECT rc;
    GetClientRect(pane, &rc);
    const int w = rc.right, h = rc.bottom;
    POINT at{0, 0};
    ClientToScreen(pane, &at);
    POINT inForm = at;
    ScreenToClient(form, &inForm);
    std::wstring line = L"{\"visible\":" + std::wstring(IsWindowVisible(pane) ? L"true" : L"false") + L",\"x\":" +
                        Num(inForm.x) + L",\"y\":" + Num(inForm.y) + L",\"w\":" + Num(w) + L",\"h\":" + Num(h);
    if (IsWindowVisible(pane) && w > 0 && h > 0) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HDC screen = GetDC(nullptr);
        HDC mem = CreateCompatibleDC(screen);
        HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, w, h, screen, at.x, at.y, SRCCOPY);
        GdiFlush();
        unsigned long long hash = 1469598103934665603ull;
        long long ink = 0, message = 0;
        const auto* px = static_cast<const unsigned int*>(bits);
        for (long long i = 0; i < static_cast<long long>(w) * h; ++i) {
            const unsigned int c = px[i] & 0xFFFFFF;
            hash = (hash ^ c) * 1099511628211ull;
            ink += c != 0xFFFFFF;
            message += c == 0xA00000;  // RGB(160, 0, 0) as the DIB holds it
        }
        SelectObject(mem, old);
        DeleteObject(bmp);
        DeleteDC(mem);
        ReleaseDC(nullptr, screen);
        wchar_t buf[24];
        wsprintfW(buf, L"\"%08lx%08lx\"", static_cast<unsigned long>(hash >> 32), static_cast<unsigned long>(hash));
        line += L",\"hash\":" + std::wstring(buf) + L",\"ink\":" + Num(ink) + L",\"message\":" + Num(message);
    }
    Out(line + L"}");
    return 0;
}

// WM_SETTEXT is sent, so it returns when the dialog has handled the change, its
// preview painted included.
int Retype(HWND edit, const std::wstring& a, const std::wstring& b, int n) {
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    double total = 0, worst = 0;
    for (int i = 0; i < 2 * n; ++i) {
        QueryPerformanceCounter(&t0);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((i % 2 ? b : a).c_str()));
        QueryPerformanceCounter(&t1);
        const double ms = 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(freq.QuadPart);
        total += ms;
        if (ms > worst) worst = ms;
    }
    wchar_t buf[96];
    swprintf(buf, 96, L"{\"changes\":%d,\"mean_ms\":%.3f,\"max_ms\":%.3f}", 2 * n, total / (2 * n), worst);
    Out(buf);
    return 0;
}

int Fail(const std::wstring& why) {
    Out(L"{\"error\":" + Json(why) + L"}");
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == L"--title") {
        gTitle = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Fail(L"no command");
    const std::wstring cmd = args[0];
    auto seconds = [&](double fallback) { return args.size() > 1 ? _wtof(args[1].c_str()) : fallback; };

    if (cmd == L"acp") {
        Out(Num(GetACP()));
        return 0;
    }
    if (cmd == L"wait") return WaitFor(false, seconds(20)) ? 0 : Fail(L"no dialog");
    if (cmd == L"gone") {
        const DWORD end = GetTickCount() + static_cast<DWORD>(seconds(20) * 1000);
        while (FindForm(false) || FindForm(true)) {
            if (static_cast<LONG>(GetTickCount() - end) > 0) return Fail(L"still open");
            Sleep(50);
        }
        return 0;
    }
    if (cmd == L"msgbox") {
        HWND box = WaitFor(true, seconds(10));
        return box ? MessageBoxInfo(box) : Fail(L"no message box");
    }
    if (cmd == L"msgbox-ok") {
        HWND box = FindForm(true);
        if (!box) return Fail(L"no message box");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return 0;
    }

    HWND form = FindForm(false);
    if (!form) return Fail(L"no dialog");
    if (cmd == L"window") return Window(form);
    if (cmd == L"list") return List(form);
    if (cmd == L"taborder") return TabOrder(form);
    if (cmd == L"sysclose") {
        PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    if (cmd == L"wmclose") {
        PostMessageW(form, WM_CLOSE, 0, 0);
        return 0;
    }
    if (cmd == L"workarea") return WorkArea(form);
    if (cmd == L"focus") return Focus(form);
    if (cmd == L"pane") return Pane(form);
    if (args.size() < 2) return Fail(L"missing control name");
    const int named = IdOf(args[1]);
    HWND h = named ? Control(form, named) : nullptr;
    if (!h) return Fail(L"no control " + args[1]);
    if (cmd == L"press") {
        PostMessageW(h, BM_CLICK, 0, 0);  // posted: a message box it opens must not block us
        return 0;
    }
    if (args.size() < 3) return Fail(L"missing value");
    if (cmd == L"settext") {
        SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(args[2].c_str()));
        return 0;
    }
    // A choice or a click by the user is reported to the control's parent; setting the
    // state alone is not.
    const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(h));
    if (cmd == L"select") {
        SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(_wtoi(args[2].c_str())), 0);
        SendMessageW(GetParent(h), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
        return 0;
    }
    if (cmd == L"check") {
        const bool on = _wtoi(args[2].c_str()) != 0;
        SendMessageW(h, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageW(GetParent(h), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(h));
        return 0;
    }
    if (cmd == L"retype") {
        if (args.size() < 5) return Fail(L"retype NAME A B N");
        return Retype(h, args[2], args[3], std::max(1, _wtoi(args[4].c_str())));
    }
    return Fail(L"unknown command " + cmd);
}

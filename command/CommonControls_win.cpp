// The common controls, loaded on first need.
#include "CommonControls_win.h"

namespace {

using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
using SubclassFn = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
using DefSubclassFn = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);

SubclassFn gSubclass = nullptr;
DefSubclassFn gDefSubclass = nullptr;

template <class F>
F Proc(HMODULE library, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

bool LoadCommonControls() {
    // The process's activation context (the manifest) makes this version 6, as an import would.
    HMODULE library = LoadLibraryW(L"comctl32.dll");
    if (!library) return false;
    const auto init = Proc<InitFn>(library, "InitCommonControlsEx");
    gSubclass = Proc<SubclassFn>(library, "SetWindowSubclass");
    gDefSubclass = Proc<DefSubclassFn>(library, "DefSubclassProc");
    INITCOMMONCONTROLSEX icc{};
    icc.dwSize = sizeof icc;
    icc.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    return init && init(&icc) && gSubclass && gDefSubclass;
}

bool SubclassWindow(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data) {
    return gSubclass && gSubclass(h, proc, id, data);
}

// Only a window subclassed through the library gets here, so the library is loaded.
LRESULT DefSubclass(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return gDefSubclass ? gDefSubclass(h, msg, wp, lp) : DefWindowProcW(h, msg, wp, lp);
}

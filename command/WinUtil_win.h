// Small Win32 helpers shared by the dialog and its preview pane: wide strings, dpi
// scaling, the dialog's fonts and window-class registration.
#pragma once

#include <windows.h>

#include <string>

// Our UTF-16 texts as the wide strings Win32 takes (the same code units on Windows).
inline const wchar_t* W(const char16_t* s) { return reinterpret_cast<const wchar_t*>(s); }
inline const wchar_t* W(const std::u16string& s) { return W(s.c_str()); }

// A window's text.
std::u16string WindowText(HWND h);

// A user32 function that older systems lack, or nullptr.
template <class F>
F User32Proc(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The dpi of the window's monitor (per-monitor aware), else the system's; nullptr: the system's.
UINT DpiOf(HWND hwnd);
// A length of the 96-dpi design at this dpi.
inline int ScaleToDpi(int v, UINT dpi) { return MulDiv(v, static_cast<int>(dpi), 96); }

// The dialog's text font and its small heading font at this dpi; the caller deletes them.
HFONT CreateUiFont(UINT dpi);
HFONT CreateHeadingFont(UINT dpi);

// Registers a window class of this program: arrow cursor, the given background (or
// none), the icon resource when iconId is not 0. False when it cannot be registered.
bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, HBRUSH background, int iconId = 0);

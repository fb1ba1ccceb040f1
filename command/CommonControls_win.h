// The common controls library (comctl32, version 6 by the manifest), loaded when the dialog
// is made rather than when the process starts: a quick run (/q) shows no window, and the
// library's start (its window classes, the visual styles it brings in) would be most of
// its time under Wine.
#pragma once

#include <windows.h>
#include <commctrl.h>

// Loads the library and registers the classes the dialog uses; false when it cannot.
bool LoadCommonControls();
// SetWindowSubclass and DefSubclassProc of the loaded library.
bool SubclassWindow(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data);
LRESULT DefSubclass(HWND h, UINT msg, WPARAM wp, LPARAM lp);

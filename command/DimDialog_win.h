// The settings dialog as a Win32 window around a TDimDialog.
#pragma once

#include <windows.h>

#include "DimKind.h"
#include "DimSwitches.h"

// Creates the dialog hidden, for the given command, with its TDimDialog, its controls
// and its fonts; the window owns them all and frees them when it is destroyed. nullptr
// when it cannot be made. Showing it reads the host's file; destroying it ends the
// message loop.
HWND CreateDimDialog(HINSTANCE instance, TDimKind kind, const TDimSwitches& switches);
// Moves a window (never resizes it) wholly onto the work area of the monitor it overlaps
// most, else the nearest: called when the dialog opens and when its pane widens it.
void KeepOnWorkArea(HWND window);

// Form1 as a Win32 window: the controls of the settings dialog around a TForm1.
#pragma once

#include <windows.h>

enum class TDimKind;

// Creates Form1 hidden, for the given command, with its TForm1, its controls and its
// fonts; the window owns them all and frees them when it is destroyed. nullptr when it
// cannot be made. Showing it runs FormShow; destroying it ends the message loop.
HWND CreateForm1(HINSTANCE instance, TDimKind kind);

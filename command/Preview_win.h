// The dialog's preview pane as a Win32 child window of the form, right of its settings.
#pragma once

#include <windows.h>

#include "Preview.h"

// The pane's size at 96 dpi; the form's client area grows by its width when it is open.
constexpr int kPreviewPaneWidth = 320;

// Creates the pane hidden; the form owns it and destroys it with itself.
HWND CreatePreviewPane(HWND form, HINSTANCE instance);
// Places the pane at the right of the design area of clientWidth x clientHeight (96 dpi).
void LayoutPreviewPane(HWND pane, UINT dpi, int clientWidth, int clientHeight);
// Shows p in the pane and paints it at once.
void ShowPreview(HWND pane, TPreview p);
// Paints p into rc of dc: white, the drawing fitted with a margin, the value text below.
void PaintPreview(HDC dc, const RECT& rc, const TPreview& p, UINT dpi);

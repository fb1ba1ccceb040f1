// The dialog's preview pane as a Win32 child window of the form, right of its settings.
#pragma once

#include <windows.h>

#include "Preview.h"

// The pane's least width at 96 dpi; the form's client area grows by its width when it is open.
constexpr int kPreviewPaneWidth = 320;
// The most it widens to for a drawing wider than tall, at 96 dpi.
constexpr int kPreviewPaneMostWidth = 720;

// Creates the pane hidden; the form owns it and destroys it with itself.
HWND CreatePreviewPane(HWND form, HINSTANCE instance);
// Places the pane, paneWidth wide, at the right of the design area of clientWidth x
// clientHeight (all 96 dpi).
void LayoutPreviewPane(HWND pane, UINT dpi, int clientWidth, int clientHeight, int paneWidth);
// The pane's width (96 dpi) that lets p's drawing fill it at the design area's height: the
// least for a drawing as tall as wide, wider for a row, at most most.
int PreviewPaneWidthFor(const TPreview& p, int clientHeight, int most);
// Shows p in the pane and paints it at once.
void ShowPreview(HWND pane, TPreview p);
// Paints p into rc of dc: white, the drawing fitted with a margin, the value text below.
void PaintPreview(HDC dc, const RECT& rc, const TPreview& p, UINT dpi);

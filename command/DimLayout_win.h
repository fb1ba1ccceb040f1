// The dialog's layout as Win32 windows: its two panels and every control of the
// control table (DimControls.h), made at their places and in their fonts, and placed
// again when the window moves to a monitor of another dpi.
#pragma once

#include <windows.h>

#include <vector>

#include "DimControls.h"

// The design's client area at 96 dpi, without the preview pane.
constexpr int kClientWidth = 494;
constexpr int kClientHeight = 407;
constexpr DWORD kDialogStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kDialogExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
constexpr COLORREF kDialogColor = RGB(192, 220, 192);
constexpr COLORREF kNoteColor = RGB(187, 235, 244);

// The brushes of the two colours, made once for the whole run.
HBRUSH DialogBrush();
HBRUSH NoteBrush();

// The window size that gives the client area its size at this dpi, wider by the
// preview pane (paneWidth at 96 dpi) while it is open.
SIZE FrameSize(UINT dpi, int paneWidth);

class TDimLayout {
   public:
    ~TDimLayout();
    // Registers the panels' window class; once per run, before Create.
    static bool RegisterPanelClass(HINSTANCE instance);
    // The panels and every control under parent at this dpi, captioned for the kind.
    void Create(HWND parent, HINSTANCE instance, UINT dpi, TDimKind kind);
    // Positions, sizes and fonts again for a new dpi; at 96 dpi exactly the design.
    void Rescale(UINT dpi);
    // The control's window, or nullptr.
    HWND Item(TControlId id) const;
    // The control's row.
    const TControlDef* DefOf(HWND h) const;

   private:
    struct TPlaced {
        HWND Hwnd;
        const TControlDef* Def;
    };
    void CreateFonts();
    HFONT FontOf(const TControlDef& d) const { return d.Gothic ? HeadingFont : Font; }
    const wchar_t* TextOf(const TControlDef& d) const;
    RECT PlaceOf(const TControlDef& d, HDC dc) const;
    void PlaceCombo(HWND combo, const TControlDef& d, HDC dc);
    HWND CreateControl(const TControlDef& d, HDC dc);
    int Scale(int v) const { return MulDiv(v, static_cast<int>(Dpi), 96); }

    HWND Parent = nullptr;
    HINSTANCE Instance = nullptr;
    HWND Panels[2] = {};
    std::vector<TPlaced> Placed;
    UINT Dpi = 96;
    HFONT Font = nullptr;
    HFONT HeadingFont = nullptr;
    TDimKind Kind{};       // whose captions the controls show
    int FittedHeight = 0;  // PlaceCombo's last result: a field height that gave this window height
    LRESULT FittedField = 0;
};

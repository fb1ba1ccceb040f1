// The preview pane: paints a TPreview with GDI. The drawing list is the one jwhost
// render turns into SVG, here fitted into the pane on white in the host's colours;
// below it one line with the value text as it will be written. Painted into a memory
// bitmap first, so that a redraw on every keystroke does not flicker.
#include "Preview_win.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MyFunc.h"

namespace {

constexpr wchar_t kPaneClass[] = L"THdimPreview";
constexpr int kPaneGap = 4;      // between the design area and the pane, and around it
constexpr int kDrawMargin = 12;  // free pixels around the drawing
constexpr int kValueLineHeight = 22;
constexpr COLORREF kMessageColor = RGB(160, 0, 0);

struct TPaneState {
    TPreview Preview;
    UINT Dpi = 96;
};

int Scale(int v, UINT dpi) { return MulDiv(v, static_cast<int>(dpi), 96); }

COLORREF Ref(int32_t packed) { return RGB(packed & 255, (packed >> 8) & 255, (packed >> 16) & 255); }

const wchar_t* W(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

HFONT UiFont(UINT dpi) {
    return CreateFontW(-Scale(13, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

// Pixel coordinates of the drawing, clamped so that GDI's 32-bit arithmetic holds.
POINT Px(const TDrawFit& fit, const TDrawPt& p, const RECT& area) {
    auto clampPx = [](double v) {
        return static_cast<LONG>(std::lround(std::clamp(std::isfinite(v) ? v : 0, -1e7, 1e7)));
    };
    return POINT{area.left + clampPx(fit.X(p.x)), area.top + clampPx(fit.Y(p.y))};
}

// A pen of the item's colour and line type, dpi-scaled like the rest of the dialog.
HPEN PenFor(const TDrawItem& it, UINT dpi) {
    const int width = std::max(1, Scale(it.WidthPx > 0 ? static_cast<int>(it.WidthPx) : 1, dpi));
    LOGBRUSH lb{BS_SOLID, Ref(it.Stroke), 0};
    std::vector<double> dash = it.Fill < 0 ? DrawDashPattern(it.Ltp) : std::vector<double>{};
    std::vector<DWORD> style;
    for (double d : dash) style.push_back(static_cast<DWORD>(std::max(1, Scale(static_cast<int>(d), dpi))));
    const DWORD kind = width > 1 ? PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND : PS_COSMETIC;
    if (!style.empty())
        return ExtCreatePen(kind | PS_USERSTYLE, width, &lb, static_cast<DWORD>(style.size()), style.data());
    return ExtCreatePen(kind | PS_SOLID, width, &lb, 0, nullptr);
}

// The text in the host's font at its height, each character advanced by its width plus
// spacing (half of that for half-width characters), as the host lays it out.
void PaintText(HDC dc, const TDrawItem& it, const TDrawFit& fit, const RECT& area) {
    const double s = fit.PxPerUnit;
    const int height = static_cast<int>(std::lround(it.Height * s));
    if (height < 1 || height > 4000 || it.Text.empty()) return;
    const int tenths = static_cast<int>(std::lround(it.Angle * 10));
    HFONT font =
        CreateFontW(-height, std::max(1, static_cast<int>(std::lround(it.Width * s / 2))), tenths, tenths, FW_NORMAL,
                    FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, it.Font.empty() ? L"MS Gothic" : W(it.Font));
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<INT> dx(it.Text.size(), 0);
    double at = 0, placed = 0;
    for (size_t i = 0; i < it.Text.size(); ++i) {
        const char16_t c = it.Text[i];
        if (c >= 0xDC00 && c <= 0xDFFF && i > 0) continue;  // the second half of a pair takes no room
        at += (IsHalfWidthUnit(c) ? 0.5 : 1.0) * (it.Width + it.Spacing) * s;
        dx[i] = static_cast<INT>(std::lround(at - placed));
        placed += dx[i];
    }
    SetTextColor(dc, Ref(it.Fill >= 0 ? it.Fill : it.Stroke));
    SetTextAlign(dc, TA_LEFT | TA_BOTTOM | TA_NOUPDATECP);
    const POINT p = Px(fit, it.P[0], area);
    ExtTextOutW(dc, p.x, p.y, 0, nullptr, W(it.Text), static_cast<UINT>(it.Text.size()), dx.data());
    SelectObject(dc, old);
    DeleteObject(font);
}

// An indicated point: a small red ring and cross with its number.
void PaintIPoint(HDC dc, const TDrawItem& it, const TDrawFit& fit, const RECT& area, UINT dpi) {
    const POINT p = Px(fit, it.C, area);
    const int r = Scale(4, dpi), a = Scale(7, dpi);
    Ellipse(dc, p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
    MoveToEx(dc, p.x - a, p.y, nullptr);
    LineTo(dc, p.x + a + 1, p.y);
    MoveToEx(dc, p.x, p.y - a, nullptr);
    LineTo(dc, p.x, p.y + a + 1);
    const std::wstring label = L"P" + std::to_wstring(it.No);
    SetTextColor(dc, Ref(it.Stroke));
    // Below and right of the mark: the dimension line often runs through point 3.
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutW(dc, p.x + r, p.y + r, label.c_str(), static_cast<int>(label.size()));
}

void PaintItem(HDC dc, const TDrawItem& it, const TDrawFit& fit, const RECT& area, UINT dpi) {
    HPEN pen = PenFor(it, dpi);
    HBRUSH brush = it.Fill >= 0 ? CreateSolidBrush(Ref(it.Fill)) : nullptr;
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
    std::vector<POINT> pts;
    pts.reserve(it.P.size());
    for (const TDrawPt& p : it.P) pts.push_back(Px(fit, p, area));
    const int n = static_cast<int>(pts.size());
    switch (it.Kind) {
        case TDrawKind::Line:
            MoveToEx(dc, pts[0].x, pts[0].y, nullptr);
            LineTo(dc, pts[1].x, pts[1].y);
            break;
        case TDrawKind::Poly:
            if (it.Closed)
                Polygon(dc, pts.data(), n);
            else
                Polyline(dc, pts.data(), n);
            break;
        case TDrawKind::Ellipse: Polygon(dc, pts.data(), n); break;
        case TDrawKind::Arc: Polyline(dc, pts.data(), n); break;
        case TDrawKind::Region: {
            std::vector<INT> counts;
            size_t from = 0;
            for (size_t to : it.Runs) {
                counts.push_back(static_cast<INT>(to - from));
                from = to;
            }
            counts.push_back(static_cast<INT>(pts.size() - from));
            SetPolyFillMode(dc, ALTERNATE);
            PolyPolygon(dc, pts.data(), counts.data(), static_cast<int>(counts.size()));
            break;
        }
        case TDrawKind::Circle: {
            const POINT c = Px(fit, it.C, area);
            const int r = std::max(1, static_cast<int>(std::lround(std::min(it.R * fit.PxPerUnit, 1e7))) +
                                          Scale(static_cast<int>(it.RadiusPx), dpi));
            Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
            break;
        }
        case TDrawKind::Square: {
            const POINT c = Px(fit, it.C, area);
            const int a = Scale(static_cast<int>(kDrawBlockPx), dpi);
            Rectangle(dc, c.x - a, c.y - a, c.x + a + 1, c.y + a + 1);
            break;
        }
        case TDrawKind::Text: PaintText(dc, it, fit, area); break;
        case TDrawKind::IPoint: PaintIPoint(dc, it, fit, area, dpi); break;
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    if (brush) DeleteObject(brush);
    DeleteObject(pen);
}

LRESULT CALLBACK PaneProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* state = reinterpret_cast<TPaneState*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    switch (msg) {
        case WM_NCCREATE: SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TPaneState)); break;
        case WM_NCDESTROY:
            delete state;
            SetWindowLongPtrW(h, GWLP_USERDATA, 0);
            break;
        case WM_ERASEBKGND: return 1;  // WM_PAINT covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            RECT rc;
            GetClientRect(h, &rc);
            const int w = rc.right - rc.left, ht = rc.bottom - rc.top;
            HDC mem = CreateCompatibleDC(dc);
            HBITMAP bmp = CreateCompatibleBitmap(dc, std::max(w, 1), std::max(ht, 1));
            HGDIOBJ oldBmp = SelectObject(mem, bmp);
            if (state) PaintPreview(mem, rc, state->Preview, state->Dpi);
            BitBlt(dc, 0, 0, w, ht, mem, 0, 0, SRCCOPY);
            SelectObject(mem, oldBmp);
            DeleteObject(bmp);
            DeleteDC(mem);
            EndPaint(h, &ps);
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void PaintPreview(HDC dc, const RECT& rc, const TPreview& p, UINT dpi) {
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    HFONT ui = UiFont(dpi);
    HGDIOBJ oldFont = SelectObject(dc, ui);
    RECT area = rc;
    area.bottom = std::max(area.top, rc.bottom - Scale(kValueLineHeight, dpi));
    if (!p.Message.empty()) {
        // OK's message in place of the drawing; nothing else changes in the dialog.
        RECT box = area;
        InflateRect(&box, -Scale(kDrawMargin, dpi), -Scale(kDrawMargin, dpi));
        SetTextColor(dc, kMessageColor);
        DrawTextW(dc, W(p.Message), -1, &box, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    } else {
        const TDrawFit fit =
            FitDrawList(p.List, area.right - area.left, area.bottom - area.top, Scale(kDrawMargin, dpi));
        HRGN clip = CreateRectRgnIndirect(&area);
        SelectClipRgn(dc, clip);
        for (const TDrawItem& it : p.List.Items) PaintItem(dc, it, fit, area, dpi);
        SelectClipRgn(dc, nullptr);
        DeleteObject(clip);
        SelectObject(dc, ui);
        // The value text exactly as it will be written, under a thin rule.
        RECT line = rc;
        line.top = area.bottom;
        HPEN rule = CreatePen(PS_SOLID, 1, RGB(208, 208, 208));
        HGDIOBJ oldPen = SelectObject(dc, rule);
        MoveToEx(dc, line.left + Scale(kDrawMargin, dpi), line.top, nullptr);
        LineTo(dc, line.right - Scale(kDrawMargin, dpi), line.top);
        SelectObject(dc, oldPen);
        DeleteObject(rule);
        SetTextColor(dc, RGB(0, 0, 0));
        SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        DrawTextW(dc, W(p.ValueText), -1, &line,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    SelectObject(dc, oldFont);
    DeleteObject(ui);
}

HWND CreatePreviewPane(HWND form, HINSTANCE instance) {
    static const bool registered = [instance] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = PaneProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kPaneClass;
        return RegisterClassExW(&wc) != 0;
    }();
    if (!registered) return nullptr;
    return CreateWindowExW(WS_EX_CLIENTEDGE, kPaneClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, form, nullptr,
                           instance, nullptr);
}

void LayoutPreviewPane(HWND pane, UINT dpi, int clientWidth, int clientHeight) {
    if (auto* state = reinterpret_cast<TPaneState*>(GetWindowLongPtrW(pane, GWLP_USERDATA))) state->Dpi = dpi;
    const int gap = Scale(kPaneGap, dpi);
    SetWindowPos(pane, nullptr, Scale(clientWidth, dpi) + gap, gap, Scale(kPreviewPaneWidth, dpi) - 2 * gap,
                 Scale(clientHeight, dpi) - 2 * gap, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(pane, nullptr, FALSE);
}

void ShowPreview(HWND pane, TPreview p) {
    auto* state = reinterpret_cast<TPaneState*>(GetWindowLongPtrW(pane, GWLP_USERDATA));
    if (!state) return;
    state->Preview = std::move(p);
    InvalidateRect(pane, nullptr, FALSE);
    UpdateWindow(pane);
}

// The preview pane: paints a TPreview with GDI. The drawing list is the one jwhost
// render turns into SVG, here fitted into the pane on white in the host's colours and
// handed to GDI cut to the pane (PreviewPaint); below it one line with the value text as
// it will be written. Painted into a memory bitmap first, so that a redraw on every
// keystroke does not flicker.
#include "Preview_win.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PreviewPaint.h"
#include "WinUtil_win.h"

namespace {

constexpr wchar_t kPaneClass[] = L"THdimPreview";
constexpr int kPaneGap = 4;      // between the design area and the pane, and around it
constexpr int kDrawMargin = 12;  // free pixels around the drawing
constexpr int kClipGuard = 16;   // shapes are cut this far beyond the drawing's area, past any pen's width
constexpr int kValueLineHeight = 22;
constexpr COLORREF kMessageColor = RGB(160, 0, 0);
constexpr int kDetailPercent = 45;  // the closer look's side, of the drawing's smaller side
constexpr int kDetailMinSide = 60;  // below this the closer look shows nothing readable either
constexpr COLORREF kDetailFrameColor = RGB(120, 120, 120);

struct TPaneState {
    TPreview Preview;
    UINT Dpi = 96;
};

int Scale(int v, UINT dpi) { return ScaleToDpi(v, dpi); }

COLORREF Ref(int32_t packed) { return RGB(packed & 255, (packed >> 8) & 255, (packed >> 16) & 255); }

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

std::vector<POINT> Points(const std::vector<TPixel>& px) {
    std::vector<POINT> pts;
    pts.reserve(px.size());
    for (const TPixel& p : px) pts.push_back(POINT{p.x, p.y});
    return pts;
}

// The text in the host's font (selected by TPens), laid out by PreviewPaint.
void PaintText(HDC dc, const TPaintCmd& c, const TDrawItem& it) {
    std::vector<INT> dx(c.Dx.begin(), c.Dx.end());
    SetTextColor(dc, Ref(it.Fill >= 0 ? it.Fill : it.Stroke));
    SetTextAlign(dc, TA_LEFT | TA_BOTTOM | TA_NOUPDATECP);
    ExtTextOutW(dc, c.At.x, c.At.y, 0, nullptr, W(it.Text), static_cast<UINT>(it.Text.size()), dx.data());
}

// An indicated point: a small red ring and cross with its number.
void PaintIPoint(HDC dc, const TPaintCmd& c, const TDrawItem& it, UINT dpi) {
    const POINT p{c.At.x, c.At.y};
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

// The pen, brush and font of the item painted last, kept while the items that follow share
// its colours and line type, or its text's size, turn and face (a dimension's do): one made
// per item was most of a long row's cost.
class TPens {
   public:
    TPens(HDC dc, UINT dpi) : Dc(dc), Dpi(dpi) {}
    ~TPens() {
        PlainFont();
        if (!Pen) return;
        SelectObject(Dc, OldPen);
        SelectObject(Dc, OldBrush);
        DeleteObject(Pen);
        if (Brush) DeleteObject(Brush);
    }
    // The pane's own font back, for the indicated points' labels.
    void PlainFont() {
        if (!Font) return;
        SelectObject(Dc, OldFont);
        DeleteObject(Font);
        Font = nullptr;
    }
    void UseFont(const TPaintCmd& c, const TDrawItem& it) {
        if (Font && c.Height == FontHeight && c.Width == FontWidth && c.Tenths == FontTenths && it.Font == Face) return;
        HFONT font = CreateFontW(-c.Height, c.Width, c.Tenths, c.Tenths, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, it.Font.empty() ? L"MS Gothic" : W(it.Font));
        HGDIOBJ old = SelectObject(Dc, font);
        if (Font)
            DeleteObject(Font);
        else
            OldFont = old;
        Font = font;
        FontHeight = c.Height, FontWidth = c.Width, FontTenths = c.Tenths, Face = it.Font;
    }
    bool Same(const TDrawItem& it) const {
        return Pen && it.Stroke == Stroke && it.Fill == Fill && it.Ltp == Ltp && it.WidthPx == WidthPx;
    }
    void Use(const TDrawItem& it) {
        if (Same(it)) return;
        HPEN pen = PenFor(it, Dpi);
        HBRUSH brush = it.Fill >= 0 ? CreateSolidBrush(Ref(it.Fill)) : nullptr;
        HGDIOBJ oldPen = SelectObject(Dc, pen);
        HGDIOBJ oldBrush = SelectObject(Dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
        if (Pen) {
            DeleteObject(Pen);
            if (Brush) DeleteObject(Brush);
        } else {
            OldPen = oldPen, OldBrush = oldBrush;
        }
        Pen = pen, Brush = brush;
        Stroke = it.Stroke, Fill = it.Fill, Ltp = it.Ltp, WidthPx = it.WidthPx;
    }

   private:
    HDC Dc;
    UINT Dpi;
    HPEN Pen = nullptr;
    HBRUSH Brush = nullptr;
    HGDIOBJ OldPen = nullptr, OldBrush = nullptr;
    int32_t Stroke = 0, Fill = 0, Ltp = 0;
    double WidthPx = 0;
    HFONT Font = nullptr;
    HGDIOBJ OldFont = nullptr;
    int32_t FontHeight = 0, FontWidth = 0, FontTenths = 0;
    std::u16string Face;
};

void PaintCommand(HDC dc, const TPaintCmd& c, const TDrawItem& it, UINT dpi) {
    switch (c.Op) {
        case TPaintOp::Lines: {
            const std::vector<POINT> pts = Points(c.P);
            const std::vector<DWORD> counts(c.Counts.begin(), c.Counts.end());
            PolyPolyline(dc, pts.data(), counts.data(), static_cast<DWORD>(counts.size()));
            break;
        }
        case TPaintOp::Fill: {
            const std::vector<POINT> pts = Points(c.P);
            const std::vector<INT> counts(c.Counts.begin(), c.Counts.end());
            SetPolyFillMode(dc, ALTERNATE);
            PolyPolygon(dc, pts.data(), counts.data(), static_cast<int>(counts.size()));
            break;
        }
        case TPaintOp::Ellipse: Ellipse(dc, c.At.x - c.R, c.At.y - c.R, c.At.x + c.R + 1, c.At.y + c.R + 1); break;
        case TPaintOp::Square: {
            const int a = Scale(static_cast<int>(kDrawBlockPx), dpi);
            Rectangle(dc, c.At.x - a, c.At.y - a, c.At.x + a + 1, c.At.y + a + 1);
            break;
        }
        case TPaintOp::Text: PaintText(dc, c, it); break;
        case TPaintOp::IPoint: PaintIPoint(dc, c, it, dpi); break;
    }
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

// The list fitted into area. GDI's time follows what it is given, seen or not: it gets
// the visible part alone. Returns what it painted.
std::vector<TPaintCmd> PaintDrawing(HDC dc, const RECT& area, const TDrawList& list, const TDrawFit& fit, UINT dpi) {
    const TPaintArea cut{static_cast<double>(area.left),
                         static_cast<double>(area.top),
                         static_cast<double>(area.right),
                         static_cast<double>(area.bottom),
                         static_cast<double>(Scale(kClipGuard, dpi)),
                         static_cast<int32_t>(dpi)};
    HRGN clip = CreateRectRgnIndirect(&area);
    SelectClipRgn(dc, clip);
    std::vector<TPaintCmd> cmds = MakePaintCommands(list, fit, cut);
    {
        // Lines of one pen go to GDI together, one call for a whole row's.
        TPens pens(dc, dpi);
        std::vector<POINT> pts;
        std::vector<DWORD> counts;
        auto flush = [&] {
            if (!counts.empty()) PolyPolyline(dc, pts.data(), counts.data(), static_cast<DWORD>(counts.size()));
            pts.clear();
            counts.clear();
        };
        for (const TPaintCmd& c : cmds) {
            const TDrawItem& it = list.Items[c.Item];
            if (!pens.Same(it)) flush();
            pens.Use(it);
            if (c.Op == TPaintOp::Lines) {
                for (const TPixel& q : c.P) pts.push_back(POINT{q.x, q.y});
                counts.insert(counts.end(), c.Counts.begin(), c.Counts.end());
                continue;
            }
            flush();
            if (c.Op == TPaintOp::Text) pens.UseFont(c, it);
            if (c.Op == TPaintOp::IPoint) pens.PlainFont();
            PaintCommand(dc, c, it, dpi);
        }
        flush();
    }
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    return cmds;
}

// The share of the font's height that its digits fill, as GDI draws them: the closer look
// is decided by the digits the user sees, not by the text's nominal height.
double DigitShare(HDC dc, const std::u16string& face) {
    constexpr int kProbe = 100;
    HFONT font = CreateFontW(-kProbe, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             face.empty() ? L"MS Gothic" : W(face));
    HGDIOBJ old = SelectObject(dc, font);
    GLYPHMETRICS gm{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    const DWORD got = GetGlyphOutlineW(dc, L'0', GGO_METRICS, &gm, 0, nullptr, &identity);
    SelectObject(dc, old);
    DeleteObject(font);
    const double share = static_cast<double>(gm.gmBlackBoxY) / kProbe;
    return got != GDI_ERROR && share > 0.2 && share <= 1 ? share : kDigitShare;
}

TPxBox PxBox(const RECT& r) {
    return {static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.right),
            static_cast<double>(r.bottom)};
}

// Where the value texts are too small to read, a closer look: the same drawing around the
// detail's point, framed, in a corner or at a side of the drawing where it leaves the place
// it shows in sight and covers least; that place marked in the drawing.
void PaintDetail(HDC dc, const RECT& area, const TPreview& p, const TDrawFit& fit, const std::vector<TPxBox>& drawn,
                 UINT dpi) {
    const int most = std::min(area.right - area.left, area.bottom - area.top) * kDetailPercent / 100;
    const double share =
        p.Detail.TextItem < p.List.Items.size() ? DigitShare(dc, p.List.Items[p.Detail.TextItem].Font) : kDigitShare;
    TDrawFit closer;
    if (most < Scale(kDetailMinSide, dpi) || !FitDetail(p.Detail, fit, most, share, closer)) return;
    // The place in the drawing, at least a few pixels so that it can be found.
    const double half = std::max<double>(Scale(3, dpi), std::min(p.Detail.Half * fit.PxPerUnit, 1e6));
    const double cx = area.left + fit.X(p.Detail.X), cy = area.top + fit.Y(p.Detail.Y);
    if (!(std::fabs(cx) < 1e6 && std::fabs(cy) < 1e6)) return;
    const double pad = Scale(2, dpi);
    const TPxBox keep{cx - half - pad, cy - half - pad, cx + half + pad + 1, cy + half + pad + 1};
    // No smaller than shows the digits readably.
    const double readable = kReadableDigitPx / share * 2 * p.Detail.Half / p.Detail.TextHeight;
    const double least = std::min<double>(most, std::max<double>(Scale(kDetailMinSide, dpi), readable));
    TPxBox at;
    if (!PlaceDetail(PxBox(area), most, least, Scale(kPaneGap, dpi), keep, drawn, at)) return;
    const int side = static_cast<int>(at.Right - at.Left);
    if (!FitDetail(p.Detail, fit, side, share, closer)) return;
    const RECT box{static_cast<int>(at.Left), static_cast<int>(at.Top), static_cast<int>(at.Left) + side,
                   static_cast<int>(at.Top) + side};
    HPEN frame = CreatePen(PS_SOLID, 1, kDetailFrameColor);
    HGDIOBJ oldPen = SelectObject(dc, frame);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, static_cast<int>(cx - half), static_cast<int>(cy - half), static_cast<int>(cx + half) + 1,
              static_cast<int>(cy + half) + 1);
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PaintDrawing(dc, box, p.Context, closer, dpi);
    PaintDrawing(dc, box, ItemsNear(p.List, p.Detail.X, p.Detail.Y, p.Detail.Half), closer, dpi);
    SelectObject(dc, frame);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(frame);
}

// The value texts in the dialog's font, as many lines as they need under the pane's width,
// up to half the pane's height.
std::vector<std::u16string> ValueLinesOf(HDC dc, const TPreview& p, const RECT& rc, UINT dpi) {
    const int lineWidth = rc.right - rc.left - 2 * Scale(kDrawMargin, dpi);
    const auto most = static_cast<size_t>(std::max<LONG>(1, (rc.bottom - rc.top) / 2 / Scale(kValueLineHeight, dpi)));
    return ValueLines(
        p.ValueText,
        [dc](const std::u16string& t) {
            SIZE size{};
            GetTextExtentPoint32W(dc, W(t), static_cast<int>(t.size()), &size);
            return static_cast<double>(size.cx);
        },
        lineWidth, most);
}

}  // namespace

void PaintPreview(HDC dc, const RECT& rc, const TPreview& p, UINT dpi) {
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    HFONT ui = CreateUiFont(dpi);
    HGDIOBJ oldFont = SelectObject(dc, ui);
    const std::vector<std::u16string> lines = ValueLinesOf(dc, p, rc, dpi);
    const int lineHeight = Scale(kValueLineHeight, dpi);
    RECT area = rc;
    area.bottom = std::max(area.top, rc.bottom - lineHeight * static_cast<int>(std::max<size_t>(lines.size(), 1)));
    if (!p.Message.empty()) {
        // OK's message in place of the drawing; nothing else changes in the dialog.
        RECT box = area;
        InflateRect(&box, -Scale(kDrawMargin, dpi), -Scale(kDrawMargin, dpi));
        SetTextColor(dc, kMessageColor);
        DrawTextW(dc, W(p.Message), -1, &box, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    } else {
        const TDrawFit fit =
            FitDrawList(p.List, area.right - area.left, area.bottom - area.top, Scale(kDrawMargin, dpi));
        // The context behind the dimension, fitted with it but not fitting it: a radius's
        // circle reaches beyond the pane and is cut to it.
        std::vector<TPxBox> drawn = PaintedBoxes(PaintDrawing(dc, area, p.Context, fit, dpi));
        const std::vector<TPxBox> answer = PaintedBoxes(PaintDrawing(dc, area, p.List, fit, dpi));
        drawn.insert(drawn.end(), answer.begin(), answer.end());
        PaintDetail(dc, area, p, fit, drawn, dpi);
        SelectObject(dc, ui);
        // The value text exactly as it will be written, under a thin rule.
        HPEN rule = CreatePen(PS_SOLID, 1, RGB(208, 208, 208));
        HGDIOBJ oldPen = SelectObject(dc, rule);
        MoveToEx(dc, rc.left + Scale(kDrawMargin, dpi), area.bottom, nullptr);
        LineTo(dc, rc.right - Scale(kDrawMargin, dpi), area.bottom);
        SelectObject(dc, oldPen);
        DeleteObject(rule);
        SetTextColor(dc, RGB(0, 0, 0));
        SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        RECT line{rc.left, area.bottom, rc.right, area.bottom + lineHeight};
        for (const std::u16string& text : lines) {
            DrawTextW(dc, W(text), -1, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            OffsetRect(&line, 0, lineHeight);
        }
    }
    SelectObject(dc, oldFont);
    DeleteObject(ui);
}

HWND CreatePreviewPane(HWND form, HINSTANCE instance) {
    static const bool registered = RegisterWindowClass(instance, kPaneClass, PaneProc, nullptr);
    if (!registered) return nullptr;
    return CreateWindowExW(WS_EX_CLIENTEDGE, kPaneClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, form, nullptr,
                           instance, nullptr);
}

void LayoutPreviewPane(HWND pane, UINT dpi, int clientWidth, int clientHeight, int paneWidth) {
    if (auto* state = reinterpret_cast<TPaneState*>(GetWindowLongPtrW(pane, GWLP_USERDATA))) state->Dpi = dpi;
    const int gap = Scale(kPaneGap, dpi);
    SetWindowPos(pane, nullptr, Scale(clientWidth, dpi) + gap, gap, Scale(paneWidth, dpi) - 2 * gap,
                 Scale(clientHeight, dpi) - 2 * gap, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(pane, nullptr, FALSE);
}

int PreviewPaneWidthFor(const TPreview& p, int clientHeight, int most) {
    if (!p.Message.empty()) return kPreviewPaneWidth;
    const double drawingHeight = clientHeight - 2 * kPaneGap - kValueLineHeight;
    const double inner = PaneWidthFor(p.List, drawingHeight, kDrawMargin, kPreviewPaneWidth - 2 * kPaneGap,
                                      std::max(most, kPreviewPaneWidth) - 2 * kPaneGap);
    return static_cast<int>(std::ceil(inner)) + 2 * kPaneGap;
}

void ShowPreview(HWND pane, TPreview p) {
    auto* state = reinterpret_cast<TPaneState*>(GetWindowLongPtrW(pane, GWLP_USERDATA));
    if (!state) return;
    state->Preview = std::move(p);
    InvalidateRect(pane, nullptr, FALSE);
    UpdateWindow(pane);
}

// preview_clip_timing: the preview pane's GDI painting of the drawings in PaneCases.h, on
// Windows (or under Wine), at 96 dpi into the pane's bitmap: the ordinary dimension and the
// drawings that once froze the pane, each painted RUNS times in the same run, reported in
// ms and as a ratio to the ordinary one. A CASE name paints that drawing alone, without
// the first painting that loads the fonts (RUNS 1: a hang shows on its own).
//   preview_clip_timing [RUNS] [CASE]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PaneCases.h"
#include "Preview_win.h"

namespace {

double NowMs() {
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 200;
    const std::wstring only = argc > 2 ? argv[2] : L"";

    // The pane's client area at 96 dpi.
    const int w = kPreviewPaneWidth - 12, h = 395;
    const RECT rc{0, 0, w, h};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(dc, bmp);

    double ordinaryMs = 0;
    std::printf("[");
    bool first = true;
    for (TPaneCase& c : PaneCases()) {
        const std::string name = c.Name;
        if (!only.empty() && only != std::wstring(name.begin(), name.end())) continue;
        TPreview p;
        p.List = std::move(c.List);
        p.ValueText = u"3640";
        if (only.empty()) PaintPreview(dc, rc, p, 96);  // the first use of the fonts loads them
        double sum = 0, worst = 0;
        for (int i = 0; i < runs; ++i) {
            const double t0 = NowMs();
            PaintPreview(dc, rc, p, 96);
            GdiFlush();
            const double t = NowMs() - t0;
            sum += t;
            worst = std::max(worst, t);
        }
        const double mean = sum / runs;
        if (name == "ordinary") ordinaryMs = mean;
        std::printf("%s\n{\"case\":\"%s\",\"items\":%zu,\"runs\":%d,\"paint_ms\":%.4f,\"worst_ms\":%.4f",
                    first ? "" : ",", name.c_str(), p.List.Items.size(), runs, mean, worst);
        if (ordinaryMs > 0) std::printf(",\"over_ordinary\":%.2f", mean / ordinaryMs);
        std::printf("}");
        std::fflush(stdout);
        first = false;
    }
    std::printf("\n]\n");
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return 0;
}

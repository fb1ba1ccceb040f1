// preview_paint_timing: a timed run of the preview pane's work on Windows (or under
// Wine), one redraw at a time: the drawing list (as in preview_bench), then the GDI
// painting into the pane's bitmap at 96 dpi. Reported against the frame budget of 16 ms
// and against a floor measured in the same run: the pane painted plain white.
//   preview_paint_timing [RUNS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DimDialog.h"
#include "Preview.h"
#include "Preview_win.h"

namespace {

constexpr double kBudgetMs = 16;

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

bool WriteHostFile(const std::wstring& path) {
    std::string s =
        "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\n"
        "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
        "hcd 0 0 0.5 0 0 0 0 0 0 0\r\nhcc 2 2 2 2 2 2 2 2 2 2\r\n"
        "lg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\nhp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\n";
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(f, s.data(), static_cast<DWORD>(s.size()), &written, nullptr);
    CloseHandle(f);
    return ok && written == s.size();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 500;
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    const std::wstring dir = std::wstring(tmp) + L"hdim_paint_timing_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(dir.c_str(), nullptr);
    if (!WriteHostFile(dir + L"JWC_TEMP.TXT")) return 1;
    TDimDialog form(nullptr);
    const std::wstring exe = dir + L"hdim.exe";
    form.Show(std::u16string(exe.begin(), exe.end()));
    form.TextType.ItemIndex = 0;
    form.EndMark.ItemIndex = 7;  // a marker at one end, a line arrow at the other

    // The pane's client area at 96 dpi.
    const int w = kPreviewPaneWidth - 12, h = 395;
    const RECT rc{0, 0, w, h};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(dc, bmp);

    TPreviewMaker maker;
    TPreview p = maker.Make(form, form.JG.get(), form.Kind);
    PaintPreview(dc, rc, p, 96);  // the first use of the fonts loads them: not a keystroke's cost
    double listMs = 0, paintMs = 0, floorMs = 0, worst = 0;
    for (int i = 0; i < runs; ++i) {
        form.ArrowLength.Text = i % 2 ? u"3" : u"6";  // a keystroke in the arrow length
        double t0 = NowMs();
        p = maker.Make(form, form.JG.get(), form.Kind);
        double t1 = NowMs();
        PaintPreview(dc, rc, p, 96);
        GdiFlush();
        double t2 = NowMs();
        FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        GdiFlush();
        double t3 = NowMs();
        listMs += t1 - t0;
        paintMs += t2 - t1;
        floorMs += t3 - t2;
        if (t2 - t0 > worst) worst = t2 - t0;
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    form.Close();
    DeleteFileW((dir + L"JWC_TEMP.TXT").c_str());
    RemoveDirectoryW(dir.c_str());

    const double list = listMs / runs, paint = paintMs / runs, floor = floorMs / runs;
    std::printf(
        "{\"runs\":%d,\"items\":%zu,\"list_ms\":%.4f,\"paint_ms\":%.4f,\"redraw_ms\":%.4f,\"worst_ms\":%.4f,"
        "\"floor_ms\":%.4f,\"redraw_share_of_16ms\":%.4f,\"paint_over_floor\":%.1f}\n",
        runs, p.List.Items.size(), list, paint, list + paint, worst, floor, (list + paint) / kBudgetMs,
        floor > 0 ? paint / floor : 0.0);
    return 0;
}

// preview_paint_timing: a timed run of the preview pane's work on Windows (or under
// Wine), one redraw at a time: the drawing list (as in preview_bench), then the GDI
// painting into the pane's bitmap at 96 dpi. Reported against the frame budget of 16 ms
// and against a floor measured in the same run: the pane painted plain white. The cases,
// each a line: one dimension (single), a chain of 99 points (chain), the same with spans of
// 100 under texts 225 long, raised into rows, and the overall row (raised), and a row of
// 1,078 positions, eleven of those side by side, its closer look found afresh each time
// (row1000: no construction makes so many positions, so the drawing is kept).
//   preview_paint_timing [RUNS] [CASE]
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DimDialog.h"
#include "Preview.h"
#include "PaneCases.h"
#include "PreviewDetail.h"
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

// This thread's time on a processor, in ms: on a machine shared with other work the wall
// time of a redraw counts the waiting too.
double ThreadCpuMs() {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return 0;
    auto ms = [](const FILETIME& f) {
        return static_cast<double>((static_cast<uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

bool WriteHostFile(const std::wstring& path, bool chain, int step) {
    std::string s =
        "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\n"
        "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
        "hcd 0 0 0.5 0 0 0 0 0 0 0\r\nhcc 2 2 2 2 2 2 2 2 2 2\r\n"
        "lg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\nhp1 0 0\r\nhp3 1820 1500\r\n";
    s += "hp2 " + std::to_string(chain ? step : 3640) + " 0\r\n";
    if (chain)
        for (int k = 4; k <= 99; ++k) s += "hp" + std::to_string(k) + " " + std::to_string(step * (k - 2)) + " 0\r\n";
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(f, s.data(), static_cast<DWORD>(s.size()), &written, nullptr);
    CloseHandle(f);
    return ok && written == s.size();
}

// One case's redraws, timed; false when its host file could not be written.
bool TimeCase(const std::string& name, int runs) {
    const bool chain = name != "single", raised = name == "raised" || name == "row1000";
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    const std::wstring dir = std::wstring(tmp) + L"hdim_paint_timing_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(dir.c_str(), nullptr);
    if (!WriteHostFile(dir + L"JWC_TEMP.TXT", chain, raised ? 100 : 3640)) return false;
    TDimDialog form(nullptr);
    const std::wstring exe = dir + L"hdim.exe";
    form.Show(std::u16string(exe.begin(), exe.end()));
    form.TextType.ItemIndex = 0;
    form.EndMark.ItemIndex = 7;  // a marker at one end, a line arrow at the other
    form.RaiseNarrowTexts.Checked = form.OverallRow.Checked = raised;

    // The pane's client area at 96 dpi.
    const int w = kPreviewPaneWidth - 12, h = 395;
    const RECT rc{0, 0, w, h};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(dc, bmp);

    TPreviewMaker maker;
    TPreview p = maker.Make(form, form.JG.get(), form.Kind);
    TPreview row;
    if (name == "row1000") {
        row.List = RepeatedRow(p.List, 11, 100 * 99);
        for (const TDrawItem& it : row.List.Items)
            if (it.Kind == TDrawKind::Text) row.ValueText += (row.ValueText.empty() ? u"" : u"\u3000") + it.Text;
    }
    PaintPreview(dc, rc, p, 96);  // the first use of the fonts loads them: not a keystroke's cost
    double listMs = 0, paintMs = 0, floorMs = 0, worst = 0;
    const double cpu0 = ThreadCpuMs();
    for (int i = 0; i < runs; ++i) {
        form.ArrowLength.Text = i % 2 ? u"3" : u"6";  // a keystroke in the arrow length
        double t0 = NowMs();
        if (name == "row1000")
            row.Detail = FindDetail(row.List, row.Context);
        else
            p = maker.Make(form, form.JG.get(), form.Kind);
        double t1 = NowMs();
        PaintPreview(dc, rc, name == "row1000" ? row : p, 96);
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
    const double cpu = (ThreadCpuMs() - cpu0) / runs;
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    form.Close();
    DeleteFileW((dir + L"JWC_TEMP.TXT").c_str());
    RemoveDirectoryW(dir.c_str());

    const double list = listMs / runs, paint = paintMs / runs, floor = floorMs / runs;
    std::printf(
        "{\"case\":\"%s\",\"runs\":%d,\"items\":%zu,\"list_ms\":%.4f,\"paint_ms\":%.4f,\"redraw_ms\":%.4f,"
        "\"worst_ms\":%.4f,\"floor_ms\":%.4f,\"redraw_share_of_16ms\":%.4f,\"paint_over_floor\":%.1f,"
        "\"cpu_ms\":%.4f,\"cpu_share_of_16ms\":%.4f}\n",
        name.c_str(), runs, (name == "row1000" ? row : p).List.Items.size(), list, paint, list + paint, worst, floor,
        (list + paint) / kBudgetMs, floor > 0 ? paint / floor : 0.0, cpu, cpu / kBudgetMs);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 500;
    std::vector<std::string> cases = {"single", "chain", "raised", "row1000"};
    if (argc > 2) cases = {std::string(argv[2], argv[2] + wcslen(argv[2]))};
    for (const std::string& c : cases)
        if (!TimeCase(c, runs)) return 1;
    return 0;
}

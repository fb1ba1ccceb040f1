// Fuzzes the dialog on both of its inputs at once: the bytes, split at the first
// kSplit, are the settings file (hdim.dat) and the host's exchange file (JWC_TEMP.TXT)
// beside a fake executable. For every kind of dimension the dialog is shown on them,
// then OK's checks, the snapshot, the construction and the preview run as OK and every
// redraw of the pane run them. Run with a time limit per input (tools/fuzz.sh: -timeout),
// so that a slow input counts as a failure. Beyond "no crash":
//   - OK passes only fields whose text is a number;
//   - the prefix and suffix the construction writes hold no control character, nor does
//     any line of the answer;
//   - the preview refuses exactly what OK refuses, with the same message, and its texts
//     are those the answer will hold (as the host's encoding writes them);
//   - the pane's drawing list is the one drawn from OK's answer: written as OK writes
//     it, read back as the host reads it;
//   - the pane's paint commands (PreviewPaint, cut by PreviewClip), for the drawing and
//     its closer look, stay within the pane and its guard;
//   - the settings file written after OK has its 31 lines.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "DimChecks.h"
#include "DimDialog.h"
#include "QuietWindow.h"
#include "DimSettingsFile.h"
#include "Dimension.h"
#include "ExeFiles.h"
#include "MyFunc.h"
#include "Preview.h"
#include "PreviewPaint.h"

namespace {

constexpr std::string_view kSplit = "\n@@JWC_TEMP.TXT@@\n";

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "dialog broke an invariant: %s\n", what);
    std::abort();
}

std::string gDir;  // a private folder standing in for the executable's

void WriteBytes(const std::string& path, std::string_view bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) std::abort();
}

bool HasControl(const std::u16string& text) {
    for (char16_t c : text)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    return false;
}

// What OK passes, the fields in use read as numbers.
void CheckNumbersPassed(const TDimState& s, TDimKind kind) {
    TEdit TDimState::*const fields[] = {&TDimState::MarkScale,     &TDimState::ArrowLength, &TDimState::ArrowAngle,
                                        &TDimState::TextGap,       &TDimState::ExtGap,      &TDimState::ExtOver,
                                        &TDimState::ReverseOverrun};
    for (TEdit TDimState::*field : fields) {
        double value = 0;
        if (ControlInUse(ControlOf(field), kind))
            Check(FieldToFloat((s.*field).Text, value), "OK passed a field that holds no number");
    }
}

// OK's work on the dialog's own data, as OK does it after the last redraw.
TBuildResult BuildAsOk(TDimDialog& dialog, TDimKind kind) {
    TJGdata& jg = *dialog.JG;
    TDimSnapshot s = TakeDimSnapshot(dialog, CurrentScale(jg));
    s.Selection = dialog.Selection.get();
    Check(!HasControl(s.Prefix) && !HasControl(s.Suffix), "a control character in the prefix or suffix");
    const TBuildResult built = BuildDimension(jg, s, kind);
    if (built == TBuildResult::Drawn)
        for (int32_t i = 0; i < jg.t_MemN; ++i) Check(!HasControl(jg.MemLine(i)), "a control character in the answer");
    else
        Check(jg.t_MemN == 0, "a refused dimension left commands");
    return built;
}

// The pane at 96 dpi as the window lays it out: the drawing above the value line, shapes
// cut a guard beyond it.
constexpr double kPaneWidth = 316, kPaneHeight = 377, kMargin = 12, kGuard = 16;

// What reaches GDI lies within the area and its guard (a pixel more for the rounding).
void CheckPaint(const TDrawList& list, const TDrawFit& fit, const TPaintArea& area) {
    const double left = area.Left - area.Guard - 1, right = area.Right + area.Guard + 1;
    const double top = area.Top - area.Guard - 1, bottom = area.Bottom + area.Guard + 1;
    const double side = std::max(right - left, bottom - top);
    auto inside = [&](const TPixel& p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; };
    for (const TPaintCmd& c : MakePaintCommands(list, fit, area)) {
        Check(c.Item < list.Items.size(), "a paint command for no item");
        size_t points = 0;
        for (int32_t n : c.Counts) points += static_cast<size_t>(n);
        switch (c.Op) {
            case TPaintOp::Lines:
            case TPaintOp::Fill:
                Check(points == c.P.size(), "a paint command's runs do not add up");
                for (const TPixel& px : c.P) Check(inside(px), "a shape reaches GDI beyond the pane");
                break;
            case TPaintOp::Ellipse:
                Check(inside(c.At) && c.R >= 0 && c.R <= side + 1, "a circle reaches GDI beyond the pane");
                break;
            case TPaintOp::Text: Check(c.Height <= kMaxTextPanes * side + 1, "a text taller than the pane"); break;
            default: break;
        }
    }
}

void CheckPane(const TPreview& p) {
    const TPaintArea area{0, 0, kPaneWidth, kPaneHeight, kGuard, 96};
    const TDrawFit fit = FitDrawList(p.List, kPaneWidth, kPaneHeight, kMargin);
    CheckPaint(p.List, fit, area);
    const double side = std::min(kPaneWidth, kPaneHeight) * 45 / 100;
    TDrawFit near;
    if (FitDetail(p.Detail, fit, side, kDigitShare, near))
        CheckPaint(p.List, near,
                   TPaintArea{kPaneWidth - side, kPaneHeight - side, kPaneWidth, kPaneHeight, kGuard, 96});
}

// The same number: equal, or both not a number.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Same(const TDrawPt& a, const TDrawPt& b) { return Same(a.x, b.x) && Same(a.y, b.y); }

bool SameItem(const TDrawItem& a, const TDrawItem& b) {
    if (a.P.size() != b.P.size()) return false;
    for (size_t i = 0; i < a.P.size(); ++i)
        if (!Same(a.P[i], b.P[i])) return false;
    return a.Kind == b.Kind && std::strcmp(a.Class, b.Class) == 0 && a.Stroke == b.Stroke && a.Fill == b.Fill &&
           a.Ltp == b.Ltp && Same(a.WidthPx, b.WidthPx) && a.Runs == b.Runs && a.Closed == b.Closed && Same(a.C, b.C) &&
           Same(a.R, b.R) && Same(a.R2, b.R2) && Same(a.RadiusPx, b.RadiusPx) && Same(a.He, b.He) &&
           Same(a.Angle, b.Angle) && Same(a.Start, b.Start) && Same(a.Sweep, b.Sweep) && a.Text == b.Text &&
           a.Font == b.Font && Same(a.Height, b.Height) && Same(a.Width, b.Width) && Same(a.Spacing, b.Spacing) &&
           Same(a.Length, b.Length) && a.MarkNo == b.MarkNo && a.MarkCode == b.MarkCode && Same(a.MarkAt, b.MarkAt) &&
           a.No == b.No;
}

// OK's answer as the host draws it: written to a file as OK writes it (SaveTempFile, in
// the host's encoding), then read by a fresh reader that knows the host's state (its
// scales, text types, current attributes and indicated points, from its own file) and
// made into the drawing list with the indicated points marked, as the pane shows them.
TDrawList ListOfOkAnswer(TJGdata& ok, const std::string& hostFile) {
    const std::u16string answer = Utf8ToUtf16(gDir + "answer.txt");
    Check(ok.SaveTempFile(answer), "OK's answer cannot be written");
    TJGdata host;
    host.OpenTempFile(Utf8ToUtf16(hostFile));
    TJGdata reader;
    static_cast<TJwwHostState&>(reader) = host;
    reader.OpenTempFile(answer);
    return MakeDrawList(reader, 0, true);
}

void CheckSameAsOk(const TPreview& p, TJGdata& ok, const std::string& hostFile) {
    const TDrawList want = ListOfOkAnswer(ok, hostFile);
    Check(p.List.Items.size() == want.Items.size(), "the pane draws more or fewer shapes than OK's answer");
    for (size_t i = 0; i < want.Items.size(); ++i)
        Check(SameItem(p.List.Items[i], want.Items[i]), "the pane draws a shape unlike OK's answer");
}

void CheckPreview(const TPreview& p, const TDimDialog& dialog, const TCheckResult& check, TBuildResult built) {
    if (!check.ok) {
        Check(p.Message == check.message, "the preview's message is not OK's");
        return;
    }
    if (built != TBuildResult::Drawn) {
        Check(p.Message == RefusalMessage(built), "the preview's refusal is not OK's");
        return;
    }
    Check(p.Message.empty(), "the preview refuses what OK draws");
    const bool utf8 = dialog.JG->MojiCode;
    Check(AsWrittenText(p.ValueText, utf8) == p.ValueText, "the value text is not as written");
    for (const TDrawItem& it : p.List.Items)
        Check(!HasControl(it.Text) && AsWrittenText(it.Text, utf8) == it.Text, "a drawn text is not as written");
    CheckPane(p);
}

// The settings file after OK: one line a setting, whatever the fields held. Saved
// beside the input's, which the next kind reads again.
void CheckSettingsLines(const TDimDialog& dialog) {
    const std::u16string saved = Utf8ToUtf16(gDir + "saved.dat");
    if (!WriteSettingsFile(saved, dialog, dialog.JG.get())) return;
    std::string bytes;
    Check(ReadWholeFile(saved, bytes), "the settings file cannot be read back");
    const std::u16string text = DecodeText(bytes);
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++lines;
            ++i;
        } else {
            Check(text[i] != u'\r' && text[i] != u'\n', "a line break inside a setting");
        }
    }
    Check(lines == 31, "the settings file has not 31 lines");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string templ = std::string(base) + "/hdim-fuzz-XXXXXX";
    if (!mkdtemp(templ.data())) std::abort();
    gDir = templ + "/";
    std::atexit([] { std::filesystem::remove_all(gDir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find(kSplit);
    const std::string exe = gDir + "hdim.exe", dat = gDir + "hdim.dat", host = gDir + "JWC_TEMP.TXT";
    WriteBytes(dat, bytes.substr(0, split));
    std::filesystem::remove(host);
    if (split != std::string_view::npos) WriteBytes(host, bytes.substr(split + kSplit.size()));

    TQuietWindow window;
    TPreviewMaker maker;  // one for the whole run, as the window keeps one
    // Every kind, and a kind with a selection form also as its batch file starts it with /s.
    for (const TDimKindRow& row : DimKindRows())
        for (const bool selection : {false, true}) {
            if (selection && !row.Selection) continue;
            const TDimKind kind = row.Kind;
            TDimSwitches switches;
            switches.Selection = selection;
            TDimDialog dialog(&window, kind, switches);
            dialog.Show(Utf8ToUtf16(exe));
            Check(dialog.JG != nullptr, "no host data after showing");
            // The user picks a text type before OK when the settings chose none.
            if (dialog.TextType.ItemIndex < 0) dialog.TextType.ItemIndex = 0;
            const TPreview preview = maker.Make(dialog, dialog.JG.get(), kind, dialog.Selection.get());
            const TCheckResult check = CheckSettings(dialog, kind);
            TBuildResult built = TBuildResult::Drawn;
            if (check.ok) {
                Check(check.message.empty(), "a passed check with a message");
                CheckNumbersPassed(dialog, kind);
                built = BuildAsOk(dialog, kind);
                CheckSettingsLines(dialog);
            } else {
                Check(!check.message.empty(), "a refusal without a message");
            }
            CheckPreview(preview, dialog, check, built);
            if (check.ok && built == TBuildResult::Drawn) CheckSameAsOk(preview, *dialog.JG, host);
        }
    return 0;
}

// Shared pieces of the dialog tests: a window that records what the dialog asks of it,
// lines of an answer compared one by one, one run of a command on the host's file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "DimDialog.h"
#include "Dimension.h"
#include "DimSettingsFile.h"
#include "ExeFiles.h"
#include "MyFunc.h"
#include "Preview.h"
#include "TempFolder.h"

// Records every request as one readable line, in order.
class TFakeWindow : public TDimWindow {
   public:
    std::vector<std::u16string> Log;
    const TDimDialog* Form = nullptr;  // to see the status line when it is repainted
    int32_t Left = 120, Top = 80;      // where the user left the window

    void ShowMessage(const std::u16string& text) override { Log.push_back(u"message " + text); }
    void ShowQuestion(const std::u16string& text) override { Log.push_back(u"question " + text); }
    void FocusControl(TControlId id) override { Log.push_back(u"focus " + IntToText(static_cast<int32_t>(id))); }
    void RepaintStatus() override { Log.push_back(u"repaint " + (Form ? Form->StatusLine : u"?")); }
    void RequestClose() override { Log.push_back(u"close"); }
    void GetPosition(int32_t& left, int32_t& top) override {
        left = Left;
        top = Top;
    }
};

inline std::u16string FocusEntry(TControlId id) { return u"focus " + IntToText(static_cast<int32_t>(id)); }

// Splits bytes that must consist of lines each ended by CR LF; a line without its CR LF
// fails the test.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line has no CR LF: " << bytes.substr(start);
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline const std::string kUtf8Mark = "\xEF\xBB\xBF";

// Compares line by line, naming the first lines that differ.
inline void ExpectLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    const size_t n = std::max(got.size(), want.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string g = i < got.size() ? got[i] : "<missing>";
        const std::string w = i < want.size() ? want[i] : "<missing>";
        EXPECT_EQ(g, w) << "line " << i + 1;
    }
}

// The host's current attributes; every case adds its text type, axis angle and points.
inline const std::string kHostHead = "lg2\nly5\nlc3\nlt2\ncn\"$ＭＳ ゴシック\n";

// One run of a command in its own folder: the host's file (UTF-8 with the mark), the
// dialog shown on it with text type 1 picked, then OK.
struct TDimRun {
    TTempFolder Dir;
    TFakeWindow Window;
    TDimDialog Form;

    explicit TDimRun(const std::string& hostLines, TDimKind kind = TDimKind::Horizontal, TDimSwitches switches = {})
        : Form(&Window, kind, std::move(switches)) {
        Window.Form = &Form;
        WriteBytes(Dir.File("JWC_TEMP.TXT"), kUtf8Mark + kHostHead + hostLines);
        Form.Show(Dir.Exe());
        Form.TextType.ItemIndex = 1;
    }
    void Confirm() {
        Form.OkClick();
        EXPECT_TRUE(Form.Confirmed);
        Form.Close();
    }
    std::vector<std::string> Answer() const {
        const std::string bytes = ReadBytes(Dir.File("JWC_TEMP.TXT"));
        EXPECT_EQ(bytes.substr(0, 3), kUtf8Mark);
        return CrLfLines(bytes.substr(std::min<size_t>(3, bytes.size())));
    }
};

class DimensionTest : public ::testing::Test {
   protected:
    // The dimension texts of the Japanese settings.
    void SetUp() override { SetRegionalSeparatorsForTest(u'.', u','); }
    void TearDown() override { SetRegionalSeparatorsForTest(0, 0); }
};

// The preview of the dialog as it stands.
inline TPreview PreviewOf(const TDimDialog& d) { return MakePreview(d, d.JG.get(), d.Kind, d.Selection.get()); }

// One whole answer of a command: the host's file, the dialog's settings, the answer's
// lines (empty: refused as a dimension of length zero), expected from
// tests/gen/dimension_expected.py.
struct TKindCase {
    const char* name;
    TDimKind kind;
    const char* host;
    std::function<void(TDimState&)> dialog;
    std::vector<std::string> want;
};

// Each case through the dialog as the user meets it: shown on the host's file, OK, the
// answer written; a refused one leaves the file as the host wrote it.
inline void RunKindCases(const TKindCase* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const TKindCase& c = cases[i];
        SCOPED_TRACE(c.name);
        TDimRun run(c.host, c.kind);
        c.dialog(run.Form);
        const std::string before = ReadBytes(run.Dir.File("JWC_TEMP.TXT"));
        run.Window.Log.clear();
        run.Confirm();
        if (c.want.empty()) {
            const std::vector<std::u16string> refused = {u"close", u"question " + std::u16string(kZeroLengthMessage)};
            EXPECT_EQ(run.Window.Log, refused);
            EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), before);
        } else {
            ExpectLines(run.Answer(), c.want);
        }
    }
}

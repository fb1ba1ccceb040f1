// The field that made a dimension too large for the host, found by trying.
#include "TooLargeField.h"

#include <functional>
#include <type_traits>

#include "FormTestKit.h"

namespace {

using C = TControlId;

// At 1:100 a distance of 1e307 paper mm is beyond the doubles the host reads.
const std::string kHost100 = "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\ncn1\r\nhk 0\r\n";

// Each row raises one or more distances to 1e307 on a dialog shown over kHost100 and checks that
// the dimension is refused as TooLarge. It then asks TooLargeField which field caused it and
// checks that setting that field back to its first-run default lets the dimension be built.
TEST(TooLargeField, TheFieldWhoseValueMadeItTooLarge) {
    struct {
        const char* what;
        TDimKind kind;
        std::string points;
        // Changes the shown dialog's state. Rows that also change an end mark or text gap show
        // that an ordinary setting beside the large one is not the field reported.
        std::function<void(TDimState&)> spoil;
        bool found;
        TControlId field;
    } rows[] = {
        {"extension overrun", TDimKind::Horizontal, "hp1 0 0\r\nhp2 3640 910\r\nhp3 1820 1500\r\n",
         [](TDimState& s) { s.ExtOver.Text = u"1e307"; }, true, C::ExtOver},
        {"extension gap, beside other changed settings", TDimKind::Vertical,
         "hp1 0 0\r\nhp2 3640 910\r\nhp3 1820 1500\r\n",
         [](TDimState& s) {
             s.EndMark.ItemIndex = 4;
             s.TextGap.Text = u"3";
             s.ExtGap.Text = u"1e307";
         },
         true, C::ExtGap},
        {"a diameter's text distance", TDimKind::Diameter, "hp1 0 0\r\nhp2 3640 0\r\n",
         [](TDimState& s) { s.TextGap.Text = u"1e307"; }, true, C::TextGap},
        {"an angle's arrow length", TDimKind::Angle, "hp1 0 0\r\nhp2 100 0\r\nhp3 0 100\r\nhp4 50 50\r\n",
         [](TDimState& s) { s.ArrowLength.Text = u"1e307"; }, true, C::ArrowLength},
        {"a reversed end's overrun on a span too short for its arrows, beside a changed end mark", TDimKind::Horizontal,
         "hp1 0 0\r\nhp2 100 0\r\nhp3 50 1500\r\n",
         [](TDimState& s) {
             s.EndMark.ItemIndex = 4;
             s.ReverseOverrun.Text = u"1e307";
         },
         true, C::ReverseOverrun},
        {"two distances too large: the later one, that mends it once the earlier is mended", TDimKind::Horizontal,
         "hp1 0 0\r\nhp2 3640 910\r\nhp3 1820 1500\r\n",
         [](TDimState& s) { s.TextGap.Text = s.ExtOver.Text = u"1e307"; }, true, C::ExtOver},
        {"the host's points too large: no field", TDimKind::Horizontal, "hp1 -1e308 0\r\nhp2 1e308 0\r\nhp3 0 1500\r\n",
         [](TDimState&) {}, false, C::StartMark},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TTempFolder dir;
        WriteBytes(dir.File("JWC_TEMP.TXT"), kHost100 + r.points);
        TDimDialog form(nullptr, r.kind);
        form.Show(dir.Exe());
        // Picks a text type, which a first run leaves unselected.
        form.TextType.ItemIndex = 1;
        r.spoil(form);
        // ASSERT stops the whole test here. Finding a field would mean nothing if the spoiled
        // state were not too large.
        ASSERT_EQ(TryDimension(form, *form.JG, r.kind), TBuildResult::TooLarge);
        // Starts field at StartMark. The final row has found false and skips the field check.
        TControlId field = C::StartMark;
        EXPECT_EQ(TooLargeField(form, *form.JG, r.kind, nullptr, field), r.found);
        if (!r.found) continue;
        EXPECT_EQ(field, r.field);
        // The property: with that field at its default (and, where two were too large, the
        // text distance too) the dimension can be drawn.
        TDimState mended = form;
        TDimState defaults;
        ApplyFirstRun(defaults, r.kind);
        // In the row where the text gap and the overrun were both 1e307, the reported overrun
        // alone does not mend it, so the text gap is reset too.
        if (r.field == C::ExtOver) mended.TextGap = defaults.TextGap;
        // ControlDef(field).Field is either a pointer to a TDimState member or std::monostate. The
        // visit copies that member from the defaults into mended, and does nothing for a control
        // without a field.
        std::visit(
            [&](auto f) {
                if constexpr (!std::is_same_v<decltype(f), std::monostate>) (mended.*f) = (defaults.*f);
            },
            ControlDef(field).Field);
        // Checks only that the result is no longer TooLarge, not that the build succeeds.
        EXPECT_NE(TryDimension(mended, *form.JG, r.kind), TBuildResult::TooLarge);
    }
}

// OK's refusal puts the focus on that field.
TEST(TooLargeField, OkFocusesIt) {
    TTempFolder dir;
    WriteBytes(dir.File("JWC_TEMP.TXT"), kHost100 + "hp1 0 0\r\nhp2 3640 0\r\n");
    TFakeWindow window;
    // A radius dimension with a text gap of 1e307. OK must log a question box and then the focus
    // on the text gap, and Confirmed stays false. Failed settings checks log "message" entries
    // instead.
    TDimDialog form(&window, TDimKind::Radius);
    form.Show(dir.Exe());
    form.TextType.ItemIndex = 1;
    form.TextGap.Text = u"1e307";
    form.OkClick();
    const std::vector<std::u16string> want = {u"question 寸法が大きすぎて作図出来ません", FocusEntry(C::TextGap)};
    EXPECT_EQ(window.Log, want);
    EXPECT_FALSE(form.Confirmed);
}

}  // namespace

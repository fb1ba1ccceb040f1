// The control table against the dialog as designed (tests/data/dialog_design.txt, the
// same list the end-to-end run checks the real window against): every control, its
// place, caption and default, and the settings file's lines it drives.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "FormTestKit.h"

namespace {

using K = TControlKind;

struct TDesignRow {
    int id = 0, parent = 0;
    std::string cls, x, y, w, h, text;
};

std::vector<TDesignRow> ReadDesign() {
    std::ifstream in(TEST_DATA_DIR "dialog_design.txt", std::ios::binary);
    std::vector<TDesignRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '|');) f.push_back(cell);
        f.resize(8);
        rows.push_back({std::stoi(f[0]), std::stoi(f[1]), f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    return rows;
}

// The Win32 class each kind of control is made of.
std::string ClassOf(TControlKind kind) {
    switch (kind) {
        case K::Label:
        case K::Status: return "Static";
        case K::Combo: return "ComboBox";
        case K::Edit:
        case K::Memo: return "Edit";
        default: return "Button";
    }
}

// What the window shows in a control on a first run: its caption, an edit's text or a
// combo box's chosen item.
std::string ShownText(const TControlDef& d, const TDimState& s) {
    if (d.Kind == K::Edit) return Utf16ToUtf8((s.*std::get<TEdit TDimState::*>(d.Field)).Text);
    if (d.Kind == K::Combo) {
        const TComboBox& box = s.*std::get<TComboBox TDimState::*>(d.Field);
        const bool chosen = box.ItemIndex >= 0 && box.ItemIndex < static_cast<int32_t>(box.Items.size());
        return chosen ? Utf16ToUtf8(box.Items[static_cast<size_t>(box.ItemIndex)]) : "";
    }
    return Utf16ToUtf8(ControlCaption(d.Id, TDimKind::Horizontal));
}

TEST(ControlTable, EveryControlAsDesigned) {
    const std::vector<TDesignRow> design = ReadDesign();
    ASSERT_GT(design.size(), 50u);
    const TDimState defaults;
    std::set<int> seen;
    for (const TDesignRow& r : design) {
        if (r.parent == 0) continue;  // the panels
        SCOPED_TRACE("control " + std::to_string(r.id));
        const TControlDef& d = ControlDef(static_cast<TControlId>(r.id));
        ASSERT_EQ(static_cast<int>(d.Id), r.id) << "no row for this id";
        seen.insert(r.id);
        EXPECT_EQ(d.Panel, r.parent - 300);
        EXPECT_EQ(ClassOf(d.Kind), r.cls);
        EXPECT_EQ(std::to_string(d.X), r.x);
        EXPECT_EQ(std::to_string(d.Y), r.y);
        if (r.w != "-") {
            EXPECT_EQ(std::to_string(d.W) + "x" + std::to_string(d.H), r.w + "x" + r.h);
        }
        if (r.text != "*" && d.Kind != K::Status) {
            EXPECT_EQ(ShownText(d, defaults), r.text);
        }
    }
    EXPECT_EQ(seen.size(), DimControls().size()) << "a control of the table is not in the design";
}

// Ids are unique and every setting has exactly one line, 3 to 22 without a gap.
TEST(ControlTable, IdsAndSettingsLinesAreUnique) {
    std::set<int> ids;
    std::map<int, int> lines;
    for (const TControlDef& d : DimControls()) {
        EXPECT_TRUE(ids.insert(static_cast<int>(d.Id)).second) << "id " << static_cast<int>(d.Id) << " twice";
        if (d.SettingsLine) ++lines[d.SettingsLine];
    }
    ASSERT_EQ(lines.size(), static_cast<size_t>(kLastControlLine - kFirstControlLine + 1));
    int want = kFirstControlLine;
    for (const auto& [line, count] : lines) {
        EXPECT_EQ(line, want++);
        EXPECT_EQ(count, 1) << "line " << line;
    }
}

// The defaults the window does not show as text: the radio groups, the check boxes and
// the typing limits.
TEST(ControlTable, DefaultsBeyondTheShownTexts) {
    const TDimState s;
    EXPECT_EQ(s.ZeroShow.Items, (std::vector<std::u16string>{u"無", u"有"}));
    EXPECT_EQ(s.ZeroShow.ItemIndex, 0);
    EXPECT_EQ(s.Unit.Items, (std::vector<std::u16string>{u"mm", u"ｍ"}));
    EXPECT_EQ(s.Unit.ItemIndex, 0);
    for (const TCheckBox* c :
         {&s.GroupThousands, &s.AddUnit, &s.FullWidth, &s.AsDimEntity, &s.OverallRow, &s.RaiseNarrowTexts})
        EXPECT_FALSE(c->Checked);
    struct {
        const TEdit& edit;
        int32_t max;
    } limits[] = {{s.MarkScale, 16},      {s.Prefix, 32},         {s.Suffix, 32},     {s.TextGap, 16},
                  {s.ExtGap, 16},         {s.ExtOver, 16},        {s.ArrowLength, 8}, {s.ArrowAngle, 8},
                  {s.ReverseOverrun, 16}, {s.OverallDistance, 16}};
    for (const auto& l : limits) EXPECT_EQ(l.edit.MaxLength, l.max) << "row " << &l - limits;
    EXPECT_EQ(s.Left, 50);
    EXPECT_EQ(s.Top, 50);
}

// Each kind disables exactly the controls that do nothing for it.
TEST(ControlTable, ControlsInUsePerKind) {
    using C = TControlId;
    const std::set<C> circular = {C::ExtGap, C::ExtOver, C::AsDimEntity};
    std::set<C> radius = circular;
    radius.insert(C::StartMark);
    const struct {
        TDimKind kind;
        std::set<C> disabled;
    } rows[] = {{TDimKind::Horizontal, {}},
                {TDimKind::Vertical, {}},
                {TDimKind::Aligned, {}},
                {TDimKind::Radius, radius},
                {TDimKind::Diameter, circular},
                {TDimKind::Angle, {C::GroupThousands, C::AsDimEntity}},
                {TDimKind::ArcLength, {C::AsDimEntity}}};
    for (const auto& r : rows) {
        std::set<C> got;
        for (const TControlDef& d : DimControls())
            if (!ControlInUse(d.Id, r.kind)) got.insert(d.Id);
        EXPECT_EQ(got, r.disabled) << "row " << &r - rows;
    }
}

// The linear commands' own options keep lines 2 to 4 of NAME.pre (line 1 is the pane),
// one each, and no line of the settings file.
TEST(ControlTable, PreLinesAreUnique) {
    using C = TControlId;
    std::map<int, C> lines;
    for (const TControlDef& d : DimControls()) {
        if (!d.PreLine) continue;
        EXPECT_TRUE(lines.emplace(d.PreLine, d.Id).second) << "line " << d.PreLine << " twice";
        EXPECT_EQ(d.SettingsLine, 0) << "line " << d.PreLine;
    }
    const std::map<int, C> want = {{2, C::OverallRow}, {3, C::OverallDistance}, {4, C::RaiseNarrowTexts}};
    EXPECT_EQ(lines, want);
}

// The strip of the linear commands' own options is left out where it does nothing: the
// radius, diameter, angle and arc length. Every other control shows for every kind.
TEST(ControlTable, ControlsShownPerKind) {
    using C = TControlId;
    const std::set<C> strip = {C::OverallDistanceUnit, C::OverallRow, C::OverallDistance, C::RaiseNarrowTexts};
    const struct {
        TDimKind kind;
        std::set<C> hidden;
    } rows[] = {{TDimKind::Horizontal, {}},  {TDimKind::Vertical, {}},    {TDimKind::Aligned, {}},
                {TDimKind::Radius, strip},   {TDimKind::Diameter, strip}, {TDimKind::Angle, strip},
                {TDimKind::ArcLength, strip}};
    for (const auto& r : rows) {
        std::set<C> got;
        for (const TControlDef& d : DimControls())
            if (!ControlShown(d.Id, r.kind)) got.insert(d.Id);
        EXPECT_EQ(got, r.hidden) << "row " << &r - rows;
    }
}

}  // namespace

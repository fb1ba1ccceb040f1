// The table of the dialog's controls (DimControls.h) and the design defaults it gives.
#include "DimControls.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "JwwGaibuMarker.h"
#include "MyFunc.h"

namespace {

using K = TControlKind;

// Both end-mark lists: item 0 the line arrow, then the host's markers by their codes. "△"
// appears twice: the last item stands for the last code.
constexpr const char16_t* kEndMarkItems[] = {u"線矢印", u"△", u"□",  u"Ｏ", u"○",  u"■",
                                             u"▲",      u"●", u"～", u"＞", u"／", u"△"};
static_assert(std::size(kEndMarkItems) == kMarkerCodeLast + 1, "an item for each marker code");

constexpr const char16_t* kPrecisionItems[] = {u"1",       u"0.1",      u"0.01",      u"0.001",     u"0.0001",
                                               u"0.00001", u"0.000001", u"0.0000001", u"0.00000001"};

constexpr const char16_t* kRoundingItems[] = {u"切り捨て", u"切り上げ", u"四捨五入"};

constexpr const char16_t* kCautionNote =
    u"◆ブロック図形内のもの\r\n"
    u"\u3000は処理出来ませんので\r\n"
    u"\u3000御注意下さい。\r\n"
    u"\u3000ブロック編集内で行う\r\n"
    u"\u3000場合には、本ソフトを\r\n"
    u"\u3000Jw_cadのインストール・\r\n"
    u"\u3000フォルダに配置して\r\n"
    u"\u3000実行を行う必要がある\r\n"
    u"\u3000場合があります。";

#define DIM_CONTROL_ROW(name, id, ...) TControlDef{.Id = TControlId::name, __VA_ARGS__},
const TControlDef kControls[] = {DIM_CONTROLS(DIM_CONTROL_ROW)};
#undef DIM_CONTROL_ROW

// Each setting at its design default, the radio groups captioned by their buttons.
struct TApplyDefault {
    const TControlDef& Def;
    TDimState& State;
    void operator()(std::monostate) const {}
    void operator()(TComboBox TDimState::*field) const {
        TComboBox& box = State.*field;
        box.Items.assign(Def.Items.begin(), Def.Items.end());
        box.ItemIndex = Def.Index;
    }
    void operator()(TEdit TDimState::*field) const { State.*field = TEdit{Def.Text, Def.MaxLength}; }
    void operator()(TCheckBox TDimState::*field) const { (State.*field).Checked = false; }
    void operator()(TRadioGroup TDimState::*field) const {
        TRadioGroup& group = State.*field;
        if (Def.Kind == K::Radio) group.Items.push_back(Def.Caption);
        if (Def.Kind == K::Group) group.ItemIndex = Def.Index;
    }
};

// A kind's value on a first run: an edit's text, "1" a checked box, a list's or group's index.
struct TApplyFirstRun {
    const char16_t* Text;
    TDimState& State;
    void operator()(std::monostate) const {}
    void operator()(TComboBox TDimState::*field) const { (State.*field).ItemIndex = TextToInt(Text); }
    void operator()(TEdit TDimState::*field) const { (State.*field).Text = Text; }
    void operator()(TCheckBox TDimState::*field) const { (State.*field).Checked = std::u16string_view(Text) == u"1"; }
    void operator()(TRadioGroup TDimState::*field) const { (State.*field).ItemIndex = TextToInt(Text); }
};

// A setting's value: an index, a text, a check.
struct TCopyValue {
    const TDimState& From;
    TDimState& To;
    template <class T>
    static bool Put(T& to, const T& from) {
        if (to == from) return false;
        to = from;
        return true;
    }
    bool operator()(std::monostate) const { return false; }
    bool operator()(TComboBox TDimState::*f) const { return Put((To.*f).ItemIndex, (From.*f).ItemIndex); }
    bool operator()(TEdit TDimState::*f) const { return Put((To.*f).Text, (From.*f).Text); }
    bool operator()(TCheckBox TDimState::*f) const { return Put((To.*f).Checked, (From.*f).Checked); }
    bool operator()(TRadioGroup TDimState::*f) const { return Put((To.*f).ItemIndex, (From.*f).ItemIndex); }
};

}  // namespace

bool CopySetting(const TStateField& field, const TDimState& from, TDimState& to) {
    return std::visit(TCopyValue{from, to}, field);
}

void ApplyFirstRun(TDimState& state, TDimKind kind) {
    for (const TKindControlText& c : KindRow(kind).FirstRun)
        std::visit(TApplyFirstRun{c.Text, state}, ControlDef(c.Control).Field);
}

TDimState::TDimState() {
    for (const TControlDef& d : kControls) std::visit(TApplyDefault{d, *this}, d.Field);
}

std::span<const TControlDef> DimControls() { return kControls; }

const TControlDef& ControlDef(TControlId id) {
    const auto it =
        std::find_if(std::begin(kControls), std::end(kControls), [id](const TControlDef& d) { return d.Id == id; });
    return it != std::end(kControls) ? *it : kControls[0];
}

std::vector<const TControlDef*> GroupButtons(TRadioGroup TDimState::*group) {
    std::vector<const TControlDef*> buttons;
    for (const TControlDef& d : kControls)
        if (d.Kind == K::Radio && d.Field == TStateField{group}) buttons.push_back(&d);
    return buttons;
}

TControlId ControlOf(TStateField field) {
    for (const TControlDef& d : kControls)
        if (d.Field == field && d.Kind != K::Radio) return d.Id;
    return kControls[0].Id;
}

bool ControlInUse(TControlId id, TDimKind kind) {
    const std::span<const TControlId> disabled = KindRow(kind).Disabled;
    return std::find(disabled.begin(), disabled.end(), id) == disabled.end();
}

const char16_t* ControlCaption(TControlId id, TDimKind kind) {
    for (const TKindControlText& c : KindRow(kind).Captions)
        if (c.Control == id) return c.Text;
    return ControlDef(id).Caption;
}

bool PanelShown(int panel, TDimKind kind) { return panel != 3 || IsLinear(kind); }

bool ControlShown(TControlId id, TDimKind kind) { return PanelShown(ControlDef(id).Panel, kind); }

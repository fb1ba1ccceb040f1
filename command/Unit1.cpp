// The settings dialog as plain state: design defaults, showing, the OK checks and closing.
#include "Unit1.h"

#include "MyFunc.h"

const char16_t* const kAppTitle = u"Vemra－水平寸法線の作図";

// Empty until FormShow sets it, so ExchangeFilePath called before then gives the bare file name
// "JWC_TEMP.TXT", relative to the current folder.
std::u16string ExeDir;

std::u16string ExchangeFilePath() { return ExeDir + u"JWC_TEMP.TXT"; }

namespace {

// Both end-mark lists. "△" appears twice: the last item stands for marker code 11.
const char16_t* const kEndMarkItems[] = {u"線矢印", u"△", u"□",  u"Ｏ", u"○",  u"■",
                                         u"▲",      u"●", u"～", u"＞", u"／", u"△"};

// Item k stands for 10 to the minus k, so the constructor's index 3 is "0.001".
const char16_t* const kPrecisionItems[] = {u"1",       u"0.1",      u"0.01",      u"0.001",     u"0.0001",
                                           u"0.00001", u"0.000001", u"0.0000001", u"0.00000001"};

// The settings file stores the selected index, so reordering these items changes what saved files
// mean.
const char16_t* const kRoundingItems[] = {u"切り捨て", u"切り上げ", u"四捨五入"};

// N is deduced from the array, so adding an item needs no count changed here.
template <size_t N>
std::vector<std::u16string> ItemList(const char16_t* const (&items)[N]) {
    return std::vector<std::u16string>(std::begin(items), std::end(items));
}

// MaxLength only limits what the user types; the text set here is not checked against it.
void SetEdit(TEdit& edit, const char16_t* text, int32_t maxLength) {
    edit.Text = text;
    edit.MaxLength = maxLength;
}

// The colon counts too, so "C:dim.exe" has the folder "C:".
bool IsDelimiter(char16_t c) { return c == u'\\' || c == u'/' || c == u':'; }

// The folder part of a path with its trailing delimiter ("C:\tools\dim.exe" -> "C:\tools\").
std::u16string FolderOf(const std::u16string& path) {
    // With no delimiter at all the scan reaches 0 and the folder is empty: "dim.exe" -> "".
    size_t i = path.size();
    while (i > 0 && !IsDelimiter(path[i - 1])) --i;
    return path.substr(0, i);
}

// The path with its extension replaced ("C:\tools\dim.exe" -> "C:\tools\dim.dat"); a name
// without an extension gets one.
std::u16string WithExtension(const std::u16string& path, const std::u16string& ext) {
    size_t i = path.size();
    // The scan stops at the last delimiter, so a dot in a folder name is never taken: "C:\a.b\dim"
    // -> "C:\a.b\dim.dat".
    while (i > 0 && !IsDelimiter(path[i - 1])) {
        if (path[i - 1] == u'.') return path.substr(0, i - 1) + ext;
        --i;
    }
    return path + ext;
}

bool HasSelection(const TComboBox& box) {
    // Any index outside 0 to size-1 fails, not only -1.
    return box.ItemIndex >= 0 && box.ItemIndex < static_cast<int32_t>(box.Items.size());
}

bool HasSelection(const TRadioGroup& group) {
    return group.ItemIndex >= 0 && group.ItemIndex < static_cast<int32_t>(group.Items.size());
}

// The checks below are written negated, so a NaN fails them as well.
double NumberOf(const TEdit& edit) { return TextToFloat(edit.Text); }

TCheckResult Fail(const char16_t* message, TControlId focus) { return TCheckResult{false, message, focus}; }

}  // namespace

TForm1::TForm1(TFormWindow* window) : Window(window) {
    ComboBox1.Items = ItemList(kEndMarkItems);
    ComboBox1.ItemIndex = 0;
    ComboBox2.Items = ItemList(kEndMarkItems);
    ComboBox2.ItemIndex = 0;
    // Left empty and unselected until FormShow fills it.
    ComboBox3.Items.clear();  // filled when the window is shown
    ComboBox3.ItemIndex = -1;
    ComboBox4.Items = ItemList(kPrecisionItems);
    ComboBox4.ItemIndex = 3;
    ComboBox5.Items = ItemList(kRoundingItems);
    ComboBox5.ItemIndex = 2;

    SetEdit(Edit1, u"1", 16);
    SetEdit(Edit2, u"", 32);
    SetEdit(Edit3, u"", 32);
    SetEdit(Edit4, u"0.5", 16);
    SetEdit(Edit5, u"2", 16);
    SetEdit(Edit6, u"2", 16);
    SetEdit(Edit7, u"3", 8);
    SetEdit(Edit8, u"15", 8);
    SetEdit(Edit9, u"2", 16);

    CheckBox1.Checked = CheckBox2.Checked = CheckBox3.Checked = CheckBox4.Checked = false;

    RadioGroup1.Items = {u"無", u"有"};
    RadioGroup1.ItemIndex = 0;
    RadioGroup2.Items = {u"mm", u"ｍ"};
    RadioGroup2.ItemIndex = 0;

    // A placeholder; FormShow clears it.
    LabelM = u"LabelM";
}

TForm1::~TForm1() = default;

// ExeDir is set before the exchange file is opened, and ComboBox3 is filled before OpenDatFile,
// because SelectItem turns a saved index beyond the current items into no selection.
void TForm1::FormShow(const std::u16string& exePath) {
    ExeDir = FolderOf(exePath);
    DatFile = WithExtension(exePath, u".dat");
    LabelM.clear();
    OKflag = false;
    // A fresh host data object on each showing; FormClose releases it.
    JG = std::make_unique<TJGdata>();
    JG->OpenTempFile(ExchangeFilePath());
    JG->S_Init();

    // Item 0 names the host's current text type; items 1 to 10 list the ten types.
    ComboBox3.Items.clear();
    ComboBox3.ItemIndex = -1;
    if (JG->CurMjs != 0)
        ComboBox3.Items.push_back(u"現在の文字種(No" + IntToText(JG->CurMjs) + u")");
    else
        ComboBox3.Items.push_back(u"現在の文字種(Free)");
    // Item n names type n, so the saved index keeps pointing at the same type.
    for (int32_t n = 1; n <= 10; ++n) {
        const TJwwMojisyu& m = JG->Mojisyu[n];
        ComboBox3.Items.push_back(u"No" + IntToText(n) + u":" + u" W" + FloatToText(m.w) + u" H" + FloatToText(m.h) +
                                  u" D" + FloatToText(m.d));
    }

    // The window then moves itself to Fmx, Fmy.
    OpenDatFile();
}

// SaveDatFile reads JG for its trailing lines, so it must run before JG is reset; after Cancel
// nothing is run or saved.
void TForm1::FormClose() {
    if (OKflag) {
        RunGaibuProc();
        if (Window) Window->GetWindowPos(Fmx, Fmy);
        SaveDatFile();
    }
    JG.reset();
}

void TForm1::ShowStatus(const char16_t* text) {
    LabelM = text;
    if (Window) Window->RepaintStatus();
}

void TForm1::Button1Click() {
    const TCheckResult r = CheckSettings();
    // On failure OKflag keeps its value and the window stays open.
    if (!r.ok) {
        if (Window) {
            Window->ShowMessage(r.message);
            Window->FocusControl(r.focus);
        }
        return;
    }
    OKflag = true;
    if (Window) Window->CloseWindow();
}

void TForm1::Button2Click() {
    OKflag = false;
    if (Window) Window->CloseWindow();
}

// The first failing check wins; the user fixes one thing at a time.
TCheckResult TForm1::CheckSettings() const {
    using C = TControlId;
    // The order here decides which message appears when several fields are wrong.
    if (!HasSelection(ComboBox1)) return Fail(u"始点側の端点・矢印を指定して下さい", C::ComboBox1);
    if (!HasSelection(ComboBox2)) return Fail(u"終点側の端点・矢印を指定して下さい", C::ComboBox2);
    if (!(NumberOf(Edit1) > 0)) return Fail(u"端点（点マーカ）の倍率を指定して下さい", C::Edit1);
    const double arrowLen = NumberOf(Edit7);
    // Length must lie in (0, 1000]; angle, below, strictly between 0 and 180.
    if (!(arrowLen > 0 && arrowLen <= 1000)) return Fail(u"矢印の長さを入力して下さい", C::Edit7);
    const double arrowAng = NumberOf(Edit8);
    if (!(arrowAng > 0 && arrowAng < 180)) return Fail(u"矢印の角度を入力して下さい", C::Edit8);
    if (!HasSelection(ComboBox3)) return Fail(u"寸法値の文字種類を指定して下さい", C::ComboBox3);
    if (!HasSelection(ComboBox4)) return Fail(u"寸法値の精度を指定して下さい", C::ComboBox4);
    if (!HasSelection(ComboBox5)) return Fail(u"寸法値の丸め方法を指定して下さい", C::ComboBox5);
    if (!HasSelection(RadioGroup1))
        return Fail(u"寸法値の小数点以下０表示を無しか有りか指定して下さい", C::RadioGroup1);
    if (!HasSelection(RadioGroup2)) return Fail(u"寸法値の単位をmmかｍか指定して下さい", C::RadioGroup2);
    // These three distances may be zero.
    if (!(NumberOf(Edit5) >= 0)) return Fail(u"計測点と寸法補助線の距離　を入力して下さい", C::Edit5);
    if (!(NumberOf(Edit6) >= 0)) return Fail(u"寸法補助線のはみ出し距離　を入力して下さい", C::Edit6);
    if (!(NumberOf(Edit9) >= 0)) return Fail(u"逆矢印の寸法はみだし距離　を入力して下さい", C::Edit9);
    // A default result has ok true.
    return TCheckResult{};
}

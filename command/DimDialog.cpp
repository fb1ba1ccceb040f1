// The settings dialog as plain state: showing, the OK checks, closing and OK's work.
#include "DimDialog.h"

#include <utility>

#include "DimFirstRun.h"
#include "DimPreFile.h"
#include "DimSettingsFile.h"
#include "Dimension.h"
#include "ExeFiles.h"
#include "MyFunc.h"
#include "Preview.h"
#include "TooLargeField.h"
#include "SelectionRow.h"

// A radius or diameter starts with the host's own sign before its value.
TDimDialog::TDimDialog(TDimWindow* window, TDimKind kind, TDimSwitches switches)
    : Kind(kind), Switches(std::move(switches)), Window(window) {
    ApplyFirstRun(*this, kind);
}

TDimDialog::~TDimDialog() = default;

void TDimDialog::Show(const std::u16string& exePath) {
    ExeDir = FolderOf(exePath);
    SettingsFile = WithExtension(exePath, u".dat");
    PreFile = WithExtension(exePath, u".pre");
    StatusLine.clear();
    Confirmed = false;
    CloseWanted = false;
    JG = std::make_unique<TJGdata>();
    JG->OpenTempFile(ExchangeFilePath());
    JG->S_Init();
    // The selection stays as the host sent it while the dialog is open: its row is worked
    // out once, not on every redraw of the pane.
    Selection.reset();
    if (Switches.Selection && KindRow(Kind).Selection)
        Selection = std::make_unique<const TSelectionRow>(
            SelectionRowOf(*JG, IndicatedPoint(*JG, 1), MeasuredDirection(Kind, *JG)));
    FillTextTypes();
    OwnSettings = ReadKindSettings(SettingsFile, Kind, *this);
    PreRead = ReadPreText(PreFile);
    PaneOpen = ApplyPreText(PreRead, *this);
}

// Item 0 names the host's current text type; items 1 to 10 list the ten types.
void TDimDialog::FillTextTypes() {
    TextType.Items.clear();
    TextType.ItemIndex = -1;
    if (JG->CurMjs != 0)
        TextType.Items.push_back(u"現在の文字種(No" + IntToText(JG->CurMjs) + u")");
    else
        TextType.Items.push_back(u"現在の文字種(Free)");
    for (int32_t n = 1; n <= 10; ++n) {
        const TJwwMojisyu& m = JG->Mojisyu[n];
        TextType.Items.push_back(u"No" + IntToText(n) + u":" + u" W" + FloatToText(m.w) + u" H" + FloatToText(m.h) +
                                 u" D" + FloatToText(m.d));
    }
}

// hdim.pre is written only when what it keeps has changed: a user who never opens the
// pane nor touches the options finds no file of ours beside the settings.
// A close request during OK's refusal makes it a Cancel: the settings stay as they were.
void TDimDialog::Close() {
    if (Confirmed) RunOk();
    if (Confirmed) {
        if (Window) Window->GetPosition(Left, Top);
        WriteSettingsFile(SettingsFile, *this, JG.get());
    }
    TDimState asRead;
    const bool wasOpen = ApplyPreText(PreRead, asRead);
    const TDimState& options = Confirmed ? static_cast<const TDimState&>(*this) : asRead;
    if (PreText(PaneOpen, options) != PreText(wasOpen, asRead)) WritePreFile(PreFile, PaneOpen, options);
    Selection.reset();
    JG.reset();
}

void TDimDialog::ShowStatus(const char16_t* text) {
    StatusLine = text;
    if (Window) Window->RepaintStatus();
}

// Shows a message box; false when a close request came while it was up: the dialog is
// then Cancelled, and the caller leaves the window alone.
bool TDimDialog::Tell(const std::u16string& text, bool question) {
    if (!Window) return true;
    ++BoxesUp;
    if (question)
        Window->ShowQuestion(text);
    else
        Window->ShowMessage(text);
    --BoxesUp;
    if (BoxesUp > 0 || !CloseWanted) return true;
    Confirmed = false;
    return false;
}

bool TDimDialog::CloseRequested() {
    if (BoxesUp == 0) return true;
    CloseWanted = true;
    return false;
}

bool TDimDialog::PassesChecks() {
    const TCheckResult r = CheckSettings(*this, Kind);
    if (!r.ok) {
        if (!Tell(r.message, false))
            Window->RequestClose();
        else if (Window)
            Window->FocusControl(r.focus);
    }
    return r.ok;
}

void TDimDialog::OkClick() {
    if (!PassesChecks()) return;
    // A dimension too large for the host comes of a setting the user can mend here (or of
    // the host's points, and then Cancel is left): the dialog stays open with nothing
    // written or saved, so that the next run does not fail the same way. The pane shows
    // the same refusal. The other refusals close the dialog, as OK's work shows them.
    // The focus goes to the field whose value made it too large, when one did.
    if (JG && TryDimension(*this, *JG, Kind, Selection.get()) == TBuildResult::TooLarge) {
        TControlId field{};
        if (!Tell(kTooLargeMessage, true))
            Window->RequestClose();
        else if (Window && TooLargeField(*this, *JG, Kind, Selection.get(), field))
            Window->FocusControl(field);
        return;
    }
    Confirmed = true;
    if (Window) Window->RequestClose();
}

void TDimDialog::CancelClick() {
    Confirmed = false;
    if (Window) Window->RequestClose();
}

bool TDimDialog::RunOk() {
    if (!JG) return false;
    TJGdata& jg = *JG;
    TDimSnapshot s = TakeDimSnapshot(*this, CurrentScale(jg));
    s.Selection = Selection.get();
    const TBuildResult built = BuildDimension(jg, s, Kind, [this] { ShowStatus(u"処理中です"); });
    if (built != TBuildResult::Drawn) {
        // The exchange file stays as the host wrote it.
        Tell(RefusalMessage(built), true);
        return false;
    }
    ShowStatus(u"ファイル生成中です");
    jg.SaveTempFile(ExchangeFilePath());
    return true;
}

// Settings the user has not taken with OK in this command (a first run, a file that is
// not ours) or that OK would refuse go to the dialog. A refusal of the construction (a
// length of zero, missing points, too large) ends the run with OK's message: the host
// runs the batch file again for the next points, and the style is mended in the
// ordinary one.
TDimDialog::TQuickOutcome TDimDialog::RunQuick() {
    if (!JG || !OwnSettings || !CheckSettings(*this, Kind).ok) return TQuickOutcome::OpenDialog;
    return RunOk() ? TQuickOutcome::Answered : TQuickOutcome::Refused;
}

void TDimDialog::ExplainQuickOpen() {
    if (Switches.Quick && FilePresent(SettingsFile)) PassesChecks();
}

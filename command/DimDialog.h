// The settings dialog TDimDialog as plain state and logic: showing it on the host's
// file, OK and Cancel, and OK's work (the dimension built and written back). The Win32
// window (DimDialog_win.cpp) only mirrors this state into real controls and back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DimChecks.h"
#include "DimKind.h"
#include "DimState.h"
#include "DimSwitches.h"
#include "JwwGaibu.h"

// What the dialog's logic asks of its window. The Win32 window implements it; tests
// substitute a recorder.
class TDimWindow {
   public:
    virtual ~TDimWindow() = default;
    // Modal box: caption AppTitle, one OK button, no icon.
    virtual void ShowMessage(const std::u16string& text) = 0;
    // Modal box with the question icon (a dimension that cannot be drawn).
    virtual void ShowQuestion(const std::u16string& text) = 0;
    virtual void FocusControl(TControlId id) = 0;
    // The status line has a new caption: repaint it at once (the message loop is blocked).
    virtual void RepaintStatus() = 0;
    // Ends the dialog: the window closes once the current message is handled.
    virtual void RequestClose() = 0;
    // The window's current left and top edge in screen pixels.
    virtual void GetPosition(int32_t& left, int32_t& top) = 0;
};

struct TSelectionRow;

class TDimDialog : public TDimState {
   public:
    explicit TDimDialog(TDimWindow* window, TDimKind kind = TDimKind::Horizontal, TDimSwitches switches = {});
    ~TDimDialog();

    const TDimKind Kind;                    // which command this dialog runs
    const TDimSwitches Switches;            // as the batch file's exe line gave them
    std::u16string StatusLine = u"LabelM";  // the caption of the line above the buttons
    std::u16string SettingsFile;            // hdim.dat beside the executable
    std::u16string PreFile;                 // hdim.pre beside it (DimPreFile.h)
    bool PaneOpen = false;                  // the preview pane: as the last run left it, then as the window has it
    bool Confirmed = false;                 // OK was pressed and its checks passed
    bool OwnSettings = false;               // Show read a whole settings file of this command's own
    std::unique_ptr<TJGdata> JG;            // the host's file, from Show to Close
    // With /s, the row the user's selection gives, taken from JG once when shown; else nullptr.
    std::unique_ptr<const TSelectionRow> Selection;

    // exePath: the running executable's full path (ExePath() in the program). Reads the
    // host's file, the settings (ReadKindSettings: on a first run a sibling's style) and
    // hdim.pre; the window then moves itself to Left, Top, kept on the work area.
    void Show(const std::u16string& exePath);
    // With Confirmed, builds and writes the dimension and saves the settings. hdim.pre
    // keeps the pane as it is now and the options as OK took them (as they were on Cancel).
    void Close();
    void OkClick();
    void CancelClick();
    // The dimension into the host's file, or a message why it cannot be drawn; true
    // when it was written.
    bool RunOk();

    // What a quick run (/q) came to.
    enum class TQuickOutcome {
        Answered,    // the answer OK would write is in the host's file
        Refused,     // the refusal's message was shown; the host's file is as it wrote it
        OpenDialog,  // the settings are not ones OK would take: the dialog decides
    };
    // After Show: with the command's own settings passing OK's checks, OK's work at once,
    // without the dialog. Never writes the settings file or hdim.pre.
    TQuickOutcome RunQuick();
    // The dialog a quick run opened, once it shows: OK's message and focus for the setting
    // that kept the quick run from answering. A first run (no settings file) says nothing.
    void ExplainQuickOpen();
    // A request from outside to close (the close box, "End task", a window utility). While
    // a message box of ours is up the window must outlive it: the request is kept and
    // carried out as Cancel once the box is gone. True when the window may close now.
    bool CloseRequested();

   private:
    TDimWindow* Window;
    std::u16string PreRead;    // what hdim.pre held when the dialog was shown
    int32_t BoxesUp = 0;       // message boxes of ours on the screen now
    bool CloseWanted = false;  // a close request came while one was up
    void FillTextTypes();
    // OK's checks; a failure shows its message and focuses its control.
    bool PassesChecks();
    void ShowStatus(const char16_t* text);
    bool Tell(const std::u16string& text, bool question);
};

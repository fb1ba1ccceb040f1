// Unit1: the settings dialog TForm1 as plain state and logic, its settings file,
// and the horizontal-dimension construction. The Win32 window (Unit1_win.cpp)
// only mirrors this state into real controls and back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "JwwGaibu.h"

// The application title, also the window caption and every message box's caption.
extern const char16_t* const kAppTitle;  // u"Vemra－水平寸法線の作図"

enum class TControlId {
    ComboBox1,
    ComboBox2,
    ComboBox3,
    ComboBox4,
    ComboBox5,
    Edit1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Edit8,
    Edit9,
    CheckBox1,
    CheckBox2,
    CheckBox3,
    CheckBox4,
    RadioGroup1,
    RadioGroup2,
    Button1,
    Button2,
    Memo1,
    LabelM
};

struct TComboBox {
    std::vector<std::u16string> Items;
    int32_t ItemIndex = -1;  // -1: no selection
};

struct TEdit {
    std::u16string Text;
    int32_t MaxLength = 0;  // most characters the user may type
};

struct TCheckBox {
    bool Checked = false;
};

struct TRadioGroup {
    std::vector<std::u16string> Items;
    int32_t ItemIndex = -1;
};

// What the dialog's logic asks of its window. The Win32 window implements it;
// tests substitute a recorder.
class TFormWindow {
   public:
    virtual ~TFormWindow() = default;
    // Modal box: caption kAppTitle, one OK button, no icon.
    virtual void ShowMessage(const std::u16string& text) = 0;
    // Modal box with the question icon (the zero-length refusal).
    virtual void ShowQuestion(const std::u16string& text) = 0;
    virtual void FocusControl(TControlId id) = 0;
    // LabelM has a new caption: repaint it at once (the message loop is blocked).
    virtual void RepaintStatus() = 0;
    virtual void CloseWindow() = 0;
    // The window's current left and top edge in screen pixels.
    virtual void GetWindowPos(int32_t& left, int32_t& top) = 0;
};

// Result of the OK checks: passed, or the message to show and the control to focus.
struct TCheckResult {
    bool ok = true;
    std::u16string message;
    TControlId focus = TControlId::ComboBox1;
};

class TForm1 {
   public:
    // Sets every control to its design default.
    explicit TForm1(TFormWindow* window);
    ~TForm1();

    // ---- Controls ----
    TComboBox ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5;
    TEdit Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9;
    TCheckBox CheckBox1, CheckBox2, CheckBox3, CheckBox4;
    TRadioGroup RadioGroup1, RadioGroup2;
    std::u16string LabelM;  // status line caption

    // ---- Fields ----
    std::u16string DatFile;
    bool OKflag = false;
    int32_t Fmx = 50, Fmy = 50;
    std::unique_ptr<TJGdata> JG;

    // ---- Events ----
    // exePath: the running executable's full path (ExePath() in the program).
    void FormShow(const std::u16string& exePath);
    void FormClose();
    void Button1Click();
    void Button2Click();

    // The OK checks in their fixed order; no side effects.
    TCheckResult CheckSettings() const;

    void OpenDatFile();
    void SaveDatFile();
    void RunGaibuProc();

   private:
    TFormWindow* Window;
    // LabelM gets a new caption and is repainted at once.
    void ShowStatus(const char16_t* text);
};

// The running executable's folder with its trailing delimiter; set by FormShow.
extern std::u16string ExeDir;
// The exchange file beside the executable, JWC_TEMP.TXT: the host writes it before the
// command starts and reads it back after the command has ended.
std::u16string ExchangeFilePath();

// The switches on the batch file's exe line ("hdim.exe /s /q"). Without any, the command
// is the one the host starts plainly: the dialog on the indicated points.
#pragma once

#include <span>
#include <string>

#include "DimKind.h"

struct TDimSwitches {
    bool Selection = false;  // /s: the points come from the entities the user selected
    bool Quick = false;      // /q: answer at once with the saved settings, no dialog when they pass
    std::u16string Unknown;  // the first argument that is neither, as it was typed; empty when none
};

// args: the command line's arguments after the program's name. A switch is '/' or '-'
// and its letter, in either case.
TDimSwitches ParseSwitches(std::span<const std::u16string> args);
// The message box's text for a switch the command does not know.
std::u16string UnknownSwitchMessage(const std::u16string& arg);
// Why the command cannot start with these switches (the message box's text, and then
// nothing is written): a switch it does not know, or /s for a kind without a selection
// form. Empty when it can.
std::u16string SwitchesRefusal(const TDimSwitches& switches, TDimKind kind);
inline const char16_t* const kNoSelectionFormMessage =
    u"「/s」（範囲選択した図形から作図）はこのコマンドでは使えませんので作図出来ません";

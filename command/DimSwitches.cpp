// The switches on the batch file's exe line.
#include "DimSwitches.h"

namespace {

// The switch's letter, lower case, or 0 when arg is not a switch of one letter.
char16_t SwitchLetter(const std::u16string& arg) {
    if (arg.size() != 2 || (arg[0] != u'/' && arg[0] != u'-')) return 0;
    const char16_t c = arg[1];
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

TDimSwitches ParseSwitches(std::span<const std::u16string> args) {
    TDimSwitches switches;
    for (const std::u16string& arg : args) {
        switch (SwitchLetter(arg)) {
            case u's': switches.Selection = true; break;
            case u'q': switches.Quick = true; break;
            default:
                if (switches.Unknown.empty()) switches.Unknown = arg.empty() ? u"\"\"" : arg;
        }
    }
    return switches;
}

std::u16string UnknownSwitchMessage(const std::u16string& arg) {
    return u"「" + arg + u"」は使えないスイッチですので作図出来ません";
}

std::u16string SwitchesRefusal(const TDimSwitches& switches, TDimKind kind) {
    if (!switches.Unknown.empty()) return UnknownSwitchMessage(switches.Unknown);
    if (switches.Selection && !KindRow(kind).Selection) return kNoSelectionFormMessage;
    return {};
}

// jwhost run: starts the command as the host does and tells what it did to the
// exchange file and to its settings file. Starting the program is the platform's
// part (JwHostOs_posix.cpp, JwHostOs_win.cpp).
#include "JwHost.h"
#include "MyFunc.h"

TFileState SnapshotFile(const std::u16string& path) {
    TFileState st;
    st.present = FilePresent(path) && ReadWholeFile(path, st.bytes);
    return st;
}

// Lines as the exchange-file reader counts them: CR LF, CR and LF each end a
// line, a break at the very end adds none.
static size_t CountLines(const std::string& bytes) {
    std::u16string text = DecodeText(bytes);
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            ++n;
        } else if (text[i] == u'\n') {
            ++n;
        } else if (i + 1 == text.size()) {
            ++n;  // a last line without a break
        }
    }
    return n;
}

std::string DescribeChange(const TFileState& before, const TFileState& after) {
    if (!after.present) return before.present ? "missing (it was deleted)" : "missing";
    std::string lines = std::to_string(CountLines(after.bytes));
    if (!before.present) return "created with " + lines + " lines";
    if (before.bytes == after.bytes) return "unchanged";
    return "rewritten with " + lines + " lines";
}

// The command's file name in DIR, with or without ".exe"; a path is not one.
static bool CommandName(const std::u16string& arg, std::u16string& name) {
    if (arg.empty() || arg[0] == u'-' || arg.find_first_of(u"/\\:") != std::u16string::npos) return false;
    std::u16string ext = arg.size() > 4 ? arg.substr(arg.size() - 4) : u"";
    for (char16_t& c : ext)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    const bool hasExe = ext == u".exe";
    name = hasExe ? arg : arg + u".exe";
    return true;
}

int32_t CmdRun(const std::vector<std::u16string>& args) {
    std::u16string dir, name = u"hdim.exe";
    std::vector<std::u16string> switches;
    TRunMode mode = TRunMode::Show;
    bool usage = false;
    for (size_t i = 0; i < args.size() && !usage; ++i) {
        const std::u16string& a = args[i];
        if (a == u"--ok") {
            mode = TRunMode::PressOk;
        } else if (a == u"--cancel") {
            mode = TRunMode::PressCancel;
        } else if (a == u"--exe") {
            usage = i + 1 >= args.size() || !CommandName(args[++i], name);
        } else if (a == u"--switch") {
            usage = i + 1 >= args.size();
            if (!usage) switches.push_back(args[++i]);
        } else if (dir.empty() && !a.empty() && a[0] != u'-') {
            dir = a;
        } else {
            usage = true;
        }
    }
    if (usage || dir.empty()) {
        Complain("usage: jwhost run DIR [--exe NAME] [--switch S ...] [--ok | --cancel]\n");
        return 2;
    }
    const std::u16string exe = JoinPath(dir, name);
    const std::string exeText = Utf16ToUtf8(name);
    // The command keeps its settings beside itself, named after it.
    const std::u16string datName = name.substr(0, name.size() - 4) + u".dat";
    if (!FilePresent(exe)) {
        Complain("jwhost run: no command to start: " + Utf16ToUtf8(exe) + " does not exist\n");
        return 1;
    }
    const std::u16string temp = JoinPath(dir, u"JWC_TEMP.TXT"), dat = JoinPath(dir, datName);
    TFileState tempBefore = SnapshotFile(temp), datBefore = SnapshotFile(dat);
    if (!tempBefore.present)
        Say("note: " + Utf16ToUtf8(temp) + " does not exist; the command starts with the defaults\n");

    std::string log;
    int32_t rc = LaunchCommand(dir, name, mode, log, switches);
    Say(log);

    Say("JWC_TEMP.TXT: " + DescribeChange(tempBefore, SnapshotFile(temp)) + "\n");
    Say(Utf16ToUtf8(datName) + ": " + DescribeChange(datBefore, SnapshotFile(dat)) + "\n");
    if (rc < 0) return 1;
    Say(exeText + " ended with exit code " + std::to_string(rc) + "\n");
    return rc == 0 ? 0 : 1;
}

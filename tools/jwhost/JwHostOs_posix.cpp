// jwhost on Linux: the command runs under Wine with the Japanese ANSI code page
// (932), on the user's display or on a private Xvfb display where xdotool presses
// OK (Return) or Cancel (Escape) for the user.
//   JWHOST_WINEPREFIX   the Wine prefix to use (default ~/.cache/jwhost/wine, made on first use);
//                       after a run on the virtual display its wineserver is ended
//   JWHOST_SCREENSHOTS  a folder for pictures of the virtual display (dialog.png, ...)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <thread>

#include "JwHost.h"
#include "MyFunc.h"

extern char** environ;

namespace {

using TEnv = std::map<std::string, std::string>;

TEnv CurrentEnv() {
    TEnv env;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq) env[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    return env;
}

void Sleep(int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Starts argv[0] (looked up in PATH) with env; stdout goes to outFd when given,
// fdThree becomes the child's descriptor 3. Returns the pid, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const TEnv& env, int outFd = -1, int fdThree = -1,
            bool quiet = false) {
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : envText) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: only async-signal-safe calls from here on.
    if (outFd >= 0) dup2(outFd, 1);
    if (fdThree >= 0 && fdThree != 3) dup2(fdThree, 3);
    if (quiet) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            if (outFd < 0) dup2(null, 1);
            dup2(null, 2);
        }
    }
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
}

// Waits up to ms milliseconds (forever when negative) for pid; its exit code,
// 128 + signal when killed, or -2 when it is still running.
int32_t WaitFor(pid_t pid, int32_t ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        int status = 0;
        pid_t r = waitpid(pid, &status, ms < 0 ? 0 : WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0) return -1;
        if (ms >= 0 && std::chrono::steady_clock::now() >= until) return -2;
        Sleep(50);
    }
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (WaitFor(pid, 3000) == -2) {
        kill(pid, SIGKILL);
        WaitFor(pid, -1);
    }
}

// Runs a program to its end and returns what it printed; rc gets its exit code.
std::string Capture(const std::vector<std::string>& argv, const TEnv& env, int32_t& rc) {
    int fds[2];
    rc = -1;
    if (pipe(fds) != 0) return {};
    pid_t pid = Spawn(argv, env, fds[1], -1, true);
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while (pid > 0 && (n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (pid > 0) rc = WaitFor(pid, -1);
    return out;
}

int32_t RunQuiet(const std::vector<std::string>& argv, const TEnv& env, int32_t ms) {
    pid_t pid = Spawn(argv, env, -1, -1, true);
    if (pid < 0) return -1;
    int32_t rc = WaitFor(pid, ms);
    if (rc == -2) Stop(pid);
    return rc;
}

bool OnPath(const std::string& prog) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t colon = p.find(':', start);
        if (colon == std::string::npos) colon = p.size();
        std::string file = p.substr(start, colon - start) + "/" + prog;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = colon + 1;
    }
    return false;
}

// A private virtual display; its number is told by Xvfb itself (-displayfd), so two
// runs at once never pick the same one.
struct TXvfb {
    pid_t pid = -1;
    std::string display;

    bool Start(const TEnv& env) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, env, -1, fds[1],
                    true);
        close(fds[1]);
        std::string num;
        pollfd pf{fds[0], POLLIN, 0};
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (pid > 0 && std::chrono::steady_clock::now() < until && num.find('\n') == std::string::npos) {
            if (poll(&pf, 1, 200) > 0) {
                char buf[32];
                ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0) break;
                num.append(buf, static_cast<size_t>(n));
            }
        }
        close(fds[0]);
        while (!num.empty() && (num.back() == '\n' || num.back() == '\r')) num.pop_back();
        if (num.empty()) {
            Stop(pid);
            pid = -1;
            return false;
        }
        display = ":" + num;
        return true;
    }
    ~TXvfb() { Stop(pid); }
};

std::string DefaultPrefix(const TEnv& env) {
    auto get = [&](const char* k) {
        auto it = env.find(k);
        return it == env.end() ? std::string() : it->second;
    };
    if (!get("JWHOST_WINEPREFIX").empty()) return get("JWHOST_WINEPREFIX");
    std::string cache = get("XDG_CACHE_HOME");
    if (cache.empty()) cache = (get("HOME").empty() ? std::string("/tmp") : get("HOME")) + "/.cache";
    return cache + "/jwhost/wine";
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A new prefix is made once; Japanese face names are then mapped to an installed
// Japanese font, or the dialog's texts would draw as boxes.
void PreparePrefix(const TEnv& env, std::string& log) {
    const std::string prefix = env.at("WINEPREFIX");
    if (!Exists(prefix + "/system.reg")) {
        log += "setting up the Wine prefix " + prefix + " (once)\n";
        std::string parent = prefix.substr(0, prefix.find_last_of('/'));
        RunQuiet({"mkdir", "-p", parent}, env, 10000);
        RunQuiet({"wineboot", "-i"}, env, 240000);
    }
    const std::string mark = prefix + "/.jwhost-fonts";
    if (Exists(mark)) return;
    for (const char* face : {"Tahoma", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
        RunQuiet({"wine", "reg", "add", "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink",
                  "/v", face, "/t", "REG_MULTI_SZ", "/d", "NotoSansCJK-Regular.ttc,Noto Sans CJK JP", "/f"},
                 env, 60000);
    for (const char* face : {"ＭＳ ゴシック", "MS Gothic", "MS UI Gothic", "ＭＳ Ｐゴシック"})
        RunQuiet({"wine", "reg", "add", "HKCU\\Software\\Wine\\Fonts\\Replacements", "/v", face, "/t", "REG_SZ", "/d",
                  "Noto Sans CJK JP", "/f"},
                 env, 60000);
    RunQuiet({"touch", mark}, env, 10000);
}

// The dialog's windows, oldest first (a message box is the newest).
std::vector<std::string> Windows(const TEnv& env) {
    int32_t rc = 0;
    std::string out = Capture({"xdotool", "search", "--name", "Vemra"}, env, rc);
    std::vector<std::string> ids;
    size_t start = 0;
    while (start < out.size()) {
        size_t nl = out.find('\n', start);
        if (nl == std::string::npos) nl = out.size();
        if (nl > start) ids.push_back(out.substr(start, nl - start));
        start = nl + 1;
    }
    return ids;
}

// With JWHOST_SCREENSHOTS naming a folder, the virtual display is photographed
// there (ImageMagick's import): what the dialog showed, for a developer to look at.
void Screenshot(const TEnv& env, const std::string& name, std::string& log) {
    auto it = env.find("JWHOST_SCREENSHOTS");
    if (it == env.end() || it->second.empty() || !OnPath("import")) return;
    std::string file = it->second + "/" + name;
    if (RunQuiet({"import", "-window", "root", file}, env, 20000) == 0) log += "screenshot: " + file + "\n";
}

void PressKey(const TEnv& env, const std::string& window, const char* key) {
    RunQuiet({"xdotool", "key", "--window", window, key}, env, 10000);
}

bool Installed(std::initializer_list<const char*> progs, const char* hint, std::string& log) {
    for (const char* prog : progs)
        if (!OnPath(prog)) {
            log += std::string(prog) + " is not installed (" + hint + ")\n";
            return false;
        }
    return true;
}

// The environment the command runs in under Wine: the ANSI code page 932 (Wine takes
// it from the locale) and a prefix of jwhost's own, set up once, so that the user's
// Wine settings stay untouched.
void SetWineEnv(TEnv& env) {
    env["LANG"] = "ja_JP.UTF-8";
    env["LC_ALL"] = "ja_JP.UTF-8";
    env["WINEPREFIX"] = DefaultPrefix(env);
    if (!env.count("WINEDEBUG")) env["WINEDEBUG"] = "-all";
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml=";
}

// DIR/NAME as an absolute path: Wine starts the exe from its own folder.
std::string AbsoluteExe(const std::u16string& dir, const std::u16string& name) {
    char cwdBuf[4096];
    std::string exe = Utf16ToUtf8(JoinPath(dir, name));
    if (!exe.empty() && exe[0] != '/' && getcwd(cwdBuf, sizeof cwdBuf)) exe = std::string(cwdBuf) + "/" + exe;
    return exe;
}

// The command on the user's display; the user closes the dialog.
int32_t RunShown(TEnv& env, const std::vector<std::string>& command, std::string& log) {
    PreparePrefix(env, log);
    log += "the dialog is on display " + env["DISPLAY"] + "; waiting for it to close\n";
    pid_t pid = Spawn(command, env, -1, -1, true);
    return pid < 0 ? -1 : WaitFor(pid, -1);
}

// One run of the command on a private virtual display, where keys are pressed for
// the user: wait for the dialog, press OK or Cancel, do what a user does about a
// message box, and make sure the run ends.
struct TPressedRun {
    TEnv& env;
    const std::string& nameText;
    TRunMode mode;
    std::string& log;
    pid_t pid = -1;
    std::string dialog;  // the dialog's window

    TPressedRun(TEnv& runEnv, const std::string& name, TRunMode runMode, std::string& runLog)
        : env(runEnv), nameText(name), mode(runMode), log(runLog) {}

    const char* Key() const { return mode == TRunMode::PressOk ? "Return" : "Escape"; }
    const char* Button() const { return mode == TRunMode::PressOk ? "OK" : "Cancel"; }

    void EndWine() { RunQuiet({"wineserver", "-k"}, env, 10000); }

    // Waits for the dialog (a first start of Wine takes some seconds). True when it is
    // up; else false with rc the program's exit code, or -1 when it hangs without one.
    bool WaitForDialog(int32_t& rc) {
        std::vector<std::string> wins;
        rc = -2;
        for (int32_t waited = 0; waited < 120000 && wins.empty(); waited += 250) {
            rc = WaitFor(pid, 250);
            if (rc != -2) break;
            wins = Windows(env);
        }
        if (!wins.empty()) {
            dialog = wins.back();
            return true;
        }
        if (rc == -2) {
            log += "the dialog did not appear within two minutes\n";
            Stop(pid);
            rc = -1;
        } else {
            log += nameText + " ended before its dialog appeared\n";
        }
        EndWine();
        return false;
    }

    // Waits for the program to end, but no longer than a message box takes to appear.
    int32_t Settle(int32_t ms) {
        int32_t r = -2;
        for (int32_t waited = 0; waited < ms && r == -2; waited += 250) {
            r = WaitFor(pid, 250);
            if (r == -2 && waited >= 500 && Windows(env).size() > 1) break;
        }
        return r;
    }

    // Still running after OK: a message box refused a setting and put the focus on
    // its control. On a first run that is the text-type list, which starts without
    // a choice; do what a user does: close the box, pick the list's first item (the
    // host's current text type) and press OK again.
    int32_t AnswerRefusal(int32_t rc) {
        for (int32_t attempt = 0; mode == TRunMode::PressOk && rc == -2 && attempt < 2; ++attempt) {
            std::vector<std::string> wins = Windows(env);
            if (wins.size() < 2) break;
            if (attempt == 0) Screenshot(env, "refused.png", log);
            log +=
                "a message box refused the settings; closed it, chose the first item of the list in focus "
                "and pressed OK again\n";
            PressKey(env, wins.back(), "Return");
            rc = WaitFor(pid, 1500);
            if (rc != -2) break;
            PressKey(env, dialog, "Down");
            Sleep(300);
            PressKey(env, dialog, "Return");
            rc = Settle(8000);
        }
        return rc;
    }

    // Still running: close any message box and cancel the dialog so the run ends.
    int32_t CloseLeftOpen(int32_t rc) {
        for (int32_t attempt = 0; rc == -2 && attempt < 3; ++attempt) {
            std::vector<std::string> wins = Windows(env);
            if (attempt == 0) Screenshot(env, "still-open.png", log);
            log += "the dialog is still open (" + std::to_string(wins.size()) +
                   " window(s)); closing a message box and cancelling\n";
            if (wins.size() > 1) PressKey(env, wins.back(), "Return");
            Sleep(500);
            PressKey(env, dialog, "Escape");
            rc = WaitFor(pid, 10000);
        }
        if (rc == -2) {
            log += nameText + " did not end; stopped it\n";
            Stop(pid);
            rc = -1;
        }
        return rc;
    }

    int32_t Run(const std::vector<std::string>& command, const std::string& display) {
        pid = Spawn(command, env, -1, -1, true);
        if (pid < 0) {
            log += "wine could not be started\n";
            return -1;
        }
        int32_t rc = -2;
        if (!WaitForDialog(rc)) return rc;
        Sleep(700);  // let the dialog take its focus
        Screenshot(env, "dialog.png", log);
        log += std::string("pressed ") + Button() + " (" + Key() + ") on display " + display + "\n";
        PressKey(env, dialog, Key());
        rc = CloseLeftOpen(AnswerRefusal(Settle(8000)));
        EndWine();
        return rc;
    }
};

// The command on a private virtual display of its own, OK or Cancel pressed.
int32_t RunPressed(TEnv& env, const std::vector<std::string>& command, const std::string& nameText, TRunMode mode,
                   std::string& log) {
    if (!Installed({"Xvfb", "xdotool"}, "tools/setup.sh installs it", log)) return -1;
    TXvfb xvfb;
    if (!xvfb.Start(env)) {
        log += "Xvfb did not start\n";
        return -1;
    }
    env["DISPLAY"] = xvfb.display;
    PreparePrefix(env, log);
    return TPressedRun{env, nameText, mode, log}.Run(command, xvfb.display);
}

}  // namespace

std::vector<std::u16string> ProgramArgs(int argc, char** argv) {
    std::vector<std::u16string> args;
    for (int i = 0; i < argc; ++i) args.push_back(Utf8ToUtf16(argv[i]));
    return args;
}

int32_t RunProgram(const std::vector<std::u16string>& argv) {
    std::vector<std::string> a;
    for (const std::u16string& s : argv) a.push_back(Utf16ToUtf8(s));
    if (a.empty() || !OnPath(a[0])) return -1;
    pid_t pid = Spawn(a, CurrentEnv());
    return pid < 0 ? -1 : WaitFor(pid, -1);
}

int32_t LaunchCommand(const std::u16string& dir, const std::u16string& name, TRunMode mode, std::string& log,
                      const std::vector<std::u16string>& switches) {
    TEnv env = CurrentEnv();
    if (!Installed({"wine", "wineboot"}, "Debian: apt-get install wine wine64", log)) return -1;
    SetWineEnv(env);
    const bool haveDisplay = env.count("DISPLAY") && !env["DISPLAY"].empty();
    if (mode == TRunMode::Show && !haveDisplay) {
        log += "no display: the dialog runs on a virtual display and OK is pressed\n";
        mode = TRunMode::PressOk;
    }
    std::vector<std::string> command = {"wine", AbsoluteExe(dir, name)};
    for (const std::u16string& s : switches) command.push_back(Utf16ToUtf8(s));
    if (mode == TRunMode::Show) return RunShown(env, command, log);
    return RunPressed(env, command, Utf16ToUtf8(name), mode, log);
}

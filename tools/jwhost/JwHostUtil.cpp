// Small helpers shared by the verbs of jwhost: numbers, paths and messages.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "JwHost.h"
#include "MyFunc.h"

// Prints up to ten significant digits, so 0.1+0.2 gives "0.3"; "%g" prints negative zero as "-0",
// which is folded into "0".
std::string Num(double v) {
    if (!std::isfinite(v)) return "0";  // keeps the SVG readable; such a value cannot be drawn anyway
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

// Splits the text at commas, and each part must be one whole number for strtod: "1,,2", a trailing
// comma or "1x" all fail. Values parsed before a failure stay in out.
bool ParseNumbers(const std::u16string& text, std::vector<double>& out) {
    out.clear();
    std::string s = Utf16ToUtf8(text);
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (part.empty()) return false;
        char* end = nullptr;
        errno = 0;
        double v = std::strtod(part.c_str(), &end);
        // ERANGE from an overflowing value such as "1e999" also rejects the part.
        if (errno != 0 || end != part.c_str() + part.size()) return false;
        out.push_back(v);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// No separator is added when dir already ends in one, so "a/" and "a" both give "a/name".
std::u16string JoinPath(const std::u16string& dir, const std::u16string& name) {
    if (dir.empty()) return name;
    char16_t last = dir.back();
    if (last == u'/' || last == u'\\') return dir + name;
#ifdef _WIN32
    return dir + u"\\" + name;
#else
    return dir + u"/" + name;
#endif
}

// Flushing after each write keeps stdout and stderr messages in the order they were written.
void Say(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void Complain(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// A small JSON writer for the command-line tools: one member per line, records that
// read best on one line (an entity, an attribute set) kept on one line.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TJsonOut {
   public:
    // Containers: an inline one is written on a single line, with everything inside it.
    void BeginObject(bool inlined = false) { Open('{', inlined); }
    void EndObject() { Close('}'); }
    void BeginArray(bool inlined = false) { Open('[', inlined); }
    void EndArray() { Close(']'); }

    void Key(std::string_view k) {
        Separate();
        AppendQuoted(k);
        out_ += ": ";
        afterKey_ = true;
    }

    void Value(int32_t v) {
        Separate();
        out_ += std::to_string(v);
    }
    // Shortest text that reads back as the same double; JSON has no infinities or NaN,
    // so those are written as the strings "INF", "-INF" and "NAN".
    void Value(double v) {
        Separate();
        if (std::isnan(v)) {
            out_ += "\"NAN\"";
        } else if (std::isinf(v)) {
            out_ += v < 0 ? "\"-INF\"" : "\"INF\"";
        } else {
            char b[32];
            const auto r = std::to_chars(b, b + sizeof b, v);
            out_.append(b, r.ptr);
        }
    }
    void Value(bool v) {
        Separate();
        out_ += v ? "true" : "false";
    }
    void Value(const std::u16string& v) {
        Separate();
        AppendQuoted(v);
    }
    void Value(std::string_view ascii) {
        Separate();
        AppendQuoted(ascii);
    }
    void Value(const char* ascii) { Value(std::string_view(ascii)); }

    template <typename T>
    void Member(std::string_view k, const T& v) {
        Key(k);
        Value(v);
    }

    // The text so far; complete once every container is closed (a final newline added).
    std::string& Text() { return out_; }

   private:
    struct TLevel {
        bool inlined;
        bool first;
    };
    std::string out_;
    std::vector<TLevel> levels_;
    bool afterKey_ = false;

    bool Inlined() const { return !levels_.empty() && levels_.back().inlined; }

    void Newline() {
        out_ += '\n';
        out_.append(levels_.size() * 2, ' ');
    }

    // Before a key, or a value or container that has no key: the comma and the line break.
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (levels_.empty()) return;
        TLevel& l = levels_.back();
        if (!l.first) out_ += ',';
        if (l.inlined) {
            if (!l.first) out_ += ' ';
        } else {
            Newline();
        }
        l.first = false;
    }

    void Open(char c, bool inlined) {
        Separate();
        out_ += c;
        levels_.push_back({inlined || Inlined(), true});
    }

    void Close(char c) {
        const TLevel l = levels_.back();
        levels_.pop_back();
        if (!l.inlined && !l.first) Newline();
        out_ += c;
        if (levels_.empty()) out_ += '\n';
    }

    void AppendEscaped(char32_t c) {
        switch (c) {
            case '"': out_ += "\\\""; return;
            case '\\': out_ += "\\\\"; return;
            case '\n': out_ += "\\n"; return;
            case '\r': out_ += "\\r"; return;
            case '\t': out_ += "\\t"; return;
            default: break;
        }
        if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) {
            // Control characters and unpaired surrogates: JSON's escape keeps them visible.
            static const char kHex[] = "0123456789abcdef";
            out_ += "\\u";
            for (int s = 12; s >= 0; s -= 4) out_ += kHex[(c >> s) & 0xF];
        } else if (c < 0x80) {
            out_ += static_cast<char>(c);
        } else if (c < 0x800) {
            out_ += static_cast<char>(0xC0 | (c >> 6));
            out_ += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out_ += static_cast<char>(0xE0 | (c >> 12));
            out_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out_ += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out_ += static_cast<char>(0xF0 | (c >> 18));
            out_ += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out_ += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    void AppendQuoted(std::string_view ascii) {
        out_ += '"';
        for (char c : ascii) AppendEscaped(static_cast<unsigned char>(c));
        out_ += '"';
    }

    void AppendQuoted(const std::u16string& s) {
        out_ += '"';
        for (size_t i = 0; i < s.size(); ++i) {
            char32_t c = s[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(s[i + 1]) - 0xDC00);
                ++i;
            }
            AppendEscaped(c);
        }
        out_ += '"';
    }
};

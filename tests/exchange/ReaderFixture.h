// A TJGdata filled from exchange-file text, as the host would have written it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"

// The lines joined with CR LF, the host's line break.
inline std::u16string TempText(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (const std::u16string& l : lines) {
        text += l;
        text += u"\r\n";
    }
    return text;
}

class ReaderTest : public ::testing::Test {
   protected:
    void Read(const std::vector<std::u16string>& lines) { jg.ReadTempText(TempText(lines)); }
    void ReadRaw(const std::u16string& text) { jg.ReadTempText(text); }
    TJGdata jg;
};

// One row of a rule table: the lines read into a fresh TJGdata and the check of the
// fields they set.
struct TReadRow {
    std::vector<std::u16string> lines;
    std::function<void(const TJGdata&)> check;
};

inline std::string RowName(const std::vector<std::u16string>& lines) {
    std::u16string all;
    for (const std::u16string& l : lines) all += l + u" | ";
    return Utf16ToUtf8(all);
}

inline void RunRows(std::initializer_list<TReadRow> rows) {
    for (const TReadRow& r : rows) {
        SCOPED_TRACE(RowName(r.lines));
        TJGdata jg;
        jg.ReadTempText(TempText(r.lines));
        r.check(jg);
    }
}

// Fuzzes the exchange-file reader: arbitrary bytes as the host's JWC_TEMP.TXT,
// decoded and parsed as one text, then the object's bookkeeping checked and every
// stored entity echoed back, as a command of this kind would; and the same bytes read
// as OpenTempFile reads a file, a piece and a line at a time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "exchange reader broke an invariant: %s\n", what);
    std::abort();
}

void Check(bool ok, const char* what) {
    if (!ok) Fail(what);
}

template <typename TArray>
void CheckArray(const TArray& arr, int32_t count, const char* what) {
    Check(count >= 0 && static_cast<size_t>(count) <= arr.size(), what);
    Check(arr.size() % 1000 == 0, what);
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void CheckAttr(const TJwwEntAttr& at) {
    Check(InRange(at.LGrp, 0, 15) && InRange(at.Lay, 0, 15), "entity layer out of 0..15");
    Check(InRange(at.Attr, 0, 31), "attribute bits beyond z1..z5");
}

// What a read left: every line makes at most one entity and one indicated point, the
// kinds' counts add up, the index names each entity once, attributes in range.
void CheckStored(const TJGdata& jg, size_t lines) {
    Check(jg.EntN >= 0 && static_cast<size_t>(jg.EntN) <= lines, "more entities than lines");
    Check(jg.IPointN >= 0 && static_cast<size_t>(jg.IPointN) <= lines, "more points than lines");

    Check(jg.IPoints.size() >= 100, "IPoints shrank");
    Check(jg.LGrpStat.size() == 16 && jg.LGrpName.size() == 16, "layer-group tables resized");
    Check(jg.LayStat.size() == 256 && jg.LayName.size() == 256, "layer tables resized");
    Check(!jg.IPoints[0].flg, "indicated point 0 filled");
    Check(InRange(jg.w_LGrp, 0, 15) && InRange(jg.w_Lay, 0, 15), "running layer out of range");
    Check(InRange(jg.CurLGrp, 0, 15) && InRange(jg.CurLay, 0, 15), "current layer out of range");
    Check(InRange(jg.w_Mbs, 0, 8), "base point out of 0..8");

    const int32_t counts[15] = {jg.EntLineN, jg.EntCircN, jg.EntArcN,  jg.EntTextN, jg.EntPntN,
                                jg.EntMarkN, jg.EntDimN,  jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N,
                                jg.EntSld4N, jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN};
    int64_t sum = 0;
    for (int32_t c : counts) sum += c;
    Check(sum == jg.EntN, "EntN is not the sum of the kind counts");
    CheckArray(jg.EntNo, jg.EntN, "EntNo shorter than EntN");
    CheckArray(jg.EntLine, jg.EntLineN, "EntLine");
    CheckArray(jg.EntCirc, jg.EntCircN, "EntCirc");
    CheckArray(jg.EntArc, jg.EntArcN, "EntArc");
    CheckArray(jg.EntText, jg.EntTextN, "EntText");
    CheckArray(jg.EntPnt, jg.EntPntN, "EntPnt");
    CheckArray(jg.EntMark, jg.EntMarkN, "EntMark");
    CheckArray(jg.EntDim, jg.EntDimN, "EntDim");
    CheckArray(jg.EntBlk, jg.EntBlkN, "EntBlk");
    CheckArray(jg.EntSld2, jg.EntSld2N, "EntSld2");
    CheckArray(jg.EntSld3, jg.EntSld3N, "EntSld3");
    CheckArray(jg.EntSld4, jg.EntSld4N, "EntSld4");
    CheckArray(jg.EntSldC, jg.EntSldCN, "EntSldC");
    CheckArray(jg.EntSldE, jg.EntSldEN, "EntSldE");
    CheckArray(jg.EntSldO, jg.EntSldON, "EntSldO");
    CheckArray(jg.EntSldG, jg.EntSldGN, "EntSldG");

    // The index names each entity once, in reading order within its kind.
    int32_t seen[16] = {};
    for (int32_t i = 0; i < jg.EntN; ++i) {
        const TJwwEntNo& e = jg.EntNo[static_cast<size_t>(i)];
        Check(InRange(e.yn, 1, 15), "index entry with an unknown kind");
        Check(e.no == seen[e.yn]++, "index entries out of order");
    }
    for (int k = 1; k <= 15; ++k) Check(seen[k] == counts[k - 1], "index and kind count disagree");

    for (int32_t i = 0; i < jg.EntLineN; ++i) CheckAttr(jg.EntLine[static_cast<size_t>(i)].att);
    for (int32_t i = 0; i < jg.EntTextN; ++i) {
        const TJwwEntText& t = jg.EntText[static_cast<size_t>(i)];
        CheckAttr(t.att);
        Check(InRange(t.cc, 0, 8), "text base point out of 0..8");
    }
    for (int32_t i = 0; i < jg.EntDimN; ++i) CheckAttr(jg.EntDim[static_cast<size_t>(i)].att);
}

// The same bytes as the file reader takes them, in pieces and with a line bound small
// enough to fall everywhere (both chosen by the input's last byte): what it stores holds
// together and is what the same bound gives on the text decoded whole.
void CheckFileReader(const std::string& bytes, const std::u16string& text, size_t lines) {
    const unsigned choice = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back());
    const size_t piece = 1 + choice % 32, bound = 8 + choice / 32 * 16;
    TJGdata jg, whole;
    ReadTempBytes(jg, bytes, piece, bound);
    ReadTempLines(whole, text, bound);
    CheckStored(jg, lines);
    const int32_t counts[][2] = {{jg.EntN, whole.EntN},         {jg.EntLineN, whole.EntLineN},
                                 {jg.EntTextN, whole.EntTextN}, {jg.EntDimN, whole.EntDimN},
                                 {jg.IPointN, whole.IPointN},   {jg.w_CrvNo, whole.w_CrvNo}};
    for (const auto& c : counts) Check(c[0] == c[1], "the file reader stored other entities than the whole text");
    Check(jg.Jikukaku == whole.Jikukaku || (std::isnan(jg.Jikukaku) && std::isnan(whole.Jikukaku)),
          "the file reader read another axis angle than the whole text");
    for (int32_t i = 0; i < jg.EntTextN; ++i)
        Check(jg.EntText[static_cast<size_t>(i)].st == whole.EntText[static_cast<size_t>(i)].st,
              "the file reader read another text than the whole text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TTextEncoding found = TTextEncoding::Ansi;
    const std::u16string text = DecodeText(bytes, &found);
    const bool utf8Mark = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    Check(utf8Mark == (found == TTextEncoding::Utf8Bom), "UTF-8 mark not recognised");

    TJGdata jg;
    jg.ReadTempText(text);

    // Every line makes at most one entity and one indicated point.
    size_t breaks = 1;
    for (char16_t c : text) breaks += (c == u'\r' || c == u'\n') ? 1 : 0;
    CheckStored(jg, breaks);
    CheckFileReader(bytes, text, breaks);

    // Echo with the entities' own attributes, then with overrides, singly and as polylines.
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    const int32_t o = size > 0 ? data[0] : 0;
    jg.S_EntAllp(o & 15, o >> 4, o % 11, o % 7, o, o % 9, o % 10, o * 65793);
    CheckArray(jg.t_Mem, jg.t_MemN, "command buffer shorter than its count");
    return 0;
}

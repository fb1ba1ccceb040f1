// The command buffer and the answer to the host: the buffer's lines replace
// JWC_TEMP.TXT when the command ends, each line ended by CR LF:
//   lg0
//   lc2
//   0 0 100 0
// An empty buffer is answered with the single line "hq".
#include <string>

#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

// Lines that need the encoder go to it in batches of about this many UTF-16
// units, so the answer never exists as one UTF-16 copy beside its bytes.
constexpr size_t kEncodeBatch = 64 * 1024;

void TJGdata::S_Init() { ResetWriteCache(*this); }

static bool IsAscii(const std::u16string& s) {
    char16_t any = 0;
    for (char16_t c : s) any |= c;
    return any < 0x80;
}

static bool IsAscii(const std::string& s) {
    unsigned char any = 0;
    for (char c : s) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// A line is stored at its exact size: a million of them make a large answer.
void TJGdata::SendMem(const std::u16string& s) {
    std::string& line = AppendCounted(t_Mem, t_MemN);
    if (IsAscii(s)) {
        line.resize(s.size());
        for (size_t k = 0; k < s.size(); ++k) line[k] = static_cast<char>(s[k]);
    } else {
        line = Utf16ToWtf8(s);
        line.shrink_to_fit();
    }
}

void SendMemAscii(TJGdata& jg, std::string_view line) { AppendCounted(jg.t_Mem, jg.t_MemN) = line; }

std::u16string TJGdata::MemLine(int32_t i) const { return Wtf8ToUtf16(t_Mem[static_cast<size_t>(i)]); }

void TJGdata::S_Comment(const std::u16string& s) { SendMem(u"h#" + s); }

void TJGdata::S_Area() {
    std::u16string s = u"hn";
    for (double v : {AreaX1, AreaY1, AreaX2, AreaY2}) {
        s += u' ';
        AppendFloatText(s, v);
    }
    SendMem(s);
}

// The attribute lines already written are discarded with the rest, so the host
// never sees them: re-arm the write cache, or the next command that repeats one
// of those values would be dropped and its entities drawn with the host's own.
void TJGdata::StopJwwGaibu() {
    t_MemN = 0;
    std::deque<std::string>().swap(t_Mem);
    ArmWriteCache(*this);
}

// ASCII is the same bytes in UTF-8 and in every ANSI code page, so such a line
// goes straight into the answer; true when it did.
static bool AppendAscii(const std::string& line, std::string& out) {
    if (!IsAscii(line)) return false;
    out += line;
    out += "\r\n";
    return true;
}

static void EncodeBatch(std::u16string& batch, bool utf8, std::string& out) {
    out += utf8 ? Utf16ToUtf8(batch) : EncodeAnsi(batch);
    batch.clear();
}

// The answer is made and written a part of about this many bytes at a time: it
// never sits in memory whole beside the command buffer.
constexpr size_t kPartBytes = size_t{1} << 20;

// The answer replaces fn in one step, so the host never finds half of it. When it
// cannot be written, fn (normally the host's own input) is deleted as well, even when
// it is read-only: the host must not carry out its own drawing state as commands.
// Nothing is reported.
bool TJGdata::SaveTempFile(const std::u16string& fn) {
    static const std::string kEmptyAnswer = "hq";
    const int32_t n = t_MemN > 0 ? t_MemN : 1;
    auto line = [&](int32_t i) -> const std::string& {
        return t_MemN > 0 ? t_Mem[static_cast<size_t>(i)] : kEmptyAnswer;
    };

    int32_t i = 0;
    std::u16string batch;
    auto next = [&](std::string& part) {
        part.reserve(kPartBytes + kEncodeBatch * 3);
        if (i == 0 && MojiCode) part += EncodeUtf8Bom(u"");  // the byte-order mark alone
        // Lines keep their order: once a line waits for the encoder, the following
        // ones join it until the batch is encoded.
        while (i < n && part.size() < kPartBytes) {
            const std::string& s = line(i++);
            if (batch.empty() && AppendAscii(s, part)) continue;
            batch += Wtf8ToUtf16(s);
            batch += u"\r\n";
            if (batch.size() >= kEncodeBatch) EncodeBatch(batch, MojiCode, part);
        }
        if (!batch.empty()) EncodeBatch(batch, MojiCode, part);
        return i < n;
    };
    if (ReplaceFileAtomically(fn, next)) return true;
    if (FilePresent(fn)) RemoveFileEvenReadOnly(fn);
    return false;
}

// What the platform twins (MyFunc_win.cpp, MyFunc_posix.cpp) supply to the portable
// codec: the ANSI code page's characters beyond ASCII. Not part of the module's interface.
#pragma once

#include <cstddef>
#include <string>

// Whether the byte begins a two-byte character of the ANSI code page.
bool AnsiLeadByte(unsigned char byte);

// The system's decoder of the ANSI code page, one for each text decoded: it may keep
// a state of its own (an iconv descriptor), so no two texts, and no two threads,
// share one.
class TAnsiRunDecoder {
   public:
    TAnsiRunDecoder();
    ~TAnsiRunDecoder();
    TAnsiRunDecoder(const TAnsiRunDecoder&) = delete;
    TAnsiRunDecoder& operator=(const TAnsiRunDecoder&) = delete;
    // Appends the UTF-16 of a run of whole characters of the ANSI code page (their
    // trail bytes may be ASCII-valued); invalid sequences become U+FFFD.
    void AppendRun(const char* bytes, size_t size, std::u16string& out);

   private:
    void* System = nullptr;  // POSIX: the iconv descriptor; Windows needs none
};

// What the platform twins (MyFunc_win.cpp, MyFunc_posix.cpp) supply to the portable
// codec: the ANSI code page's characters beyond ASCII. Not part of the module's interface.
#pragma once

#include <cstddef>
#include <string>

// Whether the byte begins a two-byte character of the ANSI code page.
bool AnsiLeadByte(unsigned char byte);
// Appends the UTF-16 of a run of whole characters of the ANSI code page (their
// trail bytes may be ASCII-valued); invalid sequences become U+FFFD.
void AppendAnsiRun(const char* bytes, size_t size, std::u16string& out);

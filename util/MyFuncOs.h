// What the platform twins (MyFunc_win.cpp, MyFunc_posix.cpp) supply to the portable
// codec: the ANSI code page's decoder. Not part of the module's interface.
#pragma once

#include <string>

// Bytes in the ANSI code page to UTF-16; invalid sequences become U+FFFD.
std::u16string DecodeAnsi(const std::string& bytes);

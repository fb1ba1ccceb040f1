// The files a command keeps beside its executable: the host's exchange file, the
// settings file (hdim.dat) and the preview's state (hdim.pre).
#pragma once

#include <string>

// The running executable's folder with its trailing delimiter; set when the dialog is shown.
extern std::u16string ExeDir;
// The exchange file beside the executable, JWC_TEMP.TXT: the host writes it before the
// command starts and reads it back after the command has ended.
std::u16string ExchangeFilePath();
// The folder part of a path with its trailing delimiter ("C:\tools\dim.exe" -> "C:\tools\").
std::u16string FolderOf(const std::u16string& path);
// The path with its extension replaced ("C:\tools\dim.exe", ".dat" -> "C:\tools\dim.dat");
// a name without an extension gets one.
std::u16string WithExtension(const std::u16string& path, const std::u16string& ext);

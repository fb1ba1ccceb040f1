// NAME.pre beside the executable: what the settings file (NAME.dat, which keeps its 31
// lines for every reader of it) has no line for: whether the preview pane was open, and
// the linear commands' own options.
#pragma once

#include <string>

#include "DimState.h"

// The text of NAME.pre, decoded; empty when the file is missing or unreadable.
std::u16string ReadPreText(const std::u16string& file);
// Applies that text to s and returns whether the pane was open: a missing line is the
// pane closed and the option at its design default.
bool ApplyPreText(const std::u16string& text, TDimState& s);
// The text NAME.pre holds for the pane and the options of s.
std::u16string PreText(bool paneOpen, const TDimState& s);
// Writes PreText; a failed write leaves the previous file as it was.
bool WritePreFile(const std::u16string& file, bool paneOpen, const TDimState& s);

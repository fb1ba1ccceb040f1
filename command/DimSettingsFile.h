// The settings file beside the executable (hdim.dat).
#pragma once

#include <string>
#include <vector>

#include "DimState.h"
#include "JwwGaibu.h"

// Applies the lines the file has to s; a missing or unreadable file leaves the
// settings as they are and the window at its default place. True when the file held a
// line for every setting (a file the dialog wrote); false for a missing one, a short one
// or one that is not ours, whose settings the user has not seen in the dialog.
bool ReadSettingsFile(const std::u16string& file, TDimState& s);
// Writes s and what the host handed over (host: the exchange data read, or nullptr);
// a failed write leaves the previous file as it was.
bool WriteSettingsFile(const std::u16string& file, const TDimState& s, const TJGdata* host);
// The lines of a settings text: CR LF, a lone CR and a lone LF each end one.
std::vector<std::u16string> SplitSettingsLines(const std::u16string& text);

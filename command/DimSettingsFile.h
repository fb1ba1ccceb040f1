// The settings file beside the executable (hdim.dat) and the preview's state (hdim.pre).
#pragma once

#include <string>

#include "DimState.h"
#include "JwwGaibu.h"

// Applies the lines the file has to s; a missing or unreadable file leaves the
// settings as they are and the window at its default place.
void ReadSettingsFile(const std::u16string& file, TDimState& s);
// Writes s and what the host handed over (host: the exchange data read, or nullptr);
// a failed write leaves the previous file as it was.
bool WriteSettingsFile(const std::u16string& file, const TDimState& s, const TJGdata* host);

// False (closed) when the file is missing or unreadable: the first run shows the pane closed.
bool ReadPreviewOpen(const std::u16string& file);
bool WritePreviewOpen(const std::u16string& file, bool open);

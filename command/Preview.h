// The dialog's preview: the dimension that OK would write now, drawn from the very
// command lines OK would write, and whether the pane was open in the last run.
#pragma once

#include <string>

#include "JwwGaibuDraw.h"
#include "Unit1.h"

// What the pane shows: a message instead of a drawing (OK's check that fails, or the
// refusal of a zero-length dimension), or the drawing and the value text.
struct TPreview {
    std::u16string Message;    // empty when there is a drawing
    TDrawList List;            // the answer as the host will draw it, and the indicated points
    std::u16string ValueText;  // the value text exactly as it will be written
};

// Runs OK's checks and the construction on the form's current state into a scratch
// copy of the host's data; shows nothing, focuses nothing and writes no file. Keeps its
// scratch data from one redraw to the next, so that a keystroke costs no fresh memory.
class TPreviewMaker {
   public:
    TPreview Make(const TForm1& form);

   private:
    TJGdata Scratch;  // the construction's command buffer
    TJGdata Reader;   // those lines read back as the host reads them
};

// A one-off TPreviewMaker.
TPreview MakePreview(const TForm1& form);

// The file beside the settings file that remembers whether the pane was open
// ("C:\tools\hdim.dat" -> "C:\tools\hdim.pre").
std::u16string PreviewStateFile(const std::u16string& datFile);
// False (closed) when the file is missing or unreadable: the first run shows the pane closed.
bool ReadPreviewOpen(const std::u16string& file);
// Written beside the old file and swapped in at once, as the settings file is.
bool WritePreviewOpen(const std::u16string& file, bool open);

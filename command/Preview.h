// The dialog's preview: the dimension that OK would write now, drawn from the very
// command lines OK would write, and whether the pane was open in the last run.
#pragma once

#include <string>

#include "JwwGaibuDraw.h"
#include "DimKind.h"
#include "DimState.h"
#include "Dimension.h"
#include "JwwGaibu.h"
#include "PreviewDetail.h"

// What the pane shows: a message instead of a drawing (OK's check that fails, or the
// refusal of a dimension that cannot be drawn), or the drawing and the value text.
struct TPreview {
    std::u16string Message;    // empty when there is a drawing
    TDrawList List;            // the answer as the host will draw it, and the indicated points
    TDrawList Context;         // what the points imply beyond the answer (a circle, legs), drawn faintly behind
    std::u16string ValueText;  // the value text exactly as it will be written (a chain's: each span's)
    TPreviewDetail Detail;     // where to look closer, found in List and Context
};

// Runs OK's checks and the construction on the dialog's current settings into a scratch
// copy of the host's data (host: the exchange data read, or nullptr before it is);
// shows nothing, focuses nothing and writes no file. Keeps its scratch data from one
// redraw to the next, so that a keystroke costs no fresh memory.
class TPreviewMaker {
   public:
    // selection: the row the user's selection gives (the exe line's /s), else nullptr.
    TPreview Make(const TDimState& settings, const TJGdata* host, TDimKind kind,
                  const TSelectionRow* selection = nullptr);

   private:
    TJGdata Scratch;  // the construction's command buffer
    TJGdata Reader;   // those lines read back as the host reads them
};

// A one-off TPreviewMaker.
TPreview MakePreview(const TDimState& settings, const TJGdata* host, TDimKind kind,
                     const TSelectionRow* selection = nullptr);

// OK's construction on the dialog's current settings, tried into a scratch copy of the
// host's data: what OK's work would come to, with nothing shown and nothing written.
TBuildResult TryDimension(const TDimState& settings, const TJGdata& host, TDimKind kind,
                          const TSelectionRow* selection = nullptr);

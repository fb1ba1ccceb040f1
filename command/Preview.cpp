// The preview of the dimension OK would write: OK's checks, then the construction into
// a scratch copy of the host's data (the command buffer fresh from S_Init, as OK finds
// it), then those command lines read back as the host reads them and turned into the
// drawing list. The dialog's own data object and the exchange file are never touched.
#include "Preview.h"

#include <algorithm>
#include <cmath>

#include "DimChecks.h"
#include "Dimension.h"
#include "MyFunc.h"

namespace {

// The context behind the dimension: seen, but plainly not part of what OK writes.
const int32_t kContextColor = PackRGB(192, 192, 192);

// What the reader took from the host's file, whole (TJwwHostState): everything the
// construction may consult, none of the selected entities (it draws no entity of the
// host's). Assigned as one, so the vectors and strings keep their memory.
void CopyHostState(const TJGdata& from, TJGdata& to) { static_cast<TJwwHostState&>(to) = from; }

// Wide enough to hold a few lines of the value text and both end marks at a size that can
// be read. The span whose text has the least room, whole with its text (between the line
// and the text when the text was raised), when it fits; else a chain's inner end there
// with its marks; else, for a single dimension, its value text with the end nearest it,
// or the text alone when the two lie too far apart.
TPreviewDetail DetailOf(const TJGdata& host, const TDimSnapshot& s, TDimKind kind) {
    TPreviewDetail d;
    const double scale = CurrentScale(host);
    d.TextHeight = ChooseTextType(s.TextType, host).H * scale;
    const double half =
        std::max({4 * d.TextHeight, 2 * EndExtent(s.StartMark, s, scale), 2 * EndExtent(s.EndMark, s, scale)});
    TDimFocus f;
    if (!std::isfinite(half) || half <= 0 || !DimensionFocus(host, s, kind, f)) return TPreviewDetail{};
    const double* span = f.Span;
    const double len = PointDistance(span[0], span[1], span[2], span[3]);
    const double midX = (span[0] + span[2]) / 2, midY = (span[1] + span[3]) / 2;
    const double endX = f.FirstEnd ? span[0] : span[2], endY = f.FirstEnd ? span[1] : span[3];
    if (len / 2 + d.TextHeight + f.Lift <= half) {
        d.X = f.Lift > 0 ? (midX + f.Text[0]) / 2 : midX;
        d.Y = f.Lift > 0 ? (midY + f.Text[1]) / 2 : midY;
    } else if (f.InnerPoint) {
        d.X = endX;
        d.Y = endY;
    } else {
        // From the end to the far end of the text's run.
        const double toText = PointDistance(endX, endY, f.Text[0], f.Text[1]);
        const double reach = toText + f.Run / 2;
        const double farX = toText > 0 ? endX + (f.Text[0] - endX) * reach / toText : f.Text[0];
        const double farY = toText > 0 ? endY + (f.Text[1] - endY) * reach / toText : f.Text[1];
        const bool together = reach + d.TextHeight <= 2 * half;
        d.X = together ? (endX + farX) / 2 : f.Text[0];
        d.Y = together ? (endY + farY) / 2 : f.Text[1];
    }
    d.Half = half;
    return d;
}

}  // namespace

TPreview TPreviewMaker::Make(const TDimState& settings, const TJGdata* hostData, TDimKind kind,
                             const TSelectionRow* selection) {
    TPreview p;
    const TCheckResult check = CheckSettings(settings, kind);
    if (!check.ok) {
        p.Message = check.message;
        return p;
    }
    if (!hostData) return p;
    const TJGdata& host = *hostData;

    // DataInit keeps the arrays' memory: the entity arrays grow by a thousand entries at
    // once, and fresh ones on every keystroke would cost more than all the rest.
    Scratch.DataInit();
    CopyHostState(host, Scratch);
    Scratch.S_Init();
    TDimSnapshot snapshot = TakeDimSnapshot(settings, CurrentScale(host));
    snapshot.Selection = selection;
    const TBuildResult built = BuildDimension(Scratch, snapshot, kind);
    if (built != TBuildResult::Drawn) {
        p.Message = RefusalMessage(built);
        return p;
    }

    // The host reads the answer with its own scales and text types, in the encoding the
    // answer is written in: a character the ANSI code page lacks is the "?" the host finds.
    std::u16string answer;
    for (int32_t i = 0; i < Scratch.t_MemN; ++i) {
        answer += Scratch.MemLine(i);
        answer += u"\r\n";
    }
    Reader.DataInit();
    CopyHostState(host, Reader);
    Reader.ReadTempText(AsWrittenText(answer, host.MojiCode));
    p.List = MakeDrawList(Reader, 0, true);
    // A chain's value texts one after another, as its spans run.
    for (const TDrawItem& it : p.List.Items)
        if (it.Kind == TDrawKind::Text) p.ValueText += (p.ValueText.empty() ? u"" : u"\u3000") + it.Text;
    p.Detail = DetailOf(host, snapshot, kind);
    DimensionContext(host, kind, p.Context);
    for (TDrawItem& it : p.Context.Items) it.Stroke = kContextColor;
    return p;
}

TPreview MakePreview(const TDimState& settings, const TJGdata* host, TDimKind kind, const TSelectionRow* selection) {
    return TPreviewMaker().Make(settings, host, kind, selection);
}

TBuildResult TryDimension(const TDimState& settings, const TJGdata& host, TDimKind kind,
                          const TSelectionRow* selection) {
    TJGdata scratch;
    CopyHostState(host, scratch);
    scratch.S_Init();
    TDimSnapshot s = TakeDimSnapshot(settings, CurrentScale(host));
    s.Selection = selection;
    return BuildDimension(scratch, s, kind);
}

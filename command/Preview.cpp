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
#include "PickedPoints.h"

namespace {

// The context behind the dimension: seen, but plainly not part of what OK writes.
const int32_t kContextColor = PackRGB(192, 192, 192);

// What the reader took from the host's file, whole (TJwwHostState): everything the
// construction may consult, none of the selected entities (it draws no entity of the
// host's). Assigned as one, so the vectors and strings keep their memory.
void CopyHostState(const TJGdata& from, TJGdata& to) { static_cast<TJwwHostState&>(to) = from; }

// The construction's copy of the host's data, its command buffer fresh as OK finds it. The
// copy holds no entity, so a pick is resolved from the host's data here and its points put
// in the copy's place, where the construction measures them as points sent plainly.
TBuildResult ScratchOf(const TJGdata& host, TDimKind kind, TJGdata& scratch, TPickedPoints& picked) {
    CopyHostState(host, scratch);
    scratch.S_Init();
    const TBuildResult resolved = ResolvePicks(host, kind, picked);
    if (picked.Any) scratch.IPoints = picked.Points;
    return resolved;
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
    TPickedPoints picked;
    TBuildResult built = ScratchOf(host, kind, Scratch, picked);
    TDimSnapshot snapshot = TakeDimSnapshot(settings, CurrentScale(host));
    snapshot.Selection = selection;
    if (built == TBuildResult::Drawn) built = BuildDimension(Scratch, snapshot, kind);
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
    if (picked.Any)
        PickedContext(host, picked, p.Context);
    else
        DimensionContext(Scratch, kind, p.Context);
    for (TDrawItem& it : p.Context.Items) it.Stroke = kContextColor;
    p.Detail = FindDetail(p.List, p.Context);
    return p;
}

TPreview MakePreview(const TDimState& settings, const TJGdata* host, TDimKind kind, const TSelectionRow* selection) {
    return TPreviewMaker().Make(settings, host, kind, selection);
}

TBuildResult TryDimension(const TDimState& settings, const TJGdata& host, TDimKind kind,
                          const TSelectionRow* selection) {
    TJGdata scratch;
    TPickedPoints picked;
    const TBuildResult resolved = ScratchOf(host, kind, scratch, picked);
    if (resolved != TBuildResult::Drawn) return resolved;
    TDimSnapshot s = TakeDimSnapshot(settings, CurrentScale(host));
    s.Selection = selection;
    return BuildDimension(scratch, s, kind);
}

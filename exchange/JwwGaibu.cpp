// The exchange data object: defaults, release and the entity index.
#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

const char16_t* const kDefaultFont = u"<ＭＳ ゴシック>";

TJGdata::TJGdata() {
    // RGB is left alone by DataInit: zeros until an "hrgb" line fills it.
    for (int32_t& v : RGB) v = 0;
    DataInit();
}

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
    MojiCode = false;
    Zusun = false;
    WidF = false;
    Jikukaku = 0;
    ZumenFile.clear();
    CurFont.clear();
    for (double& s : LGrpScale) s = 1.0;
    ZumenXsize = 1189;  // the ISO A0 sheet
    ZumenYsize = 841;
    for (TJwwMojisyu& m : Mojisyu) m = TJwwMojisyu{};
    AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0;

    CurLGrp = CurLay = CurWid = 0;
    CurCol = CurLtp = CurMjs = CurMjsC = 1;
    CurMjsW = CurMjsH = 2.0;
    CurMjsD = 0.0;

    LGrpStat.assign(16, 0);
    LGrpName.assign(16, std::u16string());
    LayStat.assign(256, 0);
    LayName.assign(256, std::u16string());
    IPoints.assign(100, TJwwIndPoint{});
    IPointN = 0;

    ResetWriteCache(*this);
    w_IPNo = w_Attr = w_CrvNo = 0;
    w_CrvFl = w_DimFl = false;

    EntSunLine = TJwwEntLine{};
    EntSunLine.att.Col = 1;
    EntSunLine.att.Ltp = 1;
    EntSunLine.x2 = 1;

    EntN = 0;
    EntNo.clear();
    EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = EntSld2N = EntSld3N = EntSld4N =
        EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
    EntLine.clear();
    EntCirc.clear();
    EntArc.clear();
    EntText.clear();
    EntPnt.clear();
    EntMark.clear();
    EntDim.clear();
    EntBlk.clear();
    EntSld2.clear();
    EntSld3.clear();
    EntSld4.clear();
    EntSldC.clear();
    EntSldE.clear();
    EntSldO.clear();
    EntSldG.clear();

    t_MemN = 0;
    t_Mem.clear();
    t_PLineN = 0;
    t_PLine.clear();
    aCol = aSCol = 0;
}

// Releases the arrays; the counts are left as they were (only the destructor uses it).
void TJGdata::DataFree() {
    std::vector<int32_t>().swap(LGrpStat);
    std::vector<std::u16string>().swap(LGrpName);
    std::vector<int32_t>().swap(LayStat);
    std::vector<std::u16string>().swap(LayName);
    std::vector<TJwwIndPoint>().swap(IPoints);
    std::vector<TJwwEntNo>().swap(EntNo);
    std::vector<TJwwEntLine>().swap(EntLine);
    std::vector<TJwwEntCircle>().swap(EntCirc);
    std::vector<TJwwEntArc>().swap(EntArc);
    std::vector<TJwwEntText>().swap(EntText);
    std::vector<TJwwEntPnt>().swap(EntPnt);
    std::vector<TJwwEntMark>().swap(EntMark);
    std::vector<TJwwEntDim>().swap(EntDim);
    std::vector<TJwwEntBlk>().swap(EntBlk);
    std::vector<TJwwEntSld2>().swap(EntSld2);
    std::vector<TJwwEntSld3>().swap(EntSld3);
    std::vector<TJwwEntSld4>().swap(EntSld4);
    std::vector<TJwwEntSldC>().swap(EntSldC);
    std::vector<TJwwEntSldC>().swap(EntSldE);
    std::vector<TJwwEntSldD>().swap(EntSldO);
    std::vector<TJwwEntSldD>().swap(EntSldG);
    std::deque<std::string>().swap(t_Mem);
    std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::SetEntNo(int32_t a_yn, int32_t a_no) {
    TJwwEntNo& e = AppendCounted(EntNo, EntN);
    e.yn = a_yn;
    e.no = a_no;
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) {
    at.IPNo = w_IPNo;
    at.LGrp = w_LGrp;
    at.Lay = w_Lay;
    at.Col = w_Col;
    at.Ltp = w_Ltp;
    at.Wid = w_Wid;
    at.Attr = w_Attr;
}

void ArmWriteCache(TJGdata& jg) {
    jg.w_FlgLGrp = jg.w_FlgLay = jg.w_FlgCol = jg.w_FlgLtp = jg.w_FlgWid = jg.w_FlgMjs = jg.w_FlgMbs = jg.w_FlgFont =
        jg.w_FlgPCol = jg.w_FlgSCol = true;
}

void ResetWriteCache(TJGdata& jg) {
    ArmWriteCache(jg);
    jg.w_LGrp = jg.w_Lay = jg.w_Wid = jg.w_Mbs = jg.w_SlCol = 0;
    jg.w_Col = jg.w_Ltp = jg.w_Mjs = jg.w_MjsC = jg.w_PtCol = 1;
    jg.w_MjsW = jg.w_MjsH = 2.0;
    jg.w_MjsD = 0.0;
    jg.w_Font = kDefaultFont;
}

void CurrentTextTypeIfOutside(const TJGdata& jg, int32_t& mjs, double& mw, double& mh, double& md, int32_t& col) {
    if (mjs >= 0 && mjs <= 10) return;
    mjs = jg.CurMjs;
    if (mjs != 0) return;
    mw = jg.CurMjsW;
    mh = jg.CurMjsH;
    md = jg.CurMjsD;
    col = jg.CurMjsC;
}

std::u16string DimValueText(const std::u16string& m, double lx1, double ly1, double lx2, double ly2) {
    return StripSpaces(m).empty() ? FloatToText(DimLength(lx1, ly1, lx2, ly2)) : m;
}

// A text takes the running text type: a numbered type brings its own size and colour.
void SetTextFields(const TJGdata& jg, TJwwEntText& t, double x1, double y1, double x2, double y2,
                   std::u16string_view st) {
    t.cc = jg.w_Mbs;
    t.cn = jg.w_Mjs;
    if (t.cn >= 1 && t.cn <= 10) {
        const TJwwMojisyu& m = jg.Mojisyu[t.cn];
        t.mw = m.w;
        t.mh = m.h;
        t.md = m.d;
        t.att.Col = m.col;
    } else {
        t.mw = jg.w_MjsW;
        t.mh = jg.w_MjsH;
        t.md = jg.w_MjsD;
        t.att.Col = jg.w_MjsC;
    }
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.fo = jg.w_Font;
    t.st.assign(st);
}

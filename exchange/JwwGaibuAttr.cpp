// Attribute commands: the settings the host draws the following entities with.
// Each command remembers what it wrote last and writes only a change:
//   lg3   ly2   lc5   lc10 255   lt2   lw0   cn3   cn0 2.5 2.5 0 2   cc0
//   cn"$<ＭＳ ゴシック>   pn2   z1 ... z5
// The write cache is the running attributes with their flags; a true flag writes
// the next command of its kind whatever its value.
#include <cstdint>
#include <string>

#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

// Layer groups and layers travel as upper-case hex without leading zeros; a
// negative number shows all eight digits of its 32-bit pattern.
static std::u16string HexText(int32_t v) {
    static const char16_t kDigits[] = u"0123456789ABCDEF";
    uint32_t u = static_cast<uint32_t>(v);
    char16_t buf[8];
    int pos = 8;
    do {
        buf[--pos] = kDigits[u & 0xF];
        u >>= 4;
    } while (u != 0);
    return std::u16string(buf + pos, buf + 8);
}

// List positions can be any integer: add with 32-bit wrap-around instead of
// overflowing.
static int32_t AddWrapped(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void TJGdata::S_LGrp(int32_t lgrp) {
    if (!w_FlgLGrp && lgrp == w_LGrp) return;
    SendMem(u"lg" + HexText(lgrp));
    w_LGrp = lgrp;
    w_FlgLGrp = false;
    // A layer is always restated after its group.
    w_FlgLay = true;
}

void TJGdata::S_Lay(int32_t lay) {
    if (!w_FlgLay && lay == w_Lay) return;
    SendMem(u"ly" + HexText(lay));
    w_Lay = lay;
    w_FlgLay = false;
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    if (!w_FlgCol && col == w_Col) return;
    SendMem(u"lc" + IntToText(col));
    w_Col = col;
    w_FlgCol = false;
    w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
    if (mode == 1) ltp = GetLtypeItems(ltp);
    if (!w_FlgLtp && ltp == w_Ltp) return;
    SendMem(u"lt" + IntToText(ltp));
    w_Ltp = ltp;
    w_FlgLtp = false;
}

// The host takes width lines only from a drawing that sent some itself.
void TJGdata::S_Wid(int32_t wid) {
    if (!WidF) return;
    if (wid == -1) wid = CurWid;
    if (wid < 0 || wid > 30000) wid = 0;
    if (!w_FlgWid && wid == w_Wid) return;
    SendMem(u"lw" + IntToText(wid));
    w_Wid = wid;
    w_FlgWid = false;
}

// A numbered text type carries its own size and colour in the host; only the
// free size (0) writes and compares width, height, spacing and colour.
// A size that is not a finite number is no size: the line is not written (AllFinite).
void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
    if (!AllFinite({mw, mh, md})) return;
    if (mode == 1) col = GetColorItems(col);
    CurrentTextTypeIfOutside(*this, mjs, mw, mh, md, col);
    bool changed = w_FlgMjs || mjs != w_Mjs;
    if (mjs == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC)) changed = true;
    if (!changed) return;
    if (mjs != 0) {
        SendMem(u"cn" + IntToText(mjs));
    } else {
        std::u16string s = u"cn0 ";
        AppendFloatText(s, mw);
        s += u' ';
        AppendFloatText(s, mh);
        s += u' ';
        AppendFloatText(s, md);
        s += u' ';
        AppendFloatText(s, static_cast<double>(col));
        SendMem(s);
        w_MjsW = mw;
        w_MjsH = mh;
        w_MjsD = md;
        w_MjsC = col;
    }
    w_Mjs = mjs;
    w_FlgMjs = false;
}

void TJGdata::S_Mbs(int32_t mbs) {
    if (mbs < 0 || mbs > 8) mbs = 0;
    if (!w_FlgMbs && mbs == w_Mbs) return;
    SendMem(u"cc" + IntToText(mbs));
    w_Mbs = mbs;
    w_FlgMbs = false;
}

// The quotation mark keeps a font name with blanks in one piece for the host's
// reader; "<>" or nothing asks for the host's current font.
void TJGdata::S_Font(const std::u16string& fnt) {
    const std::u16string& f = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
    if (!w_FlgFont && f == w_Font) return;
    SendMem(u"cn\"$" + f);
    w_Font = f;
    w_FlgFont = false;
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    if (!w_FlgPCol && col == w_PtCol) return;
    SendMem(u"pn" + IntToText(col));
    w_PtCol = col;
    w_FlgPCol = false;
}

// A solid colour is line colour 10 with its packed RGB value, so it also becomes
// the current line colour: a later S_Col must restate the plain colour.
void TJGdata::S_SCol(int32_t col) {
    if (col < 0 || col > 16777215) col = 0;
    if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
    SendMem(u"lc10 " + IntToText(col));
    w_SlCol = col;
    w_FlgSCol = false;
    w_Col = 10;
    w_FlgCol = false;
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
    auto component = [](int32_t c) { return (c < 0 || c > 255) ? 0 : c; };
    S_SCol(PackRGB(component(r), component(g), component(b)));
}

// Attribute bits belong to the next entity only, so every call writes them. The
// host knows one of "z4" and "z5": the fifth wins.
void TJGdata::S_Attr(int32_t att) {
    S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(bool a1, bool a2, bool a3, bool a4, bool a5) {
    if (a1) SendMem(u"z1");
    if (a2) SendMem(u"z2");
    if (a3) SendMem(u"z3");
    if (a4 && !a5) SendMem(u"z4");
    if (a5) SendMem(u"z5");
}

void TJGdata::S_Attr(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    S_Attr(a1 != 0, a2 != 0, a3 != 0, a4 != 0, a5 != 0);
}

// Position 0 of a colour list stands for the host's current colour; positions 10
// and up are the extended colours 101 and up.
int32_t TJGdata::GetColorItems(int32_t col) {
    if (col <= 0) return CurCol;
    if (col <= 9) return col;
    return AddWrapped(col, 91);
}

// Line-type list positions skip the host's numbers 10 and 20 to 30.
int32_t TJGdata::GetLtypeItems(int32_t ltp) {
    if (ltp <= 0) return CurLtp;
    if (ltp <= 9) return ltp;
    if (ltp <= 18) return ltp + 1;
    return AddWrapped(ltp, 12);
}

// How the host shows its colours; 10 (a colour of its own) and unknown numbers
// show as black.
int32_t TJGdata::GetColorDisp(int32_t col) {
    struct TDisp {
        int32_t col, r, g, b;
    };
    static const TDisp kTable[] = {
        {1, 0, 192, 192},     {2, 0, 0, 0},       {3, 0, 192, 0},      {4, 192, 192, 0},     {5, 192, 0, 192},
        {6, 0, 0, 255},       {7, 0, 128, 128},   {8, 255, 0, 128},    {9, 255, 128, 255},   {101, 0, 0, 0},
        {102, 255, 0, 0},     {103, 0, 255, 0},   {104, 0, 0, 255},    {105, 255, 255, 0},   {106, 255, 0, 255},
        {107, 0, 255, 255},   {108, 0, 0, 0},     {109, 192, 0, 128},  {110, 192, 128, 64},  {111, 255, 128, 0},
        {112, 128, 192, 128}, {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192}, {116, 128, 128, 128},
    };
    for (const TDisp& d : kTable)
        if (d.col == col) return PackRGB(d.r, d.g, d.b);
    return 0;
}

// Adds entities to the store in memory, as if the host had sent them, and sets the
// running attributes that they receive. Nothing goes into the command buffer.
// Degenerate entities, and entities with a value that is not a finite number
// (AllFinite), are refused without a trace; out-of-range codes and sizes get the
// host's fallbacks.
#include <cmath>
#include <vector>

#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

// One new entity of a kind: its index entry, its slot (the array grows by 1000),
// and the running attributes. Fields the caller does not set stay 0.
template <typename T>
static T& NewEnt(TJGdata& jg, int32_t yn, std::vector<T>& arr, int32_t& count) {
    jg.SetEntNo(yn, count);
    T& e = AppendCounted(arr, count);
    e = T{};
    jg.SetEntAttr(e.att);
    return e;
}

// The explicit-record forms: when the base form appended, its entity takes all of at.
template <typename T>
static T* Appended(std::vector<T>& arr, int32_t before, int32_t after) {
    return after > before ? &arr[static_cast<size_t>(after) - 1] : nullptr;
}

// ---- Attribute setters ----

void TJGdata::A_LGrp(int32_t lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(int32_t lay) { w_Lay = lay; }

void TJGdata::A_Col(int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    w_Col = col;
    aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
    if (mode == 1) ltp = GetLtypeItems(ltp);
    w_Ltp = ltp;
}

void TJGdata::A_Wid(int32_t wid) {
    if (wid == -1) wid = CurWid;
    if (wid < 0 || wid > 30000) wid = 0;
    w_Wid = wid;
}

// A size that is not a finite number sets nothing, as S_Mjs writes nothing for it.
void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
    if (!AllFinite({mw, mh, md})) return;
    if (mode == 1) col = GetColorItems(col);
    CurrentTextTypeIfOutside(*this, mjs, mw, mh, md, col);
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
    w_Mjs = mjs;
    aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(int32_t mbs) { w_Mbs = mbs < 0 || mbs > 8 ? 0 : mbs; }

void TJGdata::A_Font(const std::u16string& fnt) { w_Font = fnt.empty() || fnt == u"<>" ? CurFont : fnt; }

void TJGdata::A_PCol(int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    w_PtCol = col;
    aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int32_t col) {
    if (col < 0 || col > 0xFFFFFF) col = 0;
    w_SlCol = col;
    aSCol = col;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
    if (r < 0 || r > 255) r = 0;
    if (g < 0 || g > 255) g = 0;
    if (b < 0 || b > 255) b = 0;
    w_SlCol = PackRGB(r, g, b);
    aSCol = w_SlCol;
}

// "z4" and "z5" exclude each other, "z5" winning; higher bits mean nothing to the host.
void TJGdata::A_Attr(int32_t att) {
    int32_t v = att & 7;
    if (att & 16)
        v |= 16;
    else if (att & 8)
        v |= 8;
    w_Attr = v;
}

// ---- Entities, with the running attributes ----

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
    if (!AllFinite({ax1, ay1, ax2, ay2})) return;
    if (SamePoint(ax1, ay1, ax2, ay2)) return;  // the host cannot draw a zero-length line
    TJwwEntLine& e = NewEnt(*this, kEntLine, EntLine, EntLineN);
    e.CrvNo = 0;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
    if (!AllFinite({ax, ay})) return;
    TJwwEntPnt& e = NewEnt(*this, kEntPnt, EntPnt, EntPntN);
    e.px = ax;
    e.py = ay;
    e.att.Col = w_PtCol;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod) {
    if (!AllFinite({ax, ay, abai, aang})) return;
    if (acod < -7 || acod > 11) acod = -3;
    if (std::fabs(abai) <= kEps) abai = 1;
    TJwwEntMark& e = NewEnt(*this, kEntMark, EntMark, EntMarkN);
    e.px = ax;
    e.py = ay;
    e.bai = abai;
    e.ang = aang;
    e.cod = acod;
    e.att.Col = w_PtCol;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
    if (!AllFinite({ax, ay, ar})) return;
    if (ar <= kEps) return;
    TJwwEntCircle& e = NewEnt(*this, kEntCircle, EntCirc, EntCircN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka) {
    if (!AllFinite({ax, ay, ar, asa, aea, ah, aka})) return;
    if (ar <= kEps) return;
    if (std::fabs(ah) <= kEps) ah = 1;  // a flat ellipse means the plain circle
    TJwwEntArc& e = NewEnt(*this, kEntArc, EntArc, EntArcN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.sa = asa;
    e.ea = aea;
    e.he = ah;
    e.ka = aka;
}

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am) {
    if (!AllFinite({ax1, ay1, ax2, ay2})) return;
    if (ano < 0 || ano > 9) ano = 0;
    if (ZeroVector(ax2, ay2)) return;  // no direction to write in
    if (StripSpaces(am).empty()) return;
    TJwwEntText& e = NewEnt(*this, kEntText, EntText, EntTextN);
    e.no = ano;
    SetTextFields(*this, e, ax1, ay1, ax2, ay2, am);
}

// An empty value text becomes the length of the line, as the host would show it.
void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
                    const std::u16string& m) {
    if (!AllFinite({lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2})) return;
    if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
    const std::u16string text = DimValueText(m, lx1, ly1, lx2, ly2);
    TJwwEntDim& e = NewEnt(*this, kEntDim, EntDim, EntDimN);
    SetEntAttr(e.lin.att);
    SetEntAttr(e.txt.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1;
    e.lin.y1 = ly1;
    e.lin.x2 = lx2;
    e.lin.y2 = ly2;
    e.txt.no = 2;
    SetTextFields(*this, e.txt, tx1, ty1, tx2, ty2, text);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
    if (!AllFinite({ax1, ay1, ax2, ay2})) return;
    if (SamePoint(ax1, ay1, ax2, ay2)) return;
    TJwwEntSld2& e = NewEnt(*this, kEntSld2, EntSld2, EntSld2N);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    if (!AllFinite({ax1, ay1, ax2, ay2, ax3, ay3})) return;
    if (SamePoint(ax1, ay1, ax2, ay2) || SamePoint(ax2, ay2, ax3, ay3) || SamePoint(ax3, ay3, ax1, ay1)) return;
    TJwwEntSld3& e = NewEnt(*this, kEntSld3, EntSld3, EntSld3N);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
}

// Coincident corners reduce the solid to a triangle or to nothing (ReduceSolid4).
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4, double ay4) {
    if (!AllFinite({ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4})) return;
    const TSolidCorners c = ReduceSolid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
    if (c.n == 3) return A_Solid3(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]);
    if (c.n == 0) return;
    TJwwEntSld4& e = NewEnt(*this, kEntSld4, EntSld4, EntSld4N);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
    e.x4 = ax4;
    e.y4 = ay4;
}

static void SetSolidC(TJwwEntSldC& e, int32_t color, double ax, double ay, double ar, double ah, double aka, double asa,
                      double ada, int32_t acod) {
    e.Color = color;
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.he = ah;
    e.ka = aka;
    e.sa = asa;
    e.da = ada;
    e.fl = acod;
}

static void SetSolidD(TJwwEntSldD& e, int32_t color, double ax, double ay, double ar, double ah, double aka, double asa,
                      double ada, double ari) {
    e.Color = color;
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.he = ah;
    e.ka = aka;
    e.sa = asa;
    e.da = ada;
    e.ri = ari;
}

// The host knows only these fill codes for each kind of circular solid.
void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int32_t acod) {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada})) return;
    if (FlatOrEmpty(ar, ah)) return;
    if (!KnownSolidCCode(acod)) return;
    SetSolidC(NewEnt(*this, kEntSldC, EntSldC, EntSldCN), w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int32_t acod) {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada})) return;
    if (FlatOrEmpty(ar, ah)) return;
    if (!KnownSolidDCode(acod)) return;
    SetSolidC(NewEnt(*this, kEntSldE, EntSldE, EntSldEN), w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari) {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada, ari})) return;
    if (BadRing(ar, ah, ari)) return;
    SetSolidD(NewEnt(*this, kEntSldO, EntSldO, EntSldON), w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari) {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada, ari})) return;
    if (BadRing(ar, ah, ari)) return;
    SetSolidD(NewEnt(*this, kEntSldG, EntSldG, EntSldGN), w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
}

// ---- Entities, with an explicit attribute record ----
// at is taken by value, so it may be an entity of the store itself. Its colour wins
// over the point colour, the text type's colour and the free text colour.

void TJGdata::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    const int32_t before = EntLineN;
    A_Line(ax1, ay1, ax2, ay2);
    if (auto* e = Appended(EntLine, before, EntLineN)) e->att = at;
}

void TJGdata::A_Ten(TJwwEntAttr at, double ax, double ay) {
    const int32_t before = EntPntN;
    A_Ten(ax, ay);
    if (auto* e = Appended(EntPnt, before, EntPntN)) e->att = at;
}

void TJGdata::A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, int32_t acod) {
    const int32_t before = EntMarkN;
    A_Mark(ax, ay, abai, aang, acod);
    if (auto* e = Appended(EntMark, before, EntMarkN)) e->att = at;
}

void TJGdata::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
    const int32_t before = EntCircN;
    A_Circle(ax, ay, ar);
    if (auto* e = Appended(EntCirc, before, EntCircN)) e->att = at;
}

void TJGdata::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah, double aka) {
    const int32_t before = EntArcN;
    A_Arc(ax, ay, ar, asa, aea, ah, aka);
    if (auto* e = Appended(EntArc, before, EntArcN)) e->att = at;
}

void TJGdata::A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    const int32_t before = EntTextN;
    A_Text(ano, ax1, ay1, ax2, ay2, am);
    if (auto* e = Appended(EntText, before, EntTextN)) e->att = at;
}

// The dimension's text keeps the colour of its numbered text type: the host draws
// a dimension value in its text type's colour.
void TJGdata::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
                    double ty2, const std::u16string& m) {
    const int32_t before = EntDimN;
    A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
    if (auto* e = Appended(EntDim, before, EntDimN)) {
        e->att = at;
        e->lin.att = at;
        e->txt.att = at;
        if (e->txt.cn >= 1 && e->txt.cn <= 10) e->txt.att.Col = Mojisyu[e->txt.cn].col;
    }
}

void TJGdata::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    const int32_t before = EntSld2N;
    A_Solid2(ax1, ay1, ax2, ay2);
    if (auto* e = Appended(EntSld2, before, EntSld2N)) e->att = at;
}

void TJGdata::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    const int32_t before = EntSld3N;
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    if (auto* e = Appended(EntSld3, before, EntSld3N)) e->att = at;
}

// Only a solid that stays four-cornered takes at; a reduced one keeps the running
// attributes.
void TJGdata::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
    const int32_t before = EntSld4N;
    A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
    if (auto* e = Appended(EntSld4, before, EntSld4N)) e->att = at;
}

void TJGdata::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                       int32_t acod) {
    const int32_t before = EntSldCN;
    A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod);
    if (auto* e = Appended(EntSldC, before, EntSldCN)) e->att = at;
}

void TJGdata::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                       int32_t acod) {
    const int32_t before = EntSldEN;
    A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod);
    if (auto* e = Appended(EntSldE, before, EntSldEN)) e->att = at;
}

void TJGdata::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                       double ari) {
    const int32_t before = EntSldON;
    A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari);
    if (auto* e = Appended(EntSldO, before, EntSldON)) e->att = at;
}

void TJGdata::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                       double ari) {
    const int32_t before = EntSldGN;
    A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari);
    if (auto* e = Appended(EntSldG, before, EntSldGN)) e->att = at;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2) {
    a1.IPNo = a2.IPNo;
    a1.LGrp = a2.LGrp;
    a1.Lay = a2.Lay;
    a1.Col = a2.Col;
    a1.Ltp = a2.Ltp;
    a1.Wid = a2.Wid;
    a1.Attr = a2.Attr;
}

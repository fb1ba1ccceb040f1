// Reads the entity lines of JWC_TEMP.TXT: the entities the user selected in the host.
//   ci 10 20 5                  circle          ci 10 20 5 0 90 1 0   arc
//   ch 0 0 1 0 "text            text (cv cs cr co cp ct ck cz c2 likewise)
//   pt 5 5                      point           pt 5 5 1 0 3          marker
//   BL 0 0 name                 block reference
//   sl x1 y1 x2 y2 [x3 y3 [x4 y4]]              solid of two, three or four corners
//   sc / se / so / sg  cx cy r he ka sa da f    circular and ring solids
//   0 0 100 0                   a line: exactly four tokens, no key
//   msg / 0 0 100 0 / cs ...    a dimension: its line, then its value text
//   pl ... #                    the lines in between form a polyline group
// Every entity takes the running attributes; "hhp" and "z1".."z5" serve one entity only.
#include <cmath>

#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"

namespace {

// Corner points this close are one point: the host writes a triangle as a
// quadrilateral with a repeated corner.
constexpr double kSamePoint = 1e-12;

struct TPt {
    double x, y;
};

bool Coincide(const TPt& a, const TPt& b) {
    return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

// Appends one entity of a kind: index entry, count, attributes.
template <typename T>
T& AddEntity(TJGdata& jg, int32_t yn, std::vector<T>& arr, int32_t& count) {
    jg.SetEntNo(yn, count);
    T& e = AppendCounted(arr, count);
    jg.SetEntAttr(e.att);
    return e;
}

// After every entity but a line: hhp and z bits are used up, and any open polyline
// group or dimension ends.
void EndEntity(TJGdata& jg) {
    jg.w_Attr = 0;
    jg.w_IPNo = 0;
    jg.w_CrvFl = false;
    jg.w_DimFl = false;
}

// The text kind of a text key (ch cv cs cr co cp ct ck cz c2), -1 for any other token.
int32_t TextKind(std::u16string_view t0) {
    static const char16_t kSecond[] = u"hvsroptkz2";
    if (t0.size() != 2 || t0[0] != u'c') return -1;
    for (int32_t k = 0; k < 10; ++k)
        if (t0[1] == kSecond[k]) return k;
    return -1;
}

// Position, direction and string of a text or a dimension's value text, as read.
void SetTextFields(TJGdata& jg, TJwwEntText& e, const TTokenLine& tl) {
    ::SetTextFields(jg, e, TokFloat(tl.t(1)), TokFloat(tl.t(2)), TokFloat(tl.t(3)), TokFloat(tl.t(4)), tl.t(5));
}

void ReadText(TJGdata& jg, const TTokenLine& tl, int32_t kind) {
    if (jg.w_DimFl && kind == 2) {
        // "msg", its line, and this "cs" line make one dimension.
        TJwwEntDim& d = AddEntity(jg, kEntDim, jg.EntDim, jg.EntDimN);
        d.lin = jg.EntSunLine;
        d.lin.CrvNo = 0;
        jg.SetEntAttr(d.txt.att);
        d.txt.no = 2;
        SetTextFields(jg, d.txt, tl);
    } else {
        TJwwEntText& e = AddEntity(jg, kEntText, jg.EntText, jg.EntTextN);
        e.no = kind;
        SetTextFields(jg, e, tl);
    }
    EndEntity(jg);
}

void AddSolid2(TJGdata& jg, const TPt& a, const TPt& b) {
    TJwwEntSld2& e = AddEntity(jg, kEntSld2, jg.EntSld2, jg.EntSld2N);
    e.Color = jg.w_SlCol;
    e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
}

void AddSolid3(TJGdata& jg, const TPt& a, const TPt& b, const TPt& c) {
    TJwwEntSld3& e = AddEntity(jg, kEntSld3, jg.EntSld3, jg.EntSld3N);
    e.Color = jg.w_SlCol;
    e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y;
}

void AddSolid4(TJGdata& jg, const TPt& a, const TPt& b, const TPt& c, const TPt& d) {
    TJwwEntSld4& e = AddEntity(jg, kEntSld4, jg.EntSld4, jg.EntSld4N);
    e.Color = jg.w_SlCol;
    e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y, e.x4 = d.x, e.y4 = d.y;
}

TPt Corner(const TTokenLine& tl, int32_t k) { return {TokFloat(tl.t(2 * k - 1)), TokFloat(tl.t(2 * k))}; }

// "sl" with three corners: repeated corners make a two-point solid.
void ReadSolid3(TJGdata& jg, const TTokenLine& tl) {
    const TPt p1 = Corner(tl, 1), p2 = Corner(tl, 2), p3 = Corner(tl, 3);
    if (Coincide(p1, p2))
        AddSolid2(jg, p1, p3);
    else if (Coincide(p2, p3))
        AddSolid2(jg, p1, p2);
    else
        AddSolid3(jg, p1, p2, p3);
}

// "sl" with four corners: the host's triangles and degenerate quadrilaterals are
// stored as the simplest solid that draws the same.
void ReadSolid4(TJGdata& jg, const TTokenLine& tl) {
    const TPt p1 = Corner(tl, 1), p2 = Corner(tl, 2), p3 = Corner(tl, 3), p4 = Corner(tl, 4);
    if (Coincide(p1, p2) && Coincide(p1, p3))
        AddSolid2(jg, p1, p4);
    else if (Coincide(p2, p3) && Coincide(p2, p4))
        AddSolid2(jg, p1, p2);
    else if (Coincide(p1, p2) && Coincide(p3, p4))
        AddSolid2(jg, p1, p3);
    else if (Coincide(p4, p1) || Coincide(p4, p2) || Coincide(p4, p3))
        AddSolid3(jg, p1, p2, p3);
    else if (Coincide(p3, p1) || Coincide(p3, p2))
        AddSolid3(jg, p1, p2, p4);
    else if (Coincide(p2, p1))
        AddSolid3(jg, p1, p3, p4);
    else
        AddSolid4(jg, p1, p2, p3, p4);
}

// Centre and radius, the first three values of a circle, an arc and a round solid.
template <typename T>
void SetCentreRadius(T& e, const TTokenLine& tl) {
    e.cx = TokFloat(tl.t(1));
    e.cy = TokFloat(tl.t(2));
    e.cr = TokFloat(tl.t(3));
}

// Centre, radius, flatness, tilt and the two angles of a circular or ring solid.
template <typename T>
void SetRoundSolid(TJGdata& jg, T& e, const TTokenLine& tl) {
    e.Color = jg.w_SlCol;
    SetCentreRadius(e, tl);
    e.he = TokFloat(tl.t(4));
    e.ka = TokFloat(tl.t(5));
    e.sa = TokFloat(tl.t(6));
    e.da = TokFloat(tl.t(7));
}

void ReadSolidC(TJGdata& jg, const TTokenLine& tl, int32_t yn, std::vector<TJwwEntSldC>& arr, int32_t& count) {
    TJwwEntSldC& e = AddEntity(jg, yn, arr, count);
    SetRoundSolid(jg, e, tl);
    e.fl = TokInt(tl.t(8));
}

void ReadSolidD(TJGdata& jg, const TTokenLine& tl, int32_t yn, std::vector<TJwwEntSldD>& arr, int32_t& count) {
    TJwwEntSldD& e = AddEntity(jg, yn, arr, count);
    SetRoundSolid(jg, e, tl);
    e.ri = TokFloat(tl.t(8));
}

// "ci" with centre and radius is a circle; with start and end angle, flatness and
// tilt as well, an arc. Any other count is no circle: false, the line not taken.
bool ReadCircleOrArc(TJGdata& jg, const TTokenLine& tl) {
    if (tl.n == 4) {
        SetCentreRadius(AddEntity(jg, kEntCircle, jg.EntCirc, jg.EntCircN), tl);
    } else if (tl.n >= 8) {
        TJwwEntArc& e = AddEntity(jg, kEntArc, jg.EntArc, jg.EntArcN);
        SetCentreRadius(e, tl);
        e.sa = TokFloat(tl.t(4));
        e.ea = TokFloat(tl.t(5));
        e.he = TokFloat(tl.t(6));
        e.ka = TokFloat(tl.t(7));
    } else {
        return false;
    }
    EndEntity(jg);
    return true;
}

// "pt" with a position is a point; with size factor, angle and code as well, a
// marker. Both are drawn in the point colour, not the line colour.
void ReadPointOrMarker(TJGdata& jg, const TTokenLine& tl) {
    if (tl.n == 3) {
        TJwwEntPnt& e = AddEntity(jg, kEntPnt, jg.EntPnt, jg.EntPntN);
        e.att.Col = jg.w_PtCol;
        e.px = TokFloat(tl.t(1));
        e.py = TokFloat(tl.t(2));
    } else {
        TJwwEntMark& e = AddEntity(jg, kEntMark, jg.EntMark, jg.EntMarkN);
        e.att.Col = jg.w_PtCol;
        e.px = TokFloat(tl.t(1));
        e.py = TokFloat(tl.t(2));
        e.bai = TokFloat(tl.t(3));
        e.ang = TokFloat(tl.t(4));
        e.cod = TokInt(tl.t(5));
    }
    EndEntity(jg);
}

// Four tokens and no key taken before: a line, or in dimension mode the dimension's line.
// A polyline group and the dimension mode stay open over it.
void ReadLine(TJGdata& jg, const TTokenLine& tl) {
    if (!jg.w_DimFl) {
        TJwwEntLine& e = AddEntity(jg, kEntLine, jg.EntLine, jg.EntLineN);
        e.CrvNo = jg.w_CrvFl ? jg.w_CrvNo : 0;
        e.x1 = TokFloat(tl.t(0));
        e.y1 = TokFloat(tl.t(1));
        e.x2 = TokFloat(tl.t(2));
        e.y2 = TokFloat(tl.t(3));
    } else {
        // Kept for the "cs" line that completes the dimension; not an entity by itself.
        TJwwEntLine& e = jg.EntSunLine;
        jg.SetEntAttr(e.att);
        e.CrvNo = 0;
        e.x1 = TokFloat(tl.t(0));
        e.y1 = TokFloat(tl.t(1));
        e.x2 = TokFloat(tl.t(2));
        e.y2 = TokFloat(tl.t(3));
    }
    jg.w_Attr = 0;
    jg.w_IPNo = 0;
}

}  // namespace

bool ReadEntityLine(TJGdata& jg, const TTokenLine& tl) {
    const std::u16string_view t0 = tl.t(0);
    const int32_t n = tl.n;
    if (t0 == u"ci") {
        if (ReadCircleOrArc(jg, tl)) return true;
    } else if (n >= 6 && TextKind(t0) >= 0) {
        ReadText(jg, tl, TextKind(t0));
        return true;
    } else if (t0 == u"pt" && (n == 3 || n >= 6)) {
        ReadPointOrMarker(jg, tl);
        return true;
    } else if (t0 == u"BL" && n >= 4) {
        TJwwEntBlk& e = AddEntity(jg, kEntBlk, jg.EntBlk, jg.EntBlkN);
        e.px = TokFloat(tl.t(1));
        e.py = TokFloat(tl.t(2));
        e.nam = tl.s(3);
        EndEntity(jg);
        return true;
    } else if (t0 == u"sl" && (n == 5 || n == 7 || n >= 9)) {
        if (n == 5)
            AddSolid2(jg, Corner(tl, 1), Corner(tl, 2));
        else if (n == 7)
            ReadSolid3(jg, tl);
        else
            ReadSolid4(jg, tl);
        EndEntity(jg);
        return true;
    } else if (n >= 9 && t0.size() == 2 && t0[0] == u's') {
        bool taken = true;
        switch (t0[1]) {
            case u'c': ReadSolidC(jg, tl, kEntSldC, jg.EntSldC, jg.EntSldCN); break;
            case u'e': ReadSolidC(jg, tl, kEntSldE, jg.EntSldE, jg.EntSldEN); break;
            case u'o': ReadSolidD(jg, tl, kEntSldO, jg.EntSldO, jg.EntSldON); break;
            case u'g': ReadSolidD(jg, tl, kEntSldG, jg.EntSldG, jg.EntSldGN); break;
            default: taken = false; break;
        }
        if (taken) {
            EndEntity(jg);
            return true;
        }
    }
    // Whatever the first token, a line of exactly four tokens is a line from (t0, t1)
    // to (t2, t3): "pt 1 2 3" is a line from (0, 1) to (2, 3).
    if (n == 4) {
        ReadLine(jg, tl);
        return true;
    }
    return false;
}

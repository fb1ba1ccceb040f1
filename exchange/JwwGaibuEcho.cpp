// Writes stored entities back to the host: for each entity its attribute commands,
// then its geometry command, optionally with some attributes replaced.
//   lg0 / ly1 / lc3 / lt1     attribute lines, only where they change
//   z3                        the entity's own attribute bits
//   0 0 100 0                 the geometry line
// Override arguments: layer group and layer count within 0..15, every other one
// counts unless it is -1; otherwise the entity keeps its own value.
#include <algorithm>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"

// Escape is polled at every hundredth entity, not at every one.
constexpr int32_t kEscapeEvery = 100;

static int32_t PickLayer(int32_t a, int32_t own) { return a >= 0 && a <= 15 ? a : own; }

static int32_t PickOwn(int32_t a, int32_t own) { return a != -1 ? a : own; }

// A position outside the kind's stored entries writes nothing rather than reading
// past the array.
template <typename T>
static const T* EntAt(const std::vector<T>& arr, int32_t count, int32_t i) {
    if (i < 0 || i >= count || static_cast<size_t>(i) >= arr.size()) return nullptr;
    return &arr[static_cast<size_t>(i)];
}

static void SendLayer(TJGdata& jg, const TJwwEntAttr& at, int32_t a1, int32_t a2) {
    jg.S_LGrp(PickLayer(a1, at.LGrp));
    jg.S_Lay(PickLayer(a2, at.Lay));
}

// Layer group, layer, colour, line type and width of a line, circle or arc.
static void SendLineAttrs(TJGdata& jg, const TJwwEntAttr& at, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5) {
    SendLayer(jg, at, a1, a2);
    jg.S_Col(PickOwn(a3, at.Col), 0);
    jg.S_Ltp(PickOwn(a4, at.Ltp), 0);
    jg.S_Wid(PickOwn(a5, at.Wid));
}

// The host draws a solid in an RGB colour only with line colour 10, which carries
// the value: a solid of its own colour 10 sends its stored RGB value again.
static void SendSolidColour(TJGdata& jg, const TJwwEntAttr& at, int32_t color, int32_t c, int32_t v) {
    if (c == -1) {
        if (at.Col == 10)
            jg.S_SCol(color);
        else
            jg.S_Col(at.Col, 0);
    } else if (c == 10) {
        jg.S_SCol(v);
    } else {
        jg.S_Col(c, 0);
    }
}

// A text colour override can only travel with a free size, so a text of a numbered
// text type is then sent with its stored size instead of its type number.
static void SendTextSettings(TJGdata& jg, const TJwwEntText& t, int32_t c, int32_t b) {
    if (c == -1)
        jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
    else
        jg.S_Mjs(0, t.mw, t.mh, t.md, c, 0);
    jg.S_Mbs(PickOwn(b, t.cc));
    jg.S_Font(t.fo);
}

// Every kind but lines, with S_EntAll's arguments; block references and unknown
// codes write nothing.
static void EchoEntry(TJGdata& jg, const TJwwEntNo& e, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                      int32_t a6, int32_t a7, int32_t a8) {
    const int32_t no = e.no;
    switch (e.yn) {
        case kEntLine: jg.S_EntLine(no, a1, a2, a3, a4, a5); break;
        case kEntCircle: jg.S_EntCircle(no, a1, a2, a3, a4, a5); break;
        case kEntArc: jg.S_EntArc(no, a1, a2, a3, a4, a5); break;
        case kEntText: jg.S_EntText(no, a1, a2, a6, a7); break;
        case kEntPnt: jg.S_EntTen(no, a1, a2, a3, a5); break;
        case kEntMark: jg.S_EntMark(no, a1, a2, a3, a5); break;
        case kEntDim: jg.S_EntDim(no, a1, a2, a3, a4, a5, a6, a7); break;
        case kEntSld2: jg.S_EntSolid2(no, a1, a2, a3, a8, a5); break;
        case kEntSld3: jg.S_EntSolid3(no, a1, a2, a3, a8); break;
        case kEntSld4: jg.S_EntSolid4(no, a1, a2, a3, a8); break;
        case kEntSldC: jg.S_EntSolidC(no, a1, a2, a3, a8); break;
        case kEntSldE: jg.S_EntSolidD(no, a1, a2, a3, a8, a5); break;
        case kEntSldO: jg.S_EntSolidO(no, a1, a2, a3, a8); break;
        case kEntSldG: jg.S_EntSolidG(no, a1, a2, a3, a8); break;
        default: break;  // kEntBlk: the host cannot take a block reference back
    }
}

static int32_t IndexCount(const TJGdata& jg) { return std::min(jg.EntN, static_cast<int32_t>(jg.EntNo.size())); }

void TJGdata::S_EntLine(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const TJwwEntLine* e = EntAt(EntLine, EntLineN, i);
    if (!e) return;
    SendLineAttrs(*this, e->att, a1, a2, a3, a4, a5);
    S_Attr(e->att.Attr);
    S_Line(e->x1, e->y1, e->x2, e->y2);
}

// Writes a line as part of its polyline group: "pl" opens the group before the
// first line's attribute bits, "#" closes it right after the group's last line.
// j + 1 is the index position to look at for the group's next line.
void TJGdata::S_EntLine(int32_t i, int32_t j, int32_t& cn, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const TJwwEntLine* e = EntAt(EntLine, EntLineN, i);
    if (!e) return;
    SendLineAttrs(*this, e->att, a1, a2, a3, a4, a5);
    if (e->CrvNo > 0 && e->CrvNo != cn) {
        S_PLineStart();
        cn = e->CrvNo;
    }
    S_Attr(e->att.Attr);
    S_Line(e->x1, e->y1, e->x2, e->y2);

    bool open = false;
    if (cn > 0 && j >= -1 && j + 1 < IndexCount(*this)) {
        const TJwwEntNo& next = EntNo[static_cast<size_t>(j) + 1];
        if (next.yn == kEntLine) {
            const TJwwEntLine* n = EntAt(EntLine, EntLineN, next.no);
            open = n && n->CrvNo == cn;
        }
    }
    if (!open) {
        if (cn > 0) S_PLineEnd();
        cn = 0;
    }
}

void TJGdata::S_EntCircle(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const TJwwEntCircle* e = EntAt(EntCirc, EntCircN, i);
    if (!e) return;
    SendLineAttrs(*this, e->att, a1, a2, a3, a4, a5);
    S_Attr(e->att.Attr);
    S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::S_EntArc(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const TJwwEntArc* e = EntAt(EntArc, EntArcN, i);
    if (!e) return;
    SendLineAttrs(*this, e->att, a1, a2, a3, a4, a5);
    S_Attr(e->att.Attr);
    S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

void TJGdata::S_EntTen(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
    const TJwwEntPnt* e = EntAt(EntPnt, EntPntN, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    S_PCol(PickOwn(a3, e->att.Col), 0);
    S_Wid(PickOwn(a5, e->att.Wid));
    S_Attr(e->att.Attr);
    S_Ten(e->px, e->py);
}

void TJGdata::S_EntMark(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
    const TJwwEntMark* e = EntAt(EntMark, EntMarkN, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    S_PCol(PickOwn(a3, e->att.Col), 0);
    S_Wid(PickOwn(a5, e->att.Wid));
    S_Attr(e->att.Attr);
    S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

void TJGdata::S_EntText(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const TJwwEntText* e = EntAt(EntText, EntTextN, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendTextSettings(*this, *e, a3, a4);
    S_Attr(e->att.Attr);
    S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

// Layer group and layer come from the dimension itself, colour, line type and width
// from its line, the text settings from its text. Attribute bits written before a
// dimension reach only its line when the host's file is read, so the line's bits are
// sent together with the dimension's own: otherwise they would be lost on the way back.
void TJGdata::S_EntDim(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7) {
    const TJwwEntDim* e = EntAt(EntDim, EntDimN, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    S_Col(PickOwn(a3, e->lin.att.Col), 0);
    S_Ltp(PickOwn(a4, e->lin.att.Ltp), 0);
    S_Wid(PickOwn(a5, e->lin.att.Wid));
    SendTextSettings(*this, e->txt, a6, a7);
    S_Attr(e->att.Attr | e->lin.att.Attr);
    S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1, e->txt.x2, e->txt.y2, e->txt.st);
}

void TJGdata::S_EntSolid2(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const TJwwEntSld2* e = EntAt(EntSld2, EntSld2N, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendSolidColour(*this, e->att, e->Color, a3, a4);
    S_Wid(PickOwn(a5, e->att.Wid));
    S_Attr(e->att.Attr);
    S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntSolid3(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const TJwwEntSld3* e = EntAt(EntSld3, EntSld3N, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendSolidColour(*this, e->att, e->Color, a3, a4);
    S_Attr(e->att.Attr);
    S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::S_EntSolid4(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const TJwwEntSld4* e = EntAt(EntSld4, EntSld4N, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendSolidColour(*this, e->att, e->Color, a3, a4);
    S_Attr(e->att.Attr);
    S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::S_EntSolidC(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const TJwwEntSldC* e = EntAt(EntSldC, EntSldCN, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendSolidColour(*this, e->att, e->Color, a3, a4);
    S_Attr(e->att.Attr);
    S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSolidD(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const TJwwEntSldC* e = EntAt(EntSldE, EntSldEN, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendSolidColour(*this, e->att, e->Color, a3, a4);
    S_Wid(PickOwn(a5, e->att.Wid));
    S_Attr(e->att.Attr);
    S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSolidO(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const TJwwEntSldD* e = EntAt(EntSldO, EntSldON, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendSolidColour(*this, e->att, e->Color, a3, a4);
    S_Attr(e->att.Attr);
    S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::S_EntSolidG(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const TJwwEntSldD* e = EntAt(EntSldG, EntSldGN, i);
    if (!e) return;
    SendLayer(*this, e->att, a1, a2);
    SendSolidColour(*this, e->att, e->Color, a3, a4);
    S_Attr(e->att.Attr);
    S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

// Escape discards everything collected, not only the echo's lines; the host still
// gets its current layer group and layer back.
void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
    if (Zusun) SendMem(u"bz");
    const int32_t n = IndexCount(*this);
    for (int32_t p = 0; p < n; ++p) {
        if (p % kEscapeEvery == 0 && EscapePressed()) {
            StopJwwGaibu();
            break;
        }
        EchoEntry(*this, EntNo[static_cast<size_t>(p)], a1, a2, a3, a4, a5, a6, a7, a8);
    }
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
}

// The index positions of polyline lines (in reading order) ordered by group number,
// stable, so that reading order holds within a group. Groups are numbered 1, 2, 3, ...
// as the file opens them, so a counting sort by number needs a small table; numbers far
// beyond the line count (set by a caller) are sorted instead. highest is the largest
// group number, groupOf gives a position's group.
template <typename TGroupOf>
static std::vector<int32_t> SortByGroup(const std::vector<int32_t>& grouped, int32_t highest, TGroupOf groupOf) {
    if (static_cast<size_t>(highest) > 4 * grouped.size() + 1024) {
        std::vector<int32_t> order = grouped;
        std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) { return groupOf(x) < groupOf(y); });
        return order;
    }
    std::vector<int32_t> order(grouped.size());
    std::vector<size_t> start(static_cast<size_t>(highest) + 2, 0);
    for (int32_t p : grouped) ++start[static_cast<size_t>(groupOf(p)) + 1];
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    for (int32_t p : grouped) order[start[static_cast<size_t>(groupOf(p))]++] = p;
    return order;
}

// Everything but polyline lines in reading order, then each polyline group in
// ascending group number, its lines in reading order between "pl" and "#".
// The group lines are sorted by group once (SortByGroup) instead of scanning the
// whole index per group.
void TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7,
                        int32_t a8) {
    if (Zusun) SendMem(u"bz");
    int32_t cn = 0;
    int32_t g = 0;
    bool stopped = false;
    std::vector<int32_t> grouped;  // index positions of polyline lines, reading order
    const int32_t n = IndexCount(*this);

    for (int32_t p = 0; p < n; ++p) {
        if (p % kEscapeEvery == 0 && EscapePressed()) {
            stopped = true;
            break;
        }
        const TJwwEntNo& e = EntNo[static_cast<size_t>(p)];
        if (e.yn != kEntLine) {
            EchoEntry(*this, e, a1, a2, a3, a4, a5, a6, a7, a8);
            continue;
        }
        const TJwwEntLine* l = EntAt(EntLine, EntLineN, e.no);
        if (l && l->CrvNo > 0) {
            g = std::max(g, l->CrvNo);
            grouped.push_back(p);
        } else {
            S_EntLine(e.no, p, cn, a1, a2, a3, a4, a5);
        }
    }

    if (!stopped && g > 0) {
        auto crvOf = [this](int32_t p) { return EntLine[static_cast<size_t>(EntNo[static_cast<size_t>(p)].no)].CrvNo; };
        const std::vector<int32_t> order = SortByGroup(grouped, g, crvOf);

        // One Escape poll per group; a group number without lines writes nothing,
        // so it needs no poll of its own.
        for (size_t k = 0; k < order.size();) {
            const int32_t c = crvOf(order[k]);
            if (EscapePressed()) {
                stopped = true;
                break;
            }
            cn = 0;
            size_t end = k;
            while (end < order.size() && crvOf(order[end]) == c) ++end;
            for (size_t m = k; m < end; ++m) {
                const int32_t p = order[m];
                // Look ahead to the group's next line; past the index when there is none.
                const int32_t j = m + 1 < end ? order[m + 1] - 1 : n + 1;
                S_EntLine(EntNo[static_cast<size_t>(p)].no, j, cn, a1, a2, a3, a4, a5);
            }
            k = end;
        }
    }

    if (stopped) StopJwwGaibu();
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
}

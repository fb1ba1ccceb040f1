// jwdump: shows what the exchange library understood from an exchange file.
// Usage: jwdump [--summary | --echo | --echo-polylines] FILE
//   jwdump FILE            the whole TJGdata as JSON: header, current and running
//                          attributes, indicated points supplied, layer tables where
//                          they differ from the defaults, the entity index and every entity
//   jwdump --summary FILE  the header and the number of entities of each kind
//   jwdump --echo FILE     the lines the library sends back for the stored entities
//                          (S_EntAll with every attribute kept), one per line
//   jwdump --echo-polylines FILE   the same with S_EntAllp: polyline groups together
// Exit code 0 when the file was read, 1 when it could not be read, 2 for a usage error.
#include <cstdio>
#include <cstring>
#include <string>

#include "JsonOut.h"
#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

// Usage goes to stderr so that stdout carries nothing but the dump.
void Usage() { std::fputs("usage: jwdump [--summary | --echo | --echo-polylines] FILE\n", stderr); }

// Set by any fwrite that writes fewer bytes than asked. Writing goes on regardless, and main turns
// the flag into exit code 1 at the end.
bool gWriteFailed = false;

// Passes the text so far on to stdout once it has grown, so that the dump of a large
// file does not sit in memory beside the data.
void Drain(TJsonOut& j, size_t atLeast = 1 << 20) {
    // Works on the writer's own buffer. Clearing it after the write loses no nesting or comma
    // state, because TJsonOut keeps that in its level stack and not in the text. The default
    // threshold 1 << 20 is 1 MiB, and Drain(j, 0) writes whatever is left.
    std::string& s = j.Text();
    if (s.size() < atLeast) return;
    if (std::fwrite(s.data(), 1, s.size(), stdout) != s.size()) gWriteFailed = true;
    s.clear();
}

// ---- Records ----

void Attr(TJsonOut& j, const TJwwEntAttr& a) {
    // Writes a key and then an inline object, so it must be called inside an open object. Each
    // entity writer calls it first, which puts "att" at the head of every record.
    j.Key("att");
    j.BeginObject(true);
    j.Member("IPNo", a.IPNo);
    j.Member("LGrp", a.LGrp);
    j.Member("Lay", a.Lay);
    j.Member("Col", a.Col);
    j.Member("Ltp", a.Ltp);
    j.Member("Wid", a.Wid);
    j.Member("Attr", a.Attr);
    j.EndObject();
}

// An inline object, so one line record per entity. The same writer also serves the "lin" part of a
// dimension and EntSunLine.
void Line(TJsonOut& j, const TJwwEntLine& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("CrvNo", e.CrvNo);
    j.Member("x1", e.x1);
    j.Member("y1", e.y1);
    j.Member("x2", e.x2);
    j.Member("y2", e.y2);
    j.EndObject();
}

void Circle(TJsonOut& j, const TJwwEntCircle& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("cx", e.cx);
    j.Member("cy", e.cy);
    j.Member("cr", e.cr);
    j.EndObject();
}

void Arc(TJsonOut& j, const TJwwEntArc& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("cx", e.cx);
    j.Member("cy", e.cy);
    j.Member("cr", e.cr);
    j.Member("sa", e.sa);
    j.Member("ea", e.ea);
    j.Member("he", e.he);
    j.Member("ka", e.ka);
    j.EndObject();
}

void Text(TJsonOut& j, const TJwwEntText& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("no", e.no);
    j.Member("cc", e.cc);
    j.Member("cn", e.cn);
    j.Member("mw", e.mw);
    j.Member("mh", e.mh);
    j.Member("md", e.md);
    j.Member("x1", e.x1);
    j.Member("y1", e.y1);
    j.Member("x2", e.x2);
    j.Member("y2", e.y2);
    j.Member("fo", e.fo);
    j.Member("st", e.st);
    j.EndObject();
}

void Pnt(TJsonOut& j, const TJwwEntPnt& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("px", e.px);
    j.Member("py", e.py);
    j.EndObject();
}

void Mark(TJsonOut& j, const TJwwEntMark& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("px", e.px);
    j.Member("py", e.py);
    j.Member("bai", e.bai);
    j.Member("ang", e.ang);
    j.Member("cod", e.cod);
    j.EndObject();
}

// The dimension's own attributes come first, then its line and text with their own "att". Both
// nested records inherit the inline mode, so the whole dimension stays on one line.
void Dim(TJsonOut& j, const TJwwEntDim& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Key("lin");
    Line(j, e.lin);
    j.Key("txt");
    Text(j, e.txt);
    j.EndObject();
}

void Blk(TJsonOut& j, const TJwwEntBlk& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("px", e.px);
    j.Member("py", e.py);
    j.Member("nam", e.nam);
    j.EndObject();
}

void Sld2(TJsonOut& j, const TJwwEntSld2& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("Color", e.Color);
    j.Member("x1", e.x1);
    j.Member("y1", e.y1);
    j.Member("x2", e.x2);
    j.Member("y2", e.y2);
    j.EndObject();
}

void Sld3(TJsonOut& j, const TJwwEntSld3& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("Color", e.Color);
    j.Member("x1", e.x1);
    j.Member("y1", e.y1);
    j.Member("x2", e.x2);
    j.Member("y2", e.y2);
    j.Member("x3", e.x3);
    j.Member("y3", e.y3);
    j.EndObject();
}

void Sld4(TJsonOut& j, const TJwwEntSld4& e) {
    j.BeginObject(true);
    Attr(j, e.att);
    j.Member("Color", e.Color);
    j.Member("x1", e.x1);
    j.Member("y1", e.y1);
    j.Member("x2", e.x2);
    j.Member("y2", e.y2);
    j.Member("x3", e.x3);
    j.Member("y3", e.y3);
    j.Member("x4", e.x4);
    j.Member("y4", e.y4);
    j.EndObject();
}

// Opens no object of its own. The caller opens it, adds the one field that differs (fl or ri) and
// closes it.
template <typename T>
void RoundSolid(TJsonOut& j, const T& e) {
    Attr(j, e.att);
    j.Member("Color", e.Color);
    j.Member("cx", e.cx);
    j.Member("cy", e.cy);
    j.Member("cr", e.cr);
    j.Member("he", e.he);
    j.Member("ka", e.ka);
    j.Member("sa", e.sa);
    j.Member("da", e.da);
}

void SldC(TJsonOut& j, const TJwwEntSldC& e) {
    j.BeginObject(true);
    RoundSolid(j, e);
    j.Member("fl", e.fl);
    j.EndObject();
}

void SldD(TJsonOut& j, const TJwwEntSldD& e) {
    j.BeginObject(true);
    RoundSolid(j, e);
    j.Member("ri", e.ri);
    j.EndObject();
}

// One kind: its count, then its valid entries (the array may be longer than the count).
template <typename T, typename Write>
void Kind(TJsonOut& j, const char* name, const char* countName, int32_t count, const std::vector<T>& arr, Write write) {
    j.Member(countName, count);
    j.Key(name);
    j.BeginArray();
    // Stops at the smaller of count and array size. For example, count 3 with 5 entries writes 3,
    // and count 7 with 5 entries writes 5 while the count member still says 7. A negative count
    // writes an empty array.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < arr.size(); ++i) {
        write(j, arr[static_cast<size_t>(i)]);
        // Drained after each entry, so a kind with many entities is passed on to stdout as it
        // grows.
        Drain(j);
    }
    j.EndArray();
}

// ---- Groups of fields ----

void Header(TJsonOut& j, const TJGdata& jg) {
    j.Member("MojiCode", jg.MojiCode);
    j.Member("Jikukaku", jg.Jikukaku);
    j.Member("ZumenFile", jg.ZumenFile);
    j.Key("LGrpScale");
    j.BeginArray(true);
    for (double s : jg.LGrpScale) j.Value(s);
    j.EndArray();
    j.Member("ZumenXsize", jg.ZumenXsize);
    j.Member("ZumenYsize", jg.ZumenYsize);
    j.Key("Mojisyu");
    j.BeginArray();
    // Writes slots 1 through 10 only, so Mojisyu must hold at least 11 entries and slot 0 is never
    // shown.
    for (int32_t k = 1; k <= 10; ++k) {
        j.BeginObject(true);
        j.Member("no", k);
        j.Member("w", jg.Mojisyu[k].w);
        j.Member("h", jg.Mojisyu[k].h);
        j.Member("d", jg.Mojisyu[k].d);
        j.Member("col", jg.Mojisyu[k].col);
        j.EndObject();
    }
    j.EndArray();
    j.Key("RGB");
    j.BeginArray(true);
    for (int32_t v : jg.RGB) j.Value(v);
    j.EndArray();
    j.Member("Zusun", jg.Zusun);
    j.Member("AreaX1", jg.AreaX1);
    j.Member("AreaY1", jg.AreaY1);
    j.Member("AreaX2", jg.AreaX2);
    j.Member("AreaY2", jg.AreaY2);
    j.Member("WidF", jg.WidF);
    j.Member("IPointN", jg.IPointN);
}

void Current(TJsonOut& j, const TJGdata& jg) {
    j.Key("current");
    j.BeginObject();
    j.Member("CurLGrp", jg.CurLGrp);
    j.Member("CurLay", jg.CurLay);
    j.Member("CurCol", jg.CurCol);
    j.Member("CurLtp", jg.CurLtp);
    j.Member("CurWid", jg.CurWid);
    j.Member("CurMjs", jg.CurMjs);
    j.Member("CurMjsW", jg.CurMjsW);
    j.Member("CurMjsH", jg.CurMjsH);
    j.Member("CurMjsD", jg.CurMjsD);
    j.Member("CurMjsC", jg.CurMjsC);
    j.Member("CurFont", jg.CurFont);
    j.EndObject();
}

void Running(TJsonOut& j, const TJGdata& jg) {
    j.Key("running");
    j.BeginObject();
    j.Member("w_FlgLGrp", jg.w_FlgLGrp);
    j.Member("w_FlgLay", jg.w_FlgLay);
    j.Member("w_FlgCol", jg.w_FlgCol);
    j.Member("w_FlgLtp", jg.w_FlgLtp);
    j.Member("w_FlgWid", jg.w_FlgWid);
    j.Member("w_FlgMjs", jg.w_FlgMjs);
    j.Member("w_FlgMbs", jg.w_FlgMbs);
    j.Member("w_FlgFont", jg.w_FlgFont);
    j.Member("w_FlgPCol", jg.w_FlgPCol);
    j.Member("w_FlgSCol", jg.w_FlgSCol);
    j.Member("w_IPNo", jg.w_IPNo);
    j.Member("w_LGrp", jg.w_LGrp);
    j.Member("w_Lay", jg.w_Lay);
    j.Member("w_Col", jg.w_Col);
    j.Member("w_Ltp", jg.w_Ltp);
    j.Member("w_Wid", jg.w_Wid);
    j.Member("w_Mjs", jg.w_Mjs);
    j.Member("w_MjsW", jg.w_MjsW);
    j.Member("w_MjsH", jg.w_MjsH);
    j.Member("w_MjsD", jg.w_MjsD);
    j.Member("w_MjsC", jg.w_MjsC);
    j.Member("w_Mbs", jg.w_Mbs);
    j.Member("w_Font", jg.w_Font);
    j.Member("w_Attr", jg.w_Attr);
    j.Member("w_CrvNo", jg.w_CrvNo);
    j.Member("w_CrvFl", jg.w_CrvFl);
    j.Member("w_DimFl", jg.w_DimFl);
    j.Member("w_PtCol", jg.w_PtCol);
    j.Member("w_SlCol", jg.w_SlCol);
    j.EndObject();
}

// Only the points the host supplied.
void IndicatedPoints(TJsonOut& j, const TJGdata& jg) {
    j.Key("IPoints");
    j.BeginArray();
    // Starts at index 1 and skips entries whose flg is clear. "no" keeps the real index, so a gap
    // in the numbers shows which points were not supplied.
    for (size_t k = 1; k < jg.IPoints.size(); ++k) {
        const TJwwIndPoint& p = jg.IPoints[k];
        if (!p.flg) continue;
        j.BeginObject(true);
        j.Member("no", static_cast<int32_t>(k));
        j.Member("x", p.x);
        j.Member("y", p.y);
        j.Member("sta", p.sta);
        j.EndObject();
    }
    j.EndArray();
}

// Only the groups and layers whose state or name the host gave.
void LayerTables(TJsonOut& j, const TJGdata& jg) {
    j.Key("LGrp");
    j.BeginArray();
    // Bounded by both the state and name tables. A group is left out only when its state is 0 and
    // its name is empty.
    for (size_t g = 0; g < jg.LGrpStat.size() && g < jg.LGrpName.size(); ++g) {
        if (jg.LGrpStat[g] == 0 && jg.LGrpName[g].empty()) continue;
        j.BeginObject(true);
        j.Member("g", static_cast<int32_t>(g));
        j.Member("LGrpStat", jg.LGrpStat[g]);
        j.Member("LGrpName", jg.LGrpName[g]);
        j.EndObject();
    }
    j.EndArray();
    j.Key("Lay");
    j.BeginArray();
    for (size_t i = 0; i < jg.LayStat.size() && i < jg.LayName.size(); ++i) {
        if (jg.LayStat[i] == 0 && jg.LayName[i].empty()) continue;
        j.BeginObject(true);
        // Layers are stored flat, 16 per group. Index 37, for example, is written as g 2, l 5.
        j.Member("g", static_cast<int32_t>(i / 16));
        j.Member("l", static_cast<int32_t>(i % 16));
        j.Member("LayStat", jg.LayStat[i]);
        j.Member("LayName", jg.LayName[i]);
        j.EndObject();
    }
    j.EndArray();
}

void Counts(TJsonOut& j, const TJGdata& jg) {
    j.Key("counts");
    j.BeginObject();
    j.Member("EntN", jg.EntN);
    j.Member("EntLineN", jg.EntLineN);
    j.Member("EntCircN", jg.EntCircN);
    j.Member("EntArcN", jg.EntArcN);
    j.Member("EntTextN", jg.EntTextN);
    j.Member("EntPntN", jg.EntPntN);
    j.Member("EntMarkN", jg.EntMarkN);
    j.Member("EntDimN", jg.EntDimN);
    j.Member("EntBlkN", jg.EntBlkN);
    j.Member("EntSld2N", jg.EntSld2N);
    j.Member("EntSld3N", jg.EntSld3N);
    j.Member("EntSld4N", jg.EntSld4N);
    j.Member("EntSldCN", jg.EntSldCN);
    j.Member("EntSldEN", jg.EntSldEN);
    j.Member("EntSldON", jg.EntSldON);
    j.Member("EntSldGN", jg.EntSldGN);
    j.EndObject();
}

void Entities(TJsonOut& j, const TJGdata& jg) {
    j.Member("EntN", jg.EntN);
    j.Key("EntNo");
    j.BeginArray();
    // Each index entry is an inline pair [yn, no], bounded by both EntN and the vector's size.
    for (int32_t i = 0; i < jg.EntN && static_cast<size_t>(i) < jg.EntNo.size(); ++i) {
        j.BeginArray(true);
        j.Value(jg.EntNo[static_cast<size_t>(i)].yn);
        j.Value(jg.EntNo[static_cast<size_t>(i)].no);
        j.EndArray();
        Drain(j);
    }
    j.EndArray();
    j.Key("EntSunLine");
    // Written as a single record, apart from the counted kinds.
    Line(j, jg.EntSunLine);
    Kind(j, "EntLine", "EntLineN", jg.EntLineN, jg.EntLine, Line);
    Kind(j, "EntCirc", "EntCircN", jg.EntCircN, jg.EntCirc, Circle);
    Kind(j, "EntArc", "EntArcN", jg.EntArcN, jg.EntArc, Arc);
    Kind(j, "EntText", "EntTextN", jg.EntTextN, jg.EntText, Text);
    Kind(j, "EntPnt", "EntPntN", jg.EntPntN, jg.EntPnt, Pnt);
    Kind(j, "EntMark", "EntMarkN", jg.EntMarkN, jg.EntMark, Mark);
    Kind(j, "EntDim", "EntDimN", jg.EntDimN, jg.EntDim, Dim);
    Kind(j, "EntBlk", "EntBlkN", jg.EntBlkN, jg.EntBlk, Blk);
    Kind(j, "EntSld2", "EntSld2N", jg.EntSld2N, jg.EntSld2, Sld2);
    Kind(j, "EntSld3", "EntSld3N", jg.EntSld3N, jg.EntSld3, Sld3);
    Kind(j, "EntSld4", "EntSld4N", jg.EntSld4N, jg.EntSld4, Sld4);
    Kind(j, "EntSldC", "EntSldCN", jg.EntSldCN, jg.EntSldC, SldC);
    // EntSldE uses the same record layout as EntSldC, and EntSldO and EntSldG both use SldD's
    // layout.
    Kind(j, "EntSldE", "EntSldEN", jg.EntSldEN, jg.EntSldE, SldC);
    Kind(j, "EntSldO", "EntSldON", jg.EntSldON, jg.EntSldO, SldD);
    Kind(j, "EntSldG", "EntSldGN", jg.EntSldGN, jg.EntSldG, SldD);
}

// ---- The two views ----

void DumpSummary(TJsonOut& j, const TJGdata& jg) {
    // Header and counts only, with no entity arrays, so the output stays small for any file.
    j.BeginObject();
    Header(j, jg);
    Counts(j, jg);
    j.EndObject();
}

void DumpAll(TJsonOut& j, const TJGdata& jg) {
    j.BeginObject();
    Header(j, jg);
    Current(j, jg);
    Running(j, jg);
    IndicatedPoints(j, jg);
    LayerTables(j, jg);
    Entities(j, jg);
    j.EndObject();
}

// The answer as the host would read it, a line each, without the file's encoding.
void DumpEcho(TJGdata& jg, bool polylines) {
    // S_Init runs before the sending call. The eight -1 arguments are passed alike to S_EntAllp
    // and S_EntAll, and the resulting lines are then read back through MemLine.
    jg.S_Init();
    if (polylines)
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    else
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    std::string out;
    // Bounded by both t_MemN and the size of t_Mem. Each line is converted from UTF-16 to UTF-8
    // and buffered up to 1 MiB before writing, as Drain does for JSON.
    for (int32_t i = 0; i < jg.t_MemN && static_cast<size_t>(i) < jg.t_Mem.size(); ++i) {
        out += Utf16ToUtf8(jg.MemLine(i));
        out += '\n';
        if (out.size() >= (1 << 20)) {
            if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) gWriteFailed = true;
            out.clear();
        }
    }
    // Writes the remainder, which may be empty; a zero-byte fwrite returns 0 and does not set the
    // flag.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) gWriteFailed = true;
}

}  // namespace

int main(int argc, char** argv) {
    // Mode flags may appear anywhere and the last one wins, so "--echo --summary" gives the
    // summary.
    enum { kAll, kSummary, kEcho, kEchoPolylines } mode = kAll;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0) {
            mode = kSummary;
        } else if (std::strcmp(argv[i], "--echo") == 0) {
            mode = kEcho;
        } else if (std::strcmp(argv[i], "--echo-polylines") == 0) {
            mode = kEchoPolylines;
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            Usage();
            return 2;
        } else if (!file) {
            file = argv[i];
        } else {
            // Only one file is accepted, and a second name is a usage error (exit 2).
            Usage();
            return 2;
        }
    }
    if (!file) {
        Usage();
        return 2;
    }

    TJGdata jg;
    // The name is taken as UTF-8 and converted to UTF-16 for the library. A failed read exits with
    // 1 before anything goes to stdout.
    if (!jg.OpenTempFile(Utf8ToUtf16(file))) {
        std::fprintf(stderr, "jwdump: cannot read %s\n", file);
        return 1;
    }
    // The echo modes write plain lines straight to stdout and never build a TJsonOut.
    if (mode == kEcho || mode == kEchoPolylines) {
        DumpEcho(jg, mode == kEchoPolylines);
        // Exit 0 needs both no short fwrite and a successful final fflush, so a write error that
        // shows only at the flush still fails.
        return !gWriteFailed && std::fflush(stdout) == 0 ? 0 : 1;
    }
    TJsonOut j;
    if (mode == kSummary)
        DumpSummary(j, jg);
    else
        DumpAll(j, jg);
    // A threshold of 0 writes everything left. The outermost object's close has already added the
    // final newline.
    Drain(j, 0);
    return !gWriteFailed && std::fflush(stdout) == 0 ? 0 : 1;
}

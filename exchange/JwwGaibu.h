// JwwGaibu: the in-memory model of the host's exchange file JWC_TEMP.TXT, its
// reader, the command buffer and writer, and the command lines.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct TJwwEntAttr {
    int32_t IPNo = 0;  // indicated point at which the host picked the entity
    int32_t LGrp = 0;  // layer group 0..15
    int32_t Lay = 0;   // layer 0..15
    int32_t Col = 0;   // colour number
    int32_t Ltp = 0;   // line-type number
    int32_t Wid = 0;   // line-width number
    int32_t Attr = 0;  // attribute bits 1, 2, 4, 8, 16 ("z1".."z5")
};

struct TJwwIndPoint {
    bool flg = false;  // the host supplied this point
    double x = 0, y = 0;
    int32_t sta = 0;  // suffix after the number: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

struct TJwwEntNo {
    int32_t yn = 0;  // entity kind code 1..15
    int32_t no = 0;  // 0-based position in the array of its kind
};

struct TJwwEntLine {
    TJwwEntAttr att;
    int32_t CrvNo = 0;  // polyline group number, 0 for a single line
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntCircle {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0;
};

struct TJwwEntArc {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0, sa = 0, ea = 0, he = 0, ka = 0;
};

struct TJwwEntText {
    TJwwEntAttr att;                // att.Col is the text colour
    int32_t no = 0;                 // text kind 0..9 (the key of its line)
    int32_t cc = 0;                 // base-point code 0..8
    int32_t cn = 0;                 // text type 1..10, 0 for a free size
    double mw = 0, mh = 0, md = 0;  // character width, height, spacing (paper mm)
    double x1 = 0, y1 = 0;          // start point
    double x2 = 0, y2 = 0;          // direction vector
    std::u16string fo;              // font name
    std::u16string st;              // the string itself
};

struct TJwwEntPnt {
    TJwwEntAttr att;
    double px = 0, py = 0;
};

struct TJwwEntMark {
    TJwwEntAttr att;
    double px = 0, py = 0, bai = 0, ang = 0;
    int32_t cod = 0;
};

struct TJwwEntDim {
    TJwwEntAttr att;
    TJwwEntLine lin;  // the dimension line, CrvNo always 0
    TJwwEntText txt;  // the value text, no always 2
};

struct TJwwEntBlk {
    TJwwEntAttr att;
    double px = 0, py = 0;
    std::u16string nam;
};

struct TJwwEntSld2 {
    TJwwEntAttr att;
    int32_t Color = 0;  // packed RGB solid colour
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntSld3 {
    TJwwEntAttr att;
    int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct TJwwEntSld4 {
    TJwwEntAttr att;
    int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

struct TJwwEntSldC {
    TJwwEntAttr att;
    int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
    int32_t fl = 0;  // the host's fill code
};

struct TJwwEntSldD {
    TJwwEntAttr att;
    int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
    double ri = 0;  // inner radius
};

struct TJwwPLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwMojisyu {
    double w = 3.0, h = 3.0, d = 0.0;  // width, height, spacing (paper mm)
    int32_t col = 2;
};

// Entity kind codes (TJwwEntNo.yn).
enum : int32_t {
    kEntLine = 1,
    kEntCircle,
    kEntArc,
    kEntText,
    kEntPnt,
    kEntMark,
    kEntDim,
    kEntBlk,
    kEntSld2,
    kEntSld3,
    kEntSld4,
    kEntSldC,
    kEntSldE,
    kEntSldO,
    kEntSldG
};

// Grows a counted array in the exchange file's steps of 1000 entries: the length
// becomes count + 999 when the new count is 1, 1001, 2001, ... std::vector keeps
// the memory behind it growing geometrically, so appending stays linear.
template <typename TArray>
auto& AppendCounted(TArray& arr, int32_t& count) {
    ++count;
    if (count % 1000 == 1) arr.resize(static_cast<size_t>(count) + 999);
    return arr[static_cast<size_t>(count) - 1];
}

// What the host's file tells of the host, sections 2 to 6 of TJGdata: a command that
// works on a scratch copy of the host's data copies this as one, so that a field added
// here is never left behind.
struct TJwwHostState {
    // ---- 2. Host state read from the exchange file ----
    bool MojiCode;    // the host's file was UTF-8 with the mark: answer in UTF-8 too
    double Jikukaku;  // axis angle, degrees
    std::u16string ZumenFile;
    double LGrpScale[16];           // drawing units per paper millimetre, per layer group
    double ZumenXsize, ZumenYsize;  // sheet size, paper mm
    TJwwMojisyu Mojisyu[11];        // text types 1..10 (entry 0 unused)
    int32_t RGB[356];               // the "hrgb" values in order; untouched by DataInit
    bool Zusun;                     // the host sent "bz"
    double AreaX1, AreaY1, AreaX2, AreaY2;

    // ---- 3. Current attributes: the first value of each kind in the file ----
    int32_t CurLGrp, CurLay, CurCol, CurLtp, CurWid, CurMjs;
    double CurMjsW, CurMjsH, CurMjsD;
    int32_t CurMjsC;
    std::u16string CurFont;

    // ---- 4. Indicated points, 1..99 (entry 0 unused) ----
    std::vector<TJwwIndPoint> IPoints;
    int32_t IPointN;

    // ---- 5. The host sent at least one width line ----
    bool WidF;

    // ---- 6. Layer tables ----
    std::vector<int32_t> LGrpStat;         // 16
    std::vector<std::u16string> LGrpName;  // 16
    std::vector<int32_t> LayStat;          // 256, group * 16 + layer
    std::vector<std::u16string> LayName;   // 256
};

class TJGdata : public TJwwHostState {
   public:
    TJGdata();   // Create: DataInit
    ~TJGdata();  // Destroy: DataFree
    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;

    void DataInit();
    void DataFree();
    void SetEntNo(int32_t a_yn, int32_t a_no);
    void SetEntAttr(TJwwEntAttr& at);

    // ---- Reading the host's file ----
    // True when a file was read and decoded.
    bool OpenTempFile(const std::u16string& fn);
    // Interprets already decoded text, line by line (the second half of OpenTempFile).
    void ReadTempText(const std::u16string& text);

    // ---- Command buffer and writer ----
    void S_Init();
    void SendMem(const std::u16string& s);
    // Line i of the command buffer (0 to t_MemN - 1) as text.
    std::u16string MemLine(int32_t i) const;
    void S_Comment(const std::u16string& s);
    void S_Area();
    void StopJwwGaibu();
    // True when the answer was written.
    bool SaveTempFile(const std::u16string& fn);

    // ---- Attribute commands ----
    void S_LGrp(int32_t lgrp);
    void S_Lay(int32_t lay);
    void S_Col(int32_t col, int32_t mode);
    void S_Ltp(int32_t ltp, int32_t mode);
    void S_Wid(int32_t wid);
    void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void S_Mbs(int32_t mbs);
    void S_Font(const std::u16string& fnt);
    void S_PCol(int32_t col, int32_t mode);
    void S_SCol(int32_t col);
    void S_SColRGB(int32_t r, int32_t g, int32_t b);
    void S_Attr(int32_t att);
    void S_Attr(bool a1, bool a2, bool a3, bool a4, bool a5);
    void S_Attr(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    int32_t GetColorItems(int32_t col);
    int32_t GetLtypeItems(int32_t ltp);
    int32_t GetColorDisp(int32_t col);

    // ---- Geometry commands ----
    void S_Line(double x1, double y1, double x2, double y2);
    void S_PLineStart();
    void S_PLineEnd();
    void S_PLineSet(double px1, double py1, double px2, double py2);
    void S_PLineReset();
    void S_PLine();
    void S_Ten(double x, double y);
    void S_Mark(double x, double y, double bai, double ang, int32_t cod);
    void S_Circle(double x, double y, double r);
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    void S_Text(int32_t no, double x1, double y1, double x2, double y2, const std::u16string& m);
    void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
               const std::u16string& m);
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
    void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod);
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod);
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

    // ---- Entity echo ----
    void S_EntLine(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntLine(int32_t i, int32_t j, int32_t& cn, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntCircle(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntArc(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntTen(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5);
    void S_EntMark(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5);
    void S_EntText(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntDim(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7);
    void S_EntSolid2(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntSolid3(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolid4(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolidC(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolidD(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntSolidO(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolidG(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8);
    void S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8);

    // ---- Entity append and attribute copy ----
    void A_LGrp(int32_t lgrp);
    void A_Lay(int32_t lay);
    void A_Col(int32_t col, int32_t mode);
    void A_Ltp(int32_t ltp, int32_t mode);
    void A_Wid(int32_t wid);
    void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void A_Mbs(int32_t mbs);
    void A_Font(const std::u16string& fnt);
    void A_PCol(int32_t col, int32_t mode);
    void A_SCol(int32_t col);
    void A_SColRGB(int32_t r, int32_t g, int32_t b);
    void A_Attr(int32_t att);

    void A_Line(double ax1, double ay1, double ax2, double ay2);
    void A_Ten(double ax, double ay);
    void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
    void A_Circle(double ax, double ay, double ar);
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am);
    void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
               const std::u16string& m);
    void A_Solid2(double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4, double ay4);
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int32_t acod);
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int32_t acod);
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari);
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari);

    void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
    void A_Ten(TJwwEntAttr at, double ax, double ay);
    void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, int32_t acod);
    void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
    void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am);
    void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                  double ay4);
    void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);

    void CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2);

    // ---- 1. Running attributes and their flags ----
    // What the next entity read or appended receives; after S_Init, the write cache
    // of the attribute commands. Other commands should treat them as read-only.
    bool w_FlgLGrp, w_FlgLay, w_FlgCol, w_FlgLtp, w_FlgWid, w_FlgMjs, w_FlgMbs, w_FlgFont, w_FlgPCol, w_FlgSCol;
    int32_t w_IPNo;
    int32_t w_LGrp, w_Lay;
    int32_t w_Col, w_Ltp, w_Wid;
    int32_t w_Mjs;
    double w_MjsW, w_MjsH, w_MjsD;
    int32_t w_MjsC;
    int32_t w_Mbs;
    std::u16string w_Font;
    int32_t w_Attr;
    int32_t w_CrvNo;
    bool w_CrvFl;
    bool w_DimFl;
    int32_t w_PtCol;
    int32_t w_SlCol;

    // ---- 2. to 6.: the host's state, TJwwHostState ----

    // ---- 7. Entity store ----
    int32_t EntN;
    std::vector<TJwwEntNo> EntNo;
    int32_t EntLineN, EntCircN, EntArcN, EntTextN, EntPntN, EntMarkN, EntDimN, EntBlkN, EntSld2N, EntSld3N, EntSld4N,
        EntSldCN, EntSldEN, EntSldON, EntSldGN;
    std::vector<TJwwEntLine> EntLine;
    std::vector<TJwwEntCircle> EntCirc;
    std::vector<TJwwEntArc> EntArc;
    std::vector<TJwwEntText> EntText;
    std::vector<TJwwEntPnt> EntPnt;
    std::vector<TJwwEntMark> EntMark;
    std::vector<TJwwEntDim> EntDim;
    std::vector<TJwwEntBlk> EntBlk;
    std::vector<TJwwEntSld2> EntSld2;
    std::vector<TJwwEntSld3> EntSld3;
    std::vector<TJwwEntSld4> EntSld4;
    std::vector<TJwwEntSldC> EntSldC;
    std::vector<TJwwEntSldC> EntSldE;
    std::vector<TJwwEntSldD> EntSldO;
    std::vector<TJwwEntSldD> EntSldG;
    TJwwEntLine EntSunLine;  // the pending dimension line (not an entity)

    // ---- 8. Output ----
    int32_t t_MemN;
    // Each line in UTF-8 (Utf16ToWtf8, so that any text comes back unchanged): the
    // answer's own bytes for its ASCII lines, half the memory of UTF-16. The blocks
    // of a deque are never moved as it grows, so a large answer is not copied and
    // holds no spare capacity. MemLine gives a line back as text.
    std::deque<std::string> t_Mem;
    int32_t t_PLineN;
    std::vector<TJwwPLine> t_PLine;

    // ---- 9. Display colours (packed RGB) ----
    int32_t aCol, aSCol;

   private:
    void ParseTempLine(const std::u16string& line);
};

// The font that S_Init and DataInit put into the write cache.
extern const char16_t* const kDefaultFont;  // u"<ＭＳ ゴシック>"

// MyFunc: the stateless text, number and geometry vocabulary of the whole system,
// plus the thin OS layer (files, code page, regional separators, Escape key).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// ---- Numbers as text (the file format of the exchange and settings files) ----
std::u16string BoolToFlag(bool flag);
int32_t TextToInt(const std::u16string& text);
std::u16string IntToText(int32_t n);
double TextToFloat(const std::u16string& text);
// The grammars of TextToInt and TextToFloat over the units [first, last), all of
// which belong to the number: the exchange file's tokens are read where they lie.
int32_t ParseInt(const char16_t* first, const char16_t* last);
double ParseFloat(const char16_t* first, const char16_t* last);
// ParseFloat with its verdict: false (value 0) where it reads 0 because the units are
// outside its grammar or the value is beyond the double range.
bool TryParseFloat(const char16_t* first, const char16_t* last, double& value);
std::u16string FloatToText(double value);
// Appends FloatToText(value) to out without a temporary (hot path of the writers).
void AppendFloatText(std::u16string& out, double value);
// The same characters as ASCII bytes (the command buffer's form of a line).
void AppendFloatText(std::string& out, double value);
// The same characters into buf, which has room for kFloatTextMax; their count.
constexpr size_t kFloatTextMax = 40;
size_t FloatChars(double value, char* buf);

// ---- Text primitives: positions and lengths in UTF-16 code units from 0 ----
int32_t TextLength(const std::u16string& text);
std::u16string CharAt(const std::u16string& text, int32_t index);
int32_t TextPos(const std::u16string& sub, const std::u16string& text);
std::u16string TextFrom(const std::u16string& text, int32_t index);
std::u16string TextMid(const std::u16string& text, int32_t index, int32_t count);
std::u16string StripSpaces(const std::u16string& text);
bool IsHalfWidth(const std::u16string& text);
bool IsHalfWidthUnit(char16_t unit);
int32_t SurrogateKind(const std::u16string& text);

// ---- Texts the user types into the dialog's one-line fields ----
// A number as the user types it: blanks around it, full-width digits, signs, point
// and exponent letter allowed, otherwise TextToFloat's grammar. An empty field is 0.
// False (value 0) for anything else, a value beyond the double range included.
bool FieldToFloat(const std::u16string& text, double& value);
// Control characters as blanks, a CR LF pair as one: a pasted line stays one line.
std::u16string BlankControls(const std::u16string& text);
// The text as the answer to the host holds it: through the ANSI code page, which
// writes "?" for what it lacks, or through UTF-8.
std::u16string AsWrittenText(const std::u16string& text, bool utf8);

// ---- Files (never raise; paths are UTF-16) ----
bool FilePresent(const std::u16string& path);
// The size of a file in bytes; -1 when it is no file or cannot be looked at.
int64_t FileByteCount(const std::u16string& path);
bool RemoveFile(const std::u16string& path);
// RemoveFile, and where a read-only attribute (Windows) refuses it, that one file's
// attribute cleared and the file removed; put back when the file still cannot go.
bool RemoveFileEvenReadOnly(const std::u16string& path);

// ---- Value formatting, rounding and plane geometry ----
std::u16string FormatFixed(double value, int32_t decimals);
std::u16string FormatGrouped(double value, int32_t decimals);
std::u16string TrimFractionZeros(const std::u16string& text);
double RoundDigits(double value, int32_t decimals, int32_t mode);
void RotatePoint(double px, double py, double cx, double cy, double angle, double& rx, double& ry);
// A turn by an angle in degrees, its cosine and sine worked out once for many points: the
// same turn, to the last bit, as RotatePoint by that angle.
struct TRotation {
    double c = 1, s = 0;
};
TRotation RotationOf(double angle);
void RotatePoint(double px, double py, double cx, double cy, const TRotation& turn, double& rx, double& ry);
double LineAngleRad(double dx, double dy);
double LineAngleDeg(double dx, double dy);
double NormalizeDeg(double angle);
double PointDistance(double x1, double y1, double x2, double y2);
double TextRunLength(const std::u16string& text, double width, double spacing);
bool SameValueEps(double a, double b);
// Two coordinates closer than this count as equal, throughout the system.
constexpr double kEps = 1e-10;
// Both coordinates closer than kEps: the host cannot draw between such points.
bool SamePoint(double x1, double y1, double x2, double y2);
// The value a dimension shows when its caller gives no text: the line's length
// rounded half up to a multiple of 1e-10.
double DimLength(double lx1, double ly1, double lx2, double ly2);
int32_t PackRGB(int32_t r, int32_t g, int32_t b);

// ---- Portable elementary functions ----
// Same bits on every platform: the Windows runtime's x87 versions are off in the last digits.
double PortableSin(double x);
double PortableCos(double x);
double PortableAtan2(double y, double x);

// ---- Character-width conversion ----
std::u16string ToFullWidth(const std::u16string& text);

// ---- OS layer: text files ----
enum class TTextEncoding { Ansi, Utf8Bom, Utf16LE, Utf16BE };

// Decodes a whole file's bytes by its byte-order mark, else in the ANSI code page.
// Invalid sequences become U+FFFD; never fails.
std::u16string DecodeText(const std::string& bytes, TTextEncoding* found = nullptr);
// The encoding that the bytes' mark names (Ansi without one) and the mark's length.
TTextEncoding TextEncodingOf(const char* bytes, size_t size, size_t* markLength = nullptr);
// Bytes after the mark, decoded in the given encoding as DecodeText does, into out
// (its contents replaced, its memory kept: a reader decoding piece by piece reuses it).
void DecodeTextInto(const char* bytes, size_t size, TTextEncoding encoding, std::u16string& out);
// UTF-8 with the mark EF BB BF in front.
std::string EncodeUtf8Bom(const std::u16string& text);
// The ANSI code page without a mark; characters it lacks become its default
// replacement character ("?"), never a best-fit look-alike.
std::string EncodeAnsi(const std::u16string& text);
// Plain conversions (no mark), used for paths and tools.
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& bytes);
// UTF-8 that keeps a lone surrogate as its own three bytes, so that every UTF-16
// text comes back unchanged: a compact form for texts held in memory (ASCII is
// one byte a character), not for files.
std::string Utf16ToWtf8(const std::u16string& text);
std::u16string Wtf8ToUtf16(const std::string& bytes);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::u16string& path, std::string& bytes);
// Reads a file from its start in parts of partBytes (the last one shorter), handing
// each to take as it arrives, so that a large file need not be held whole; take
// returns false to stop. False when the file cannot be opened or a read fails.
bool ReadFileParts(const std::u16string& path, size_t partBytes,
                   const std::function<bool(const char* data, size_t size)>& take);
// Reads a file's first maxBytes bytes (all of a shorter file), so that a settings file
// grown huge costs no more than a normal one. False when it cannot be opened or read.
bool ReadFileHead(const std::u16string& path, size_t maxBytes, std::string& bytes);
// Writes bytes to a temporary file beside path and then replaces path with it in
// one step, so a reader never sees a half-written file. On failure the temporary
// file is removed, path is left as it was, and false is returned.
bool ReplaceFileAtomically(const std::u16string& path, const std::string& bytes);
// The same for bytes made a part at a time, each written before the next is made, so
// that a large file never sits in memory whole: next fills part (empty at each call)
// and returns false with the last one.
bool ReplaceFileAtomically(const std::u16string& path, const std::function<bool(std::string& part)>& next);

// ---- OS layer: process and user settings ----
// Full path of the running executable.
std::u16string ExePath();
// The user's regional separators, read once ("." and "," where there are none).
char16_t RegionalDecimalSeparator();
char16_t RegionalThousandSeparator();
// Overrides the regional separators (tests; 0 restores the system's).
void SetRegionalSeparatorsForTest(char16_t decimal, char16_t thousand);

// True while the Escape key is held down at this moment (a poll, not a queued key).
bool EscapePressed();
// Replaces the poll (tests); an empty function restores the real one.
void SetEscapePollForTest(std::function<bool()> poll);

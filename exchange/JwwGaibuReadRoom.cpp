// Room in the entity arrays for the rest of a large exchange file. Left to themselves the
// arrays double as they fill, and every step copies an array into fresh memory: on a
// file of a million entities, touching that memory page by page costs more than reading
// the entities. Before each piece the reader instead gives an array that is about to
// fill the room its kind will need by the end of the file, judged from the part read so
// far, so that a file of evenly mixed entities copies each array about once. The
// lengths still grow in steps of 1000; only the memory behind them is set aside early,
// and memory set aside but never written costs no physical pages.
#include <algorithm>
#include <new>

#include "JwwGaibuInternal.h"

size_t EntityRoom(size_t count, size_t capacity, size_t done, size_t piece, size_t total) {
    if (count == 0 || done == 0) return 0;
    // Kinds are seldom spread quite evenly: a tenth more than the share so far.
    const double perByte = 1.1 * static_cast<double>(count) / static_cast<double>(done);
    // What the next piece will likely bring, and one step of the length.
    const size_t soon = count + static_cast<size_t>(perByte * static_cast<double>(piece)) + 1000;
    if (soon <= capacity) return 0;
    // The whole file at that rate; never less than twice the room, so that where the
    // projection falls short the array still grows as it would by itself.
    const double rest = static_cast<double>(std::max(total, done + piece));
    const size_t projected = static_cast<size_t>(perByte * rest) + 1000;
    const size_t want = std::max({soon, projected, 2 * capacity});
    return (want + 999) / 1000 * 1000;
}

namespace {

template <typename TArray>
void MakeRoom(TArray& arr, int32_t count, size_t done, size_t piece, size_t total) {
    const size_t room = EntityRoom(static_cast<size_t>(count), arr.capacity(), done, piece, total);
    if (room == 0) return;
    try {
        arr.reserve(room);
    } catch (const std::bad_alloc&) {
        // The projection may overshoot what the system grants; the array then grows as it fills.
    }
}

}  // namespace

void MakeEntityRoom(TJGdata& jg, size_t done, size_t piece, size_t total) {
    MakeRoom(jg.EntNo, jg.EntN, done, piece, total);
    MakeRoom(jg.EntLine, jg.EntLineN, done, piece, total);
    MakeRoom(jg.EntCirc, jg.EntCircN, done, piece, total);
    MakeRoom(jg.EntArc, jg.EntArcN, done, piece, total);
    MakeRoom(jg.EntText, jg.EntTextN, done, piece, total);
    MakeRoom(jg.EntPnt, jg.EntPntN, done, piece, total);
    MakeRoom(jg.EntMark, jg.EntMarkN, done, piece, total);
    MakeRoom(jg.EntDim, jg.EntDimN, done, piece, total);
    MakeRoom(jg.EntBlk, jg.EntBlkN, done, piece, total);
    MakeRoom(jg.EntSld2, jg.EntSld2N, done, piece, total);
    MakeRoom(jg.EntSld3, jg.EntSld3N, done, piece, total);
    MakeRoom(jg.EntSld4, jg.EntSld4N, done, piece, total);
    MakeRoom(jg.EntSldC, jg.EntSldCN, done, piece, total);
    MakeRoom(jg.EntSldE, jg.EntSldEN, done, piece, total);
    MakeRoom(jg.EntSldO, jg.EntSldON, done, piece, total);
    MakeRoom(jg.EntSldG, jg.EntSldGN, done, piece, total);
}

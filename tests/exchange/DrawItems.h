// The items of a drawing list that stand for one kind of thing, for the tests that
// look at what a picture would show.
#pragma once

#include <string>
#include <vector>

#include "JwwGaibuDraw.h"

inline std::vector<const TDrawItem*> OfClass(const TDrawList& list, const std::string& cls) {
    std::vector<const TDrawItem*> out;
    for (const TDrawItem& it : list.Items)
        if (cls == it.Class) out.push_back(&it);
    return out;
}

// Captions of each kind of dimension.
#include "DimKind.h"

#include "DimTitles.h"

const char16_t* AppTitle(TDimKind kind) {
    switch (kind) {
        case TDimKind::Vertical: return u"" DIM_TITLE_Vertical;
        case TDimKind::Aligned: return u"" DIM_TITLE_Aligned;
        case TDimKind::Radius: return u"" DIM_TITLE_Radius;
        case TDimKind::Diameter: return u"" DIM_TITLE_Diameter;
        default: return u"" DIM_TITLE_Horizontal;
    }
}

const char16_t* TextGapCaption(TDimKind kind) {
    switch (kind) {
        case TDimKind::Vertical: return u"寸法値と垂直線との距離";
        case TDimKind::Aligned:
        case TDimKind::Radius:
        case TDimKind::Diameter: return u"寸法値と寸法線との距離";
        default: return u"寸法値と水平線との距離";
    }
}

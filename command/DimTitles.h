// The commands built from this code, by their titles: the window caption, every
// message box's caption and the exe's version resource (DimDialog.rc) take them from here.
// Plain macros, so that the resource compiler reads them too.
#pragma once

#define DIM_TITLE_Horizontal "Vemra－水平寸法線の作図"
#define DIM_TITLE_Vertical "Vemra－垂直寸法線の作図"
#define DIM_TITLE_Aligned "Vemra－斜め寸法線の作図"
#define DIM_TITLE_Radius "Vemra－半径寸法線の作図"
#define DIM_TITLE_Diameter "Vemra－直径寸法線の作図"

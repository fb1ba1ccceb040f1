// A dialog window for the fuzz targets: it shows nothing and is always at 0, 0.
#pragma once

#include "DimDialog.h"

class TQuietWindow : public TDimWindow {
   public:
    void ShowMessage(const std::u16string&) override {}
    void ShowQuestion(const std::u16string&) override {}
    void FocusControl(TControlId) override {}
    void RepaintStatus() override {}
    void RequestClose() override {}
    void GetPosition(int32_t& left, int32_t& top) override { left = top = 0; }
};

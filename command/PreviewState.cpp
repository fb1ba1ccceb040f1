// Whether the preview pane was open, in a file of its own beside the settings file
// (hdim.pre): one line, "1" open or "0" closed, UTF-8 with the mark, ended by CR LF.
// The settings file keeps its lines unchanged for every reader of it.
#include <string>

#include "MyFunc.h"
#include "Preview.h"

std::u16string PreviewStateFile(const std::u16string& datFile) {
    size_t i = datFile.size();
    while (i > 0 && datFile[i - 1] != u'\\' && datFile[i - 1] != u'/' && datFile[i - 1] != u':') {
        if (datFile[i - 1] == u'.') return datFile.substr(0, i - 1) + u".pre";
        --i;
    }
    return datFile + u".pre";
}

bool ReadPreviewOpen(const std::u16string& file) {
    std::string bytes;
    if (!FilePresent(file) || !ReadWholeFile(file, bytes)) return false;
    const std::u16string text = DecodeText(bytes);
    const size_t end = text.find_first_of(u"\r\n");
    return TextToInt(text.substr(0, end)) != 0;
}

bool WritePreviewOpen(const std::u16string& file, bool open) {
    return ReplaceFileAtomically(file, EncodeUtf8Bom(BoolToFlag(open) + u"\r\n"));
}

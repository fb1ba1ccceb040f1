// Paths of the files beside the executable. A path may use either delimiter: Wine and
// the tests hand over forward slashes.
#include "ExeFiles.h"

namespace {

bool IsDelimiter(char16_t c) { return c == u'\\' || c == u'/' || c == u':'; }

}  // namespace

std::u16string ExeDir;

std::u16string ExchangeFilePath() { return ExeDir + u"JWC_TEMP.TXT"; }

std::u16string FolderOf(const std::u16string& path) {
    size_t i = path.size();
    while (i > 0 && !IsDelimiter(path[i - 1])) --i;
    return path.substr(0, i);
}

std::u16string WithExtension(const std::u16string& path, const std::u16string& ext) {
    size_t i = path.size();
    while (i > 0 && !IsDelimiter(path[i - 1])) {
        if (path[i - 1] == u'.') return path.substr(0, i - 1) + ext;
        --i;
    }
    return path + ext;
}

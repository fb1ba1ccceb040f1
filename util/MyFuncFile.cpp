// The portable part of the file layer: what is built on the platform twins' reads.
#include "MyFunc.h"

// One part of maxBytes: a part is filled unless the file ends first.
bool ReadFileHead(const std::u16string& path, size_t maxBytes, std::string& bytes) {
    bytes.clear();
    if (maxBytes == 0) return FilePresent(path);
    return ReadFileParts(path, maxBytes, [&bytes](const char* data, size_t size) {
        bytes.assign(data, size);
        return false;
    });
}

# The read-me: UTF-8 with the mark, CR LF, the version filled in, and a word on each
# part a user needs (installing, use, uninstalling, licence, every file).
# Usage: python3 tools/checks/readme.py README VERSION
import sys
sys.tracebacklimit = 0
raw, version = open(sys.argv[1], "rb").read(), sys.argv[2]
assert raw.startswith(b"\xef\xbb\xbf"), "no UTF-8 byte-order mark"
text = raw[3:].decode("utf-8")
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n") == raw.count(b"\r"), "a line end other than CR LF"
assert "@VERSION@" not in text, "version placeholder left"
assert f"バージョン {version}" in text, f"no バージョン {version}"
for word in ["インストール", "使い方", "アンインストール", "ライセンス", "hdim.dat", "vdim.dat", "adim.dat",
             "水平寸法.bat", "垂直寸法.bat", "斜め寸法.bat", "hdim.exe", "vdim.exe", "adim.exe"]:
    assert word in text, f"says nothing of {word}"
print(f"{len(text.splitlines())} lines")

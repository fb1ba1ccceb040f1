# The release zip: its name carries the version, it holds exactly its fourteen files
# (five exes, eight batch files, the read-me), and the Japanese names are marked UTF-8
# so that Windows' own unpacker shows them right.
# Usage: python3 tools/checks/zip.py ZIP VERSION
import os, sys, zipfile
sys.tracebacklimit = 0
path, version = sys.argv[1], sys.argv[2]
name = os.path.basename(path)
assert name == f"hdim-{version}.zip", f"zip named {name}, want hdim-{version}.zip"
with zipfile.ZipFile(path) as z:
    names = sorted(i.filename for i in z.infolist())
    want = ["hdim.exe", "vdim.exe", "adim.exe", "rdim.exe", "ddim.exe",
            "水平寸法.bat", "垂直寸法.bat", "斜め寸法.bat", "水平直列寸法.bat", "垂直直列寸法.bat", "斜め直列寸法.bat",
            "半径寸法.bat", "直径寸法.bat", "dim_readme.txt"]
    assert names == sorted(want), f"{names}, want {sorted(want)}"
    for i in z.infolist():
        if not i.filename.isascii():
            assert i.flag_bits & 0x800, f"{i.filename}: name not marked UTF-8"
    assert z.testzip() is None, "a member fails its CRC check"
print(name)

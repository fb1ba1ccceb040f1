# The release zip: its name carries the version, it holds exactly the seven files,
# and the Japanese names are marked UTF-8 so that Windows' own unpacker shows them right.
# Usage: python3 tools/checks/zip.py ZIP VERSION
import os, sys, zipfile
sys.tracebacklimit = 0
path, version = sys.argv[1], sys.argv[2]
name = os.path.basename(path)
assert name == f"hdim-{version}.zip", f"zip named {name}, want hdim-{version}.zip"
with zipfile.ZipFile(path) as z:
    names = sorted(i.filename for i in z.infolist())
    assert names == sorted(["hdim.exe", "vdim.exe", "adim.exe", "水平寸法.bat", "垂直寸法.bat", "斜め寸法.bat",
                            "dim_readme.txt"]), names
    for i in z.infolist():
        if not i.filename.isascii():
            assert i.flag_bits & 0x800, f"{i.filename}: name not marked UTF-8"
    assert z.testzip() is None, "a member fails its CRC check"
print(name)

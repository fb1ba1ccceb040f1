# The release zip: its name carries the version, it holds exactly its files (every
# command's exe and batch files of the table of kinds, the read-me), and the Japanese
# names are marked UTF-8 so that Windows' own unpacker shows them right.
# Usage: python3 tools/checks/zip.py ZIP VERSION
import os, sys, zipfile
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import kinds
sys.tracebacklimit = 0
path, version = sys.argv[1], sys.argv[2]
name = os.path.basename(path)
assert name == f"hdim-{version}.zip", f"zip named {name}, want hdim-{version}.zip"
with zipfile.ZipFile(path) as z:
    names = sorted(i.filename for i in z.infolist())
    want = [f"{stem}.exe" for stem in kinds.exes()] + [b["file"] for b, _ in kinds.batches()] + ["dim_readme.txt"]
    assert names == sorted(want), f"{names}, want {sorted(want)}"
    for i in z.infolist():
        if not i.filename.isascii():
            assert i.flag_bits & 0x800, f"{i.filename}: name not marked UTF-8"
    assert z.testzip() is None, "a member fails its CRC check"
print(name)

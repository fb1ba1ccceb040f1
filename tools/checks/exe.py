# A command's exe as it ships: static (no MinGW runtime DLL), stripped, a Unicode GUI
# program with icon, version resource (the project version, the exe's name and title)
# and manifest, under 1 MB.
# Usage: python3 tools/checks/exe.py EXE VERSION OBJDUMP_OUTPUT TITLE
import re, struct, sys
sys.tracebacklimit = 0
exe, version, title = sys.argv[1], sys.argv[2], sys.argv[4]
dump = open(sys.argv[3]).read()
data = open(exe, "rb").read()
problems = []
dlls = re.findall(r"DLL Name: (\S+)", dump)
foreign = [d for d in dlls if re.match(r"(lib|.*gcc|.*stdc\+\+|.*pthread)", d, re.I)]
if foreign:
    problems.append(f"needs MinGW runtime DLLs {foreign}")
if "(Windows GUI)" not in dump:
    problems.append("not a Windows GUI program")
characteristics = int(re.search(r"^Characteristics\s+0x([0-9a-f]+)", dump, re.M).group(1), 16)
pe = struct.unpack_from("<I", data, 0x3C)[0]
coff_symbols = struct.unpack_from("<I", data, pe + 4 + 12)[0]
if coff_symbols or not characteristics & 0x200 or b".debug_" in data:
    problems.append("not stripped")
imports = set(re.findall(r"\s\d+\s+(\w+)$", dump, re.M))
if not {"CreateWindowExW", "MessageBoxW"} <= imports or {"CreateWindowExA", "MessageBoxA"} & imports:
    problems.append("not a Unicode (W) program")
types = {int(t, 16) for t in re.findall(r"^[0-9a-f]{3}   Entry: ID: (0x[0-9a-f]+)", dump, re.M)}
for code, what in [(3, "icon"), (14, "icon group"), (16, "version resource"), (24, "manifest")]:
    if code not in types:
        problems.append(f"no {what}")
at = data.find(struct.pack("<I", 0xFEEF04BD))
want = [int(p) for p in (version.split(".") + ["0", "0", "0"])[:4]]
if at < 0:
    problems.append("no fixed version info")
else:
    ms, ls = struct.unpack_from("<II", data, at + 8)
    got = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
    if got != want:
        problems.append(f"file version {got}, want {want}")
if version.encode("utf-16-le") not in data:
    problems.append("version text not in the version resource")
if (exe.rsplit("/", 1)[-1]).encode("utf-16-le") not in data or title.encode("utf-16-le") not in data:
    problems.append("version resource without the exe's name and title")
if b"Microsoft.Windows.Common-Controls" not in data:
    problems.append("manifest without Common Controls 6")
if len(data) >= 1_000_000:
    problems.append(f"{len(data)} bytes, not under 1 MB")
if problems:
    sys.exit("; ".join(problems))
print(f"{len(data)} bytes, imports {', '.join(dlls)}")

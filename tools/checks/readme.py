# The read-me: UTF-8 with the mark, CR LF, the version filled in, a word on each part a
# user needs (installing, use, the chains, rows from a selection (how to select, what counts),
# radius and diameter, angles and arc lengths, the quick batch files, the preview, settings,
# uninstalling, licence), every file of the package named, and the uninstall list naming
# every file of the package and every file a command keeps beside itself (NAME.dat, NAME.pre).
# Usage: python3 tools/checks/readme.py README VERSION ZIP
import re, sys, zipfile
sys.tracebacklimit = 0
raw, version = open(sys.argv[1], "rb").read(), sys.argv[2]
members = zipfile.ZipFile(sys.argv[3]).namelist()
assert raw.startswith(b"\xef\xbb\xbf"), "no UTF-8 byte-order mark"
text = raw[3:].decode("utf-8")
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n") == raw.count(b"\r"), "a line end other than CR LF"
assert not re.search(r"@[A-Z_]+@", text), "a placeholder left"
assert "set the style with the ordinary batch file, then use the 連続 ones" in text, "no word on setting the style first"
assert f"バージョン {version}" in text, f"no バージョン {version}"
sections = dict(re.findall(r"^■ (\S+)\r\n(.*?)(?=^■ |\Z)", text, re.M | re.S))
for heading in ["概要", "インストール", "使い方", "連続作図", "プレビュー", "初めて使うとき", "設定ファイル", "アンインストール", "ライセンス"]:
    assert heading in sections, f"no section ■ {heading}"
for word in ["直列寸法", "点指示終了", "半径寸法", "直径寸法", "円の中心", "円周上の点", "「R」", "「φ」", "角度寸法", "弧長寸法",
             "角の頂点", "円弧の中心", "度分秒", "「⌒」", "プレビュー (&P) >>", "一括寸法", "範囲選択", "範囲の枠と交差する線",
             "選択確定", "線の両端", "円の中心"]:
    assert word in text, f"says nothing of {word}"
quick = sections.get("連続作図", "")
for word in ["Esc", "別のコマンド", "設定を変更しません"]:
    assert word in quick, f"the quick batch files' section says nothing of {word}"
exes = [m[:-4] for m in members if m.endswith(".exe")]
# The first run names the order siblings are looked for in; the options of a row name
# every command, each under whether it has them or not.
for e in exes:
    assert f"{e}.exe" in sections["初めて使うとき"], f"the first run does not name {e}.exe"
for e in exes:
    assert f"{e}.exe" in sections["全体寸法と狭い区間の寸法値"], f"the options of a row say nothing of {e}.exe"
kept = [f"{name}{ext}" for name in exes for ext in (".dat", ".pre")]
for name in members + kept:
    assert name in sections["アンインストール"], f"the uninstall list does not name {name}"
for name in members:
    assert name in sections["インストール"], f"the installation's file list does not name {name}"
for name in kept:
    assert name in sections["設定ファイル"], f"the settings section does not name {name}"
print(f"{len(text.splitlines())} lines, {len(members) + len(kept)} files named")

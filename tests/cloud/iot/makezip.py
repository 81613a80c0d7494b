#!/usr/bin/python3
"""Writes one menu package for the agent tests: makezip.py OUT KIND."""
import sys
import zipfile

out, kind = sys.argv[1], sys.argv[2]


def link(zf, name, target):
    info = zipfile.ZipInfo(name)
    info.create_system = 3  # Unix, so unzip honours the mode bits
    info.external_attr = (0o120777 << 16)
    zf.writestr(info, target)


with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as zf:
    if kind == "good":
        zf.writestr("menu.json", '{"menuVersion": 7}\n')
        zf.writestr("pictures/nuggets.png", b"\x89PNG fake")
    elif kind == "link":
        zf.writestr("menu.json", "{}\n")
        link(zf, "escape", sys.argv[3])
    elif kind == "linkwrite":
        link(zf, "escape", sys.argv[3])
        zf.writestr("escape/through-link.txt", "written through the link\n")
    elif kind == "dotdot":
        zf.writestr("menu.json", "{}\n")
        zf.writestr("../../escape.txt", "climbed out\n")
    elif kind == "absolute":
        zf.writestr("menu.json", "{}\n")
        zf.writestr(sys.argv[3].lstrip("/"), "absolute\n")
        # zipfile strips a leading "/" itself; put it back in the stored name.
        zf.filelist[-1].filename = sys.argv[3]
    elif kind == "bomb":
        info = zipfile.ZipInfo("zeros.bin")
        info.compress_type = zipfile.ZIP_DEFLATED
        chunk = bytes(1 << 20)
        with zf.open(info, "w", force_zip64=True) as f:
            for _ in range(1024):
                f.write(chunk)
    else:
        sys.exit("unknown kind " + kind)

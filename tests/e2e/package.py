"""The Debian package as a distribution would take it: made from the build folder with CPack,
lintian finds neither errors nor warnings in it, and its desktop entry and metainfo validate
(the metainfo even pedantically, with its developer and content rating)."""

import os
import re
import shutil
import subprocess
import tempfile


def make_package(build, out):
    subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                    "-B", out], check=True, capture_output=True, cwd=out)
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    assert len(debs) == 1, os.listdir(out)
    return os.path.join(out, debs[0])


def unpack(deb, root):
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    fields = subprocess.run(["dpkg-deb", "-f", deb], check=True, capture_output=True,
                            text=True).stdout
    return fields


def run(ctx):
    lintian = shutil.which("lintian")
    assert lintian, "lintian is not installed (scripts/install-deps.sh installs it)"
    build = os.path.dirname(ctx.binary)
    out = tempfile.mkdtemp(prefix="zellwart-e2e-package-", dir=ctx.work)
    deb = make_package(build, out)
    shutil.copy(deb, ctx.artifacts)

    done = subprocess.run([lintian, "--fail-on", "error,warning", "--info", deb],
                          capture_output=True, text=True)
    with open(os.path.join(ctx.artifacts, "package-lintian.txt"), "w") as f:
        f.write(done.stdout + done.stderr)
    complaints = [l for l in done.stdout.splitlines() if re.match(r"[EW]: ", l)]
    assert done.returncode == 0 and not complaints, done.stdout + done.stderr

    root = os.path.join(out, "root")
    fields = unpack(deb, root)
    assert "@localhost" not in fields, fields
    # Qt draws its menu bar in the desktop's sans font; a bare system has none without it.
    assert re.search(r"^Depends:.*\bfonts-dejavu-core\b", fields, re.M), fields
    share = os.path.join(root, "usr", "share")
    for path in ("doc/zellwart/copyright", "doc/zellwart/changelog.gz", "man/man1/zellwart.1.gz"):
        assert os.path.isfile(os.path.join(share, path)), path

    metainfo = os.path.join(share, "metainfo", "org.zellwart.Zellwart.metainfo.xml")
    done = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo],
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stdout + done.stderr
    # Pedantic hints only: the component's id keeps its capital, as software centres know it.
    hints = [l for l in done.stdout.splitlines() if re.match(r"[EWI]: ", l)]
    assert hints == [], done.stdout
    with open(metainfo, encoding="utf-8") as f:
        text = f.read()
    assert "<developer_name>" in text and "<content_rating" in text, text
    subprocess.run(["desktop-file-validate",
                    os.path.join(share, "applications", "zellwart.desktop")], check=True)
    ctx.note(os.path.basename(deb) + " clean")

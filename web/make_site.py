#!/usr/bin/env python3
"""Assembles the web page's static site around the compiled form.

Copies the page's own files, writes one catalogue per language from the
translation sources (Qt Linguist's XML, read here, so Qt's tools are not
needed), copies the user guide and the icon, and writes the service worker
with the list of every file the page needs offline and a version that
changes with their content.
"""
import argparse
import hashlib
import json
import pathlib
import shutil
import xml.etree.ElementTree as ET

# Joins a source text to its disambiguating comment where the catalogue must
# tell two messages with the same text apart; the page looks a text up with
# its comment first, then without, as Qt does.
COMMENT_MARK = "\u0004"


def catalogue(ts_file):
    """{context: {key: translation}} of one translation source. As Qt's
    compiler does, a message keeps its comment in its key only where another
    message of its context has the same text without a comment."""
    contexts = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        messages = []
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            comment = message.findtext("comment") or ""
            messages.append((message.findtext("source"), comment, translation.text or ""))
        plain = {source for source, comment, _ in messages if not comment}
        entries = contexts.setdefault(context.findtext("name"), {})
        for source, comment, text in messages:
            key = source + COMMENT_MARK + comment if comment and source in plain else source
            entries[key] = text
    return contexts


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True, type=pathlib.Path, help="the page's own files")
    parser.add_argument("--translations", required=True, type=pathlib.Path)
    parser.add_argument("--guide", required=True, type=pathlib.Path)
    parser.add_argument("--icon", required=True, type=pathlib.Path)
    parser.add_argument("--version", required=True)
    parser.add_argument("--site", required=True, type=pathlib.Path, help="where the compiled form already is")
    args = parser.parse_args()
    site = args.site

    for source in args.page.iterdir():
        if source.name == "index.html":
            page = source.read_text(encoding="utf-8").replace("@VERSION@", args.version)
            (site / source.name).write_text(page, encoding="utf-8")
        elif source.name != "sw.js":
            shutil.copy(source, site / source.name)
    (site / "lang").mkdir(exist_ok=True)
    for ts_file in sorted(args.translations.glob("numlark_*.ts")):
        code = ts_file.stem.removeprefix("numlark_")
        text = json.dumps(catalogue(ts_file), ensure_ascii=False, sort_keys=True, separators=(",", ":"))
        (site / "lang" / f"{code}.json").write_text(text, encoding="utf-8")
    shutil.rmtree(site / "help", ignore_errors=True)
    shutil.copytree(args.guide, site / "help")
    shutil.copy(args.icon, site / "numlark.svg")

    # Everything but the service worker itself, the root first: the page is
    # asked for as "./" as well as "index.html".
    files = sorted(str(path.relative_to(site)) for path in site.rglob("*")
                   if path.is_file() and path.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    worker = (args.page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", f"{args.version}-{digest.hexdigest()[:12]}")
    worker = worker.replace('"@FILES@"', json.dumps(["./"] + files))
    (site / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads a battery report as a strict browser would and prints what it holds, for the tests.

    /usr/bin/python3 check_report.py REPORT.html

Fails (exit 1, the reason on standard error) when the page has a parse error under html5lib's
strict parser, an <svg> that is not well-formed XML, a script, or anything that would be
fetched. Else prints one line per fact, fields split by tabs:

    section ID           each <section> in order
    svg LABEL            each chart, by its aria-label
    p TEXT               each paragraph
    table CLASS          each table, followed by its rows:
    row CELL CELL ...
    fact LABEL VALUE     each row of the machine's table
"""
import re
import sys

import html5lib
from lxml import etree


def text(element):
    return "".join(element.itertext()).strip()


def fail(reason):
    print(reason, file=sys.stderr)
    sys.exit(1)


def main(path):
    raw = open(path, "rb").read()
    parser = html5lib.HTMLParser(strict=True, tree=html5lib.getTreeBuilder("etree"),
                                 namespaceHTMLElements=False)
    try:
        document = parser.parse(raw)
    except html5lib.html5parser.ParseError as error:
        fail(f"HTML parse error: {error}")
    page = raw.decode("utf-8")
    for svg in re.findall(r"<svg\b.*?</svg>", page, re.S):
        try:
            etree.fromstring(svg.encode("utf-8"))
        except etree.XMLSyntaxError as error:
            fail(f"SVG is not XML: {error}")
    for element in document.iter():
        tag = element.tag if isinstance(element.tag, str) else ""
        local = tag.rsplit("}", 1)[-1]
        if local in ("script", "iframe", "object", "embed", "img", "link", "base"):
            fail(f"<{local}> in the report")
        for name, value in element.attrib.items():
            name = name.rsplit("}", 1)[-1]
            if name.startswith("on") or name in ("src", "href") or "url(" in value:
                fail(f"attribute {name}={value!r} in the report")
    for style in document.iter("style"):
        if "url(" in (style.text or "") or "@import" in (style.text or ""):
            fail("the style sheet fetches something")

    for element in document.iter():
        tag = element.tag if isinstance(element.tag, str) else ""
        local = tag.rsplit("}", 1)[-1]
        if local == "section":
            print("section\t" + element.get("id", ""))
        elif local == "svg":
            print("svg\t" + element.get("aria-label", ""))
        elif local == "p":
            print("p\t" + text(element))
        elif local == "table":
            print("table\t" + element.get("class", ""))
            for row in element.iter("tr"):
                cells = [text(cell) for cell in row if cell.tag in ("td", "th")]
                if element.get("class") == "facts":
                    print("fact\t" + "\t".join(cells))
                else:
                    print("row\t" + "\t".join(cells))


if __name__ == "__main__":
    main(sys.argv[1])

#!/usr/bin/env python3
"""Draws the house from the includes: which folder of src/ includes which, and whether the
arrows all point down (program folders -> platform -> Qt).

    python3 scripts/include-graph.py          # prints the edges, checks, exits 1 on a fault
    python3 scripts/include-graph.py --dot    # the same graph for Graphviz

The program folders (src/app, src/log, src/views, ...) and the platform layer as a whole are the nodes.
Inside the platform, the subsystem folders are nodes too: they must not form a cycle, and each
folder includes only the folders its README names on its "May use:" line, which in turn must
not name each other round in a circle.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def folder_of(path):
    """The node a source file belongs to: its folder under src/ (main.cpp is the program)."""
    parts = path.relative_to(ROOT).parts
    return parts[0] if len(parts) > 1 else "main"


def sub_of(path):
    parts = path.relative_to(ROOT).parts
    return parts[1] if len(parts) > 2 else None


def scan():
    edges = defaultdict(set)
    platform_edges = defaultdict(set)
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = folder_of(path)
        for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if kind == "<":
                if re.match(r"Q[A-Za-z]", name):
                    edges[source].add("Qt")
                continue
            target = name.split("/")[0]
            if target != source:
                edges[source].add(target)
            elif source == "platform" and sub_of(path):
                inner = name.split("/")[1] if name.count("/") >= 2 else None
                if inner and inner != sub_of(path):
                    platform_edges[sub_of(path)].add(inner)
    return edges, platform_edges


def cycles(edges):
    """The strongly connected components with more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    nodes = set(edges) | {t for ts in edges.values() for t in ts}

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in edges.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return found


PLATFORM = ROOT / "platform"
BACKTICKED = re.compile(r"`([a-z]+)`")


def allowed_uses():
    """The platform folders each platform folder's README allows it to use ("May use: ...")."""
    folders = {p.name for p in PLATFORM.iterdir() if p.is_dir()}
    allowed = {}
    for folder in sorted(folders):
        readme = PLATFORM / folder / "README.md"
        if not readme.exists():
            allowed[folder] = None
            continue
        text = readme.read_text(encoding="utf-8")
        match = re.search(r"^May use:(.*?)(?:\n\s*\n|\Z)", text, re.M | re.S)
        if not match:
            allowed[folder] = None
            continue
        allowed[folder] = {name for name in BACKTICKED.findall(match.group(1)) if name in folders}
    return allowed


def platform_faults(platform_edges):
    faults = []
    for component in cycles(platform_edges):
        faults.append("a cycle between platform folders " + ", ".join(component))
    allowed = allowed_uses()
    for folder, uses in sorted(allowed.items()):
        if uses is None:
            faults.append(f"platform/{folder}/README.md says nothing on a 'May use:' line")
            continue
        for target in sorted(platform_edges.get(folder, set()) - uses):
            faults.append(f"platform/{folder} includes {target}, which its README does not allow")
    declared = {folder: uses for folder, uses in allowed.items() if uses}
    for component in cycles(declared):
        faults.append("the READMEs let platform folders use each other: " + ", ".join(component))
    return faults


def main():
    edges, platform_edges = scan()
    if "--dot" in sys.argv:
        print("digraph house {")
        for source in sorted(edges):
            for target in sorted(edges[source]):
                print(f'  "{source}" -> "{target}";')
        print("}")
        return 0
    faults = []
    for source in sorted(edges):
        print(f"{source:10} -> {', '.join(sorted(edges[source]))}")
    for component in cycles(edges):
        faults.append("a cycle between " + ", ".join(component))
    for source, targets in edges.items():
        if "Qt" in targets and source != "platform":
            faults.append(f"{source} includes Qt; only the platform layer may")
        if source == "platform" and targets - {"Qt"}:
            faults.append("the platform layer includes " + ", ".join(sorted(targets - {"Qt"})))
    print("\nInside the platform layer:")
    for source in sorted(platform_edges):
        print(f"  {source:10} -> {', '.join(sorted(platform_edges[source]))}")
    faults += platform_faults(platform_edges)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

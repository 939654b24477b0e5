#!/usr/bin/env python3
"""The include graph of src/, between folders and between classes.

A folder is a first-level folder of src/ (board, flow, ...) or a folder of src/platform/
(platform/core, platform/ui, ...). A class is a header and its source files (X.h, X.cpp,
XSomething.cpp that includes X.h first). Prints the folder graph (an edge with the number of
#include lines behind it) and every cycle between folders and between classes; --dot FILE also
writes the folder graph for Graphviz. Exits 1 when folders form a cycle, and with --strict also
when classes do.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0] if len(parts) > 1 else "."


def read_includes(src):
    """Each file under src (relative path) with the src-relative files it includes."""
    files = {}
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                full = os.path.join(root, name)
                rel = os.path.relpath(full, src).replace(os.sep, "/")
                with open(full, encoding="utf-8") as f:
                    text = f.read()
                files[rel] = text
    includes = {}
    for rel, text in files.items():
        here = os.path.dirname(rel)
        found = []
        for name in INCLUDE.findall(text):
            for candidate in (name, os.path.normpath(os.path.join(here, name)).replace(os.sep, "/")):
                if candidate in files:
                    found.append(candidate)
                    break
        includes[rel] = found
    return includes


def class_of(path, includes):
    """A source file belongs to the header it includes first when that header shares its folder and
    its name's start (GameControlInput.cpp belongs to GameControl.h)."""
    stem, ext = os.path.splitext(path)
    if ext == ".h":
        return stem
    base = os.path.basename(stem)
    for inc in includes.get(path, []):
        inc_stem = os.path.splitext(inc)[0]
        if os.path.dirname(inc_stem) == os.path.dirname(stem) and base.startswith(os.path.basename(inc_stem)):
            return inc_stem
        break
    return stem


def strongly_connected(nodes, edges):
    """Tarjan's components of more than one node, each sorted."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return sorted(out)


def graph(includes, key):
    edges = defaultdict(lambda: defaultdict(int))
    nodes = set()
    for path, incs in includes.items():
        a = key(path)
        nodes.add(a)
        for inc in incs:
            b = key(inc)
            nodes.add(b)
            if a != b:
                edges[a][b] += 1
    return nodes, edges


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    parser.add_argument("--dot", help="write the folder graph to this DOT file")
    parser.add_argument("--strict", action="store_true", help="fail on class cycles too")
    parser.add_argument("--quiet", action="store_true", help="print only the cycles")
    args = parser.parse_args()

    includes = read_includes(args.src)
    folders, folder_edges = graph(includes, folder_of)
    classes, class_edges = graph(includes, lambda p: class_of(p, includes))

    if not args.quiet:
        for a in sorted(folder_edges):
            for b in sorted(folder_edges[a]):
                print(f"{a} -> {b} ({folder_edges[a][b]})")
    if args.dot:
        with open(args.dot, "w", encoding="utf-8") as f:
            f.write("digraph folders {\n  rankdir=BT;\n")
            for a in sorted(folder_edges):
                for b in sorted(folder_edges[a]):
                    f.write(f'  "{a}" -> "{b}" [label="{folder_edges[a][b]}"];\n')
            f.write("}\n")

    folder_cycles = strongly_connected(folders, folder_edges)
    class_cycles = strongly_connected(classes, class_edges)
    for comp in folder_cycles:
        print("folder cycle: " + " <-> ".join(comp))
        for a in comp:
            for b in comp:
                if b in folder_edges.get(a, {}):
                    print(f"    {a} -> {b} ({folder_edges[a][b]})")
    for comp in class_cycles:
        print("class cycle: " + " <-> ".join(comp))
    print(f"{len(folders)} folders, {len(folder_cycles)} folder cycles; "
          f"{len(classes)} classes, {len(class_cycles)} class cycles")
    if folder_cycles or (args.strict and class_cycles):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

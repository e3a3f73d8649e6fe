#!/usr/bin/env python3
"""Lists the sizes of the classes and structs defined in the client's own headers.

A class's lines are the lines of its declaration plus those of the definitions outside it, in any of the client's
files, of its members and of its nested classes that have no header of their own (a widget's Form); its members
are the methods and fields written in its declaration (not those a macro such as Q_OBJECT declares). Reads the
compile commands of ./build (or --build) and prints a markdown table, largest first; with --over-lines or
--over-members only the classes over either limit (1500 lines, 60 members unless given).
"""
import argparse
import json
import os
import shlex
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

from clang import cindex
from clang.cindex import CursorKind as K

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOT_OURS = {"tests", "bench", "fuzz", "build"}
CLASSES = {K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}
METHODS = {K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION, K.FUNCTION_TEMPLATE}
MEMBERS = METHODS | {K.FIELD_DECL, K.VAR_DECL}
SCOPES = {K.NAMESPACE} | CLASSES


def ours(path):
    """The path relative to the checkout when it is one of the client's own files, else None."""
    if not path:
        return None
    rel = os.path.relpath(os.path.realpath(path), ROOT)
    return None if rel.startswith("..") or rel.split(os.sep)[0] in NOT_OURS else rel


def clang_args(entry):
    """The compile command as libclang takes it (without the compiler, output, source and -Werror) and the
    header it includes first (the precompiled one, which gcc built and so each group of alike commands here
    builds again for libclang)."""
    argv = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    args, first, skip = [], None, False
    for i, a in enumerate(argv[1:], 1):
        if skip:
            skip = False
        elif a in ("-o", "-c", "-include"):
            skip = a != "-c"
            first = argv[i + 1] if a == "-include" else first
        elif a != "-Werror" and a != entry["file"]:
            args.append(a)
    return args, first


def build_pch(job):
    directory, args, header, out = job
    os.chdir(directory)
    cindex.Index.create().parse(header, args + ["-x", "c++-header"],
                                options=cindex.TranslationUnit.PARSE_INCOMPLETE
                                | cindex.TranslationUnit.PARSE_DETAILED_PROCESSING_RECORD).save(out)


def qualified(c):
    names = []
    while c is not None and c.kind in SCOPES:
        names.append(c.spelling or "(anonymous)")
        c = c.semantic_parent
    return "::".join(reversed(names))


def span(c):
    e = c.extent
    return (ours(e.start.file.name), e.start.line, e.end.line)


def scan(job):
    """The classes one translation unit defines and the member definitions it holds, keyed by class."""
    entry, args = job
    os.chdir(entry["directory"])
    tu = cindex.Index.create(excludeDecls=True).parse(
        entry["file"], args, options=cindex.TranslationUnit.PARSE_DETAILED_PROCESSING_RECORD)
    for d in tu.diagnostics:
        if d.severity >= cindex.Diagnostic.Error:
            print(f"{entry['file']}: {d}", file=sys.stderr)
    # Declarations a macro expands to (Q_OBJECT's) are not written in the class.
    macros = {}
    for d in tu.cursor.get_children():
        if d.kind == K.MACRO_INSTANTIATION and ours(d.location.file and d.location.file.name):
            e = d.extent
            macros.setdefault(e.start.file.name, []).append(
                (e.start.line, e.start.column, e.end.line, e.end.column))
    classes, defs = {}, {}

    def from_macro(c):
        f, line, col = c.location.file.name, c.location.line, c.location.column
        return any((l0, c0) <= (line, col) <= (l1, c1) for l0, c0, l1, c1 in macros.get(f, ()))

    def own_row(c):
        """Whether the class has a row: it is defined in a header, has a name, and no macro wrote it."""
        d = c.get_definition()
        return (d is not None and d.location.file.name.endswith((".h", ".hpp")) and not d.is_anonymous()
                and not from_macro(d))

    def visit(c, inside):
        for d in c.get_children():
            if not d.location.file or not ours(d.location.file.name):
                continue
            if d.kind in CLASSES and d.is_definition():
                if own_row(d):
                    members = sum(m.kind in MEMBERS and not from_macro(m) for m in d.get_children())
                    classes[d.get_usr()] = (qualified(d), ours(d.location.file.name), span(d), members)
                record_outside(d, inside)
                visit(d, inside | {d.get_usr()})
            elif d.kind == K.NAMESPACE:
                visit(d, inside)
            elif d.kind in MEMBERS and d.is_definition():
                record_outside(d, inside)

    def record_outside(d, inside):
        # A definition counts for each enclosing class it lies outside of (Foo::Form::setUp counts for Foo),
        # up to the first class with a row of its own.
        if d.kind in CLASSES and own_row(d):
            return
        p = d.semantic_parent
        while p is not None and p.kind in CLASSES and p.get_usr() not in inside:
            defs.setdefault(p.get_usr(), set()).add(span(d))
            if own_row(p):
                break
            p = p.semantic_parent

    visit(tu.cursor, frozenset())
    return classes, defs


def census(entries):
    """(lines, members, name, header) of every class the entries' translation units define."""
    classes, defs = {}, {}
    with tempfile.TemporaryDirectory() as tmp, ProcessPoolExecutor(os.cpu_count()) as pool:
        jobs, pchs = [], {}  # one precompiled header per group of commands alike but for their -I folders
        for e in entries:
            args, first = clang_args(e)
            if first:
                key = (first, *(a for a in args if not a.startswith("-I")))
                if key not in pchs:
                    pchs[key] = (e["directory"], args, first, os.path.join(tmp, f"{len(pchs)}.pch"))
                args = args + ["-include-pch", pchs[key][3]]
            jobs.append((e, args))
        list(pool.map(build_pch, pchs.values()))
        for c, d in pool.map(scan, jobs):
            classes.update(c)
            for usr, spans in d.items():
                defs.setdefault(usr, set()).update(spans)
    # A line counts once, though definitions overlap (a template's instantiations span its own lines).
    return [(len({(f, n) for f, start, end in {decl} | defs.get(usr, set()) for n in range(start, end + 1)}),
             members, name, header) for usr, (name, header, decl, members) in classes.items()]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder (default ./build)")
    ap.add_argument("--over-lines", type=int, nargs="?", const=1500, metavar="N",
                    help="only classes over N lines (default 1500) or over the members' limit")
    ap.add_argument("--over-members", type=int, nargs="?", const=60, metavar="N",
                    help="only classes over N members (default 60) or over the lines' limit")
    opts = ap.parse_args()
    with open(os.path.join(opts.build, "compile_commands.json")) as f:
        # The client's sources, compiled one by one or in unity batches; not generated code nor tests.
        entries = [e for e in json.load(f)
                   if ours(e["file"]) or (os.sep + "Unity" + os.sep in e["file"]
                                          and ours(os.path.join(ROOT, os.path.relpath(e["file"], opts.build))))]
    rows = census(entries)
    if opts.over_lines is not None or opts.over_members is not None:
        over_lines = 1500 if opts.over_lines is None else opts.over_lines
        over_members = 60 if opts.over_members is None else opts.over_members
        rows = [r for r in rows if r[0] > over_lines or r[1] > over_members]
    print("| Class | Header | Lines | Members |\n|---|---|---:|---:|")
    for lines, members, name, header in sorted(rows, key=lambda r: (-r[0], r[2])):
        print(f"| `{name}` | {header} | {lines} | {members} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())

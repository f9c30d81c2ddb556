#!/usr/bin/env python3
"""Builds a binary string table (".TEXT") from a UTF-8 text file.

One string per line; blank lines and lines starting with '#' are skipped;
"\\n" stands for a line break and "\\\\" for a backslash. The output is, in
32-bit little-endian words: the number of strings, the end offset of every
string within the text block, then the text block itself (no terminators).

    tools/make_text_table.py tools/text_tables/MAIN_CN.txt Resources/strings/MAIN_CN.TEXT
"""
import struct
import sys


def unescape(line):
    out, i = [], 0
    while i < len(line):
        c = line[i]
        if c == "\\" and i + 1 < len(line):
            nxt = line[i + 1]
            out.append("\n" if nxt == "n" else nxt)
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_strings(path):
    strings = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            strings.append(unescape(line).encode("utf-8"))
    return strings


def build(strings):
    ends, total = [], 0
    for s in strings:
        total += len(s)
        ends.append(total)
    return struct.pack("<I", len(strings)) + b"".join(struct.pack("<I", e) for e in ends) + b"".join(strings)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_text_table.py <strings.txt> <out.TEXT>\n")
        return 2
    data = build(read_strings(argv[1]))
    with open(argv[2], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

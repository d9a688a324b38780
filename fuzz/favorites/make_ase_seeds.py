#!/usr/bin/env python3
# Writes the seed swatch files of fuzz_ase into corpus/ase/: small valid files with every color model,
# groups (closed, left open, without a name), names beyond ASCII and a block of an unknown kind.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "ase")


def name(text):
    units = text.encode("utf-16-be")
    return struct.pack(">H", len(units) // 2 + 1) + units + b"\0\0"


def block(kind, content):
    return struct.pack(">HI", kind, len(content)) + content


def entry(text, model, values, color_type=2):
    return block(0x0001, name(text) + model + struct.pack(">%df" % len(values), *values) + struct.pack(">H", color_type))


def group(text):
    return block(0xC001, name(text))


END = block(0xC002, b"")


def swatch_file(*blocks):
    return b"ASEF" + struct.pack(">HHI", 1, 0, len(blocks)) + b"".join(blocks)


seeds = {
    "rgb": swatch_file(entry("Red", b"RGB ", [1, 0, 0]), entry("Sky", b"RGB ", [0.235, 0.49, 0.824])),
    "models": swatch_file(
        entry("Cyan", b"CMYK", [1, 0, 0, 0], 1),
        entry("Lab red", b"LAB ", [0.5429, 80.8, 69.89], 0),
        entry("Lab percent", b"LAB ", [50, -20, 30]),
        entry("Gray", b"Gray", [0.5]),
    ),
    "groups": swatch_file(
        entry("Loose", b"RGB ", [0, 0, 0]),
        group("Blues"),
        entry("Navy", b"RGB ", [0, 0, 0.5]),
        END,
        group(""),
        entry("Unnamed group", b"Gray", [1]),
        group("Open"),
        entry("In open group", b"RGB ", [0.2, 0.4, 0.6]),
    ),
    "names": swatch_file(
        group("Grün ☁"),
        entry("Noten \U0001D11E", b"RGB ", [0.1, 0.2, 0.3]),
        END,
        entry("", b"RGB ", [1, 1, 1]),
        block(0x4242, b"other program"),
        entry("x" * 300, b"Gray", [0.25]),
    ),
}

os.makedirs(here, exist_ok=True)
for file_name, data in seeds.items():
    with open(os.path.join(here, file_name + ".ase"), "wb") as out:
        out.write(data)

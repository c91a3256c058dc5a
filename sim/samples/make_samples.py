"""Writes an overlay form and three colour profiles into a folder, each with only the parts that the driver reads."""
import pathlib
import struct
import sys


def laid_out(size, fields):
    data = bytearray(size)
    for offset, value in fields.items():
        data[offset:offset + len(value)] = value
    return bytes(data)


def form(name, comment):
    a4, colour, dots_per_inch = 9, 1, 600
    return laid_out(387, {8: b"Vemra", 61: b"F", 62: bytes([colour]), 64: struct.pack("<H", a4),
                          71: struct.pack("<H", dots_per_inch), 111: name, 175: comment})


def profile(device_class, description):
    text = b"desc" + struct.pack(">II", 0, len(description) + 1) + description + b"\0"
    tags = struct.pack(">I4sII", 1, b"desc", 144, len(text))
    return laid_out(128, {0: struct.pack(">I", 144 + len(text)), 12: device_class, 36: b"acsp"}) + tags + text


folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
(folder / "Letterhead.vfm").write_bytes(form(b"Letterhead", b"Head office"))
(folder / "MONITOR.ICM").write_bytes(profile(b"mntr", b"Sample monitor"))
(folder / "PRINTER.ICC").write_bytes(profile(b"prtr", b"Sample printer"))
(folder / "SCANNER.ICC").write_bytes(profile(b"scnr", b"Sample scanner"))

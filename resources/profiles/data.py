"""The built-in profiles, each as a profile file.

The driver reads their packed DEVMODE over the printer's factory defaults, so it holds only the fields that make the
profile; name, comment and icon come from the driver's table. The ids are those of src/core/devmode/block_table.cpp.
"""
import struct

JOB, LAYOUT, WATERMARK = 1, 10, 15
BLOCKS = (JOB, LAYOUT, 11, 20, 13, 14, WATERMARK, 16, 17, 18, 19)
RECORD, END = 100, 0
BYTE, SHORT, FLAG_WORD = (2, "B"), (1, "h"), (3, "I")

# A field is the ids of the records that hold it, its own id, and its type.
PRINT_FLAGS = ((JOB, 3), FLAG_WORD)
PAGE_LAYOUT = ((JOB, 5), BYTE)
OUTPUT_PAPER = ((JOB, 7, 2), SHORT)
PAGES_PER_SIDE = ((LAYOUT, 5), BYTE)
WATERMARK_FLAGS = ((WATERMARK, 1), FLAG_WORD)
WATERMARK_ANGLE = ((WATERMARK, 7), SHORT)

TWO_SIDED, OUTPUT_SIZE_DIFFERS = 0x1, 0x2
SEVERAL_PAGES, TWO_PAGES = 3, 0
LETTER, A4 = 1, 9
WATERMARK_ON, WATERMARK_DEFINED, TRANSPARENT, RISING = 0x1, 0x2, 0x10, 0x80
ENGLISH_US, ENGLISH_UK, JAPANESE = 0x409, 0x809, 0x411


def stream(values, inside=()):
    """The tags and the data of the fields of one record, or of all blocks."""
    tags, data = b"", b""
    paths = {path: (kind, value) for (path, kind), value in values.items() if path[:len(inside)] == inside}
    for field in sorted({path[len(inside)] for path in paths}) if inside else BLOCKS:
        if (path := (*inside, field)) in paths:
            (code, form), value = paths[path]
            tags, data = tags + bytes([field, code]), data + struct.pack("<" + form, value)
        else:
            inner_tags, inner_data = stream(values, path)
            tags, data = tags + bytes([field, RECORD]) + inner_tags, data + inner_data
    return tags + bytes([END]), data


def packed_devmode(values, language):
    public_size, full_size, spec_version, driver_version, dm_duplex = 220, 13012, 0x401, 5190, 0x1000
    private_version, packed_form, wide_form, postscript = 0x603, 1, 2, 0x2000
    tags, data = stream(values)
    private = struct.pack("<8sI4xIH2xIh2xHH68xH2xIH4x", b"Vemra", full_size - public_size, 256, packed_form,
                          private_version, len(data), postscript, language, wide_form, (1 << len(BLOCKS)) - 1, len(tags))
    private += tags + data
    private += bytes(-len(private) % 4)
    duplex = 2 if values[PRINT_FLAGS] & TWO_SIDED else 1
    public = struct.pack("<64xHHHHI18xh", spec_version, driver_version, public_size, len(private), dm_duplex, duplex)
    return public.ljust(public_size, b"\0") + private


def preset(name, values, language):
    record_header_size, built_in = 584, 1
    devmode = packed_devmode(values, language)
    header = struct.pack("<32sHH", b"VEMRA PROFILE SYSTEM for 2000", 1, 1)
    record = struct.pack("<H578xH2x", record_header_size + len(devmode), built_in)
    return f"IDR_PRESET_{name}", "RT_PRESET_PROFILE", header + record + devmode


ONE_SIDED = {PRINT_FLAGS: 0}
TWO_UP = {**ONE_SIDED, PAGE_LAYOUT: SEVERAL_PAGES, PAGES_PER_SIDE: TWO_PAGES}
EVERYWHERE = {
    "DEFAULT": ONE_SIDED,  # the driver makes it two-sided where that is the custom
    "TWO_UP": TWO_UP,
    "TWO_UP_DUPLEX": {**TWO_UP, PRINT_FLAGS: TWO_SIDED},
    "CONFIDENTIAL": {**ONE_SIDED, WATERMARK_FLAGS: WATERMARK_ON | WATERMARK_DEFINED | TRANSPARENT | RISING,
                     WATERMARK_ANGLE: 450},
}

RESOURCES = [
    *(preset(region + name, values, language) for name, values in EVERYWHERE.items()
      for region, language in (("", JAPANESE), ("INTL_", ENGLISH_UK), ("US_", ENGLISH_US))),
    preset("FIT_A4", {PRINT_FLAGS: OUTPUT_SIZE_DIFFERS, OUTPUT_PAPER: A4}, JAPANESE),
    preset("FIT_LETTER", {PRINT_FLAGS: OUTPUT_SIZE_DIFFERS, OUTPUT_PAPER: LETTER}, ENGLISH_US),
]

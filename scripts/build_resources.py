#!/usr/bin/python3
"""Compiles resources/ into one .res file: checks the ids, draws the pictures and runs the resource compiler."""
import concurrent.futures
import hashlib
import importlib
import io
import pathlib
import re
import struct
import subprocess
import sys

from PIL import Image

TOP = pathlib.Path(__file__).resolve().parent.parent
RESOURCES = TOP / "resources"
sys.path.insert(0, str(TOP))

from resources.common import drawing  # noqa: E402

UNIQUE_PREFIXES = ("IDS", "IDD", "IDM", "IDI", "IDB", "IDCUR", "IDR")
DEFINE = re.compile(r"#define\s+(ID[A-Z]*_\w+)\s+(0x[0-9a-fA-F]+|\d+)\b")
RESOURCE_TYPES = {"IDB": 2, "IDM": 4, "IDD": 5, "IDS": 6, "IDCUR": 12, "IDI": 14}
ICON_SCALES = (1, 1.5, 2)
GREYED_FILTER = ('<filter id="greyed" color-interpolation-filters="sRGB"><feColorMatrix values="'
                 + ".13 .26 .06 0 .52 " * 3 + '0 0 0 1 0"/></filter>')
# Pictures are drawn again when the way of drawing them changes.
RECIPE = pathlib.Path(__file__).read_bytes()


def id_faults(headers):
    names, numbers = {}, {}
    for header in headers:
        for line_number, line in enumerate(header.read_text().splitlines(), 1):
            if not (define := DEFINE.match(line)):
                continue
            name, number, place = define[1], int(define[2], 0), f"{header.relative_to(TOP)}:{line_number}"
            if names.setdefault(name, place) != place:
                yield f"{place}: {name} is already defined at {names[name]}"
            prefix = name.split("_")[0]
            if prefix in UNIQUE_PREFIXES and (other := numbers.setdefault((prefix, number), name)) != name:
                yield f"{place}: {name} has the number {number} of {other} ({names[other]})"


def render(picture, scale=1):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {picture.width} {picture.height}" '
           f'width="{round(picture.width * scale)}" height="{round(picture.height * scale)}">'
           f"<defs>{GREYED_FILTER}</defs>{picture.drawing}</svg>")
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{picture.name}: {result.stderr.decode()}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def outside(image):
    """White where less than half of a pixel is covered."""
    return image.getchannel("A").point(lambda alpha: 255 if alpha < 128 else 0).convert("1")


def icon_file(picture, images):
    """An .ico or .cur file of 32-bit images."""
    is_cursor = picture.kind == "CURSOR"
    directory, data = struct.pack("<HHH", 0, 2 if is_cursor else 1, len(images)), b""
    for image in images:
        width, height = image.size
        mask_stride = (width + 31) // 32 * 4
        entry = (struct.pack("<IiiHH24x", 40, width, 2 * height, 1, 32) + image.tobytes("raw", "BGRA", 0, -1)
                 + outside(image).tobytes("raw", "1", mask_stride, -1))
        directory += struct.pack("<BBxxHHII", width % 256, height % 256, *(picture.hot_spot if is_cursor else (1, 32)),
                                 len(entry), 6 + 16 * len(images) + len(data))
        data += entry
    return directory + data


def flatten(picture, image):
    if picture.is_mask:
        return outside(image)
    keyed = picture.background == drawing.KEY
    flat = Image.alpha_composite(Image.new("RGBA", image.size, drawing.PAPER if keyed else picture.background), image)
    flat = flat.convert("RGB")
    if picture.depth == 1:
        return flat.convert("1", dither=Image.Dither.NONE)
    if picture.depth == 8:
        # The last entry is kept for the key, which must stay exact.
        flat = flat.quantize(255, dither=Image.Dither.NONE)
        flat.putpalette((flat.getpalette() + [0] * 765)[:765] + [255, 0, 255])
    if keyed:
        flat.paste(255 if picture.depth == 8 else drawing.KEY, mask=outside(image))
    return flat


def bitmap_file(image):
    buffer = io.BytesIO()
    image.save(buffer, "BMP")
    data = bytearray(buffer.getvalue())
    if image.mode == "1":
        # A bitmap loads as monochrome, and so works as a mask, only when the reserved byte of its white is 0.
        data[14 + 40 + 7] = 0
    return data


def draw(picture, folder):
    """Answers the picture's file, which is drawn only when its source has changed."""
    digest = hashlib.sha256(RECIPE + repr(picture).encode()).hexdigest()[:12]
    path = folder / "cache" / f"{picture.name}-{digest}"
    if not path.exists():
        image = render(picture)
        if picture.kind == "BITMAP":
            image = flatten(picture, image)
            path.write_bytes(bitmap_file(image))
        else:
            scales = [s for s in ICON_SCALES[1:] if picture.kind == "ICON" and max(image.size) * s <= 256]
            path.write_bytes(icon_file(picture, [image] + [render(picture, scale) for scale in scales]))
        image.save(folder / f"{picture.name}.png")
    return path


def load(source):
    return importlib.import_module(".".join(source.relative_to(TOP).with_suffix("").parts))


def compile_data(folder, name, kind, content):
    """Answers the resource's line of the script."""
    path = folder / f"{name}.bin"
    path.write_bytes(content)
    return f'{name} {kind} "{path}"'


def main(output):
    headers = sorted(RESOURCES.rglob("*.h"))
    if faults := list(id_faults(headers)):
        sys.exit("\n".join(faults))

    for source in sorted(RESOURCES.rglob("*pictures.py")):
        load(source)
    folder = output.parent / "pictures"
    (folder / "cache").mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor() as pool:
        files = list(pool.map(lambda picture: draw(picture, folder), drawing.PICTURES))

    data = [compile_data(folder.parent, *resource) for source in sorted(RESOURCES.rglob("data.py"))
            for resource in load(source).RESOURCES]

    # One script, because strings are stored in blocks of 16 that several areas may share.
    script = output.with_suffix(".rc")
    script.write_text("\n".join([
        "#include <winresrc.h>",
        "#define IDC_STATIC (-1)",
        *(f'#include "{path}"' for path in headers),
        "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US",
        *(f'#include "{path}"' for path in sorted(RESOURCES.rglob("*.rc"))),
        *(f'{picture.name} {picture.kind} "{path}"' for picture, path in zip(drawing.PICTURES, files)),
        *data,
        ""]))
    result = subprocess.run(["x86_64-w64-mingw32-windres", "--codepage=65001", "-I", TOP, "-O", "res", script, output],
                            stderr=subprocess.PIPE, text=True)
    # The compiler only warns of a resource that is defined twice.
    faults = result.stderr.splitlines() if result.returncode != 0 or result.stderr else list(resource_faults(output, headers))
    if faults or result.returncode != 0:
        output.unlink(missing_ok=True)
        sys.exit("\n".join(faults))


def compiled_resources(output):
    """Yields the type, the name and the content of each resource. A name that is a text is a str."""
    data, position = output.read_bytes(), 0
    while position < len(data):
        size, header_size, type_mark, kind, name_mark, name = struct.unpack_from("<IIHHHH", data, position)
        if name_mark != 0xFFFF:
            name = data[position + 12:position + header_size].decode("utf-16-le", "replace").split("\0")[0]
        if type_mark == 0xFFFF:
            yield kind, name, data[position + header_size:position + header_size + size]
        position += header_size + (size + 3) // 4 * 4


def string_ids(block, content):
    """The strings that are not empty in a block of 16."""
    position = 0
    for index in range(16):
        (length,) = struct.unpack_from("<H", content, position)
        position += 2 + 2 * length
        if length:
            yield (block - 1) * 16 + index


def resource_faults(output, headers):
    present = set()
    for kind, name, content in compiled_resources(output):
        if isinstance(name, str):
            # A misspelt id compiles, as a resource named by that text.
            yield f"{name} is not defined in an ids.h"
        elif kind == RESOURCE_TYPES["IDS"]:
            present.update((kind, number) for number in string_ids(name, content))
        else:
            present.add((kind, name))

    # The code asks for resources by these names, and would get nothing.
    for header in headers:
        for prefix, name, number in re.findall(r"^#define (ID[A-Z]+)(_\w+) (\d+)", header.read_text(), re.M):
            if prefix in RESOURCE_TYPES and (RESOURCE_TYPES[prefix], int(number)) not in present:
                yield f"{prefix}{name} ({header.relative_to(TOP)}) has no resource"


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]).resolve())

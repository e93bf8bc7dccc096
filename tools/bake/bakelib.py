"""Shared helpers of the content bakers: running tools, writing files, SVG and PNG handling.

Standard library only. Every baker writes its outputs through a temporary file and renames it,
so an interrupted bake never leaves a half-written asset that looks up to date.
"""

import os
import struct
import subprocess
import sys
import zlib
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"

# The one cel filter of the house style: ink line, shade on the lower left, rim light on the upper right.
# Sized for a 200-unit figure; its numbers are in the user units of the element it is applied to.
CEL_FILTER = """<filter xmlns="http://www.w3.org/2000/svg" id="cel" x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.7"/>
  <feComponentTransfer result="fat"><feFuncA type="linear" slope="16" intercept="-0.9"/></feComponentTransfer>
  <feFlood flood-color="#1b1226"/><feComposite in2="fat" operator="in" result="ink"/>
  <feOffset in="SourceAlpha" dx="7" dy="-5" result="lit"/><feComposite in="SourceAlpha" in2="lit" operator="out" result="dark"/>
  <feFlood flood-color="#2a1550" flood-opacity=".34"/><feComposite in2="dark" operator="in" result="shade"/>
  <feOffset in="SourceAlpha" dx="-2.4" dy="2" result="inner"/><feComposite in="SourceAlpha" in2="inner" operator="out" result="edge"/>
  <feFlood flood-color="#ffe2a8" flood-opacity=".55"/><feComposite in2="edge" operator="in" result="rim"/>
  <feMerge><feMergeNode in="ink"/><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="rim"/></feMerge>
</filter>"""

CEL_ID = "cel"


class BakeError(Exception):
    """A fault in a source or a tool run; the message names the file."""


def main_guard(run, argv=None):
    """Runs a baker's main function and turns a BakeError into one line on stderr and exit code 1."""
    try:
        run(sys.argv[1:] if argv is None else argv)
    except BakeError as error:
        print(f"bake: {error}", file=sys.stderr)
        sys.exit(1)


def run_tool(command, what):
    """Runs an external tool with an argument list (never through a shell) and returns its output."""
    try:
        done = subprocess.run(command, capture_output=True, text=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{what}: {command[0]} is not installed") from error
    if done.returncode != 0:
        detail = (done.stderr or done.stdout).strip()
        raise BakeError(f"{what}: {os.path.basename(command[0])} failed ({done.returncode}): {detail}")
    return done.stdout + done.stderr


def run_tool_bytes(command, what):
    """Runs an external tool and returns its standard output as bytes."""
    try:
        done = subprocess.run(command, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{what}: {command[0]} is not installed") from error
    if done.returncode != 0:
        detail = done.stderr.decode("utf-8", "replace").strip()
        raise BakeError(f"{what}: {os.path.basename(command[0])} failed ({done.returncode}): {detail}")
    return done.stdout


def make_dirs_for(path):
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)


def write_atomic(path, data):
    """Writes bytes or text to path through a temporary file in the same folder."""
    make_dirs_for(path)
    temporary = f"{path}.part"
    mode = "wb" if isinstance(data, (bytes, bytearray)) else "w"
    with open(temporary, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as out:
        out.write(data)
    os.replace(temporary, path)


def lua_string(text):
    """Quotes text as a Lua string literal."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def lua_number(value):
    """Formats a number for Lua: integers stay integers, others get at most three decimals."""
    if isinstance(value, int):
        return str(value)
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


# --- SVG -------------------------------------------------------------------------------------------

ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)


def svg_tag(name):
    return f"{{{SVG_NS}}}{name}"


def local_name(tag):
    return tag.rsplit("}", 1)[-1] if isinstance(tag, str) else ""


def load_svg(path):
    """Parses an SVG file and returns its tree; the root must be an <svg> element."""
    try:
        tree = ET.parse(path)
    except (OSError, ET.ParseError) as error:
        raise BakeError(f"{path}: {error}") from error
    if tree.getroot().tag != svg_tag("svg"):
        raise BakeError(f"{path}: the root element is not an SVG <svg> element")
    return tree


def parse_numbers(text, count, where):
    """Parses count numbers separated by spaces or commas."""
    parts = text.replace(",", " ").split()
    try:
        values = [float(part) for part in parts]
    except ValueError as error:
        raise BakeError(f"{where}: expected {count} numbers, got '{text}'") from error
    if len(values) != count:
        raise BakeError(f"{where}: expected {count} numbers, got '{text}'")
    return values


def view_box(root, path):
    """Returns the root's viewBox as (x, y, width, height)."""
    text = root.get("viewBox")
    if text is None:
        raise BakeError(f"{path}: the <svg> element needs a viewBox")
    box = parse_numbers(text, 4, f"{path}: viewBox")
    if box[2] <= 0 or box[3] <= 0:
        raise BakeError(f"{path}: viewBox has no area")
    return tuple(box)


def cel_filter_element(region=None):
    """The cel filter as an element; region (x, y, w, h) in user units replaces the relative region."""
    element = ET.fromstring(CEL_FILTER)
    if region is not None:
        element.set("filterUnits", "userSpaceOnUse")
        for key, value in zip(("x", "y", "width", "height"), region):
            element.set(key, lua_number(float(value)))
    return element


def defines_id(root, ident):
    return any(element.get("id") == ident for element in root.iter())


def references_cel(root):
    wanted = f"url(#{CEL_ID})"
    for element in root.iter():
        if wanted in (element.get("filter") or "") or wanted in (element.get("style") or ""):
            return True
    return False


def ensure_defs(root):
    """Returns the root's first <defs>, creating one at the front if there is none."""
    for child in root:
        if child.tag == svg_tag("defs"):
            return child
    defs = ET.Element(svg_tag("defs"))
    root.insert(0, defs)
    return defs


def svg_bytes(tree):
    return ET.tostring(tree.getroot(), encoding="utf-8", xml_declaration=True)


# --- PNG -------------------------------------------------------------------------------------------

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png_rgba(path):
    """Reads an 8-bit RGBA or RGB PNG without interlacing; returns (width, height, rows of RGBA bytes)."""
    with open(path, "rb") as source:
        data = source.read()
    if not data.startswith(PNG_SIGNATURE):
        raise BakeError(f"{path}: not a PNG file")
    position = len(PNG_SIGNATURE)
    header = None
    compressed = []
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body = data[position + 8 : position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise BakeError(f"{path}: PNG has no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise BakeError(f"{path}: only 8-bit RGB or RGBA PNG without interlacing can be read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(compressed))
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1 : start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                if i >= channels:
                    line[i] = (line[i] + _paeth(line[i - channels], previous[i], previous[i - channels])) & 0xFF
                else:
                    line[i] = (line[i] + previous[i]) & 0xFF
        elif kind != 0:
            raise BakeError(f"{path}: unknown PNG row filter {kind}")
        rows.append(line)
        previous = line
    if channels == 3:
        rows = [bytearray(b"".join(bytes(row[i : i + 3]) + b"\xff" for i in range(0, stride, 3))) for row in rows]
    return width, height, rows


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png_bytes_rgba(width, height, rows):
    """Encodes rows of RGBA bytes as a PNG; each row uses the Sub filter, which suits flat art."""
    encoded = bytearray()
    for row in rows:
        encoded.append(1)
        line = bytearray(row)
        for i in range(len(line) - 1, 3, -1):
            line[i] = (line[i] - line[i - 4]) & 0xFF
        encoded += line
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return PNG_SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(encoded), 9)) + _chunk(b"IEND", b"")


def png_size(path):
    """Returns (width, height) from a PNG header."""
    with open(path, "rb") as source:
        head = source.read(24)
    if not head.startswith(PNG_SIGNATURE):
        raise BakeError(f"{path}: not a PNG file")
    return struct.unpack(">II", head[16:24])

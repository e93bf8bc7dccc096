#!/usr/bin/env python3
"""Bakes a cut-out figure: one SVG whose top-level groups are its pieces.

Each top-level <g id="..."> is a piece. It carries data-pivot="x y" (its joint, in the figure's
user units) and may carry data-order="n" (draw order, back to front; document order by default).
The root <svg> may carry data-origin="x y", the figure's own origin (default: bottom centre of the
viewBox, where a standing figure's feet are).

Every piece is drawn alone with the house cel filter, cropped tightly to what it paints (the ink
line included) plus a small margin, and written to ASSETS/figures/NAME/PIECE.png. The manifest
ASSETS/figures/NAME.figure.lua lists the pieces; docs/content-pipeline.md describes it.

    figure.py --name NAME --scale PIXELS_PER_UNIT --assets ASSETS --work DIR SOURCE.svg
"""

import argparse
import copy
import math
import os
import re

import bakelib

PIECE_ID = re.compile(r"^[a-z0-9_]+$")
NON_PIECES = {"defs", "style", "title", "desc", "metadata"}
CROP_MARGIN_PX = 2  # transparent border kept around a piece so that smooth scaling does not cut its edge


class Piece:
    def __init__(self, element, ident, pivot, order, position):
        self.element = element
        self.ident = ident
        self.pivot = pivot  # (x, y) in figure units
        self.order = order
        self.position = position  # index in the document


def find_pieces(root, source):
    """Returns the pieces of a figure in draw order, checking every top-level element."""
    pieces = []
    for child in root:
        name = bakelib.local_name(child.tag)
        if not child.tag.startswith("{" + bakelib.SVG_NS + "}"):
            continue  # editor data in another namespace
        if name in NON_PIECES:
            continue
        if name != "g":
            raise bakelib.BakeError(f"{source}: top-level <{name}> is not a piece; put it inside a <g id> with a data-pivot")
        ident = child.get("id")
        if not ident:
            raise bakelib.BakeError(f"{source}: a top-level <g> has no id; every top-level group is a piece")
        if not PIECE_ID.match(ident):
            raise bakelib.BakeError(f"{source}: piece id '{ident}' must be lower-case letters, digits and '_'")
        pivot_text = child.get("data-pivot")
        if pivot_text is None:
            raise bakelib.BakeError(f"{source}: piece '{ident}' has no data-pivot")
        pivot = bakelib.parse_numbers(pivot_text, 2, f"{source}: piece '{ident}' data-pivot")
        order_text = child.get("data-order")
        if order_text is None:
            order = len(pieces)
        else:
            try:
                order = int(order_text)
            except ValueError as error:
                raise bakelib.BakeError(f"{source}: piece '{ident}' data-order '{order_text}' is not an integer") from error
        pieces.append(Piece(child, ident, tuple(pivot), order, len(pieces)))
    if not pieces:
        raise bakelib.BakeError(f"{source}: a figure needs at least one top-level <g id> piece")
    seen = set()
    for piece in pieces:
        if piece.ident in seen:
            raise bakelib.BakeError(f"{source}: piece id '{piece.ident}' appears twice")
        seen.add(piece.ident)
    return sorted(pieces, key=lambda piece: (piece.order, piece.position))


def render_area(box, scale):
    """The area drawn for each piece: the viewBox with a wide border, sized to whole pixels."""
    x, y, width, height = box
    margin = 0.25 * max(width, height)
    pixels_wide = math.ceil((width + 2 * margin) * scale)
    pixels_high = math.ceil((height + 2 * margin) * scale)
    return (x - margin, y - margin, pixels_wide / scale, pixels_high / scale), pixels_wide, pixels_high


def piece_document(tree, piece, area, pixels_wide, pixels_high):
    """A copy of the figure holding only this piece, wrapped in the cel filter."""
    document = copy.deepcopy(tree)
    root = document.getroot()
    for child in list(root):
        if child.tag == bakelib.svg_tag("g") and child.get("id") != piece.ident:
            root.remove(child)
    for child in list(root):
        if child.tag == bakelib.svg_tag("g") and child.get("id") == piece.ident:
            index = list(root).index(child)
            root.remove(child)
            wrapper = bakelib.ET.Element(bakelib.svg_tag("g"), {"filter": f"url(#{bakelib.CEL_ID})"})
            wrapper.append(child)
            root.insert(index, wrapper)
    # The filter region covers the whole drawing, so thin pieces keep their full ink line.
    bakelib.ensure_defs(root).append(bakelib.cel_filter_element(area))
    root.set("viewBox", " ".join(bakelib.lua_number(value) for value in area))
    root.set("width", str(pixels_wide))
    root.set("height", str(pixels_high))
    root.set("preserveAspectRatio", "xMinYMin meet")
    return document


def painted_box(width, height, rows):
    """Bounding box (left, top, right, bottom), exclusive, of the pixels with any alpha; None if empty."""
    left, top, right, bottom = width, height, -1, -1
    for y, row in enumerate(rows):
        alpha = row[3::4]
        if not any(alpha):
            continue
        first = next(i for i, value in enumerate(alpha) if value)
        last = len(alpha) - 1 - next(i for i, value in enumerate(reversed(alpha)) if value)
        left, right = min(left, first), max(right, last)
        top = min(top, y)
        bottom = y
    if right < 0:
        return None
    return left, top, right + 1, bottom + 1


def bake_figure(source, name, scale, assets_dir, work_dir):
    if scale <= 0:
        raise bakelib.BakeError(f"{source}: scale must be positive")
    tree = bakelib.load_svg(source)
    root = tree.getroot()
    box = bakelib.view_box(root, source)
    if bakelib.defines_id(root, bakelib.CEL_ID):
        raise bakelib.BakeError(f"{source}: a figure must not define its own #{bakelib.CEL_ID}; the baker adds it")
    origin_text = root.get("data-origin")
    if origin_text is None:
        origin = (box[0] + box[2] / 2, box[1] + box[3])
    else:
        origin = tuple(bakelib.parse_numbers(origin_text, 2, f"{source}: data-origin"))
    pieces = find_pieces(root, source)
    area, pixels_wide, pixels_high = render_area(box, scale)

    image_dir = os.path.join(assets_dir, "figures", name)
    os.makedirs(image_dir, exist_ok=True)
    os.makedirs(work_dir, exist_ok=True)
    entries = []
    for piece in pieces:
        where = f"{source}: piece '{piece.ident}'"
        document = piece_document(tree, piece, area, pixels_wide, pixels_high)
        svg_path = os.path.join(work_dir, piece.ident + ".svg")
        png_path = os.path.join(work_dir, piece.ident + ".png")
        bakelib.write_atomic(svg_path, bakelib.svg_bytes(document))
        bakelib.run_tool(["rsvg-convert", "--format", "png", "--output", png_path, svg_path], where)
        width, height, rows = bakelib.read_png_rgba(png_path)
        if (width, height) != (pixels_wide, pixels_high):
            raise bakelib.BakeError(f"{where}: rendered {width}x{height} instead of {pixels_wide}x{pixels_high}")
        painted = painted_box(width, height, rows)
        if painted is None:
            raise bakelib.BakeError(f"{where}: paints nothing")
        left, top, right, bottom = painted
        if left == 0 or top == 0 or right == width or bottom == height:
            raise bakelib.BakeError(f"{where}: reaches far outside the viewBox and would be cut; enlarge the viewBox")
        left, top = max(0, left - CROP_MARGIN_PX), max(0, top - CROP_MARGIN_PX)
        right, bottom = min(width, right + CROP_MARGIN_PX), min(height, bottom + CROP_MARGIN_PX)
        cropped = [bytes(row[left * 4 : right * 4]) for row in rows[top:bottom]]
        bakelib.write_atomic(
            os.path.join(image_dir, piece.ident + ".png"), bakelib.png_bytes_rgba(right - left, bottom - top, cropped)
        )
        pivot_px = ((piece.pivot[0] - area[0]) * scale - left, (piece.pivot[1] - area[1]) * scale - top)
        offset = (piece.pivot[0] - origin[0], piece.pivot[1] - origin[1])
        entries.append((piece, right - left, bottom - top, pivot_px, offset))

    wanted = {piece.ident + ".png" for piece in pieces}
    for stale in os.listdir(image_dir):
        if stale.endswith(".png") and stale not in wanted:
            os.remove(os.path.join(image_dir, stale))

    lines = [
        f"-- Figure {bakelib.lua_string(name)}, baked from {os.path.basename(source)}. Written by the build; do not edit.",
        "return {",
        f"  name = {bakelib.lua_string(name)},",
        f"  scale = {bakelib.lua_number(float(scale))},  -- pixels per figure unit",
        "  pieces = {  -- in draw order, back to front",
    ]
    for piece, width, height, pivot_px, offset in entries:
        image = f"figures/{name}/{piece.ident}.png"
        fields = [
            f"name = {bakelib.lua_string(piece.ident)}",
            f"image = {bakelib.lua_string(image)}",
            f"size = {{{width}, {height}}}",
            f"pivot = {{{bakelib.lua_number(pivot_px[0])}, {bakelib.lua_number(pivot_px[1])}}}",
            f"offset = {{{bakelib.lua_number(offset[0])}, {bakelib.lua_number(offset[1])}}}",
            f"order = {piece.order}",
        ]
        lines.append("    { " + ", ".join(fields) + " },")
    lines += ["  },", "}", ""]
    bakelib.write_atomic(os.path.join(assets_dir, "figures", name + ".figure.lua"), "\n".join(lines))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--name", required=True, help="asset name; the pieces go to figures/NAME/")
    parser.add_argument("--scale", type=float, required=True, help="pixels per figure unit")
    parser.add_argument("--assets", required=True, help="the assets folder of the build")
    parser.add_argument("--work", required=True, help="folder for intermediate files")
    parser.add_argument("source")
    args = parser.parse_args(argv)
    bake_figure(args.source, args.name, args.scale, args.assets, args.work)


if __name__ == "__main__":
    bakelib.main_guard(main)

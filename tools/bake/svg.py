#!/usr/bin/env python3
"""Bakes a plain picture (background, parallax layer, UI art) from SVG to PNG at a given width.

The height follows the viewBox's aspect. A picture that uses filter="url(#cel)" without defining
#cel gets the house cel filter put into its <defs>, so every picture shares the one filter.

    svg.py --width PIXELS --work DIR SOURCE.svg OUTPUT.png
"""

import argparse
import os

import bakelib


def bake_picture(source, output, width, work_dir):
    if width <= 0:
        raise bakelib.BakeError(f"{source}: width must be positive")
    tree = bakelib.load_svg(source)
    root = tree.getroot()
    bakelib.view_box(root, source)
    render_source = source
    if bakelib.references_cel(root) and not bakelib.defines_id(root, bakelib.CEL_ID):
        bakelib.ensure_defs(root).append(bakelib.cel_filter_element())
        render_source = os.path.join(work_dir, os.path.basename(output) + ".svg")
        bakelib.write_atomic(render_source, bakelib.svg_bytes(tree))
    temporary = output + ".part.png"
    bakelib.make_dirs_for(output)
    bakelib.run_tool(
        ["rsvg-convert", "--format", "png", "--width", str(width), "--keep-aspect-ratio", "--output", temporary, render_source],
        source,
    )
    got_width, _ = bakelib.png_size(temporary)
    if got_width != width:
        raise bakelib.BakeError(f"{source}: rendered {got_width} px wide instead of {width}")
    os.replace(temporary, output)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--width", type=int, required=True, help="width of the PNG in pixels")
    parser.add_argument("--work", required=True, help="folder for intermediate files")
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args(argv)
    os.makedirs(args.work, exist_ok=True)
    bake_picture(args.source, args.output, args.width, args.work)


if __name__ == "__main__":
    bakelib.main_guard(main)

#!/usr/bin/env python3
"""Draws the relative resolution R_jj / Rc_jj of two sequences on one line, one above the other, as a
PNG for the manual (numpy and ImageMagick's convert):
    python3 bench/resolution_picture.py N first.txt "first title" second.txt "second title" out.png
"""
import subprocess
import sys

import numpy as np

from armr_check import comprehensive_rows, mesh, pair_integrals, read_quadripoles, resolution_diagonal, rows_of

SCALE = 24  # pixels per metre


def colour(value):
    """White (0) through yellow to dark red (1)."""
    v = min(max(value, 0.0), 1.0)
    stops = np.array([[255, 255, 255], [255, 230, 120], [240, 120, 40], [150, 20, 20]], dtype=float)
    position = v * (len(stops) - 1)
    i = min(int(position), len(stops) - 2)
    t = position - i
    return (1 - t) * stops[i] + t * stops[i + 1]


def section(n, relative):
    columns, rows = mesh(n)
    width = int((n - 1) * SCALE)
    height = int(rows[-1] * SCALE) + 1
    image = np.zeros((height, width, 3))
    ncol, nrow = len(columns) - 1, len(rows) - 1
    for c in range(ncol):
        for r in range(nrow):
            x0, x1 = int(columns[c] * SCALE), int(columns[c + 1] * SCALE)
            z0, z1 = int(rows[r] * SCALE), int(rows[r + 1] * SCALE)
            image[z0:z1 + 1, x0:x1] = colour(relative[c * nrow + r])
    return image


def main():
    n = int(sys.argv[1])
    integrals = pair_integrals(n)
    gc = comprehensive_rows(integrals, n)
    lam = 1e-3 * np.mean(np.sum(gc ** 2, axis=0))
    rc = resolution_diagonal(gc, lam)
    parts = []
    labels = []
    for path, title in ((sys.argv[2], sys.argv[3]), (sys.argv[4], sys.argv[5])):
        quads = read_quadripoles(path)
        relative = resolution_diagonal(rows_of(integrals, quads), lam) / rc
        parts.append(section(n, relative))
        labels.append(f"{title}: ARMR {np.mean(relative):.3f}")
    gap = np.full((40, parts[0].shape[1], 3), 255.0)
    image = np.concatenate([gap, parts[0], gap, parts[1]], axis=0).astype(np.uint8)
    ppm = sys.argv[6] + ".ppm"
    with open(ppm, "wb") as out:
        out.write(f"P6 {image.shape[1]} {image.shape[0]} 255\n".encode())
        out.write(image.tobytes())
    top = 28
    second = 40 + parts[0].shape[0] + 28
    subprocess.run(["convert", ppm, "-bordercolor", "white", "-border", "12", "-font", "DejaVu-Sans", "-pointsize", "16",
                    "-annotate", f"+14+{top}", labels[0], "-annotate", f"+14+{second}", labels[1], sys.argv[6]],
                   check=True)


if __name__ == "__main__":
    main()

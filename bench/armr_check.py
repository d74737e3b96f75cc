#!/usr/bin/env python3
"""Independent check of the average relative model resolution (ARMR) that varanel-cli reports.

Reads the quadripoles of a sequence file written by varanel-cli for a line of N electrodes at unit
spacing (electrode k at node k - 1) and computes the ARMR with numpy alone:
    python3 bench/armr_check.py N sequence.txt
"""
import itertools
import sys

import numpy as np


def mesh(n):
    columns = np.arange(0.0, n - 1 + 1e-9, 0.5)
    rows = [0.0]
    thickness = 0.25
    while rows[-1] < (n - 1) / 5.0:
        rows.append(rows[-1] + thickness)
        thickness *= 1.1
    return columns, np.array(rows)


def pair_integrals(n):
    """I[cell, c, p]: the integral over the cell of grad(1/r_c).grad(1/r_p)-type kernel / (4 pi^2)."""
    columns, rows = mesh(n)
    g3, w3 = np.polynomial.legendre.leggauss(3)
    g48, w48 = np.polynomial.legendre.leggauss(48)
    t = (g48 + 1.0) * np.pi / 4.0
    wt = w48 * np.pi / 4.0
    y = np.tan(t)
    wy = 2.0 * wt / np.cos(t) ** 2
    x0, x1 = columns[:-1], columns[1:]
    z0, z1 = rows[:-1], rows[1:]
    # Points of every cell: column-major cells (rows of one column contiguous).
    xs = (x0[:, None] + x1[:, None]) / 2 + (x1 - x0)[:, None] / 2 * g3[None, :]  # (cols, 3)
    wx = (x1 - x0)[:, None] / 2 * w3[None, :]
    zs = (z0[:, None] + z1[:, None]) / 2 + (z1 - z0)[:, None] / 2 * g3[None, :]  # (rows, 3)
    wz = (z1 - z0)[:, None] / 2 * w3[None, :]
    ncol, nrow = len(x0), len(z0)
    X = np.broadcast_to(xs[:, None, :, None, None], (ncol, nrow, 3, 3, 48))
    Z = np.broadcast_to(zs[None, :, None, :, None], (ncol, nrow, 3, 3, 48))
    Y = np.broadcast_to(y[None, None, None, None, :], (ncol, nrow, 3, 3, 48))
    W = wx[:, None, :, None, None] * wz[None, :, None, :, None] * wy[None, None, None, None, :]
    X = X.reshape(ncol * nrow, -1)
    S = (Y ** 2 + Z ** 2).reshape(ncol * nrow, -1)
    W = np.broadcast_to(W, (ncol, nrow, 3, 3, 48)).reshape(ncol * nrow, -1) / (4 * np.pi ** 2)
    e = np.arange(n, dtype=float)
    dx = X[:, :, None] - e[None, None, :]
    inv3 = (dx ** 2 + S[:, :, None]) ** -1.5
    a = dx * inv3
    return np.einsum("kq,kqc,kqp->kcp", W, a, a) + np.einsum("kq,kqc,kqp->kcp", W * S, inv3, inv3)


def rows_of(integrals, quads):
    quads = np.asarray(quads)
    a, b, m, nn = quads.T

    def inv(u, v):
        return 1.0 / np.abs(u - v)

    k = 2 * np.pi / (inv(a, m) - inv(b, m) - inv(a, nn) + inv(b, nn))
    g = integrals[:, a, m] - integrals[:, a, nn] - integrals[:, b, m] + integrals[:, b, nn]
    return (g * k[None, :]).T


def resolution_diagonal(g, lam):
    normal = g.T @ g + lam * np.eye(g.shape[1])
    return 1.0 - lam * np.diag(np.linalg.inv(normal))


def read_quadripoles(path):
    """The A, B, M, N of a sequence file's quadripole section, as node indices."""
    quads = []
    with open(path) as text:
        for line in text:
            fields = line.split()
            if len(fields) == 5 and all(f.lstrip("-").isdigit() for f in fields):
                quads.append([int(f) - 1 for f in fields[1:]])
    return quads


def comprehensive_rows(integrals, n):
    comprehensive = []
    for a, b, c, d in itertools.combinations(range(n), 4):
        comprehensive += [(a, b, c, d), (a, c, b, d), (a, d, b, c)]
    return rows_of(integrals, comprehensive)


def main():
    n = int(sys.argv[1])
    quads = read_quadripoles(sys.argv[2])
    integrals = pair_integrals(n)
    gc = comprehensive_rows(integrals, n)
    lam = 1e-3 * np.mean(np.sum(gc ** 2, axis=0))
    rc = resolution_diagonal(gc, lam)
    r = resolution_diagonal(rows_of(integrals, quads), lam)
    print(f"measurements {len(quads)}  cells {gc.shape[1]}  lambda {lam:.6g}  ARMR {np.mean(r / rc):.4f}")


if __name__ == "__main__":
    main()

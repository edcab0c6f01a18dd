#!/usr/bin/python3
"""Counts the separate magenta areas of at least 20 x 20 pixels in a screenshot:
the pages of a magenta PDF drawn by the window (its thumbnails, and the preview
when it is open). Usage: pembe_alanlar.py SCREENSHOT.png"""
import sys

import numpy as np
from PIL import Image

piksel = np.asarray(Image.open(sys.argv[1]).convert("RGB")).astype(int)
r, g, b = piksel[..., 0], piksel[..., 1], piksel[..., 2]
# Every fourth pixel each way is enough to tell areas this big apart.
pembe = ((r > 200) & (b > 200) & (g < 80))[::4, ::4]

# Connected areas, 4-neighbour, by a flood fill over the mask.
gorulen = np.zeros_like(pembe)
alanlar = 0
yukseklik, genislik = pembe.shape
for y0, x0 in zip(*np.nonzero(pembe)):
    if gorulen[y0, x0]:
        continue
    yigin = [(y0, x0)]
    gorulen[y0, x0] = True
    ys, xs = [], []
    while yigin:
        y, x = yigin.pop()
        ys.append(y)
        xs.append(x)
        for ny, nx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
            if 0 <= ny < yukseklik and 0 <= nx < genislik and pembe[ny, nx] and not gorulen[ny, nx]:
                gorulen[ny, nx] = True
                yigin.append((ny, nx))
    if max(ys) - min(ys) >= 4 and max(xs) - min(xs) >= 4:
        alanlar += 1
print(alanlar)

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The manifest's icons, as a phone installs the page: each of the size it
// says, the 192 and 512 pixels' that Android asks for, and a maskable one
// whose drawing stays within the circle that every mask keeps (four fifths
// of its width across), on a background that fills it to its edges.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { newPage, useBrowser } from './page.mjs';

const context = useBrowser();

test('the manifest names icons of 192 and 512 pixels, and a maskable one drawn within its safe zone', async () => {
  const page = await newPage(context);
  await page.goto(context.server.url);
  const icons = await page.evaluate(async () => {
    const { icons } = await (await fetch('manifest.webmanifest')).json();
    const read = async (icon) => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      const found = { sizes: icon.sizes, purpose: icon.purpose ?? 'any', size: `${image.naturalWidth}x${image.naturalHeight}` };
      if (icon.type !== 'image/png') return found;
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const drawing = canvas.getContext('2d');
      drawing.drawImage(image, 0, 0);
      const { data, width, height } = drawing.getImageData(0, 0, image.naturalWidth, image.naturalHeight);
      // Outside the safe zone: the background's blue alone, opaque.
      found.outsideSafeZone = new Set();
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) <= 0.4 * width) continue;
          const [r, g, b, a] = data.subarray(4 * (y * width + x), 4 * (y * width + x) + 4);
          found.outsideSafeZone.add(a === 255 && b > r + 60 && b > g + 30 ? 'background' : 'drawing');
        }
      }
      found.outsideSafeZone = [...found.outsideSafeZone].sort();
      return found;
    };
    return Promise.all(icons.map(read));
  });
  for (const icon of icons.filter((found) => found.sizes !== 'any')) assert.equal(icon.size, icon.sizes, JSON.stringify(icon));
  for (const size of ['192x192', '512x512']) {
    assert.ok(icons.some((icon) => icon.sizes === size && icon.purpose === 'any'), `an icon of ${size}`);
  }
  const maskable = icons.filter((icon) => icon.purpose === 'maskable');
  assert.equal(maskable.length, 1);
  assert.deepEqual(maskable[0].outsideSafeZone, ['background']);
  // The check tells them apart: the icon for any shape has its rounded
  // corners and the drawing near its edges, which a mask would cut.
  assert.ok(icons.find((icon) => icon.sizes === '512x512' && icon.purpose === 'any').outsideSafeZone.includes('drawing'));
  await page.browserContext().close();
});

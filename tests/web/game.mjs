// What the page shows of the game, read from its last frames (window.yggrun.items()): labels,
// and the scene's marks with their bars and shields (ids tagged in their top three bits).
import { expect } from '@playwright/test';

export const Box = 1, Text = 2, Sprite = 3, Mark = 4, Cue = 5, Line = 6;

export async function items(page) {
  return page.evaluate(() => window.yggrun.items().map((i) => ({ id: i.id, kind: i.kind, flags: i.flags, text: i.text,
                                                                   x: i.x, y: i.y, w: i.w, h: i.h, fill: i.fill })));
}

// The scene's marks: glyph, centre (canvas pixels), health and energy (0..255, when drawn),
// shields (the sides guarded), ready (an enemy at an attack spot, which a stroke can reach).
export async function marks(page) {
  return page.evaluate(() => {
    const all = window.yggrun.items();
    const byId = new Map(all.map((i) => [i.id >>> 0, i]));
    return all.filter((m) => m.kind === 4).map((m) => {
      const low = m.id & 0x1fffffff;
      const part = (tag) => byId.get(((tag << 29) | low) >>> 0);
      return { id: low, glyph: m.text, x: m.x + m.w / 2, y: m.y + m.h / 2, ready: !!(m.flags & 1),
               health: part(2)?.fill, energy: part(3)?.fill,
               shields: ['up', 'down', 'right', 'left'].filter((_, k) => part(4 + k)) };
    });
  });
}

export async function waitForText(page, test, timeout = 10000) {
  const match = (t) => (typeof test === 'string' ? t === test : test.test(t));
  await expect.poll(async () => (await items(page)).some((i) => i.kind === Text && match(i.text)), { timeout }).toBe(true);
  return (await items(page)).find((i) => i.kind === Text && match(i.text));
}

// Canvas pixels to page (CSS) pixels: the canvas's place in the window and its pixels per CSS pixel.
export async function view(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const box = c.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height, scale: c.width / box.width };
  });
}
export async function cssPoint(page, x, y) {
  const v = await view(page);
  return [v.left + x / v.scale, v.top + y / v.scale];
}

export async function tap(page, item, { touch = false } = {}) {
  const [x, y] = await cssPoint(page, item.x + item.w / 2, item.y + item.h / 2);
  if (touch) await page.touchscreen.tap(x, y); else await page.mouse.click(x, y);
}

const directions = { right: [1, 0], left: [-1, 0], up: [0, -1], down: [0, 1] };

// A swipe in `direction` that ends on (x, y) in canvas pixels, in `steps` moves an animation frame
// apart; by mouse, or by a finger (touch events through the browser's own input).
export async function swipe(page, x, y, direction, { length = 110, steps = 6, touch = null } = {}) {
  const [dx, dy] = directions[direction];
  const [ex, ey] = await cssPoint(page, x, y);
  const sx = ex - dx * length, sy = ey - dy * length;
  const at = (k) => [sx + (ex - sx) * k / steps, sy + (ey - sy) * k / steps];
  if (touch) {
    const point = ([px, py]) => [{ x: px, y: py, id: 1 }];
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(at(0)) });
    for (let k = 1; k <= steps; k++) {
      await page.waitForTimeout(17);
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at(k)) });
    }
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else {
    await page.mouse.move(...at(0));
    await page.mouse.down();
    for (let k = 1; k <= steps; k++) { await page.waitForTimeout(17); await page.mouse.move(...at(k)); }
    await page.mouse.up();
  }
}

// A shield raised on one side blocks the strokes coming at that side (going the other way).
export const inverse = { up: 'down', down: 'up', left: 'right', right: 'left' };
export function guardedStrokes(enemy) { return enemy.shields.map((side) => inverse[side]); }

// The directions a stroke ending on `enemy` can go: not into a shield, starting on the page.
export async function openDirections(page, enemy, length = 110) {
  const v = await view(page);
  const [ex, ey] = await cssPoint(page, enemy.x, enemy.y);
  return Object.keys(directions).filter((d) => {
    if (guardedStrokes(enemy).includes(d)) return false;
    const sx = ex - directions[d][0] * length, sy = ey - directions[d][1] * length;
    return sx > v.left + 4 && sx < v.left + v.width - 4 && sy > v.top + 4 && sy < v.top + v.height - 4;
  });
}

// The ready enemy nearest the hero, once there is one.
export async function readyEnemy(page, timeout = 15000) {
  let found = null;
  await expect.poll(async () => {
    const all = await marks(page);
    const hero = all.find((m) => m.glyph === '@');
    const ready = all.filter((m) => m.ready && m.health > 0);
    if (!hero || !ready.length) return false;
    ready.sort((a, b) => Math.hypot(a.x - hero.x, a.y - hero.y) - Math.hypot(b.x - hero.x, b.y - hero.y));
    found = ready[0];
    return true;
  }, { timeout, intervals: [100] }).toBe(true);
  return found;
}

export async function markById(page, id) { return (await marks(page)).find((m) => m.id === id); }

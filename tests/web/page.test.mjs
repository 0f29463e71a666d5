import { test, expect } from '@playwright/test';
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { startServer } from './server.mjs';

// The items the page holds (its last frames), by kind and text.
async function items(page) {
  return page.evaluate(() => window.yggrun.items().map((i) => ({ kind: i.kind, text: i.text, x: i.x, y: i.y, w: i.w, h: i.h })));
}
async function itemWithText(page, text) {
  await expect.poll(async () => (await items(page)).some((i) => i.text === text), { timeout: 8000 }).toBe(true);
  return (await items(page)).find((i) => i.text === text);
}
// Canvas pixels to page (CSS) pixels: the canvas fills the window.
async function cssPoint(page, x, y) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  return [x / ratio, y / ratio];
}

test('the page loads, draws the title and the scene, and a tap on the button works', async ({ page }) => {
  const server = await startServer();
  try {
    await page.goto(server.url);
    await itemWithText(page, 'Yggrun');
    const hero = await itemWithText(page, 'hero');
    expect(hero.kind).toBe(3);
    expect(hero.w).toBeGreaterThan(0);
    // Something other than the background was drawn where the title is.
    const drawn = await page.evaluate(() => {
      const c = document.getElementById('screen');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height / 4).data;
      let lit = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] > 100) lit++;
      return lit;
    });
    expect(drawn).toBeGreaterThan(100);
    const buy = (await items(page)).find((i) => i.text === 'button');
    const [x, y] = await cssPoint(page, buy.x + buy.w / 2, buy.y + buy.h / 2);
    await page.mouse.click(x, y);
    await itemWithText(page, 'Bought');
    // A page frame draws in a few milliseconds.
    const draws = await page.evaluate(() => [window.yggrun.drawMs / Math.max(1, window.yggrun.draws - 1), window.yggrun.draws, window.yggrun.firstDrawMs]);
    console.log(`page draw: ${draws[0].toFixed(2)} ms on average over ${draws[1] - 1} frames (first ${draws[2].toFixed(1)} ms)`);
    // The same picture with a hundred more sprites and labels, as a busy battle screen would be.
    const busy = await page.evaluate(() => {
      const items = window.yggrun.items();
      for (let i = 0; i < 100; i++)
        items.push({ id: 1e6 + i, kind: i % 2 ? 3 : 2, flags: 0, order: i, x: (i * 37) % 1000, y: (i * 91) % 1800, w: 80, h: 80,
                     rgba: 0xffffffff, fill: 255, align: 4, fontSize: 32, text: i % 2 ? `enemy${i % 5}` : `${i} gold` });
      return [window.yggrun.measure(60), items.length];
    });
    console.log(`page draw of a busy screen (${busy[1]} items): ${busy[0].toFixed(2)} ms`);
  } finally {
    expect(await server.stop()).toBe(0);
  }
});

test('the page shows a notice and reconnects after the server restarts, and the game was saved', async ({ page }) => {
  const first = await startServer();
  await page.goto(first.url);
  await itemWithText(page, 'Yggrun');
  const slot = await page.evaluate(() => localStorage.getItem('yggrun-slot'));
  expect(await first.stop()).toBe(0);
  expect(existsSync(join(first.dataDir, 'browser', slot, 'PlayerFile.sav'))).toBe(true);
  await expect(page.locator('#notice')).toBeVisible();
  await expect(page.locator('#notice')).toContainText('Reconnecting');
  const second = await startServer({ port: first.port, dataDir: first.dataDir });
  try {
    await itemWithText(page, 'Yggrun');
    await expect(page.locator('#notice')).toBeHidden();
    expect(await page.evaluate(() => window.yggrun.connects)).toBe(2);
  } finally {
    expect(await second.stop()).toBe(0);
  }
});

test.describe('on a phone', () => {
  test.use({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

  test('touch taps reach the game, and two fingers at once are two pointers', async ({ page }) => {
    const server = await startServer();
    try {
      await page.goto(server.url);
      await itemWithText(page, 'Yggrun');
      const size = await page.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
      expect(size).toEqual([1170, 2532]);
      const buy = (await items(page)).find((i) => i.text === 'button');
      const [x, y] = await cssPoint(page, buy.x + buy.w / 2, buy.y + buy.h / 2);
      await page.touchscreen.tap(x, y);
      await itemWithText(page, 'Bought');
      // Two touches down together, each moved and lifted: sent as pointers 0 and 1.
      const sent = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const fire = (type, id, x, y) => c.dispatchEvent(new PointerEvent(type, {
          pointerId: id, pointerType: 'touch', clientX: x, clientY: y, bubbles: true, isPrimary: id === 11 }));
        const before = window.yggrun.sent();
        fire('pointerdown', 11, 50, 400); fire('pointerdown', 12, 300, 400);
        fire('pointermove', 11, 80, 300); fire('pointermove', 12, 330, 300);
        fire('pointerup', 11, 80, 300); fire('pointerup', 12, 330, 300);
        return window.yggrun.sent() - before;
      });
      expect(sent).toBe(6);  // two downs, each move sent before its pointer's up, two ups
      await page.waitForTimeout(300);
      expect(server.log()).not.toContain('closed, it sent');
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });
});

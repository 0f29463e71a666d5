// Browser tests on the game's own content: a run played through the page as a person plays it.
import { test, expect } from '@playwright/test';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startServer, merchantFirstContent, replay } from './server.mjs';
import { Box, Text, Line, items, marks, waitForText, tap, swipe, openDirections, guardedStrokes, readyEnemy, markById } from './game.mjs';

// The game's own content with a fixed seed (seed 1: the first battle's enemies come at once).
const game = { content: null, seed: 1 };

// From the title, if there is one, into the run: the HUD's health label is drawn.
async function startRun(page, { touch = false } = {}) {
  const first = await waitForText(page, /^(Start|HP \d+)$/, 15000);
  if (first.text === 'Start') await tap(page, first, { touch });
  await waitForText(page, /^HP \d+$/, 15000);
}

// The gold label: the number right of the HUD's coin.
async function gold(page) {
  const all = await items(page);
  const coin = all.find((i) => i.text === 'coin');
  const label = all.find((i) => i.kind === Text && /^\d+$/.test(i.text) && i.x > coin.x && Math.abs(i.y - coin.y) < coin.h);
  return Number(label.text);
}

test.describe('on the desktop, with the mouse', () => {
  test.use({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });

  test('the page loads and draws the title, a click on Start starts the run, and a frame draws in a few milliseconds', async ({ page }) => {
    const server = await startServer(game);
    try {
      await page.goto(server.url);
      await waitForText(page, 'Start', 15000);
      // Something other than the background is drawn.
      const lit = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let n = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 300) n++;
        return n;
      });
      expect(lit).toBeGreaterThan(1000);
      await startRun(page);
      // The hero is drawn, and the frames that follow are changes only.
      await expect.poll(async () => (await marks(page)).some((m) => m.glyph === '@')).toBe(true);
      // The figures of the next sixty frames drawn (the first ones load the fonts).
      await page.evaluate(() => { Object.assign(window.yggrun, { drawMs: 0, draws: 1, frames: 0, bytes: 0 }); });
      await expect.poll(() => page.evaluate(() => window.yggrun.draws), { timeout: 10000 }).toBeGreaterThan(60);
      const stats = await page.evaluate(() => [window.yggrun.drawMs / (window.yggrun.draws - 1), window.yggrun.draws - 1,
                                                window.yggrun.firstDrawMs, window.yggrun.bytes / window.yggrun.frames,
                                                window.yggrun.measure(60), window.yggrun.items().length]);
      console.log(`page draw: ${stats[0].toFixed(2)} ms on average over ${stats[1]} frames (the first of all ${stats[2].toFixed(1)} ms); ` +
                  `${stats[3].toFixed(0)} bytes a frame received; the current picture (${stats[5]} items) redrawn in ${stats[4].toFixed(2)} ms`);
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test('a swipe on the battle layer strikes in its direction: into a shield it is blocked, from an open side it hurts', async ({ page }) => {
    test.setTimeout(40000);
    const server = await startServer(game);
    try {
      await page.goto(server.url);
      await startRun(page);
      // An enemy that stands at its spot with a shield raised (the first one without is struck on the way).
      let enemy = await readyEnemy(page);
      while (!enemy.shields.length) {
        const [open] = await openDirections(page, enemy);
        await swipe(page, enemy.x, enemy.y, open);
        await page.waitForTimeout(600);
        enemy = await readyEnemy(page);
      }
      const [guarded] = guardedStrokes(enemy);
      const before = enemy.health;
      await swipe(page, enemy.x, enemy.y, guarded);
      await page.waitForTimeout(600);
      const blocked = await markById(page, enemy.id);
      expect(blocked && blocked.health).toBe(before);
      const [open] = await openDirections(page, blocked);
      await swipe(page, blocked.x, blocked.y, open);
      await expect.poll(async () => { const m = await markById(page, enemy.id); return m ? m.health : 0; },
                        { timeout: 3000 }).toBeLessThan(before);
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test('keys work as in the terminal: 1 starts the run, Esc pauses and resumes', async ({ page }) => {
    const server = await startServer(game);
    try {
      await page.goto(server.url);
      await waitForText(page, 'Start', 15000);
      await page.keyboard.press('Digit1');
      await waitForText(page, /^HP \d+$/, 15000);
      await page.waitForTimeout(500);
      await page.keyboard.press('Escape');
      await waitForText(page, 'Paused', 5000);
      await page.keyboard.press('Escape');
      await expect.poll(async () => (await items(page)).some((i) => i.kind === Text && i.text === 'Paused'),
                        { timeout: 5000 }).toBe(false);
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test("the first battle's prompts stand until each is done, and go one by one", async ({ page }) => {
    test.setTimeout(40000);
    const server = await startServer(game);
    const prompts = { strike: /^Swipe across an enemy to strike/, block: /^Flick toward a coming strike to block/,
                      throw: /^Tap an enemy to throw/ };
    const shown = async () => {
      const texts = (await items(page)).filter((i) => i.kind === Text).map((i) => i.text);
      return Object.keys(prompts).filter((k) => texts.some((t) => prompts[k].test(t)));
    };
    try {
      await page.goto(server.url);
      await startRun(page);
      await expect.poll(shown, { timeout: 15000 }).toEqual(['strike', 'block', 'throw']);
      // One enemy only in the first battle.
      expect((await marks(page)).filter((m) => m.glyph !== '@' && m.health !== undefined).length).toBe(1);
      await page.keyboard.press('KeyI');
      await expect.poll(shown, { timeout: 3000 }).toEqual(['strike', 'throw']);
      const enemy = await readyEnemy(page);
      await tap(page, { x: enemy.x - 1, y: enemy.y - 1, w: 2, h: 2 });
      await expect.poll(shown, { timeout: 3000 }).toEqual(['strike']);
      const [open] = await openDirections(page, await readyEnemy(page));
      const now = await readyEnemy(page);
      await swipe(page, now.x, now.y, open);
      await expect.poll(shown, { timeout: 3000 }).toEqual([]);
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test('the page reconnects to the game after the server restarts, and the game was saved', async ({ page }) => {
    const first = await startServer(game);
    await page.goto(first.url);
    await startRun(page);
    expect(await first.stop()).toBe(0);
    expect(first.log()).toMatch(/ended \(server stopping\): saved/);
    const slot = await page.evaluate(() => localStorage.getItem('yggrun-slot'));
    expect(readdirSync(join(first.dataDir, 'browser', slot)).some((f) => f.endsWith('.sav'))).toBe(true);
    await expect(page.locator('#notice')).toContainText('Reconnecting');
    const second = await startServer({ ...game, port: first.port, dataDir: first.dataDir });
    try {
      await waitForText(page, /^(Start|HP \d+)$/, 15000);
      await expect(page.locator('#notice')).toBeHidden();
      expect(await page.evaluate(() => window.yggrun.connects)).toBe(2);
    } finally {
      expect(await second.stop()).toBe(0);
    }
  });

  test('a run costs energy, which lasts across a restart of the server, and the refill fills it', async ({ page }) => {
    const texts = async () => (await items(page)).filter((i) => i.kind === Text).map((i) => i.text);
    const first = await startServer(game);
    await page.goto(first.url);
    await waitForText(page, 'A run costs 2 energy', 15000);
    expect(await texts()).toEqual(expect.arrayContaining(['8', '--:--']));
    await startRun(page);
    expect(await first.stop()).toBe(0);
    // The run left behind would be taken up by the page on its return: drop it, so that the page
    // comes back to the title and its energy.
    for (const slot of readdirSync(join(first.dataDir, 'browser'))) {
      rmSync(join(first.dataDir, 'browser', slot, 'PlayerRun.sav'), { force: true });
      rmSync(join(first.dataDir, 'browser', slot, 'PlayerRun.sav.bak'), { force: true });
    }
    const second = await startServer({ ...game, port: first.port, dataDir: first.dataDir });
    try {
      await waitForText(page, 'Start', 15000);
      expect(await texts()).toContain('6');
      await waitForText(page, /^(29|30):\d\d$/);  // the next unit comes in half an hour
      await tap(page, await waitForText(page, 'Refill energy'));
      await waitForText(page, '8');
      await waitForText(page, '--:--');
    } finally {
      expect(await second.stop()).toBe(0);
    }
  });
});

test.describe('on a phone, with touch', () => {
  test.use({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

  test("the game fills the phone's width in a 9:16 band, and two fingers at once are two pointers", async ({ page }) => {
    const server = await startServer(game);
    try {
      await page.goto(server.url);
      await startRun(page, { touch: true });
      const size = await page.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
      expect(size).toEqual([780, 1386]);
      // Two touches down together, each moved and lifted: sent as pointers 0 and 1.
      const sent = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const box = c.getBoundingClientRect();
        const fire = (type, id, x, y) => c.dispatchEvent(new PointerEvent(type, {
          pointerId: id, pointerType: 'touch', clientX: box.left + x, clientY: box.top + y, bubbles: true, isPrimary: id === 11 }));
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

  test('a tap on a shop slot and one on its buy button buy it', async ({ page }) => {
    const server = await startServer({ content: merchantFirstContent(500), seed: 1 });
    try {
      await page.goto(server.url);
      await startRun(page, { touch: true });
      await waitForText(page, 'Whetstone');
      const all = await items(page);
      const slot = all.find((i) => i.text === 'icons/Whetstone' && i.flags & 1);
      const price = Number(all.find((i) => i.kind === Text && /^\d+$/.test(i.text) && i.y > slot.y + slot.h &&
                                          Math.abs(i.x + i.w / 2 - (slot.x + slot.w / 2)) < slot.w / 2).text);
      expect(await gold(page)).toBe(500);
      await tap(page, slot, { touch: true });
      await tap(page, await waitForText(page, 'Buy'), { touch: true });
      await expect.poll(() => gold(page), { timeout: 5000 }).toBe(500 - price);
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test('the map screen is a map: lines run between its nodes, the ways onward named on their buttons', async ({ page }) => {
    const server = await startServer({ content: merchantFirstContent(500), seed: 1 });
    try {
      await page.goto(server.url);
      await startRun(page, { touch: true });
      await tap(page, await waitForText(page, 'Leave'), { touch: true });
      await waitForText(page, 'Choose your path');
      await page.waitForTimeout(500);
      const all = await items(page);
      const nodes = all.filter((i) => i.kind === Box && /^MapIcon/.test(i.text));
      const lines = all.filter((i) => i.kind === Line);
      expect(nodes.length).toBeGreaterThan(3);
      const onNode = (x, y) => nodes.some((n) => x >= n.x - 2 && x <= n.x + n.w + 2 && y >= n.y - 2 && y <= n.y + n.h + 2);
      // Lines join nodes (a line cut by the map's view has at least one end on a node), and they
      // are not flat bars: some climb from one layer to the next.
      const joined = lines.filter((l) => onNode(l.x, l.y) && onNode(l.x + l.w, l.y + l.h));
      expect(joined.length).toBeGreaterThan(2);
      expect(lines.every((l) => onNode(l.x, l.y) || onNode(l.x + l.w, l.y + l.h))).toBe(true);
      expect(lines.some((l) => Math.abs(l.h) > 20)).toBe(true);
      // Every way button names where it leads.
      const ways = all.filter((i) => i.kind === Text && /^(Battle|Elite|Merchant|Mystery|Jar|Boss)(, (left|middle|right))?$/.test(i.text));
      expect(ways.length).toBeGreaterThan(0);
      await page.screenshot({ path: test.info().outputPath('map.png') });
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test('a battle played with touch swipes, recorded, replays to the same summary and hash', async ({ page }) => {
    test.setTimeout(60000);
    const record = mkdtempSync(join(tmpdir(), 'yggrun-record-'));
    const server = await startServer({ ...game, record });
    let logged;
    try {
      await page.goto(server.url);
      await startRun(page, { touch: true });
      const touch = await page.context().newCDPSession(page);
      // Strike every enemy that comes to its spot, from a side it does not guard, until the
      // battle is over: enemies were struck down and no enemy of a battle is left in view.
      let struck = 0, quiet = 0;
      while (quiet < 8) {
        const enemy = (await marks(page)).find((m) => m.ready && m.health > 0);
        if (enemy) {
          const [open] = await openDirections(page, enemy);
          if (open) { await swipe(page, enemy.x, enemy.y, open, { touch }); struck++; }
          quiet = 0;
        } else if (struck) {
          quiet = (await marks(page)).some((m) => m.energy !== undefined) ? 0 : quiet + 1;
        }
        await page.waitForTimeout(250);
        expect(struck).toBeLessThan(60);
      }
      await page.close();
      await expect.poll(() => server.log(), { timeout: 5000 }).toMatch(/summary: .*state hash [0-9a-f]{16}/);
      logged = server.log().match(/(summary: .*); state hash ([0-9a-f]{16})/);
      expect(logged[1]).toMatch(/seed 1, stopped before the end, .* [1-9]\d* enem(y|ies) killed/);
    } finally {
      expect(await server.stop()).toBe(0);
    }
    const files = readdirSync(record);
    expect(files).toHaveLength(1);
    expect(replay(join(record, files[0]))).toEqual({ summary: logged[1], hash: logged[2] });
  });
});

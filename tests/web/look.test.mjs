// Browser tests of how the game looks and sounds on the page: every sprite it draws has a drawing,
// a hit floats a number and plays its sound, the game's own motion (lunges, flashes, bursts, coins)
// reaches the page, the audio starts at the first touch and follows the
// settings' volumes, and the page's figures (draw time, first load, bytes a frame). The pictures of
// docs/screens are taken here from the real game.
import { test, expect } from '@playwright/test';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer, merchantFirstContent } from './server.mjs';
import { Text, items, waitForText, tap, swipe, openDirections, readyEnemy } from './game.mjs';

const screens = join(dirname(fileURLToPath(import.meta.url)), '../../docs/screens');
const shoot = async (page, name) => {
  mkdirSync(screens, { recursive: true });
  await page.waitForTimeout(400);  // drawings still loading, panels fading in
  await page.screenshot({ path: join(screens, `${name}.png`) });
};
const unknownSprites = (page) => page.evaluate(() => window.yggrun.unknownSprites());
const tapText = async (page, text) => tap(page, await waitForText(page, text, 15000));

async function startRun(page) {
  await tapText(page, 'Start');
  await waitForText(page, /^HP \d+$/, 15000);
}

// A copy of the game's content where the first battle's lesson was taught (a whole battle at once).
function lessonsTaughtContent() {
  const folder = merchantFirstContent(0);
  const path = join(folder, 'levels/game.json');
  const json = JSON.parse(readFileSync(path, 'utf8'));
  json.assets.find((a) => a.id === 'LessonsTaught').initialValue = 1;
  writeFileSync(path, JSON.stringify(json, null, 1));
  const tables = join(folder, 'runmap/blueprint_tables.json');
  writeFileSync(tables, readFileSync(tables, 'utf8').replace('"MerchantNode"', '"BattleNode"'));
  return folder;
}

// A copy of the game's content whose hero falls at the first blows of the first battle.
function frailHeroContent() {
  const folder = lessonsTaughtContent();
  const edit = (file, from, to) => {
    const path = join(folder, file);
    writeFileSync(path, readFileSync(path, 'utf8').replace(from, to));
  };
  edit('progression/progression.json', /("id": "SigridHealth",[^}]*"math": )"100"/, '$1"6"');
  return folder;
}

test.describe('the look of the game', () => {
  test.use({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });

  test('the title, its screens and a battle draw every sprite from a drawing of the game', async ({ page }) => {
    test.setTimeout(40000);
    const server = await startServer({ seed: 1 });
    try {
      await page.goto(server.url);
      await waitForText(page, 'Start', 15000);
      await shoot(page, 'title');
      for (const screen of ['Characters', 'Encyclopedia', 'Settings']) {
        await tapText(page, screen);
        await page.waitForTimeout(500);
        if (screen === 'Characters') await shoot(page, 'characters');
        await tapText(page, 'Back');
      }
      await startRun(page);
      await readyEnemy(page);
      await shoot(page, 'battle');
      const drawn = (await items(page)).filter((i) => i.kind !== Text && i.text).map((i) => i.text);
      expect(drawn).toEqual(expect.arrayContaining(['backdrops/Midgard', 'coin', 'pause_button']));
      expect(await unknownSprites(page)).toEqual({});
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test("a hit on an enemy floats a number, lights it and plays its sound; the game's motion reaches the page", async ({ page }) => {
    test.setTimeout(40000);
    const server = await startServer({ content: lessonsTaughtContent(), seed: 1 });
    try {
      await page.goto(server.url);
      await startRun(page);
      const effects = () => page.evaluate(() => window.yggrun.effects());
      const enemy = await readyEnemy(page, 25000);
      const [open] = await openDirections(page, enemy);
      const before = await effects();
      await swipe(page, enemy.x, enemy.y, open);
      await expect.poll(async () => (await effects()).numbers, { timeout: 3000 }).toBeGreaterThan(before.numbers);
      await expect.poll(() => page.evaluate(() => window.yggrun.heard()), { timeout: 3000 })
        .toEqual(expect.arrayContaining(['swing', 'hit']));
      // The game lights the struck mark, or bursts where it died and flies its gold to the counter
      // (the page only draws them).
      await expect.poll(async () => { const e = await effects(); return e.flashes + e.bursts; }, { timeout: 3000 })
        .toBeGreaterThan(before.flashes + before.bursts);
      const after = await effects();
      if (after.bursts > before.bursts) await expect.poll(async () => (await effects()).coins, { timeout: 3000 }).toBeGreaterThan(before.coins);
      // An enemy's strike: the game draws its mark lunging (it moves in its strike pose).
      await expect.poll(async () => (await effects()).lunges, { timeout: 15000 }).toBeGreaterThan(0);
      expect(await page.evaluate(() => window.yggrun.unknownSounds())).toEqual([]);
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test("the audio starts at the first touch, its gains follow the settings' volumes, and the shake can be switched off", async ({ page }) => {
    const server = await startServer({ seed: 1 });
    try {
      await page.goto(server.url);
      await waitForText(page, 'Start', 15000);
      expect(await page.evaluate(() => window.yggrun.audio())).toBeNull();
      await tapText(page, 'Settings');
      await waitForText(page, 'Music');
      const audio = () => page.evaluate(() => window.yggrun.audio());
      await expect.poll(async () => (await audio())?.volumes).toEqual([0.8, 0.8]);
      // The music's "-" (the first of the two on the screen), twice; the effects' "+" once.
      const minus = (await items(page)).filter((i) => i.kind === Text && i.text === '-');
      const plus = (await items(page)).filter((i) => i.kind === Text && i.text === '+');
      await tap(page, minus[0]);
      await tap(page, minus[0]);
      await tap(page, plus[1]);
      await expect.poll(async () => (await audio()).volumes.map((v) => Math.round(v * 100))).toEqual([60, 90]);
      await expect.poll(async () => Math.round((await audio()).music * 100)).toBe(60);
      await expect.poll(async () => Math.round((await audio()).effects * 100)).toBe(90);
      // The switch on the row of "Screen shake": big hits no longer shake, they still hold.
      const feedback = () => page.evaluate(() => window.yggrun.feedback());
      expect(await feedback()).toEqual({ shake: true, hold: true });
      const label = await waitForText(page, 'Screen shake');
      const all = await items(page);
      const toggle = all.find((i) => i.text === 'button' && i.flags & 1 && Math.abs(i.y + i.h / 2 - (label.y + label.h / 2)) < label.h);
      await tap(page, toggle);
      await expect.poll(feedback).toEqual({ shake: false, hold: true });
      await shoot(page, 'settings');
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });

  test('the merchant, the map and the end of a run are drawn from the art', async ({ page }) => {
    test.setTimeout(40000);
    let server = await startServer({ content: merchantFirstContent(500), seed: 1 });
    try {
      await page.goto(server.url);
      await startRun(page);
      await waitForText(page, 'Whetstone');
      await shoot(page, 'merchant');
      await tapText(page, 'Leave');
      await waitForText(page, 'Choose your path');
      await page.waitForTimeout(800);  // the map screen fades in
      await shoot(page, 'map');
      expect(await unknownSprites(page)).toEqual({});
    } finally {
      expect(await server.stop()).toBe(0);
    }
    await page.close();
    // A page of its own for the second server (the first page's slot and reconnections stay behind).
    const second = await page.context().newPage();
    server = await startServer({ content: frailHeroContent(), seed: 1 });
    try {
      await second.goto(server.url);
      await startRun(second);
      await waitForText(second, 'Fallen', 30000);
      await shoot(second, 'end');
      expect(await unknownSprites(second)).toEqual({});
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });
});

test.describe('the figures of the page', () => {
  test.use({ viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1 });

  test('a battle frame draws in a few milliseconds, the first load is light and frames are small', async ({ page }) => {
    test.setTimeout(40000);
    const server = await startServer({ content: lessonsTaughtContent(), seed: 1 });
    try {
      await page.goto(server.url);
      await startRun(page);
      await readyEnemy(page);
      await page.evaluate(() => Object.assign(window.yggrun, { frames: 0, bytes: 0 }));
      await page.waitForTimeout(3000);
      const [enemies, drawMs, bytesPerFrame, loaded] = await page.evaluate(() => {
        const marks = window.yggrun.items().filter((i) => i.kind === 4 && /^enemies\//.test(i.sprite || ''));
        const resources = performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'));
        return [marks.length, window.yggrun.measure(600), window.yggrun.bytes / window.yggrun.frames,
                resources.reduce((sum, r) => sum + (r.encodedBodySize || 0), 0)];
      });
      console.log(`battle of ${enemies} enemies at 1080x1920: ${drawMs.toFixed(2)} ms a frame drawn on average over 600; ` +
                  `first load ${(loaded / 1024).toFixed(0)} KB; ${bytesPerFrame.toFixed(0)} bytes a frame received`);
      expect(enemies).toBeGreaterThanOrEqual(3);
      expect(drawMs).toBeLessThan(8);
      expect(loaded).toBeLessThan(1.5 * 1024 * 1024);
      expect(bytesPerFrame).toBeLessThan(2048);
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });
});

// What a hit looks like on the page, from the frames' events: the struck mark flashes and is knocked
// back from the hero, a number floats up (dealt, taken, blocked in their colours), a big hit shakes
// the screen and holds the picture a moment; an enemy that dies bursts and sinks in its death pose,
// gold flies from it to the counter, and an enemy that strikes lunges at the hero. Effects come
// from fixed pools, reused.

import { EventDealt, EventTaken, EventBlocked, EventBig } from './protocol.js';

const colours = { [EventDealt]: '#fff1b8', [EventTaken]: '#ff6a5a', [EventBlocked]: '#9cc4ff' };
const numberSeconds = 0.9, flashSeconds = 0.12, knockSeconds = 0.16, lungeSeconds = 0.22;
const burstSeconds = 0.5, deathSeconds = 0.6, coinSeconds = 0.7, shakeSeconds = 0.22, holdSeconds = 0.07;

function pool(n, make) { return Array.from({ length: n }, make); }
const easeOut = (t) => 1 - (1 - t) * (1 - t);

export class Effects {
  constructor() {
    this.numbers = pool(24, () => ({ until: 0 }));
    this.bursts = pool(12, () => ({ until: 0 }));
    this.coins = pool(16, () => ({ until: 0 }));
    this.dead = pool(8, () => ({ until: 0, item: null }));
    this.hits = new Map();      // mark id -> {at, dx, dy}
    this.lunges = new Map();    // mark id -> {at, dx, dy}
    this.shakeAt = -1; this.shakeStrength = 0;
    this.holdUntil = 0;
    this.lastDeath = null;
    this.shake = true; this.hold = true;  // the player may turn these off
    this.count = { numbers: 0, bursts: 0, coins: 0 };
  }

  busy(now) {
    return now < this.holdUntil || now - this.shakeAt < shakeSeconds * 1000 ||
           [this.numbers, this.bursts, this.coins, this.dead].some((p) => p.some((e) => e.until > now)) ||
           this.hits.size > 0 || this.lunges.size > 0;
  }

  take(list, now) {
    let best = list[0];
    for (const e of list) { if (e.until <= now) return e; if (e.until < best.until) best = e; }
    return best;
  }

  // A hit event on `mark` (its item), away from `hero` (the hero's mark, or null).
  hit(event, mark, hero, now) {
    if (!mark) return;
    const cx = mark.x + mark.w / 2, cy = mark.y + mark.h / 2;
    const n = this.take(this.numbers, now);
    n.at = now; n.until = now + numberSeconds * 1000;
    n.x = cx + (Math.random() - 0.5) * mark.w * 0.4; n.y = mark.y; n.size = mark.w * (event.flags & EventBig ? 0.5 : 0.38);
    n.text = event.kind === EventBlocked ? 'Blocked' : `${event.kind === EventTaken ? '-' : ''}${event.amount}`;
    n.colour = colours[event.kind] || '#fff';
    this.count.numbers++;
    if (event.kind === EventBlocked) return;
    let dx = 0, dy = -1;
    if (hero && hero !== mark) {
      dx = cx - (hero.x + hero.w / 2); dy = cy - (hero.y + hero.h / 2);
      const d = Math.hypot(dx, dy) || 1; dx /= d; dy /= d;
    }
    this.hits.set(mark.id, { at: now, dx, dy, size: mark.w });
    if (event.flags & EventBig) {
      if (this.shake) { this.shakeAt = now; this.shakeStrength = Math.max(4, mark.w * 0.08); }
      if (this.hold) this.holdUntil = now + holdSeconds * 1000;
    }
  }

  // A mark gone at its death: a burst, and its death pose sinking away.
  died(mark, now) {
    const b = this.take(this.bursts, now);
    b.at = now; b.until = now + burstSeconds * 1000;
    b.x = mark.x + mark.w / 2; b.y = mark.y + mark.h / 2; b.r = mark.w;
    this.count.bursts++;
    // An enemy's drawings have a death pose; anything else sinks as it was.
    if (mark.sprite) {
      const d = this.take(this.dead, now);
      d.at = now; d.until = now + deathSeconds * 1000;
      const sprite = mark.sprite.startsWith('enemies/') ? mark.sprite.replace(/_[a-z]+$/, '_death') : mark.sprite;
      d.item = { ...mark, sprite, flags: 0 };
    }
    this.lastDeath = { x: b.x, y: b.y, at: now };
    this.hits.delete(mark.id);
    this.lunges.delete(mark.id);
  }

  // Gold gained: coins from the last death (or the middle of the screen) to the counter.
  gold(counter, width, height, now) {
    if (!counter) return;
    const from = this.lastDeath && now - this.lastDeath.at < 2000 ? this.lastDeath : { x: width / 2, y: height / 2 };
    for (let i = 0; i < 5; i++) {
      const c = this.take(this.coins, now);
      c.at = now + i * 60; c.until = c.at + coinSeconds * 1000;
      c.x0 = from.x + (Math.random() - 0.5) * 60; c.y0 = from.y + (Math.random() - 0.5) * 60;
      c.x1 = counter.x + counter.w / 2; c.y1 = counter.y + counter.h / 2; c.size = counter.h;
      this.count.coins++;
    }
  }

  strike(mark, hero, now) {
    if (!hero || !mark) return;
    let dx = hero.x - mark.x, dy = hero.y - mark.y;
    const d = Math.hypot(dx, dy) || 1;
    this.lunges.set(mark.id, { at: now, dx: dx / d, dy: dy / d, size: mark.w });
  }

  // How far `mark` is moved now (knockback and lunge), and whether it flashes.
  offset(id, now, out) {
    out.x = 0; out.y = 0; out.flash = false;
    const hit = this.hits.get(id);
    if (hit) {
      const t = (now - hit.at) / 1000;
      if (t > knockSeconds) this.hits.delete(id);
      else {
        const k = Math.sin(Math.PI * t / knockSeconds) * hit.size * 0.18;
        out.x += hit.dx * k; out.y += hit.dy * k; out.flash = t < flashSeconds;
      }
    }
    const lunge = this.lunges.get(id);
    if (lunge) {
      const t = (now - lunge.at) / 1000;
      if (t > lungeSeconds) this.lunges.delete(id);
      else { const k = Math.sin(Math.PI * t / lungeSeconds) * lunge.size * 0.45; out.x += lunge.dx * k; out.y += lunge.dy * k; }
    }
    return out;
  }

  shakeOffset(now, out) {
    const t = (now - this.shakeAt) / 1000;
    out.x = 0; out.y = 0;
    if (t >= 0 && t < shakeSeconds) {
      const k = this.shakeStrength * (1 - t / shakeSeconds);
      out.x = Math.sin(now * 0.09) * k; out.y = Math.cos(now * 0.13) * k;
    }
    return out;
  }

  // Drawn over the picture.
  draw(ctx, sprites, drawMark, now) {
    for (const d of this.dead) {
      if (d.until <= now || !d.item) continue;
      const t = (now - d.at) / (deathSeconds * 1000);
      ctx.globalAlpha = 1 - t;
      drawMark(ctx, { ...d.item, y: d.item.y + t * d.item.h * 0.3 }, sprites);
      ctx.globalAlpha = 1;
    }
    for (const b of this.bursts) {
      if (b.until <= now) continue;
      const t = (now - b.at) / (burstSeconds * 1000);
      const side = b.r * (0.6 + 1.4 * easeOut(t));
      const raster = sprites.get('burst', side, side);
      ctx.globalAlpha = 1 - t;
      if (raster) ctx.drawImage(raster, b.x - side / 2, b.y - side / 2);
      ctx.globalAlpha = 1;
    }
    for (const c of this.coins) {
      if (c.until <= now || c.at > now) continue;
      const t = easeOut((now - c.at) / (coinSeconds * 1000));
      const x = c.x0 + (c.x1 - c.x0) * t, y = c.y0 + (c.y1 - c.y0) * t - Math.sin(Math.PI * t) * 80;
      const raster = sprites.get('coin', c.size, c.size);
      if (raster) ctx.drawImage(raster, x - c.size / 2, y - c.size / 2);
    }
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    for (const n of this.numbers) {
      if (n.until <= now) continue;
      const t = (now - n.at) / (numberSeconds * 1000);
      const y = n.y - easeOut(t) * n.size * 2;
      ctx.globalAlpha = t < 0.7 ? 1 : (1 - t) / 0.3;
      ctx.font = `bold ${Math.round(n.size)}px system-ui, sans-serif`;
      ctx.lineWidth = Math.max(2, n.size * 0.14);
      ctx.strokeStyle = 'rgba(20,12,8,0.9)';
      ctx.strokeText(n.text, n.x, y);
      ctx.fillStyle = n.colour;
      ctx.fillText(n.text, n.x, y);
      ctx.globalAlpha = 1;
    }
  }
}

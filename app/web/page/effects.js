// What the page adds to the frames it draws: the number a hit floats up (dealt, taken, blocked in
// their colours) and an enemy sinking away in its death pose. The game itself moves and lights the
// marks (wind-up, lunge, knockback, flash), shakes and holds the picture on big hits, bursts where
// foes die and flies the gold to its counter; `count` keeps what of it the page was sent. Effects
// come from fixed pools, reused.

import { EventDealt, EventTaken, EventBlocked, EventBig } from './protocol.js';

const colours = { [EventDealt]: '#fff1b8', [EventTaken]: '#ff6a5a', [EventBlocked]: '#9cc4ff' };
const numberSeconds = 0.9, deathSeconds = 0.6;

function pool(n, make) { return Array.from({ length: n }, make); }
const easeOut = (t) => 1 - (1 - t) * (1 - t);

export class Effects {
  constructor() {
    this.numbers = pool(24, () => ({ until: 0 }));
    this.dead = pool(8, () => ({ until: 0, item: null }));
    this.shake = true; this.hold = true;  // the player's settings, as the game reports them
    this.count = { numbers: 0, flashes: 0, lunges: 0, bursts: 0, coins: 0, shakes: 0, holds: 0 };
  }

  busy(now) { return [this.numbers, this.dead].some((p) => p.some((e) => e.until > now)); }

  take(list, now) {
    let best = list[0];
    for (const e of list) { if (e.until <= now) return e; if (e.until < best.until) best = e; }
    return best;
  }

  // A hit event on `mark` (its item): its number.
  hit(event, mark, now) {
    if (!mark) return;
    const n = this.take(this.numbers, now);
    n.at = now; n.until = now + numberSeconds * 1000;
    n.x = mark.x + mark.w / 2 + (Math.random() - 0.5) * mark.w * 0.4; n.y = mark.y;
    n.size = mark.w * (event.flags & EventBig ? 0.5 : 0.38);
    n.text = event.kind === EventBlocked ? 'Blocked' : `${event.kind === EventTaken ? '-' : ''}${event.amount}`;
    n.colour = colours[event.kind] || '#fff';
    this.count.numbers++;
  }

  // A mark gone at its death: its death pose sinking away (the game bursts there).
  died(mark, now) {
    if (!mark.sprite) return;
    const d = this.take(this.dead, now);
    d.at = now; d.until = now + deathSeconds * 1000;
    const sprite = mark.sprite.startsWith('enemies/') ? mark.sprite.replace(/_[a-z]+$/, '_death') : mark.sprite;
    d.item = { ...mark, sprite, flags: 0 };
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

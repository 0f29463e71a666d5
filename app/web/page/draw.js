// Draws the items of the last frames, in their order: scene sprites and the toolkit's images from
// the game's art (shapes, glyphs and boxes where a name has none), marks as the art of their pose,
// labels as text.
import { Box, Text, Sprite, Mark, Cue, Line, FlagInteractable, FlagPressed, FlagDisabled, FlagFlipX, FlagLabelled, FlagFlash, EventSound,
         EventLoop, EventStop, EventLethal, FeedbackHeld } from './protocol.js';
import { Sprites } from './sprites.js';
import { Effects } from './effects.js';

function css(rgba, alpha = 1) {
  const r = rgba >>> 24, g = (rgba >>> 16) & 255, b = (rgba >>> 8) & 255, a = ((rgba & 255) / 255) * alpha;
  return `rgba(${r},${g},${b},${a.toFixed(3)})`;
}

function hash(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) { h ^= text.charCodeAt(i); h = Math.imul(h, 16777619); }
  return h >>> 0;
}

// A colour per kind of sprite (its name), tinted by the sprite's own colour.
function kindColour(name, rgba) {
  const hue = hash(name) % 360;
  const a = (rgba & 255) / 255;
  if ((rgba >>> 8) === 0xffffff) return `hsla(${hue},65%,58%,${a})`;
  return css(rgba);
}

function shape(ctx, name, x, y, w, h) {
  const kind = hash(name) % 4;
  ctx.beginPath();
  if (kind === 0) ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, Math.PI * 2);
  else if (kind === 1) ctx.rect(x, y, w, h);
  else if (kind === 2) { ctx.moveTo(x + w / 2, y); ctx.lineTo(x + w, y + h); ctx.lineTo(x, y + h); ctx.closePath(); }
  else { ctx.moveTo(x + w / 2, y); ctx.lineTo(x + w, y + h / 2); ctx.lineTo(x + w / 2, y + h); ctx.lineTo(x, y + h / 2); ctx.closePath(); }
}

function wrap(ctx, text, width) {
  const lines = [];
  for (const paragraph of text.split('\n')) {
    let line = '';
    for (const word of paragraph.split(' ')) {
      const next = line ? line + ' ' + word : word;
      if (line && ctx.measureText(next).width > width) { lines.push(line); line = word; } else line = next;
    }
    lines.push(line);
  }
  return lines;
}

function drawText(ctx, item) {
  const size = Math.max(1, item.fontSize);
  ctx.font = `${size}px system-ui, sans-serif`;
  ctx.fillStyle = css(item.rgba);
  // Items are replaced when they change, so the wrapped lines are kept on the item.
  const lines = item.lines || (item.lines = wrap(ctx, item.text, Math.max(1, item.w)));
  const column = item.align % 3, row = Math.floor(item.align / 3);
  ctx.textAlign = ['left', 'center', 'right'][column];
  ctx.textBaseline = 'middle';
  const lineHeight = size * 1.2, total = lines.length * lineHeight;
  let y = row === 0 ? item.y : row === 1 ? item.y + (item.h - total) / 2 : item.y + item.h - total;
  const x = column === 0 ? item.x : column === 1 ? item.x + item.w / 2 : item.x + item.w;
  for (const line of lines) { ctx.fillText(line, x, y + lineHeight / 2); y += lineHeight; }
}

// Icons named by their sprite get a symbol; others their name's first letter.
const symbols = { battle: '⚔', elite: '☠', boss: '♛', merchant: '$', mystery: '?', jar: '⚱', treasure: '♦',
                  pause: '❚❚', coin: '●', gold: '●', shuriken: '✦', axe: '⚒', sword: '⚔',
                  shield: '⛨', heart: '♥', health: '♥', mead: '☕', skill: '★', close: '✕',
                  back: '←', settings: '⚙', energy: '⚡', lock: '⚿' };
function symbolOf(name) {
  const base = name.slice(name.lastIndexOf('/') + 1).toLowerCase();
  for (const key in symbols) if (base.includes(key)) return symbols[key];
  return base ? base[0].toUpperCase() : '';
}
const palette = { coin: '#e0b030', gold: '#e0b030', bar_fill: '#c0392b', bar_back: '#3a2020', notice: '#1f2a36',
                  skill_cooldown: '#304060' };
// A white-tinted image is drawn in its sprite's colour: from the palette, or a muted one of its name
// (app/web/page_colours.cpp follows this for the screen check: change both together).
function boxColour(item, alpha) {
  if ((item.rgba >>> 8) !== 0xffffff) return css(item.rgba, alpha);
  const a = ((item.rgba & 255) / 255) * alpha;
  // A plain white image without a sprite: a panel, or a button's face.
  if (!item.text) return item.flags & FlagInteractable ? `rgba(58,74,92,${a.toFixed(3)})` : `rgba(28,36,46,${a.toFixed(3)})`;
  const base = item.text.slice(item.text.lastIndexOf('/') + 1);
  for (const key in palette) if (base.startsWith(key)) {
    const c = parseInt(palette[key].slice(1), 16);
    return `rgba(${c >> 16},${(c >> 8) & 255},${c & 255},${a.toFixed(3)})`;
  }
  return `hsla(${hash(base) % 360},35%,${item.flags & FlagInteractable ? 38 : 30}%,${a.toFixed(3)})`;
}

// The art of an image: an image without a sprite that takes presses is a button's face; a plain
// white one that does not is a picture still waiting for its sprite (an empty slot: nothing).
const Nothing = '-';
function boxArt(item) {
  if (item.text) return item.text;
  if (item.flags & FlagInteractable) return 'button';
  return (item.rgba >>> 8) === 0xffffff ? Nothing : '';
}

function drawArtBox(ctx, item, sprites, alpha) {
  const name = boxArt(item);
  if (name === Nothing) return true;
  if (!name) return false;
  const a = alpha * (item.rgba & 255) / 255;
  if (name.startsWith('shield_')) {
    // A raised shield: its plate across the guarded side, as wide as the bearer.
    const side = Math.max(item.w, item.h), x = item.x + item.w / 2 - side / 2, y = item.y + item.h / 2 - side / 2;
    const raster = sprites.get(name, side, side, item.rgba >>> 8);
    if (!raster) return false;
    ctx.globalAlpha = a;
    ctx.drawImage(raster, x, y);
    ctx.globalAlpha = 1;
    return true;
  }
  const pressed = item.flags & FlagPressed;
  const raster = sprites.get(name, item.w, item.h, item.rgba >>> 8);
  if (!raster) return false;
  ctx.globalAlpha = a;
  if (item.fill < 255) {
    const w = Math.round(item.w * item.fill / 255);
    if (w > 0) ctx.drawImage(raster, 0, 0, w, raster.height, item.x, item.y, w, item.h);
  } else if (pressed) {
    ctx.drawImage(raster, item.x + item.w * 0.02, item.y + item.h * 0.04, item.w * 0.96, item.h * 0.96);
  } else {
    ctx.drawImage(raster, item.x, item.y);
  }
  ctx.globalAlpha = 1;
  return true;
}

function drawBox(ctx, item, sprites) {
  let alpha = item.flags & FlagDisabled ? 0.45 : 1;
  if (drawArtBox(ctx, item, sprites, alpha)) return;
  const w = item.fill < 255 ? item.w * item.fill / 255 : item.w;
  ctx.fillStyle = boxColour(item, alpha);
  if (item.flags & FlagInteractable) {
    ctx.beginPath();
    ctx.roundRect(item.x, item.y, w, item.h, Math.min(item.h, item.w) * 0.15);
    ctx.fill();
    ctx.lineWidth = Math.max(2, item.h * 0.04);
    ctx.strokeStyle = item.flags & FlagPressed ? 'rgba(255,255,255,0.95)' : 'rgba(255,255,255,0.3)';
    ctx.stroke();
  } else {
    ctx.fillRect(item.x, item.y, w, item.h);
  }
  // A small, square image is an icon: its symbol on it.
  const side = Math.min(item.w, item.h);
  if (item.text && !(item.flags & FlagLabelled) && side >= 24 && side <= 260 && Math.max(item.w, item.h) <= side * 1.6 && item.fill === 255) {
    ctx.font = `bold ${Math.round(side * 0.55)}px system-ui, sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillStyle = `rgba(255,255,255,${(0.85 * alpha * (item.rgba & 255) / 255).toFixed(3)})`;
    ctx.fillText(symbolOf(item.text), item.x + item.w / 2, item.y + item.h / 2);
  }
}

// A connection between two points (the map's lines), with round ends.
function drawLine(ctx, item) {
  ctx.strokeStyle = css(item.rgba);
  ctx.lineWidth = Math.max(2, item.fontSize);
  ctx.lineCap = 'round';
  ctx.beginPath();
  ctx.moveTo(item.x, item.y);
  ctx.lineTo(item.x + item.w, item.y + item.h);
  ctx.stroke();
}

const arrows = { up: '↑', down: '↓', left: '←', right: '→' };
function drawSprite(ctx, item, sprites, now) {
  const raster = sprites.get(item.text, item.w, item.h, item.rgba >>> 8);
  if (raster) {
    ctx.globalAlpha = (item.rgba & 255) / 255;
    const spin = item.text === 'shuriken' ? now / 60 : 0;
    if (spin || item.flags & FlagFlipX) {
      ctx.save();
      ctx.translate(item.x + item.w / 2, item.y + item.h / 2);
      if (item.flags & FlagFlipX) ctx.scale(-1, 1);
      ctx.rotate(spin);
      ctx.drawImage(raster, -item.w / 2, -item.h / 2);
      ctx.restore();
    } else {
      ctx.drawImage(raster, item.x, item.y);
    }
    ctx.globalAlpha = 1;
    return;
  }
  // A sign pointing somewhere (an enemy's coming attack) is an arrow.
  const direction = item.text.slice(item.text.lastIndexOf('_') + 1);
  if (arrows[direction]) {
    const size = Math.max(item.w, item.h, 40);
    ctx.font = `bold ${Math.round(size)}px system-ui, sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillStyle = (item.rgba >>> 8) === 0xffffff ? '#ff9f1a' : css(item.rgba);
    ctx.fillText(arrows[direction], item.x + item.w / 2, item.y + item.h / 2);
    return;
  }
  ctx.fillStyle = kindColour(item.text, item.rgba);
  shape(ctx, item.text, item.x, item.y, item.w, item.h);
  ctx.fill();
  const size = Math.max(8, Math.min(item.w, item.h) * 0.5);
  ctx.font = `bold ${size}px system-ui, sans-serif`;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillStyle = 'rgba(0,0,0,0.7)';
  ctx.fillText((item.text[0] || '?').toUpperCase(), item.x + item.w / 2, item.y + item.h / 2);
}

// A scene object shown by what it is: the art of its pose standing on its spot (a ring at its
// feet when it can be struck), or a disc with its glyph, in its kind's colour.
export function drawMark(ctx, item, sprites, flash = false) {
  const r = Math.min(item.w, item.h) / 2, cx = item.x + item.w / 2, cy = item.y + item.h / 2;
  const side = Math.round(r * 2.9);
  const raster = item.sprite ? sprites.get(item.sprite, side, side, 0xffffff, flash) : null;
  if (raster) {
    if (item.flags & FlagInteractable) {
      ctx.beginPath();
      ctx.ellipse(cx, cy + r * 0.85, r * 1.05, r * 0.38, 0, 0, Math.PI * 2);
      ctx.lineWidth = Math.max(3, r * 0.14);
      ctx.strokeStyle = css(item.rgba, 0.95);
      ctx.stroke();
    }
    ctx.drawImage(raster, cx - side / 2, cy + r * 1.05 - side * 0.9);
    return;
  }
  ctx.beginPath();
  ctx.arc(cx, cy, r, 0, Math.PI * 2);
  if (r < 12) { ctx.fillStyle = css(item.rgba, 0.8); ctx.fill(); return; }
  // An enemy that can be struck now has a lit disc and a thick ring.
  const ready = item.flags & FlagInteractable;
  ctx.fillStyle = ready ? css(item.rgba, 0.3) : 'rgba(16,20,24,0.85)';
  ctx.fill();
  ctx.lineWidth = Math.max(2, r * (ready ? 0.22 : 0.12));
  ctx.strokeStyle = css(item.rgba);
  ctx.stroke();
  ctx.font = `bold ${Math.round(r * 1.1)}px system-ui, sans-serif`;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillStyle = css(item.rgba);
  ctx.fillText(item.text || '?', cx, cy + r * 0.05);
}

// An enemy's coming blow, beside it on the side the blow comes from: a disc in the cue's colour
// holding an arrow that points out to that side (the way to flick) and the wind-up's countdown
// (the cue's glyph once the blow comes), with a ring around it that closes as the blow comes.
// Shape, arrow and number read without colour.
const cueAngles = { 1: -Math.PI / 2, 2: Math.PI / 2, 3: 0, 4: Math.PI };
function drawStrikeCue(ctx, item) {
  const r = Math.min(item.w, item.h) / 2, cx = item.x + item.w / 2, cy = item.y + item.h / 2;
  const angle = cueAngles[item.align] ?? 0, progress = item.fill / 255;
  ctx.save();
  ctx.beginPath();
  ctx.arc(cx, cy, r * 0.8, 0, Math.PI * 2);
  ctx.fillStyle = css(item.rgba);
  ctx.fill();
  // The ring: its gap shrinks to nothing as the wind-up runs out.
  ctx.beginPath();
  ctx.arc(cx, cy, r * 0.92, -Math.PI / 2, -Math.PI / 2 + Math.PI * 2 * Math.max(0.001, progress));
  ctx.lineWidth = Math.max(3, r * 0.16);
  ctx.strokeStyle = progress >= 1 ? '#ffffff' : '#000000';
  ctx.stroke();
  // The arrow, its point on the striking side.
  ctx.translate(cx, cy);
  ctx.rotate(angle);
  ctx.beginPath();
  ctx.moveTo(r * 0.72, 0);
  ctx.lineTo(-r * 0.1, -r * 0.5);
  ctx.lineTo(-r * 0.1, r * 0.5);
  ctx.closePath();
  ctx.fillStyle = 'rgba(0,0,0,0.85)';
  ctx.fill();
  ctx.restore();
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.font = `bold ${Math.round(r * 0.6)}px system-ui, sans-serif`;
  ctx.fillStyle = css(item.rgba);
  const dx = Math.cos(angle) * r * 0.22, dy = Math.sin(angle) * r * 0.22;
  ctx.fillText(item.fontSize > 0 ? String(item.fontSize) : item.text, cx + dx, cy + dy);
}

function inside(item, box) {
  const x = item.x + item.w / 2, y = item.y + item.h / 2;
  return x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h;
}

// Coins flying to the gold counter draw over the scene, under the interface.
const FlyingCoins = 0x7ff00000, Toolkit = 0x80000000;

export class Picture {
  constructor(sprites = new Sprites(), audio = null) {
    this.items = new Map(); this.sorted = []; this.dirty = true; this.width = 0; this.height = 0;
    this.sprites = sprites;
    this.audio = audio;
    this.effects = new Effects();
    this.shakeX = 0; this.shakeY = 0; this.held = false;
    sprites.onReady = () => { this.dirty = true; };
  }
  clear() { this.items.clear(); this.sorted = []; this.dirty = true; }

  // The frame's events, against the marks as they were before its changes (a struck enemy that
  // died is gone from the frame).
  play(frame, now) {
    if (this.audio) this.audio.setVolumes(frame.musicVolume, frame.effectsVolume);
    for (const event of frame.events) {
      if (event.kind === EventSound) {
        if (this.audio) this.audio.cue(event.name, event.volume, { loop: !!(event.flags & EventLoop), stop: !!(event.flags & EventStop) });
        continue;
      }
      const mark = this.items.get(event.target);
      this.effects.hit(event, mark, now);
      if (mark && event.flags & EventLethal) this.effects.died(mark, now);
    }
  }

  // What of the game's own motion this frame carries (for the curious and the tests).
  notice(frame) {
    const count = this.effects.count;
    for (const item of frame.changed) {
      if (item.kind === Mark) {
        if (item.flags & FlagFlash) count.flashes++;
        // A mark standing at its spot in its strike pose moves only by its lunge.
        const before = this.items.get(item.id);
        if (before && before.sprite === item.sprite && item.sprite.endsWith('_strike') && (before.x !== item.x || before.y !== item.y)) count.lunges++;
      } else if (item.kind === Box && item.text === 'burst' && !this.items.has(item.id)) count.bursts++;
      else if (item.kind === Box && item.text === 'coin' && item.order >= FlyingCoins && item.order < Toolkit && !this.items.has(item.id)) count.coins++;
    }
    if (frame.shakeX || frame.shakeY) count.shakes++;
    if (frame.feedback & FeedbackHeld) count.holds++;
  }

  apply(frame) {
    // The player's settings: big hits shake the screen (1) and hold the picture (2).
    this.effects.shake = !!(frame.feedback & 1);
    this.effects.hold = !!(frame.feedback & 2);
    this.held = !!(frame.feedback & FeedbackHeld);
    if (frame.shakeX !== this.shakeX || frame.shakeY !== this.shakeY) {
      this.shakeX = frame.shakeX || 0; this.shakeY = frame.shakeY || 0; this.dirty = true;
    }
    this.notice(frame);
    if (frame.events && (frame.events.length || this.audio)) this.play(frame, performance.now());
    for (const item of frame.changed) this.items.set(item.id, item);
    for (const id of frame.removed) this.items.delete(id);
    if (frame.changed.length || frame.removed.length) {
      this.sorted = [...this.items.values()].sort((a, b) => a.order - b.order);
      this.dirty = true;
    }
    if (frame.width !== this.width || frame.height !== this.height) {
      this.width = frame.width; this.height = frame.height; this.dirty = true;
    }
  }
  draw(ctx) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#101418';
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    // The server's screen is the canvas's size; between a resize and its frame, scale to fit.
    if (this.width && this.height) ctx.scale(ctx.canvas.width / this.width, ctx.canvas.height / this.height);
    const now = performance.now();
    const effects = this.effects;
    if (this.shakeX || this.shakeY) ctx.translate(this.shakeX, this.shakeY);
    let icon = null;
    for (const item of this.sorted) {
      if (item.kind === Sprite) drawSprite(ctx, item, this.sprites, now);
      else if (item.kind === Box) {
        drawBox(ctx, item, this.sprites);
        icon = item.text.startsWith('MapIcon') && this.sprites.has(item.text) ? item : null;
      } else if (item.kind === Text) {
        // A node's letter stands for its icon where the icon cannot be drawn.
        if (!(icon && item.text.length <= 2 && inside(item, icon))) drawText(ctx, item);
      }
      else if (item.kind === Mark) drawMark(ctx, item, this.sprites, !!(item.flags & FlagFlash));
      else if (item.kind === Cue) drawStrikeCue(ctx, item);
      else if (item.kind === Line) drawLine(ctx, item);
    }
    effects.draw(ctx, this.sprites, drawMark, now);
    this.dirty = false;
  }
}

// The page's pointers and keys, sent as they come: the mouse is pointer -1, touches and pens
// take the ids 0 to 9 while they are down. Moves are sent at most once an animation frame per
// pointer (the latest position), downs and ups at once, after the pending move.
import { PointerDown, PointerMove, PointerUp, pointerMessage, keyMessage } from './protocol.js';
import { KeyCodes } from './keys.js';

const codeNames = { Enter: 'Return', ShiftLeft: 'LeftShift', ArrowUp: 'UpArrow', ArrowDown: 'DownArrow',
                    ArrowLeft: 'LeftArrow', ArrowRight: 'RightArrow', Escape: 'Escape', Space: 'Space',
                    Tab: 'Tab', Backspace: 'Backspace' };
function keyCodeOf(code) {
  let name = codeNames[code];
  if (!name && code.startsWith('Key')) name = code.slice(3);
  if (!name && code.startsWith('Digit')) name = 'Alpha' + code.slice(5);
  return name ? KeyCodes[name] || 0 : 0;
}

export class PointerInput {
  constructor(canvas, send) {
    this.canvas = canvas; this.send = send;
    this.slots = new Map(); this.pending = new Map(); this.sent = 0;
    const handler = (phase) => (e) => this.pointer(e, phase);
    canvas.addEventListener('pointerdown', handler(PointerDown));
    canvas.addEventListener('pointermove', handler(PointerMove));
    canvas.addEventListener('pointerup', handler(PointerUp));
    canvas.addEventListener('pointercancel', handler(PointerUp));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    window.addEventListener('keydown', (e) => this.key(e, true));
    window.addEventListener('keyup', (e) => this.key(e, false));
  }
  position(e) {
    const box = this.canvas.getBoundingClientRect();
    const sx = this.canvas.width / box.width, sy = this.canvas.height / box.height;
    return [(e.clientX - box.left) * sx, (e.clientY - box.top) * sy];
  }
  idOf(e, phase) {
    if (e.pointerType === 'mouse') return e.button > 0 && phase !== PointerMove ? null : -1;
    let id = this.slots.get(e.pointerId);
    if (id === undefined && phase === PointerDown) {
      const used = new Set(this.slots.values());
      for (let i = 0; i <= 9; i++) if (!used.has(i)) { id = i; break; }
      if (id !== undefined) this.slots.set(e.pointerId, id);
    }
    return id === undefined ? null : id;
  }
  pointer(e, phase) {
    e.preventDefault();
    const id = this.idOf(e, phase);
    if (id === null) return;
    const [x, y] = this.position(e);
    if (phase === PointerDown) {
      try { this.canvas.setPointerCapture(e.pointerId); } catch { /* a pointer the browser no longer tracks */ }
    }
    if (phase === PointerMove) { this.pending.set(id, [x, y]); return; }
    this.flushOne(id);
    this.emit(pointerMessage(phase, id, x, y));
    if (phase === PointerUp && e.pointerType !== 'mouse') this.slots.delete(e.pointerId);
  }
  flushOne(id) {
    const at = this.pending.get(id);
    if (!at) return;
    this.pending.delete(id);
    this.emit(pointerMessage(PointerMove, id, at[0], at[1]));
  }
  flush() { for (const id of [...this.pending.keys()]) this.flushOne(id); }
  key(e, down) {
    if (e.repeat) return;
    const code = keyCodeOf(e.code);
    if (!code) return;
    e.preventDefault();
    this.emit(keyMessage(down, code));
  }
  emit(message) { if (this.send(message)) this.sent++; }
}

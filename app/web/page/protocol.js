// Messages between the page and the server (little-endian binary).
export const PointerDown = 0, PointerMove = 1, PointerUp = 2;
export const Box = 1, Text = 2, Sprite = 3, Mark = 4, Cue = 5, Line = 6;
export const FlagInteractable = 1, FlagPressed = 2, FlagDisabled = 4, FlagFlipX = 8, FlagLabelled = 16, FlagFlash = 32;
// Feedback bits: the settings let big hits shake (1) and hold (2) the picture; it is held now (4).
export const FeedbackHeld = 4;
export const EventDealt = 1, EventTaken = 2, EventBlocked = 3, EventSound = 16;
export const EventBig = 1, EventLoop = 2, EventMusic = 4, EventStop = 8, EventLethal = 16;

const decoder = new TextDecoder();

// Reads a frame: {frame, width, height, changed: [item], removed: [id]}, or throws.
export function decodeFrame(buffer) {
  const view = new DataView(buffer);
  let at = 0;
  const u8 = () => view.getUint8(at++);
  const u16 = () => { const v = view.getUint16(at, true); at += 2; return v; };
  const i16 = () => { const v = view.getInt16(at, true); at += 2; return v; };
  const u32 = () => { const v = view.getUint32(at, true); at += 4; return v; };
  if (u8() !== 1) throw new Error('not a frame');
  const frame = u32(), width = u16(), height = u16(), changedCount = u16(), removedCount = u16();
  const changed = [];
  for (let i = 0; i < changedCount; i++) {
    const item = { id: u32(), kind: u8(), flags: u8(), order: u32(), x: i16(), y: i16(), w: i16(), h: i16(),
                   rgba: u32(), fill: u8(), align: u8(), fontSize: u16() };
    const length = u16();
    item.text = decoder.decode(new Uint8Array(buffer, at, length));
    at += length;
    // A mark's text is its glyph, then on a line of its own the art of its pose.
    if (item.kind === Mark) {
      const cut = item.text.indexOf('\n');
      item.sprite = cut < 0 ? '' : item.text.slice(cut + 1);
      if (cut >= 0) item.text = item.text.slice(0, cut);
    }
    changed.push(item);
  }
  const removed = [];
  for (let i = 0; i < removedCount; i++) removed.push(u32());
  // Events: hits on marks (dealt, taken, blocked) and sounds the game played; then the volumes.
  const events = [];
  const eventCount = u8();
  for (let i = 0; i < eventCount; i++) {
    const event = { kind: u8(), flags: u8(), target: u32(), amount: i16(), volume: u8() };
    const length = u8();
    event.name = decoder.decode(new Uint8Array(buffer, at, length));
    at += length;
    events.push(event);
  }
  const musicVolume = u8(), effectsVolume = u8(), feedback = u8();
  // The whole picture's shake now, in pixels.
  const shakeX = i16(), shakeY = i16();
  return { frame, width, height, changed, removed, events, musicVolume, effectsVolume, feedback, shakeX, shakeY };
}

export function pointerMessage(phase, id, x, y) {
  const view = new DataView(new ArrayBuffer(11));
  view.setUint8(0, 1); view.setUint8(1, phase); view.setInt8(2, id);
  view.setFloat32(3, x, true); view.setFloat32(7, y, true);
  return view.buffer;
}
export function keyMessage(down, code) { return new Uint8Array([2, down ? 1 : 0, code]).buffer; }
export function resizeMessage(width, height, dpi) {
  const view = new DataView(new ArrayBuffer(7));
  view.setUint8(0, 3); view.setUint16(1, width, true); view.setUint16(3, height, true); view.setUint16(5, dpi, true);
  return view.buffer;
}
export function visibilityMessage(hidden) { return new Uint8Array([4, hidden ? 1 : 0]).buffer; }

// The daily run in the server's page: the banner over a daily run (the day, counted or practice),
// and at its end the form that submits it to the board with a player name. The board ties a
// browser's runs together by a secret kept here (localStorage) and sent with each submission; the
// server keeps only its hash. The name is checked here as the server checks it.

export function secret() {
  let value = localStorage.getItem('yggrun-secret');
  if (!/^[A-Za-z0-9_-]{16,128}$/.test(value || '')) {
    const bytes = crypto.getRandomValues(new Uint8Array(16));
    value = [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
    localStorage.setItem('yggrun-secret', value);
  }
  return value;
}

// Why a name is refused, or '' (1 to 24 letters, digits, spaces, '-', '_' or '.', with a letter or digit).
export function checkName(name) {
  if (!name) return 'a name is needed';
  if (name.length > 24) return 'a name has at most 24 letters';
  if (!/^[A-Za-z0-9 ._-]+$/.test(name)) return "a name holds only letters, digits, spaces, '-', '_' and '.'";
  if (!/[A-Za-z0-9]/.test(name)) return 'a name needs a letter or a digit';
  return '';
}

function element(tag, attributes = {}, text = '') {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (text) e.textContent = text;
  return e;
}

export class DailyPanel {
  constructor(slot) {
    this.slot = slot;
    this.banner = element('div', { id: 'daily-banner', role: 'status' });
    this.form = element('form', { id: 'daily-form' });
    const heading = element('h2', {}, 'Submit your daily run');
    this.summary = element('p', { id: 'daily-summary' });
    const label = element('label', { for: 'daily-name' }, 'Name on the board');
    this.name = element('input', { id: 'daily-name', name: 'name', maxlength: '24', autocomplete: 'nickname' });
    this.name.value = localStorage.getItem('yggrun-name') || '';
    this.answer = element('p', { id: 'daily-answer', role: 'status' });
    const buttons = element('div', { class: 'buttons' });
    this.submit = element('button', { type: 'submit', id: 'daily-submit' }, 'Submit');
    const close = element('button', { type: 'button', id: 'daily-close' }, 'Close');
    const board = element('a', { href: '/daily', id: 'daily-board', target: '_blank' }, 'The board');
    buttons.append(this.submit, close, board);
    this.form.append(heading, this.summary, label, this.name, this.answer, buttons);
    document.body.append(this.banner, this.form);
    // Typing in the form is not game input.
    this.form.addEventListener('keydown', (event) => event.stopPropagation());
    this.form.addEventListener('submit', (event) => { event.preventDefault(); this.send(); });
    close.addEventListener('click', () => this.form.classList.remove('shown'));
  }

  // What the server knows of this page's daily run: {day, practice, finished} or {}.
  async state() {
    try {
      const response = await fetch(`/daily/run?slot=${this.slot}`);
      return response.ok ? await response.json() : {};
    } catch { return {}; }
  }

  // A daily run began on this page.
  async started() {
    // The server begins the run once the game is made, a moment after the connection opens.
    let s = {};
    for (let i = 0; i < 25 && !(s.day && !s.finished); i++) {
      if (i) await new Promise((resolve) => setTimeout(resolve, 200));
      s = await this.state();
    }
    if (!s.day || s.finished) return;
    this.banner.textContent = s.practice ? `Daily run ${s.day}: practice (today's counted run was played already)`
                                         : `Daily run ${s.day}: counted`;
    this.banner.classList.toggle('practice', !!s.practice);
    this.banner.classList.add('shown');
  }

  // Back to the page's own game: a finished daily run is offered for the board.
  async ended() {
    this.banner.classList.remove('shown');
    const s = await this.state();
    if (!s.finished) return;
    this.summary.textContent = `Daily run ${s.day}${s.practice ? ' (practice: it goes on the board as such, not ranked)' : ''}.`;
    this.answer.textContent = '';
    this.answer.className = '';
    this.submit.disabled = false;
    this.form.classList.add('shown');
    this.name.focus();
  }

  async send() {
    const name = this.name.value.trim();
    const why = checkName(name);
    if (why) { this.show(false, `Not sent: ${why}.`); return; }
    localStorage.setItem('yggrun-name', name);
    this.submit.disabled = true;
    this.show(null, 'Replaying your run on the server…');
    let answer;
    try {
      const response = await fetch('/daily/submit', { method: 'POST', headers: { 'Content-Type': 'application/json' },
                                                       body: JSON.stringify({ name, secret: secret(), slot: this.slot }) });
      answer = await response.json();
    } catch (error) {
      answer = { ok: false, reason: `the server did not answer (${error.message || error})` };
    }
    if (answer.ok) {
      this.show(true, answer.practice ? 'Accepted as practice: your counted run of today is on the board already.'
                                      : `Accepted: rank ${answer.rank} of today.`);
    } else {
      this.submit.disabled = false;
      this.show(false, `Refused: ${answer.reason}.`);
    }
  }

  show(ok, text) {
    this.answer.textContent = text;
    this.answer.className = ok === null ? '' : ok ? 'accepted' : 'refused';
  }
}

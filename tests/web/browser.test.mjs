// The web build played in a real browser: Debian's Chromium, headless, as a phone held
// sideways with a touch screen. A player's road from the title to a night, with the joystick
// and buttons under two fingers, then the saves across a reload, a closed tab and a broken
// file; the page's look is compared with a reference picture. A desktop browser's mouse and
// keys are tried too. Run by tests/web/run.sh (from ./test) after ./web has built the site.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import pixelmatch from 'pixelmatch';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

import { serveSite } from '../../scripts/web/serve.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = join(HERE, '..', '..');
const SITE = join(ROOT, 'build-web', 'site');
const REFERENCE = join(HERE, 'reference', 'title-phone.png');
const ARTIFACTS = join(ROOT, 'build-web', 'test-output');
const FIRST_LOAD_LIMIT = 15 * 1024 * 1024;
const PHONE = { width: 844, height: 390 }; // a phone held sideways, in CSS pixels

// The browser: a setting, else chromium on PATH.
function findChromium() {
  for (const name of [process.env.NIGHTWALL_CHROMIUM, 'chromium', 'chromium-browser']) {
    if (!name) continue;
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium: install Debian\'s chromium or set NIGHTWALL_CHROMIUM to its path');
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until fn() returns something truthy (polled), or fails naming what was awaited.
async function until(what, fn, timeoutMs = 20000, everyMs = 100) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(everyMs);
  }
}

// One open page of the game, with what it printed and the debug log lines it wrote.
class GamePage {
  constructor(page) {
    this.page = page;
    this.console = [];
    this.log = [];
    page.on('console', (m) => this.console.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => this.console.push(`pageerror: ${e.message}`));
  }

  async open(url) {
    await this.page.goto(url);
    await this.waitForScene('Main');
  }

  async reload() {
    await this.page.reload();
    await this.waitForScene('Main');
  }

  // The scenario dump; debug log lines are gathered, since each dump hands out only new ones.
  async dump() {
    const d = await this.page.evaluate(() => (window.Module && Module.nightwall ? Module.nightwall.dump() : null));
    if (d) this.log.push(...d.log);
    return d;
  }

  waitForScene(name, timeoutMs = 20000) {
    return until(`the scene ${name}`, async () => {
      const d = await this.dump();
      return d && d.scene === name && d.frame > 0 && d;
    }, timeoutMs);
  }

  buttonPoint(handler, index = 0) {
    return this.page.evaluate(([h, i]) => Module.nightwall.buttonPoint(h, i), [handler, index]);
  }

  stickPoint(x, y) {
    return this.page.evaluate(([lx, ly]) => Module.nightwall.toPage(lx, ly), [x, y]);
  }

  audioState() {
    return this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  }

  errors() {
    return this.console.filter((line) => /^(error|pageerror)/.test(line));
  }
}

// Fingers on the touch screen, each with its own id, through the browser's own touch input.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }

  points() {
    return [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 8, radiusY: 8, force: 1 }));
  }

  async press(id, p) {
    this.down.set(id, p);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }

  async move(id, p, steps = 6) {
    const from = this.down.get(id);
    for (let i = 1; i <= steps; i++) {
      this.down.set(id, { x: from.x + ((p.x - from.x) * i) / steps, y: from.y + ((p.y - from.y) * i) / steps });
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
      await sleep(16);
    }
  }

  async lift(id) {
    this.down.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: this.points() });
  }

  async tap(id, p) {
    await this.press(id, p);
    await sleep(60);
    await this.lift(id);
  }
}

// Taps the button whenever it shows (banners, tutorials and bubbles come and go with time).
async function tapIfShown(game, fingers, handler, index = 0) {
  const at = await game.buttonPoint(handler, index);
  if (!at) return false;
  await fingers.tap(9, at);
  await sleep(150);
  return true;
}

function enemiesIn(dump) {
  return Object.values(dump.objects).filter((o) => o.tag === 'enemy' && o.visible);
}

function launchOptions(executablePath) {
  const root = process.getuid?.() === 0;
  return {
    executablePath,
    // Chromium cannot sandbox itself as root; for anyone else the sandbox stays on.
    chromiumSandbox: !root,
    args: [
      '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
    ],
  };
}

describe('the web build in a phone browser', () => {
  let server;
  let browser;
  let context;
  let game;
  let fingers;
  let url;
  let storeBeforeReload;

  before(async () => {
    assert.ok(existsSync(join(SITE, 'index.html')), `${SITE} is not built (run ./web)`);
    server = await serveSite(SITE, { port: 0 });
    url = `http://127.0.0.1:${server.address().port}/`;
    browser = await chromium.launch(launchOptions(findChromium()));
    context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    game = new GamePage(await context.newPage());
    fingers = new Fingers(await context.newCDPSession(game.page));
    mkdirSync(ARTIFACTS, { recursive: true });
  });

  after(async () => {
    if (game) writeFileSync(join(ARTIFACTS, 'phone-console.txt'), game.console.join('\n') + '\n');
    await browser?.close();
    server?.close();
  });

  it('first loads less than 15 MB and shows the title screen', async () => {
    const files = ['index.html', 'index.js', 'index.wasm', 'index.data'];
    const bytes = files.reduce((sum, f) => sum + statSync(join(SITE, f)).size, 0);
    const started = Date.now();
    await game.open(`${url}?seed=1`);
    console.log(`# first load ${(bytes / 1048576).toFixed(2)} MB; the title screen after ${Date.now() - started} ms`);
    assert.ok(bytes < FIRST_LOAD_LIMIT, `the first load is ${bytes} bytes`);
    assert.ok(await game.buttonPoint('btnStart'), 'the start button can be tapped');
    assert.deepEqual(game.errors(), []);
  });

  it('fills the sideways phone screen and keeps the page still under a finger', async () => {
    const page = await game.page.evaluate(() => {
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      const style = getComputedStyle(document.body);
      return {
        canvas: [canvas.width, canvas.height],
        touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
        userSelect: style.userSelect,
        overflow: style.overflow,
        turnShown: getComputedStyle(document.getElementById('turn')).display !== 'none',
      };
    });
    assert.deepEqual(page.canvas, [PHONE.width, PHONE.height]);
    assert.equal(page.touchAction, 'none');
    assert.equal(page.userSelect, 'none');
    assert.equal(page.overflow, 'hidden');
    assert.equal(page.turnShown, false, 'held sideways, the page does not ask to turn the phone');
  });

  it('looks like the reference picture', async () => {
    await sleep(500);
    const shot = PNG.sync.read(await game.page.screenshot({ scale: 'css' }));
    writeFileSync(join(ARTIFACTS, 'title-phone.png'), PNG.sync.write(shot));
    if (process.env.NIGHTWALL_UPDATE_REFERENCE === '1') {
      mkdirSync(dirname(REFERENCE), { recursive: true });
      writeFileSync(REFERENCE, PNG.sync.write(shot));
    }
    const reference = PNG.sync.read(readFileSync(REFERENCE));
    assert.deepEqual([shot.width, shot.height], [reference.width, reference.height]);
    const diff = new PNG({ width: shot.width, height: shot.height });
    const differing = pixelmatch(shot.data, reference.data, diff.data, shot.width, shot.height, { threshold: 0.15 });
    writeFileSync(join(ARTIFACTS, 'title-phone-diff.png'), PNG.sync.write(diff));
    const share = differing / (shot.width * shot.height);
    assert.ok(share < 0.02, `${(share * 100).toFixed(2)}% of the pixels differ (see ${ARTIFACTS})`);
  });

  it('starts with a tap, and the sound with it', async () => {
    // Headless Chromium lets any page play sound; a phone's browser holds it until a touch.
    await game.page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await game.audioState(), 'suspended');
    await fingers.tap(1, await game.buttonPoint('btnStart'));
    await game.waitForScene('Game');
    await until('the sound to start', async () => (await game.audioState()) === 'running', 5000);
  });

  it('walks into the shelter by day on the joystick, and a second finger leaves it', async () => {
    // The first day explains itself once; then the day has begun.
    await until('the day', async () => {
      await tapIfShown(game, fingers, 'btnTeach_close');
      const d = await game.dump();
      return d.game.day_state_index === 11 && d.time_scale === 1;
    });
    const rest = await game.stickPoint(320, 560);
    await fingers.press(1, rest);
    await fingers.move(1, { x: rest.x, y: rest.y - 60 }); // straight up, into the shelter's door
    const inside = await until('the shelter to open', async () => {
      const d = await game.dump();
      return d.objects.ui_room.visible && d;
    }, 8000);
    assert.ok(game.log.includes('day_state_index = 11'));
    assert.ok(inside.store.first_game === 1, 'the first visit is saved');

    // The stick is still held when another finger taps the leave button.
    await fingers.tap(2, await until('the leave button', () => game.buttonPoint('btnRoom', 0)));
    await fingers.lift(1);
    const leaving = await until('the night banner', async () => {
      const d = await game.dump();
      return d.game.day_state_index === 0 && d;
    }, 3000);
    assert.equal(leaving.objects.ui_room.visible, false);
    assert.equal(game.log.filter((l) => l === 'room = 0').length, 1, 'one tap, one press');
  });

  it('plays the night: enemies come and are shot', async () => {
    let most = 0;
    const night = await until('an enemy shot dead', async () => {
      await tapIfShown(game, fingers, 'btnTalkClose');
      await tapIfShown(game, fingers, 'btnTeach_close');
      const d = await game.dump();
      most = Math.max(most, enemiesIn(d).length);
      return d.game.day_state_index === 1 && d.game.game_kill_num >= 2 && d;
    }, 45000, 250);
    await game.page.screenshot({ path: join(ARTIFACTS, 'night-phone.png'), scale: 'css' });
    assert.ok(most >= 1, 'enemies spawned');
    assert.ok(night.game.game_kill_num >= 2);
    storeBeforeReload = night.store;
  });

  // Tells the page its tab was hidden or shown again, as a browser does.
  const setHidden = (hidden) =>
    game.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);

  it('pauses while the tab is hidden', async () => {
    await setHidden(true);
    const hidden = await game.dump();
    await sleep(800);
    const later = await game.dump();
    assert.equal(later.frame, hidden.frame, 'no frame runs while hidden');
    assert.equal(await game.audioState(), 'suspended');
    await setHidden(false);
    await until('frames again', async () => (await game.dump()).frame > later.frame, 3000);
    await until('the sound again', async () => (await game.audioState()) === 'running', 3000);
    storeBeforeReload = (await game.dump()).store;
  });

  it('finds the progress exactly as it was after a reload', async () => {
    // The night goes on until the page goes: hidden, it stands still, so nothing is stored
    // between the last look at the save and the reload.
    await setHidden(true);
    await game.page.evaluate(() => Module.nightwall.savesSettled());
    const saved = (await game.dump()).store;
    assert.equal(saved.first_game, 1);
    assert.equal(saved.game_teach1, 1);
    await game.reload();
    const back = await game.dump();
    assert.deepEqual(back.store, saved);
    await fingers.tap(1, await game.buttonPoint('btnStart'));
    const battle = await game.waitForScene('Game');
    assert.equal(battle.game.game_day_num, saved.game_day_num ?? 0);
    assert.equal(battle.game.total_rou, saved.total_rou ?? 0);
    assert.equal(battle.game.total_base_hp, saved.total_base_hp ?? 200);
    storeBeforeReload = saved;
  });

  it('finds it again after the tab was closed', async () => {
    await game.page.close();
    game = new GamePage(await context.newPage());
    fingers = new Fingers(await context.newCDPSession(game.page));
    await game.open(`${url}?seed=1`);
    assert.deepEqual((await game.dump()).store, storeBeforeReload);
  });

  it('keeps a broken save aside, says so and starts afresh', async () => {
    await game.page.evaluate(async () => {
      Module.FS.writeFile('/save/nightwall.db', 'this is no database, just some words on a page');
      Module.nightwallSaves.changed();
      await Module.nightwall.savesSettled();
    });
    await game.reload();
    const fresh = await game.dump();
    assert.deepEqual(fresh.store, {});
    assert.ok(game.console.some((l) => l.includes('is not a valid Nightwall save') && l.includes('moved it aside')),
      game.console.join('\n'));
    const kept = await game.page.evaluate(() => Module.FS.readdir('/save').filter((f) => f.includes('.corrupt-')));
    assert.equal(kept.length, 1);
    const content = await game.page.evaluate((f) => Module.FS.readFile('/save/' + f, { encoding: 'utf8' }), kept[0]);
    assert.equal(content, 'this is no database, just some words on a page');
  });

  it('asks to turn the phone when it is held upright, and waits meanwhile', async () => {
    await game.page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    const shown = await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
    assert.equal(shown, 'flex');
    const upright = await game.dump();
    await sleep(500);
    assert.equal((await game.dump()).frame, upright.frame, 'no frame runs while the phone is upright');
    await game.page.setViewportSize(PHONE);
    await until('frames again', async () => (await game.dump()).frame > upright.frame, 3000);
  });
});

describe('the web build in a desktop browser', () => {
  let server;
  let browser;
  let game;

  before(async () => {
    server = await serveSite(SITE, { port: 0 });
    browser = await chromium.launch(launchOptions(findChromium()));
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    game = new GamePage(await context.newPage());
    await game.open(`http://127.0.0.1:${server.address().port}/?seed=2`);
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  async function click(handler, index = 0) {
    const at = await until(`the button ${handler}`, () => game.buttonPoint(handler, index));
    await game.page.mouse.click(at.x, at.y);
  }

  it('plays with the mouse and the arrow keys', async () => {
    await click('btnStart');
    await game.waitForScene('Game');
    await until('the day', async () => {
      const d = await game.dump();
      if (d.objects.ui_teach?.visible) await click('btnTeach_close');
      return d.game.day_state_index === 11 && d.time_scale === 1 && !d.objects.ui_teach?.visible;
    });
    const before = (await game.dump()).objects['sp_layer/sp_role'].world;
    await game.page.keyboard.down('ArrowRight');
    await sleep(600);
    await game.page.keyboard.up('ArrowRight');
    const after = (await game.dump()).objects['sp_layer/sp_role'].world;
    assert.ok(after[0] > before[0] + 0.3, `the gunner walked right: ${before[0]} -> ${after[0]}`);
    assert.deepEqual(game.errors(), []);
  });
});

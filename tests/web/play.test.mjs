// The browser build played as a phone plays it: Debian's Chromium, headless, in a 390×844 page at
// device scale 3 with touch. Loading screen (which fetches a newer level 1 from a level server on the
// page's own origin) → home → map → level 1 played to its end by touch drags and lifts → reload →
// the profile (coins, lives, stars) is still there.
// Needs build-web/ from scripts/web. Screenshots of every step go to build-web/screenshots/.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = process.env.PLINKORA_WEB_DIR || path.join(root, 'build-web');
const shots = path.join(web, 'screenshots');
const chromium = process.env.PLINKORA_CHROMIUM || '/usr/bin/chromium';
// The profile as the game keeps it.
const PROFILE_KEYS = ['Gems', 'Lifes', 'Level.001.StarsCount', 'OpenLevel', 'MaxLevel'];
// Dialogs that end a level, and the button that leaves each for the map.
const LEVEL_END = [
  ['Canvas/MenuComplete', 'Canvas/MenuComplete/Image/Next'],
  ['Canvas/MenuPreGameOver', 'Canvas/MenuPreGameOver/Image/Close'],
  ['Canvas/MenuGameOver/Image/OnlyRetry', 'Canvas/MenuGameOver/Image/OnlyRetry/Map'],
  ['Canvas/MenuGameOver/Image/RetryWithSkipLevel', 'Canvas/MenuGameOver/Image/RetryWithSkipLevel/Map'],
];
// What a level opens with before play: its tutorial (a tap anywhere closes it) and its help page.
const LEVEL_START = [['Canvas/YinDaoPlay', 'Canvas/YinDaoPlay'], ['Canvas/Tutorial/Page', 'Canvas/Tutorial/Page/Image/Close']];
// What the map may open with by itself (the day's sign-in calendar), and its "later" button.
const MAP_OPENS = [['Canvas/DailyReawrd', 'Canvas/DailyReawrd/Image/Close']];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's folder as served: the built page, and a level server under panda/ whose level 1 has ten
// more moves than the built-in one.
function siteWithLevelServer() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plinkora-site-'));
  for (const f of fs.readdirSync(web))
    if (f === 'index.html' || f.startsWith('plinkora.')) fs.symlinkSync(path.join(web, f), path.join(site, f));
  const builtIn = fs.readFileSync(path.join(web, 'pack/assets/levels/1.txt'), 'utf8');
  const newer = builtIn.replace(/^LIMIT (\d+)\/(\d+)$/m, (_, kind, moves) => `LIMIT ${kind}/${Number(moves) + 10}`);
  assert.notEqual(newer, builtIn, 'level 1 names its move limit');
  fs.mkdirSync(path.join(site, 'panda/levels'), { recursive: true });
  fs.writeFileSync(path.join(site, 'panda/levels/1.txt'), newer);
  const md5 = createHash('md5').update(newer).digest('hex');
  fs.writeFileSync(path.join(site, 'panda/files.txt'), `levels/1.txt|${md5}\n`);
  return { site, newer };
}

function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'scripts/web.d/serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/localhost:(\d+)\//.exec(String(chunk));
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
}

class Game {
  constructor(page) {
    this.page = page;
    this.step = 0;
  }
  // The game's answer to a question (see engine/web/PageQuery.cpp); null before it runs.
  ask(question) {
    return this.page.evaluate((q) => {
      try { return typeof plinkoraState === 'function' ? plinkoraState(q) : null; } catch (e) { return null; }
    }, question);
  }
  async until(what, probe, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const got = await probe();
      if (got) return got;
      if (Date.now() > end) {
        await this.shot(`timeout-${what.replace(/\W+/g, '-')}`);
        throw new Error(`waited ${seconds} s for ${what}; the game says ${JSON.stringify(await this.ask('scene'))}`);
      }
      await sleep(250);
    }
  }
  async scene(name, seconds = 60) {
    await this.until(`the ${name} screen`, async () => {
      const s = await this.ask('scene');
      return s && s.scene === name && !s.changing;
    }, seconds);
  }
  // The object's rectangle in page (CSS) pixels when it is active and on the screen. The game draws
  // in the largest centred 9:16 area of the page; its screen pixels ("screen") fill that area.
  async rect(objectPath) {
    const o = await this.ask(`object ${objectPath}`);
    if (!o || !o.found || !o.active || !(o.w >= 0)) return null;
    const [cssW, cssH] = await this.page.evaluate(() => [window.innerWidth, window.innerHeight]);
    const areaW = Math.min(cssW, (cssH * 9) / 16), areaH = (areaW * 16) / 9;
    const left = (cssW - areaW) / 2, top = (cssH - areaH) / 2;
    const s = areaW / o.screen[0];
    const r = { x: left + o.x * s, y: top + o.y * s, w: o.w * s, h: o.h * s };
    const cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    return cx >= left && cy >= top && cx < left + areaW && cy < top + areaH ? { ...r, cx, cy } : null;
  }
  async tap(objectPath, seconds = 20) {
    const r = await this.until(`${objectPath} on the screen`, () => this.rect(objectPath), seconds);
    // Let the screen settle (a dialog's opening tween) before the finger comes down.
    await sleep(600);
    await this.page.touchscreen.tap(r.cx, r.cy);
  }
  // One finger down below the launcher's line, dragged to aim, lifted to fire.
  async fire(angleDegrees) {
    const l = await this.until('the launcher', () => this.rect('boxCatapult'), 20);
    const [, cssH] = await this.page.evaluate(() => [window.innerWidth, window.innerHeight]);
    const a = (angleDegrees * Math.PI) / 180, reach = cssH * 0.3;
    const start = { x: l.cx + Math.sin(a) * reach * 0.5, y: l.cy - Math.cos(a) * reach * 0.5 };
    const end = { x: l.cx + Math.sin(a) * reach, y: l.cy - Math.cos(a) * reach };
    const ts = this.page.touchscreen;
    await ts.touchStart(start.x, start.y);
    for (let i = 1; i <= 5; ++i) {
      await ts.touchMove(start.x + ((end.x - start.x) * i) / 5, start.y + ((end.y - start.y) * i) / 5);
      await sleep(40);
    }
    await sleep(150);
    await ts.touchEnd();
  }
  // Closes an open ad overlay as a player does: waits for its Close (shown once the video has played)
  // and taps it. True when there was one.
  async passAd() {
    if (!(await this.rect('AdCanvas/AdOverlay'))) return false;
    await this.shot('interstitial');
    await this.tap('AdCanvas/AdOverlay/Close', 60);
    await this.until('the ad overlay closed', async () => !(await this.rect('AdCanvas/AdOverlay')), 20);
    return true;
  }
  // Closes whatever the map opened by itself, as a player who leaves it for later.
  async closeMapPopups() {
    await sleep(1000);
    for (const [shown, close] of MAP_OPENS)
      if (await this.rect(shown)) {
        await this.shot(`map-opens-with-${shown.split('/').pop()}`);
        await this.tap(close);
        await sleep(800);
      }
  }
  async profile() {
    const out = {};
    for (const key of PROFILE_KEYS) {
      const p = await this.ask(`pref ${key}`);
      out[key] = p && p.has ? p.int : null;
    }
    return out;
  }
  // Hides the page as a phone does when the player leaves it (the game saves what it has not saved
  // yet, the page copies it to storage) and waits until the copy is done.
  async hide() {
    await this.page.evaluate(() => Module.plinkoraStorage.saveGame());
    await this.until('the profile copied to the browser storage',
      () => this.page.evaluate(() => !Module.plinkoraStorage.busy() && Module.plinkoraStorage.failures === 0), 30);
  }
  async shot(name) {
    fs.mkdirSync(shots, { recursive: true });
    this.step += 1;
    await this.page.screenshot({ path: path.join(shots, `${String(this.step).padStart(2, '0')}-${name}.png`) });
  }
}

test('a phone plays a level by touch and keeps its profile over a reload', { timeout: 15 * 60 * 1000 }, async (t) => {
  for (const f of ['index.html', 'plinkora.js', 'plinkora.wasm', 'plinkora.data'])
    assert.ok(fs.existsSync(path.join(web, f)), `${f} is missing in ${web}: run scripts/web`);
  fs.rmSync(shots, { recursive: true, force: true });
  const { site, newer } = siteWithLevelServer();
  const { server, url } = await serve(site);
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'plinkora-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profileDir,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
  });
  t.after(async () => {
    await browser.close();
    server.kill();
    fs.rmSync(profileDir, { recursive: true, force: true });
    fs.rmSync(site, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(m.text());
    if (process.env.PLINKORA_WEB_LOG) console.log(`[page] ${m.text()}`);
  });
  await page.emulate({
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
  });
  const game = new Game(page);

  await page.goto(`${url}?--level-server&${encodeURIComponent(`${url}panda/`)}`, { waitUntil: 'load' });
  assert.equal(await page.evaluate(() => window.crossOriginIsolated), true, 'the page is cross-origin isolated');
  await game.scene('loading', 120);
  await game.shot('loading');

  await game.scene('menu', 120);
  await game.shot('home');
  const fresh = await game.profile();
  const stored = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/data/plinkora/quillaby/levels/1.txt')));
  assert.equal(stored, newer, 'the loading screen fetched the newer level 1 through the browser');

  await game.tap('Canvas/PlayMain');
  await game.scene('map');
  await game.shot('map');
  await game.closeMapPopups();

  await game.tap('Canvas/Map/Content/Level1');
  await game.tap('Canvas/MenuPlay/Image/Play');
  await game.scene('game');
  await game.shot('level');

  // Touch shots across the board until a dialog ends the level.
  let fired = 0, ending = null;
  const angles = [-40, 25, -15, 50, 5, -55, 35, -25, 15, -5, 45, -35];
  for (; fired < 120 && !ending; ++fired) {
    for (const [dialog, leave] of LEVEL_END)
      if (await game.rect(dialog)) ending = { dialog, leave };
    if (ending) break;
    let closed = false;
    for (const [shown, close] of LEVEL_START)
      if (await game.rect(shown)) {
        await game.shot(`level-opens-with-${shown.split('/').pop()}`);
        await game.tap(close);
        closed = true;
      }
    if (closed) { await sleep(800); continue; }
    if (!(await game.rect('boxCatapult'))) { await sleep(300); continue; }
    await game.fire(angles[fired % angles.length]);
    if (fired === 1) await game.shot('aiming-and-firing');
    await sleep(1200);
  }
  assert.ok(ending, `the level ended within ${fired} touch shots`);
  await game.shot('level-end');
  // A won level may open an interstitial over its dialog: the player waits for its Close and taps it.
  // Out of moves asks first; giving up there leads to the lost-level dialog.
  let adsPassed = 0;
  while (ending) {
    if (await game.passAd()) ++adsPassed;
    await game.tap(ending.leave);
    ending = null;
    await sleep(800);
    if (await game.passAd()) ++adsPassed;
    for (const [dialog, leave] of LEVEL_END) if (await game.rect(dialog)) ending = { dialog, leave };
  }
  console.log(`interstitials closed by touch: ${adsPassed}`);
  await game.scene('map', 60);
  await game.shot('map-after-level');
  await game.closeMapPopups();
  await game.hide();
  const played = await game.profile();
  assert.notDeepEqual(played, fresh, 'the level changed the profile (a life, stars or coins)');

  await page.reload({ waitUntil: 'load' });
  await game.scene('menu', 120);
  await game.shot('home-after-reload');
  assert.deepEqual(await game.profile(), played, 'the profile survived the reload');
  assert.deepEqual(problems.filter((p) => !/level update skipped|favicon/.test(p)), [], 'no errors on the page');
});

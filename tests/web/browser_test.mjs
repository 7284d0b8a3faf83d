// The web build in headless Chromium: the first level is drawn (balls in
// their types' colours), the autoplayer plays and reports its summary, and a
// later visit in the same browser profile starts where the first one got to.
//
// node tests/web/browser_test.mjs BUILD_DIR SCREENSHOT.png NODE_MODULES
// (run by scripts/test-web, which installs playwright-core into NODE_MODULES).
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';

const [buildDir, screenshotPath, nodeModules] = process.argv.slice(2);
if (!buildDir || !screenshotPath || !nodeModules) {
  console.error('usage: browser_test.mjs BUILD_DIR SCREENSHOT.png NODE_MODULES');
  process.exit(2);
}
const { chromium } = createRequire(join(resolve(nodeModules), 'x.js'))('playwright-core');
const gameData = JSON.parse(readFileSync(new URL('../../content/data/game.json', import.meta.url)));
const failures = [];
let checks = 0;
function check(ok, what) {
  checks++;
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures.push(what);
}

// --- a server on 127.0.0.1 for the built folder -----------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/^\/$/, '/index.html');
  const path = resolve(buildDir, '.' + name);
  if (!path.startsWith(resolve(buildDir) + '/') || !types[extname(path)]) {
    response.writeHead(404).end();
    return;
  }
  try {
    const body = readFileSync(path);
    response.writeHead(200, { 'Content-Type': types[extname(path)], 'Cache-Control': 'no-store' }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const address = `http://127.0.0.1:${server.address().port}/`;

// --- the screenshot: ball colours on the track --------------------------------
// A PNG as RGBA rows (8-bit RGB or RGBA, as Chromium writes them).
function decodePng(png) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error('unexpected PNG format');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[i] = (row[i] + predictor) & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 4; k++) pixels[(y * width + x) * 4 + k] = k < channels ? row[x * channels + k] : 255;
    }
    previous = row;
  }
  return { width, height, pixels };
}

const hex = (text) => [1, 3, 5].map((i) => parseInt(text.slice(i, i + 2), 16) / 255);
const ballTypes = gameData.balls.types.map((t) => ({ name: t.name, dark: hex(t.dark), bright: hex(t.bright) }));
// How far a colour is from a type's shading, the line from its dark to its bright colour.
function distanceToShading(color, type) {
  const d = type.bright.map((v, i) => v - type.dark[i]);
  const t = Math.max(0, Math.min(1, d.reduce((s, v, i) => s + v * (color[i] - type.dark[i]), 0) / d.reduce((s, v) => s + v * v, 0)));
  return Math.hypot(...color.map((v, i) => v - (type.dark[i] + t * d[i])));
}
// Pixels of each ball type's shading, for saturated colours only (the
// background and the track are greys and dark blues).
function ballPixels(png) {
  const { width, height, pixels } = decodePng(png);
  const counts = Object.fromEntries(ballTypes.map((t) => [t.name, 0]));
  for (let i = 0; i < width * height; i += 1) {
    const color = [0, 1, 2].map((k) => pixels[i * 4 + k] / 255);
    if (Math.max(...color) - Math.min(...color) < 0.2) continue;
    let best = null, bestDistance = 0.06;
    for (const type of ballTypes) {
      const distance = distanceToShading(color, type);
      if (distance < bestDistance) [best, bestDistance] = [type, distance];
    }
    if (best) counts[best.name]++;
  }
  return counts;
}
// Balls are drawn when at least two types each cover a ball's worth of pixels.
const kBallPixels = 150;
const ballsDrawn = (counts) => Object.values(counts).filter((n) => n >= kBallPixels).length >= 2;

// --- the browser ---------------------------------------------------------------
const profile = mkdtempSync(join(tmpdir(), 'brindle-web-profile-'));
const executablePath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
async function openBrowser() {
  return chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    chromiumSandbox: process.getuid() !== 0, // Chromium's sandbox cannot run as root
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    viewport: { width: 412, height: 892 },
    deviceScaleFactor: 1,
  });
}
// A page with its console lines kept; `waitForLine` resolves with the first
// line matching a pattern (or null after the timeout).
async function openGame(context, query) {
  const page = context.pages()[0] || (await context.newPage());
  const lines = [];
  const times = []; // seconds after the page was opened, per line
  const waiters = [];
  let started = Date.now();
  const settle = (text, stopped) => {
    for (const w of waiters) if (!w.done && (stopped || w.pattern.test(text))) { w.done = true; w.resolve(stopped ? null : text); }
  };
  page.on('console', (message) => {
    lines.push(message.text());
    times.push((Date.now() - started) / 1000);
    settle(message.text(), false);
  });
  // A stopped program prints nothing more: nobody waits for it.
  page.on('pageerror', (error) => {
    lines.push('page error: ' + error.message);
    settle(null, true);
  });
  const waitForLine = (pattern, seconds) => {
    const found = lines.find((l) => pattern.test(l));
    if (found) return Promise.resolve(found);
    return new Promise((resolve) => {
      const w = { pattern, resolve, done: false };
      waiters.push(w);
      setTimeout(() => { if (!w.done) { w.done = true; resolve(null); } }, seconds * 1000);
    });
  };
  started = Date.now();
  await page.goto(address + query);
  const secondsTo = (text) => times[lines.indexOf(text)];
  return { page, lines, waitForLine, started, secondsTo };
}
const tail = (lines) => lines.slice(-15).map((l) => '    ' + l).join('\n');

let exitCode = 1;
try {
  // First visit: the autoplayer from level 3, so the later visit has somewhere to return to.
  let context = await openBrowser();
  let game = await openGame(context, '?autoplay&seed=7&level=3');
  let drawnAfter = null, counts = null, shot = null;
  while (Date.now() - game.started < 30000) {
    shot = await game.page.screenshot();
    counts = ballPixels(shot);
    if (ballsDrawn(counts)) {
      drawnAfter = (Date.now() - game.started) / 1000;
      break;
    }
    await new Promise((r) => setTimeout(r, 200));
  }
  if (drawnAfter !== null) {
    // A little later, once the chain has rolled in, for the saved picture.
    await new Promise((r) => setTimeout(r, 3000));
    shot = await game.page.screenshot();
    writeFileSync(screenshotPath, shot);
  }
  check(drawnAfter !== null, `the level is drawn with balls in their types' colours (pixels per type: ${JSON.stringify(counts)})` +
        (drawnAfter !== null ? `; first seen ${drawnAfter.toFixed(2)} s after the page was opened` : `\n${tail(game.lines)}`));
  const start = await game.waitForLine(/^start: level \d+/, 5);
  check(start === 'start: level 3', `the first visit starts at the asked level (${start}` +
        (start ? `, ${game.secondsTo(start).toFixed(2)} s after the page was opened; the first frame follows)` : ')'));
  const summary = await game.waitForLine(/^autoplay: /, 240);
  const links = summary && Number((summary.match(/(\d+) links? played/) || [])[1]);
  const balls = summary && Number((summary.match(/collected (\d+) balls?/) || [])[1]);
  const played = summary && Number((summary.match(/\(([\d.]+) s of game time\)/) || [])[1]);
  check(links >= 1 && balls >= 1 && played >= 30,
        `the autoplayer played 30 s of game time and collected: ${summary || 'no summary line\n' + tail(game.lines)}`);
  const reached = await game.waitForLine(/^reached: level \d+/, 5);
  await game.page.waitForFunction(() => Module.persistIdle && Module.persistIdle(), null, { timeout: 10000 }).catch(() => {});
  const errors = game.lines.filter((l) => /^page error|brindle-link: .*(cannot|could not)/.test(l));
  check(errors.length === 0, `no page errors or lost writes${errors.length ? ':\n' + errors.join('\n') : ''}`);
  await context.close();

  // Second visit, after the browser was closed: the reached level came back from IndexedDB.
  context = await openBrowser();
  game = await openGame(context, '');
  const again = await game.waitForLine(/^start: level \d+/, 30);
  check(reached && again === reached.replace('reached', 'start'),
        `a later visit in the same profile starts at the reached level (${reached}; ${again || 'no start line\n' + tail(game.lines)})`);
  await context.close();
  exitCode = failures.length ? 1 : 0;
} catch (error) {
  console.log(`FAILED: ${error.stack || error}`);
  failures.push(String(error));
} finally {
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`browser: ${checks - failures.length} passed, ${failures.length} failed`);
process.exit(exitCode);

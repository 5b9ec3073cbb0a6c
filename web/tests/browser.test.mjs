// The page in a real browser: Debian's Chromium, headless, driven by puppeteer-core. The
// overview's moment on a phone and a desktop, the chart read back from its pixels, a refusal,
// the day's plan, the keyboard, names for screen readers, both colour schemes, and the page
// again with its server gone.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import puppeteer from 'puppeteer-core';

import { enterMoment, loadSiteCalculation, serveSite } from './site.mjs';

const chromium = process.env.ZENTAVO_CHROMIUM ?? '/usr/bin/chromium';
const screenshots = process.env.ZENTAVO_SCREENSHOTS;

const Phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const Desktop = { width: 1280, height: 900, deviceScaleFactor: 1 };

let browser;
let site;
const everyRequest = [];

before(async () => {
  site = await serveSite();
  if (screenshots) await mkdir(screenshots, { recursive: true });
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Chromium's sandbox refuses to start as root; as any other user it stays on.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
  });
});

after(async () => {
  await browser?.close();
  await site?.stop();
});

async function openPage(viewport, { scheme = 'light', origin = site.origin, context = browser, timezone } = {}) {
  const page = await context.newPage();
  page.on('request', (request) => everyRequest.push(request.url()));
  if (timezone) await page.emulateTimezone(timezone);
  await page.setViewport(viewport);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

const text = (page, selector) => page.$eval(selector, (element) => element.textContent);
const texts = (page, selector) => page.$$eval(selector, (elements) => elements.map((e) => e.textContent));

// Pixels of the chart's canvas around a point of the picture area, in the canvas's own pixels:
// the point is the centre of its picture pixel, (x + 0.5, y + 0.5), scaled to the canvas. `offset`
// is where that centre lies from the centre of the window's middle pixel. Read with what the canvas
// says it shows, in the same task as the pixels.
function chartPixels(canvas, px, py, r) {
  const factor = canvas.width / 490;
  const ex = (px + 0.5) * factor;
  const ey = (py + 0.5) * factor;
  const data = canvas.getContext('2d').getImageData(Math.floor(ex) - r, Math.floor(ey) - r, 2 * r + 1, 2 * r + 1).data;
  return { factor, offset: [ex - Math.floor(ex) - 0.5, ey - Math.floor(ey) - 0.5], data: Array.from(data) };
}

// `count` readings of the chart by `read` (run in the page on the canvas, with `args`), one at each
// blink the page draws: first the chart and point named by `drawn` ("Rd 114,119") whole on the
// canvas, then each reading taken at a blink state other than the one before it. Every reading must
// find the same chart drawn.
async function readBlinks(page, drawn, count, read, ...args) {
  await page.waitForSelector(`#chart-canvas[data-drawn="${drawn}"]`);
  const reader = await page.evaluateHandle(`(${read})`);
  const readings = [];
  let blink = '';
  for (let tick = 0; tick < count; ++tick) {
    if (tick > 0) {
      await page.waitForFunction((before) => document.getElementById('chart-canvas').dataset.blink !== before, {}, blink);
    }
    const reading = await page.$eval('#chart-canvas', (canvas, readIt, given) => (
      { drawn: canvas.dataset.drawn, blink: canvas.dataset.blink, value: readIt(canvas, ...given) }), reader, args);
    assert.equal(reading.drawn, drawn, `reading ${tick}: the canvas shows ${reading.drawn}`);
    blink = reading.blink;
    readings.push(reading);
  }
  await reader.dispose();
  return readings;
}

const isRed = (r, g, b) => r > 220 && g < 40 && b < 40;
const isWhite = (r, g, b) => r > 235 && g > 235 && b > 235;
const isYellow = (r, g, b) => r > 220 && g > 220 && b < 60;

// Over ten blinks of the chart `chart` showing the point (x, y): the centre of the blinking dot (the
// pixels red at one blink and not at another, whatever the picture shows there) relative to where
// the point should be, whether the point's pixel was ever white, and which side of the point the
// yellow pointer lies on.
async function readChart(page, chart, x, y) {
  const radius = 60;
  const size = 2 * radius + 1;
  const wasRed = new Uint8Array(size * size);
  const wasNotRed = new Uint8Array(size * size);
  let offset = [0, 0];
  let whiteAtCentre = false;
  const sides = new Set();
  const colours = new Set();
  for (const { blink, value: read } of await readBlinks(page, `${chart} ${x},${y}`, 10, chartPixels, x, y, radius)) {
    colours.add(blink);
    const { factor, data } = read;
    offset = read.offset;
    const at = (i, j) => data.slice(4 * (j * size + i), 4 * (j * size + i) + 3);
    for (let k = 0; k < size * size; ++k) {
      const pixel = at(k % size, Math.floor(k / size));
      if (isRed(...pixel)) wasRed[k] = 1;
      else wasNotRed[k] = 1;
    }
    if (isWhite(...at(radius, radius))) whiteAtCentre = true;
    // Beyond the ring, within the pointer's 50 picture pixels.
    const away = Math.round(40 * factor);
    const right = isYellow(...at(radius + away, radius));
    const left = isYellow(...at(radius - away, radius));
    sides.add(right && !left ? 'right' : left && !right ? 'left' : 'unclear');
  }
  assert.deepEqual([...colours].sort(), ['red', 'white'], 'the readings were taken at both colours of the dot');
  const blinking = [];
  for (let k = 0; k < size * size; ++k) if (wasRed[k] && wasNotRed[k]) blinking.push([k % size - radius, Math.floor(k / size) - radius]);
  const centre = blinking.length === 0 ? [Infinity, Infinity]
    : [0, 1].map((axis) => blinking.reduce((sum, p) => sum + p[axis], 0) / blinking.length - offset[axis]);
  return { blinking: blinking.length, centre, sawWhite: whiteAtCentre, pointer: sides.size === 1 ? [...sides][0] : [...sides].join('/') };
}

describe('the overview moment, 2003-10-05 14:30', () => {
  for (const [name, viewport] of [['phone', Phone], ['desktop', Desktop]]) {
    test(`on a ${name}: lines, labels, the chart chosen, the dot on the point and blinking, the pointer's side`, async () => {
      const page = await openPage(viewport);
      await enterMoment(page, '2003-10-05', '14:30', 'man');
      assert.deepEqual(await texts(page, '#lines li'), [
        'Hf-year- Kidney,Small Intestine',
        'Gi-month-Urinary Bladder,Pericardium',
        'Aj-day- Lung,Triple Heater',
        'Lf-time-Liver,Small Intestine',
      ]);
      assert.equal(await text(page, '#point-label'), 'zentavo - F1 ');
      assert.equal(await text(page, '#meridian-label'), 'meridian - Small Intestine');
      assert.equal(await text(page, '#hand-label'), 'right hand');
      assert.equal(await page.$eval('#chart-canvas', (c) => c.dataset.chart), 'Rd');
      // The caption names the point as a person would, with no pixel positions.
      assert.equal(await text(page, '#chart-caption'),
        'Right hand, back of the fingers: point F1, Small Intestine: ringed in blue, the yellow pointer coming from the right.');
      // Each line on one row, or broken after its comma only: no name is ever split, and none runs
      // past the panel.
      const badly = await page.$$eval('#lines li span', (pieces) => {
        const edge = document.getElementById('lines').getBoundingClientRect().right + 0.5;
        return pieces.filter((p) => p.getClientRects().length !== 1 || p.getBoundingClientRect().right > edge).map((p) => p.textContent);
      });
      assert.deepEqual(badly, []);
      const man = await readChart(page, 'Rd', 114, 119);
      assert.ok(man.blinking >= 4 && man.sawWhite, `${man.blinking} pixels blink, white seen: ${man.sawWhite}`);
      assert.ok(Math.hypot(...man.centre) <= 1, `dot centre off by ${man.centre}`);
      assert.equal(man.pointer, 'right');

      await page.click('input[name="sex"][value="woman"]');
      assert.equal(await page.$eval('#chart-canvas', (c) => c.dataset.chart), 'Ld');
      assert.equal(await text(page, '#hand-label'), 'left hand');
      const woman = await readChart(page, 'Ld', 374, 118);
      assert.ok(woman.blinking >= 4 && woman.sawWhite, `${woman.blinking} pixels blink, white seen: ${woman.sawWhite}`);
      assert.ok(Math.hypot(...woman.centre) <= 1, `dot centre off by ${woman.centre}`);
      assert.equal(woman.pointer, 'left');

      // The canvas fills the width it is given: narrower than the picture on a phone.
      const shown = await page.$eval('#chart-canvas', (c) => c.clientWidth);
      if (name === 'phone') assert.ok(shown < 490 && shown >= 280, `shown ${shown} px wide`);
      else assert.equal(shown, 490);
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
      assert.ok(overflow <= 0, `the page is ${overflow} px wider than the screen`);

      if (screenshots && name === 'desktop') {
        await page.click('input[name="sex"][value="man"]');
        await page.screenshot({ path: path.join(screenshots, 'web-desktop.png') });
      }
      await page.close();
    });
  }
});

// Every pixel of the chart's canvas transparent: nothing drawn on it.
const chartIsEmpty = (page) => page.$eval('#chart-canvas', (canvas) => {
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  return data.every((value, i) => i % 4 !== 3 || value === 0);
});

test('a new point\'s marks wait for its own photograph: while it comes the chart stays empty, then both come at once', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // The left hand's back is held at the server's door until the test lets it through (and not
  // taken from the offline copy the page keeps, which would go round the door).
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  const held = new Promise((resolve) => {
    page.on('request', (request) => {
      if (request.url().endsWith('/pictures/chart-left-back.jpg')) resolve(request);
      else request.continue();
    });
  });
  await page.setViewport(Phone);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  await enterMoment(page, '2003-10-05', '14:30', 'man');
  await page.waitForSelector('#chart-canvas[data-drawn="Rd 114,119"]');

  await page.click('input[name="sex"][value="woman"]');
  assert.equal(await text(page, '#hand-label'), 'left hand');
  // The frame that shows the new chart, and the drawing a new chart waits for, have come and gone.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  assert.equal(await chartIsEmpty(page), true, 'marks or the other hand\'s picture stand on the chart before its photograph');
  assert.equal(await page.$eval('#chart-canvas', (canvas) => canvas.dataset.drawn), '');
  // The canvas keeps its place meanwhile.
  assert.ok(await page.$eval('#chart-canvas', (canvas) => canvas.clientHeight) > 200);

  await (await held).continue();
  const woman = await readChart(page, 'Ld', 374, 118);
  assert.ok(woman.blinking >= 4 && woman.sawWhite, `${woman.blinking} pixels blink, white seen: ${woman.sawWhite}`);
  assert.ok(Math.hypot(...woman.centre) <= 1, `dot centre off by ${woman.centre}`);
  // The photograph under the marks: the corner, away from them, is painted.
  assert.equal(await page.$eval('#chart-canvas', (c) => c.getContext('2d').getImageData(5, 5, 1, 1).data[3]), 255);
  await context.close();
});

test('a date outside the tables is refused next to the field, and the answer goes', async () => {
  const page = await openPage(Desktop);
  await enterMoment(page, '2003-10-05', '14:30', 'man');
  await enterMoment(page, '2062-01-01', '14:30');
  assert.equal(await text(page, '#date-message'), 'Year 2062 is outside 2002..2061.');
  assert.equal(await page.$eval('#date', (f) => f.getAttribute('aria-invalid')), 'true');
  assert.deepEqual(await texts(page, '#lines li'), []);
  assert.equal(await page.$eval('#chart', (c) => c.hidden), true);
  assert.equal(await page.$$eval('#plan tbody tr', (rows) => rows.length), 0);

  await enterMoment(page, '2061-12-31', '23:59');
  assert.equal(await text(page, '#date-message'), '');
  assert.equal(await page.$eval('#date', (f) => f.hasAttribute('aria-invalid')), false);
  assert.equal((await texts(page, '#lines li')).length, 4);

  await enterMoment(page, '2003-10-05', '');
  assert.equal(await text(page, '#time-message'), 'Enter a time.');
  // A date and a time as zentavo-cli reads them, and what it refuses refused with what was typed.
  for (const [date, time, dateMessage, timeMessage] of [
    ['02026-01-01', '07:30', 'Date \'02026-01-01\' is not YYYY-MM-DD.', ''],
    ['2026-01-01', '07:30 pm', '', 'Time \'07:30 pm\' is not HH:MM.'],
    // Input of any length is quoted cut, as zentavo-cli quotes it, and steers no text.
    ['2'.repeat(100000), '07:30\u202e', `Date '${'2'.repeat(32)}...' is not YYYY-MM-DD.`, 'Time \'07:30?\' is not HH:MM.'],
    ['2026-1-5', '1930', '', ''],
  ]) {
    await enterMoment(page, date, time);
    assert.deepEqual([await text(page, '#date-message'), await text(page, '#time-message')], [dateMessage, timeMessage], `${date} ${time}`);
  }
  assert.deepEqual(await texts(page, '#lines li'), execFileSync(process.env.ZENTAVO_CLI, ['2026-01-05', '19:30', 'man']).toString().split('\n').slice(0, 4));
  // 29 February 2027 typed: no day of its month, refused as zentavo-cli refuses it.
  await page.focus('#date');
  await page.$eval('#date', (field) => field.select());
  await page.keyboard.type('2027-02-29');
  assert.equal(await text(page, '#date-message'), 'Day 29 is outside 1..28.');
  await page.close();
});

test('the day plan lists the stretches in clock order and marks the one of the time', async () => {
  const page = await openPage(Desktop);
  await enterMoment(page, '2003-10-05', '14:30', 'woman');
  const rows = await page.$$eval('#plan tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.equal(rows.length, 13);
  // Then the four classical methods of the stretch: Xin-Hai day, Wu-Zi hour (Xu Feng's ST36; Xin 7 +
  // Hai 7 + Wu 5 + Zi 9 = 28, 28 = 4 x 6 + 4 on a yin day: GB41; the hour's stem Wu: GB41).
  assert.deepEqual(rows[0], ['00:00–00:59', 'Ck', 'Gall Bladder', 'K29 right, back', 'K29 left, back', 'ST36', 'GB38 TE3', 'GB41 TE5', 'GB41 TE5']);
  assert.equal(rows[12][0], '23:00–23:59');
  const current = await page.$$eval('#plan tr[aria-current="time"]', (trs) => trs.map((tr) => tr.cells[0].textContent));
  assert.deepEqual(current, ['13:00–14:59']);
  // The offsets are those of the browser's zone, whatever it is here.
  // The heading every front end gives a plan, naming the zone, then the day's pillars.
  assert.match(await text(page, '#plan-caption'),
    /^2003-10-05, the day by clock time; times on the clock of [A-Za-z_/]+: UTC[+-]\d\d:\d\d[^—]* — Hf-year- Kidney,Small Intestine · Gi-month-Urinary Bladder,Pericardium · Aj-day- Lung,Triple Heater$/);
  await page.close();
});

test('by keyboard alone: date, time, then Man or Woman with the arrow keys', async () => {
  // A first visit: no patient remembered.
  const context = await browser.createBrowserContext();
  const page = await openPage(Desktop, { context });
  // Tab walks through the date and its calendar's button, the time and its list's button, Now, then
  // on to the choice.
  const order = [];
  for (let presses = 0; presses < 12 && order.at(-1) !== 'man'; ++presses) {
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => document.activeElement.id || document.activeElement.value);
    if (order.at(-1) !== focused) order.push(focused);
  }
  assert.deepEqual(order, ['date', 'date-pick', 'time', 'time-pick', 'now', 'man']);
  await page.keyboard.press('Space');
  assert.equal(await page.$eval('#chart', (c) => c.hidden), false);
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.querySelector('input[name="sex"]:checked').value), 'woman');
  await context.close();
});

// In a browser whose locale writes dates and times its own way (en-US: 10/25/2026, 02:30 PM), the
// date, the time and the search's first day still show the ISO date and the 24-hour time: touched,
// focused, picked or typed. Headless Chromium draws no picker: a choice made in one is its input
// changing to the value chosen, which is ISO whatever the locale.
test('in an en-US browser the date and time fields stay ISO and 24-hour, picked or typed', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await (await page.createCDPSession()).send('Emulation.setLocaleOverride', { locale: 'en-US' });
  await page.evaluateOnNewDocument(() => localStorage.setItem('zentavo.sex', 'man'));
  await page.setViewport(Phone);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.evaluate(() => navigator.language), 'en-US');
  const pickerOf = (id) => page.$eval(`#${id}`, (field) => field.parentElement.querySelector('input[type="date"], input[type="time"]')?.value ?? null);
  // What each field shows, as it is read to a screen reader.
  const shown = async (id) => {
    const field = await page.$(`#${id}`);
    const node = await page.accessibility.snapshot({ root: field, interestingOnly: false });
    return [await field.evaluate((f) => f.type), node.value];
  };
  for (const [id, form] of [['date', /^\d{4}-\d\d-\d\d$/], ['time', /^\d\d:\d\d$/], ['find-from', /^\d{4}-\d\d-\d\d$/]]) {
    const value = await page.$eval(`#${id}`, (field) => field.value);
    assert.match(value, form, id);
    await page.tap(`#${id}`);
    await page.focus(`#${id}`);
    assert.deepEqual(await shown(id), ['text', value], id);
    // The browser's picker is not made until its button is used.
    assert.equal(await pickerOf(id), null, id);
  }

  // By keyboard: the date's button follows the date; Enter opens its picker at the date in the
  // field, and Escape leaves the field as it was.
  const today = await page.$eval('#date', (field) => field.value);
  await page.focus('#date');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'date-pick');
  await page.keyboard.press('Enter');
  assert.equal(await pickerOf('date'), today);
  await page.keyboard.press('Escape');
  assert.deepEqual(await shown('date'), ['text', today]);

  // Chosen in the pickers: the ISO date and the 24-hour time into the fields, answered as typed.
  const choose = async (id, value) => {
    await page.click(`#${id}-pick`);
    // The picker a choice would close, closed first: it takes the keyboard while open.
    await page.keyboard.press('Escape');
    await page.$eval(`#${id}`, (field, v) => {
      const picker = field.parentElement.querySelector('input[type="date"], input[type="time"]');
      picker.value = v;
      picker.dispatchEvent(new Event('input', { bubbles: true }));
      picker.dispatchEvent(new Event('change', { bubbles: true }));
    }, value);
  };
  assert.equal(await page.$eval('#time-clock', (note) => note.hidden), true);
  await choose('date', '2026-10-25');
  await choose('time', '14:30');
  // The one thing in the locale's way: the browser's list of times, which the page says.
  assert.deepEqual(await page.$eval('#time-clock', (note) => [note.hidden, note.textContent]),
    [false, 'The browser\'s list shows a 12-hour clock; the time field keeps the 24-hour clock.']);
  assert.deepEqual([await shown('date'), await shown('time')], [['text', '2026-10-25'], ['text', '14:30']]);
  assert.equal(await page.$eval('#now', (now) => now.getAttribute('aria-pressed')), 'false');
  assert.deepEqual(await texts(page, '#lines li'), execFileSync(process.env.ZENTAVO_CLI, ['2026-10-25', '14:30', 'man']).toString().split('\n').slice(0, 4));
  await choose('find-from', '2026-10-25');
  assert.deepEqual(await shown('find-from'), ['text', '2026-10-25']);
  assert.match(await text(page, '#found-print-heading'), /, 7 days from 2026-10-25/);

  // A date or a time in the locale's way, typed, is refused, quoting what was typed.
  for (const [id, typed, message] of [
    ['date', '10/25/2026', 'Date \'10/25/2026\' is not YYYY-MM-DD.'],
    ['time', '02:30 PM', 'Time \'02:30 PM\' is not HH:MM.'],
  ]) {
    await page.focus(`#${id}`);
    await page.$eval(`#${id}`, (field) => field.select());
    await page.keyboard.type(typed);
    assert.equal(await text(page, `#${id}-message`), message, typed);
    assert.deepEqual(await shown(id), ['text', typed]);
  }
  await context.close();
});

// A browser that cannot open its picker from a button gets no button, and each field says its form
// on the screen; in a locale on the 24-hour clock the browser's list of times needs no word.
test('without a picker to open, each field says its form; on a 24-hour clock no word on the list of times', async () => {
  for (const [locale, pickers] of [['en-GB', true], ['en-US', false]]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await (await page.createCDPSession()).send('Emulation.setLocaleOverride', { locale });
    if (!pickers) await page.evaluateOnNewDocument(() => { delete HTMLInputElement.prototype.showPicker; });
    await page.setViewport(Phone);
    await page.goto(`${site.origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    // Whether each button and each field's form take room on the screen.
    const seen = await page.evaluate(() => ['date', 'time', 'find-from'].map((id) => [
      document.getElementById(`${id}-pick`).offsetWidth > 1, document.getElementById(`${id}-form`).offsetWidth > 1]));
    assert.deepEqual(seen, Array(3).fill([pickers, !pickers]), locale);
    if (pickers) {
      await page.click('#time-pick');
      await page.keyboard.press('Escape');
      assert.equal(await page.$$eval('input[type="time"]', (inputs) => inputs.length), 1, locale);
      assert.equal(await page.$eval('#time-clock', (note) => note.hidden), true, locale);
    }
    await context.close();
  }
});

// Every node of the page's accessibility tree, as Chromium gives it to a screen reader.
async function accessibilityNodes(page) {
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}

test('screen readers hear every control by name and the chart as what it shows, on a desktop and a phone', async () => {
  for (const viewport of [Desktop, Phone]) {
    const page = await openPage(viewport);
    await enterMoment(page, '2003-10-05', '14:30', 'man');
    const nodes = await accessibilityNodes(page);
    const named = (role, name) => nodes.some((n) => n.role === role && n.name === name);
    assert.ok(nodes.some((n) => n.name === 'Date' && n.role !== 'LabelText'), 'the date field');
    assert.ok(nodes.some((n) => n.name === 'Time' && n.role !== 'LabelText'), 'the time field');
    // Each date and time field says the form it reads; the button beside it, what it opens.
    for (const [field, form, button] of [['Date', 'YYYY-MM-DD', 'Choose the date on a calendar'], ['Time', 'HH:MM, 24-hour', 'Choose the time from a list'],
      ['From', 'YYYY-MM-DD', 'Choose the first day on a calendar']]) {
      assert.ok(nodes.some((n) => n.role === 'textbox' && n.name === field && n.description === form), `${field} as ${form}`);
      assert.ok(named('button', button), button);
    }
    assert.ok(named('radio', 'Man') && named('radio', 'Woman'), 'the two choices');
    const chart = 'Right hand, back of the fingers: point F1, Small Intestine';
    assert.ok(named('img', chart) || named('image', chart), 'the chart');
    // The line of what is followed, as a control that opens the settings; Now, pressed or not; and
    // the one place that tells of a new open point.
    const followed = nodes.find((n) => n.name?.startsWith('Time and place: By the clock of '));
    assert.ok(followed && followed.expanded === false && followed.role !== 'StaticText', JSON.stringify(followed));
    assert.ok(nodes.some((n) => n.role === 'button' && n.name === 'Now' && n.pressed === false), 'Now, not pressed after a typed moment');
    const status = nodes.find((n) => n.role === 'status');
    assert.equal(status?.children?.[0]?.name, `${chart}.`);
    const plan = nodes.find((n) => n.role === 'table' && n.name.startsWith('2003-10-05, the day by clock time; '));
    assert.ok(plan, `the plan, named by its caption, ${viewport.width} px wide`);
    const inPlan = [];
    const collect = (node) => {
      inPlan.push(node);
      for (const child of node.children ?? []) collect(child);
    };
    collect(plan);
    assert.equal(inPlan.filter((n) => n.role === 'rowheader').length, 13, `the plan's rows, ${viewport.width} px wide`);
    await page.close();
  }
});

// WCAG 2 contrast of every text against the colour it stands on, from the computed styles.
async function lowestContrast(page) {
  return page.evaluate(() => {
    const rgb = (colour) => colour.match(/[\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => {
      const lin = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
      return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    };
    const ground = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const c = rgb(getComputedStyle(e).backgroundColor);
        if (c.length < 4 || c[3] > 0) return c.slice(0, 3);
      }
      return [255, 255, 255];
    };
    let worst = { ratio: Infinity };
    for (const element of document.querySelectorAll('h1, h2, label, legend, li, p, th, td, caption, figcaption, span, input')) {
      if (!element.offsetParent || (element.textContent.trim() === '' && element.tagName !== 'INPUT')) continue;
      const a = luminance(rgb(getComputedStyle(element).color));
      const b = luminance(ground(element));
      const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      if (ratio < worst.ratio) worst = { ratio, element: `${element.tagName} ${element.id} ${element.textContent.slice(0, 30)}` };
    }
    return worst;
  });
}

test('readable in the light and the dark scheme', async () => {
  for (const scheme of ['light', 'dark']) {
    const page = await openPage(Phone, { scheme });
    await enterMoment(page, '2003-10-05', '14:30', 'man');
    await enterMoment(page, '2062-10-05', '14:30');  // the refusal's message too
    const refused = await lowestContrast(page);
    await enterMoment(page, '2003-10-05', '14:30');
    const shown = await lowestContrast(page);
    for (const worst of [refused, shown]) assert.ok(worst.ratio >= 4.5, `${scheme}: ${worst.ratio.toFixed(2)} at ${worst.element}`);
    await page.close();
  }
});

test('once visited, the page works with its server gone', async () => {
  const own = await serveSite();
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { origin: own.origin, context });
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  const visit = own.served.bytes;
  assert.ok(visit < 1.5e6, `the first visit loads ${visit} bytes`);
  console.log(`first visit: ${visit} bytes`);

  await own.stop();
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await enterMoment(page, '2003-10-05', '14:30', 'man');
  assert.equal(await text(page, '#point-label'), 'zentavo - F1 ');
  const afterReload = await readChart(page, 'Rd', 114, 119);
  assert.ok(afterReload.blinking >= 4, 'the marks are drawn offline');
  // The picture itself came from the cache: the corner, away from the marks, is painted.
  assert.equal(await page.$eval('#chart-canvas', (c) => c.getContext('2d').getImageData(5, 5, 1, 1).data[3]), 255);
  // An address with a query, as a bookmark may keep it, opens offline too.
  await page.goto(`${own.origin}/?from=bookmark`);
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal((await texts(page, '#lines li')).length, 4);
  await context.close();
});

// The settings of time and place, opened as a practitioner opens them: by the line that says what
// is followed.
async function openSettings(page) {
  if (!(await page.$eval('#place', (details) => details.open))) await page.click('#place > summary');
  // The zone chooser is filled as the settings open, in the task after the click.
  await page.waitForFunction(() => document.getElementById('zone').options.length > 1);
}

async function chooseMode(page, mode) {
  await openSettings(page);
  await page.click(`input[name="mode"][value="${mode}"]`);
}

async function chooseZone(page, zone) {
  await openSettings(page);
  await page.select('#zone', zone);
}

// The page follows the sun. Each test keeps its choices in a browser context of its own, since the
// page remembers them on the device.
async function setField(page, id, value) {
  await page.$eval(`#${id}`, (field, v) => {
    field.value = v;
    field.dispatchEvent(new Event('input', { bubbles: true }));
    field.dispatchEvent(new Event('change', { bubbles: true }));
  }, value);
}

test('solar time: the zone, the longitude and the mode give the solar moment, shown beside the answer', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'Europe/Madrid' });
  // The browser's zone, and the longitude of its principal city as an estimate.
  assert.equal(await page.$eval('#zone', (zone) => zone.value), 'Europe/Madrid');
  assert.equal(await page.$eval('#longitude', (field) => field.value), '-3.6833');
  assert.match(await text(page, '#longitude-source'), /^An estimate: the longitude of Madrid/);
  await setField(page, 'longitude', '3.7W');
  await enterMoment(page, '2026-07-15', '14:30', 'woman');
  await chooseMode(page, 'true');
  // The line of what is followed says the way, the place and the zone; the note under the lines the
  // moment the calculation took.
  assert.equal(await text(page, '#followed'), 'True solar time at 3.7 W, Europe/Madrid');
  assert.equal(await text(page, '#time-used'), 'True solar time 12:09:11 (clock 14:30, UTC+02:00).');
  // The answer is the one calculation's for the solar moment 12:09, as zentavo-cli gives it.
  assert.deepEqual(await texts(page, '#lines li'), ['Fe-year- Small Intestine,Heart', 'Lf-month-Liver,Small Intestine',
    'Ba-day- Large Intestine,Lung', 'Ge-time-Urinary Bladder,Heart']);
  assert.equal(await text(page, '#point-label'), 'zentavo - E4 ');
  // The solar day's plan, in clock times; the stretch of the moment marked.
  const rows = await page.$$eval('#plan tbody tr', (trs) => trs.map((tr) => tr.cells[0].textContent));
  assert.equal(rows.length, 13);
  assert.equal(rows[0], '02:21–03:20');
  assert.deepEqual(await page.$$eval('#plan tr[aria-current="time"] th', (ths) => ths.map((th) => th.textContent)), ['13:21–15:20']);
  assert.match(await text(page, '#plan-caption'),
    /^2026-07-15, the day by true solar time at longitude 3\.7 W; times on the clock of Europe\/Madrid: UTC\+02:00 — Fe-year- /);
  // Mean solar time undoes summer time: an hour and a quarter behind the clock here.
  await chooseMode(page, 'mean');
  assert.equal(await text(page, '#time-used'), 'Local mean solar time 12:15:12 (clock 14:30, UTC+02:00).');
  await context.close();
});

test('a longitude typed over the estimate: the plan and its printout drop "(estimated)" with the line of what is followed', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'Europe/Madrid' });
  await enterMoment(page, '2026-07-15', '14:30', 'woman');
  await chooseMode(page, 'true');
  const estimate = /^2026-07-15, the day by true solar time at longitude 3\.6833 W \(estimated\); /;
  assert.equal(await text(page, '#followed'), 'True solar time at 3.6833 W (estimated), Europe/Madrid');
  assert.match(await text(page, '#plan-caption'), estimate);
  assert.match(await text(page, '#plan-print-heading'), /\(estimated\)/);
  // Typed, then the field left: the same degrees, no longer an estimate.
  await setField(page, 'longitude', '3.6833W');
  assert.equal(await text(page, '#followed'), 'True solar time at 3.6833 W, Europe/Madrid');
  assert.match(await text(page, '#plan-caption'), /^2026-07-15, the day by true solar time at longitude 3\.6833 W; /);
  assert.doesNotMatch(await text(page, '#plan-print-heading'), /estimated/);
  await context.close();
});

test('nothing on the page is wider than a phone, whatever the zone\'s name', async () => {
  for (const zone of ['America/Argentina/Buenos_Aires', 'America/Argentina/Rio_Gallegos', 'America/North_Dakota/New_Salem']) {
    for (const mode of ['clock', 'true']) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument((z, m) => {
        localStorage.setItem('zentavo.zone', z);
        localStorage.setItem('zentavo.mode', m);
      }, zone, mode);
      for (const width of [320, 360, 390, 412]) {
        await page.setViewport({ ...Phone, width });
        await page.goto(`${site.origin}/`);
        await page.waitForSelector('html[data-ready="true"]');
        assert.match(await text(page, '#followed'), new RegExp(zone.replaceAll('/', '\\/')));
        // A phone lays the page out wider than its screen, and zooms out, when anything is wider.
        const wide = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(wide <= width, `${zone} by ${mode} at ${width} px: the page is ${wide} px wide`);
      }
      await context.close();
    }
  }
});

test('a longitude the page cannot read is refused beside its field, and the answer goes', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'UTC' });
  await enterMoment(page, '2026-07-15', '14:30', 'man');
  await chooseMode(page, 'true');
  // Closed again, the settings open by themselves when the longitude they hold is refused.
  await page.click('#place > summary');
  assert.equal(await page.$eval('#place', (details) => details.open), false);
  await setField(page, 'longitude', '13.4N');
  assert.match(await text(page, '#longitude-message'), /^Longitude '13\.4N' is not degrees east or west/);
  assert.equal(await page.$eval('#longitude', (field) => field.getAttribute('aria-invalid')), 'true');
  assert.equal(await page.$eval('#place', (details) => details.open), true);
  assert.match(await text(page, '#followed'), /^True solar time, UTC: the longitude is wanted$/);
  assert.deepEqual(await texts(page, '#lines li'), []);
  assert.equal(await page.$eval('#chart', (chart) => chart.hidden), true);
  // In clock time the longitude plays no part.
  await chooseMode(page, 'clock');
  assert.equal(await text(page, '#longitude-message'), '');
  assert.equal((await texts(page, '#lines li')).length, 4);
  await context.close();
});

test('within five minutes of the next stretch the answer names its point and clock time', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Desktop, { context, timezone: 'UTC' });
  // Before a patient is chosen, without the hand; the sentence is the calculation's, as zentavo-cli's.
  await enterMoment(page, '2003-10-05', '12:57');
  assert.equal(await text(page, '#next-point'), 'Next: F1 (Small Intestine) opens at 13:00 on the clock, in 3 minutes.');
  await page.click('input[name="sex"][value="man"]');
  const cliNext = execFileSync(process.env.ZENTAVO_CLI, ['--next', '--utc-offset=Z', '2003-10-05', '12:57', 'man']).toString().split('\n').at(-2);
  assert.equal(await text(page, '#next-point'), `N${cliNext.slice(1)}.`);
  assert.equal(await text(page, '#next-point'),
    'Next: F1 (Small Intestine) opens at 13:00 on the clock, in 3 minutes: right hand, back of the fingers.');
  await enterMoment(page, '2003-10-05', '12:54');
  assert.equal(await text(page, '#next-point'), '');
  await context.close();
});

test('the time mode, the zone and the longitude are remembered on the device, and only there', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'Europe/Madrid' });
  await chooseMode(page, 'mean');
  await chooseZone(page, 'Asia/Tokyo');
  // A zone chosen while the longitude is an estimate brings its own estimate.
  assert.equal(await page.$eval('#longitude', (field) => field.value), '139.7447');
  await setField(page, 'longitude', '135.5E');
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.$eval('input[name="mode"]:checked', (mode) => mode.value), 'mean');
  assert.equal(await page.$eval('#zone', (zone) => zone.value), 'Asia/Tokyo');
  assert.equal(await page.$eval('#longitude', (field) => field.value), '135.5E');
  assert.equal(await text(page, '#longitude-source'), 'Your longitude, kept on this device only.');
  await context.close();
});

test('"Use my location" asks the browser for the position only when pressed', async () => {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(site.origin, ['geolocation']);
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    window.positionAsked = 0;
    const ask = navigator.geolocation.getCurrentPosition.bind(navigator.geolocation);
    navigator.geolocation.getCurrentPosition = (...args) => {
      ++window.positionAsked;
      return ask(...args);
    };
  });
  await page.setGeolocation({ latitude: 52.52, longitude: 13.405 });
  await page.emulateTimezone('Europe/Berlin');
  await page.setViewport(Phone);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.evaluate(() => window.positionAsked), 0);
  await openSettings(page);
  await page.click('#locate');
  await page.waitForFunction(() => document.getElementById('longitude').value === '13.405');
  assert.equal(await page.evaluate(() => window.positionAsked), 1);
  assert.match(await text(page, '#longitude-source'), /^From this device's location/);
  await context.close();
});

test('when is it open: the stretches in clock times, on a phone, and the file for a calendar', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'Europe/Berlin' });
  await page.select('#find-point', 'F1');
  await setField(page, 'find-from', '2026-12-15');
  await setField(page, 'find-days', '7');
  const rows = await page.$$eval('#found tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.deepEqual(rows, [['2026-12-18', '13:00–14:59', 'Lf', 'Small Intestine', 'F1 left, back', 'F1 right, back']]);
  // A meridian, by true solar time at Berlin: a stretch a day, a few minutes after the clock's.
  await chooseMode(page, 'true');
  await page.select('#find-point', 'f');
  const solar = await page.$$eval('#found tbody tr', (trs) => trs.map((tr) => tr.cells[1].textContent));
  assert.equal(solar.length, 7);
  assert.equal(solar[0], '13:02–15:01');
  assert.equal(await page.$eval('#found', (table) => table.scrollWidth <= table.parentElement.clientWidth + 1), true);
  if (screenshots) {
    const section = await page.$('#find-heading');
    await section.evaluate((heading) => heading.scrollIntoView());
    await page.screenshot({ path: path.join(screenshots, 'web-phone-find.png') });
  }
  // The days refused by name.
  await setField(page, 'find-days', '400');
  assert.equal(await text(page, '#find-message'), 'Days 400 is outside 1..366.');
  // What was typed and what is accepted: no value nobody typed, and a search past the tables' last
  // day says how many days fit, as zentavo-cli says it.
  await setField(page, 'find-days', '');
  assert.equal(await text(page, '#find-message'), 'Enter the number of days, 1..366.');
  await setField(page, 'find-from', '2061-12-26');
  await setField(page, 'find-days', '7');
  assert.equal(await text(page, '#find-message'), 'The search runs past the tables\' last day, 2061-12-31: from 2061-12-26, 6 days fit.');
  await setField(page, 'find-from', '2026-12-15');
  await setField(page, 'find-days', '7');

  // "Add to calendar" hands over an iCalendar file of the same stretches.
  const { name, calendar } = await download(page, context, '#found-calendar');
  assert.equal(name, 'zentavo-Small-Intestine-2026-12-15.ics');
  assert.equal(calendar.split('BEGIN:VEVENT').length - 1, 7);
  assert.match(calendar, /\r\nDTSTART:20261215T120200Z\r\nDTEND:20261215T140200Z\r\n/);
  assert.match(calendar, /\r\nSUMMARY:F3 open: Small Intestine\r\n/);
  await context.close();
});

// The open point's ring, read back from the canvas as the dot is: blue pixels around the point at
// two radii in turn (it pulses with the dot), all round it but for the gaps it leaves at other
// dots, each of which stays red at every tick.
async function readRing(page, x, y, dots) {
  const readings = await readBlinks(page, `Rd ${x},${y}`, 8, (canvas, px, py, others) => {
    const factor = canvas.width / 490;
    const ratio = canvas.width / canvas.clientWidth;
    const cx = (px + 0.5) * factor;
    const cy = (py + 0.5) * factor;
    const reach = Math.ceil(22 * ratio);
    const context = canvas.getContext('2d');
    const image = context.getImageData(Math.floor(cx) - reach, Math.floor(cy) - reach, 2 * reach + 1, 2 * reach + 1);
    const blue = [];
    for (let j = 0; j < image.height; ++j) {
      for (let i = 0; i < image.width; ++i) {
        const [r, g, b] = image.data.slice(4 * (j * image.width + i), 4 * (j * image.width + i) + 3);
        if (b > 200 && r < 60 && g < 110) blue.push([Math.floor(cx) - reach + i + 0.5 - cx, Math.floor(cy) - reach + j + 0.5 - cy]);
      }
    }
    const red = others.map((dot) => {
      const [r, g, b] = context.getImageData(Math.floor((dot.x + 0.5) * factor), Math.floor((dot.y + 0.5) * factor), 1, 1).data;
      return r > 200 && g < 60 && b < 60;
    });
    return { ratio, factor, blue, red };
  }, x, y, dots);
  return readings.map(({ value }) => value);
}

test('the open point is ringed: a ring pulsing with the dot, all round it, leaving the other dots showing, in both schemes', async () => {
  const calculation = await loadSiteCalculation();
  for (const scheme of ['light', 'dark']) {
    const context = await browser.createBrowserContext();
    const page = await openPage(Phone, { scheme, context });
    await enterMoment(page, '2003-10-05', '14:30', 'man');
    // The other dots of the right hand's back near enough the ring to be touched by it.
    const dots = calculation.chartDots('R', 'd').filter((dot) => (dot.x !== 114 || dot.y !== 119) && Math.hypot(dot.x - 114, dot.y - 119) < 40);
    assert.ok(dots.length >= 2, `${dots.length} dots near F1`);
    const ticks = await readRing(page, 114, 119, dots);
    const radii = new Set();
    for (const { ratio, blue, red } of ticks) {
      assert.ok(blue.length > 100, `${scheme}: ${blue.length} blue pixels`);
      const distances = blue.map(([dx, dy]) => Math.hypot(dx, dy) / ratio);
      const mean = distances.reduce((sum, d) => sum + d, 0) / distances.length;
      // A ring, not a disc: every blue pixel near the mean radius, in CSS pixels.
      assert.ok(distances.every((d) => Math.abs(d - mean) <= 2.5), `${scheme}: blue from ${Math.min(...distances)} to ${Math.max(...distances)} px`);
      radii.add(Math.round(mean));
      // All round the point: blue in at least 30 of 36 sectors of ten degrees.
      const sectors = new Set(blue.map(([dx, dy]) => Math.floor((Math.atan2(dy, dx) + Math.PI) / (Math.PI / 18)) % 36));
      assert.ok(sectors.size >= 30, `${scheme}: blue in ${sectors.size} sectors`);
      assert.deepEqual(red, dots.map(() => true), `${scheme}: every nearby dot red at every tick`);
    }
    assert.deepEqual([...radii].sort((a, b) => a - b), [11, 15], `${scheme}: the ring's radii ${[...radii]}`);
    if (screenshots) {
      const chart = await page.$('#point-section');
      await chart.screenshot({ path: path.join(screenshots, `web-phone-ring-${scheme}.png`) });
    }
    await context.close();
  }
});

test('the patient, the time kept and the place are remembered after a reload, until forgotten', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'Europe/Madrid' });
  await page.click('input[name="sex"][value="woman"]');
  await chooseMode(page, 'true');
  await setField(page, 'longitude', '3.7W');
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.$eval('input[name="sex"]:checked', (sex) => sex.value), 'woman');
  assert.equal(await page.$eval('input[name="mode"]:checked', (mode) => mode.value), 'true');
  assert.equal(await page.$eval('#longitude', (field) => field.value), '3.7W');
  // The chart is there at once, for the remembered patient.
  assert.equal(await page.$eval('#chart', (chart) => chart.hidden), false);

  await openSettings(page);
  await page.click('#forget');
  const kept = await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('zentavo.')));
  assert.deepEqual(kept, []);
  assert.equal(await page.$('input[name="sex"]:checked'), null);
  assert.equal(await page.$eval('input[name="mode"]:checked', (mode) => mode.value), 'clock');
  assert.equal(await page.$eval('#longitude', (field) => field.value), '-3.6833');
  assert.match(await text(page, '#forget-message'), /^Forgotten/);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.$('input[name="sex"]:checked'), null);
  assert.equal(await page.$eval('#chart', (chart) => chart.hidden), true);
  await context.close();
});

// A calendar file the page hands over when `button` is pressed: its name and its text, read once
// the browser says the download is complete. The browser's own session hears of downloads in every
// context; the bound only ends a test whose download never completes.
async function download(page, context, button) {
  const folder = await mkdtemp(path.join(tmpdir(), 'zentavo-download-'));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, browserContextId: context.id, eventsEnabled: true });
  let name = '';
  let bound = 0;
  const done = new Promise((resolve, reject) => {
    session.on('Browser.downloadWillBegin', (event) => { name = event.suggestedFilename; });
    session.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed') resolve();
      else if (event.state === 'canceled') reject(new Error(`${button}: the download was cancelled`));
    });
    bound = setTimeout(() => reject(new Error(`${button}: the download never completed`)), 60000);
  });
  await page.click(button);
  try {
    await done;
  } finally {
    clearTimeout(bound);
    await session.detach();
  }
  const files = await readdir(folder);
  assert.deepEqual(files, [name], `${button}: ${files}`);
  const calendar = await readFile(path.join(folder, name), 'utf8');
  await rm(folder, { recursive: true });
  return { name, calendar };
}

async function downloadCalendar(page, context, button) {
  return (await download(page, context, button)).calendar;
}

const eventTimes = (calendar) => calendar.split('\r\n').filter((line) => /^(UID|DTSTART|DTEND):/.test(line));

describe('time at its edges', () => {
  const cli = process.env.ZENTAVO_CLI;

  test('the plan\'s calendar file reads the offsets of the plan\'s own day, wherever the search starts', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Desktop, { context, timezone: 'Europe/Berlin' });
    for (const [zone, date, from] of [['Europe/Berlin', '2026-03-30', '2026-03-10'], ['America/New_York', '2026-11-10', '2026-10-20'],
      ['Pacific/Apia', '2011-12-31', '2011-12-20']]) {
      await chooseZone(page, zone);
      await enterMoment(page, date, '10:00', 'man');
      await setField(page, 'find-from', from);
      const file = await downloadCalendar(page, context, '#plan-calendar');
      const expected = execFileSync(cli, ['--schedule', date, '--ics'], { env: { ...process.env, TZ: zone } }).toString();
      assert.deepEqual(eventTimes(file), eventTimes(expected), `${zone} ${date}`);
      assert.equal(eventTimes(file).length, 3 * 13, `${zone} ${date}`);
    }
    await context.close();
  });

  test('now is now on the chosen zone\'s clock, and follows the zone until a date or time is typed', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulateTimezone('Europe/Berlin');
    await page.evaluateOnNewDocument(() => localStorage.setItem('zentavo.zone', 'America/Los_Angeles'));
    await page.setViewport(Desktop);
    await page.goto(`${site.origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    const nowIn = (zone) => {
      const parts = Object.fromEntries(new Intl.DateTimeFormat('en-CA', { timeZone: zone, hourCycle: 'h23', year: 'numeric',
        month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit' }).formatToParts(new Date()).map((p) => [p.type, p.value]));
      return `${parts.year}-${parts.month}-${parts.day} ${parts.hour}:${parts.minute}`;
    };
    const fields = () => page.$eval('#moment', (form) => `${form.elements.date.value} ${form.elements.time.value}`);
    // A minute may turn between the two readings: either minute is now.
    const isNow = async (zone) => {
      const before = nowIn(zone);
      const shown = await fields();
      return shown === before || shown === nowIn(zone);
    };
    assert.equal(await page.$eval('#zone', (zone) => zone.value), 'America/Los_Angeles');
    assert.ok(await isNow('America/Los_Angeles'), `${await fields()} is not now in Los Angeles (${nowIn('America/Los_Angeles')})`);
    assert.equal(await page.$eval('#find-from', (field) => field.value), nowIn('America/Los_Angeles').slice(0, 10));
    assert.match(await text(page, '#time-used'), new RegExp(`^Clock time ${(await fields()).slice(11)} \\(UTC-0[78]:00\\)\\.$`));
    assert.match(await text(page, '#followed'), /^By the clock of America\/Los_Angeles \(UTC-0[78]:00\)$/);
    await chooseZone(page, 'Pacific/Kiritimati');
    assert.ok(await isNow('Pacific/Kiritimati'), `${await fields()} is not now in Kiritimati`);
    // Once the practitioner types a moment, it stays what they typed.
    await enterMoment(page, '2026-06-02', '12:00');
    await chooseZone(page, 'Asia/Tokyo');
    assert.equal(await fields(), '2026-06-02 12:00');
    await context.close();
  });

  test('by the date line the sun keeps the place\'s date, with the zone\'s own estimate', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Phone, { context, timezone: 'Pacific/Kiritimati' });
    await enterMoment(page, '2026-06-02', '12:00', 'man');
    await chooseMode(page, 'true');
    assert.match(await text(page, '#longitude-source'), /^An estimate: the longitude of Kiritimati/);
    const longitude = await page.$eval('#longitude', (field) => field.value);
    assert.match(await text(page, '#time-used'), /^True solar time 11:3\d:\d\d \(clock 12:00, UTC\+14:00\)\.$/);
    assert.match(await text(page, '#followed'), /^True solar time at 157\.\d+ W \(estimated\), Pacific\/Kiritimati$/);
    // The plan's heading says so too, naming the zone, as zentavo-cli and the desktop do.
    assert.match(await text(page, '#plan-caption'),
      /^2026-06-02, the day by true solar time at longitude 157\.\d+ W \(estimated\); times on the clock of Pacific\/Kiritimati: UTC\+14:00 — /);
    const expected = execFileSync(cli, ['--solar-time=true', `--longitude=${longitude}`, '2026-06-02', '12:00', 'man'],
      { env: { ...process.env, TZ: 'Pacific/Kiritimati' } }).toString().split('\n');
    assert.deepEqual(await texts(page, '#lines li'), expected.slice(1, 5));
    await context.close();
  });

  test('a time the clock shows twice is told apart in the plan by its offset', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Desktop, { context, timezone: 'Europe/Madrid' });
    await setField(page, 'longitude', '-8.5');
    await chooseMode(page, 'true');
    await enterMoment(page, '2026-10-25', '12:00', 'man');
    const rows = await page.$$eval('#plan tbody tr', (trs) => trs.map((tr) => tr.cells[0].textContent));
    assert.deepEqual(rows.slice(0, 2), ['02:19 (UTC+02:00)–02:18 (UTC+01:00)', '02:19 (UTC+01:00)–04:18']);
    assert.match(await text(page, '#plan-caption'), /times on the clock of Europe\/Madrid: UTC\+02:00, UTC\+01:00 from 2026-10-25 02:00 — /);
    await context.close();
  });

  test('by the clock a skipped time is answered as entered with a note; a refused moment leaves the plan', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Desktop, { context, timezone: 'Europe/Madrid' });
    await enterMoment(page, '2026-03-29', '02:30', 'man');
    const expected = execFileSync(cli, ['2026-03-29', '02:30', 'man']).toString().split('\n');
    assert.deepEqual(await texts(page, '#lines li'), expected.slice(0, 4));
    assert.equal(await text(page, '#clock-note'), 'Clock time 2026-03-29 02:30 does not exist in Europe/Madrid: clocks jump from 02:00 ' +
      'to 03:00 (UTC+01:00 to UTC+02:00); the point is that of 02:30 as entered.');
    assert.equal(await text(page, '#time-message'), '');
    // By the sun the moment has no instant and is refused, and the settings it concerns open by
    // themselves; the day's plan stays, with its buttons.
    await enterMoment(page, '2026-03-29', '12:00');
    await chooseMode(page, 'true');
    await page.click('#place > summary');
    assert.equal(await page.$eval('#place', (details) => details.open), false);
    await enterMoment(page, '2026-03-29', '02:30');
    assert.equal(await page.$eval('#place', (details) => details.open), true);
    assert.match(await text(page, '#time-message'), /^Clock time 2026-03-29 02:30 does not exist in Europe\/Madrid/);
    assert.equal((await page.$$('#plan tbody tr')).length, 13);
    assert.equal(await page.$eval('#plan-calendar', (button) => button.disabled), false);
    assert.equal(await page.$eval('#plan-print', (button) => button.disabled), false);
    // A day the clock skipped has no plan, and says why.
    await chooseZone(page, 'Pacific/Apia');
    await chooseMode(page, 'clock');
    await enterMoment(page, '2011-12-30', '12:00');
    assert.equal(await text(page, '#plan-message'),
      '2011-12-30 never happened in Pacific/Apia: clocks jump from 2011-12-30 00:00 to 2011-12-31 00:00 (UTC-10:00 to UTC+14:00).');
    assert.equal((await page.$$('#plan tbody tr')).length, 0);
    await context.close();
  });

  test('a stretch the tables\' first or last minute cuts says so, in the list and the plan', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Desktop, { context, timezone: 'UTC' });
    await page.select('#find-method', '2');
    await page.select('#find-point', 'GB38');
    await setField(page, 'find-from', '2061-12-31');
    await setField(page, 'find-days', '1');
    const found = await page.$$eval('#found tbody tr', (trs) => trs.map((tr) => tr.cells[1].textContent));
    assert.equal(found.at(-1), '23:00–23:59 (cut at the tables\' end)');
    await enterMoment(page, '2002-01-01', '12:00');
    const plan = await page.$$eval('#plan tbody tr', (trs) => trs.map((tr) => tr.cells[0].textContent));
    assert.equal(plan[0], '00:00–00:59 (cut at the tables\' start)');
    await context.close();
  });

  test('only a longitude the page reads is kept; an emptied field goes back to the estimate', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Phone, { context, timezone: 'Europe/Madrid' });
    await chooseMode(page, 'true');
    const kept = () => page.evaluate(() => localStorage.getItem('zentavo.longitude'));
    await setField(page, 'longitude', '3.7W');
    assert.equal(await kept(), '3.7W');
    await setField(page, 'longitude', '13.4N');
    assert.equal(await kept(), '3.7W');
    assert.match(await text(page, '#longitude-message'), /^Longitude '13\.4N'/);
    await setField(page, 'longitude', '');
    assert.equal(await kept(), null);
    assert.equal(await page.$eval('#longitude', (field) => field.value), '-3.6833');
    assert.match(await text(page, '#longitude-source'), /^An estimate/);
    // One left by an older page that the calculation cannot read is not used.
    await page.evaluate(() => localStorage.setItem('zentavo.longitude', 'nowhere'));
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await kept(), null);
    assert.equal(await page.$eval('#longitude', (field) => field.value), '-3.6833');
    await context.close();
  });

  test('every zone of the chooser has an estimated longitude the calculation reads', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Desktop, { context, timezone: 'UTC' });
    await openSettings(page);
    const missing = await page.evaluate(async () => {
      const zone = document.getElementById('zone');
      const longitude = document.getElementById('longitude');
      const without = [];
      for (const option of [...zone.options]) {
        zone.value = option.value;
        zone.dispatchEvent(new Event('change', { bubbles: true }));
        if (longitude.value === '' || document.getElementById('longitude-message').textContent !== '') without.push(option.value);
      }
      return { without, count: zone.options.length };
    });
    assert.ok(missing.count > 400, `${missing.count} zones`);
    assert.deepEqual(missing.without, []);
    await chooseZone(page, 'Europe/Amsterdam');
    assert.match(await text(page, '#longitude-source'), /^An estimate: the longitude of Amsterdam/);
    // A zone of no city: the meridian of its standard time.
    await chooseZone(page, 'UTC');
    assert.equal(await page.$eval('#zone', (zone) => zone.value), 'UTC');
    assert.equal(await page.$eval('#longitude', (field) => field.value), '0');
    assert.match(await text(page, '#longitude-source'), /^An estimate: the meridian of UTC\+00:00, the standard time of UTC/);
    await context.close();
  });

  // The page reads the device's own zone through Date, other zones through Temporal where the
  // browser has it, through Intl elsewhere: all must give the same clock. Every zone over the tables' first and last years and this one, and
  // zones of unusual changes over all sixty years (half-hour summer time, Ramadan's pauses, a
  // skipped day, the date line, a zone whose summer time is two hours).
  test('Temporal, Intl and (for the device\'s zone) Date read the same clock of every zone', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Desktop, { context, timezone: 'Australia/Lord_Howe' });
    const found = await page.evaluate(async () => {
      const { zoneReaders, deviceZone, loadCalculation } = await import('./zentavo.js');
      const { intl, temporal, date } = zoneReaders;
      if (!temporal) return { temporal: false };
      // A zone's changes as the calculation finds them from one reader's offsets.
      const calculation = await loadCalculation(fetch('zentavo.wasm'));
      const probed = (reader, zone, from, to) => calculation.zoneChanges({ name: zone, offset: (instant) => reader.offset(zone, instant) }, from, to);
      const minute = (year) => Date.UTC(year, 0, 1) / 60000;
      const differences = [];
      const compare = (zone, from, to) => {
        const a = JSON.stringify(probed(temporal, zone, from, to));
        const b = JSON.stringify(probed(intl, zone, from, to));
        if (a !== b) differences.push(`${zone} ${from}..${to}: Temporal ${a.slice(0, 200)}, Intl ${b.slice(0, 200)}`);
        return JSON.parse(b).length;
      };
      const zones = Intl.supportedValuesOf('timeZone');
      let changes = 0;
      for (const zone of zones) {
        for (const year of [2001, 2026, 2061]) changes += compare(zone, minute(year) - 4320, minute(year + 1) + 4320);
        for (const instant of [Date.UTC(2002, 0, 1), Date.UTC(2026, 6, 1, 12, 34), Date.UTC(2061, 11, 31, 23, 59)]) {
          if (temporal.offset(zone, instant) !== intl.offset(zone, instant)) differences.push(`${zone} at ${instant}`);
        }
      }
      for (const zone of ['Europe/Madrid', 'Australia/Lord_Howe', 'Africa/Casablanca', 'Pacific/Apia', 'Pacific/Kiritimati',
        'America/Santiago', 'Antarctica/Troll', 'America/Nuuk', 'Asia/Tehran', 'Europe/Moscow']) {
        changes += compare(zone, minute(2001) - 4320, minute(2062) + 4320);
      }
      // The device's own zone through Date, as Intl reads it.
      const device = deviceZone();
      const byDate = JSON.stringify(probed(date, device, minute(2001) - 4320, minute(2062) + 4320));
      if (byDate !== JSON.stringify(probed(intl, device, minute(2001) - 4320, minute(2062) + 4320))) differences.push(`${device} by Date`);
      if (date.offset(device, Date.UTC(2026, 9, 4, 15, 59)) !== intl.offset(device, Date.UTC(2026, 9, 4, 15, 59))) differences.push(`${device} offset by Date`);
      // A change just past the minute asked up to, found by the last look or not, as Intl finds it.
      const spring = Date.UTC(2026, 2, 29, 1) / 60000;
      for (let to = spring - 800; to < spring + 800; to += 37) compare('Europe/Madrid', spring - 3000, to);
      const names = ['Europe/Madrid', 'UTC', 'Etc/GMT+5', 'EST5EDT', 'Asia/Calcutta', '', 'Mars/Olympus', 'Europe/Madrid\u0000x'];
      return {
        temporal: true,
        zones: zones.length,
        changes,
        differences,
        known: names.map((name) => [name, temporal.known(name), intl.known(name)]).filter(([, a, b]) => a !== b),
        device: [deviceZone(), temporal.device(), intl.device()],
      };
    });
    assert.ok(found.temporal, 'this Chromium has Temporal');
    assert.deepEqual(found.differences, []);
    // Each reading's first offset and the changes after it: over 2,800 in this Chromium's zone data.
    assert.ok(found.zones > 400 && found.changes > 2000, `${found.zones} zones, ${found.changes} changes`);
    assert.deepEqual(found.known, []);
    assert.deepEqual(found.device, ['Australia/Lord_Howe', 'Australia/Lord_Howe', 'Australia/Lord_Howe']);
    await context.close();
  });
});

// A printed page read back: its pages, its text, and a picture of the first page if asked.
async function printToPdf(page, format, picture) {
  const folder = await mkdtemp(path.join(tmpdir(), 'zentavo-print-'));
  const pdf = path.join(folder, 'printed.pdf');
  await page.pdf({ path: pdf, format });
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
  const printed = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  if (picture) execFileSync('pdftoppm', ['-png', '-r', '70', '-singlefile', pdf, picture]);
  // How light the first page is on the whole (0 black to 255 white), from its grey pixels.
  const grey = execFileSync('pdftoppm', ['-gray', '-r', '20', '-singlefile', pdf]);
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(grey.subarray(0, 32).toString('latin1'));
  const pixels = grey.subarray(header[0].length);
  const lightness = pixels.reduce((sum, value) => sum + value, 0) / pixels.length;
  await rm(folder, { recursive: true });
  return { pages, printed, lightness };
}

test('the plan and the list print on one page each, black on white, under the date, the time followed and the pillars', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Desktop, { context, timezone: 'Europe/Berlin', scheme: 'dark' });
  await enterMoment(page, '2003-10-05', '14:30', 'man');
  await page.evaluate(() => {
    window.print = () => {};
  });
  for (const format of ['A4', 'Letter']) {
    // Printing ends with the browser's "afterprint", which puts the page back as it was.
    await page.click('#plan-print');
    const { pages, printed } = await printToPdf(page, format, screenshots && format === 'A4' && path.join(screenshots, 'web-printed-plan'));
    assert.equal(pages, 1, `${format}: ${pages} pages`);
    assert.match(printed, /Zentavo: the plan of 2003-10-05/);
    assert.match(printed, /2003-10-05, the day by clock time; times on the clock of Europe\/Berlin: UTC\+02:00\./);
    for (const line of ['Hf-year- Kidney,Small Intestine', 'Gi-month-Urinary Bladder,Pericardium', 'Aj-day- Lung,Triple Heater']) assert.ok(printed.includes(line), line);
    const stretches = ['00:00–00:59', '01:00–02:59', '03:00–04:59', '05:00–06:59', '07:00–08:59', '09:00–10:59', '11:00–12:59',
      '13:00–14:59', '15:00–16:59', '17:00–18:59', '19:00–20:59', '21:00–22:59', '23:00–23:59'];
    assert.deepEqual(stretches.filter((stretch) => !printed.includes(stretch)), [], `${format}: every stretch printed`);
    for (const control of ['Add to calendar', 'Print the plan', 'Time zone', 'When is it open', 'Open point']) assert.ok(!printed.includes(control), `${format}: "${control}" printed`);
  }
  // Black on white, though the screen is in the dark scheme.
  await page.emulateMediaType('print');
  const printColours = await page.$eval('#plan td', (cell) => [getComputedStyle(cell).color, getComputedStyle(document.body).backgroundColor]);
  assert.deepEqual(printColours, ['rgb(0, 0, 0)', 'rgb(255, 255, 255)']);
  await page.emulateMediaType(null);

  // The list, alone.
  await page.select('#find-point', 'F1');
  await setField(page, 'find-from', '2026-12-15');
  await setField(page, 'find-days', '7');
  await page.click('#found-print');
  const { pages, printed } = await printToPdf(page, 'A4');
  assert.equal(pages, 1);
  assert.match(printed, /Zentavo: when F1 is open, 7 days from 2026-12-15/);
  assert.match(printed, /2026-12-18 +13:00–14:59/);
  assert.ok(!printed.includes('the plan of'), 'the plan stays off the list\'s page');
  await context.close();
});

// What a wheel says and draws, read from an SVG element: the picture's name, then each group's
// class, name and data- attributes with its shapes' geometry and colours.
function wheelContent(svg) {
  const attributes = (element) => [...element.attributes].filter((a) => a.name.startsWith('data-') || ['d', 'fill', 'x1', 'x', 'cx'].includes(a.name))
    .map((a) => `${a.name}=${a.value}`).join(' ');
  return [svg.getAttribute('aria-label'), ...[...svg.children].filter((child) => child.localName === 'g')
    .map((group) => [group.getAttribute('class'), group.getAttribute('aria-label'), attributes(group),
      ...[...group.children].map((shape) => `${shape.localName} ${attributes(shape)} ${shape.localName === 'text' ? shape.textContent : ''}`)])];
}

test('the day as a wheel under the plan: zentavo-cli\'s picture, its method chosen, heard, and printed on one page', async () => {
  const cli = process.env.ZENTAVO_CLI;
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'Europe/Madrid', scheme: 'dark' });
  await enterMoment(page, '2026-10-25', '12:00', 'woman');
  // Drawn when it comes near the screen, not before.
  assert.equal(await page.$('#wheel svg'), null);
  await page.$eval('#wheel-section', (section) => section.scrollIntoView());
  await page.waitForSelector('#wheel svg');
  await page.select('#wheel-method', '3');
  const shown = await page.$eval('#wheel-paper svg', (svg, content) => new Function(`return ${content}`)()(svg), wheelContent.toString());
  // zentavo-cli's wheel of the same day, method, patient and hand, read by the same browser.
  const cliSvg = execFileSync(cli, ['--schedule=2026-10-25', '--wheel', '--method=ling-gui', '--sex=woman', '--at=12:00'],
    { env: { ...process.env, TZ: 'Europe/Madrid' } }).toString().replaceAll('Europe/Madrid (from TZ)', 'Europe/Madrid');
  const expected = await page.evaluate((text, content) => {
    const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    return new Function(`return ${content}`)()(svg);
  }, cliSvg, wheelContent.toString());
  assert.deepEqual(shown, expected);
  // Each stretch's arcs are the plan's rows, in order; the one of the moment is stressed.
  const planTimes = await page.$$eval('#plan tbody tr th', (ths) => ths.map((th) => th.textContent.replaceAll('–', '-')));
  assert.deepEqual(await page.$$eval('#wheel g.stretch', (groups) => groups.map((g) => g.dataset.time)), planTimes);
  assert.deepEqual(await page.$$eval('#wheel g.stretch', (groups) => groups.filter((g) => g.getAttribute('aria-label').endsWith(', now'))
    .map((g) => g.dataset.time)), ['11:00-12:59']);
  // On screen in the dark palette, its copy for paper in the light one.
  assert.equal(await page.$eval('#wheel svg rect', (rect) => rect.getAttribute('fill')), '#1c1c1c');
  assert.equal(await page.$eval('#wheel-paper svg rect', (rect) => rect.getAttribute('fill')), '#ffffff');

  // A screen reader hears the picture by the plan's heading and each stretch as its row is spoken.
  const nodes = await accessibilityNodes(page);
  assert.ok(nodes.some((n) => n.name === 'The day as a wheel: 2026-10-25, the day by clock time; times on the clock of Europe/Madrid: UTC+02:00, UTC+01:00 from 2026-10-25 02:00'),
    'the wheel by its name');
  const spoken = nodes.filter((n) => n.role === 'image' || n.role === 'img' || n.role === 'button').map((n) => n.name);
  // Each stretch as the plan writes its row, first minute to last, and named once: no description
  // that only says the name again.
  assert.ok(spoken.includes('01:00–02:59 (UTC+01:00), L9 Liver, right hand palm for a man, left hand palm for a woman'), spoken.join('\n'));
  assert.ok(spoken.some((name) => name.startsWith('11:00–12:59, ') && name.endsWith(', now')), 'the stretch of the moment');
  const parts = nodes.filter((n) => n.role === 'image' || n.role === 'img' || n.role === 'button' || (n.name ?? '').startsWith('The day as a wheel: '));
  assert.deepEqual(parts.filter((n) => n.description && n.description === n.name).map((n) => n.name), []);

  if (screenshots) {
    const section = await page.$('#wheel-section');
    await section.scrollIntoView();
    await section.screenshot({ path: path.join(screenshots, 'web-phone-wheel-dark.png') });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    await page.waitForFunction(() => document.querySelector('#wheel svg rect').getAttribute('fill') === '#ffffff');
    await section.screenshot({ path: path.join(screenshots, 'web-phone-wheel-light.png') });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  }

  // "Print the wheel": one page, black on white, under the plan's heading, no controls and no table.
  await page.evaluate(() => {
    window.print = () => {};
  });
  for (const format of ['A4', 'Letter']) {
    // Printing ends with the browser's "afterprint", which puts the page back as it was.
    await page.click('#wheel-print');
    const { pages, printed, lightness } = await printToPdf(page, format, screenshots && format === 'A4' && path.join(screenshots, 'web-printed-wheel'));
    assert.equal(pages, 1, `${format}: ${pages} pages`);
    // Black on white, though the screen is dark: the dark wheel would take the page below 200.
    assert.ok(lightness > 230, `${format}: lightness ${lightness}`);
    assert.match(printed, /Zentavo: the plan of 2026-10-25/);
    assert.match(printed, /The day as a wheel/);
    for (const control of ['Print the wheel', 'Method on the wheel', 'Add to calendar', 'Meridian']) assert.ok(!printed.includes(control), `${format}: "${control}" printed`);
  }
  await context.close();
});

// The phone's wheel as drawn, read in the page: each text's size in CSS pixels (its computed font
// size times the picture's scale), whether it is a stretch's point code, and the hand's line with
// the rim's radius, in the dial's units.
function phoneWheelDrawn() {
  const svg = document.querySelector('#wheel svg');
  const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
  const texts = [...svg.querySelectorAll('text')].map((text) => {
    const stretch = text.closest('g.stretch');
    const box = text.getBoundingClientRect();
    return {
      text: text.textContent, px: parseFloat(getComputedStyle(text).fontSize) * scale, height: box.height,
      code: Boolean(stretch) && text.textContent === stretch.dataset.point, stretch: stretch?.dataset.time ?? null,
    };
  });
  const hand = svg.querySelector('g.hand line');
  const rim = svg.querySelector('g.rim circle');
  return {
    layout: document.getElementById('wheel').dataset.layout, texts,
    hand: hand && ['x1', 'y1', 'x2', 'y2'].map((name) => Number(hand.getAttribute(name))), rim: Number(rim.getAttribute('r')),
    centre: [svg.viewBox.baseVal.x + svg.viewBox.baseVal.width / 2, svg.viewBox.baseVal.y + svg.viewBox.baseVal.height / 2],
  };
}

// The row of the plan that has the focus, and whether it is whole on the screen.
function focusedRow() {
  const row = document.activeElement;
  if (row?.localName !== 'tr' || !row.closest('#plan')) return null;
  const box = row.getBoundingClientRect();
  return { utcFirst: row.dataset.utcFirst, time: row.cells[0].textContent, onScreen: box.top >= 0 && box.bottom <= innerHeight && !row.hidden };
}

test('the wheel on a phone: every word at least 12 CSS px, the codes larger, a hand from the centre to the rim, each stretch opening its card', async () => {
  const cli = process.env.ZENTAVO_CLI;
  const cliWheel = (...more) => execFileSync(cli, ['--schedule=2026-10-25', '--wheel', '--sex=woman', '--at=12:00', ...more],
    { env: { ...process.env, TZ: 'Europe/Madrid' } }).toString().replaceAll('Europe/Madrid (from TZ)', 'Europe/Madrid');
  const read = async (page, text) => page.evaluate((svgText, content) => {
    const svg = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement;
    return new Function(`return ${content}`)()(svg);
  }, text, wheelContent.toString());
  const phoneSvg = cliWheel('--wheel-layout=phone');
  const fullSvg = cliWheel();
  for (const width of [320, 360, 390, 412]) {
    const context = await browser.createBrowserContext();
    const page = await openPage({ ...Phone, width }, { context, timezone: 'Europe/Madrid' });
    await enterMoment(page, '2026-10-25', '12:00', 'woman');
    await page.$eval('#wheel-section', (section) => section.scrollIntoView());
    // The wheel of the day typed, not the one of today that may come first.
    await page.waitForSelector('#wheel[data-layout="phone"] svg[aria-label^="The day as a wheel: 2026-10-25"]');
    const drawn = await page.evaluate(phoneWheelDrawn);
    // The method's points are not on the phone's wheel: the field says where they are.
    assert.ok(await page.$eval('#wheel-method-phone', (note) => note.getBoundingClientRect().height > 0), `${width}: the method's note`);
    // zentavo-cli --wheel-layout=phone draws the same picture; paper keeps the full wheel.
    assert.deepEqual(await page.$eval('#wheel svg', (svg, content) => new Function(`return ${content}`)()(svg), wheelContent.toString()),
      await read(page, phoneSvg), `${width}: the page's phone wheel is zentavo-cli's`);
    assert.deepEqual(await page.$eval('#wheel-paper svg', (svg, content) => new Function(`return ${content}`)()(svg), wheelContent.toString()),
      await read(page, fullSvg), `${width}: paper has the full wheel`);

    const words = drawn.texts.filter((t) => !t.code);
    const codes = drawn.texts.filter((t) => t.code);
    const small = drawn.texts.filter((t) => t.px < 12 || t.height < 12).map((t) => `${t.text} ${t.px.toFixed(1)} px`);
    assert.deepEqual(small, [], `${width}: texts under 12 CSS px`);
    const largestWord = Math.max(...words.map((t) => t.px));
    assert.ok(codes.every((t) => t.px > largestWord), `${width}: codes ${Math.min(...codes.map((t) => t.px)).toFixed(1)} px, words up to ${largestWord.toFixed(1)} px`);
    // The hours, each stretch's double-hour and its code: the plan's thirteen rows each with its code.
    for (let hour = 0; hour < 24; ++hour) assert.ok(words.some((t) => t.stretch === null && t.text === String(hour)), `${width}: hour ${hour}`);
    const planTimes = await page.$$eval('#plan tbody tr th', (ths) => ths.map((th) => th.textContent.replaceAll('–', '-')));
    assert.deepEqual([...new Set(codes.map((t) => t.stretch))].sort(), [...planTimes].sort(), `${width}: a code in every stretch`);
    console.log(`${width} px: ${drawn.texts.length} texts, words ${Math.min(...words.map((t) => t.px)).toFixed(1)}–${largestWord.toFixed(1)} px, codes ${Math.min(...codes.map((t) => t.px)).toFixed(1)} px and up`);

    // The hand from the dial's centre to its rim, at 12:00: a quarter of a degree per minute from the top.
    const [x1, y1, x2, y2] = drawn.hand;
    assert.deepEqual([x1, y1], drawn.centre, `${width}: the hand starts at the centre`);
    assert.ok(Math.abs(Math.hypot(x2 - x1, y2 - y1) - drawn.rim) < 0.01, `${width}: the hand reaches the rim`);
    const minute = ((Math.atan2(x2 - x1, -(y2 - y1)) * 180 / Math.PI + 360) % 360) * 4;
    assert.ok(Math.abs(minute - 12 * 60) < 0.5, `${width}: the hand at minute ${minute}`);

    // A tap on a stretch brings its card into view, focused.
    await page.tap('#wheel g.stretch[data-time="19:00-20:59"] text');
    await page.waitForFunction(() => document.activeElement?.localName === 'tr');
    assert.deepEqual(await page.evaluate(focusedRow), { utcFirst: await page.$eval('#wheel g.stretch[data-time="19:00-20:59"]', (g) => g.dataset.utcFirst),
      time: '19:00–20:59', onScreen: true });
    // The keyboard: Tab from the method's field reaches the stretches in order; Enter opens one.
    await page.$eval('#wheel-section', (section) => section.scrollIntoView());
    await page.focus('#wheel-method');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    const second = await page.evaluate(() => document.activeElement.closest('g.stretch')?.getAttribute('aria-label'));
    assert.equal(second, await page.$$eval('#wheel g.stretch', (groups) => groups[1].getAttribute('aria-label')));
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.activeElement?.localName === 'tr');
    const row = await page.evaluate(focusedRow);
    assert.equal(row.time.replaceAll('–', '-'), planTimes[1]);
    assert.ok(row.onScreen, `${width}: the card of ${row.time} on the screen`);
    // Heard as buttons, by the names the plan's rows are spoken by.
    const buttons = (await accessibilityNodes(page)).filter((n) => n.role === 'button').map((n) => n.name);
    assert.ok(buttons.includes('01:00–02:59 (UTC+01:00), L9 Liver, right hand palm for a man, left hand palm for a woman'), buttons.join('\n'));
    await context.close();
  }
  // A wide screen keeps the full wheel, zentavo-cli --wheel's.
  const context = await browser.createBrowserContext();
  const page = await openPage(Desktop, { context, timezone: 'Europe/Madrid' });
  await enterMoment(page, '2026-10-25', '12:00', 'woman');
  await page.$eval('#wheel-section', (section) => section.scrollIntoView());
  await page.waitForSelector('#wheel[data-layout="full"] svg[aria-label^="The day as a wheel: 2026-10-25"]');
  assert.deepEqual(await page.$eval('#wheel svg', (svg, content) => new Function(`return ${content}`)()(svg), wheelContent.toString()),
    await read(page, fullSvg));
  assert.equal(await page.$('#wheel g[role="button"]'), null);
  assert.equal(await page.$eval('#wheel-method-phone', (note) => note.getBoundingClientRect().height), 0, 'the full wheel draws the method');
  await context.close();
});

test('how to read this: the twelve letters and what the lines and codes mean, as the calculation writes them', async () => {
  const page = await openPage(Phone);
  const letters = await page.$$eval('#reading-guide dl div', (pairs) => pairs.map((pair) => `${pair.querySelector('dt').textContent} ${pair.querySelector('dd').textContent}`));
  assert.deepEqual(letters, ['a Lung', 'b Large Intestine', 'c Stomach', 'd Spleen', 'e Heart', 'f Small Intestine',
    'g Urinary Bladder', 'h Kidney', 'i Pericardium', 'j Triple Heater', 'k Gall Bladder', 'l Liver']);
  const guide = await page.$eval('#reading-guide', (details) => details.textContent);
  assert.match(guide, /upper-case letter is the stem and the lower-case letter the branch/);
  assert.match(guide, /F1 is point 1 of Small Intestine/);
  await page.close();
});

test('the classical methods: four answers under the chart, the partner days remembered, and the search by a method', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { context, timezone: 'Europe/Madrid' });
  // 23:30 reads the next day: 2026-12-17 is Yi-Chou, its Zi hour Bing-Zi.
  await enterMoment(page, '2026-12-16', '23:30', 'woman');
  assert.equal(await text(page, '#methods-read'), 'Read: day Yi-Chou (Ll) (the next day\'s, from 23:00), hour Bing-Zi (Fk).');
  const methods = () => page.$$eval('#methods-list .method', (items) => items.map((item) => [item.querySelector('h3').textContent,
    item.querySelector('.codes').textContent, [...item.querySelectorAll('li')].map((li) => li.textContent)]));
  assert.deepEqual(await methods(), [
    ['Stem method (Na Jia Fa)', 'SI2', ['SI2 Qiangu: spring point of the Small Intestine']],
    ['Branch method (Na Zi Fa)', 'GB38 TE3', ['GB38 Yangfu: sedate: fire point, child of the Gallbladder at its peak',
      'TE3 Zhongzhu: tonify: wood point, mother of the Triple Energizer past its peak']],
    ['Sacred Tortoise (Ling Gui Ba Fa)', 'KI6 LU7', ['KI6 Zhaohai: the hour\'s point', 'LU7 Lieque: its couple']],
    ['Flying Eight (Fei Teng Ba Fa)', 'PC6 SP4', ['PC6 Neiguan: the hour\'s point', 'SP4 Gongsun: its couple']],
  ]);
  // 22:30 on the Jia-Zi day is closed in Xu Feng's table; its partner day Ji opens LR4 at Yi-Hai.
  await enterMoment(page, '2026-12-16', '22:30');
  assert.equal((await methods())[0][1], 'Closed');
  await openSettings(page);
  await page.click('#partner');
  assert.equal((await methods())[0][1], 'LR4');
  // What the partner days do, as the calculation says it: most closed hours, not all.
  assert.equal(await text(page, '#partner-hint'),
    'A closed double-hour takes the point its partner day opens at the same hour pillar; 12 of the 60 hour pillars stay closed on both days.');
  assert.match(await page.$eval('#methods-list .method .reckoning', (p) => p.textContent), /taken from the partner day Ji/);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth), 0, 'nothing wider than the phone');
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.$eval('#partner', (box) => box.checked), true, 'the partner days are remembered');

  // The search by the Sacred Tortoise: its points to choose from, and the double-hours it opens LU7 in.
  await page.select('#find-method', '3');
  const offered = await page.$$eval('#find-point option', (options) => options.map((option) => option.value));
  assert.deepEqual(offered.sort(), ['BL62', 'GB41', 'KI6', 'LU7', 'PC6', 'SI3', 'SP4', 'TE5']);
  await page.select('#find-point', 'LU7');
  await setField(page, 'find-from', '2026-12-16');
  await setField(page, 'find-days', '2');
  const heads = await page.$$eval('#found thead th', (cells) => cells.map((cell) => cell.textContent));
  assert.deepEqual(heads, ['Date', 'Time', 'Day', 'Hour', 'Points', 'LU7 as']);
  const rows = await page.$$eval('#found tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((cell) => cell.textContent)));
  assert.ok(rows.length > 0 && rows.every((row) => row[4].startsWith('LU7 ')), JSON.stringify(rows));
  assert.match(await text(page, '#found-caption'),
    /^LU7 Lieque open by the Sacred Tortoise \(Ling Gui Ba Fa\), 2 days from 2026-12-16, by clock time; times on the clock of Europe\/Madrid: UTC\+01:00 — \d+ double-hours?\.$/);
  assert.equal(await page.$eval('#found', (table) => table.scrollWidth <= table.parentElement.clientWidth + 1), true);
  if (screenshots) await (await page.$('#methods-section')).screenshot({ path: path.join(screenshots, 'web-phone-methods.png') });
  const calendar = await downloadCalendar(page, context, '#found-calendar');
  // Its lines unfolded: what the point is in the double-hour, by which method.
  assert.match(calendar.replaceAll('\r\n ', ''), /\r\nSUMMARY:LU7 Lieque\\, the hour's point\\, by the Sacred Tortoise \(Ling Gui Ba Fa\)\r\n/);
  // The branch method names a source and a horary point in each double-hour too: they are offered,
  // and found, each row saying what the point is there.
  await page.select('#find-method', '2');
  const branch = await page.$$eval('#find-point option', (options) => options.map((option) => option.value));
  for (const code of ['GB38', 'TE3', 'GB40', 'GB41', 'LU9']) assert.ok(branch.includes(code), code);
  await page.select('#find-point', 'LU9');
  const roles = await page.$$eval('#found tbody tr', (trs) => trs.map((tr) => [tr.cells[1].textContent, tr.cells[5].textContent]));
  assert.deepEqual(roles.slice(0, 2), [['03:00–04:59', 'source point'], ['05:00–06:59', 'tonify']]);

  await openSettings(page);
  await page.click('#forget');
  assert.equal(await page.$eval('#partner', (box) => box.checked), false);
  assert.deepEqual(await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('zentavo.'))), []);
  await context.close();
});

// On a phone the answer is on the first screen: the pillar lines with their note, the open point's
// line and the whole chart, by the clock and by the sun, with no scrolling. The longest zone name
// and the sun's note take the most room, so one setting of each kind has them.
describe('the answer on a phone\'s first screen', () => {
  const phones = [Phone, { ...Phone, width: 390, height: 844 }, { ...Phone, width: 412, height: 915 }];
  const settings = [
    { mode: 'clock', zone: 'Europe/Madrid' },
    { mode: 'true', zone: 'Europe/Madrid' },
    { mode: 'true', zone: 'America/Argentina/Buenos_Aires' },
  ];
  for (const phone of phones) {
    test(`${phone.width} × ${phone.height}`, async () => {
      for (const { mode, zone } of settings) {
        for (const sex of ['man', 'woman']) {
          const context = await browser.createBrowserContext();
          const page = await context.newPage();
          await page.evaluateOnNewDocument((m, s) => {
            localStorage.setItem('zentavo.sex', s);
            localStorage.setItem('zentavo.mode', m);
          }, mode, sex);
          await page.emulateTimezone(zone);
          await page.setViewport(phone);
          await page.goto(`${site.origin}/`);
          await page.waitForSelector('html[data-ready="true"]');
          await enterMoment(page, '2026-07-15', '14:30');
          const where = await page.evaluate(() => {
            const box = (selector) => {
              const { top, bottom, left, right } = document.querySelector(selector).getBoundingClientRect();
              return { top, bottom, left, right };
            };
            return {
              screen: { width: innerWidth, height: innerHeight }, scrolled: scrollY,
              lines: box('#lines'), note: box('#time-used'), point: box('#chart .labels'), chart: box('#chart-canvas'),
              lineRows: [...document.querySelectorAll('#lines li')].map((line) => Math.round(line.getBoundingClientRect().height)),
              followed: document.getElementById('followed').textContent,
            };
          });
          const what = `${phone.width} × ${phone.height}, ${mode}, ${zone}, ${sex}`;
          assert.equal(where.scrolled, 0, what);
          for (const part of ['lines', 'note', 'point', 'chart']) {
            const { top, bottom, left, right } = where[part];
            assert.ok(top >= 0 && bottom <= where.screen.height && left >= 0 && right <= where.screen.width,
              `${what}: the ${part} at ${JSON.stringify(where[part])}, the screen ${where.screen.width} × ${where.screen.height}`);
          }
          // Each pillar line on a row of its own.
          assert.ok(where.lineRows.every((height) => height === where.lineRows[0]), `${what}: line heights ${where.lineRows}`);
          assert.ok(where.followed.includes(zone), `${what}: ${where.followed}`);
          if (screenshots && phone.width === 360 && zone === 'Europe/Madrid' && sex === 'man') {
            await page.screenshot({ path: path.join(screenshots, mode === 'clock' ? 'web-phone.png' : 'web-phone-solar.png') });
          }
          await context.close();
        }
      }
    });
  }

  test('dark, and with the settings of time and place opened', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(Phone, { context, scheme: 'dark', timezone: 'Europe/Madrid' });
    await page.click('input[name="sex"][value="man"]');
    await enterMoment(page, '2026-07-15', '14:30');
    const chart = await page.$eval('#chart-canvas', (canvas) => canvas.getBoundingClientRect().bottom);
    assert.ok(chart <= Phone.height, `the chart ends at ${chart}`);
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'web-phone-dark.png') });
    await openSettings(page);
    // Everything beside the line is reached by opening it, nothing is wider than the phone.
    for (const id of ['zone', 'longitude', 'locate', 'partner', 'forget']) {
      assert.ok(await page.$eval(`#${id}`, (element) => element.getClientRects().length > 0), `#${id} shown`);
    }
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth), 0);
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'web-phone-place.png') });
    await context.close();
  });
});

// A clock of the test's own in the page: Date reads the real time moved to the instant the test
// sets, and goes on from there in real time, so the page's own timers turn its minutes.
function controlledClock() {
  const RealDate = Date;
  let shift = 0;
  class ControlledDate extends RealDate {
    constructor(...given) {
      if (given.length === 0) super(RealDate.now() + shift);
      else super(...given);
    }

    static now() {
      return RealDate.now() + shift;
    }
  }
  window.Date = ControlledDate;
  window.setClock = (instant) => {
    shift = instant - RealDate.now();
  };
  window.setClock(Number(new URLSearchParams(window.name).get('at')));
  window.told = [];
  addEventListener('DOMContentLoaded', () => {
    const announcement = document.getElementById('announcement');
    new MutationObserver(() => window.told.push(announcement.textContent)).observe(announcement, { childList: true, characterData: true, subtree: true });
  });
}

// A page of its own that follows now on the controlled clock from `at`, in `zone`, with the choices
// kept on the device given (`kept`: 'mode' → 'mean' and the like); `watch` runs first, as the page's
// head is read. Ready, in its context.
async function followingPage(viewport, zone, at, kept, watch = () => {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulateTimezone(zone);
  await page.evaluateOnNewDocument((instant, choices) => {
    window.name = `at=${instant}`;
    for (const [key, value] of Object.entries(choices)) localStorage.setItem(`zentavo.${key}`, value);
  }, at, kept);
  await page.evaluateOnNewDocument(watch);
  await page.evaluateOnNewDocument(controlledClock);
  await page.setViewport(viewport);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  return { context, page };
}

// The controlled clock moved to an instant, and the page told as a tab shown again is: it catches up at once.
const jumpTo = (page, instant) => page.evaluate((at) => {
  window.setClock(at);
  document.dispatchEvent(new Event('visibilitychange'));
}, instant);

// Following now: the fields and the answer move with a controlled clock, across a stretch's end,
// midnight and both of a year's clock changes, each answer as zentavo-cli gives that moment; a moment
// typed stops it, Now starts it again, and a tab shown again catches up at once.
test('the page follows now: the answer changes as the clock turns, until a moment is typed', { timeout: 120000 }, async () => {
  const cli = process.env.ZENTAVO_CLI;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulateTimezone('Europe/Madrid');
  await page.evaluateOnNewDocument((at) => {
    window.name = `at=${at}`;
    localStorage.setItem('zentavo.sex', 'man');
  }, Date.UTC(2026, 6, 15, 12, 57, 30));
  await page.evaluateOnNewDocument(controlledClock);
  await page.setViewport(Phone);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  const fields = () => page.$eval('#moment', (form) => `${form.elements.date.value} ${form.elements.time.value}`);
  // What zentavo-cli answers for a moment: the four lines, the point's label, and the point as its
  // next-stretch line names it (code, meridian, hand and side), after a solar line when there is one.
  const cliAnswer = (args) => {
    const out = execFileSync(cli, args, { env: { ...process.env, TZ: 'Europe/Madrid' } }).toString().split('\n');
    const at = out[0].startsWith('solar time') ? 1 : 0;
    const code = out[at + 5].slice('zentavo - '.length).trim();
    return {
      solar: at ? out[0] : '', lines: out.slice(at, at + 4), point: out[at + 5],
      next: `${code} (${out[at + 6].slice('meridian - '.length)})`, place: out[at + 4].split(':')[0],
    };
  };
  const pageAnswer = async () => ({ lines: await texts(page, '#lines li'), point: await text(page, '#point-label') });
  // The clock moved to an instant, and the page told as a tab shown again is: it catches up at once.
  const jump = async (instant) => {
    await page.evaluate((at) => {
      window.setClock(at);
      document.dispatchEvent(new Event('visibilitychange'));
    }, instant);
  };
  const waitForFields = (value) => page.waitForFunction((v) => {
    const form = document.getElementById('moment');
    return `${form.elements.date.value} ${form.elements.time.value}` === v;
  }, {}, value);

  assert.equal(await fields(), '2026-07-15 14:57');
  const before = cliAnswer(['2026-07-15', '14:57', 'man']);
  const after = cliAnswer(['2026-07-15', '15:00', 'man']);
  assert.notDeepEqual(after.lines, before.lines);
  assert.deepEqual(await pageAnswer(), { lines: before.lines, point: before.point });
  assert.equal(await text(page, '#next-point'), `Next: ${after.next} opens at 15:00 on the clock, in 3 minutes: ${after.place}.`);

  // The last seconds of the stretch's last minutes: each next minute comes by the page's own timer,
  // the count goes down.
  await page.focus('input[name="sex"][value="man"]');
  await page.evaluate(() => window.scrollTo(0, 200));
  await jump(Date.UTC(2026, 6, 15, 12, 58, 58));
  await waitForFields('2026-07-15 14:59');
  assert.equal(await text(page, '#next-point'), `Next: ${after.next} opens at 15:00 on the clock, in 1 minute: ${after.place}.`);
  const told = await page.evaluate(() => window.told.length);
  await jump(Date.UTC(2026, 6, 15, 12, 59, 58));
  await waitForFields('2026-07-15 15:00');
  assert.deepEqual(await pageAnswer(), { lines: after.lines, point: after.point });
  assert.equal(await text(page, '#next-point'), '');
  // Told once, the scroll and the focus where they were, the plan's mark on the new stretch.
  const toldNow = await page.evaluate(() => window.told.slice());
  assert.equal(toldNow.length, told + 1, JSON.stringify(toldNow));
  assert.equal(await page.evaluate(() => [window.scrollY, document.activeElement.value]).then(([y, focused]) => `${y} ${focused}`), '200 man');
  assert.deepEqual(await page.$$eval('#plan tr[aria-current="time"] th', (ths) => ths.map((th) => th.textContent)), ['15:00–16:59']);

  // Midnight: the date moves, and the plan and the search's first day with it.
  await jump(Date.UTC(2026, 6, 15, 21, 59, 59));
  await waitForFields('2026-07-16 00:00');
  assert.match(await text(page, '#plan-caption'), /^2026-07-16, the day by clock time; /);
  assert.equal(await page.$eval('#find-from', (field) => field.value), '2026-07-16');
  assert.deepEqual((await pageAnswer()).lines, cliAnswer(['2026-07-16', '00:00', 'man']).lines);

  // Spring: the clock jumps from 02:00 to 03:00.
  await jump(Date.UTC(2026, 2, 29, 0, 59, 59));
  await waitForFields('2026-03-29 03:00');
  assert.equal(await text(page, '#time-used'), 'Clock time 03:00 (UTC+02:00).');
  assert.deepEqual((await pageAnswer()).lines, cliAnswer(['2026-03-29', '03:00', 'man']).lines);

  // Autumn, by the sun: 02:00 comes twice, and the second time is its own moment, an hour of the sun
  // after the first, as zentavo-cli gives it at that offset.
  await chooseMode(page, 'true');
  await setField(page, 'longitude', '3.7W');
  await jump(Date.UTC(2026, 9, 25, 0, 59, 59));
  await waitForFields('2026-10-25 02:00');
  assert.equal(await text(page, '#clock-note'), 'Clock time 2026-10-25 02:00 happens twice in Europe/Madrid (UTC+02:00, then UTC+01:00); the second is used.');
  const second = cliAnswer(['--solar-time=true', '--longitude=3.7W', '--utc-offset=+01:00', '2026-10-25', '02:00', 'man']);
  const first = cliAnswer(['--solar-time=true', '--longitude=3.7W', '--utc-offset=+02:00', '2026-10-25', '02:00', 'man']);
  const solar = / (\d\d:\d\d:\d\d) /.exec(second.solar)[1];
  assert.equal(await text(page, '#time-used'), `True solar time ${solar} (clock 02:00, UTC+01:00).`);
  assert.deepEqual(await pageAnswer(), { lines: second.lines, point: second.point });
  assert.notDeepEqual(second.lines, first.lines);

  // A typed moment stays; Now follows the clock again.
  await enterMoment(page, '2026-06-02', '12:00');
  assert.equal(await page.$eval('#now', (button) => button.getAttribute('aria-pressed')), 'false');
  await jump(Date.UTC(2026, 9, 25, 10, 0, 0));
  assert.equal(await fields(), '2026-06-02 12:00');
  await page.click('#now');
  assert.equal(await fields(), '2026-10-25 11:00');
  assert.equal(await page.$eval('#now', (button) => button.getAttribute('aria-pressed')), 'true');
  await context.close();
});

// Under the chart the stretch to come is named however far off, quietly, as its notice will name it
// without the wait; the notice stands in its place in the last five minutes. By the clock and by the
// sun (a time the clock shows twice, with its offset), for a man and for a patient not yet chosen.
test('the stretch to come stands under the chart until its notice takes its place', { timeout: 60000 }, async () => {
  const cases = [
    { zone: 'Europe/Madrid', mode: 'clock', sex: 'man', early: Date.UTC(2026, 6, 15, 11, 10), notice: Date.UTC(2026, 6, 15, 12, 55) },
    { zone: 'Europe/Madrid', mode: 'clock', sex: '', early: Date.UTC(2026, 6, 15, 11, 10), notice: Date.UTC(2026, 6, 15, 12, 55) },
    { zone: 'Antarctica/Troll', mode: 'mean', sex: 'woman', early: Date.UTC(2026, 9, 25, 0, 10), notice: Date.UTC(2026, 9, 25, 0, 45) },
  ];
  for (const { zone, mode, sex, early, notice } of cases) {
    const what = `${zone} by ${mode}, ${sex || 'no patient'}`;
    const { context, page } = await followingPage(Phone, zone, early, sex ? { mode, sex } : { mode });
    const then = await text(page, '#then-point');
    assert.equal(await text(page, '#next-point'), '', what);
    await jumpTo(page, notice);
    await page.waitForFunction(() => document.getElementById('next-point').textContent !== '');
    const next = await text(page, '#next-point');
    assert.match(next, /, in 5 minutes[:.]/, what);
    assert.equal(then, next.replace(/^Next: /, 'Then: ').replace(', in 5 minutes', ''), what);
    assert.equal(await text(page, '#then-point'), '', `${what}: the notice in its place`);
    await context.close();
  }
});

// Nothing under the pillar lines moves while the page follows now, on a phone: not as the notice of
// the next stretch comes and goes, nor as the clock enters the hour it shows twice and leaves it,
// by the clock and by the sun. The labels, the chart, the guide below them and the next section
// stay where they were, no shift is reported, and the whole chart stays on the first screen with
// every note. Each walk: the zone, the time kept, and the instants with what the page then shows.
describe('nothing moves under the answer while the page follows now', () => {
  const walks = [
    { zone: 'Europe/Madrid', mode: 'clock', steps: [
      [Date.UTC(2026, 6, 15, 12, 54), '14:54', { note: false, next: false }],
      [Date.UTC(2026, 6, 15, 12, 55), '14:55', { note: false, next: true }],
      [Date.UTC(2026, 6, 15, 12, 59), '14:59', { note: false, next: true }],
      [Date.UTC(2026, 6, 15, 13, 0), '15:00', { note: false, next: false }],
    ] },
    { zone: 'Europe/Madrid', mode: 'clock', steps: [
      [Date.UTC(2026, 9, 24, 23, 59), '01:59', { note: false, next: false }],
      [Date.UTC(2026, 9, 25, 0, 0), '02:00', { note: true, next: false }],
      [Date.UTC(2026, 9, 25, 1, 30), '02:30', { note: true, next: false }],
      [Date.UTC(2026, 9, 25, 1, 55), '02:55', { note: true, next: true }],
      [Date.UTC(2026, 9, 25, 2, 0), '03:00', { note: false, next: false }],
    ] },
    { zone: 'Antarctica/Troll', mode: 'mean', steps: [
      [Date.UTC(2026, 9, 24, 22, 59), '00:59', { note: false, next: false }],
      [Date.UTC(2026, 9, 24, 23, 0), '01:00', { note: true, next: false }],
      [Date.UTC(2026, 9, 25, 2, 30), '02:30', { note: true, next: false }],
      [Date.UTC(2026, 9, 25, 3, 0), '03:00', { note: false, next: false }],
    ] },
    { zone: 'Australia/Lord_Howe', mode: 'clock', steps: [
      [Date.UTC(2026, 3, 4, 14, 29), '01:29', { note: false, next: false }],
      [Date.UTC(2026, 3, 4, 14, 30), '01:30', { note: true, next: false }],
      [Date.UTC(2026, 3, 4, 15, 15), '01:45', { note: true, next: false }],
      [Date.UTC(2026, 3, 4, 15, 45), '02:15', { note: false, next: false }],
    ] },
  ];
  const phones = [{ ...Phone, width: 320 }, Phone, { ...Phone, width: 390, height: 844 }, { ...Phone, width: 412, height: 915 }];
  for (const phone of phones) {
    test(`${phone.width} × ${phone.height}`, { timeout: 120000 }, async () => {
      for (const { zone, mode, steps } of walks) {
        const { context, page } = await followingPage(phone, zone, steps[0][0], { sex: 'man', mode }, () => {
          window.shifted = [];
          window.shifts = new PerformanceObserver((list) => window.shifted.push(...list.getEntries()));
          window.shifts.observe({ type: 'layout-shift' });
        });
        // What the page laid out while it started is not what is measured here.
        await page.evaluate(() => window.shifted.splice(0).concat(window.shifts.takeRecords()).length);
        const where = () => page.evaluate(() => {
          const box = (selector) => {
            const { top, bottom } = document.querySelector(selector).getBoundingClientRect();
            return [top, bottom];
          };
          return {
            below: { labels: box('#chart .labels'), chart: box('#chart-canvas'), guide: box('#reading-guide'),
              panelEnd: box('#point-section')[1], methods: box('#methods-section')[0] },
            screen: innerHeight, scrolled: scrollY,
            // What is shown under the chart, each on its own rows: none over another.
            overlapping: (() => {
              const shown = ['#chart-caption', '#clock-note', '#then-point', '#next-point'].map((selector) => document.querySelector(selector))
                .filter((line) => line.textContent && line.getClientRects().length > 0 && getComputedStyle(line).visibility === 'visible');
              const over = (a, b) => a.top < b.bottom && b.top < a.bottom;
              return shown.flatMap((a, i) => shown.slice(i + 1).filter((b) => over(a.getBoundingClientRect(), b.getBoundingClientRect()))
                .map((b) => `${a.id} ${b.id}`));
            })(),
            note: document.getElementById('clock-note').textContent !== '',
            next: document.getElementById('next-point').textContent !== '',
          };
        });
        let before = null;
        for (const [instant, time, shows] of steps) {
          const what = `${phone.width} × ${phone.height}, ${zone} by ${mode}, ${time}`;
          await jumpTo(page, instant);
          await page.waitForFunction((t) => document.getElementById('time').value === t, {}, time);
          // Drawn, and any shift of that drawing reported.
          await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
          const now = await where();
          assert.deepEqual({ note: now.note, next: now.next }, shows, what);
          assert.equal(now.scrolled, 0, what);
          assert.deepEqual(now.overlapping, [], what);
          assert.ok(now.below.chart[1] <= now.screen, `${what}: the chart ends at ${now.below.chart[1]}, the screen at ${now.screen}`);
          if (before) assert.deepEqual(now.below, before, `${what}: moved`);
          before = now.below;
          // No input in this walk: any shift is the page's own.
          const shifted = await page.evaluate(() => window.shifted.splice(0).concat(window.shifts.takeRecords()).map((entry) => entry.value));
          assert.deepEqual(shifted, [], `${what}: layout shifts`);
        }
        await context.close();
      }
    });
  }
});

// The zones by the names tzdata gives them today, each the zone the browser means by its own name.
test('zones by today\'s names, and a zone remembered by its older name still read', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => localStorage.setItem('zentavo.zone', 'Asia/Calcutta'));
  await page.emulateTimezone('Europe/Kiev');
  await page.setViewport(Desktop);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.$eval('#zone', (zone) => zone.value), 'Asia/Kolkata');
  assert.match(await text(page, '#followed'), /^By the clock of Asia\/Kolkata \(UTC\+05:30\)$/);
  await openSettings(page);
  const listed = await page.$$eval('#zone option', (options) => options.map((option) => option.value));
  for (const name of ['Asia/Kolkata', 'Europe/Kyiv', 'Asia/Ho_Chi_Minh', 'America/Argentina/Buenos_Aires', 'Atlantic/Faroe']) assert.ok(listed.includes(name), name);
  for (const name of ['Asia/Calcutta', 'Europe/Kiev', 'Asia/Saigon', 'America/Buenos_Aires', 'Atlantic/Faeroe']) assert.ok(!listed.includes(name), name);
  // Every name shown is one the browser takes for a zone it lists itself, each of them once: none
  // lost, none shown as another city's.
  const meant = await page.evaluate((names) => names.map((name) => new Intl.DateTimeFormat('en', { timeZone: name }).resolvedOptions().timeZone), listed);
  const own = await page.evaluate(() => Intl.supportedValuesOf('timeZone'));
  assert.deepEqual([...meant].sort(), [...own].sort());
  // The device's own zone by today's name too, after Forget.
  await page.click('#forget');
  assert.equal(await page.$eval('#zone', (zone) => zone.value), 'Europe/Kyiv');
  await context.close();
});

// Many static servers do not know the module's type: the browser then refuses to compile it while it
// downloads, and the page loads it from its bytes instead.
test('a server that does not call the module WebAssembly still serves a page that answers', { timeout: 60000 }, async () => {
  const plain = await serveSite(undefined, { '.wasm': 'application/octet-stream' });
  const context = await browser.createBrowserContext();
  const page = await openPage(Phone, { origin: plain.origin, context });
  await enterMoment(page, '2003-10-05', '14:30', 'man');
  assert.equal(await text(page, '#point-label'), 'zentavo - F1 ');
  assert.equal((await texts(page, '#lines li')).length, 4);
  await context.close();
  await plain.stop();
});

// The answer is drawn before anything else is made: the classical methods, the plan, the search,
// the guides, the estimate and the chart's photograph come in later frames, the zone list and the
// date pickers when first wanted. What the page holds is watched from before its scripts run, frame
// by frame.
test('the first answer is on the screen before the rest of the page is made', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    localStorage.setItem('zentavo.sex', 'woman');
    let frame = 0;
    const tick = () => {
      frame += 1;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    window.firstSeen = {};
    const look = () => {
      const $ = (id) => document.getElementById(id);
      const seen = {
        lines: $('lines')?.children.length > 0,
        methods: $('methods-list')?.children.length > 0,
        plan: $('plan')?.tBodies[0].rows.length > 0,
        search: $('found')?.tBodies[0].rows.length > 0,
        guide: $('reading-guide-text')?.children.length > 0,
        zones: $('zone')?.options.length > 1,
        estimate: $('longitude')?.value !== '' && $('longitude') !== null,
        photograph: [...performance.getEntriesByType('resource')].some((entry) => entry.name.includes('/pictures/chart-')),
      };
      for (const [what, now] of Object.entries(seen)) if (now && !(what in window.firstSeen)) window.firstSeen[what] = frame;
    };
    new MutationObserver(look).observe(document, { childList: true, subtree: true, attributes: true });
    document.addEventListener('input', look, true);
    window.lookAgain = look;
  });
  await page.setViewport(Phone);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  await page.waitForFunction(() => {
    window.lookAgain();
    return 'photograph' in window.firstSeen;
  });
  const seen = await page.evaluate(() => window.firstSeen);
  const rest = ['methods', 'plan', 'search', 'guide', 'estimate', 'photograph'];
  assert.deepEqual(Object.keys(seen).sort(), ['lines', ...rest].sort());
  for (const what of rest) assert.ok(seen[what] > seen.lines, `${what} in frame ${seen[what]}, the answer in frame ${seen.lines}`);
  // The answer itself is whole: the chart stands with the point marked while its photograph loads.
  assert.equal(await page.$eval('#chart', (chart) => chart.hidden), false);
  // The browser's date and time pickers are made only when their buttons are first used: focused,
  // the date stays a text field and keeps its date.
  const date = await page.$eval('#date', (field) => [field.type, field.value]);
  assert.equal(date[0], 'text');
  await page.focus('#date');
  assert.deepEqual(await page.$eval('#date', (field) => [field.type, field.value]), ['text', date[1]]);
  assert.equal(await page.$$eval('input[type="date"], input[type="time"]', (inputs) => inputs.length), 0);
  // The zone chooser holds every zone once the settings are opened, not before.
  assert.equal(await page.$eval('#zone', (zone) => zone.options.length), 1);
  await openSettings(page);
  assert.ok(await page.$eval('#zone', (zone) => zone.options.length) > 400);
  await context.close();
});

// The first answer comes from the first answer's module, fetched from the page's head; the whole
// module is asked for only once that answer is on the screen.
test('the answer is shown with the small module, the whole one fetched after it', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    localStorage.setItem('zentavo.sex', 'man');
    const watch = () => {
      const lines = document.getElementById('lines');
      new MutationObserver(() => {
        if (lines.children.length > 0 && window.linesShown === undefined) window.linesShown = performance.now();
      }).observe(lines, { childList: true });
    };
    document.addEventListener('DOMContentLoaded', watch, { once: true });
  });
  await page.setViewport(Phone);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  const seen = await page.evaluate(() => {
    const started = (file) => performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith(`/${file}`))
      .map((entry) => entry.startTime);
    return { linesShown: window.linesShown, first: started('zentavo-first.wasm'), whole: started('zentavo.wasm') };
  });
  assert.equal(seen.first.length, 1, 'the first answer\'s module is fetched once');
  assert.equal(seen.whole.length, 1, 'the whole module is fetched once');
  assert.ok(seen.first[0] < seen.linesShown, `the first answer's module at ${seen.first[0]} ms, the answer at ${seen.linesShown} ms`);
  assert.ok(seen.whole[0] > seen.linesShown, `the whole module at ${seen.whole[0]} ms, the answer at ${seen.linesShown} ms`);
  // The rest is the whole module's: the classical methods of the moment, the plan, the search.
  assert.ok((await texts(page, '#methods-list > *')).length > 0);
  assert.equal(await page.$eval('#plan', (table) => table.tBodies[0].rows.length > 0), true);
  await context.close();
});

// The page's files come compressed where the browser accepts it, as a static server sends the copies
// the build leaves beside them; the pictures, compressed already, as they are.
test('the page\'s files reach the browser compressed', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const encodings = new Map();
  page.on('response', (response) => encodings.set(new URL(response.url()).pathname, response.headers()['content-encoding']));
  await page.setViewport(Phone);
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  for (const file of ['/', '/app.js', '/zentavo.js', '/zentavo-first.wasm', '/zentavo.wasm', '/zones.js'])
    assert.ok(['br', 'gzip'].includes(encodings.get(file)), `${file} came as ${encodings.get(file)}`);
  assert.ok(encodings.has('/pictures/icon-64.png'));
  assert.equal(encodings.get('/pictures/icon-64.png'), undefined);
  await context.close();
});

test('no request ever leaves for another origin', () => {
  assert.ok(everyRequest.length > 0);
  // data: addresses are the browser's own (the date and time pickers' icons), never fetched.
  const foreign = everyRequest.filter((url) => !url.startsWith('http://127.0.0.1:') && !url.startsWith('data:'));
  assert.deepEqual(foreign, []);
});

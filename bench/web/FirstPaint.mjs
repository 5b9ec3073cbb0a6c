// Time to first paint of the page beside a blank page, in the same headless Chromium, each load in
// a fresh browser context (nothing cached, no service worker yet), the two taking turns so that
// the machine's drifting speed falls on both. Also: when the first answer shows (the calculation
// loaded, compiled and run). Not a test: run it by hand, `scripts/web bench`.
import { createRequire } from 'node:module';
import { mkdtemp, writeFile, cp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { serveSite, site } from '../../web/tests/site.mjs';

const require = createRequire(new URL('../../web/tests/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const turns = Number(process.env.TURNS ?? 15);

// The blank page lives beside the site's files, served by the same server.
const folder = await mkdtemp(path.join(tmpdir(), 'zentavo-bench-'));
await cp(site, folder, { recursive: true });
await writeFile(path.join(folder, 'blank.html'), '<!doctype html><html lang="en"><title>Blank</title><p>Zentavo</p></html>\n');
const server = await serveSite(folder);
const browser = await puppeteer.launch({
  executablePath: process.env.ZENTAVO_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});

async function load(address, waitForAnswer) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true });
  await page.goto(address, { waitUntil: 'load' });
  if (waitForAnswer) await page.waitForSelector('html[data-ready="true"]');
  const figures = await page.evaluate(async () => {
    // A paint may come after the load event: wait for it (a few seconds at most).
    await new Promise((resolve) => {
      const painted = () => performance.getEntriesByName('first-contentful-paint').length > 0 && resolve();
      new PerformanceObserver(painted).observe({ type: 'paint', buffered: true });
      painted();
      setTimeout(resolve, 3000);
    });
    const paint = Object.fromEntries(performance.getEntriesByType('paint').map((e) => [e.name, e.startTime]));
    const ready = performance.getEntriesByName('zentavo-ready')[0]?.startTime ?? performance.now();
    return { firstPaint: paint['first-paint'], firstContentfulPaint: paint['first-contentful-paint'], ready };
  });
  await context.close();
  return figures;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const page = [];
const blank = [];
await load(`${server.origin}/`, true);  // a first load warms the browser itself
for (let turn = 0; turn < turns; ++turn) {
  page.push(await load(`${server.origin}/`, true));
  blank.push(await load(`${server.origin}/blank.html`, false));
}
await browser.close();
await server.stop();

const row = (name, runs, key) => `${name.padEnd(28)}${median(runs.map((r) => r[key])).toFixed(1).padStart(8)} ms`;
console.log(`Chromium headless, 360 x 740 at 2x, fresh context each load, medians of ${turns}`);
console.log(row('blank page: first paint', blank, 'firstContentfulPaint'));
console.log(row('Zentavo: first paint', page, 'firstContentfulPaint'));
console.log(row('Zentavo: first answer shown', page, 'ready'));

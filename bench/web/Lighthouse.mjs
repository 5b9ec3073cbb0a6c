// Lighthouse's audit of the page as a phone loads it: its default mobile setting (a mid-range phone's
// screen, its processor four times slower, a slow 4G network, all simulated), three runs against the
// built page on a local server, each in a fresh headless Chromium; the medians of the scores and of
// the figures behind performance, and the longest task of the page's main thread in each run.
// Not a test: run it by hand, `scripts/web lighthouse`. RUNS (3) changes it; REPORT=folder keeps each
// run's report as HTML.
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import { serveSite } from '../../web/tests/site.mjs';

const runs = Math.max(1, Number(process.env.RUNS ?? 3));
const Budget = { performance: 99, tbt: 50, cls: 0, accessibility: 100, 'best-practices': 100, seo: 100 };

const server = await serveSite();
const results = [];
for (let run = 0; run < runs; ++run) {
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.ZENTAVO_CHROMIUM ?? '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--disable-gpu', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
  try {
    const { lhr, report } = await lighthouse(`${server.origin}/`, { port: chrome.port, output: 'html', logLevel: 'error' });
    if (process.env.REPORT) {
      await mkdir(process.env.REPORT, { recursive: true });
      await writeFile(path.join(process.env.REPORT, `lighthouse-${run + 1}.html`), report);
    }
    const tasks = lhr.audits['long-tasks']?.details?.items ?? [];
    results.push({
      performance: lhr.categories.performance.score * 100,
      accessibility: lhr.categories.accessibility.score * 100,
      'best-practices': lhr.categories['best-practices'].score * 100,
      seo: lhr.categories.seo.score * 100,
      tbt: lhr.audits['total-blocking-time'].numericValue,
      cls: lhr.audits['cumulative-layout-shift'].numericValue,
      fcp: lhr.audits['first-contentful-paint'].numericValue,
      lcp: lhr.audits['largest-contentful-paint'].numericValue,
      si: lhr.audits['speed-index'].numericValue,
      longest: Math.max(0, ...tasks.map((task) => task.duration)),
      version: lhr.lighthouseVersion,
    });
  } finally {
    await chrome.kill();
  }
}
await server.stop();

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};
const of = (key) => median(results.map((result) => result[key]));
const each = (key, digits = 0) => results.map((result) => result[key].toFixed(digits)).join(', ');
console.log(`Lighthouse ${results[0].version}, mobile (simulated), ${runs} runs: medians, each run in brackets`);
const line = (name, key, unit, digits, goal) => {
  const value = of(key);
  const met = goal === undefined ? '' : (key === 'tbt' || key === 'cls' ? value <= goal : value >= goal) ? '   met' : '   NOT met';
  const wanted = goal === undefined ? '' : ` (goal ${key === 'tbt' || key === 'cls' ? '≤' : '≥'} ${goal}${unit})`;
  console.log(`${name.padEnd(34)}${value.toFixed(digits).padStart(8)}${unit}  [${each(key, digits)}]${wanted}${met}`);
};
line('performance', 'performance', '', 0, Budget.performance);
line('total blocking time', 'tbt', ' ms', 0, Budget.tbt);
line('cumulative layout shift', 'cls', '', 3, Budget.cls);
line('accessibility', 'accessibility', '', 0, Budget.accessibility);
line('best practices', 'best-practices', '', 0, Budget['best-practices']);
line('SEO', 'seo', '', 0, Budget.seo);
line('first contentful paint', 'fcp', ' ms', 0);
line('largest contentful paint', 'lcp', ' ms', 0);
line('speed index', 'si', ' ms', 0);
line('longest task (as simulated)', 'longest', ' ms', 0);

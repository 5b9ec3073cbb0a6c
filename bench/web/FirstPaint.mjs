// How soon the page answers on a phone-class processor, beside a blank page from the same server.
// Each round loads, in fresh browser contexts at 360 px with the processor slowed (4× by default,
// as phones are emulated), the page and a blank page, taking turns so that the machine's drifting
// speed falls on both; then each a second time in its own context (for the page: its service
// worker installed and its cache filled). It measures, from the navigation:
//   - the first contentful paint of each;
//   - the blank page's load (its load event done);
//   - the page's first answer: the frame that shows the pillar lines painted. The bench watches the
//     lines' list itself and needs nothing from the page's code, so that pages of any age compare.
// Then, in three more fresh loads of the page traced at the same slowdown, the longest task of the
// page's main thread from the navigation until the page is complete (its 'zentavo-ready' mark), and
// what took most of it.
// Not a test: run it by hand, `scripts/web bench`. ROUNDS (at least 9; 9 by default), SLOWDOWN (4),
// TASK_RUNS (3), LANGUAGE (a browser's language, navigator.languages: de, zh-CN; the page then
// fetches that language's module before its first answer; English by default) and TRACE=file.json (a performance trace of one more fresh, slowed load of the page,
// and a summary of its main thread's time until the answer's frame: the tracing itself slows it
// somewhat) change it.
import { createRequire } from 'node:module';
import { cp, mkdtemp, readFile, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { serveSite, site } from '../../web/tests/site.mjs';

const require = createRequire(new URL('../../web/tests/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const rounds = Math.max(9, Number(process.env.ROUNDS ?? 9));
const slowdown = Number(process.env.SLOWDOWN ?? 4);
const language = process.env.LANGUAGE ?? 'en-US';
const Budget = { answer: 2.0, paint: 1.5, secondAnswer: 2.0 };

// The blank page lives beside the site's files, served by the same server.
const folder = await mkdtemp(path.join(tmpdir(), 'zentavo-bench-'));
await cp(site, folder, { recursive: true });
await writeFile(path.join(folder, 'blank.html'), '<!doctype html><html lang="en"><title>Blank</title><p>Zentavo</p></html>\n');
const server = await serveSite(folder);
const browser = await puppeteer.launch({
  executablePath: process.env.ZENTAVO_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  // Every new window of the browser would otherwise load its own address bar's pages, which
  // compete with the page measured for the processor; a phone's browser has them loaded already.
  args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup'],
});

// Installed before any of the page's own scripts: resolves with the time the first frame drawn
// after the pillar lines were put in the page is done: a task of the highest priority, posted from
// that frame's animation callback, runs as soon as the frame's rendering is (before any task the
// page itself posts from there). It watches the lines' list alone, from the moment the page is
// read: a watch on the whole document would slow the reading of every page measured.
function watchForLines() {
  window.zentavoBenchAnswer = new Promise((resolve) => {
    const done = () => {
      performance.mark('bench: answer shown');
      resolve(performance.now());
    };
    const painted = () => requestAnimationFrame(() => {
      if (window.scheduler?.postTask) {
        window.scheduler.postTask(done, { priority: 'user-blocking' });
        return;
      }
      const channel = new MessageChannel();
      channel.port1.onmessage = done;
      channel.port2.postMessage(null);
    });
    const watch = () => {
      const lines = document.getElementById('lines');
      if (lines.children.length > 0) {
        painted();
        return;
      }
      new MutationObserver((records, observer) => {
        if (lines.children.length === 0) return;
        observer.disconnect();
        painted();
      }).observe(lines, { childList: true });
    };
    // 'interactive': the page is read, and its deferred and module scripts have not run yet.
    if (document.readyState === 'loading') {
      document.addEventListener('readystatechange', watch, { once: true });
    } else {
      watch();
    }
  });
}

async function visit(context, address, isPage) {
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true });
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: language });
  if (isPage) await page.evaluateOnNewDocument(watchForLines);
  await page.goto(address, { waitUntil: 'load' });
  const figures = await page.evaluate(async (isPage) => {
    const answer = isPage ? await window.zentavoBenchAnswer : null;
    // A paint may come after the load event: wait for it (a few seconds at most).
    await new Promise((resolve) => {
      const painted = () => performance.getEntriesByName('first-contentful-paint').length > 0 && resolve();
      new PerformanceObserver(painted).observe({ type: 'paint', buffered: true });
      painted();
      setTimeout(resolve, 3000);
    });
    const paint = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN;
    const load = performance.getEntriesByType('navigation')[0].loadEventEnd;
    // The page's offline copy in place before the second visit.
    if (isPage && 'serviceWorker' in navigator) await navigator.serviceWorker.ready;
    return { paint, load, answer };
  }, isPage);
  await page.close();
  return figures;
}

async function twoVisits(address, isPage) {
  const context = await browser.createBrowserContext();
  const first = await visit(context, address, isPage);
  const second = await visit(context, address, isPage);
  await context.close();
  return { first, second };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};

// The page's main thread from the navigation to the answer's frame in a trace: how long it was busy,
// and in what (each kind of event counted once where they nest).
function summariseTrace(events) {
  const threadNames = new Map(events.filter((e) => e.ph === 'M' && e.name === 'thread_name').map((e) => [`${e.pid}:${e.tid}`, e.args.name]));
  const thread = (e) => `${e.pid}:${e.tid}`;
  const request = events.find((e) => e.name === 'ResourceSendRequest' && e.args?.data?.url?.startsWith(server.origin)
    && threadNames.get(thread(e)) === 'CrRendererMain');
  if (!request) return 'no page in the trace';
  const main = thread(request);
  const start = Math.min(...events.filter((e) => e.name === 'navigationStart' && thread(e) === main).map((e) => e.ts));
  const end = events.find((e) => e.name === 'bench: answer shown')?.ts ?? Infinity;
  const spans = events.filter((e) => thread(e) === main && e.ph === 'X' && e.ts >= start && e.ts + e.dur <= end);
  const kinds = {
    'reading the HTML': ['ParseHTML'], style: ['UpdateLayoutTree'], layout: ['Layout'], painting: ['PrePaint', 'Paint', 'Layerize', 'Commit'],
    script: ['EvaluateScript', 'v8.evaluateModule', 'FunctionCall', 'TimerFire', 'FireAnimationFrame', 'RunMicrotasks'],
    'the module (main thread)': ['v8.wasm.compileConsume', 'wasm.FinishStreaming', 'wasm.SyncInstantiate'],
  };
  const outermost = (names) => {
    let total = 0;
    let until = -Infinity;
    for (const e of spans.filter((s) => names.includes(s.name)).sort((a, b) => a.ts - b.ts)) {
      if (e.ts < until) continue;
      total += e.dur;
      until = e.ts + e.dur;
    }
    return total / 1000;
  };
  const parts = Object.entries(kinds).map(([kind, names]) => `${kind} ${outermost(names).toFixed(0)}`);
  return `the answer's frame done at ${((end - start) / 1000).toFixed(0)} ms; the main thread busy ${outermost(['RunTask']).toFixed(0)} ms until then: ${parts.join(', ')} (ms)`;
}

// The longest task of the page's main thread from its navigation until it is complete, in a trace:
// its length, when it began, and the longest events within it.
function longestTask(events) {
  const threadNames = new Map(events.filter((e) => e.ph === 'M' && e.name === 'thread_name').map((e) => [`${e.pid}:${e.tid}`, e.args.name]));
  const thread = (e) => `${e.pid}:${e.tid}`;
  const navigation = events.find((e) => e.name === 'navigationStart' && threadNames.get(thread(e)) === 'CrRendererMain'
    && e.args?.data?.documentLoaderURL?.startsWith(server.origin));
  if (!navigation) return null;
  const main = thread(navigation);
  const ready = events.find((e) => e.name === 'zentavo-ready' && thread(e) === main)?.ts ?? Infinity;
  const tasks = events.filter((e) => thread(e) === main && e.name === 'RunTask' && e.ph === 'X' && e.ts >= navigation.ts && e.ts <= ready);
  const task = tasks.reduce((longest, e) => (e.dur > longest.dur ? e : longest), { dur: 0, ts: navigation.ts });
  const within = events.filter((e) => thread(e) === main && e.ph === 'X' && e.name !== 'RunTask' && e.ts >= task.ts
    && e.ts + e.dur <= task.ts + task.dur && e.dur >= 1000)
    .sort((a, b) => b.dur - a.dur).slice(0, 3).map((e) => `${e.name} ${(e.dur / 1000).toFixed(0)}`);
  return { duration: task.dur / 1000, at: (task.ts - navigation.ts) / 1000, within };
}

async function tracedLoad(file, categories) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true });
  const session = await tab.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: language });
  await tab.evaluateOnNewDocument(watchForLines);
  await tab.tracing.start({ path: file, screenshots: false, categories });
  await tab.goto(`${server.origin}/`, { waitUntil: 'load' });
  await tab.evaluate(() => window.zentavoBenchAnswer);
  // Complete: the page's own mark where it has one, else a second after the answer.
  await tab.waitForFunction(() => performance.getEntriesByName('zentavo-ready').length > 0, { timeout: 1000 }).catch(() => {});
  await tab.tracing.stop();
  await context.close();
  return JSON.parse(await readFile(file, 'utf8')).traceEvents;
}

const longest = [];
const taskFile = path.join(folder, 'tasks.json');
for (let run = 0; run < Math.max(1, Number(process.env.TASK_RUNS ?? 3)); ++run) {
  longest.push(longestTask(await tracedLoad(taskFile, ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8', 'v8.wasm'])));
}

let traceSummary = '';
const page = [];
const blank = [];
await twoVisits(`${server.origin}/`, true);  // a first load warms the browser itself
for (let round = 0; round < rounds; ++round) {
  page.push(await twoVisits(`${server.origin}/`, true));
  blank.push(await twoVisits(`${server.origin}/blank.html`, false));
}

if (process.env.TRACE) {
  const events = await tracedLoad(process.env.TRACE,
    ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm', 'blink.user_timing', 'loading']);
  traceSummary = summariseTrace(events);
}
await browser.close();
await server.stop();

const of = (runs, visit, key) => median(runs.map((run) => run[visit][key]));
const figures = {
  blankLoad: of(blank, 'first', 'load'),
  blankPaint: of(blank, 'first', 'paint'),
  pagePaint: of(page, 'first', 'paint'),
  answer: of(page, 'first', 'answer'),
  blankLoad2: of(blank, 'second', 'load'),
  answer2: of(page, 'second', 'answer'),
};
const ms = (value) => `${value.toFixed(1).padStart(8)} ms`;
const ratio = (name, value, budget) => `${name.padEnd(46)}${value.toFixed(2).padStart(6)}×   (goal ≤ ${budget.toFixed(1)}×: ${value <= budget ? 'met' : 'NOT met'})`;
console.log(`Chromium headless, 360 x 740 at 2x, processor slowed ${slowdown}×, medians of ${rounds} rounds, the browser in ${language}`);
console.log(`${'blank page: first contentful paint'.padEnd(46)}${ms(figures.blankPaint)}`);
console.log(`${'blank page: loaded'.padEnd(46)}${ms(figures.blankLoad)}`);
console.log(`${'Zentavo: first contentful paint'.padEnd(46)}${ms(figures.pagePaint)}`);
console.log(`${'Zentavo: first answer shown'.padEnd(46)}${ms(figures.answer)}`);
console.log(`${'second visit, blank page: loaded'.padEnd(46)}${ms(figures.blankLoad2)}`);
console.log(`${'second visit, Zentavo: first answer shown'.padEnd(46)}${ms(figures.answer2)}`);
console.log(ratio('first answer / blank page loaded', figures.answer / figures.blankLoad, Budget.answer));
console.log(ratio('first contentful paint / blank page\'s', figures.pagePaint / figures.blankPaint, Budget.paint));
console.log(ratio('second visit: first answer / blank page loaded', figures.answer2 / figures.blankLoad2, Budget.secondAnswer));
for (const task of longest) {
  console.log(task ? `longest task, navigation to complete: ${task.duration.toFixed(1)} ms at ${task.at.toFixed(0)} ms (${task.within.join(', ')})`
    : 'longest task: the page was not found in the trace');
}
if (process.env.TRACE) console.log(`A trace of one more load of the page: ${process.env.TRACE}\n  ${traceSummary}`);

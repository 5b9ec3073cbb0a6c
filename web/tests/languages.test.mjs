// The page in the user's language: the language of the browser or the one chosen, shown from the
// first answer on with nothing left in English, on a phone's first screen and on paper, its
// module alone fetched, and its pillar lines and point line zentavo-cli's in that language. The
// pseudo-language, longer than any, stands for the languages to come.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

import { enterMoment, serveSite, site as built } from './site.mjs';

const chromium = process.env.ZENTAVO_CHROMIUM ?? '/usr/bin/chromium';
const screenshots = process.env.ZENTAVO_SCREENSHOTS;
const Phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const wording = fileURLToPath(new URL('../../Wording/', import.meta.url));

let browser;
let site;
before(async () => {
  site = await serveSite();
  if (screenshots) await mkdir(screenshots, { recursive: true });
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

// The words (three letters or more) of a text, lower-cased.
const wordsOf = (text) => text.toLowerCase().match(/\p{L}{3,}/gu) ?? [];
// The texts of the string literals in a source, as JSON reads them (the catalogues' escapes are its).
const literals = (source) => (source.match(/"(?:[^"\\\n]|\\.)*"/g) ?? []).map((literal) => JSON.parse(literal));

// The words of English's texts that a language's texts never use: any of them on the page in that
// language is English left. A language's texts are its catalogue's translations (msgstr), the
// pseudo-language's its module. The zones' names are tzdata's, in no language.
const englishSource = await readFile(path.join(wording, 'English.inc'), 'utf8');
const english = new Set(literals(englishSource.split('\n').filter((line) => !line.startsWith('//')).join('\n')).flatMap(wordsOf));
const zones = new Set(Intl.supportedValuesOf('timeZone').flatMap(wordsOf));
async function englishOnly(code) {
  let translated;
  if (code === 'qps-ploc') {
    translated = literals(await readFile(path.join(built, `words-${code}.js`), 'utf8'));
  } else {
    const po = await readFile(path.join(wording, 'catalogues', `${code}.po`), 'utf8');
    translated = [];
    let inTranslation = false;
    for (const line of po.split('\n')) {
      if (/^msgstr /.test(line)) inTranslation = true;
      else if (!/^"/.test(line)) inTranslation = false;
      if (inTranslation) translated.push(...literals(line));
    }
  }
  const theirs = new Set(translated.flatMap(wordsOf));
  return new Set([...english].filter((word) => !theirs.has(word) && !zones.has(word)));
}

// Every text of the page a person may read or hear: its texts, its names for screen readers and
// the fields' hints, the languages' own names in the chooser aside.
function pageTexts(aside = '#language') {
  const texts = [document.title];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) {
    const node = walker.currentNode;
    if (/\S/.test(node.data) && !node.parentElement.closest(`script, style, noscript, ${aside}`)) texts.push(node.data);
  }
  for (const element of document.querySelectorAll('[aria-label], [placeholder], [alt], [title]')) {
    for (const name of ['aria-label', 'placeholder', 'alt', 'title']) if (element.hasAttribute(name)) texts.push(element.getAttribute(name));
  }
  return texts;
}

// Each text with a word of `words`, as that word and the text.
const leftInEnglish = (texts, words) => texts.flatMap((text) => wordsOf(text).filter((word) => words.has(word))
  .map((word) => `${word}: ${text.trim().slice(0, 120)}`));

// A page opened in a browser of `languages` (its navigator.languages), at `address` ('/' or with
// ?language=), watching each frame drawn before the whole page is ready: what it showed, for a
// check that nothing was seen before the language was.
async function openIn(languages, { address = '/', viewport = Phone, context = browser, storage = {} } = {}) {
  const page = await context.newPage();
  const fetched = [];
  page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: languages.join(',') });
  await page.evaluateOnNewDocument((kept) => {
    for (const [key, value] of Object.entries(kept)) localStorage.setItem(key, value);
    self.framesSeen = [];
    const look = () => {
      if (document.body && getComputedStyle(document.body).visibility !== 'hidden') {
        const seen = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        while (walker.nextNode()) if (!walker.currentNode.parentElement.closest('script, style, noscript, #language')) seen.push(walker.currentNode.data);
        self.framesSeen.push(seen);
      }
      if (document.documentElement.dataset.ready !== 'true') requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }, storage);
  await page.emulateTimezone('Europe/Madrid');
  await page.setViewport(viewport);
  await page.goto(`${site.origin}${address}`);
  await page.waitForSelector('html[data-ready="true"]');
  return { page, fetched };
}

// Where the answer's parts lie on the screen, and every text box whose text runs past its width.
function firstScreen() {
  const box = (selector) => {
    const { top, bottom, left, right } = document.querySelector(selector).getBoundingClientRect();
    return { top, bottom, left, right };
  };
  const clipped = [];
  for (const element of document.body.querySelectorAll('*')) {
    const own = element instanceof HTMLInputElement ? element.value !== ''
      : [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && /\S/.test(node.data));
    // Not drawn, inline (its block holds it), or hidden but for screen readers, one pixel wide.
    // The wheel's words are laid out by the calculation in its own picture, and held by its tests.
    if (!own || !element.getClientRects().length || getComputedStyle(element).display === 'inline' || element.clientWidth <= 1
      || element instanceof SVGElement) continue;
    if (element.scrollWidth > element.clientWidth) clipped.push(`${element.id || element.className || element.tagName}: ${element.scrollWidth} > ${element.clientWidth}`);
  }
  return {
    screen: { width: innerWidth, height: innerHeight }, scrolled: scrollY, clipped,
    lines: box('#lines'), point: box('#chart .labels'), chart: box('#chart-canvas'),
  };
}

const listed = [...(await readFile(path.join(wording, 'Languages.inc'), 'utf8')).matchAll(/^ZENTAVO_LANGUAGE\(\w+, "([\w-]+)"/gm)]
  .map(([, code]) => code);

// Each listed language from a browser that prefers it, the pseudo-language by the address.
const tagOf = { 'zh-Hans': 'zh-CN', 'zh-Hant': 'zh-TW', de: 'de-DE', fr: 'fr-FR', es: 'es-MX', 'pt-BR': 'pt-BR' };
const cases = [
  ...listed.map((code) => ({ code, languages: [tagOf[code], 'en'] })),
  // The pseudo-language's texts, half as long again as English's, leave this phone no room for the
  // chart: its lines and its point's line are held to the first screen.
  { code: 'qps-ploc', languages: ['en-US'], address: '/?language=qps-ploc', onScreen: ['lines', 'point'] },
];

describe('the page in the browser\'s language, on a phone\'s first screen', () => {
  for (const { code, languages, address, onScreen = ['lines', 'point', 'chart'] } of cases) {
    test(`${code} (${languages[0]})`, async () => {
      const words = await englishOnly(code);
      const context = await browser.createBrowserContext();
      const { page, fetched } = await openIn(languages, { address, context, storage: { 'zentavo.sex': 'man' } });
      assert.equal(await page.evaluate(() => document.documentElement.lang), code);
      // No frame drawn before the page was ready showed English, the first answer's among them.
      const frames = await page.evaluate(() => self.framesSeen);
      assert.ok(frames.length > 0);
      assert.deepEqual([...new Set(frames.flatMap((frame) => leftInEnglish(frame, words)))], []);
      assert.deepEqual(leftInEnglish(await page.evaluate(pageTexts), words), []);
      // Its module alone was fetched, once.
      assert.deepEqual(fetched.filter((file) => /words-/.test(file)), [`/words-${code}.js`]);
      // Installed, it is named and described in the language too.
      const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
      assert.equal(manifest.lang, code);
      assert.deepEqual(leftInEnglish([manifest.description], words), []);

      await enterMoment(page, '2026-07-15', '14:30');
      const where = await page.evaluate(firstScreen);
      assert.equal(where.scrolled, 0);
      for (const part of onScreen) {
        const { top, bottom, left, right } = where[part];
        assert.ok(top >= 0 && bottom <= where.screen.height && left >= 0 && right <= where.screen.width, `the ${part} at ${JSON.stringify(where[part])}`);
      }
      assert.deepEqual(where.clipped, []);
      assert.deepEqual(leftInEnglish(await page.evaluate(pageTexts), words), []);
      // The README's pictures of the page in German and in Chinese.
      if (screenshots && ['de', 'zh-Hans'].includes(code)) await page.screenshot({ path: path.join(screenshots, `web-phone-${code}.png`) });
      await context.close();
    });
  }

  test('English: no language\'s module fetched, the page in English', async () => {
    const { page, fetched } = await openIn(['en-GB', 'de']);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.deepEqual(fetched.filter((file) => /words-/.test(file)), []);
    await page.close();
  });
});

// The browser's tags to the language spoken: the first tag the page speaks decides, English among
// them; a language not listed (yet) is passed over.
test('navigator.languages: each tag to its language', async () => {
  const tags = [
    [['zh-CN'], 'zh-Hans'], [['zh-SG'], 'zh-Hans'], [['zh-Hans-HK'], 'zh-Hans'], [['zh-TW'], 'zh-Hant'], [['zh-HK'], 'zh-Hant'],
    [['zh-MO'], 'zh-Hant'], [['zh-Hant'], 'zh-Hant'], [['de-AT'], 'de'], [['de'], 'de'], [['pt'], 'pt-BR'], [['pt-BR'], 'pt-BR'],
    [['pt-PT'], 'en'], [['fr-CA'], 'fr'], [['es-MX'], 'es'], [['it', 'fr'], 'fr'], [['en-US', 'de'], 'en'], [['ja'], 'en'], [['zh'], 'en'],
  ];
  const context = await browser.createBrowserContext();
  const found = [];
  for (const [languages, expected] of tags) {
    const { page } = await openIn(languages, { context });
    const spoken = listed.includes(expected) ? expected : 'en';
    found.push([languages.join(','), await page.evaluate(() => document.documentElement.lang), spoken]);
    await page.close();
  }
  assert.deepEqual(found.filter(([, lang, spoken]) => lang !== spoken), []);
  await context.close();
});

test('the chooser: another language at once, everything the script wrote in it, kept for the next visit; and back', async () => {
  const context = await browser.createBrowserContext();
  const { page } = await openIn(['en-US'], { context, storage: { 'zentavo.sex': 'woman' } });
  const offered = await page.$$eval('#language option', (options) => options.map((option) => [option.value, option.lang, option.textContent]));
  assert.deepEqual(offered.map(([value]) => value), ['en', ...listed]);
  assert.ok(offered.every(([value, lang]) => value === lang));
  const german = await englishOnly('de');
  await page.select('#language', 'de');
  await page.waitForSelector('html[lang="de"]');
  await page.waitForFunction(() => !document.getElementById('lines').textContent.includes('year'));
  assert.deepEqual(leftInEnglish(await page.evaluate(pageTexts), german), []);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
  assert.deepEqual(leftInEnglish(await page.evaluate(pageTexts), german), []);
  // Back to English: every text as a fresh English page has it at the same moment (the wheel, drawn
  // once near the screen, aside).
  await enterMoment(page, '2026-07-15', '14:30');
  await page.select('#language', 'en');
  await page.waitForSelector('html[lang="en"]');
  await page.waitForFunction(() => document.getElementById('lines').textContent.includes('year'));
  const aside = '#language, #wheel, #wheel-paper';
  const shown = await page.evaluate(pageTexts, aside);
  const fresh = (await openIn(['en-US'], { context, storage: { 'zentavo.language': 'en' } })).page;
  await enterMoment(fresh, '2026-07-15', '14:30');
  assert.deepEqual(shown, await fresh.evaluate(pageTexts, aside));
  await context.close();
});

// The pillar lines and the point's line as zentavo-cli says them in the language.
test('German: the pillar lines and the point\'s line are zentavo-cli --language=de\'s', async () => {
  const context = await browser.createBrowserContext();
  const { page } = await openIn(['de-DE'], { context });
  for (const [date, time, sex] of [['2026-07-15', '14:30', 'man'], ['2003-10-05', '00:30', 'woman'], ['2061-12-31', '23:59', 'man']]) {
    await enterMoment(page, date, time, sex);
    const shown = await page.evaluate(() => ({
      lines: [...document.querySelectorAll('#lines li')].map((line) => line.textContent),
      hand: document.getElementById('hand-label').textContent,
      point: document.getElementById('point-label').textContent,
      meridian: document.getElementById('meridian-label').textContent,
    }));
    const said = execFileSync(process.env.ZENTAVO_CLI, ['--language=de', date, time, sex], { env: { ...process.env, TZ: 'Europe/Madrid' } })
      .toString().split('\n');
    assert.deepEqual(shown, { lines: said.slice(0, 4), hand: said[4].split(',')[0], point: said[5], meridian: said[6] }, `${date} ${time} ${sex}`);
  }
  // The classical methods' points named in pinyin, each name marked as such in the German page.
  await page.waitForSelector('#methods-list li');
  const names = await page.$$eval('#methods-list li', (items) => items.map((item) => {
    const name = item.querySelector('span[lang]');
    return name ? [name.lang, item.textContent.startsWith(`${item.textContent.split(' ')[0]} ${name.textContent}:`)] : null;
  }));
  assert.ok(names.length > 0);
  assert.deepEqual(names.filter((name) => !name || name[0] !== 'zh-Latn-pinyin' || !name[1]), []);
  await context.close();
});

// On paper in the pseudo-language: the plan on one page, nothing cut, nothing in English.
test('the pseudo-language on paper: the plan on one page, no text cut, none in English', async () => {
  const words = await englishOnly('qps-ploc');
  const context = await browser.createBrowserContext();
  const { page } = await openIn(['en-US'], { address: '/?language=qps-ploc', context, viewport: { width: 1280, height: 900 } });
  await enterMoment(page, '2026-07-15', '14:30', 'man');
  await page.evaluate(() => {
    window.print = () => {};
  });
  await page.click('#plan-print');
  const folder = await mkdtemp(path.join(tmpdir(), 'zentavo-print-'));
  const pdf = path.join(folder, 'printed.pdf');
  await page.pdf({ path: pdf, format: 'A4' });
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
  const printed = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  await rm(folder, { recursive: true });
  assert.equal(pages, 1);
  assert.deepEqual(leftInEnglish(printed.split('\n'), words), []);
  // A4's width within its margins, as print lays it out.
  await page.emulateMediaType('print');
  await page.setViewport({ width: 680, height: 1000 });
  assert.deepEqual((await page.evaluate(firstScreen)).clipped, []);
  await context.close();
});

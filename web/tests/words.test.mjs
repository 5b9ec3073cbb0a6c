// The page's words are the catalogue's: its script shows no sentence or label of its own, and every
// message it says is in the words module the build writes (site/words.js), with the catalogue's
// text and as many values as that text has places.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { site } from './site.mjs';

const sources = fileURLToPath(new URL('../site/', import.meta.url));
const catalogue = fileURLToPath(new URL('../../Wording/English.inc', import.meta.url));

// The tokens of a script: strings (their text), templates (their fixed pieces, and the tokens of
// each ${} between them in the stream), names, numbers, punctuation; no comments, no regular
// expressions. Enough of JavaScript for the page's own scripts.
function tokens(source) {
  const found = [];
  let at = 0;
  let line = 1;
  const templates = [];  // for each template open, the depth of braces its current ${} began at
  let depth = 0;
  const last = () => found[found.length - 1];
  const regexMayFollow = () => {
    const before = last();
    if (!before) return true;
    if (before.type === 'name') return ['return', 'typeof', 'case', 'of', 'in', 'new', 'delete', 'void', 'throw'].includes(before.value);
    if (before.type === 'punct') return ![')', ']', '}'].includes(before.value);
    return before.type === 'template-start' || before.type === 'template-middle';
  };
  // A template's text from `at` (just past ` or }) to its next ${ or its end.
  const templatePiece = () => {
    let text = '';
    while (at < source.length) {
      const c = source[at];
      if (c === '\\') {
        text += source.slice(at, at + 2);
        at += 2;
      } else if (c === '`') {
        at += 1;
        return { text, ends: true };
      } else if (c === '$' && source[at + 1] === '{') {
        at += 2;
        return { text, ends: false };
      } else {
        if (c === '\n') line += 1;
        text += c;
        at += 1;
      }
    }
    throw new Error(`a template that never ends, line ${line}`);
  };
  while (at < source.length) {
    const c = source[at];
    if (c === '\n') {
      line += 1;
      at += 1;
    } else if (/\s/.test(c)) {
      at += 1;
    } else if (source.startsWith('//', at)) {
      at = source.indexOf('\n', at);
      if (at < 0) at = source.length;
    } else if (source.startsWith('/*', at)) {
      const end = source.indexOf('*/', at + 2);
      line += source.slice(at, end).split('\n').length - 1;
      at = end + 2;
    } else if (c === '\'' || c === '"') {
      let text = '';
      at += 1;
      while (source[at] !== c) {
        if (source[at] === '\\') {
          text += source[at + 1];
          at += 2;
        } else {
          text += source[at];
          at += 1;
        }
      }
      at += 1;
      found.push({ type: 'string', value: text, line });
    } else if (c === '`') {
      at += 1;
      const start = line;
      const piece = templatePiece();
      if (piece.ends) {
        found.push({ type: 'string', value: piece.text, line: start });
      } else {
        found.push({ type: 'template-start', pieces: [piece.text], line: start });
        templates.push({ depth, start: found.length - 1 });
      }
    } else if (c === '}' && templates.length && templates[templates.length - 1].depth === depth) {
      at += 1;
      const open = templates[templates.length - 1];
      const piece = templatePiece();
      found[open.start].pieces.push(piece.text);
      if (piece.ends) {
        templates.pop();
        found.push({ type: 'template-end', line });
      } else {
        found.push({ type: 'template-middle', line });
      }
    } else if (c === '/' && regexMayFollow()) {
      let inClass = false;
      at += 1;
      while (inClass || source[at] !== '/') {
        if (source[at] === '\\') at += 1;
        else if (source[at] === '[') inClass = true;
        else if (source[at] === ']') inClass = false;
        at += 1;
      }
      at += 1;
      while (/[a-z]/.test(source[at])) at += 1;
      found.push({ type: 'regex', line });
    } else if (/[A-Za-z_$]/.test(c)) {
      const name = /^[A-Za-z_$][\w$]*/.exec(source.slice(at))[0];
      at += name.length;
      found.push({ type: 'name', value: name, line });
    } else if (/\d/.test(c)) {
      const number = /^\d[\w.]*/.exec(source.slice(at))[0];
      at += number.length;
      found.push({ type: 'number', value: number, line });
    } else {
      const punct = ['...', '?.', '??=', '??', '=>', '===', '!==', '&&', '||'].find((p) => source.startsWith(p, at)) ?? c;
      if (punct === '{') depth += 1;
      if (punct === '}') depth -= 1;
      at += punct.length;
      found.push({ type: 'punct', value: punct, line });
    }
  }
  return found;
}

const scripts = (await readdir(sources)).filter((name) => name.endsWith('.js')).sort();
const scanned = await Promise.all(scripts.map(async (name) => ({ name, tokens: tokens(await readFile(path.join(sources, name), 'utf8')) })));

// The calls of say and sayCount in a script: the message named, the values handed (null where a
// value is spread, which cannot be counted) and where.
function callsOf({ name, tokens: list }) {
  const calls = [];
  for (let i = 0; i + 1 < list.length; ++i) {
    const { type, value } = list[i];
    if (type !== 'name' || (value !== 'say' && value !== 'sayCount') || list[i + 1].value !== '(') continue;
    if (list[i - 1]?.value === 'function' || list[i - 1]?.value === '.') continue;
    let depthHere = 0;
    let commas = 0;
    let spread = false;
    let j = i + 1;
    for (; j < list.length; ++j) {
      const token = list[j];
      if (['(', '[', '{'].includes(token.value) || token.type === 'template-start') depthHere += 1;
      else if ([')', ']', '}'].includes(token.value) || token.type === 'template-end') depthHere -= 1;
      else if (depthHere === 1 && token.value === ',') commas += 1;
      else if (depthHere === 1 && token.value === '...') spread = true;
      if (depthHere === 0) break;
    }
    const empty = j === i + 2;
    const argumentsGiven = empty ? 0 : commas + (list[j - 1].value === ',' ? 0 : 1);
    const first = list[i + 2];
    const named = first.type === 'string' && [',', ')'].includes(list[i + 3].value) ? first.value : null;
    if (named !== null) first.names = true;
    calls.push({
      where: `${name}:${list[i].line}`, counts: value === 'sayCount', id: named,
      values: spread ? null : argumentsGiven - (value === 'sayCount' ? 2 : 1),
    });
  }
  return calls;
}
const calls = scanned.flatMap(callsOf);

// Strings that are not words for people: a list of CSS classes, a media query, a key's name.
const NotText = new Set(['codes closed', '(prefers-color-scheme: dark)', 'Enter']);

// A text for people: two words in a row, one capitalised word alone, or a word ending a sentence.
// A single lowercase word cannot be told from a name of the code (an id, an event, a key): it passes.
const looksLikeText = (text) => /[A-Za-z]{2,}[,.;:!?…'’]*\s+[A-Za-z]/.test(text) || /^[A-Z][a-z]+$/.test(text)
  || /[A-Za-z]{2,}[.!?…]$/.test(text);

test('the page\'s script shows no text of its own: every sentence and label is a message of the catalogue', () => {
  const own = [];
  for (const { name, tokens: list } of scanned) {
    for (const token of list) {
      // A template's fixed pieces read together, each value between them standing as {0}.
      const text = token.type === 'string' ? token.value : token.type === 'template-start' ? token.pieces.join('{0}') : null;
      if (text === null || token.names || NotText.has(text) || !looksLikeText(text)) continue;
      own.push(`${name}:${token.line}: ${JSON.stringify(text)}`);
    }
  }
  assert.deepEqual(own, []);
});

// The catalogue's texts by identifier, as C++ reads its literals (the words module is allowed the
// same escapes, which JSON reads alike).
async function catalogueTexts() {
  const text = await readFile(catalogue, 'utf8');
  const texts = new Map();
  for (const [, id, pieces] of text.matchAll(/^ZENTAVO_(?:PAGE_)?MESSAGE\((\w+),\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)$/gm))
    texts.set(id, [...pieces.matchAll(/"(?:[^"\\\n]|\\.)*"/g)].map(([literal]) => JSON.parse(literal)).join(''));
  return texts;
}

const places = (text) => Math.max(0, ...[...text.matchAll(/\{(\d)\}/g)].map(([, n]) => Number(n) + 1));

test('every message the page says is in its words module as the catalogue has it, with a value for each of its places', async () => {
  const { words } = await import(pathToFileURL(path.join(site, 'words.js')).href);
  const texts = await catalogueTexts();
  assert.ok(calls.length > 0, 'the page says nothing');
  const said = new Set();
  const wrong = [];
  for (const { where, counts, id, values } of calls) {
    if (id === null) {
      wrong.push(`${where}: the message is not named by a string`);
      continue;
    }
    const forms = counts ? Object.keys(words).filter((name) => name.startsWith(id) && /^(One|Two|Few|Many|Zero|Other)$/.test(name.slice(id.length))) : [id];
    if (counts && !forms.includes(`${id}Other`)) wrong.push(`${where}: ${id} has no form Other`);
    if (forms.length === 0 || forms.some((form) => !(form in words))) wrong.push(`${where}: no message ${id} in words.js`);
    for (const form of forms) {
      said.add(form);
      if (words[form] !== texts.get(form)) wrong.push(`${where}: ${form} is ${JSON.stringify(words[form])}, the catalogue's ${JSON.stringify(texts.get(form))}`);
      if (values === null) wrong.push(`${where}: ${form}'s values are spread, so not counted`);
      else if (values !== places(words[form] ?? '')) wrong.push(`${where}: ${form} has ${places(words[form] ?? '')} places, given ${values} values`);
    }
  }
  assert.deepEqual(wrong, []);
  // Exactly what the page says: the module carries no message for nothing.
  assert.deepEqual(Object.keys(words).sort(), [...said].sort());
});

test('say fills each place as the catalogue\'s Fill does, and sayCount takes the count\'s form', async () => {
  const { say, sayCount } = await import(pathToFileURL(path.join(site, 'words.js')).href);
  const cases = [
    [say('ClauseJoin', 'a', 'b'), 'a; b'],
    [say('PageEnterDays', 1, 366), 'Enter the number of days, 1..366.'],
    // A value missing leaves its place as it stands; a value's own braces are not filled again.
    [say('PageFollowedSun', '{1}'), '{1} at {1}, {2}'],
    [say('NoSuchMessage', 'x'), 'NoSuchMessage'],
    [sayCount('PageFoundStretches', 1, 1), '1 stretch'],
    [sayCount('PageFoundStretches', 0, 0), '0 stretches'],
    [sayCount('PageFoundStretches', 2, 2), '2 stretches'],
    [sayCount('PagePrintFind', 1, 'F1', 1, '2026-07-05'), 'Zentavo: when F1 is open, 1 day from 2026-07-05'],
    [sayCount('PagePrintMethod', 7, 'LU7 open by the stem method', 7, '2026-07-05'), 'Zentavo: when LU7 open by the stem method, 7 days from 2026-07-05'],
  ];
  assert.deepEqual(cases.map(([said]) => said), cases.map(([, wanted]) => wanted));
});

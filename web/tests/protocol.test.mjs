// The page and its calculation module speak one declared protocol, web/protocol.schema.json: every
// request the page's script (zentavo.js) writes and every answer the module gives for a table of
// requests hold to it, and the script reads no key of an answer that the schema does not declare.
// A change to the module, the script or the schema alone fails here.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { site } from './site.mjs';

const schema = JSON.parse(await readFile(fileURLToPath(new URL('../protocol.schema.json', import.meta.url)), 'utf8'));
const { loadCalculation, fixedClock, zoneClock } = await import(pathToFileURL(path.join(site, 'zentavo.js')).href);
// A language's texts as the page hands them to a module, and a form of a count no message has.
const french = await import(pathToFileURL(path.join(site, 'words-fr.js')).href);
const spokenFrench = { language: 'fr', texts: french.module, counted: french.counted };

// The subset of JSON Schema the protocol is written in: $ref into $defs, oneOf, type, enum,
// properties, required, additionalProperties: false, items, prefixItems, minItems, maxItems.
function resolve(node) {
  if (node.$ref === undefined) return node;
  const name = /^#\/\$defs\/(.+)$/.exec(node.$ref)?.[1];
  if (!name || !schema.$defs[name]) throw new Error(`the schema has no ${node.$ref}`);
  return resolve(schema.$defs[name]);
}

const known = new Set(['$ref', 'oneOf', 'type', 'enum', 'properties', 'required', 'additionalProperties', 'items', 'prefixItems',
  'minItems', 'maxItems', 'description']);
const typeOf = (value) => (value === null ? 'null' : Array.isArray(value) ? 'array' : typeof value);

// What is wrong with `value` by `node`, at `where`: a list of faults, empty when it holds.
function faults(value, node, where) {
  node = resolve(node);
  for (const word of Object.keys(node)) if (!known.has(word)) return [`${where}: the schema uses "${word}", which this check does not read`];
  if (node.oneOf) {
    const each = node.oneOf.map((branch) => faults(value, branch, where));
    const holding = each.filter((list) => list.length === 0).length;
    if (holding === 1) return [];
    return holding === 0 ? [`${where}: matches none of ${node.oneOf.length} forms (${each.map((list) => list[0]).join('; ')})`]
      : [`${where}: matches ${holding} forms`];
  }
  if (node.enum && !node.enum.some((allowed) => allowed === value)) return [`${where}: ${JSON.stringify(value)} is none of ${JSON.stringify(node.enum)}`];
  if (node.type) {
    const types = [node.type].flat();
    const type = typeOf(value);
    if (!types.some((wanted) => wanted === type || (wanted === 'integer' && Number.isInteger(value)))) return [`${where}: a ${type}, not ${types.join(' or ')}`];
  }
  const found = [];
  if (typeOf(value) === 'object') {
    const properties = node.properties ?? {};
    for (const key of node.required ?? []) if (!(key in value)) found.push(`${where}: no "${key}"`);
    for (const [key, inner] of Object.entries(value)) {
      if (properties[key]) found.push(...faults(inner, properties[key], `${where}.${key}`));
      else if (node.additionalProperties === false) found.push(`${where}: "${key}" is not declared`);
    }
  }
  if (Array.isArray(value)) {
    if (node.minItems !== undefined && value.length < node.minItems) found.push(`${where}: ${value.length} items, fewer than ${node.minItems}`);
    if (node.maxItems !== undefined && value.length > node.maxItems) found.push(`${where}: ${value.length} items, more than ${node.maxItems}`);
    value.forEach((item, i) => {
      const inner = node.prefixItems?.[i] ?? node.items;
      if (inner) found.push(...faults(item, inner, `${where}[${i}]`));
    });
  }
  return found;
}

// Every form a node may take, its $refs and oneOf opened.
const formsOf = (node) => {
  node = resolve(node);
  return node.oneOf ? node.oneOf.flatMap(formsOf) : [node];
};

// An answer as the script reads it: every key it reads is looked for among the keys the schema
// declares there, and one it does not declare is written down in `undeclared`.
function watched(value, nodes, where, undeclared) {
  if (value === null || typeof value !== 'object') return value;
  const forms = nodes.flatMap(formsOf);
  return new Proxy(value, {
    get(target, key, receiver) {
      const inner = Reflect.get(target, key, receiver);
      if (typeof key !== 'string') return inner;
      if (Array.isArray(target)) {
        if (!/^\d+$/.test(key)) return inner;  // length, map, ...
        const items = forms.flatMap((form) => [form.prefixItems?.[Number(key)] ?? form.items].filter(Boolean));
        return watched(inner, items, `${where}[]`, undeclared);
      }
      const declared = forms.flatMap((form) => (form.properties?.[key] ? [form.properties[key]] : []));
      if (declared.length === 0) undeclared.add(`${where}.${key}`);
      return watched(inner, declared, `${where}.${key}`, undeclared);
    },
  });
}

// A calculation whose every call is checked against the schema.
async function checkedCalculation(file) {
  const record = { calls: [], undeclared: new Set() };
  const calculation = await loadCalculation(readFile(path.join(site, file)), {
    watch(name, request, answer) {
      const form = schema.exports[name];
      if (!form) {
        record.calls.push({ name, request: [`${name} is not in the schema`], answer: [] });
        return answer;
      }
      record.calls.push({ name, request: faults(request, form.request, `${name} request`), answer: faults(answer, form.answer, `${name} answer`),
        kind: answer.problem ? 'problem' : answer.failure !== undefined ? 'failure' : 'facts', problemKind: answer.problem?.kind });
      return watched(answer, [form.answer], name, record.undeclared);
    },
  });
  return { calculation, record };
}

const madrid = zoneClock('Europe/Madrid');
const utc = fixedClock(0, 'UTC+00:00');
const santiago = zoneClock('America/Santiago');
const overview = { year: 2003, month: 10, day: 5, hour: 14, minutes: 30 };
const autumn = { year: 2026, month: 10, day: 25 };

// What the page asks, a case for every kind of answer each export gives: facts, a refusal, and
// (for requests outside the protocol, which the page never makes) a failure.
const firstCases = [
  (c) => c.moment(overview, 'man'),
  (c) => c.moment({ ...overview, year: 2062 }, 'woman'),
  (c) => c.momentAt(overview, '', 'clock', 0, utc),
  (c) => c.momentAt({ ...autumn, hour: 2, minutes: 30 }, 'man', 'true', -3.7, madrid, true),
  (c) => c.momentAt({ year: 2026, month: 3, day: 29, hour: 2, minutes: 30 }, 'woman', 'clock', -3.7, madrid),
  (c) => c.momentAt({ year: 2026, month: 9, day: 6, hour: 0, minutes: 30 }, 'man', 'true', -70.6, santiago),
  (c) => c.momentAt({ ...overview, hour: 12, minutes: 55 }, 'man', 'mean', 0, utc),
  (c) => c.momentAt({ ...overview, month: 13 }, 'man', 'clock', 0, utc),
  (c) => c.momentAtInstant(Date.UTC(2026, 9, 25, 0, 30) / 60000, 'woman', 'clock', -3.7, madrid),
  (c) => c.momentAtInstant(Date.UTC(2062, 0, 1, 1) / 60000, 'man', 'clock', 0, utc),
  (c) => c.quoted('02026-01-01'),
  (c) => c.longitude("13°24'E"),
  (c) => c.longitude('200'),
  (c) => c.chartDots('R', 'd'),
  (c) => c.chartDots('L', 'u'),
  (c) => c.zoneChanges(madrid, Date.UTC(2026, 0, 1) / 60000, Date.UTC(2027, 0, 1) / 60000),
  [(c) => c.momentAt(overview, 'man', 'sideways', 0, utc), 'failure'],
  // The language last: the one thing a call leaves to the next.
  (c) => c.speak(spokenFrench),
  (c) => c.moment(overview, 'woman'),
  [(c) => c.speak({ ...spokenFrench, counted: [[0, 'Other', '']] }), 'failure'],
  [(c) => c.speak({ ...spokenFrench, texts: [...french.module.slice(1), 0] }), 'failure'],
  (c) => c.speak({ language: 'en' }),
];
const wholeCases = [
  ...firstCases,
  (c) => c.plan(autumn, 'true', -3.7, madrid, true, true),
  (c) => c.plan({ year: 2011, month: 12, day: 30 }, 'clock', 0, zoneClock('Pacific/Apia')),
  (c) => c.plan({ ...autumn, day: 32 }, 'clock', 0, utc),
  (c) => c.find('f', { year: 2026, month: 12, day: 15 }, 7, 'clock', 0, madrid),
  (c) => c.find('LU7', { year: 2026, month: 12, day: 15 }, 10, 'mean', -3.7, madrid, 3, false, true),
  (c) => c.find('x9', autumn, 7, 'clock', 0, utc),
  (c) => c.find('F1', { year: 2061, month: 12, day: 26 }, 7, 'clock', 0, utc),
  (c) => c.planCalendar(autumn, 'clock', -3.7, madrid, 0),
  (c) => c.findCalendar('TE2', { year: 2026, month: 10, day: 20 }, 12, 'true', -3.7, madrid, 0, 1, true),
  (c) => c.findCalendar('F1', { ...autumn, day: 40 }, 7, 'clock', 0, utc, 0),
  (c) => c.wheel(autumn, 'true', -3.7, madrid, { method: 4, sex: 'man', hand: Date.UTC(2026, 9, 25, 12) / 60000, dark: true, paper: true }),
  (c) => c.wheel(autumn, 'clock', 0, utc, { layout: 'phone' }),
  (c) => c.wheel({ ...autumn, month: 0 }, 'clock', 0, utc),
  (c) => c.points(),
  (c) => c.classical(),
  (c) => c.readingGuide(),
  [(c) => c.wheel(autumn, 'clock', 0, utc, { method: 9 }), 'failure'],
];

async function checkAll(file, cases) {
  const { calculation, record } = await checkedCalculation(file);
  for (const entry of cases) {
    const [ask, expected] = Array.isArray(entry) ? entry : [entry, 'answer'];
    const before = record.calls.length;
    if (expected === 'failure') assert.throws(() => ask(calculation), /The calculation gave no answer/, String(ask));
    else ask(calculation);
    const calls = record.calls.slice(before);
    assert.ok(calls.length > 0, `${ask}: no call`);
    for (const call of calls) {
      assert.deepEqual(call.answer, [], `${ask}`);
      // A request outside the protocol is how a failure comes: the module refuses what the schema does.
      if (expected === 'failure' && call === calls.at(-1)) {
        assert.equal(call.kind, 'failure', `${ask}`);
        assert.notDeepEqual(call.request, [], `${ask}: a request the schema admits, and the module failed it`);
      } else {
        assert.deepEqual(call.request, [], `${ask}`);
      }
    }
  }
  assert.deepEqual([...record.undeclared], [], 'keys the script reads that the schema does not declare');
  return record;
}

const plumbing = ['memory', '_initialize', 'zentavo_request', 'zentavo_answer', 'zentavo_answer_size'];
const exportsOf = async (file) => WebAssembly.Module.exports(await WebAssembly.compile(await readFile(path.join(site, file))))
  .map(({ name }) => name).filter((name) => !plumbing.includes(name)).sort();

test('the whole module exports what the schema declares, and answers each in its declared form', async () => {
  assert.deepEqual(await exportsOf('zentavo.wasm'), Object.keys(schema.exports).sort());
  const record = await checkAll('zentavo.wasm', wholeCases);
  // Every export asked, and each kind of answer given.
  assert.deepEqual([...new Set(record.calls.map(({ name }) => name))].sort(), Object.keys(schema.exports).sort());
  assert.deepEqual([...new Set(record.calls.map(({ kind }) => kind))].sort(), ['facts', 'failure', 'problem']);
});

// The page's code tells refusals apart by their kind, whatever their words: the refusals of the
// cases above in their order.
test('each refusal names its problem\'s kind', async () => {
  const record = await checkAll('zentavo.wasm', wholeCases);
  assert.deepEqual(record.calls.filter(({ kind }) => kind === 'problem').map(({ problemKind }) => problemKind), [
    'outsideRange', // the year 2062
    'clockSkips', // Santiago's skipped hour by the sun
    'outsideRange', // month 13
    'outsideRange', // an instant in 2062
    'outsideRange', // longitude 200
    'dayNeverHappened', // Apia's skipped day
    'outsideRange', // day 32
    'notInForm', // the point x9
    'pastTablesEnd', // a search past the tables
    'outsideRange', // day 40
    'outsideRange', // month 0
  ]);
});

test('the first answer\'s module answers its exports in the same forms', async () => {
  const first = await exportsOf('zentavo-first.wasm');
  assert.deepEqual(first.filter((name) => !schema.exports[name]), []);
  const record = await checkAll('zentavo-first.wasm', firstCases);
  assert.deepEqual([...new Set(record.calls.map(({ name }) => name))].sort(), first);
});

// The check itself: a key the schema does not declare, a missing one, and a read of an undeclared
// key are each found.
test('the check finds an answer or a read the schema does not declare', () => {
  const form = schema.exports.zentavo_longitude.answer;
  assert.deepEqual(faults({ degrees: 13.4, text: '13.4' }, form, 'a'), []);
  assert.notDeepEqual(faults({ degrees: 13.4, text: '13.4', extra: 1 }, form, 'a'), []);
  assert.notDeepEqual(faults({ degrees: 13.4 }, form, 'a'), []);
  assert.notDeepEqual(faults({ problem: { field: 'longitude' } }, form, 'a'), []);
  const undeclared = new Set();
  const read = watched({ degrees: 1, text: 'x' }, [form], 'a', undeclared);
  assert.equal(read.degrees + read.text, '1x');
  assert.deepEqual([...undeclared], []);
  assert.equal(read.minutes, undefined);
  assert.deepEqual([...undeclared], ['a.minutes']);
});

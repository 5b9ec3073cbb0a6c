// The calculation as the page loads it (the built module through the page's own glue), under
// Node: a moment's answer, its refusals, and a day's plan.
import assert from 'node:assert/strict';
import path from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { loadSiteCalculation, site } from './site.mjs';

let calculation;
before(async () => {
  calculation = await loadSiteCalculation();
});

const overview = { year: 2003, month: 10, day: 5, hour: 14, minutes: 30 };

test('the overview moment gives its pillars and each sex its point', () => {
  const man = calculation.moment(overview, 'man');
  assert.deepEqual(man.pillars, { year: 'Hf', month: 'Gi', day: 'Aj', hour: 'Lf1' });
  assert.deepEqual(man.lines, [
    'Hf-year- Kidney,Small Intestine',
    'Gi-month-Urinary Bladder,Pericardium',
    'Aj-day- Lung,Triple Heater',
    'Lf-time-Liver,Small Intestine',
  ]);
  assert.deepEqual({ side: man.side, view: man.view, code: man.code, x: man.x, y: man.y, right: man.pointerFromRight },
    { side: 'R', view: 'd', code: 'F1', x: 114, y: 119, right: true });
  assert.equal(man.pointLabel, 'zentavo - F1 ');
  assert.equal(man.meridianLabel, 'meridian - Small Intestine');
  assert.equal(man.description, 'Right hand, back of the fingers: point F1, Small Intestine');

  const woman = calculation.moment(overview, 'woman');
  assert.deepEqual(woman.lines, man.lines);
  assert.deepEqual({ side: woman.side, view: woman.view, x: woman.x, y: woman.y, right: woman.pointerFromRight },
    { side: 'L', view: 'd', x: 374, y: 118, right: false });
  assert.equal(woman.hand, 'left hand');
});

test('fields may come as the texts the page reads', () => {
  const fromText = calculation.moment({ year: '2003', month: '10', day: '05', hour: '14', minutes: '30' }, 'man');
  assert.deepEqual(fromText, calculation.moment(overview, 'man'));
});

test('a moment out of range is refused with the field and the message every front end gives', () => {
  const cases = [
    [{ ...overview, year: 2062 }, 'year', 'year 2062 is outside 2002..2061'],
    [{ ...overview, year: 2001 }, 'year', 'year 2001 is outside 2002..2061'],
    [{ ...overview, year: 2005, month: 2, day: 29 }, 'day', 'day 29 is outside 1..28'],
    [{ ...overview, month: 13 }, 'month', 'month 13 is outside 1..12'],
    [{ ...overview, hour: 24 }, 'hour', 'hour 24 is outside 0..23'],
    [{ ...overview, minutes: 60 }, 'minutes', 'minutes 60 is outside 0..59'],
    // Never wrapped into range on the way in: 2002 + 2^32 and the largest exact integer.
    [{ ...overview, year: 2002 + 2 ** 32 }, 'year', 'year 4294969298 is outside 2002..2061'],
    [{ ...overview, day: Number.MAX_SAFE_INTEGER }, 'day', 'day 9007199254740991 is outside 1..31'],
    [{ ...overview, minutes: -1 }, 'minutes', 'minutes -1 is outside 0..59'],
  ];
  for (const [moment, field, message] of cases)
    assert.deepEqual(calculation.moment(moment, 'man'), { refused: field, message }, message);
});

test('what is not a whole number never reaches the calculation', () => {
  for (const value of [2003.5, Number.NaN, Infinity, 1e300, 2 ** 53, '2003x', ' ', '', '0x7D3', '１２'])
    assert.equal(calculation.moment({ ...overview, year: value }, 'man').refused, 'year', String(value));
});

test('a day plan has the date lines and thirteen stretches in clock order', async () => {
  const { fixedClock } = await import(pathToFileURL(path.join(site, 'zentavo.js')).href);
  const plan = calculation.plan({ year: 2003, month: 10, day: 5 }, 'clock', 0, fixedClock(0, 'UTC+00:00'));
  assert.deepEqual(plan.lines, ['Hf-year- Kidney,Small Intestine', 'Gi-month-Urinary Bladder,Pericardium', 'Aj-day- Lung,Triple Heater']);
  assert.equal(plan.rows.length, 13);
  const { firstDate, first, last, hour, meridian, man, woman } = plan.rows[0];
  assert.deepEqual({ firstDate, first, last, hour, meridian, man, woman }, {
    firstDate: '2003-10-05', first: '00:00', last: '00:59', hour: 'Ck', meridian: 'Gall Bladder',
    man: { code: 'K29', side: 'R', view: 'd' }, woman: { code: 'K29', side: 'L', view: 'd' },
  });
  assert.equal(plan.rows[12].first, '23:00');
  assert.equal(plan.rows[12].last, '23:59');
  assert.equal(plan.heading, '2003-10-05, the day by clock time; times on the clock of UTC+00:00: UTC+00:00');
  assert.deepEqual(calculation.plan({ year: 2061, month: 12, day: 32 }, 'clock', 0, fixedClock(0, 'UTC')),
    { refused: 'day', message: 'day 32 is outside 1..31' });
});

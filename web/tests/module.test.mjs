// The calculation as the page loads it (the built module through the page's own glue), under
// Node: a moment's answer, its refusals, a day's plan, and the first answer's module beside the whole.
import assert from 'node:assert/strict';
import { readFile, stat } from 'node:fs/promises';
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

// The first answer's module: the same calculation built with only what the first answer needs. It
// answers a moment exactly as the whole module does, without the classical methods, which come with
// the whole module.
test('the first answer\'s module answers every moment as the whole module does', async () => {
  const first = await loadSiteCalculation('zentavo-first.wasm');
  const { fixedClock, zoneClock } = await import(pathToFileURL(path.join(site, 'zentavo.js')).href);
  const clocks = [fixedClock(0, 'UTC+00:00'), fixedClock(330, 'UTC+05:30'), zoneClock('Europe/Madrid'), zoneClock('America/Santiago')];
  const settings = [['clock', 0], ['mean', -3.7], ['true', 121.47], ['true', -179.99]];
  let compared = 0;
  let methods = 0;
  // Every 1,000,003 minutes (some 694 days, at every time of day in turn) across the tables and a
  // little past both ends, where both refuse.
  for (let minute = Date.UTC(2001, 11, 30) / 60000; minute < Date.UTC(2062, 0, 3) / 60000; minute += 1000003) {
    for (const clock of clocks)
      for (const [mode, longitude] of settings)
        for (const sex of ['man', 'woman', '']) {
          const whole = calculation.momentAtInstant(minute, sex, mode, longitude, clock, sex === 'woman');
          const answer = first.momentAtInstant(minute, sex, mode, longitude, clock, sex === 'woman');
          if (whole.methods) {
            ++methods;
            whole.methods = null;
          }
          assert.deepEqual(answer, whole, `${minute} ${clock.name} ${mode} ${sex}`);
          ++compared;
        }
  }
  assert.ok(methods > compared / 2, `${methods} of ${compared} answered with their methods`);
  // Typed moments, and those refused: out of range, and the hour Santiago's clock skips by the sun.
  const typed = [
    [{ year: 2003, month: 10, day: 5, hour: 14, minutes: 30 }, 'clock', 0, clocks[2]],
    [{ year: 2026, month: 9, day: 6, hour: 0, minutes: 30 }, 'true', -70.6, clocks[3]],
    [{ year: 2026, month: 9, day: 6, hour: 0, minutes: 30 }, 'clock', -70.6, clocks[3]],
    [{ year: 2062, month: 1, day: 1, hour: 0, minutes: 0 }, 'clock', 0, clocks[0]],
    [{ year: 2061, month: 12, day: 31, hour: 23, minutes: 59 }, 'mean', 179.99, clocks[1]],
  ];
  for (const [moment, mode, longitude, clock] of typed) {
    const whole = calculation.momentAt(moment, 'man', mode, longitude, clock);
    if (whole.methods) whole.methods = null;
    assert.deepEqual(first.momentAt(moment, 'man', mode, longitude, clock), whole, JSON.stringify(moment));
    assert.deepEqual(first.moment(moment, 'woman'), calculation.moment(moment, 'woman'));
  }
  // The texts of the fields and the charts' points.
  for (const text of ['13.4', '3.7W', "13°24'E", '200', '', '02026-01-01', 'x'.repeat(600), '\u202e2026'])
    assert.deepEqual([first.longitude(text), first.quoted(text)], [calculation.longitude(text), calculation.quoted(text)], text);
  for (const side of ['L', 'R']) for (const view of ['u', 'd']) assert.deepEqual(first.chartDots(side, view), calculation.chartDots(side, view));
});

test('the first answer\'s module leaves the rest of the calculation to the whole module', async () => {
  const exportsOf = async (file) => WebAssembly.Module.exports(await WebAssembly.compile(await readFile(path.join(site, file))))
    .map((entry) => entry.name).sort();
  const whole = await exportsOf('zentavo.wasm');
  const first = await exportsOf('zentavo-first.wasm');
  assert.deepEqual(first.filter((name) => !whole.includes(name)), []);
  const rest = ['zentavo_plan', 'zentavo_find', 'zentavo_calendar', 'zentavo_wheel', 'zentavo_classical', 'zentavo_points', 'zentavo_reading_guide'];
  assert.deepEqual(whole.filter((name) => !first.includes(name)).sort(), rest.sort());
  // Without them the linker leaves out the classical methods, the searches, the calendar and the
  // wheel: less than half the bytes to download and compile before the first answer.
  const [firstSize, wholeSize] = await Promise.all(['zentavo-first.wasm', 'zentavo.wasm'].map(async (file) => (await stat(path.join(site, file))).size));
  assert.ok(firstSize < wholeSize / 2, `${firstSize} bytes beside the whole module's ${wholeSize}`);
});

// The stretch after a moment's, however far off, as its notice will name it without the wait; near
// the tables' end the one still within them, and none past them.
test('the stretch to come is named however far off', async () => {
  const { fixedClock } = await import(pathToFileURL(path.join(site, 'zentavo.js')).href);
  const at = (date, time, sex) => {
    const [year, month, day] = date.split('-').map(Number);
    const [hour, minutes] = time.split(':').map(Number);
    return calculation.momentAt({ year, month, day, hour, minutes }, sex, 'clock', 0, fixedClock(0, 'UTC'));
  };
  for (const [date, time, sex, then] of [
    ['2003-10-05', '11:10', 'man', 'F1 (Small Intestine) opens at 13:00 on the clock: right hand, back of the fingers'],
    ['2003-10-05', '11:10', '', 'F1 (Small Intestine) opens at 13:00 on the clock'],
    ['2061-12-31', '20:30', 'woman', 'J11 (Triple Heater) opens at 21:00 on the clock: left hand, back of the fingers'],
    ['2061-12-31', '23:30', 'man', ''],
  ]) {
    const found = at(date, time, sex);
    assert.equal(found.then, then, `${date} ${time} ${sex}`);
    assert.equal(found.next, '', `${date} ${time} ${sex}`);
  }
  const notice = at('2003-10-05', '12:55', 'man');
  assert.equal(notice.next, 'F1 (Small Intestine) opens at 13:00 on the clock, in 5 minutes: right hand, back of the fingers');
  assert.equal(notice.then, notice.next.replace(', in 5 minutes', ''));
});

// A calendar file is offered under the name the desktop gives it: the plan's day, or what was
// searched (a point's code, a meridian's name), the method it was searched by, and the first day.
test('the calendar files are named as on the desktop', async () => {
  const { zoneClock } = await import(pathToFileURL(path.join(site, 'zentavo.js')).href);
  const madrid = zoneClock('Europe/Madrid');
  const from = { year: 2026, month: 12, day: 15 };
  assert.equal(calculation.planCalendar({ year: 2026, month: 10, day: 25 }, 'clock', -3.7, madrid, 0).name, 'zentavo-plan-2026-10-25.ics');
  for (const [query, method, name] of [
    ['F1', 0, 'zentavo-F1-2026-12-15.ics'],
    ['f', 0, 'zentavo-Small-Intestine-2026-12-15.ics'],
    ['Small Intestine', 0, 'zentavo-Small-Intestine-2026-12-15.ics'],
    ['lu7', 3, 'zentavo-ling-gui-LU7-2026-12-15.ics'],
    ['LU7', 4, 'zentavo-fei-teng-LU7-2026-12-15.ics'],
  ]) assert.equal(calculation.findCalendar(query, from, 10, 'clock', -3.7, madrid, 0, method).name, name, `${query} ${method}`);
});

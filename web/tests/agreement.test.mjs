// The page's calculation and zentavo-cli are one calculation: the module, through the page's
// glue, gives exactly zentavo-cli's --batch lines for every day of the tables at several times
// for both sexes, and the rows of its --schedule for days across the range.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { before, test } from 'node:test';

import { loadSiteCalculation } from './site.mjs';

const cli = process.env.ZENTAVO_CLI;
let calculation;
before(async () => {
  if (!cli) throw new Error('ZENTAVO_CLI must name zentavo-cli of a Linux build');
  calculation = await loadSiteCalculation();
});

const two = (n) => String(n).padStart(2, '0');

function* everyDay() {
  for (let year = 2002; year <= 2061; ++year)
    for (let month = 1; month <= 12; ++month) {
      const length = new Date(Date.UTC(year, month, 0)).getUTCDate();
      for (let day = 1; day <= length; ++day) yield { year, month, day };
    }
}

// zentavo-cli's batch line, from what the page reads.
function batchLine(date, time, sex) {
  const a = calculation.moment({ ...date, hour: time.slice(0, 2), minutes: time.slice(3) }, sex);
  if (a.refused) return `refused: ${a.message}`;
  const { year, month, day, hour } = a.pillars;
  return [`${date.year}-${two(date.month)}-${two(date.day)}`, time, sex, year, month, day, hour, a.side, a.view, a.code,
    a.x, a.y, a.pointerFromRight ? 1 : 0].join('\t');
}

test('every day at six times, both sexes: the same lines as zentavo-cli --batch', () => {
  // Both ends of the night period, the first hour after it, a period's start, the overview's
  // time and the day's last minute.
  const times = ['00:00', '00:59', '01:00', '03:00', '14:30', '23:59'];
  const input = [];
  const expected = [];
  let days = 0;
  for (const date of everyDay()) {
    ++days;
    for (const time of times)
      for (const sex of ['man', 'woman']) {
        input.push(`${date.year}-${two(date.month)}-${two(date.day)} ${time} ${sex}`);
        expected.push(batchLine(date, time, sex));
      }
  }
  assert.equal(days, 21915);
  const output = execFileSync(cli, ['--batch'], { input: input.join('\n') + '\n', maxBuffer: 1 << 30 }).toString();
  const lines = output.split('\n');
  assert.equal(lines.pop(), '');
  assert.equal(lines.length, expected.length);
  const differences = [];
  for (let i = 0; i < lines.length; ++i) if (lines[i] !== expected[i]) differences.push(`cli:  ${lines[i]}\nweb:  ${expected[i]}`);
  console.log(`${lines.length} lines compared, ${differences.length} differences`);
  assert.deepEqual(differences.slice(0, 5), []);
});

// A row of zentavo-cli --schedule: "01:00-02:59   Dl    Liver             L5   left hand, palm    L5   right hand, palm".
const scheduleRow = /^(\d\d:\d\d)-(\d\d:\d\d) +(\S\S) +(.+?) {2,}(\S+) +(left|right) hand, (back|palm) +(\S+) +(left|right) hand, (back|palm)$/;

test('days across the range: the same plan as zentavo-cli --schedule', () => {
  const days = [...everyDay()].filter((_, i) => i % 97 === 0 || i === 21914);
  days.push({ year: 2004, month: 2, day: 29 }, { year: 2060, month: 2, day: 29 });
  for (const date of days) {
    const text = `${date.year}-${two(date.month)}-${two(date.day)}`;
    const cliLines = execFileSync(cli, ['--schedule', text]).toString().split('\n');
    const plan = calculation.dayPlan(date);
    assert.deepEqual(plan.lines, cliLines.slice(1, 4), text);
    const rows = cliLines.slice(6).filter((line) => line !== '').map((line) => {
      const m = scheduleRow.exec(line);
      assert.ok(m, `${text}: ${line}`);
      const place = (code, hand, view) => ({ code, side: hand === 'left' ? 'L' : 'R', view: view === 'back' ? 'd' : 'u' });
      return { first: m[1], last: m[2], hour: m[3], meridian: m[4], man: place(m[5], m[6], m[7]), woman: place(m[8], m[9], m[10]) };
    });
    assert.deepEqual(plan.stretches, rows, text);
  }
});

// The page's calculation and zentavo-cli are one calculation: the module, through the page's
// glue, gives exactly zentavo-cli's --batch lines for every day of the tables at several times
// for both sexes, and the rows of its --schedule for days across the range.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { before, test } from 'node:test';

import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { loadSiteCalculation, site } from './site.mjs';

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
// Solar time: the same moments through the page's calculation and zentavo-cli --batch, at
// longitudes across the globe and the UTC offsets clocks keep. Each batch line adds the solar
// moment; a refused moment (its solar moment outside the tables) is refused by both alike.
const { fixedClock, zoneClock, zoneOffset } = await import(pathToFileURL(path.resolve(site, 'zentavo.js')).href);

const Longitudes = ['179.99W', '123.1W', '3.7W', '0', '13.4E', '121.47E', '179.99E'];
const Offsets = ['-12:00', '-07:00', '+00:00', '+01:00', '+05:30', '+14:00'];
const offsetMinutes = (text) => (text[0] === '-' ? -1 : 1) * (Number(text.slice(1, 3)) * 60 + Number(text.slice(4)));

function solarLine(date, time, sex, mode, longitude, clock) {
  const a = calculation.momentAt({ ...date, hour: time.slice(0, 2), minutes: time.slice(3) }, sex, mode, longitude, clock);
  if (a.refused) return `refused: ${a.message}`;
  const { year, month, day, hour } = a.pillars;
  const [solarDate, solarTime] = a.solar.moment.split(' ');
  return [`${date.year}-${two(date.month)}-${two(date.day)}`, time, sex, year, month, day, hour, a.side, a.view, a.code,
    a.x, a.y, a.pointerFromRight ? 1 : 0, solarDate, solarTime].join('\t');
}

// Runs zentavo-cli --batch and gives its answer for each input line: the result, or the refusal.
function cliBatch(args, input, env = process.env) {
  let stdout = '';
  let stderr = '';
  try {
    stdout = execFileSync(cli, ['--batch', ...args], { input: input.join('\n') + '\n', maxBuffer: 1 << 30, env }).toString();
  } catch (failed) {
    // Status 1: some lines were refused; their reasons are on standard error.
    assert.equal(failed.status, 1, String(failed.stderr));
    stdout = failed.stdout.toString();
    stderr = failed.stderr.toString();
  }
  const results = stdout.split('\n').filter((line) => line !== '');
  // Notes (a clock time shown twice) are no refusals.
  const refusals = new Map(stderr.split('\n').filter((line) => line.startsWith('line ') && !/^line \d+: note: /.test(line)).map((line) => {
    const [, number, reason] = /^line (\d+): (.*)$/.exec(line);
    return [Number(number) - 1, reason];
  }));
  return input.map((_, i) => (refusals.has(i) ? `refused: ${refusals.get(i)}` : results.shift()));
}

test('moments × longitudes × offsets in solar time: the same lines as zentavo-cli --batch --solar-time', () => {
  const days = [...everyDay()].filter((_, i) => i % 211 === 0 || i < 2 || i > 21912);
  const times = ['00:00', '00:30', '11:59', '23:45'];
  let compared = 0;
  let refused = 0;
  const differences = [];
  for (const mode of ['mean', 'true'])
    for (const longitudeText of Longitudes)
      for (const offset of Offsets) {
        const longitude = calculation.longitude(longitudeText).degrees;
        const clock = fixedClock(offsetMinutes(offset), `UTC${offset}`);
        const input = [];
        const expected = [];
        for (const date of days)
          for (const time of times) {
            const sex = input.length % 2 ? 'woman' : 'man';
            input.push(`${date.year}-${two(date.month)}-${two(date.day)} ${time} ${sex}`);
            expected.push(solarLine(date, time, sex, mode, longitude, clock));
          }
        const lines = cliBatch([`--solar-time=${mode}`, `--longitude=${longitudeText}`, `--utc-offset=${offset}`], input);
        lines.forEach((line, i) => {
          ++compared;
          if (line.startsWith('refused')) ++refused;
          if (line !== expected[i]) differences.push(`${mode} ${longitudeText} ${offset}\ncli:  ${line}\nweb:  ${expected[i]}`);
        });
      }
  console.log(`${compared} solar moments compared (${refused} refused by both), ${differences.length} differences`);
  assert.ok(refused > 0, 'the edges of the tables are among the samples');
  assert.deepEqual(differences.slice(0, 5), []);
});

test('a zone with daylight saving: the page reading the browser\'s zone agrees with zentavo-cli reading TZ', () => {
  // Around both changes of 2026 in Madrid, every 20 minutes, and the skipped and repeated hours.
  const input = [];
  const expected = [];
  const around = [Date.UTC(2026, 2, 29, 1) / 60000, Date.UTC(2026, 9, 25, 1) / 60000];
  for (const centre of around)
    for (let minute = centre - 1440; minute <= centre + 1440; minute += 20) {
      const clock = new Date((minute + 60) * 60000);  // read as a clock time, an hour east of UTC
      const date = { year: clock.getUTCFullYear(), month: clock.getUTCMonth() + 1, day: clock.getUTCDate() };
      const time = `${two(clock.getUTCHours())}:${two(clock.getUTCMinutes())}`;
      input.push(`${date.year}-${two(date.month)}-${two(date.day)} ${time} woman`);
      expected.push(solarLine(date, time, 'woman', 'true', -3.7, zoneClock('Europe/Madrid')));
    }
  const lines = cliBatch(['--solar-time=true', '--longitude=-3.7'], input, { ...process.env, TZ: 'Europe/Madrid' });
  const differences = lines.filter((line, i) => line !== expected[i]);
  assert.ok(lines.some((line) => line.includes('does not exist in Europe/Madrid')), 'the skipped hour is among them');
  assert.ok(input.some((line) => line.startsWith('2026-10-25 02:20')), 'the repeated hour is among them');
  console.log(`${lines.length} Madrid clock times compared, ${differences.length} differences`);
  assert.deepEqual(differences.slice(0, 5), []);
});

// Following now, the page answers an instant: in the hour the clock shows twice, the pass the
// instant is in. Every seven minutes around Madrid's two changes, by the clock and by the sun, its
// answer is zentavo-cli's for that clock time at the instant's own offset.
test('an instant as the page follows now: zentavo-cli\'s lines at that instant\'s own offset', () => {
  const clock = zoneClock('Europe/Madrid');
  const around = [Date.UTC(2026, 2, 29, 1) / 60000, Date.UTC(2026, 9, 25, 1) / 60000];
  let compared = 0;
  const differences = [];
  for (const mode of ['clock', 'true']) {
    const byOffset = new Map();
    for (const centre of around)
      for (let minute = centre - 180; minute <= centre + 180; minute += 7) {
        const offset = zoneOffset('Europe/Madrid', minute * 60000);
        const shown = new Date((minute + offset) * 60000);
        const date = { year: shown.getUTCFullYear(), month: shown.getUTCMonth() + 1, day: shown.getUTCDate() };
        const time = `${two(shown.getUTCHours())}:${two(shown.getUTCMinutes())}`;
        const sex = minute % 2 ? 'woman' : 'man';
        const a = calculation.momentAtInstant(minute, sex, mode, -3.7, clock);
        assert.equal(a.clock.utcMinute, minute);
        const { year, month, day, hour } = a.pillars;
        const fields = [`${date.year}-${two(date.month)}-${two(date.day)}`, time, sex, year, month, day, hour, a.side, a.view, a.code,
          a.x, a.y, a.pointerFromRight ? 1 : 0];
        if (a.solar) fields.push(...a.solar.moment.split(' '));
        if (!byOffset.has(offset)) byOffset.set(offset, { input: [], expected: [] });
        byOffset.get(offset).input.push(`${fields[0]} ${time} ${sex}`);
        byOffset.get(offset).expected.push(fields.join('\t'));
      }
    for (const [offset, { input, expected }] of byOffset) {
      const utc = `${offset < 0 ? '-' : '+'}${two(Math.floor(Math.abs(offset) / 60))}:${two(Math.abs(offset) % 60)}`;
      const args = mode === 'clock' ? [] : ['--solar-time=true', '--longitude=-3.7', `--utc-offset=${utc}`];
      cliBatch(args, input).forEach((line, i) => {
        ++compared;
        if (line !== expected[i]) differences.push(`${mode} ${utc}\ncli:  ${line}\nweb:  ${expected[i]}`);
      });
    }
  }
  console.log(`${compared} instants compared, ${differences.length} differences`);
  assert.deepEqual(differences.slice(0, 5), []);
});

// A row of the plan or the search: "2026-12-15  23:02-01:01+1  Gk    Gall Bladder      K34  right hand, back   K34  left hand, back",
// a time the clock shows twice with its offset ("02:19 (UTC+02:00)"), and a stretch beyond the days asked marked at the end.
const clockTime = '\\d\\d:\\d\\d(?: \\(UTC[+-]\\d\\d:\\d\\d\\))?';
const datedRow = new RegExp(`^(\\d{4}-\\d\\d-\\d\\d)  (${clockTime})-(${clockTime})(\\+\\d+)? +(\\S\\S) +(.+?) {2,}(\\S+) +(left|right) hand, (back|palm) +(\\S+) +(left|right) hand, (back|palm)(?:  \\((.+)\\))?$`);
function cliRows(output) {
  return output.split('\n').filter((line) => /^\d{4}-\d\d-\d\d  /.test(line)).map((line) => {
    const m = datedRow.exec(line);
    assert.ok(m, line);
    const place = (code, hand, view) => ({ code, side: hand === 'left' ? 'L' : 'R', view: view === 'back' ? 'd' : 'u' });
    return [m[1], m[2], m[3], m[4] ?? '', m[5], m[6], place(m[7], m[8], m[9]), place(m[10], m[11], m[12]), m[13] ?? ''];
  });
}
function pageRows(rows) {
  const days = (a, b) => Math.round((Date.parse(b) - Date.parse(a)) / 86400000);
  return rows.map((r) => [r.firstDate, r.first, r.last, days(r.firstDate, r.lastDate) ? `+${days(r.firstDate, r.lastDate)}` : '',
    r.hour, r.meridian, r.man, r.woman, r.marks]);
}

// The plan by the clock: the page's plan of a day on a clock of UTC+00:00 and zentavo-cli's
// --schedule at that offset, heading, lines and rows, for days across the tables.
test('days across the range: the same plan by the clock as zentavo-cli --schedule', () => {
  const days = [...everyDay()].filter((_, i) => i % 97 === 0 || i === 21914);
  days.push({ year: 2004, month: 2, day: 29 }, { year: 2060, month: 2, day: 29 });
  for (const date of days) {
    const text = `${date.year}-${two(date.month)}-${two(date.day)}`;
    const cliOut = execFileSync(cli, ['--schedule', text, '--utc-offset=Z']).toString();
    const plan = calculation.plan(date, 'clock', 0, fixedClock(0, 'UTC+00:00'));
    assert.ok(!plan.refused, text);
    const cliLines = cliOut.split('\n');
    assert.deepEqual(plan.lines, cliLines.slice(1, 4), text);
    assert.equal(plan.rows.length, 13, text);
    assert.deepEqual(pageRows(plan.rows), cliRows(cliOut), text);
  }
});

test('the solar plan and the search: the same stretches as zentavo-cli --schedule and --find', () => {
  let plans = 0;
  let searches = 0;
  for (const [mode, longitudeText, offset] of [['true', '13.4E', '+01:00'], ['mean', '123.1W', '-07:00'], ['true', '179.99E', '+12:00'],
    ['clock', '0', '+05:30']]) {
    const longitude = calculation.longitude(longitudeText).degrees;
    const clock = fixedClock(offsetMinutes(offset), `UTC${offset}`);
    const solar = mode === 'clock' ? [] : [`--solar-time=${mode}`, `--longitude=${longitudeText}`];
    for (const date of [{ year: 2002, month: 1, day: 2 }, { year: 2026, month: 12, day: 15 }, { year: 2048, month: 2, day: 29 }]) {
      const text = `${date.year}-${two(date.month)}-${two(date.day)}`;
      if (mode !== 'clock') {
        const cliPlan = execFileSync(cli, ['--schedule', text, ...solar, `--utc-offset=${offset}`]).toString();
        const plan = calculation.plan(date, mode, longitude, clock);
        assert.deepEqual(plan.lines, cliPlan.split('\n').slice(1, 4), text);
        assert.deepEqual(pageRows(plan.rows), cliRows(cliPlan), `plan ${text} ${mode} ${longitudeText}`);
        ++plans;
      }
      for (const [query, days] of [['F1', 30], ['Gall Bladder', 3], ['k34', 366]]) {
        const cliFound = execFileSync(cli, [`--find=${query}`, `--from=${text}`, `--days=${days}`, ...solar, `--utc-offset=${offset}`]).toString();
        const found = calculation.find(query, date, days, mode, longitude, clock);
        assert.deepEqual(pageRows(found.rows), cliRows(cliFound), `find ${query} ${text} ${mode} ${longitudeText}`);
        ++searches;
      }
    }
  }
  console.log(`${plans} solar plans and ${searches} searches compared row by row`);
});

// Zones on both sides of the date line, each read from its own zone data (the browser's by the
// page, the system's by zentavo-cli): the same solar moments, on the place's own date.
test('both sides of the date line: the page and zentavo-cli give the same solar moments and dates', () => {
  const places = [['Pacific/Kiritimati', '157.4W'], ['Pacific/Apia', '171.77W'], ['Pacific/Chatham', '176.55W'],
    ['Pacific/Tongatapu', '175.2W'], ['Pacific/Fakaofo', '171.23W'], ['Pacific/Kanton', '171.72W'],
    ['Pacific/Pago_Pago', '170.7W'], ['Pacific/Fiji', '178.42E'], ['Pacific/Auckland', '180'], ['Etc/GMT+12', '-180']];
  const days = [{ year: 2011, month: 12, day: 29 }, { year: 2011, month: 12, day: 31 }, { year: 2026, month: 1, day: 15 },
    { year: 2026, month: 6, day: 2 }, { year: 2026, month: 9, day: 27 }];
  let compared = 0;
  const differences = [];
  for (const [zone, longitudeText] of places) {
    const longitude = calculation.longitude(longitudeText).degrees;
    const input = [];
    const expected = [];
    for (const date of days)
      for (const time of ['00:10', '02:30', '12:00', '23:50']) {
        input.push(`${date.year}-${two(date.month)}-${two(date.day)} ${time} man`);
        expected.push(solarLine(date, time, 'man', 'true', longitude, zoneClock(zone)));
      }
    const lines = cliBatch(['--solar-time=true', `--longitude=${longitudeText}`], input, { ...process.env, TZ: zone });
    lines.forEach((line, i) => {
      ++compared;
      if (line !== expected[i]) differences.push(`${zone}\ncli:  ${line}\nweb:  ${expected[i]}`);
      // The sun is within twelve hours and the equation of time of the clock.
      if (!line.startsWith('refused')) {
        const fields = line.split('\t');
        const clock = Date.parse(`${fields[0]}T${fields[1]}Z`);
        const sun = Date.parse(`${fields[13]}T${fields[14]}Z`);
        assert.ok(Math.abs(sun - clock) <= (12 * 60 + 17) * 60000, `${zone} ${fields[0]} ${fields[1]}: the sun at ${fields[13]} ${fields[14]}`);
      }
    });
  }
  console.log(`${compared} moments by the date line compared, ${differences.length} differences`);
  assert.deepEqual(differences.slice(0, 5), []);
});

// The day's plan as a calendar, on a clock with daylight saving, for days on both sides of both
// changes of a year: the page's file has the events of zentavo-cli --schedule --ics, minute for
// minute, whatever the page computed before it.
test('the plan\'s and the search\'s calendar files equal zentavo-cli\'s --ics across both changes of a year', () => {
  const events = (text) => text.split('BEGIN:VEVENT').slice(1).map((event) => event.split('\r\n')
    .filter((line) => /^(UID|DTSTART|DTEND|SUMMARY):/.test(line)).join('\n'));
  let compared = 0;
  for (const [zone, mode, longitudeText, dates] of [
    ['Europe/Berlin', 'clock', '0', ['2026-03-28', '2026-03-29', '2026-03-30', '2026-10-24', '2026-10-25', '2026-10-26']],
    ['America/New_York', 'true', '74W', ['2026-03-08', '2026-03-09', '2026-11-01', '2026-11-10']],
    ['Pacific/Apia', 'clock', '0', ['2011-12-29', '2011-12-31']],
  ]) {
    const longitude = calculation.longitude(longitudeText).degrees;
    const solar = mode === 'clock' ? [] : [`--solar-time=${mode}`, `--longitude=${longitudeText}`];
    for (const text of dates) {
      const [year, month, day] = text.split('-').map(Number);
      // Something else first, on other days, as the page does when its search starts elsewhere.
      calculation.find('F1', { year, month: month === 1 ? 2 : month - 1, day: 10 }, 7, mode, longitude, zoneClock(zone));
      const page = calculation.planCalendar({ year, month, day }, mode, longitude, zoneClock(zone), 0);
      const cliFile = execFileSync(cli, ['--schedule', text, '--ics', ...solar], { env: { ...process.env, TZ: zone } }).toString();
      assert.deepEqual(events(page.text), events(cliFile), `${zone} ${text}`);
      assert.ok(events(cliFile).length >= 12, `${zone} ${text}`);
      ++compared;
    }
  }
  // And a search across a change, whole stretches and all.
  for (const [zone, longitude, from, days] of [['Europe/Madrid', -8.5, '2026-10-20', 10],
    ['Europe/Madrid', -8.5, '2026-03-25', 7], ['Pacific/Apia', -171.77, '2011-12-28', 4]]) {
    const [year, month, day] = from.split('-').map(Number);
    const page = calculation.findCalendar('j', { year, month, day }, days, 'true', longitude, zoneClock(zone), 0);
    const cliFile = execFileSync(cli, ['--find=j', `--from=${from}`, `--days=${days}`, '--solar-time=true', `--longitude=${longitude}`, '--ics'],
      { env: { ...process.env, TZ: zone } }).toString();
    assert.deepEqual(events(page.text), events(cliFile), `${zone} ${from}`);
    assert.ok(events(cliFile).length >= 3, `${zone} ${from}`);
    ++compared;
  }
  console.log(`${compared} calendars of plans and searches compared event by event`);
});

// The classical methods: the page's four answers at a moment are the four fields zentavo-cli
// --batch --methods appends, by the clock and by the sun, with and without the partner days, at the
// times around the methods' day boundary (23:00) across the tables.
const methodFields = (answer) => answer.methods.answers.map((method) => (method.points.length ? method.codes.split(' ').join('+') : '-'));

test('the classical methods at a moment: the same fields as zentavo-cli --batch --methods', () => {
  const days = [...everyDay()].filter((_, i) => i % 37 === 0 || i === 21914);
  const times = ['00:00', '00:59', '01:00', '14:30', '22:59', '23:00', '23:30', '23:59'];
  let compared = 0;
  const differences = [];
  for (const [mode, longitudeText, offset, partner] of [['clock', '0', '+00:00', false], ['clock', '0', '+00:00', true],
    ['true', '13.4E', '+01:00', true], ['mean', '123.1W', '-07:00', false]]) {
    const longitude = calculation.longitude(longitudeText).degrees;
    const clock = fixedClock(offsetMinutes(offset), `UTC${offset}`);
    const input = [];
    const expected = [];
    for (const date of days)
      for (const time of times) {
        input.push(`${date.year}-${two(date.month)}-${two(date.day)} ${time} woman`);
        const a = calculation.momentAt({ ...date, hour: time.slice(0, 2), minutes: time.slice(3) }, 'woman', mode, longitude, clock, partner);
        expected.push(a.refused ? `refused: ${a.message}` : methodFields(a).join('\t'));
      }
    const solar = mode === 'clock' ? [] : [`--solar-time=${mode}`, `--longitude=${longitudeText}`];
    const lines = cliBatch(['--methods', ...(partner ? ['--na-jia=partner'] : []), ...solar, `--utc-offset=${offset}`], input);
    lines.forEach((line, i) => {
      ++compared;
      const fields = line.startsWith('refused') ? line : line.split('\t').slice(-4).join('\t');
      if (fields !== expected[i]) differences.push(`${mode} ${partner} ${input[i]}\ncli:  ${line}\nweb:  ${expected[i]}`);
    });
  }
  console.log(`${compared} moments' classical methods compared, ${differences.length} differences`);
  assert.deepEqual(differences.slice(0, 5), []);
});

// A row of zentavo-cli --find --method: "2026-12-16  23:00-00:59+1  Yi-Chou (Ll)    Bing-Zi (Fk)    PC6 SP4  (opened before the days asked)".
// A row of a search by a classical method: date, clock times, the day and hour read, the method's
// points, what the point searched for is among them, and a stretch beyond the days asked marked.
const methodRow = new RegExp(`^(\\d{4}-\\d\\d-\\d\\d)  (${clockTime})-(${clockTime})(\\+\\d+)? +(\\S+ \\(\\S\\S\\)) +(\\S+ \\(\\S\\S\\)) +(\\S+(?: \\S+)*) {2,}(.+?)(?:  \\((.+)\\))?$`);

test('the search by a classical method, and the plan\'s method columns: zentavo-cli\'s rows and fields', () => {
  let searches = 0;
  const keys = ['naJia', 'naZi', 'lingGui', 'feiTeng'];
  for (const [zone, mode, longitudeText, from, days] of [['Europe/Madrid', 'clock', '0', '2026-10-20', 12],
    ['Europe/Madrid', 'true', '3.7W', '2026-03-25', 9], ['Pacific/Apia', 'clock', '0', '2011-12-28', 4],
    ['Asia/Kolkata', 'mean', '88.4E', '2061-12-25', 6]]) {
    const longitude = calculation.longitude(longitudeText).degrees;
    const solar = mode === 'clock' ? [] : [`--solar-time=${mode}`, `--longitude=${longitudeText}`];
    const [year, month, day] = from.split('-').map(Number);
    for (const [method, option, code, partner] of [[1, 'na-jia', 'GB44', false], [1, 'na-jia', 'TE2', true], [2, 'na-zi', 'KI1', false],
      [2, 'na-zi', 'GB40', false], [2, 'na-zi', 'LU9', false], [3, 'ling-gui', 'LU7', false], [4, 'fei-teng', 'SP4', false]]) {
      const args = [`--find=${code}`, `--method=${option}`, `--from=${from}`, `--days=${days}`, ...solar, ...(partner ? ['--na-jia=partner'] : [])];
      const cliFound = execFileSync(cli, args, { env: { ...process.env, TZ: zone } }).toString();
      const cliRows = cliFound.split('\n').filter((line) => /^\d{4}-\d\d-\d\d  /.test(line)).map((line) => {
        const m = methodRow.exec(line);
        assert.ok(m, line);
        return [m[1], m[2], m[3], m[4] ?? '', m[5], m[6], m[7], m[8], m[9] ?? ''];
      });
      const found = calculation.find(code, { year, month, day }, days, mode, longitude, zoneClock(zone), method, partner);
      assert.ok(!found.refused, found.message);
          const dayCount = (a, b) => Math.round((Date.parse(b) - Date.parse(a)) / 86400000);
      const rows = found.rows.map((r) => [r.firstDate, r.first, r.last, dayCount(r.firstDate, r.lastDate) ? `+${dayCount(r.firstDate, r.lastDate)}` : '',
        r.methods.day, r.methods.hour, r.methods[keys[method - 1]], r.role, r.marks]);
      assert.deepEqual(rows, cliRows, `${zone} ${mode} ${option} ${code} from ${from}`);
      assert.ok(rows.length > 0 || option === 'na-jia', `${zone} ${option} ${code}: something is found`);
      ++searches;
    }
    // The plan of the first day: each row's four methods are those of its first minute.
    const plan = calculation.plan({ year, month, day }, mode, longitude, zoneClock(zone), true);
    if (plan.refused) continue;
    const input = plan.rows.map((r) => `${r.firstDate} ${r.first.slice(0, 5)} man`);
    const lines = cliBatch(['--methods', '--na-jia=partner', ...solar], input, { ...process.env, TZ: zone });
    plan.rows.forEach((r, i) => assert.equal(keys.map((key) => r.methods[key].split(' ').join('+').replace('closed', '-')).join('\t'),
      lines[i].split('\t').slice(-4).join('\t'), `${zone} ${from} ${r.first}`));
  }
  // And its calendar file: the events of zentavo-cli --find --method --ics.
  const events = (text) => text.split('BEGIN:VEVENT').slice(1).map((event) => event.split('\r\n')
    .filter((line) => /^(UID|DTSTART|DTEND|SUMMARY):/.test(line)).join('\n'));
  const page = calculation.findCalendar('TE2', { year: 2026, month: 10, day: 20 }, 12, 'true', -3.7, zoneClock('Europe/Madrid'), 0, 1, true);
  const cliFile = execFileSync(cli, ['--find=TE2', '--method=na-jia', '--na-jia=partner', '--from=2026-10-20', '--days=12',
    '--solar-time=true', '--longitude=-3.7', '--ics'], { env: { ...process.env, TZ: 'Europe/Madrid' } }).toString();
  assert.deepEqual(events(page.text), events(cliFile));
  assert.ok(events(cliFile).length >= 1);
  console.log(`${searches} searches by a classical method compared row by row, and a calendar of ${events(cliFile).length} events`);
});

// The day as a wheel: the page's, drawn by the module from its own plan, is zentavo-cli --wheel's
// document, byte for byte, but for where the zone's name came from (the command line reads TZ).
test('the day as a wheel: the page\'s SVG is zentavo-cli --wheel\'s', () => {
  const cases = [
    // zone, date, mode, longitude, method (1 to 4), sex, hand (clock time, first pass)
    ['Europe/Madrid', '2026-12-16', 'clock', 0, 1, '', '14:30'],
    ['Europe/Madrid', '2026-07-15', 'true', -3.7, 2, 'woman', '09:15'],
    ['Europe/Madrid', '2026-03-29', 'clock', 0, 3, 'man', '03:10'],
    ['Europe/Madrid', '2026-10-25', 'clock', 0, 4, '', '02:30'],
    ['Europe/Madrid', '2026-10-25', 'true', -3.7, 1, 'man', '02:40'],
    ['Europe/Madrid', '2026-03-29', 'true', -3.7, 1, 'woman', null],
    ['Pacific/Kiritimati', '2026-06-01', 'true', -157.4, 2, 'man', '23:50'],
    ['Pacific/Apia', '2011-12-31', 'clock', 0, 1, '', '12:00'],
  ];
  const methods = ['na-jia', 'na-zi', 'ling-gui', 'fei-teng'];
  for (const [zone, day, mode, longitude, method, sex, at] of cases) {
    const [year, month, date] = day.split('-').map(Number);
    const args = [`--schedule=${day}`, '--wheel', `--method=${methods[method - 1]}`];
    if (mode !== 'clock') args.push(`--solar-time=${mode}`, `--longitude=${longitude}`);
    if (sex) args.push(`--sex=${sex}`);
    if (at) args.push(`--at=${at}`);
    const cliSvg = execFileSync(cli, args, { env: { ...process.env, TZ: zone } }).toString();
    // The hand's UTC minute, as the command line put it.
    const hand = at ? Number(/class="hand"[^>]* data-utc-minute="(-?\d+)"/.exec(cliSvg)[1]) : null;
    const page = calculation.wheel({ year, month, day: date }, mode, longitude, zoneClock(zone), { method, sex, hand });
    assert.ok(!page.refused, page.message);
    assert.equal(page.svg, cliSvg.replaceAll(`${zone} (from TZ)`, zone), `${zone} ${day} ${mode}`);
    // In the dark palette only the colours differ.
    const dark = calculation.wheel({ year, month, day: date }, mode, longitude, zoneClock(zone), { method, sex, hand, dark: true });
    assert.notEqual(dark.svg, page.svg);
    assert.equal(dark.svg.replace(/#[0-9a-f]{6}/g, '#'), page.svg.replace(/#[0-9a-f]{6}/g, '#'));
    // The phone's wheel, the page's on a narrow screen, is zentavo-cli --wheel-layout=phone's.
    const phoneSvg = execFileSync(cli, [...args, '--wheel-layout=phone'], { env: { ...process.env, TZ: zone } }).toString();
    const phone = calculation.wheel({ year, month, day: date }, mode, longitude, zoneClock(zone), { method, sex, hand, layout: 'phone' });
    assert.notEqual(phone.svg, page.svg);
    assert.equal(phone.svg, phoneSvg.replaceAll(`${zone} (from TZ)`, zone), `${zone} ${day} ${mode}, the phone's`);
  }
  console.log(`${cases.length} wheels compared, each full and a phone's`);
});

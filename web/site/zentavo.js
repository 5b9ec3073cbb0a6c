// The calculation as the page (and the tests under Node) use it: Zentavo's own calculation
// compiled to WebAssembly, and the few lines that call it and read its answers. The same lines
// read both modules the page loads: the first answer's (zentavo-first.wasm: a moment, its chart and
// the texts of the fields, nothing else) and the whole one (zentavo.wasm).
//
// The module needs nothing from its host: no imports, no I/O. Each call leaves its answer as
// UTF-8 text in the module's memory, one fact per line: a key, a tab, the value.

const Answered = 0;
const Refused = 1;
const Modes = { clock: 0, mean: 1, true: 2 };
// A patient: a man, a woman, or none chosen yet (the chart is a man's, the next stretch said without its hand).
const SexNumbers = { man: 1, woman: 0 };
const MinutesPerDay = 1440;

// A civil date and time counted as minutes since 1970, as if its clock were UTC.
const minutesOf = ({ year, month, day, hour = 0, minutes = 0 }) => Date.UTC(year, month - 1, day, hour, minutes) / 60000;

// The module from a fetch Response (in a browser, compiled while it downloads), from its bytes, or
// compiled already.
export async function loadCalculation(source) {
  const response = await source;
  let instance;
  if (response instanceof WebAssembly.Module) {
    instance = await WebAssembly.instantiate(response, {});
  } else if (typeof Response !== 'undefined' && response instanceof Response) {
    if (!response.ok) throw new Error(`${response.url.split('/').pop() || 'the module'}: ${response.status} ${response.statusText}`);
    try {
      ({ instance } = await WebAssembly.instantiateStreaming(response.clone(), {}));
    } catch {
      // A server that does not send the WebAssembly type: compile from the whole download.
      ({ instance } = await WebAssembly.instantiate(await response.arrayBuffer(), {}));
    }
  } else {
    ({ instance } = await WebAssembly.instantiate(response, {}));
  }
  instance.exports._initialize?.();
  return new Calculation(instance.exports);
}

// A number from a field: a whole number within JavaScript's exact range, or null.
export function wholeNumber(text) {
  if (typeof text === 'number') return Number.isSafeInteger(text) ? text : null;
  if (!/^[+-]?\d{1,15}$/.test(String(text).trim())) return null;
  return Number(String(text).trim());
}

class Calculation {
  #exports;
  #decoder = new TextDecoder();

  constructor(exports) {
    this.#exports = exports;
  }

  // The pillars of a moment and the point open for a man or a woman, or a refusal naming the
  // field out of range: { refused: 'year', message: 'year 2062 is outside 2002..2061' }.
  moment({ year, month, day, hour, minutes }, sex) {
    const numbers = this.#numbers({ year, month, day, hour, minutes });
    if (numbers.refused) return numbers;
    const code = this.#exports.zentavo_moment(numbers.year, numbers.month, numbers.day, numbers.hour,
      numbers.minutes, sex === 'man' ? 1 : 0);
    const answer = this.#read(code);
    if (answer.refused) return answer;
    return this.#momentOf(answer.fields);
  }

  // A longitude as people write it: { degrees, text } or { refused: 'longitude', message }.
  // What a person typed, as every message quotes it: "'02026-01-01'", cut after 32 characters.
  quoted(text) {
    const length = this.#input(text);
    return this.#read(this.#exports.zentavo_quoted(length)).fields.get('quoted')[0][0];
  }

  longitude(text) {
    const length = this.#input(text);
    const degrees = this.#exports.zentavo_longitude(length);
    const answer = this.#read(Number.isNaN(degrees) ? Refused : Answered);
    if (answer.refused) return answer;
    return { degrees, text: answer.fields.get('longitude')[0][0] };
  }

  // Every call that reads the clock is handed the clock it reads (see zoneClock and fixedClock)
  // and gives it to the module for its own days, just before it asks: no answer is ever read on
  // the offsets another call left behind.
  #setClock(clock, first, last) {
    const changes = clock.changes(first - 3 * MinutesPerDay, last + 3 * MinutesPerDay);
    const capacity = this.#exports.zentavo_zone_capacity();
    if (changes.length < 1 || changes.length > capacity) throw new Error(`a zone of ${changes.length} changes`);
    const pairs = new Float64Array(this.#exports.memory.buffer, this.#exports.zentavo_zone_input(), 2 * changes.length);
    changes.forEach(([minute, offset], i) => {
      pairs[2 * i] = minute;
      pairs[2 * i + 1] = offset;
    });
    if (this.#exports.zentavo_set_zone(changes.length, this.#input(clock.name)) !== Answered) throw new Error('the zone was refused');
  }

  // A moment on a clock, computed by the clock or by solar time (mode 'clock', 'mean' or 'true')
  // at a longitude, for 'man', 'woman' or no patient yet (''): what moment() gives, and clock, solar,
  // note, next (the sentence of the stretch to come, within five minutes), then (the same without the
  // wait, however far off) and the classical methods.
  momentAt({ year, month, day, hour, minutes }, sex, mode, longitude, clock, partner = false) {
    const numbers = this.#numbers({ year, month, day, hour, minutes });
    if (numbers.refused) return numbers;
    const minute = minutesOf(numbers);
    this.#setClock(clock, minute, minute + MinutesPerDay);
    return this.#clockMoment(this.#exports.zentavo_moment_at(numbers.year, numbers.month, numbers.day, numbers.hour,
      numbers.minutes, SexNumbers[sex] ?? 2, Modes[mode], longitude, partner ? 1 : 0));
  }

  // The same at an instant (a UTC minute) as the clock shows it: in the hour the clock shows
  // twice, the pass the instant is in. What the page answers while it follows now.
  momentAtInstant(utcMinute, sex, mode, longitude, clock, partner = false) {
    const numbers = this.#numbers({ utcMinute });
    if (numbers.refused) return numbers;
    this.#setClock(clock, numbers.utcMinute - MinutesPerDay, numbers.utcMinute + MinutesPerDay);
    return this.#clockMoment(this.#exports.zentavo_moment_at_instant(numbers.utcMinute, SexNumbers[sex] ?? 2, Modes[mode],
      longitude, partner ? 1 : 0));
  }

  #clockMoment(code) {
    const answer = this.#read(code);
    if (answer.refused) return answer;
    const result = this.#momentOf(answer.fields);
    // The first answer's module answers without the classical methods: null, as for a refusal.
    const read = answer.fields.get('methodsRead');
    const points = answer.fields.get('methodPoint') ?? [];
    result.methods = read ? {
      read: read[0][0],
      answers: answer.fields.get('method').map(([key, codes, how, title]) => ({
        key, codes, how, title,
        points: points.filter((point) => point[0] === key).map(([, code, name, role]) => ({ code, name, role })),
      })),
    } : null;
    const [moment, offset, utcMinute] = answer.fields.get('clock')[0];
    result.clock = { moment, offset, utcMinute: Number(utcMinute) };
    const solar = answer.fields.get('solar');
    if (solar) result.solar = { moment: solar[0][0], mode: solar[0][1], longitude: solar[0][2] };
    result.note = answer.fields.get('note')?.[0][0] ?? '';
    result.next = answer.fields.get('next')?.[0][0] ?? '';
    result.then = answer.fields.get('then')?.[0][0] ?? '';
    return result;
  }

  // The plan of one day of the calculation (the clock's, or the solar day) on a clock:
  // { lines, offsets, rows }, each row a stretch (see #rows).
  // `estimated`: the longitude is the zone's estimate, which the heading says.
  plan({ year, month, day }, mode, longitude, clock, partner = false, estimated = false) {
    const numbers = this.#numbers({ year, month, day });
    if (numbers.refused) return numbers;
    const first = minutesOf(numbers);
    this.#setClock(clock, first, first + MinutesPerDay);
    const answer = this.#read(this.#exports.zentavo_plan(numbers.year, numbers.month, numbers.day, Modes[mode], longitude,
      partner ? 1 : 0, estimated ? 1 : 0));
    if (answer.refused) return answer;
    return {
      lines: answer.fields.get('line').map((values) => values[0]),
      offsets: answer.fields.get('offsets')[0][0],
      heading: answer.fields.get('heading')[0][0],
      rows: this.#rows(answer.fields),
    };
  }

  // When a point or meridian is open, `days` days of a clock from a date: { name, offsets, rows }.
  find(query, { year, month, day }, days, mode, longitude, clock, method = 0, partner = false, estimated = false) {
    const numbers = this.#numbers({ year, month, day, days });
    if (numbers.refused) return numbers;
    const first = minutesOf(numbers);
    this.#setClock(clock, first, first + Math.min(Math.max(numbers.days, 1), 367) * MinutesPerDay);
    const length = this.#input(query);
    const answer = this.#read(this.#exports.zentavo_find(length, numbers.year, numbers.month, numbers.day,
      numbers.days, Modes[mode], longitude, method, partner ? 1 : 0, estimated ? 1 : 0));
    if (answer.refused) return answer;
    return {
      name: answer.fields.get('name')[0][0],
      title: answer.fields.get('title')?.[0][0] ?? '',
      offsets: answer.fields.get('offsets')[0][0],
      heading: answer.fields.get('heading')[0][0],
      rows: this.#rows(answer.fields),
    };
  }

  // The day's wheel of a plan, computed with the plan in one call: { svg } (the SVG document's
  // text) or the plan's refusal. `method` 1 to 4 as for find (the stem method first), `sex` 'man',
  // 'woman' or '' (no hand and side), `hand` a UTC minute or null, `dark` the dark palette, `layout`
  // 'full' (every text, for a wide screen and paper) or 'phone' (zentavo-cli --wheel-layout).
  wheel(date, mode, longitude, clock, { partner = false, estimated = false, method = 1, sex = '', hand = null, dark = false, layout = 'full' } = {}) {
    const plan = this.plan(date, mode, longitude, clock, partner, estimated);
    if (plan.refused) return plan;
    const code = this.#exports.zentavo_wheel(method, partner ? 1 : 0, sex === 'man' ? 1 : sex === 'woman' ? 0 : 2,
      hand ?? Number.NaN, dark ? 1 : 0, layout === 'phone' ? 1 : 0);
    if (code !== Answered) throw new Error('The calculation gave no wheel');
    const { memory, zentavo_answer: at, zentavo_answer_size: size } = this.#exports;
    return { svg: this.#decoder.decode(new Uint8Array(memory.buffer, at(), size())) };
  }

  // The plan's or the search's stretches as an iCalendar file, stamped with a moment (ms): made
  // in the same call as the stretches, on the same clock, or a refusal.
  planCalendar(date, mode, longitude, clock, stampMilliseconds, partner = false) {
    const plan = this.plan(date, mode, longitude, clock, partner);
    return plan.refused ? plan : { text: this.#calendar(stampMilliseconds) };
  }

  findCalendar(query, from, days, mode, longitude, clock, stampMilliseconds, method = 0, partner = false) {
    const found = this.find(query, from, days, mode, longitude, clock, method, partner);
    return found.refused ? found : { text: this.#calendar(stampMilliseconds) };
  }

  // What can be searched for: { meridians: [{ letter, name }], points: [{ code, meridian }] }.
  points() {
    const { fields } = this.#read(this.#exports.zentavo_points());
    return {
      meridians: fields.get('meridian').map(([letter, name]) => ({ letter, name })),
      points: fields.get('point').map(([code, meridian]) => ({ code, meridian })),
    };
  }

  // The points a chart shows (side 'L' or 'R', view 'u' palm or 'd' back): [{ x, y }], thirty.
  chartDots(side, view) {
    const { fields } = this.#read(this.#exports.zentavo_chart_dots(side === 'R' ? 1 : 0, view === 'd' ? 1 : 0));
    return fields.get('dot').map(([x, y]) => ({ x: Number(x), y: Number(y) }));
  }

  // How to read the codes: { letters, meanings: [{ letter, meridian }] (a to l), paragraphs }.
  readingGuide() {
    const { fields } = this.#read(this.#exports.zentavo_reading_guide());
    return {
      letters: fields.get('letters')[0][0],
      meanings: fields.get('letter').map(([letter, meridian]) => ({ letter, meridian })),
      paragraphs: fields.get('paragraph').map(([text]) => text),
    };
  }

  // The classical methods (number for find, key, title) with the points each can open, the
  // paragraphs of their guide, and what the stem method's partner days do.
  classical() {
    const { fields } = this.#read(this.#exports.zentavo_classical());
    const points = fields.get('classicalPoint');
    return {
      methods: fields.get('classicalMethod').map(([number, key, title]) => ({
        number: Number(number), key, title,
        points: points.filter((point) => point[0] === number).map(([, code, name]) => ({ code, name })),
      })),
      guide: fields.get('methodGuide').map(([text]) => text),
      partnerDays: fields.get('partnerDays')[0][0],
    };
  }

  #calendar(stampMilliseconds) {
    this.#read(this.#exports.zentavo_calendar(Math.floor(stampMilliseconds / 1000)));
    const { memory, zentavo_answer: at, zentavo_answer_size: size } = this.#exports;
    return new TextDecoder().decode(new Uint8Array(memory.buffer, at(), size()));
  }

  #momentOf(fields) {
    const one = (key) => fields.get(key)[0][0];
    return {
      pillars: { year: one('year'), month: one('month'), day: one('day'), hour: one('hour') },
      lines: fields.get('line').map((values) => values[0]),
      side: one('side'),
      view: one('view'),
      code: one('code'),
      x: Number(one('x')),
      y: Number(one('y')),
      pointerFromRight: one('pointerFromRight') === '1',
      pointLabel: one('pointLabel'),
      meridianLabel: one('meridianLabel'),
      hand: one('hand'),
      viewName: one('viewName'),
      description: one('description'),
    };
  }

  #rows(fields) {
    const place = (code, side, view) => ({ code, side, view });
    const methods = fields.get('methods') ?? [];
    const roles = fields.get('role') ?? [];
    return (fields.get('row') ?? []).map(([firstDate, first, lastDate, last, hour, meridian, ...rest], i) => ({
      firstDate, first, lastDate, last, hour, meridian,
      man: place(rest[0], rest[1], rest[2]),
      woman: place(rest[3], rest[4], rest[5]),
      utcFirst: Number(rest[6]),
      utcEnd: Number(rest[7]),
      before: rest[8] === '1',
      after: rest[9] === '1',
      marks: rest[10] ?? '',
      methods: {
        day: methods[i][0], hour: methods[i][1], naJia: methods[i][2], naZi: methods[i][3], lingGui: methods[i][4], feiTeng: methods[i][5],
      },
      role: roles[i]?.[0] ?? '',
    }));
  }

  // A text into the module's input, cut at its size: the number of bytes written.
  #input(text) {
    const { memory, zentavo_input: at, zentavo_input_size: size } = this.#exports;
    return new TextEncoder().encodeInto(String(text), new Uint8Array(memory.buffer, at(), size())).written;
  }

  // Every field must hold a whole number before it reaches the module, so that none is rounded
  // or wrapped on the way; the module checks the ranges.
  #numbers(fields) {
    const numbers = {};
    for (const [name, value] of Object.entries(fields)) {
      const number = wholeNumber(value);
      if (number === null) return { refused: name, message: `${name} '${value}' is not a whole number` };
      numbers[name] = number;
    }
    return numbers;
  }

  #read(code) {
    const { memory, zentavo_answer: at, zentavo_answer_size: size } = this.#exports;
    const text = this.#decoder.decode(new Uint8Array(memory.buffer, at(), size()));
    if (code !== Answered && code !== Refused) throw new Error('The calculation gave no answer');
    const fields = new Map();
    for (const line of text.split('\n')) {
      if (line === '') continue;
      const [key, ...values] = line.split('\t');
      if (!fields.has(key)) fields.set(key, []);
      fields.get(key).push(values);
    }
    if (code === Refused) return { refused: fields.get('refused')[0][0], message: fields.get('message')[0][0] };
    return { fields };
  }
}

// The browser's zone data, its offsets read three ways and its changes found from them by one
// algorithm (lookedChanges). Through Date for the device's own zone, which Date keeps at hand;
// through Temporal for other zones where the browser has it: each answers in a fraction of a
// millisecond, where a page's first Intl.DateTimeFormat costs a phone-class processor some 100 ms,
// as much as loading a whole blank page. Through Intl elsewhere (and under Node). All read the same
// zone data and give the same offsets and changes (a browser test compares them zone by zone).
const Step = 720;  // minutes between two looks at a zone's offset: no zone changes twice within them

// A zone's changes between two UTC minutes from its offsets alone: the offset looked at every Step
// minutes until the looks cover `to`, and a change found to the minute between two looks.
function lookedChanges(offsetAt, from, to) {
  const changes = [[from, offsetAt(from)]];
  for (let look = from + Step; look - Step < to; look += Step) {
    const offset = offsetAt(look);
    if (offset === changes[changes.length - 1][1]) continue;
    let before = look - Step;
    let at = look;
    while (at - before > 1) {
      const middle = before + Math.floor((at - before) / 2);
      if (offsetAt(middle) === offset) at = middle;
      else before = middle;
    }
    changes.push([at, offset]);
  }
  return changes;
}

const intlReader = {
  // The UTC offset of a time zone at an instant (ms), in minutes.
  offset(timeZone, instant) {
    const parts = offsetFormat(timeZone).formatToParts(new Date(instant));
    const field = (type) => Number(parts.find((part) => part.type === type).value);
    const local = Date.UTC(field('year'), field('month') - 1, field('day'), field('hour') % 24, field('minute'), field('second'));
    return Math.round((local - Math.floor(instant / 1000) * 1000) / 60000);
  },
  changes(timeZone, from, to) {
    return lookedChanges((minute) => intlReader.offset(timeZone, minute * 60000), from, to);
  },
  known(timeZone) {
    if (!timeZone) return false;
    try {
      offsetFormat(timeZone);
      return true;
    } catch {
      return false;
    }
  },
  device() {
    return Intl.DateTimeFormat().resolvedOptions().timeZone;
  },
};

const formats = new Map();
function offsetFormat(timeZone) {
  if (!formats.has(timeZone)) {
    formats.set(timeZone, new Intl.DateTimeFormat('en-US', {
      timeZone, hourCycle: 'h23', year: 'numeric', month: 'numeric', day: 'numeric',
      hour: 'numeric', minute: 'numeric', second: 'numeric',
    }));
  }
  return formats.get(timeZone);
}

const { Temporal } = globalThis;
const temporalReader = Temporal && {
  offset(timeZone, instant) {
    return Math.round(Temporal.Instant.fromEpochMilliseconds(instant).toZonedDateTimeISO(timeZone).offsetNanoseconds / 6e10);
  },
  changes(timeZone, from, to) {
    return lookedChanges((minute) => temporalReader.offset(timeZone, minute * 60000), from, to);
  },
  known(timeZone) {
    if (!timeZone) return false;
    try {
      Temporal.Instant.fromEpochMilliseconds(0).toZonedDateTimeISO(String(timeZone));
      return true;
    } catch {
      return false;
    }
  },
  device() {
    return Temporal.Now.timeZoneId();
  },
};

// The device's own zone through Date, which keeps it at hand: the cheapest reading of all, and the
// zone a page most often follows. Only for the zone Date follows (`device` names it).
const dateReader = {
  offset(timeZone, instant) {
    return -Math.round(new Date(instant).getTimezoneOffset());
  },
  changes(timeZone, from, to) {
    return lookedChanges((minute) => dateReader.offset(timeZone, minute * 60000), from, to);
  },
};

// The readers, for the test that compares them; `temporal` is null where the browser has none.
export const zoneReaders = { intl: intlReader, temporal: temporalReader || null, date: dateReader };
const reader = temporalReader || intlReader;
const readerOf = (timeZone) => (timeZone === deviceZone() ? dateReader : reader);

// The UTC offset of a time zone at an instant (ms), in minutes, as the browser's zone data has it.
export function zoneOffset(timeZone, instant) {
  return readerOf(timeZone).offset(timeZone, instant);
}

// A zone's offset changes between two UTC minutes: [minute, offset] pairs, the first at `from`.
export function zoneChanges(timeZone, from, to) {
  return readerOf(timeZone).changes(timeZone, from, to);
}

// Whether the browser knows a zone by this name.
export function knownZone(timeZone) {
  return reader.known(timeZone);
}

// The device's own zone, or UTC when the browser cannot tell it. Asked each time: a device carried
// into another zone changes it, and Date with it.
export function deviceZone() {
  try {
    return reader.device() || 'UTC';
  } catch {
    return 'UTC';
  }
}

// The clock of a time zone as the browser's zone data keeps it, and a clock of one fixed offset.
export function zoneClock(timeZone) {
  return { name: timeZone, changes: (from, to) => zoneChanges(timeZone, from, to) };
}
export function fixedClock(offsetMinutes, name) {
  return { name, changes: () => [[0, offsetMinutes]] };
}

// Now on a zone's clock: { date: 'YYYY-MM-DD', time: 'HH:MM' }, at an instant (ms).
export function nowOn(timeZone, instant = Date.now()) {
  const clock = new Date(Math.floor(instant / 60000) * 60000 + zoneOffset(timeZone, instant) * 60000);
  const two = (n) => String(n).padStart(2, '0');
  return {
    date: `${clock.getUTCFullYear()}-${two(clock.getUTCMonth() + 1)}-${two(clock.getUTCDate())}`,
    time: `${two(clock.getUTCHours())}:${two(clock.getUTCMinutes())}`,
  };
}

// The calculation as the page (and the tests under Node) use it: Zentavo's own calculation
// compiled to WebAssembly, and the few lines that call it and read its answers. The same lines
// read both modules the page loads: the first answer's (zentavo-first.wasm: a moment, its chart and
// the texts of the fields, nothing else) and the whole one (zentavo.wasm).
//
// Each export of the module takes one JSON request and leaves one JSON answer, as
// protocol.schema.json (web/ in the sources) declares them: the facts asked for, a refusal as one
// "problem" (its field and its text), or a "failure" where the page asked what it never should.
// Nothing is kept in the module from one call to the next. The module's one import, offset_at,
// answers the offset of the clock a call is made with (see zoneClock and fixedClock), from which
// the module finds the zone's changes itself.

import { moduleWords, say } from './words.js';

const Modes = { clock: 'clock', mean: 'mean-solar', true: 'true-solar' };

// The module from a fetch Response (in a browser, compiled while it downloads), from its bytes, or
// compiled already. `watch`, for the tests: called with each export's name, its request and its
// answer, and what it returns is read in the answer's place.
export async function loadCalculation(source, { watch } = {}) {
  const response = await source;
  // The clock of the call under way: the module asks its offset at instants (UTC seconds).
  const host = { clock: null };
  const imports = {
    zentavo: {
      offset_at(utcSeconds) {
        if (!host.clock) throw new Error(say('PageNoClockGiven'));
        return host.clock.offset(utcSeconds * 1000);
      },
    },
  };
  let instance;
  if (response instanceof WebAssembly.Module) {
    instance = await WebAssembly.instantiate(response, imports);
  } else if (typeof Response !== 'undefined' && response instanceof Response) {
    if (!response.ok) throw new Error(`${response.url.split('/').pop() || say('PageTheModule')}: ${response.status} ${response.statusText}`);
    try {
      ({ instance } = await WebAssembly.instantiateStreaming(response.clone(), imports));
    } catch {
      // A server that does not send the WebAssembly type: compile from the whole download.
      ({ instance } = await WebAssembly.instantiate(await response.arrayBuffer(), imports));
    }
  } else {
    ({ instance } = await WebAssembly.instantiate(response, imports));
  }
  instance.exports._initialize?.();
  const calculation = new Calculation(instance.exports, host, watch);
  // A module speaks English until told otherwise: the language the page speaks, at once.
  const spoken = moduleWords();
  if (spoken.language !== 'en') calculation.speak(spoken);
  return calculation;
}

// A number from a field: a whole number within JavaScript's exact range, or null.
export function wholeNumber(text) {
  if (typeof text === 'number') return Number.isSafeInteger(text) ? text : null;
  if (!/^[+-]?\d{1,15}$/.test(String(text).trim())) return null;
  return Number(String(text).trim());
}

// The fields a request reads numbers from, as a refusal names them; the UTC minute of now is the
// page's own, never typed.
const FieldNames = {
  year: () => say('FieldYear'), month: () => say('FieldMonth'), day: () => say('FieldDay'), hour: () => say('FieldHour'),
  minutes: () => say('FieldMinutes'), days: () => say('FieldDays'),
};

// A patient as the requests name one: 'man', 'woman', or none chosen yet (null: the chart is a
// man's, the next stretch said without its hand).
const patient = (sex) => (sex === 'man' || sex === 'woman' ? sex : null);

class Calculation {
  #exports;
  #host;
  #watch;
  #methodNames = null;
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();

  constructor(exports, host, watch) {
    this.#exports = exports;
    this.#host = host;
    this.#watch = watch;
  }

  // The pillars of a moment and the point open for a man or a woman, or a refusal naming the
  // field out of range: { refused: 'year', message: 'year 2062 is outside 2002..2061' }.
  moment({ year, month, day, hour, minutes }, sex) {
    const numbers = this.#numbers({ year, month, day, hour, minutes });
    if (numbers.refused) return numbers;
    const answer = this.#ask('zentavo_moment', { ...numbers, sex: sex === 'man' ? 'man' : 'woman' });
    return answer.problem ? this.#refusal(answer) : this.#momentOf(answer);
  }

  // Speaks the language of { language, texts, counted } (moduleWords) in every answer from now on.
  speak({ language, texts = [], counted = [] }) {
    const forms = counted.map(([message, form, text]) => ({ message, form, text }));
    return this.#ask('zentavo_speak', language === 'en' ? { language } : { language, texts, counted: forms }).spoken;
  }

  // What a person typed, as every message quotes it: "'02026-01-01'", cut after 32 characters.
  quoted(text) {
    return this.#ask('zentavo_quoted', { text: String(text) }).quoted;
  }

  // A longitude as people write it: { degrees, text } or { refused: 'longitude', message }.
  longitude(text) {
    const answer = this.#ask('zentavo_longitude', { text: String(text) });
    return answer.problem ? this.#refusal(answer) : { degrees: answer.degrees, text: answer.text };
  }

  // A moment on a clock, computed by the clock or by solar time (mode 'clock', 'mean' or 'true')
  // at a longitude, for 'man', 'woman' or no patient yet (''): what moment() gives, and clock, solar,
  // note, next (the sentence of the stretch to come, within five minutes), then (the same without the
  // wait, however far off) and the classical methods. Every call that reads a clock is handed the
  // clock it reads (see zoneClock and fixedClock).
  momentAt({ year, month, day, hour, minutes }, sex, mode, longitude, clock, partner = false) {
    const numbers = this.#numbers({ year, month, day, hour, minutes });
    if (numbers.refused) return numbers;
    return this.#clockMoment(this.#ask('zentavo_moment_at',
      { ...numbers, sex: patient(sex), ...this.#setting(mode, longitude, clock), partner: Boolean(partner) }, clock));
  }

  // The same at an instant (a UTC minute) as the clock shows it: in the hour the clock shows
  // twice, the pass the instant is in. What the page answers while it follows now.
  momentAtInstant(utcMinute, sex, mode, longitude, clock, partner = false) {
    const numbers = this.#numbers({ utcMinute });
    if (numbers.refused) return numbers;
    return this.#clockMoment(this.#ask('zentavo_moment_at_instant',
      { ...numbers, sex: patient(sex), ...this.#setting(mode, longitude, clock), partner: Boolean(partner) }, clock));
  }

  #clockMoment(answer) {
    if (answer.problem) return this.#refusal(answer);
    const result = this.#momentOf(answer);
    // The first answer's module answers without the classical methods: null, as for a refusal.
    const { methods } = answer;
    result.methods = methods ? {
      read: methods.read,
      answers: methods.answers.map(({ key, codes, how, title, points }) => ({
        key, codes, how, title, points: points.map(({ code, name, role }) => ({ code, name, role })),
      })),
    } : null;
    const { clock, solar } = answer;
    result.clock = { moment: clock.moment, offset: clock.offset, utcMinute: clock.utcMinute };
    if (solar) result.solar = { moment: solar.moment, mode: solar.mode, longitude: solar.longitude };
    result.note = answer.note ?? '';
    result.next = answer.next ?? '';
    result.then = answer.then ?? '';
    return result;
  }

  // The plan of one day of the calculation (the clock's, or the solar day) on a clock:
  // { lines, offsets, heading, rows }, each row a stretch (see #rows).
  // `estimated`: the longitude is the zone's estimate, which the heading says.
  plan(date, mode, longitude, clock, partner = false, estimated = false) {
    const request = this.#planRequest(date, mode, longitude, clock, partner, estimated);
    if (request.refused) return request;
    const answer = this.#ask('zentavo_plan', request, clock);
    if (answer.problem) return this.#refusal(answer);
    return { lines: [...answer.lines], offsets: answer.offsets, heading: answer.heading, rows: this.#rows(answer.rows) };
  }

  // When a point or meridian is open, `days` days of a clock from a date: { name, title, offsets,
  // heading, rows }. `method` 1 to 4 searches a WHO point by a classical method (the stem method
  // first, as classical() lists them).
  find(query, from, days, mode, longitude, clock, method = 0, partner = false, estimated = false) {
    const request = this.#findRequest(query, from, days, mode, longitude, clock, method, partner, estimated);
    if (request.refused) return request;
    const answer = this.#ask('zentavo_find', request, clock);
    if (answer.problem) return this.#refusal(answer);
    return {
      name: answer.name, title: answer.title ?? '', offsets: answer.offsets, heading: answer.heading, rows: this.#rows(answer.rows),
    };
  }

  // The day's wheel of a plan, the plan computed in the same call: { svg } (the SVG document's
  // text) or the plan's refusal. `method` 1 to 4 as for find, `sex` 'man', 'woman' or '' (no hand
  // and side), `hand` a UTC minute or null, `dark` the dark palette, `layout` 'full' (every text,
  // for a wide screen and paper) or 'phone' (zentavo-cli --wheel-layout). With `paper`, in the same
  // call the full wheel in the light palette too, for paper: { svg, paper }.
  wheel(date, mode, longitude, clock, { partner = false, estimated = false, method = 1, sex = '', hand = null, dark = false, layout = 'full', paper = false } = {}) {
    const plan = this.#planRequest(date, mode, longitude, clock, partner, estimated);
    if (plan.refused) return plan;
    const drawings = [{ palette: dark ? 'dark' : 'light', layout: layout === 'phone' ? 'phone' : 'full' }];
    if (paper) drawings.push({ palette: 'light', layout: 'full' });
    const answer = this.#ask('zentavo_wheel',
      { plan, method: this.#methodName(method), sex: patient(sex), hand: hand ?? null, drawings }, clock);
    if (answer.problem) return this.#refusal(answer);
    const [svg, onPaper] = answer.drawings;
    return paper ? { svg, paper: onPaper } : { svg };
  }

  // The plan's or the search's stretches as an iCalendar file, stamped with a moment (ms), and the
  // name it is offered under: { text, name }, made in one call with the stretches, or a refusal.
  planCalendar(date, mode, longitude, clock, stampMilliseconds, partner = false) {
    const plan = this.#planRequest(date, mode, longitude, clock, partner, false);
    return plan.refused ? plan : this.#calendar({ plan }, clock, stampMilliseconds);
  }

  findCalendar(query, from, days, mode, longitude, clock, stampMilliseconds, method = 0, partner = false) {
    const find = this.#findRequest(query, from, days, mode, longitude, clock, method, partner, false);
    return find.refused ? find : this.#calendar({ find }, clock, stampMilliseconds);
  }

  #calendar(request, clock, stampMilliseconds) {
    const answer = this.#ask('zentavo_calendar', { ...request, stamp: Math.floor(stampMilliseconds / 1000) }, clock);
    return answer.problem ? this.#refusal(answer) : { text: answer.text, name: answer.name };
  }

  // A zone's changes between two UTC minutes as the calculation finds them from the clock's
  // offsets: [minute, offset] pairs, the first at `from`.
  zoneChanges(clock, from, to) {
    return this.#ask('zentavo_zone', { zone: clock.name, from, to }, clock).changes.map(([minute, offset]) => [minute, offset]);
  }

  // What can be searched for: { meridians: [{ letter, name }], points: [{ code, meridian }] }.
  points() {
    const { meridians, points } = this.#ask('zentavo_points', {});
    return {
      meridians: meridians.map(({ letter, name }) => ({ letter, name })),
      points: points.map(({ code, meridian }) => ({ code, meridian })),
    };
  }

  // The points a chart shows (side 'L' or 'R', view 'u' palm or 'd' back): [{ x, y }], thirty.
  chartDots(side, view) {
    return this.#ask('zentavo_chart_dots', { side: side === 'R' ? 'R' : 'L', view: view === 'd' ? 'd' : 'u' })
      .dots.map(({ x, y }) => ({ x, y }));
  }

  // How to read the codes: { letters, meanings: [{ letter, meridian }] (a to l), paragraphs }.
  readingGuide() {
    const { letters, meanings, paragraphs } = this.#ask('zentavo_reading_guide', {});
    return { letters, meanings: meanings.map(({ letter, meridian }) => ({ letter, meridian })), paragraphs: [...paragraphs] };
  }

  // The classical methods (number for find, key, title) with the points each can open, the
  // paragraphs of their guide, and what the stem method's partner days do.
  classical() {
    const { methods, guide, partnerDays } = this.#ask('zentavo_classical', {});
    return {
      methods: methods.map(({ key, title, points }, i) => ({
        number: i + 1, key, title, points: points.map(({ code, name }) => ({ code, name })),
      })),
      guide: [...guide],
      partnerDays,
    };
  }

  // A classical method's name in the requests, by its number (1 to 4, as classical() lists them).
  #methodName(number) {
    this.#methodNames ??= this.#ask('zentavo_classical', {}).methods.map(({ name }) => name);
    return this.#methodNames[number - 1] ?? `method ${number}`;
  }

  #setting(mode, longitude, clock) {
    return { mode: Modes[mode] ?? String(mode), longitude, zone: clock.name };
  }

  #planRequest({ year, month, day }, mode, longitude, clock, partner, estimated) {
    const numbers = this.#numbers({ year, month, day });
    if (numbers.refused) return numbers;
    return { ...numbers, ...this.#setting(mode, longitude, clock), partner: Boolean(partner), estimated: Boolean(estimated) };
  }

  #findRequest(query, { year, month, day }, days, mode, longitude, clock, method, partner, estimated) {
    const numbers = this.#numbers({ year, month, day, days });
    if (numbers.refused) return numbers;
    return {
      text: String(query), ...numbers, ...this.#setting(mode, longitude, clock),
      method: method ? this.#methodName(method) : null, partner: Boolean(partner), estimated: Boolean(estimated),
    };
  }

  #momentOf(answer) {
    const { pillars } = answer;
    return {
      pillars: { year: pillars.year, month: pillars.month, day: pillars.day, hour: pillars.hour },
      lines: [...answer.lines],
      side: answer.side,
      view: answer.view,
      code: answer.code,
      x: answer.x,
      y: answer.y,
      pointerFromRight: answer.pointerFromRight,
      pointLabel: answer.pointLabel,
      meridianLabel: answer.meridianLabel,
      hand: answer.hand,
      viewName: answer.viewName,
      description: answer.description,
    };
  }

  #rows(rows) {
    const place = ({ code, side, view }) => ({ code, side, view });
    return rows.map((row) => {
      const { methods } = row;
      return {
        firstDate: row.firstDate, first: row.first, lastDate: row.lastDate, last: row.last, hour: row.hour, meridian: row.meridian,
        man: place(row.man),
        woman: place(row.woman),
        utcFirst: row.utcFirst,
        utcEnd: row.utcEnd,
        before: row.before,
        after: row.after,
        marks: row.marks,
        methods: {
          day: methods.day, hour: methods.hour, naJia: methods.naJia, naZi: methods.naZi, lingGui: methods.lingGui, feiTeng: methods.feiTeng,
        },
        role: row.role ?? '',
      };
    });
  }

  #refusal({ problem }) {
    return { refused: problem.field, message: problem.text };
  }

  // Every field must hold a whole number before it reaches the module, so that none is rounded
  // or wrapped on the way; the module checks the ranges.
  #numbers(fields) {
    const numbers = {};
    for (const [name, value] of Object.entries(fields)) {
      const number = wholeNumber(value);
      if (number === null) return { refused: name, message: say('PageNotAWholeNumber', FieldNames[name]?.() ?? name, value) };
      numbers[name] = number;
    }
    return numbers;
  }

  // One call: the request written into the module, the export called with `clock` as the clock
  // its offsets are read from, the answer read back.
  #ask(name, request, clock = null) {
    const bytes = this.#encoder.encode(JSON.stringify(request));
    const at = this.#exports.zentavo_request(bytes.length);
    new Uint8Array(this.#exports.memory.buffer, at, bytes.length).set(bytes);
    this.#host.clock = clock;
    try {
      this.#exports[name]();
    } finally {
      this.#host.clock = null;
    }
    const { memory, zentavo_answer: answerAt, zentavo_answer_size: size } = this.#exports;
    let answer = JSON.parse(this.#decoder.decode(new Uint8Array(memory.buffer, answerAt(), size())));
    if (this.#watch) answer = this.#watch(name, request, answer);
    if (answer.failure !== undefined) throw new Error(say('PageNoAnswer', answer.failure));
    return answer;
  }
}

// The browser's zone data, its offsets read three ways; the calculation finds a zone's changes
// from them itself (the one probing every front end uses). Through Date for the device's own zone,
// which Date keeps at hand; through Temporal for other zones where the browser has it: each answers
// in a fraction of a millisecond, where a page's first Intl.DateTimeFormat costs a phone-class
// processor some 100 ms, as much as loading a whole blank page. Through Intl elsewhere (and under
// Node). All read the same zone data and give the same offsets (a browser test compares the changes
// the calculation finds from each, zone by zone).
const intlReader = {
  // The UTC offset of a time zone at an instant (ms), in minutes.
  offset(timeZone, instant) {
    const parts = offsetFormat(timeZone).formatToParts(new Date(instant));
    const field = (type) => Number(parts.find((part) => part.type === type).value);
    const local = Date.UTC(field('year'), field('month') - 1, field('day'), field('hour') % 24, field('minute'), field('second'));
    return Math.round((local - Math.floor(instant / 1000) * 1000) / 60000);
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
};

// The readers, for the test that compares them; `temporal` is null where the browser has none.
export const zoneReaders = { intl: intlReader, temporal: temporalReader || null, date: dateReader };
const reader = temporalReader || intlReader;
const readerOf = (timeZone) => (timeZone === deviceZone() ? dateReader : reader);

// The UTC offset of a time zone at an instant (ms), in minutes, as the browser's zone data has it.
export function zoneOffset(timeZone, instant) {
  return readerOf(timeZone).offset(timeZone, instant);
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

// The clock of a time zone as the browser's zone data keeps it, and a clock of one fixed offset:
// its name, and its offset in minutes at an instant (ms).
export function zoneClock(timeZone) {
  return { name: timeZone, offset: (instant) => zoneOffset(timeZone, instant) };
}
export function fixedClock(offsetMinutes, name) {
  return { name, offset: () => offsetMinutes };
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

// The page: a moment in, its pillars, the open point blinking on its chart, the day's plan, and
// when a point is open; by the clock of a time zone, or by solar time at a longitude.

import { deviceZone, knownZone, loadCalculation, nowOn, zoneClock, zoneOffset } from './zentavo.js';

// The picture area the point positions are given in, as on the desktop charts.
const ChartWidth = 490;
const ChartHeight = 418;
const PointerLength = 50;
const BlinkInterval = 250;
// The ring around the open point, in CSS pixels whatever the chart's size, so that it reads at
// arm's length on a phone: its radius while the dot is red and while it is white, the width of its
// blue line and of the white outline on each side; and the clearance it leaves around every other
// dot of the chart, in the picture's pixels (a dot has a radius of 3 and a rim).
const RingRadius = { red: 15, white: 11 };
const RingWidth = 3;
const RingOutline = 1.5;
const DotClearance = 5.5;

const Pictures = {
  Ld: 'pictures/chart-left-back.jpg',
  Rd: 'pictures/chart-right-back.jpg',
  Lu: 'pictures/chart-left-palm.jpg',
  Ru: 'pictures/chart-right-palm.jpg',
};

// Choices kept on this device (and nowhere else) between visits.
const Remembered = {
  sex: 'zentavo.sex', mode: 'zentavo.mode', zone: 'zentavo.zone', longitude: 'zentavo.longitude', partner: 'zentavo.partner',
};
const ModeNames = { clock: 'clock time', mean: 'local mean solar time', true: 'true solar time' };

const $ = (id) => document.getElementById(id);
const form = $('moment');
const dateField = $('date');
const timeField = $('time');
const zoneField = $('zone');
const longitudeField = $('longitude');
const canvas = $('chart-canvas');
const findForm = $('find');
const partnerField = $('partner');

let calculation = null;
let planShown = null;  // { date, setting } of the plan on show, for its calendar file
// Whether the practitioner typed a date and time, or a first day for the search, of their own:
// until then the fields follow now on the chosen zone's clock.
let typedMoment = false;
let typedFrom = false;
let shown = null;  // { point, picture, dots } of the chart on show
let blinkRed = true;
let blinkTimer = 0;
const pictures = new Map();
const chartDots = new Map();  // the dots of each of the four charts, asked of the module once
let classical = null;  // the classical methods and the points each opens, asked of the module once
let zonesListed = false;  // whether the zone chooser holds every zone, or the one chosen alone
// Whether the whole page is made: until the first answer is on the screen, only the answer is, and
// what the rest of the page is to show waits here.
let complete = false;
let pendingRest = null;

function twoDigits(n) {
  return String(n).padStart(2, '0');
}

// Now on the clock of the zone chosen (the browser's own before the page knows any other).
function setNow() {
  const now = nowOn(knownZone(zoneField.value) ? zoneField.value : deviceZone());
  if (!typedMoment) {
    dateField.value = now.date;
    timeField.value = now.time;
  }
  if (!typedFrom) findForm.elements.from.value = now.date;
}

// The date and time fields as numbers, or the message each field shows.
function readMoment() {
  const messages = { date: '', time: '' };
  const date = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(dateField.value);
  const time = /^(\d{2}):(\d{2})/.exec(timeField.value);
  if (!date) messages.date = 'Enter a date.';
  if (!time) messages.time = 'Enter a time.';
  if (!date || !time) return { messages };
  return {
    messages,
    moment: { year: date[1], month: date[2], day: date[3], hour: time[1], minutes: time[2] },
  };
}

function showMessage(field, text) {
  $(`${field.id}-message`).textContent = text;
  if (text) field.setAttribute('aria-invalid', 'true');
  else field.removeAttribute('aria-invalid');
}

const TimeFields = new Set(['hour', 'minutes', 'time']);

function remember(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Storage may be off in this browser: the choice holds for this visit.
  }
}

function forget(key) {
  try {
    localStorage.removeItem(key);
  } catch {
    // Nothing was kept.
  }
}

function recall(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

const capitalised = (text) => `${text[0].toUpperCase()}${text.slice(1)}`;
const sentence = (text) => `${capitalised(text)}${text.endsWith('.') ? '' : '.'}`;

// The zone chooser: the zone chosen alone until the whole list is asked for (`every`), which the
// page does once the first answer is on the screen.
function fillZones(selected, every = zonesListed) {
  let zones = [];
  if (every) {
    zonesListed = true;
    try {
      zones = Intl.supportedValuesOf('timeZone');
    } catch {
      zones = [];
    }
  }
  if (!zones.includes(selected)) zones = [selected, ...zones];
  zoneField.replaceChildren(...zones.map((name) => new Option(name.replaceAll('_', ' '), name)));
  zoneField.value = selected;
}

// The principal cities' longitudes, loaded when an estimate is first wanted: in front of the first
// answer only when that answer follows the sun at an estimated longitude.
let principalCityLongitude = null;
let citiesLoading = null;
function loadCities() {
  citiesLoading ??= import('./zones.js').then((module) => {
    principalCityLongitude = module.principalCityLongitude;
  });
  return citiesLoading;
}

// The longitude of the zone's principal city, while the practitioner has given none of their own;
// for a zone without one (UTC, Etc/GMT+5, EST5EDT), the meridian of its standard time.
function showEstimate() {
  if (recall(Remembered.longitude) !== null) return;
  if (!principalCityLongitude) {
    // Shown, and the answer read again with it, once the table is in.
    loadCities().then(() => {
      showEstimate();
      update();
    }, () => {
      $('longitude-source').textContent = 'The principal cities could not be loaded: enter the longitude of your place.';
    });
    return;
  }
  const zone = zoneField.value;
  const seconds = principalCityLongitude[zone];
  if (seconds !== undefined) {
    const city = zone.split('/').pop().replaceAll('_', ' ');
    longitudeField.value = String(Number((seconds / 3600).toFixed(4)));
    $('longitude-source').textContent = `An estimate: the longitude of ${city}, the principal city of ${zone}. Enter your own for your place.`;
    return;
  }
  let standard;
  try {
    const year = new Date().getUTCFullYear();
    standard = Math.min(zoneOffset(zone, Date.UTC(year, 0, 1)), zoneOffset(zone, Date.UTC(year, 6, 1)));
  } catch {
    longitudeField.value = '';
    $('longitude-source').textContent = `No estimate for ${zone}: enter the longitude of your place.`;
    return;
  }
  longitudeField.value = String(standard / 4);
  const meridian = `UTC${standard < 0 ? '-' : '+'}${twoDigits(Math.floor(Math.abs(standard) / 60))}:${twoDigits(Math.abs(standard) % 60)}`;
  $('longitude-source').textContent = `An estimate: the meridian of ${meridian}, the standard time of ${zone}. Enter your own for your place.`;
}

// What the time settings say now: { mode, longitude, place, clock }, or null with a message beside
// the field that is wrong.
function readSetting() {
  const mode = form.elements.mode.value || 'clock';
  showMessage(zoneField, '');
  showMessage(longitudeField, '');
  if (!knownZone(zoneField.value)) {
    showMessage(zoneField, 'This browser does not know that time zone.');
    return null;
  }
  const clock = zoneClock(zoneField.value);
  if (mode === 'clock') return { mode, longitude: 0, place: '', clock };
  const read = calculation.longitude(longitudeField.value);
  if (read.refused) {
    showMessage(longitudeField, sentence(read.message));
    return null;
  }
  return { mode, longitude: read.degrees, place: read.text, clock };
}

function clearAnswer(why) {
  showLines(null);
  $('time-used').textContent = '';
  $('clock-note').textContent = '';
  $('next-point').textContent = '';
  showPoint(null, why);
}

// The plan of a day of the calculation, the stretch holding `currentMinute` (UTC) marked.
function updatePlan(date, setting, currentMinute) {
  const [year, month, day] = date.split('-');
  const plan = setting ? calculation.plan({ year, month, day }, setting.mode, setting.longitude, setting.clock, partnerField.checked) : null;
  planShown = plan && !plan.refused ? { date: { year, month, day }, setting } : null;
  $('plan-message').textContent = plan?.refused ? sentence(plan.message) : '';
  showPlan(plan, currentMinute, date, setting);
}

// The answer first: the pillars, the open point and the next one. The rest of the page (the
// classical methods, the day's plan and the search) follows it; while the page starts, only once
// the answer is on the screen.
function update() {
  if (!calculation) return;
  const rest = showAnswer();
  if (complete) showRest(rest);
  else pendingRest = rest;
}

// Shows the answer of the fields as they stand: what the rest of the page then shows.
function showAnswer() {
  const { messages, moment } = readMoment();
  showMessage(dateField, messages.date);
  showMessage(timeField, messages.time);
  const setting = readSetting();
  if (!setting || !moment) {
    clearAnswer('The point appears once the date, time and place are given.');
    return { methods: null, plan: [dateField.value, null, -1], setting };
  }
  const sex = form.elements.sex.value;
  const answer = calculation.momentAt(moment, sex || 'man', setting.mode, setting.longitude, setting.clock, partnerField.checked);
  if (answer.refused) {
    showMessage(TimeFields.has(answer.refused) ? timeField : dateField, sentence(answer.message));
    clearAnswer('The point appears once the date and time are in range.');
    // A time refused (one the clock skips) leaves the day's plan standing; a date out of range not.
    return { methods: null, plan: [dateField.value, TimeFields.has(answer.refused) ? setting : null, -1], setting };
  }
  showTimeUsed(answer, setting);
  showLines(answer);
  $('clock-note').textContent = answer.note ? sentence(answer.note) : '';
  const next = answer.next;
  $('next-point').textContent = next
    ? `Next: ${next.code} (${next.meridian}) opens at ${next.at} on the clock, in ${next.minutes} minute${next.minutes === 1 ? '' : 's'}${sex ? `: ${next.hand}, ${next.viewName}` : ''}.`
    : '';
  showPoint(sex ? answer : null, '');
  // The plan of the day the calculation is on: the clock's day, or the solar day.
  const day = (answer.solar ? answer.solar.moment : answer.clock.moment).slice(0, 10);
  return { methods: answer.methods, plan: [day, setting, answer.clock.utcMinute], setting };
}

function showRest({ methods, plan, setting }) {
  showMethods(methods);
  updatePlan(...plan);
  updateFind(setting);
}

function showTimeUsed(answer, setting) {
  const [clockDate, clockTime] = answer.clock.moment.split(' ');
  const clock = `${clockDate} ${clockTime} (${answer.clock.offset}, ${zoneField.value})`;
  $('time-used').textContent = answer.solar
    ? `${capitalised(ModeNames[setting.mode])} ${answer.solar.moment} at longitude ${answer.solar.longitude}; the clock shows ${clock}.`
    : `Clock time ${clock}.`;
}

// Pillar lines as list items, each as it stands, allowed to break only after the comma between
// its two meridians, so a narrow screen never splits a meridian's name.
function lineItems(lines) {
  return lines.map((line) => {
    const item = document.createElement('li');
    line.split(/(?<=,)/).forEach((part, i) => {
      if (i > 0) item.append(document.createElement('wbr'));
      const piece = document.createElement('span');
      piece.textContent = part;
      item.append(piece);
    });
    return item;
  });
}

function showLines(answer) {
  $('lines').replaceChildren(...lineItems(answer ? answer.lines : []));
}

function showPoint(point, why) {
  const chart = $('chart');
  $('point-hint').textContent = point ? '' : why || 'Choose Man or Woman to see the open point.';
  $('point-hint').hidden = Boolean(point);
  chart.hidden = !point;
  clearInterval(blinkTimer);
  shown = null;
  if (!point) return;
  $('hand-label').textContent = point.hand;
  $('point-label').textContent = point.pointLabel;
  $('meridian-label').textContent = point.meridianLabel;
  $('chart-caption').textContent = `${point.description}: ringed in blue, the yellow pointer coming from the ${point.pointerFromRight ? 'right' : 'left'}.`;
  canvas.setAttribute('aria-label', point.description);
  const which = point.side + point.view;
  canvas.dataset.chart = which;
  // The photograph comes once the page is made: until then the marks stand on an empty chart.
  const picture = complete ? loadPicture(Pictures[which]) : null;
  if (!chartDots.has(which)) chartDots.set(which, calculation.chartDots(point.side, point.view));
  const dots = chartDots.get(which).filter(({ x, y }) => x !== point.x || y !== point.y);
  shown = { point, picture, dots };
  blinkRed = true;
  draw();
  blinkTimer = setInterval(() => {
    blinkRed = !blinkRed;
    draw();
  }, BlinkInterval);
}

// The four classical methods of the moment: each its name, the open points' codes, their names
// and roles, and how they follow from the day and hour read.
function showMethods(methods) {
  $('methods-read').textContent = methods ? `Read: ${methods.read}.` : 'The classical methods answer once the date and time are given.';
  $('methods-list').replaceChildren(...(methods ? methods.answers : []).map((method) => {
    const item = document.createElement('article');
    item.className = 'method';
    item.setAttribute('aria-label', method.title);
    const heading = document.createElement('h3');
    heading.textContent = capitalised(method.title);
    const codes = document.createElement('p');
    codes.className = method.points.length ? 'codes' : 'codes closed';
    codes.textContent = method.points.length ? method.codes : 'Closed';
    const points = document.createElement('ul');
    points.append(...method.points.map(({ code, name, role }) => {
      const point = document.createElement('li');
      point.textContent = `${code} ${name}: ${role}`;
      return point;
    }));
    const reckoning = document.createElement('p');
    reckoning.className = 'reckoning';
    reckoning.textContent = sentence(method.how);
    item.append(heading, codes, ...(method.points.length ? [points] : []), reckoning);
    return item;
  }));
}

function loadPicture(path) {
  if (!pictures.has(path)) {
    const image = new Image();
    image.src = path;
    image.decode().then(draw, () => {});
    pictures.set(path, image);
  }
  return pictures.get(path);
}

// The chart at the size it is shown, sharp on any screen: the picture stretched over the picture
// area, the yellow pointer from the side the point needs, a ring around the point that pulses with
// it and leaves the other dots showing, and the dot, red and white in turn.
function draw() {
  if (!shown) return;
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const height = Math.max(1, Math.round(width * ChartHeight / ChartWidth));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const context = canvas.getContext('2d');
  const { point, picture, dots } = shown;
  if (picture?.complete && picture.naturalWidth > 0) context.drawImage(picture, 0, 0, width, height);
  else context.clearRect(0, 0, width, height);

  // A point is a pixel of the picture area: its marks centre on that pixel's centre.
  const scale = width / ChartWidth;
  const x = (point.x + 0.5) * scale;
  const y = (point.y + 0.5) * scale;
  const pointer = PointerLength * scale;
  context.lineCap = 'round';
  context.strokeStyle = '#ffff00';
  context.lineWidth = 3 * scale;
  context.beginPath();
  context.moveTo(point.pointerFromRight ? x + pointer : x - pointer, y);
  context.lineTo(x, y);
  context.stroke();
  drawRing(context, x, y, scale, ratio, dots);
  context.fillStyle = blinkRed ? '#ff0000' : '#ffffff';
  context.beginPath();
  context.arc(x, y, Math.max(2.5 * scale, 2 * ratio), 0, 2 * Math.PI);
  context.fill();
}

// A blue ring outlined in white, so that it reads on skin, on the red dots and on the dark lines
// of the picture; clipped around every other dot, which shows through it.
function drawRing(context, x, y, scale, ratio, dots) {
  const radius = (blinkRed ? RingRadius.red : RingRadius.white) * ratio;
  const clear = new Path2D();
  clear.rect(0, 0, context.canvas.width, context.canvas.height);
  for (const dot of dots) {
    const dx = (dot.x + 0.5) * scale;
    const dy = (dot.y + 0.5) * scale;
    clear.moveTo(dx + DotClearance * scale, dy);
    clear.arc(dx, dy, DotClearance * scale, 0, 2 * Math.PI);
  }
  context.save();
  context.clip(clear, 'evenodd');
  context.beginPath();
  context.arc(x, y, radius, 0, 2 * Math.PI);
  context.strokeStyle = '#ffffff';
  context.lineWidth = (RingWidth + 2 * RingOutline) * ratio;
  context.stroke();
  context.strokeStyle = '#0040ff';
  context.lineWidth = RingWidth * ratio;
  context.stroke();
  context.restore();
}

function placeText(place) {
  return `${place.code} ${place.side === 'L' ? 'left' : 'right'}, ${place.view === 'd' ? 'back' : 'palm'}`;
}

// "23:20–01:19 (ends next day)": a stretch's clock times (with the offset beside a time the clock
// shows twice), the day they fall on when it is not the plan's own, and whether the stretch reaches
// beyond the days searched.
function stretchTime(row, day) {
  const notes = [];
  if (day && row.firstDate > day) notes.push('next day');
  else if (day && row.firstDate < day) notes.push('day before');
  else if (row.lastDate > row.firstDate) notes.push('ends next day');
  if (row.before && row.after) notes.push('open before and after the days asked');
  else if (row.before) notes.push('opened before the days asked');
  else if (row.after) notes.push('closes after the days asked');
  return `${row.first}–${row.last}${notes.length ? ` (${notes.join('; ')})` : ''}`;
}

function stretchRows(table, rows, cellsOf, currentMinute) {
  table.tBodies[0].replaceChildren(...rows.map((stretch) => {
    const row = document.createElement('tr');
    row.setAttribute('role', 'row');
    if (currentMinute >= stretch.utcFirst && currentMinute < stretch.utcEnd) {
      row.className = 'current';
      row.setAttribute('aria-current', 'time');
    }
    for (const [tag, text, label] of cellsOf(stretch)) {
      const cell = document.createElement(tag);
      if (tag === 'th') {
        cell.scope = 'row';
        cell.setAttribute('role', 'rowheader');
      } else {
        cell.setAttribute('role', 'cell');
      }
      if (label) {
        cell.className = Methods.has(label) ? 'method' : 'place';
        cell.dataset.label = label;
      }
      cell.textContent = text;
      row.append(cell);
    }
    return row;
  }));
}

// The time the answers follow, for a heading: "By true solar time at longitude 13.4 E; times on the
// clock of Europe/Berlin (UTC+01:00)", the clock's offsets over the stretches shown.
function settingText(setting, offsets) {
  const zone = `${setting.clock.name} (${offsets})`;
  return setting.mode === 'clock'
    ? `By the clock of ${zone}`
    : `By ${ModeNames[setting.mode]} at longitude ${setting.place}; times on the clock of ${zone}`;
}

function showPlan(plan, currentMinute, day, setting) {
  const usable = plan && !plan.refused;
  $('plan-calendar').disabled = !usable;
  $('plan-print').disabled = !usable;
  if (!usable) {
    $('plan-print-heading').replaceChildren();
    $('plan-caption').textContent = '';
    $('plan').tBodies[0].replaceChildren();
    return;
  }
  const by = setting.mode === 'clock' ? ` — times on the clock (${plan.offsets})`
    : ` — the day by ${ModeNames[setting.mode]}; times on the clock (${plan.offsets})`;
  $('plan-caption').textContent = `${day}: ${plan.lines.join(' · ')}${by}`;
  printHeading($('plan-print-heading'), `Zentavo: the plan of ${day}`, settingText(setting, plan.offsets), plan.lines);
  stretchRows($('plan'), plan.rows, (stretch) => [
    ['th', stretchTime(stretch, day)],
    ['td', stretch.hour],
    ['td', stretch.meridian],
    ['td', placeText(stretch.man), 'Man'],
    ['td', placeText(stretch.woman), 'Woman'],
    ...methodCells(stretch.methods),
  ], currentMinute);
}

// The four methods' codes in a stretch, each a cell labelled with its method on a narrow screen.
const Methods = new Set(['Na Jia', 'Na Zi', 'Ling Gui', 'Fei Teng']);
function methodCells(methods) {
  return [['Na Jia', methods.naJia], ['Na Zi', methods.naZi], ['Ling Gui', methods.lingGui], ['Fei Teng', methods.feiTeng]]
    .map(([label, codes]) => ['td', codes, label]);
}

// The heading a printed plan or list carries instead of the page around it: what it is, the
// date, the time followed and the place, and the pillars.
function printHeading(element, title, setting, lines) {
  const heading = document.createElement('h2');
  heading.textContent = title;
  const followed = document.createElement('p');
  followed.textContent = `${setting}.`;
  const pillars = document.createElement('ol');
  pillars.className = 'lines';
  pillars.append(...lineItems(lines));
  element.replaceChildren(heading, followed, ...(lines.length ? [pillars] : []));
}

// When is it open: the chosen point or meridian over the chosen days, on the page's clock.
function updateFind(setting = readSetting()) {
  const message = $('find-message');
  const fields = findForm.elements;
  const from = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(fields.from.value);
  let found = null;
  if (!setting) {
    message.textContent = 'Give the time zone and the longitude above.';
  } else if (!from) {
    message.textContent = 'Enter the first day.';
  } else {
    const date = { year: from[1], month: from[2], day: from[3] };
    found = calculation.find(fields.point.value, date, fields.days.value.trim() || '0', setting.mode, setting.longitude,
      setting.clock, Number(fields.method.value), partnerField.checked);
    message.textContent = found.refused ? sentence(found.message) : '';
    if (found.refused) found = null;
  }
  for (const field of [fields.from, fields.days]) {
    if (message.textContent) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
  }
  $('found-calendar').disabled = !found || found.rows.length === 0;
  $('found-print').disabled = !found;
  const byMethod = Number(fields.method.value) !== 0;
  foundHeadings(byMethod);
  if (!found) {
    $('found-print-heading').replaceChildren();
    $('found-caption').textContent = '';
    $('found').tBodies[0].replaceChildren();
    return;
  }
  const count = found.rows.length;
  const what = byMethod ? found.title : found.name;
  const stretches = byMethod ? `double-hour${count === 1 ? '' : 's'}` : `stretch${count === 1 ? '' : 'es'}`;
  $('found-caption').textContent = count === 0
    ? `${what}: not open in these days.`
    : `${what}: ${count} ${stretches} by ${ModeNames[setting.mode]}; times on the clock (${setting.clock.name}, ${found.offsets}).`;
  const days = Number(fields.days.value);
  printHeading($('found-print-heading'), `Zentavo: when ${byMethod ? found.title : `${found.name} is open`}, ${days} day${days === 1 ? '' : 's'} from ${fields.from.value}`,
    settingText(setting, found.offsets), []);
  stretchRows($('found'), found.rows, (stretch) => (byMethod ? [
    ['th', stretch.firstDate],
    ['td', stretchTime(stretch)],
    ['td', stretch.methods.day, 'Day'],
    ['td', stretch.methods.hour, 'Hour'],
    ['td', [stretch.methods.naJia, stretch.methods.naZi, stretch.methods.lingGui, stretch.methods.feiTeng][Number(fields.method.value) - 1], 'Points'],
  ] : [
    ['th', stretch.firstDate],
    ['td', stretchTime(stretch)],
    ['td', stretch.hour],
    ['td', stretch.meridian],
    ['td', placeText(stretch.man), 'Man'],
    ['td', placeText(stretch.woman), 'Woman'],
  ]), -1);
}

// The search table's columns: the open point's (hour, meridian, man, woman) or a classical method's
// (the day and hour it read, the points it opens).
function foundHeadings(byMethod) {
  const names = byMethod ? ['Date', 'Time', 'Day', 'Hour', 'Points'] : ['Date', 'Time', 'Hour', 'Meridian', 'Man', 'Woman'];
  const row = $('found').tHead.rows[0];
  if (row.cells.length === names.length && row.cells[2].textContent === names[2]) return;
  row.replaceChildren(...names.map((name) => {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.setAttribute('role', 'columnheader');
    cell.textContent = name;
    return cell;
  }));
}

function fillPoints() {
  const method = Number(findForm.elements.method.value);
  document.querySelector('label[for="find-point"]').textContent = method === 0 ? 'Point or meridian' : 'Point';
  const select = findForm.elements.point;
  const previous = select.value;
  const group = (label, options) => {
    const element = document.createElement('optgroup');
    element.label = label;
    element.append(...options);
    return element;
  };
  if (method === 0) {
    const { meridians, points } = calculation.points();
    select.replaceChildren(
      group('Meridians', meridians.map(({ letter, name }) => new Option(`${name} (${letter})`, letter))),
      group('Points', points.map(({ code, meridian }) => new Option(`${code} (${meridian})`, code))));
    select.value = 'F1';
  } else {
    const { points } = classical.methods[method - 1];
    select.replaceChildren(...points.map(({ code, name }) => new Option(`${code} ${name}`, code)));
    select.value = points[0].code;
  }
  // The point chosen stays when the new list has it.
  if ([...select.options].some((option) => option.value === previous)) select.value = previous;
}

// The methods a search can follow: the open point of the chart, or a classical method.
function fillMethods() {
  classical = calculation.classical();
  findForm.elements.method.replaceChildren(new Option('Open point (the chart)', '0'),
    ...classical.methods.map(({ number, title }) => new Option(capitalised(title), String(number))));
  const paragraph = (text) => {
    const element = document.createElement('p');
    element.textContent = text;
    return element;
  };
  $('methods-guide-text').replaceChildren(...classical.guide.map(paragraph));
}

// The stretches of the plan or the search as a file for the practitioner's own calendar: computed
// again with the plan's or the search's own day, time kept and clock, in the call that writes it.
function offerCalendar(kind) {
  let made;
  if (kind === 'plan') {
    if (!planShown) return;
    const { date, setting } = planShown;
    made = calculation.planCalendar(date, setting.mode, setting.longitude, setting.clock, Date.now(), partnerField.checked);
  } else {
    const setting = readSetting();
    const fields = findForm.elements;
    const from = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(fields.from.value);
    if (!setting || !from) return;
    made = calculation.findCalendar(fields.point.value, { year: from[1], month: from[2], day: from[3] },
      fields.days.value.trim() || '0', setting.mode, setting.longitude, setting.clock, Date.now(), Number(fields.method.value),
      partnerField.checked);
  }
  if (made.refused) return;
  const { text } = made;
  const method = Number(findForm.elements.method.value);
  const by = method === 0 ? '' : `${classical.methods[method - 1].key.replace(' ', '-')}-`;
  const name = kind === 'plan' ? `zentavo-plan-${dateField.value}.ics` : `zentavo-${by}${findForm.elements.point.value}-${findForm.elements.from.value}.ics`;
  const url = URL.createObjectURL(new Blob([text], { type: 'text/calendar' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

function locate() {
  const source = $('longitude-source');
  if (!('geolocation' in navigator)) {
    source.textContent = 'This browser cannot tell its location: enter the longitude.';
    return;
  }
  source.textContent = 'Asking the browser for this device\'s location…';
  navigator.geolocation.getCurrentPosition((position) => {
    longitudeField.value = String(Number(position.coords.longitude.toFixed(4)));
    remember(Remembered.longitude, longitudeField.value);
    source.textContent = 'From this device\'s location; kept on this device only.';
    update();
  }, (error) => {
    source.textContent = `The location is not available (${error.message || 'refused'}): enter the longitude.`;
  }, { maximumAge: 600000, timeout: 20000 });
}

function restoreChoices() {
  const sex = recall(Remembered.sex);
  if (sex === 'man' || sex === 'woman') form.elements.sex.value = sex;
  const mode = recall(Remembered.mode);
  if (mode && ModeNames[mode]) form.elements.mode.value = mode;
  partnerField.checked = recall(Remembered.partner) === 'partner';
  const zone = recall(Remembered.zone);
  fillZones(zone && knownZone(zone) ? zone : deviceZone());
  // Only a longitude the calculation reads was ever kept; anything else left by an older page goes.
  const longitude = recall(Remembered.longitude);
  if (longitude !== null && calculation.longitude(longitude).refused) forget(Remembered.longitude);
  if (recall(Remembered.longitude) !== null) {
    longitudeField.value = longitude;
    $('longitude-source').textContent = 'Your longitude, kept on this device only.';
  } else if (principalCityLongitude) {
    // Loaded for a first answer by the sun; otherwise the estimate comes after the answer.
    showEstimate();
  }
}

// "Forget my choices": nothing kept on the device any more, and the page as on a first visit.
function forgetChoices() {
  for (const key of Object.values(Remembered)) forget(key);
  for (const choice of form.elements.sex) choice.checked = false;
  partnerField.checked = false;
  form.elements.mode.value = 'clock';
  fillZones(deviceZone());
  showEstimate();
  setNow();
  update();
  $('forget-message').textContent = 'Forgotten: the patient, the time kept, the zone, the longitude and the stem method\'s choice are no longer kept on this device.';
}

// The guide to the codes, written by the calculation from its own tables.
function fillReadingGuide() {
  const guide = calculation.readingGuide();
  const paragraph = (text) => {
    const element = document.createElement('p');
    element.textContent = text;
    return element;
  };
  const list = document.createElement('dl');
  list.className = 'letters';
  for (const { letter, meridian } of guide.meanings) {
    const term = document.createElement('dt');
    term.textContent = letter;
    const meaning = document.createElement('dd');
    meaning.textContent = meridian;
    const pair = document.createElement('div');
    pair.append(term, meaning);
    list.append(pair);
  }
  $('reading-guide-text').replaceChildren(paragraph(guide.letters), list, ...guide.paragraphs.map(paragraph));
}

// Printing the plan or the list alone: the other section stays off the paper.
function printSection(name) {
  document.body.dataset.print = name;
  window.print();
}

// The longitude typed: kept when the calculation reads it; an emptied field goes back to the zone's
// estimate; one it cannot read is shown refused and not kept.
function keepLongitude() {
  if (longitudeField.value.trim() === '') {
    forget(Remembered.longitude);
    showEstimate();
    return;
  }
  if (calculation.longitude(longitudeField.value).refused) return;
  remember(Remembered.longitude, longitudeField.value);
  $('longitude-source').textContent = 'Your longitude, kept on this device only.';
}

async function start() {
  setNow();
  form.addEventListener('input', (event) => {
    if (event.target === dateField || event.target === timeField) typedMoment = true;
    update();
  });
  form.addEventListener('change', (event) => {
    if (event.target.name === 'mode') remember(Remembered.mode, event.target.value);
    if (event.target.name === 'sex') remember(Remembered.sex, event.target.value);
    $('forget-message').textContent = '';
    if (event.target === zoneField) {
      remember(Remembered.zone, zoneField.value);
      showEstimate();
      setNow();
    }
    if (event.target === longitudeField) keepLongitude();
    update();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  findForm.addEventListener('input', (event) => {
    if (event.target === findForm.elements.from) typedFrom = true;
    if (!complete) return;  // the search is made with the rest of the page, from the fields as they are then
    if (event.target === findForm.elements.method) fillPoints();
    updateFind();
  });
  partnerField.addEventListener('change', () => {
    if (partnerField.checked) remember(Remembered.partner, 'partner');
    else forget(Remembered.partner);
    $('forget-message').textContent = '';
    update();
  });
  findForm.addEventListener('submit', (event) => event.preventDefault());
  $('locate').addEventListener('click', locate);
  $('plan-calendar').addEventListener('click', () => offerCalendar('plan'));
  $('found-calendar').addEventListener('click', () => offerCalendar('found'));
  $('forget').addEventListener('click', forgetChoices);
  $('plan-print').addEventListener('click', () => printSection('plan'));
  $('found-print').addEventListener('click', () => printSection('found'));
  window.addEventListener('afterprint', () => delete document.body.dataset.print);
  new ResizeObserver(draw).observe(canvas);
  // The module compiled since the page's head was read (see start.js), or now if that did not run;
  // where that could not be, loaded here, from its bytes if need be.
  self.zentavoCompiling ??= Promise.resolve()
    .then(() => WebAssembly.compileStreaming(fetch('zentavo.wasm')))
    .then((module) => ({ module }), (error) => ({ error }));
  const loading = self.zentavoCompiling.then(({ module }) => loadCalculation(module ?? fetch('zentavo.wasm')));
  // The first answer wants the module and, by the sun at no longitude of one's own, the estimate.
  const bySun = (recall(Remembered.mode) ?? 'clock') !== 'clock' && recall(Remembered.longitude) === null;
  try {
    [calculation] = await Promise.all([loading, bySun ? loadCities() : null]);
  } catch (error) {
    $('point-hint').textContent = `The calculation could not be loaded: ${error.message}`;
    return;
  }
  restoreChoices();
  setNow();
  update();
  performance.mark('zentavo-answer');

  // The rest of the page once the answer is on the screen, a piece at a time so that the page
  // answers a touch between them.
  await painted();
  fillMethods();
  fillPoints();
  fillReadingGuide();
  complete = true;
  if (pendingRest) showRest(pendingRest);
  pendingRest = null;
  // Drawn from here on: until now they held nothing, and the first frame did without them.
  for (const id of ['methods-section', 'plan-section', 'find-section']) $(id).hidden = false;
  if (shown) {
    shown.picture = loadPicture(Pictures[canvas.dataset.chart]);
    draw();
  }
  await nextTask();
  pickDates();
  await nextTask();
  fillZones(zoneField.value, true);
  showEstimate();
  document.documentElement.dataset.ready = 'true';
  performance.mark('zentavo-ready');
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

// The date and time fields come as text fields holding ISO dates and times, which the answer reads
// at once; they become the browser's own date and time pickers after it, since the first such
// picker costs a phone as long as a whole blank page (it loads the locale's date formats). A field
// being typed in changes when it is left.
function pickDates() {
  for (const field of document.querySelectorAll('input[data-type]')) {
    const change = () => {
      field.type = field.dataset.type;
      delete field.dataset.type;
    };
    if (document.activeElement === field) field.addEventListener('blur', change, { once: true });
    else change();
  }
}

// Resolves once what the page holds now is on the screen: after the next frame is drawn (or a
// moment later in a tab not shown, which draws no frames).
function painted() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    setTimeout(resolve, 500);
  });
}

function nextTask() {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

start();

// When is it open: the stretches in which a point or a meridian is open (or the double-hours in which
// a classical method opens a point) over up to 366 days, in the times the clock shows; as a
// calendar file and on paper.

import { $, capitalised, page, readDate, sentence } from './page.js';
import { partnerField, readSetting } from './place.js';
import { offerFile, placeText, printHeading, printSection, stretchRows, stretchTime } from './tables.js';
import { namesLanguage, say, sayCount } from './words.js';

const findForm = $('find');
const fields = findForm.elements;
const message = $('find-message');
// Whether the practitioner typed a first day of their own: until then it follows today.
let typedFrom = false;

// The classical methods and the points each can open, asked of the module once.
let classical = null;
export function classicalMethods() {
  classical ??= page.calculation.classical();
  return classical;
}
// In another language the methods are asked for again, in it.
export function forgetClassical() {
  classical = null;
}

// The first day follows today on the chosen clock until one is typed: true when it moved.
export function followToday(date) {
  if (typedFrom || fields.from.value === date) return false;
  fields.from.value = date;
  return true;
}

// When is it open: the chosen point or meridian over the chosen days, on the page's clock.
export function updateFind(setting = readSetting()) {
  const method = Number(fields.method.value);
  const from = readDate(fields.from.value);
  let found = null;
  if (!setting) {
    message.textContent = say('PageFindNeedsSetting');
  } else if (!from) {
    message.textContent = say('PageEnterFirstDay');
  } else if (fields.days.value.trim() === '') {
    // Nothing typed, or nothing the field reads as a number: no value to quote.
    message.textContent = say('PageEnterDays', fields.days.min, fields.days.max);
  } else {
    found = page.calculation.find(fields.point.value, from, fields.days.value.trim(), setting.mode, setting.longitude,
      setting.clock, method, partnerField.checked, setting.estimated);
    message.textContent = found.refused ? sentence(found.message) : '';
    if (found.refused) found = null;
  }
  for (const field of [fields.from, fields.days]) {
    if (message.textContent) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
  }
  $('found-calendar').disabled = !found || found.rows.length === 0;
  $('found-print').disabled = !found;
  const byMethod = method !== 0;
  foundHeadings(byMethod, fields.point.value);
  if (!found) {
    $('found-print-heading').replaceChildren();
    $('found-caption').textContent = '';
    $('found').tBodies[0].replaceChildren();
    return;
  }
  // The heading every front end gives the search, then how many it found.
  const count = found.rows.length;
  const stretches = count === 0 ? say('NotOpenInTheseDays')
    : byMethod ? sayCount('PageFoundDoubleHours', count, count) : sayCount('PageFoundStretches', count, count);
  $('found-caption').textContent = say('Sentence', say('PageHeadingWith', found.heading, stretches));
  const days = Number(fields.days.value);
  printHeading($('found-print-heading'), byMethod ? sayCount('PagePrintMethod', days, found.title, days, fields.from.value)
    : sayCount('PagePrintFind', days, found.name, days, fields.from.value), found.heading, []);
  stretchRows($('found'), found.rows, (stretch) => (byMethod ? [
    ['th', stretch.firstDate],
    ['td', stretchTime(stretch)],
    ['td', stretch.methods.day, capitalised(say('ColumnDay'))],
    ['td', stretch.methods.hour, capitalised(say('ColumnHour'))],
    ['td', [stretch.methods.naJia, stretch.methods.naZi, stretch.methods.lingGui, stretch.methods.feiTeng][method - 1], capitalised(say('ColumnPoints'))],
    ['td', stretch.role, say('ColumnRoleOf', found.name)],
  ] : [
    ['th', stretch.firstDate],
    ['td', stretchTime(stretch)],
    ['td', stretch.hour],
    ['td', stretch.meridian],
    ['td', placeText(stretch.man), capitalised(say('ColumnMan'))],
    ['td', placeText(stretch.woman), capitalised(say('ColumnWoman'))],
  ]));
}

// The search table's columns: the open point's (hour, meridian, man, woman) or a classical method's
// (the day and hour it read, the points it opens, and what the point searched for is among them).
function foundHeadings(byMethod, code) {
  const names = byMethod
    ? [...[say('ColumnDate'), say('ColumnTime'), say('ColumnDay'), say('ColumnHour'), say('ColumnPoints')].map(capitalised), say('ColumnRoleOf', code)]
    : [say('ColumnDate'), say('ColumnTime'), say('ColumnHour'), say('ColumnMeridian'), say('ColumnMan'), say('ColumnWoman')].map(capitalised);
  const row = $('found').tHead.rows[0];
  if (row.cells.length === names.length && [...row.cells].every((cell, i) => cell.textContent === names[i])) return;
  row.replaceChildren(...names.map((name) => {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.setAttribute('role', 'columnheader');
    cell.textContent = name;
    return cell;
  }));
}

// The points (and meridians) the chosen method can be searched for.
export function fillPoints() {
  const method = Number(fields.method.value);
  document.querySelector('label[for="find-point"]').textContent = method === 0 ? say('PageFindPointOrMeridian') : say('PageFindPoint');
  const select = fields.point;
  const previous = select.value;
  const group = (label, options) => {
    const element = document.createElement('optgroup');
    element.label = label;
    element.append(...options);
    return element;
  };
  if (method === 0) {
    const { meridians, points } = page.calculation.points();
    select.replaceChildren(
      group(say('PageFindMeridians'), meridians.map(({ letter, name }) => new Option(say('PageMeridianWithLetter', name, letter), letter))),
      group(capitalised(say('ColumnPoints')), points.map(({ code, meridian }) => new Option(say('PointOfMeridian', code, meridian), code))));
    select.value = 'F1';
  } else {
    const { points } = classicalMethods().methods[method - 1];
    select.replaceChildren(...points.map(({ code, name }) => {
      const option = new Option(say('PointCodeAndName', code, name), code);
      if (namesLanguage()) option.lang = namesLanguage();
      return option;
    }));
    select.value = points[0].code;
  }
  // The point chosen stays when the new list has it.
  if ([...select.options].some((option) => option.value === previous)) select.value = previous;
}

// The methods a search can follow: the open point of the chart, or a classical method.
export function fillMethods() {
  const chosen = fields.method.value;
  fields.method.replaceChildren(new Option(say('PageFindByChart'), '0'),
    ...classicalMethods().methods.map(({ number, title }) => new Option(capitalised(title), String(number))));
  fields.method.value = chosen;
}

// The stretches of the search as a file for the practitioner's own calendar, computed again in the
// call that writes it.
function offerCalendar() {
  const setting = readSetting();
  const from = readDate(fields.from.value);
  if (!setting || !from) return;
  const method = Number(fields.method.value);
  const made = page.calculation.findCalendar(fields.point.value, from, fields.days.value.trim() || '0', setting.mode,
    setting.longitude, setting.clock, Date.now(), method, partnerField.checked);
  if (!made.refused) offerFile(made.text, made.name);
}

findForm.addEventListener('input', (event) => {
  if (event.target === fields.from) typedFrom = true;
  if (event.target === fields.method) fillPoints();
  updateFind();
});
findForm.addEventListener('submit', (event) => event.preventDefault());
$('found-calendar').addEventListener('click', offerCalendar);
$('found-print').addEventListener('click', () => printSection('found'));

// The day's plan: the thirteen stretches of the day the answer is on (the clock's day, or the solar
// day), in the times the clock shows, with the point for a man and for a woman and the classical
// methods' points; the stretch of the moment marked; as a calendar file and on paper; and as a wheel.

import { $, capitalised, joined, page, sentence } from './page.js';
import { partnerField } from './place.js';
import { markCurrent, methodCells, offerFile, placeText, printHeading, printSection, stretchRows, stretchTime } from './tables.js';
import { updateWheel } from './wheel.js';
import { language, say } from './words.js';

const table = $('plan');
let shownKey = null;
let planShown = null;  // { date, setting } of the plan on show, for its calendar file

// The plan of a day of the calculation ('YYYY-MM-DD'), the stretch holding `currentMinute` (UTC)
// marked. Made again only when the day or the setting changes; a minute later only the mark moves.
export function updatePlan(day, setting, currentMinute) {
  const key = JSON.stringify([day, setting && [setting.mode, setting.longitude, setting.place, setting.estimated, setting.clock.name],
    partnerField.checked, language]);
  const [year, month, date] = day.split('-');
  if (key === shownKey) {
    markCurrent(table, currentMinute);
    if (planShown) updateWheel(planShown.date, setting, currentMinute);
    return;
  }
  shownKey = key;
  const plan = setting
    ? page.calculation.plan({ year, month, day: date }, setting.mode, setting.longitude, setting.clock, partnerField.checked, setting.estimated)
    : null;
  planShown = plan && !plan.refused ? { date: { year, month, day: date }, setting } : null;
  $('plan-message').textContent = plan?.refused ? sentence(plan.message) : '';
  const usable = plan && !plan.refused;
  $('plan-calendar').disabled = !usable;
  $('plan-print').disabled = !usable;
  updateWheel({ year, month, day: date }, usable ? setting : null, currentMinute);
  if (!usable) {
    $('plan-print-heading').replaceChildren();
    $('plan-caption').textContent = '';
    table.tBodies[0].replaceChildren();
    return;
  }
  // The heading every front end gives the plan, then the day's pillars.
  $('plan-caption').textContent = say('PageHeadingWith', plan.heading, joined(plan.lines, (lines, line) => say('PageLinesJoin', lines, line)));
  printHeading($('plan-print-heading'), say('PagePrintPlan', day), plan.heading, plan.lines);
  stretchRows(table, plan.rows, (stretch) => [
    ['th', stretchTime(stretch, day)],
    ['td', stretch.hour],
    ['td', stretch.meridian],
    ['td', placeText(stretch.man), capitalised(say('ColumnMan'))],
    ['td', placeText(stretch.woman), capitalised(say('ColumnWoman'))],
    ...methodCells(stretch.methods),
  ]);
  markCurrent(table, currentMinute);
}

// The rows shown a few at a time, each few laid out in a frame of its own (`next` resolves after
// one): a phone's first look at the plan's thirteen cards, which all at once cost it a long frame.
export async function revealInPieces(next, size = 4) {
  const rows = [...table.tBodies[0].rows];
  for (const row of rows.slice(size)) row.hidden = true;
  for (let at = size; at < rows.length; at += size) {
    await next();
    for (const row of rows.slice(at, at + size)) row.hidden = false;
  }
}

// The plan's stretches as a file for the practitioner's own calendar: computed again with the plan's
// own day, time kept and clock, in the call that writes it.
function offerCalendar() {
  if (!planShown) return;
  const { date, setting } = planShown;
  const made = page.calculation.planCalendar(date, setting.mode, setting.longitude, setting.clock, Date.now(), partnerField.checked);
  if (!made.refused) offerFile(made.text, made.name);
}

$('plan-calendar').addEventListener('click', offerCalendar);
$('plan-print').addEventListener('click', () => printSection('plan'));
$('wheel-print').addEventListener('click', () => printSection('wheel'));

// What the day's plan and the search's list share: their rows of stretches, the heading each
// carries on paper, and the calendar file and the printout made from them.

import { lineItems } from './answer.js';
import { capitalised, joined } from './page.js';
import { say } from './words.js';

// "F1 right, back": a row's point, the hand and its side.
export function placeText(place) {
  const back = place.view === 'd';
  if (place.side === 'L') return back ? say('PageRowLeftBack', place.code) : say('PageRowLeftPalm', place.code);
  return back ? say('PageRowRightBack', place.code) : say('PageRowRightPalm', place.code);
}

// "23:20–01:19 (ends next day)": a stretch's clock times (with the offset beside a time the clock
// shows twice), the day they fall on when it is not the plan's own, and the marks the calculation
// gives it: whether it reaches beyond the days searched, or is cut by the tables' edge.
export function stretchTime(row, day) {
  const notes = [];
  if (day && row.firstDate > day) notes.push(say('NoteNextDay'));
  else if (day && row.firstDate < day) notes.push(say('NoteDayBefore'));
  else if (row.lastDate > row.firstDate) notes.push(say('NoteEndsNextDay'));
  if (row.marks) notes.push(row.marks);
  const span = say('WrittenSpan', row.first, row.last);
  return notes.length ? say('SpanWithNotes', span, joined(notes, (first, next) => say('ClauseJoin', first, next))) : span;
}

// The four methods' codes in a stretch, each a cell labelled with its method on a narrow screen.
export function methodCells(methods) {
  return [[say('PageCellNaJia'), methods.naJia], [say('PageCellNaZi'), methods.naZi], [say('PageCellLingGui'), methods.lingGui],
    [say('PageCellFeiTeng'), methods.feiTeng]].map(([label, codes]) => ['td', codes, label, 'method']);
}

// Rows of a table, each from `cellsOf(stretch)`: [tag, text, label, kind] per cell, a labelled cell
// a point's place unless its kind is 'method'.
export function stretchRows(table, rows, cellsOf) {
  table.tBodies[0].replaceChildren(...rows.map((stretch) => {
    const row = document.createElement('tr');
    row.setAttribute('role', 'row');
    row.dataset.utcFirst = stretch.utcFirst;
    row.dataset.utcEnd = stretch.utcEnd;
    for (const [tag, text, label, kind = 'place'] of cellsOf(stretch)) {
      const cell = document.createElement(tag);
      if (tag === 'th') {
        cell.scope = 'row';
        cell.setAttribute('role', 'rowheader');
      } else {
        cell.setAttribute('role', 'cell');
      }
      if (label) {
        cell.className = kind;
        cell.dataset.label = label;
      }
      cell.textContent = text;
      row.append(cell);
    }
    return row;
  }));
}

// Marks the row of the stretch holding a UTC minute as the current one.
export function markCurrent(table, currentMinute) {
  for (const row of table.tBodies[0].rows) {
    const current = currentMinute >= Number(row.dataset.utcFirst) && currentMinute < Number(row.dataset.utcEnd);
    if (current === row.classList.contains('current')) continue;
    row.classList.toggle('current', current);
    if (current) row.setAttribute('aria-current', 'time');
    else row.removeAttribute('aria-current');
  }
}

// Brings the row of the stretch beginning at a UTC minute into view and gives it the focus, shown
// though it waits among the rows still to be laid out.
export function showRow(table, utcFirst) {
  const row = [...table.tBodies[0].rows].find((candidate) => candidate.dataset.utcFirst === String(utcFirst));
  if (!row) return;
  row.hidden = false;
  row.tabIndex = -1;
  row.scrollIntoView({ block: 'center' });
  row.focus({ preventScroll: true });
}

// The heading a printed plan or list carries instead of the page around it: what it is, the
// calculation's own heading (the date, the time followed, the place and the clock), and the pillars.
export function printHeading(element, title, said, lines) {
  const heading = document.createElement('h2');
  heading.textContent = title;
  const followed = document.createElement('p');
  followed.textContent = say('Sentence', capitalised(said));
  const pillars = document.createElement('ol');
  pillars.className = 'lines';
  pillars.append(...lineItems(lines));
  element.replaceChildren(heading, followed, ...(lines.length ? [pillars] : []));
}

// Printing the plan or the list alone: the other section stays off the paper.
export function printSection(name) {
  document.body.dataset.print = name;
  window.print();
}
window.addEventListener('afterprint', () => delete document.body.dataset.print);

// A calendar file handed to the browser as a download.
export function offerFile(text, name) {
  const url = URL.createObjectURL(new Blob([text], { type: 'text/calendar' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

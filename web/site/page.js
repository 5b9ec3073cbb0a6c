// What the page's parts share: its elements by id, the choices kept on the device, the state of the
// page as a whole, and a few ways of writing.

import { say } from './words.js';

export const $ = (id) => document.getElementById(id);

// Choices kept on this device (and nowhere else) between visits; the keys stay as they are, so that
// no practitioner loses a setting when the page changes.
export const Remembered = {
  sex: 'zentavo.sex', mode: 'zentavo.mode', zone: 'zentavo.zone', longitude: 'zentavo.longitude', partner: 'zentavo.partner',
  // Read before the page is drawn, by start.js, which names it alike.
  language: 'zentavo.language',
};
// The ways of keeping time, each by its name.
const ModeNames = { clock: () => say('SettingClock'), mean: () => say('KeptByMeanSolar'), true: () => say('KeptByTrueSolar') };
export const isMode = (mode) => Object.hasOwn(ModeNames, mode);
export const modeName = (mode) => ModeNames[mode]();

export function remember(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Storage may be off in this browser: the choice holds for this visit.
  }
}

export function forget(key) {
  try {
    localStorage.removeItem(key);
  } catch {
    // Nothing was kept.
  }
}

export function recall(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// The page as a whole: the calculation once loaded, and whether everything beyond the first answer
// has been made yet.
export const page = { calculation: null, complete: false };

export const twoDigits = (n) => String(n).padStart(2, '0');
export const capitalised = (text) => `${text[0].toUpperCase()}${text.slice(1)}`;
// Items joined two by two by `join` (a message of two values, "{0}; {1}"): '' for none.
export const joined = (items, join) => (items.length ? items.reduce(join) : '');
export const sentence = (text) => (text.endsWith('.') ? capitalised(text) : say('Sentence', capitalised(text)));

export function paragraph(text) {
  const element = document.createElement('p');
  element.textContent = text;
  return element;
}

// "2026-07-15" (or "2026-7-5") as { year, month, day }, or null: a date as zentavo-cli reads one,
// the year in four digits.
export function readDate(text) {
  const date = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(text);
  return date ? { year: date[1], month: date[2], day: date[3] } : null;
}

// "14:30" (or "1430", "14.30", "14-30", as zentavo-cli reads a time; a picker's "14:30:00" too) as
// { hour, minutes }, or null.
export function readTime(text) {
  const time = /^(\d{2})(?:[:.-]?(\d{2})|:(\d{2}):\d{2}(?:\.\d{1,3})?)$/.exec(text);
  return time ? { hour: time[1], minutes: time[2] ?? time[3] } : null;
}

// Shows a field's message beside it, and marks the field for screen readers.
export function showMessage(field, text) {
  $(`${field.id}-message`).textContent = text;
  if (text) field.setAttribute('aria-invalid', 'true');
  else field.removeAttribute('aria-invalid');
}

// Resolves in a task of its own: work split by it lets the page answer a touch in between.
export function nextTask() {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

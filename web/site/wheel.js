// The day as a wheel, under the plan: the calculation's module draws it (an SVG document) from the
// plan on show, for the method chosen here, the patient's sex and a hand at the moment shown
// (following now, now); in the dark palette when the page is dark, black on white on paper. The
// script only places the document: the dial is laid out once, in the module. It is drawn when it
// comes near the screen (or is printed), in a task of its own: its few hundred shapes cost a
// phone a long frame, which the first look at the page never pays.
//
// On a narrow screen (where the plan's rows are cards) the module lays the wheel out for a phone:
// fewer, larger words, and each stretch a button that brings its card of the plan into view and
// focus. Paper always has the full wheel, drawn black on white as a copy of its own.

import { $, capitalised, page } from './page.js';
import { partnerField } from './place.js';
import { showRow } from './tables.js';

const section = $('wheel-section');
const frame = $('wheel');
const paper = $('wheel-paper');  // a black-on-white copy for paper while the screen is dark
const methodField = $('wheel-method');
const dark = matchMedia('(prefers-color-scheme: dark)');
const narrow = matchMedia('(max-width: 40rem)');  // as the plan's cards
let request = null;  // what the wheel is drawn from: { date, setting, hand }
let drawnKey = null;
let near = false;  // the wheel's section within a screen of the visible part of the page
let pending = null;

function fillMethods() {
  if (methodField.options.length) return;
  for (const { number, title } of page.calculation.classical().methods) methodField.add(new Option(capitalised(title), String(number)));
  methodField.value = '1';  // the stem method
}

// In another language: the methods' names in it, the one chosen kept, and the wheel drawn again.
export function speakAnew() {
  // Not filled yet: it will be, in the language then spoken.
  if (!methodField.options.length) return;
  const chosen = methodField.value;
  methodField.replaceChildren();
  fillMethods();
  if (chosen) methodField.value = chosen;
  drawnKey = null;
  if (request) drawSoon();
}

function sexChosen() {
  return document.querySelector('input[name="sex"]:checked')?.value ?? '';
}

function place(holder, svg) {
  const picture = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
  holder.replaceChildren(document.importNode(picture, true));
}

function draw() {
  if (!request) {
    drawnKey = null;
    frame.replaceChildren();
    paper.replaceChildren();
    delete section.dataset.paper;
    return;
  }
  const { date, setting, hand } = request;
  const options = {
    partner: partnerField.checked, estimated: setting.estimated, method: Number(methodField.value) || 1,
    sex: sexChosen(), hand: hand >= 0 ? hand : null, dark: dark.matches, layout: narrow.matches ? 'phone' : 'full',
  };
  const key = JSON.stringify([date, setting.mode, setting.longitude, setting.clock.name, options]);
  if (key === drawnKey) return;
  const calculation = page.calculation;
  // Paper's own copy, black on white and full, where the screen's differs: both from one call.
  const ownPaper = options.dark || options.layout !== 'full';
  const made = calculation.wheel(date, setting.mode, setting.longitude, setting.clock, { ...options, paper: ownPaper });
  if (made.refused) {
    request = null;
    draw();
    return;
  }
  place(frame, made.svg);
  frame.dataset.layout = options.layout;
  if (ownPaper) {
    place(paper, made.paper);
    section.dataset.paper = 'own';
  } else {
    paper.replaceChildren();
    delete section.dataset.paper;
  }
  drawnKey = key;
}

// Drawn in a task of its own once near the screen; at once when `now`.
function drawSoon() {
  if (!near || pending !== null) return;
  pending = setTimeout(() => {
    pending = null;
    draw();
  }, 0);
}

// The wheel of the plan of `date` ({ year, month, day }) in `setting`, its hand at the UTC minute
// `hand` (none when negative); no wheel when there is no plan (`setting` null).
export function updateWheel(date, setting, hand) {
  request = setting ? { date, setting, hand } : null;
  $('wheel-print').disabled = !request;
  if (!request) draw();
  else drawSoon();
}

new IntersectionObserver((entries) => {
  near = entries.some((entry) => entry.isIntersecting);
  if (near) {
    fillMethods();
    drawSoon();
  }
}, { rootMargin: '100% 0px' }).observe(section);
methodField.addEventListener('change', draw);
dark.addEventListener('change', drawSoon);
narrow.addEventListener('change', drawSoon);
// A stretch pressed, by a tap, a click or the keyboard, opens its card of the plan.
function openStretch(event) {
  const stretch = event.target.closest?.('g.stretch[role="button"]');
  if (!stretch) return;
  event.preventDefault();
  showRow($('plan'), stretch.dataset.utcFirst);
}
frame.addEventListener('click', openStretch);
frame.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' || event.key === ' ') openStretch(event);
});
// Whatever prints the page (its button or the browser's own command) finds the wheel drawn.
window.addEventListener('beforeprint', () => {
  fillMethods();
  draw();
});

// The page: a moment in (now, followed minute by minute, or one typed), its pillars and the open
// point blinking on its chart first; then the classical methods, the day's plan and when a point is
// open, each made once the answer is on the screen. This file starts the page and keeps it going;
// the answer, time and place, the methods, the plan and the search each have a file of their own.

import { clearAnswer, fillReadingGuide, showAnswer, showPhotograph } from './answer.js';
import { $, Remembered, forget, nextTask, page, readDate, readTime, remember, sentence, showMessage, twoDigits } from './page.js';
import {
  answerNeedsCities, chosenZone, fillZones, forgetChoices, hooks, keepLongitude, loadCities, locate, partnerField, readSetting,
  restoreChoices, showEstimate, showFollowed, openSettings,
} from './place.js';
import { language, moduleWords, say, speak } from './words.js';
import { deviceZone, knownZone, loadCalculation, nowOn } from './zentavo.js';

const form = $('moment');
const dateField = $('date');
const timeField = $('time');
const nowButton = $('now');

// The rest of the page, once loaded: the classical methods, the plan, the search.
let rest = null;
// What the rest is to show, while it is still being made.
let pendingRest = null;

// Whether the page follows now: until a moment is typed, and again after Now.
let following = true;
let minuteTimer = 0;

const TimeFields = new Set(['hour', 'minutes', 'time']);
const utcMinuteNow = () => Math.floor(Date.now() / 60000);
const clockZone = () => (knownZone(chosenZone()) ? chosenZone() : deviceZone());

// Now on the clock of the zone chosen (the browser's own before the page knows any other), into
// the fields, unless the practitioner is in one of them.
function showNow(minute = utcMinuteNow()) {
  const now = nowOn(clockZone(), minute * 60000);
  for (const [field, value] of [[dateField, now.date], [timeField, now.time]]) {
    if (document.activeElement !== field && field.value !== value) field.value = value;
  }
  return now;
}

function setFollowing(on) {
  following = on;
  nowButton.setAttribute('aria-pressed', String(on));
  $('now-hint').textContent = on ? say('PageFollowingNow') : say('PageMomentOfYourOwn');
  clearTimeout(minuteTimer);
  if (on) scheduleMinute();
}

// The next turn of the minute while following now. A tab in the background may be woken late, or
// not at all: it catches up as soon as it is shown again.
function scheduleMinute() {
  clearTimeout(minuteTimer);
  minuteTimer = setTimeout(() => {
    if (!following) return;
    update();
    scheduleMinute();
  }, 60000 - (Date.now() % 60000) + 20);
}

// The date and time fields as numbers, or the message each field shows.
function readMoment() {
  const messages = { date: '', time: '' };
  const date = readDate(dateField.value);
  const time = readTime(timeField.value);
  // What was typed, quoted as zentavo-cli quotes it.
  const quoted = (field) => page.calculation.quoted(field.value);
  if (!date) messages.date = dateField.value ? sentence(say('NotADate', quoted(dateField))) : say('PageEnterDate');
  if (!time) messages.time = timeField.value ? sentence(say('NotATime', quoted(timeField))) : say('PageEnterTime');
  if (!date || !time) return { messages };
  return { messages, moment: { ...date, ...time } };
}

// The answer first: the pillars, the open point and the next one. The rest of the page (the
// classical methods, the day's plan and the search) follows it; while the page starts, only once
// the answer is on the screen.
function update() {
  if (!page.calculation) return;
  const shown = answer();
  if (rest) showRest(shown);
  else pendingRest = shown;
}

// Shows the answer: of now while following, else of the fields as they stand. Returns what the rest
// of the page then shows.
function answer() {
  const setting = readSetting();
  const minute = following ? utcMinuteNow() : null;
  const now = following ? showNow(minute) : null;
  const { messages, moment } = readMoment();
  showMessage(dateField, following ? '' : messages.date);
  showMessage(timeField, following ? '' : messages.time);
  showFollowed(setting);
  const today = now?.date ?? dateField.value;
  if (!setting || (!moment && !following)) {
    clearAnswer(say('PagePointAwaitsMoment'));
    return { methods: null, plan: [today, null, -1], setting, today };
  }
  const sex = form.elements.sex.value;
  const calculation = page.calculation;
  const found = following
    ? calculation.momentAtInstant(minute, sex, setting.mode, setting.longitude, setting.clock, partnerField.checked)
    : calculation.momentAt(moment, sex, setting.mode, setting.longitude, setting.clock, partnerField.checked);
  if (found.refused) {
    const time = TimeFields.has(found.refused);
    showMessage(time ? timeField : dateField, sentence(found.message));
    // A time the clock skips, refused by the sun: the settings it concerns open.
    if (time && setting.mode !== 'clock') openSettings();
    clearAnswer(say('PagePointAwaitsRange'));
    // A time refused (one the clock skips) leaves the day's plan standing; a date out of range not.
    return { methods: null, plan: [dateField.value, time ? setting : null, -1], setting, today };
  }
  showFollowed(setting, found.clock.offset);
  showAnswer(found, setting, sex);
  // The plan of the day the calculation is on: the clock's day, or the solar day.
  const day = (found.solar ? found.solar.moment : found.clock.moment).slice(0, 10);
  return { methods: found.methods, plan: [day, setting, found.clock.utcMinute], setting, today };
}

function showRest({ methods, plan, setting, today }) {
  rest.methods.showMethods(methods);
  rest.plan.updatePlan(...plan);
  const moved = following && rest.search.followToday(today);
  if (moved || !rest.searched) {
    rest.searched = true;
    rest.search.updateFind(setting);
  }
}

// Whatever the practitioner changes in the moment or the settings, the whole answer is read again
// (and the search with it).
function changed() {
  if (rest) rest.searched = false;
  update();
}

function wire() {
  form.addEventListener('input', (event) => {
    if (event.target === dateField || event.target === timeField) setFollowing(false);
    changed();
  });
  form.addEventListener('change', (event) => {
    if (event.target.name === 'mode') remember(Remembered.mode, event.target.value);
    if (event.target.name === 'sex') remember(Remembered.sex, event.target.value);
    $('forget-message').textContent = '';
    if (event.target.id === 'zone') {
      remember(Remembered.zone, chosenZone());
      showEstimate();
    }
    if (event.target.id === 'longitude') keepLongitude();
    if (event.target === partnerField) {
      if (partnerField.checked) remember(Remembered.partner, 'partner');
      else forget(Remembered.partner);
    }
    changed();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  nowButton.addEventListener('click', () => {
    setFollowing(true);
    changed();
  });
  $('place').addEventListener('toggle', () => {
    // The zone chooser holds every zone once the settings are first opened.
    if ($('place').open) fillZones(chosenZone(), true);
  });
  $('locate').addEventListener('click', locate);
  // The language is no part of the moment: the form's own listeners never see it, and the answer is
  // made again once the calculation speaks it.
  $('language').addEventListener('input', (event) => event.stopPropagation());
  $('language').addEventListener('change', (event) => {
    event.stopPropagation();
    changeLanguage(event.target.value);
  });
  $('forget').addEventListener('click', () => {
    forgetChoices();
    changed();
  });
  hooks.changed = changed;
  // A tab shown again catches up with now at once.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible' && following) {
      update();
      scheduleMinute();
    }
  });
}

// Another language chosen: the page and its calculation speak it from now on, here and at the next
// visit, and everything the script wrote is written again in it.
async function changeLanguage(code) {
  remember(Remembered.language, code);
  await speak(code);
  document.querySelector('link[rel="manifest"]').setAttribute('href', code === 'en' ? 'manifest.webmanifest' : `manifest-${code}.webmanifest`);
  page.calculation?.speak(moduleWords());
  setFollowing(following);
  if (rest) {
    rest.search.forgetClassical();
    fillReadingGuide();
    rest.search.fillMethods();
    rest.methods.fillMethodsGuide();
    rest.search.fillPoints();
    (await import('./wheel.js')).speakAnew();
    rest.searched = false;
  }
  if (page.complete) showEstimate();
  update();
}

// The chooser offers every language, by its own name: the pseudo-language, chosen for testing
// alone, by its code.
function offerLanguages() {
  const chooser = $('language');
  chooser.replaceChildren(...$('languages').content.cloneNode(true).children);
  if (![...chooser.options].some((option) => option.value === language)) chooser.add(new Option(language, language));
  chooser.value = language;
}

async function start() {
  // In English the other languages' names wait for the first answer's drawing (index.html).
  if (language !== 'en') offerLanguages();
  // A language's Now wider than English's (its least width) goes below the date and the time.
  new ResizeObserver(() => nowButton.parentElement.classList.toggle('crowded',
    nowButton.offsetWidth > parseFloat(getComputedStyle(nowButton).minWidth) + 1)).observe(nowButton);
  showNow();
  wire();
  offerPickers();
  // The first answer's module compiled since the page's head was read (see start.js), or now if
  // that did not run; where that could not be, loaded here, from its bytes if need be.
  self.zentavoCompiling ??= Promise.resolve()
    .then(() => WebAssembly.compileStreaming(fetch('zentavo-first.wasm')))
    .then((module) => ({ module }), (error) => ({ error }));
  const loading = self.zentavoCompiling.then(({ module }) => loadCalculation(module ?? fetch('zentavo-first.wasm')));
  try {
    [page.calculation] = await Promise.all([loading, answerNeedsCities() ? loadCities() : null]);
  } catch (error) {
    $('point-hint').textContent = say('PageNotLoaded', error.message);
    return;
  }
  // The first answer in a task of its own after the module's instantiation.
  await nextTask();
  restoreChoices();
  update();
  scheduleMinute();
  performance.mark('zentavo-answer');

  // The rest of the page once the answer is on the screen, a piece at a time so that the page
  // answers a touch between them, each section laid out in a frame of its own: the guides, the
  // classical methods, the plan, the search, the chart's photograph. They need the whole
  // calculation, loaded only now: until it is, the first answer's module answers every change of
  // the moment.
  await painted();
  if (language === 'en') offerLanguages();
  let whole, methods, plan, search;
  try {
    [whole, methods, plan, search] = await Promise.all([loadCalculation(fetch('zentavo.wasm')),
      import('./methods.js'), import('./plan.js'), import('./search.js')]);
  } catch (error) {
    $('point-hint').hidden = false;
    $('point-hint').textContent = say('PageRestNotLoaded', error.message);
    return;
  }
  page.calculation = whole;
  // What the rest is to show was read without the classical methods: it is read again.
  pendingRest = null;
  await nextTask();
  fillReadingGuide();
  await nextTask();
  search.fillMethods();
  methods.fillMethodsGuide();
  await nextTask();
  search.fillPoints();
  await nextTask();
  rest = { methods, plan, search, searched: false };
  page.complete = true;
  const pending = pendingRest ?? answer();
  pendingRest = null;
  methods.showMethods(pending.methods);
  $('methods-section').hidden = false;
  await painted();
  plan.updatePlan(...pending.plan);
  const pieces = plan.revealInPieces(painted);
  $('plan-section').hidden = false;
  await pieces;
  await painted();
  search.followToday(pending.today);
  search.updateFind(pending.setting);
  rest.searched = true;
  $('find-section').hidden = false;
  await painted();
  showPhotograph();
  // The principal cities and today's zone names, for the estimate and the zone's name.
  await loadCities().catch(() => {});
  await nextTask();
  showEstimate();
  document.documentElement.dataset.ready = 'true';
  performance.mark('zentavo-ready');
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

// The date and time fields are text fields, holding the ISO date and the 24-hour time as the rest of
// the page writes them: the browser's own date and time fields would show them in its locale's way
// (10/25/2026, 02:30 PM). The browser's picker is still offered by the button beside each field,
// through a date or time input of its own that is never seen, whose value is ISO whatever its locale
// shows; what is picked goes into the field as if typed. That input is made when its button is first
// used, never before the answer: the first one costs a phone as long as a whole blank page, the time
// it takes to load the locale's date formats. A browser that cannot open a picker from a button shows
// none, and each field says the form it reads.
function offerPickers() {
  if (!('showPicker' in HTMLInputElement.prototype)) {
    document.documentElement.dataset.pickers = 'none';
    return;
  }
  for (const button of document.querySelectorAll('button[data-picks]')) {
    const field = $(button.dataset.picks);
    let picker = null;
    button.addEventListener('click', () => {
      picker ??= makePicker(button.dataset.kind, field);
      picker.value = pickerValue(button.dataset.kind, field.value);
      try {
        picker.showPicker();
      } catch {
        // A browser that will not open it now (no picker for this kind of input here): the field
        // takes the date or time typed.
        field.focus();
      }
    });
  }
}

function makePicker(kind, field) {
  const picker = document.createElement('input');
  picker.type = kind;
  picker.className = 'picker';
  picker.tabIndex = -1;
  picker.setAttribute('aria-hidden', 'true');
  if (field.min) picker.min = field.min;
  if (field.max) picker.max = field.max;
  // The picker's own events are not the page's: only its choice, written into the field, is.
  picker.addEventListener('input', (event) => event.stopPropagation());
  picker.addEventListener('change', (event) => {
    event.stopPropagation();
    // Escape, or a picker cleared, leaves the field as it was.
    if (!picker.value) return;
    field.value = picker.value.slice(0, kind === 'time' ? 5 : 10);
    field.dispatchEvent(new Event('input', { bubbles: true }));
    field.dispatchEvent(new Event('change', { bubbles: true }));
  });
  field.parentElement.append(picker);
  // The one place the page cannot keep the 24-hour clock: the browser's own list of times, which
  // follows its locale's clock.
  if (kind === 'time' && /^h1[12]$/.test(new Intl.DateTimeFormat(undefined, { hour: 'numeric' }).resolvedOptions().hourCycle)) {
    $('time-clock').hidden = false;
  }
  return picker;
}

// The field's date or time as the picker takes it (2026-07-05, 14:30), or '' for the picker's own
// first choice where the field holds none.
function pickerValue(kind, text) {
  if (kind === 'time') {
    const time = readTime(text);
    return time ? `${time.hour}:${time.minutes}` : '';
  }
  const date = readDate(text);
  return date ? `${date.year}-${twoDigits(date.month)}-${twoDigits(date.day)}` : '';
}

// Resolves once what the page holds now is on the screen: after the next frame is drawn (or a
// moment later in a tab not shown, which draws no frames).
function painted() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    setTimeout(resolve, 500);
  });
}

start();

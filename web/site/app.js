// The page: a moment in, its pillars, the open point blinking on its chart, and the day's plan.

import { loadCalculation } from './zentavo.js';

// The picture area the point positions are given in, as on the desktop charts.
const ChartWidth = 490;
const ChartHeight = 418;
const PointerLength = 50;
const BlinkInterval = 250;

const Pictures = {
  Ld: 'pictures/chart-left-back.jpg',
  Rd: 'pictures/chart-right-back.jpg',
  Lu: 'pictures/chart-left-palm.jpg',
  Ru: 'pictures/chart-right-palm.jpg',
};

const $ = (id) => document.getElementById(id);
const form = $('moment');
const dateField = $('date');
const timeField = $('time');
const canvas = $('chart-canvas');

let calculation = null;
let shown = null;  // { point, picture } of the chart on show
let blinkRed = true;
let blinkTimer = 0;
const pictures = new Map();

function twoDigits(n) {
  return String(n).padStart(2, '0');
}

function setNow() {
  const now = new Date();
  dateField.value = `${now.getFullYear()}-${twoDigits(now.getMonth() + 1)}-${twoDigits(now.getDate())}`;
  timeField.value = `${twoDigits(now.getHours())}:${twoDigits(now.getMinutes())}`;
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

const TimeFields = new Set(['hour', 'minutes']);

function update() {
  if (!calculation) return;
  const { messages, moment } = readMoment();
  showMessage(dateField, messages.date);
  showMessage(timeField, messages.time);
  const sex = form.elements.sex.value;
  let answer = moment ? calculation.moment(moment, sex || 'man') : null;
  if (answer?.refused) {
    const field = TimeFields.has(answer.refused) ? timeField : dateField;
    showMessage(field, `${answer.message[0].toUpperCase()}${answer.message.slice(1)}.`);
    answer = null;
  }
  showLines(answer);
  showPoint(answer && sex ? answer : null, answer ? '' : 'The point appears once the date and time are in range.');
  showPlan(answer ? calculation.dayPlan(moment) : null, moment);
}

function showLines(answer) {
  $('lines').replaceChildren(...(answer ? answer.lines : []).map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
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
  $('chart-caption').textContent = `${point.description}, at ${point.x}, ${point.y}; the pointer comes from the ${point.pointerFromRight ? 'right' : 'left'}.`;
  canvas.setAttribute('aria-label', point.description);
  canvas.dataset.chart = point.side + point.view;
  const picture = loadPicture(Pictures[point.side + point.view]);
  shown = { point, picture };
  blinkRed = true;
  draw();
  blinkTimer = setInterval(() => {
    blinkRed = !blinkRed;
    draw();
  }, BlinkInterval);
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
// area, the yellow pointer from the side the point needs, and the dot, red and white in turn.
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
  const { point, picture } = shown;
  if (picture.complete && picture.naturalWidth > 0) context.drawImage(picture, 0, 0, width, height);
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
  context.fillStyle = blinkRed ? '#ff0000' : '#ffffff';
  context.beginPath();
  context.arc(x, y, Math.max(2.5 * scale, 2 * ratio), 0, 2 * Math.PI);
  context.fill();
}

function placeText(place) {
  return `${place.code} ${place.side === 'L' ? 'left' : 'right'}, ${place.view === 'd' ? 'back' : 'palm'}`;
}

function showPlan(plan, moment) {
  const body = $('plan').tBodies[0];
  if (!plan || plan.refused) {
    $('plan-caption').textContent = '';
    body.replaceChildren();
    return;
  }
  $('plan-caption').textContent = plan.lines.join(' · ');
  // Both are "HH:MM" with two digits each, so they compare as text.
  const time = `${moment.hour}:${moment.minutes}`;
  body.replaceChildren(...plan.stretches.map((stretch) => {
    const row = document.createElement('tr');
    row.setAttribute('role', 'row');
    if (time >= stretch.first && time <= stretch.last) {
      row.className = 'current';
      row.setAttribute('aria-current', 'time');
    }
    const cells = [
      ['th', `${stretch.first}–${stretch.last}`],
      ['td', stretch.hour],
      ['td', stretch.meridian],
      ['td', placeText(stretch.man), 'Man'],
      ['td', placeText(stretch.woman), 'Woman'],
    ];
    for (const [tag, text, label] of cells) {
      const cell = document.createElement(tag);
      if (tag === 'th') {
        cell.scope = 'row';
        cell.setAttribute('role', 'rowheader');
      } else {
        cell.setAttribute('role', 'cell');
      }
      if (label) {
        cell.className = 'place';
        cell.dataset.label = label;
      }
      cell.textContent = text;
      row.append(cell);
    }
    return row;
  }));
}

async function start() {
  setNow();
  form.addEventListener('input', update);
  form.addEventListener('change', update);
  form.addEventListener('submit', (event) => event.preventDefault());
  new ResizeObserver(draw).observe(canvas);
  try {
    calculation = await loadCalculation(fetch('zentavo.wasm'));
  } catch (error) {
    $('point-hint').textContent = `The calculation could not be loaded: ${error.message}`;
    return;
  }
  update();
  document.documentElement.dataset.ready = 'true';
  performance.mark('zentavo-ready');
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();

// The answer: the four pillar lines with their note, the open point's line and its chart (the dot
// blinking red and white under a pulsing blue ring, the yellow pointer), the next stretch when it
// is near, and one word to screen readers when the open point changes.

import { $, capitalised, modeName, page, paragraph, sentence } from './page.js';
import { language, say } from './words.js';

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

const canvas = $('chart-canvas');
let shown = null;  // { which, point, dots } of the chart on show
let blinkRed = true;
let blinkTimer = 0;
const pictures = new Map();
const chartDots = new Map();  // the dots of each of the four charts, asked of the module once
let spoken = '';  // what screen readers were last told of the open point

// The note under the pillar lines: the moment the calculation took, on one line. "Clock time 14:30
// (UTC+02:00)", "True solar time 12:09:11 (clock 14:30, UTC+02:00)"; with the dates where the sun's
// day is not the clock's.
export function timeUsedText(answer, setting) {
  const [clockDate, clockTime] = answer.clock.moment.split(' ');
  if (!answer.solar) return say('PageTimeUsedClock', clockTime, answer.clock.offset);
  const [solarDate, solarTime] = answer.solar.moment.split(' ');
  const same = solarDate === clockDate;
  return say('PageTimeUsedSun', capitalised(modeName(setting.mode)), same ? solarTime : answer.solar.moment,
    same ? clockTime : answer.clock.moment, answer.clock.offset);
}

// Shows an answer of the calculation: the lines, the note, the next stretch and, for a patient
// chosen (`sex`), the chart. What stays the same stays as it is: the chart blinks on.
export function showAnswer(answer, setting, sex) {
  showLines(answer.lines);
  $('time-used').textContent = timeUsedText(answer, setting);
  $('clock-note').textContent = answer.note ? sentence(answer.note) : '';
  $('next-point').textContent = answer.next ? say('MomentNext', answer.next) : '';
  // The quiet line of the stretch to come stands in the notice's place until the notice comes.
  $('then-point').textContent = answer.then && !answer.next ? say('PageMomentThen', answer.then) : '';
  showPoint(sex ? answer : null, '');
}

export function clearAnswer(why) {
  showLines([]);
  $('time-used').textContent = '';
  $('clock-note').textContent = '';
  $('next-point').textContent = '';
  $('then-point').textContent = '';
  showPoint(null, why);
}

// Pillar lines as list items, each as it stands, allowed to break only after the comma between
// its two meridians, so a narrow screen never splits a meridian's name.
export function lineItems(lines) {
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

function showLines(lines) {
  const list = $('lines');
  if ([...list.children].map((item) => item.textContent).join('\n') === lines.join('\n')) return;
  list.replaceChildren(...lineItems(lines));
}

function showPoint(point, why) {
  const chart = $('chart');
  $('point-hint').textContent = point ? '' : why || say('PageChooseSex');
  $('point-hint').hidden = Boolean(point);
  chart.hidden = !point;
  if (!point) {
    clearInterval(blinkTimer);
    shown = null;
    spoken = '';
    canvas.dataset.drawn = '';
    $('chart-caption').textContent = '';
    return;
  }
  const which = point.side + point.view;
  // The same point on the same chart in the same language: it blinks on undisturbed.
  if (shown && canvas.dataset.chart === which && shown.point.x === point.x && shown.point.y === point.y
      && shown.point.pointerFromRight === point.pointerFromRight && shown.language === language) {
    shown.point = point;
    return;
  }
  $('hand-label').textContent = point.hand;
  $('point-label').textContent = point.pointLabel;
  $('meridian-label').textContent = point.meridianLabel;
  $('chart-caption').textContent = point.pointerFromRight ? say('PageChartFromRight', point.description)
    : say('PageChartFromLeft', point.description);
  canvas.setAttribute('aria-label', point.description);
  canvas.dataset.chart = which;
  if (spoken !== point.description) {
    spoken = point.description;
    $('announcement').textContent = say('Sentence', point.description);
  }
  if (!chartDots.has(which)) chartDots.set(which, page.calculation.chartDots(point.side, point.view));
  const dots = chartDots.get(which).filter(({ x, y }) => x !== point.x || y !== point.y);
  const appearing = !shown;
  shown = { which, point, dots, language };
  // Nothing of the new point is on the canvas yet.
  canvas.dataset.drawn = '';
  failed.clear();
  clearInterval(blinkTimer);
  blinkRed = true;
  // A chart just shown is drawn once the page around it is laid out and on the screen: its size is
  // known then without holding up the frame that shows the answer.
  if (appearing) requestAnimationFrame(() => setTimeout(draw, 0));
  else draw();
  blinkTimer = setInterval(() => {
    blinkRed = !blinkRed;
    draw(false);
  }, BlinkInterval);
}

// The page is made: the photographs can come. The chart on show gets its own first, then the
// other three are made ready at the same size, so that Man, Woman or the next stretch's chart is
// shown whole at once.
export function showPhotograph() {
  if (shown) draw();
}

// A chart's photograph, its file's bytes fetched once; asked again at the next drawing if they
// could not be had (the chart stays empty meanwhile: its labels and caption name the point).
function loadPicture(path) {
  if (!pictures.has(path)) {
    const bytes = fetch(path).then((response) => {
      if (!response.ok) throw new Error(`${path}: ${response.status}`);
      return response.blob();
    });
    bytes.catch(() => pictures.delete(path));
    pictures.set(path, bytes);
  }
  return pictures.get(path);
}

// Each chart's photograph at the chart's size, made once, away from the page's own work (the
// browser decodes and scales it on a thread of its own): a blink then copies back only the pixels
// its marks covered, which a phone does in a fraction of drawing the whole picture again four times
// a second.
const backdrops = new Map();  // chart -> { bitmap, width, height } made
const making = new Map();  // chart -> { width, height } being made
const failed = new Set();  // charts whose photograph could not be had, asked again for the next point

function makeBackdrop(which, width, height) {
  const made = backdrops.get(which);
  const order = making.get(which);
  if (failed.has(which) || (made && made.width === width && made.height === height)
      || (order && order.width === width && order.height === height)) return;
  const next = { width, height };
  making.set(which, next);
  // From the file's bytes, which the browser decodes and scales away from the page's thread (an
  // image element's would be decoded on it).
  loadPicture(Pictures[which])
    .then((bytes) => createImageBitmap(bytes, { resizeWidth: width, resizeHeight: height, resizeQuality: 'high' }))
    .then((bitmap) => {
      if (making.get(which) !== next) return;
      making.delete(which);
      backdrops.get(which)?.bitmap.close();
      backdrops.set(which, { bitmap, width, height });
      if (shown?.which === which) draw();
      else if (shown) readyTheOthers(width, height);
    }, () => {
      if (making.get(which) !== next) return;
      making.delete(which);
      failed.add(which);
    });
}

// The charts not on show, at the size of the one that is, one after another.
function readyTheOthers(width, height) {
  const next = Object.keys(Pictures).find((which) => {
    const made = backdrops.get(which);
    return !failed.has(which) && !(made && made.width === width && made.height === height);
  });
  if (next && making.size === 0) makeBackdrop(next, width, height);
}

// The photograph to draw the chart on show over at this size: its own, or the same photograph made
// for the size the chart had a moment ago (stretched, until the sharp one is made); none before the
// page is made or while its first copy is made.
function backdropOf(which, width, height) {
  if (!page.complete) return null;
  const made = backdrops.get(which);
  if (made && made.width === width && made.height === height) {
    readyTheOthers(width, height);
    return made;
  }
  makeBackdrop(which, width, height);
  return made ?? null;
}

// The chart at the size it is shown, sharp on any screen: the picture stretched over the picture
// area, the yellow pointer from the side the point needs, a ring around the point that pulses with
// it and leaves the other dots showing, and the dot, red and white in turn. The marks are drawn
// over their own photograph only, never over an empty chart or another hand's: until it is ready
// the chart stays empty. A blink (`whole` false) draws again only around the point. The canvas
// says what it shows: `data-drawn` names the chart and the point once both stand on it (empty
// until then), `data-blink` the dot's colour drawn last.
export function draw(whole = true) {
  if (!shown) return;
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const height = Math.max(1, Math.round(width * ChartHeight / ChartWidth));
  const context = canvas.getContext('2d');
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    whole = true;
  }
  const { which, point, dots } = shown;
  const drawn = `${which} ${point.x},${point.y}`;
  const back = backdropOf(which, width, height);
  if (!back) {
    if (canvas.dataset.drawn !== '' || whole) context.clearRect(0, 0, width, height);
    canvas.dataset.drawn = '';
    return;
  }
  const sharp = back.width === width && back.height === height;
  if (!sharp || canvas.dataset.drawn !== drawn) whole = true;
  // A point is a pixel of the picture area: its marks centre on that pixel's centre.
  const scale = width / ChartWidth;
  const x = (point.x + 0.5) * scale;
  const y = (point.y + 0.5) * scale;
  const pointer = PointerLength * scale;
  if (whole) {
    context.drawImage(back.bitmap, 0, 0, width, height);
  } else {
    // Everything the marks reach: the pointer's length one way, the larger ring and its outline all round.
    const reach = Math.ceil((RingRadius.red + RingWidth / 2 + RingOutline + 1) * ratio + 3 * scale);
    const left = Math.max(0, Math.floor(Math.min(x - reach, point.pointerFromRight ? x : x - pointer - reach)));
    const right = Math.min(width, Math.ceil(Math.max(x + reach, point.pointerFromRight ? x + pointer + reach : x)));
    const top = Math.max(0, Math.floor(y - reach));
    const bottom = Math.min(height, Math.ceil(y + reach));
    context.drawImage(back.bitmap, left, top, right - left, bottom - top, left, top, right - left, bottom - top);
  }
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
  canvas.dataset.drawn = drawn;
  canvas.dataset.blink = blinkRed ? 'red' : 'white';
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

// The guide to the codes, written by the calculation from its own tables.
export function fillReadingGuide() {
  const guide = page.calculation.readingGuide();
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

new ResizeObserver(() => draw()).observe(canvas);

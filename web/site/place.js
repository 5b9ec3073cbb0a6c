// Time and place: the way of keeping time, the zone, the longitude (typed, estimated from the zone,
// or the device's own) and the stem method's partner days, behind one line that says what is
// followed. They are remembered on the device, and forgotten on request.

import { deviceZone, knownZone, zoneClock, zoneOffset } from './zentavo.js';
import { $, Remembered, capitalised, forget, isMode, modeName, page, recall, remember, sentence, showMessage, twoDigits } from './page.js';
import { say } from './words.js';

const form = $('moment');
const details = $('place');
const zoneField = $('zone');
const longitudeField = $('longitude');
export const partnerField = $('partner');

// What the rest of the page does when a setting changes by itself (the estimate loaded, the
// device's position found): set by the page's start.
export const hooks = { changed: () => {} };

// The principal cities' longitudes and the zones tzdata lists today, loaded when first wanted: in
// front of the first answer only when that answer follows the sun at an estimated longitude.
let principalCityLongitude = null;
let listedToday = null;  // the zones tzdata lists today, as a set
let unlistedByBrowser = null;  // of those, the ones the browser does not list: the names older ones became
let citiesLoading = null;
export function loadCities() {
  citiesLoading ??= import('./zones.js').then((module) => {
    principalCityLongitude = module.principalCityLongitude;
    listedToday = new Set(module.listedZones);
    showTodayName();
  });
  return citiesLoading;
}

// Asked of the browser only when an older name is met: its list of zones takes a phone a while.
function unlisted() {
  if (!unlistedByBrowser) {
    const browser = new Set(browserZones());
    unlistedByBrowser = [...listedToday].filter((zone) => !browser.has(zone));
  }
  return unlistedByBrowser;
}

function browserZones() {
  try {
    return Intl.supportedValuesOf('timeZone');
  } catch {
    return [];
  }
}

// One name's zone as the browser takes it, to compare with another's: Temporal compares the zones
// themselves; without it, Intl names the one it means.
const { Temporal } = globalThis;
const zoneKeys = new Map();
function zoneKey(name) {
  if (!zoneKeys.has(name)) {
    let key = null;
    try {
      key = Temporal ? Temporal.Instant.fromEpochMilliseconds(0).toZonedDateTimeISO(name)
        : new Intl.DateTimeFormat('en', { timeZone: name }).resolvedOptions().timeZone;
    } catch {
      // A name this browser does not know matches none.
    }
    zoneKeys.set(name, key);
  }
  return zoneKeys.get(name);
}
function sameZone(name, other) {
  const a = zoneKey(name);
  const b = zoneKey(other);
  if (a === null || b === null) return false;
  return Temporal ? a.equals(b) : a === b;
}

// The name tzdata gives a zone today, for one the browser still lists by an older name: Chromium
// lists Asia/Calcutta, Europe/Kiev, Asia/Saigon, which tzdata calls Asia/Kolkata, Europe/Kyiv and
// Asia/Ho_Chi_Minh. An older name (one tzdata no longer lists) goes to the listed name the browser
// takes for the same zone; one that tzdata merged into another city's zone keeps its own.
const todayNames = new Map();
export function todayName(zone) {
  if (!listedToday || listedToday.has(zone) || !zone.includes('/') || zone.startsWith('Etc/')) return zone;
  if (!todayNames.has(zone)) {
    const same = unlisted().filter((name) => sameZone(zone, name));
    todayNames.set(zone, same.length === 1 ? same[0] : zone);
  }
  return todayNames.get(zone);
}

export const chosenZone = () => zoneField.value;
export const chosenMode = () => form.elements.mode.value || 'clock';

// The zone chooser: the zone chosen alone until the whole list is wanted (the settings opened),
// every zone then by today's name, each once.
let zonesListed = false;
export function fillZones(selected, every = zonesListed) {
  let zones = [];
  if (every) {
    zonesListed = true;
    try {
      zones = [...new Set(Intl.supportedValuesOf('timeZone').map(todayName))].sort();
    } catch {
      zones = [];
    }
  }
  if (!zones.includes(selected)) zones = [selected, ...zones];
  zoneField.replaceChildren(...zones.map((name) => new Option(name.replaceAll('_', ' '), name)));
  zoneField.value = selected;
}

// The zone on show by today's name, once the names are in.
function showTodayName() {
  const zone = zoneField.value;
  if (zone && todayName(zone) !== zone) {
    fillZones(todayName(zone));
    hooks.changed();
  }
}

const estimated = () => recall(Remembered.longitude) === null;

// The longitude of the zone's principal city, while the practitioner has given none of their own;
// for a zone without one (UTC, Etc/GMT+5, EST5EDT), the meridian of its standard time.
export function showEstimate() {
  if (!estimated()) return;
  if (!principalCityLongitude) {
    // Shown, and the answer read again with it, once the table is in.
    loadCities().then(() => {
      showEstimate();
      hooks.changed();
    }, () => {
      $('longitude-source').textContent = say('PageCitiesNotLoaded');
    });
    return;
  }
  const zone = zoneField.value;
  const seconds = principalCityLongitude[zone];
  if (seconds !== undefined) {
    const city = zone.split('/').pop().replaceAll('_', ' ');
    longitudeField.value = String(Number((seconds / 3600).toFixed(4)));
    $('longitude-source').textContent = say('PageEstimateFromCity', city, zone);
    return;
  }
  let standard;
  try {
    const year = new Date().getUTCFullYear();
    standard = Math.min(zoneOffset(zone, Date.UTC(year, 0, 1)), zoneOffset(zone, Date.UTC(year, 6, 1)));
  } catch {
    longitudeField.value = '';
    $('longitude-source').textContent = say('PageNoEstimate', zone);
    return;
  }
  longitudeField.value = String(standard / 4);
  const meridian = `UTC${standard < 0 ? '-' : '+'}${twoDigits(Math.floor(Math.abs(standard) / 60))}:${twoDigits(Math.abs(standard) % 60)}`;
  $('longitude-source').textContent = say('PageEstimateFromMeridian', meridian, zone);
}

// What the time settings say now: { mode, longitude, place, estimated, clock }, or null with a
// message beside the setting that is wrong, and the settings opened to show it.
export function readSetting() {
  const mode = chosenMode();
  showMessage(zoneField, '');
  showMessage(longitudeField, '');
  if (!knownZone(zoneField.value)) {
    showMessage(zoneField, say('PageZoneUnknown'));
    details.open = true;
    return null;
  }
  const clock = zoneClock(zoneField.value);
  if (mode === 'clock') return { mode, longitude: 0, place: '', estimated: false, clock };
  // By the sun at the estimate, while the table of cities is still on its way: the answer waits.
  if (longitudeField.value.trim() === '' && estimated() && !principalCityLongitude) {
    showEstimate();
    return null;
  }
  const read = page.calculation.longitude(longitudeField.value);
  if (read.refused) {
    showMessage(longitudeField, sentence(read.message));
    details.open = true;
    return null;
  }
  return { mode, longitude: read.degrees, place: read.text, estimated: estimated(), clock };
}

// The line that says what is followed: "By the clock of Europe/Madrid (UTC+01:00)", "True solar
// time at 3.7 W (estimated), Europe/Madrid". `offset` is the clock's at the moment shown, or now's.
export function showFollowed(setting, offset) {
  const zone = zoneField.value;
  const mode = chosenMode();
  document.documentElement.dataset.mode = mode;  // the room the note keeps (see start.js)
  let text;
  if (mode === 'clock') {
    let shown = offset;
    if (!shown) {
      try {
        const minutes = zoneOffset(zone, Date.now());
        shown = `UTC${minutes < 0 ? '-' : '+'}${twoDigits(Math.floor(Math.abs(minutes) / 60))}:${twoDigits(Math.abs(minutes) % 60)}`;
      } catch {
        shown = '';
      }
    }
    text = shown ? say('PageFollowedClockAt', zone, shown) : say('FollowedClock', zone);
  } else if (setting) {
    text = setting.estimated ? say('PageFollowedSunEstimated', capitalised(modeName(mode)), setting.place, zone)
      : say('PageFollowedSun', capitalised(modeName(mode)), setting.place, zone);
  } else {
    text = say('PageFollowedSunWanting', capitalised(modeName(mode)), zone);
  }
  // A zone's name may break after each of its slashes (America/Argentina/Buenos_Aires is wider
  // than a narrow phone), and where nothing else fits, anywhere.
  const followed = $('followed');
  if (followed.textContent === text) return;
  followed.replaceChildren(...text.split(/(?<=\/)/).flatMap((part, i) => (i === 0 ? [part] : [document.createElement('wbr'), part])));
}

// Opens the settings in place: when a refusal concerns them.
export function openSettings() {
  details.open = true;
}

// The longitude typed: kept when the calculation reads it; an emptied field goes back to the zone's
// estimate; one it cannot read is shown refused and not kept.
export function keepLongitude() {
  if (longitudeField.value.trim() === '') {
    forget(Remembered.longitude);
    showEstimate();
    return;
  }
  if (page.calculation.longitude(longitudeField.value).refused) return;
  remember(Remembered.longitude, longitudeField.value);
  $('longitude-source').textContent = say('PageLongitudeKept');
}

export function locate() {
  const source = $('longitude-source');
  if (!('geolocation' in navigator)) {
    source.textContent = say('PageNoLocation');
    return;
  }
  source.textContent = say('PageAskingLocation');
  navigator.geolocation.getCurrentPosition((position) => {
    longitudeField.value = String(Number(position.coords.longitude.toFixed(4)));
    remember(Remembered.longitude, longitudeField.value);
    source.textContent = say('PageLocationKept');
    hooks.changed();
  }, (error) => {
    source.textContent = say('PageLocationUnavailable', error.message || say('PageLocationRefused'));
  }, { maximumAge: 600000, timeout: 20000 });
}

// The choices kept on the device, into the fields: a remembered zone by the name it was kept
// under, shown by today's name.
export function restoreChoices() {
  const sex = recall(Remembered.sex);
  if (sex === 'man' || sex === 'woman') form.elements.sex.value = sex;
  const mode = recall(Remembered.mode);
  if (mode && isMode(mode)) form.elements.mode.value = mode;
  partnerField.checked = recall(Remembered.partner) === 'partner';
  const zone = recall(Remembered.zone);
  fillZones(todayName(zone && knownZone(zone) ? zone : deviceZone()));
  // Only a longitude the calculation reads was ever kept; anything else left by an older page goes.
  const longitude = recall(Remembered.longitude);
  if (longitude !== null && page.calculation.longitude(longitude).refused) forget(Remembered.longitude);
  if (recall(Remembered.longitude) !== null) {
    longitudeField.value = longitude;
    $('longitude-source').textContent = say('PageLongitudeKept');
  } else if (principalCityLongitude) {
    // Loaded for a first answer by the sun; otherwise the estimate comes after the answer.
    showEstimate();
  }
}

// "Forget my choices": nothing kept on the device any more, and the settings as on a first visit.
export function forgetChoices() {
  for (const key of Object.values(Remembered)) forget(key);
  for (const choice of form.elements.sex) choice.checked = false;
  partnerField.checked = false;
  form.elements.mode.value = 'clock';
  fillZones(todayName(deviceZone()));
  showEstimate();
  $('forget-message').textContent = say('PageChoicesForgotten');
}

// Whether the first answer needs the principal cities: by the sun, at no longitude of one's own.
export const answerNeedsCities = () => (recall(Remembered.mode) ?? 'clock') !== 'clock' && estimated();

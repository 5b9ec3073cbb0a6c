// The four classical methods of the moment: each its name, the open points' codes, their names and
// roles, and how they follow from the day and hour read; and what each method is.

import { $, capitalised, paragraph, sentence } from './page.js';
import { partnerField } from './place.js';
import { classicalMethods } from './search.js';
import { marked, namesLanguage, say } from './words.js';

let shown = '';

export function showMethods(methods) {
  const partner = partnerField.checked
    ? say('PagePartnerDaysChosen', classicalMethods().partnerDays)
    : say('PagePartnerDaysOffered');
  const key = JSON.stringify([methods, partner]);
  if (key === shown) return;
  shown = key;
  $('methods-partner').textContent = partner;
  $('methods-read').textContent = methods ? say('PageMethodsRead', methods.read) : say('PageMethodsAwaitMoment');
  $('methods-list').replaceChildren(...(methods ? methods.answers : []).map((method) => {
    const item = document.createElement('article');
    item.className = 'method';
    item.setAttribute('aria-label', method.title);
    const heading = document.createElement('h3');
    heading.textContent = capitalised(method.title);
    const codes = document.createElement('p');
    codes.className = method.points.length ? 'codes' : 'codes closed';
    codes.textContent = method.points.length ? method.codes : capitalised(say('MethodClosed'));
    const points = document.createElement('ul');
    points.append(...method.points.map(({ code, name, role }) => {
      const point = document.createElement('li');
      point.replaceChildren(...marked(say('PagePointWithRole', code, name, role), name, namesLanguage()));
      return point;
    }));
    const reckoning = document.createElement('p');
    reckoning.className = 'reckoning';
    reckoning.textContent = sentence(method.how);
    item.append(heading, codes, ...(method.points.length ? [points] : []), reckoning);
    return item;
  }));
}

// What each method is, as the calculation's guide writes it, and what the partner days do.
export function fillMethodsGuide() {
  $('methods-guide-text').replaceChildren(...classicalMethods().guide.map(paragraph));
  $('partner-hint').textContent = say('Sentence', capitalised(classicalMethods().partnerDays));
}

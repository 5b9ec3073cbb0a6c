// The page's words: the messages of Zentavo's one catalogue (Wording/English.inc) that the page's
// script says, written in by the build (web/MakeWords.cmake) with the language they are in, and
// how they are said, as the calculation says its own (Wording::Say): each value in its place {0},
// {1}, ... in the order handed in, a placeholder with no value left as it stands so that a
// catalogue's fault shows. A language is another catalogue of the same identifiers; the script
// that says them stays as it is.
//
// English is the page's own: its HTML is written in it, and this module holds its words. Another
// language is a module of its own, words-<code>.js (web/MakeLanguages.cmake), fetched only once it
// is chosen: its words, its texts of the HTML and the calculation's messages, which the modules of
// the calculation take from the page (moduleWords). The language chosen before the page is drawn
// (start.js) is spoken before this module's importers run, so that the first answer is in it.

export let language = '@LANGUAGE@';

export const words = {
@WORDS@
};
const english = { ...words };

const placeholder = /\{(\d)\}/g;
function fill(text, values) {
  return text.replace(placeholder, (found, index) => (Number(index) < values.length ? String(values[index]) : found));
}

// The message `id` with `values` in its places; an identifier the catalogue lacks shows as itself.
export function say(id, ...values) {
  return fill(words[id] ?? id, values);
}

// A message said of a count, by the count's form in the catalogue's language: `id` is what the
// forms' identifiers begin with, each ending in its form as the catalogue names it (One, Other;
// Few, Many, Two, Zero where a language has them), as Wording::CountForm chooses between them.
// The count decides the form only: the values fill the places, the count among them where the
// message shows it.
let plurals = null;
export function sayCount(id, count, ...values) {
  plurals ??= new Intl.PluralRules(language);
  const form = plurals.select(count);
  const named = `${id}${form[0].toUpperCase()}${form.slice(1)}`;
  return fill(words[named] ?? words[`${id}Other`] ?? id, values);
}

// The texts of the page's HTML as the browser read them, in English, before any script changed
// one: every text but the whitespace between elements and the languages' own names in the
// chooser, in the document's order, which is the order of a language's texts (the build finds
// them in index.html alike).
const unspoken = ['script', 'style', 'noscript', '#language'].join();
const reading = typeof document === 'undefined' ? null : (() => {
  const nodes = [];
  const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT, {
    acceptNode: (node) => (/\S/.test(node.data) && !node.parentElement.closest(unspoken)
      ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT),
  });
  while (walker.nextNode()) nodes.push(walker.currentNode);
  return { nodes, texts: nodes.map((node) => node.data), attributes: new Map() };
})();

// The language spoken, its module's exports; null for English.
let spoken = null;

// The texts of the HTML and the words in `chosen` (a language's module), or in English for null.
function show(chosen) {
  for (const id of Object.keys(words)) delete words[id];
  Object.assign(words, english, chosen?.words);
  language = chosen?.language ?? 'en';
  plurals = null;
  if (reading) {
    const texts = chosen?.texts ?? reading.texts;
    if (texts.length !== reading.nodes.length) throw new RangeError(`words-${language}.js: ${texts.length}/${reading.nodes.length}`);
    reading.nodes.forEach((node, at) => {
      if (node.data !== texts[at]) node.data = texts[at];
    });
    // Each attribute's English is kept the first time a language changes it.
    for (const [selector, name, text] of chosen?.attributes ?? spoken?.attributes ?? []) {
      const element = document.querySelector(selector);
      const key = `${selector} ${name}`;
      if (!reading.attributes.has(key)) reading.attributes.set(key, element.getAttribute(name));
      element.setAttribute(name, chosen ? text : reading.attributes.get(key));
    }
    document.documentElement.lang = language;
  }
  spoken = chosen;
}

// Speaks the language of `code` ('en', or one with a module of its own) from now on: its words
// for say and sayCount, and its texts in the HTML. What the script wrote itself is the script's
// to write again.
export async function speak(code) {
  show(code === 'en' ? null : await import(`./words-${code}.js`));
}

// The language of the points' names where the page shows them: pinyin, in any language but
// Chinese, whose catalogues may name them in its own script; null where the page's language holds.
export const namesLanguage = () => (language.startsWith('zh') ? null : 'zh-Latn-pinyin');

// A text said as nodes, `value` where it first stands in its own language `lang` (a span), the
// rest in the page's.
export function marked(text, value, lang) {
  const at = value && lang ? text.indexOf(value) : -1;
  if (at < 0) return [text];
  const span = document.createElement('span');
  span.lang = lang;
  span.textContent = value;
  return [text.slice(0, at), span, text.slice(at + value.length)];
}

// What the calculation's modules are handed to speak the language spoken (Calculation.speak).
export function moduleWords() {
  return { language, texts: spoken?.module ?? [], counted: spoken?.counted ?? [] };
}

// The language chosen before the page was drawn, its module on its way since (start.js); the page
// is hidden until it is shown in it, in English should that module not come.
if (globalThis.zentavoWords) {
  try {
    show(await globalThis.zentavoWords);
  } catch (error) {
    console.error(error);
  } finally {
    delete document.documentElement.dataset.words;
  }
}

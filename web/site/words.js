// The page's words: the messages of Zentavo's one catalogue (Wording/English.inc) that the page's
// script says, written in by the build (web/MakeWords.cmake) with the language they are in, and
// how they are said, as the calculation says its own (Wording::Say): each value in its place {0},
// {1}, ... in the order handed in, a placeholder with no value left as it stands so that a
// catalogue's fault shows. A language is another catalogue of the same identifiers; the script
// that says them stays as it is.

export const language = '@LANGUAGE@';

export const words = {
@WORDS@
};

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

// The calculation as the page (and the tests under Node) use it: Zentavo's own calculation
// compiled to WebAssembly, and the few lines that call it and read its answers.
//
// The module needs nothing from its host: no imports, no I/O. Each call leaves its answer as
// ASCII text in the module's memory, one fact per line: a key, a tab, the value.

const Answered = 0;
const Refused = 1;

// The module from a fetch Response (in a browser, compiled while it downloads) or from its bytes.
export async function loadCalculation(source) {
  const response = await source;
  let instance;
  if (typeof Response !== 'undefined' && response instanceof Response) {
    if (!response.ok) throw new Error(`zentavo.wasm: ${response.status} ${response.statusText}`);
    try {
      ({ instance } = await WebAssembly.instantiateStreaming(response.clone(), {}));
    } catch {
      // A server that does not send the WebAssembly type: compile from the whole download.
      ({ instance } = await WebAssembly.instantiate(await response.arrayBuffer(), {}));
    }
  } else {
    ({ instance } = await WebAssembly.instantiate(response, {}));
  }
  instance.exports._initialize?.();
  return new Calculation(instance.exports);
}

// A number from a field: a whole number within JavaScript's exact range, or null.
export function wholeNumber(text) {
  if (typeof text === 'number') return Number.isSafeInteger(text) ? text : null;
  if (!/^[+-]?\d{1,15}$/.test(String(text).trim())) return null;
  return Number(String(text).trim());
}

class Calculation {
  #exports;
  #decoder = new TextDecoder('ascii');

  constructor(exports) {
    this.#exports = exports;
  }

  // The pillars of a moment and the point open for a man or a woman, or a refusal naming the
  // field out of range: { refused: 'year', message: 'year 2062 is outside 2002..2061' }.
  moment({ year, month, day, hour, minutes }, sex) {
    const numbers = this.#numbers({ year, month, day, hour, minutes });
    if (numbers.refused) return numbers;
    const code = this.#exports.zentavo_moment(numbers.year, numbers.month, numbers.day, numbers.hour,
      numbers.minutes, sex === 'man' ? 1 : 0);
    const answer = this.#read(code);
    if (answer.refused) return answer;
    const one = (key) => answer.fields.get(key)[0][0];
    return {
      pillars: { year: one('year'), month: one('month'), day: one('day'), hour: one('hour') },
      lines: answer.fields.get('line').map((values) => values[0]),
      side: one('side'),
      view: one('view'),
      code: one('code'),
      x: Number(one('x')),
      y: Number(one('y')),
      pointerFromRight: one('pointerFromRight') === '1',
      pointLabel: one('pointLabel'),
      meridianLabel: one('meridianLabel'),
      hand: one('hand'),
      viewName: one('viewName'),
      description: one('description'),
    };
  }

  // A day's plan: the date's three pillar lines and its stretches in clock order, each with the
  // hour pair, its meridian and the point for a man and for a woman.
  dayPlan({ year, month, day }) {
    const numbers = this.#numbers({ year, month, day });
    if (numbers.refused) return numbers;
    const answer = this.#read(this.#exports.zentavo_day_plan(numbers.year, numbers.month, numbers.day));
    if (answer.refused) return answer;
    const place = (code, side, view) => ({ code, side, view });
    return {
      lines: answer.fields.get('line').map((values) => values[0]),
      stretches: answer.fields.get('stretch').map(([first, last, hour, meridian, ...points]) => ({
        first, last, hour, meridian,
        man: place(points[0], points[1], points[2]),
        woman: place(points[3], points[4], points[5]),
      })),
    };
  }

  // Every field must hold a whole number before it reaches the module, so that none is rounded
  // or wrapped on the way; the module checks the ranges.
  #numbers(fields) {
    const numbers = {};
    for (const [name, value] of Object.entries(fields)) {
      const number = wholeNumber(value);
      if (number === null) return { refused: name, message: `${name} '${value}' is not a whole number` };
      numbers[name] = number;
    }
    return numbers;
  }

  #read(code) {
    const { memory, zentavo_answer: at, zentavo_answer_size: size } = this.#exports;
    const text = this.#decoder.decode(new Uint8Array(memory.buffer, at(), size()));
    if (code !== Answered && code !== Refused) throw new Error('The calculation gave no answer');
    const fields = new Map();
    for (const line of text.split('\n')) {
      if (line === '') continue;
      const [key, ...values] = line.split('\t');
      if (!fields.has(key)) fields.set(key, []);
      fields.get(key).push(values);
    }
    if (code === Refused) return { refused: fields.get('refused')[0][0], message: fields.get('message')[0][0] };
    return { fields };
  }
}

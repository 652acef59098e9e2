// One browser tab of the game's page, the size of a phone in portrait, with
// touch: loads addresses, reads the game's status object (window.sinkhole),
// taps, takes screenshots, and keeps every console line, noting errors (a
// console error, an uncaught exception, a failed load) as problems.
import { appendFileSync, writeFileSync } from 'node:fs';

// How long a wait may take before the case gives up: a hung page fails
// instead of blocking the run.
const WaitLimitMs = 120000;

// Records, from the first animation frame on, when the game first reported a
// drawn frame (milliseconds after navigation started).
const FirstFrameProbe = `(() => {
  const look = () => {
    if (window.sinkhole && window.sinkhole.frames >= 1) window.firstFrameMs = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();`;

function describeConsole(params) {
  const text = params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || a.type)).join(' ');
  const frame = params.stackTrace && params.stackTrace.callFrames[0];
  return frame ? `${text} (${frame.url}:${frame.lineNumber + 1})` : text;
}

// Failed loads that are no fault of the page: the icon the browser asks a site
// for on its own, and requests to other sites, which this machine cannot reach
// (the game meets their failure as it meets a phone without a connection, and
// says so in its own log).
function isOutsideRequest(entry, origin) {
  if (entry.source !== 'network' || entry.url === undefined) return false;
  const url = new URL(entry.url);
  return url.origin !== origin || url.pathname === '/favicon.ico';
}

export class Page {
  /// Opens a tab of `width` x `height` CSS pixels at one device pixel each; its
  /// console goes to `consoleFile`.
  /// A page that fails some loads on purpose sets `failedLoadsExpected`: they are logged, not problems.
  static async open(browser, { width, height, consoleFile, failedLoadsExpected = false }) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(browser, sessionId, consoleFile, failedLoadsExpected);
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: true });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: FirstFrameProbe });
    return page;
  }

  constructor(browser, sessionId, consoleFile, failedLoadsExpected) {
    this.browser = browser;
    this.failedLoadsExpected = failedLoadsExpected;
    this.sessionId = sessionId;
    this.consoleFile = consoleFile;
    this.problems = [];
    this.awaited = [];
    writeFileSync(consoleFile, '');
    browser.onEvent((message) => {
      if (message.sessionId !== sessionId) return;
      this.event(message.method, message.params);
      const waiting = this.awaited.filter((w) => w.method === message.method);
      this.awaited = this.awaited.filter((w) => w.method !== message.method);
      for (const w of waiting) w.resolve(message.params);
    });
  }

  /// Resolves with the next event `method` of this tab.
  nextEvent(method) {
    return new Promise((resolve) => this.awaited.push({ method, resolve }));
  }

  event(method, params) {
    if (method === 'Runtime.consoleAPICalled') {
      const text = describeConsole(params);
      appendFileSync(this.consoleFile, `[${params.type}] ${text}\n`);
      if (params.type === 'error' || params.type === 'assert') this.problems.push(`console ${params.type}: ${text}`);
    } else if (method === 'Runtime.exceptionThrown') {
      const details = params.exceptionDetails;
      const text = (details.exception && details.exception.description) || details.text;
      appendFileSync(this.consoleFile, `[exception] ${text}\n`);
      this.problems.push(`page error: ${text}`);
    } else if (method === 'Log.entryAdded' && params.entry.level === 'error') {
      const text = `${params.entry.text}${params.entry.url ? ` (${params.entry.url})` : ''}`;
      if (isOutsideRequest(params.entry, this.origin) || (this.failedLoadsExpected && params.entry.source === 'network')) {
        appendFileSync(this.consoleFile, `[browser, not the page's fault] ${text}\n`);
        return;
      }
      appendFileSync(this.consoleFile, `[browser error] ${text}\n`);
      this.problems.push(`browser error: ${text}`);
    }
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  /// Loads `url`; resolves once its document has loaded, so that what is read
  /// next is the new page's.
  async goto(url) {
    this.origin = new URL(url).origin;
    const loaded = this.nextEvent('Page.loadEventFired');
    const { errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`cannot open ${url}: ${errorText}`);
    await loaded;
  }

  /// Reloads the page as a person does (the profile, and so IndexedDB, stays);
  /// resolves once the new document has loaded.
  async reload() {
    const loaded = this.nextEvent('Page.loadEventFired');
    await this.send('Page.reload', { ignoreCache: false });
    await loaded;
  }

  /// The value of a JavaScript expression in the page (promises are awaited).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression,
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails) {
      const text = (exceptionDetails.exception && exceptionDetails.exception.description) || exceptionDetails.text;
      throw new Error(`${expression}: ${text}`);
    }
    return result.value;
  }

  /// The game's status object, or null before the game has set it.
  status() {
    return this.evaluate('window.sinkhole ? JSON.parse(JSON.stringify(window.sinkhole)) : null');
  }

  /// Waits until the JavaScript expression `condition` holds in the page;
  /// fails naming `what` and the game's last status when the wait limit passes first.
  async waitFor(condition, what) {
    const poll = `new Promise((resolve) => {
      const start = performance.now();
      const look = () => {
        if (${condition}) return resolve(true);
        if (performance.now() - start > ${WaitLimitMs}) return resolve(false);
        setTimeout(look, 10);
      };
      look();
    })`;
    for (;;) {
      let held;
      try {
        held = await this.evaluate(poll);
      } catch (error) {
        // A navigation replaces the page's context under a running wait: look again in the new one.
        if (/context|destroyed|navigat/i.test(error.message)) continue;
        throw error;
      }
      if (held) return;
      throw new Error(`timed out waiting for ${what}; the game's status: ${JSON.stringify(await this.status())}`);
    }
  }

  /// Waits until `condition`, an expression over `s` (the game's status
  /// object), holds; `s` is absent until the game has set it.
  waitForStatus(condition, what) {
    return this.waitFor(`window.sinkhole && ((s) => ${condition})(window.sinkhole)`, what);
  }

  /// Waits until the game has drawn `count` more frames.
  async waitFrames(count) {
    const { frames } = await this.status();
    await this.waitForStatus(`s.frames >= ${frames + count}`, `${count} frames`);
  }

  /// Waits `ms` of the page's clock, which is the game's clock in the browser,
  /// then for two more frames, so that a frame drawn after that time is shown.
  async waitPageTime(ms) {
    const until = await this.evaluate(`performance.now() + ${ms}`);
    await this.waitFor(`performance.now() >= ${until}`, `${ms} ms of the page's time`);
    await this.waitFrames(2);
  }

  /// A finger pressed at (x, y) for a few frames, then lifted.
  async tap(x, y) {
    const point = { x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 };
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await this.waitFrames(3);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  /// Writes a PNG screenshot of the page to `file` and returns its bytes.
  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    const bytes = Buffer.from(data, 'base64');
    writeFileSync(file, bytes);
    return bytes;
  }
}

// Headless Chromium driven over the DevTools protocol through a pipe
// (--remote-debugging-pipe: the browser reads commands on fd 3 and writes
// answers and events on fd 4, each message JSON ended by a NUL byte). WebGL 2
// comes from SwiftShader, so no GPU or display is needed.
import { spawn } from 'node:child_process';
import { createWriteStream } from 'node:fs';

const Flags = [
  '--headless=new',
  '--no-sandbox',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--remote-debugging-pipe',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-extensions',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--mute-audio',
  // A page that is not focused must still draw every frame.
  '--disable-background-timer-throttling',
  '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows',
];

export class Browser {
  /// Starts `binary` with its profile in `profileDir` (kept between starts, so
  /// the page's IndexedDB survives a restart); the browser's own log goes to `logFile`.
  static async launch(binary, profileDir, logFile) {
    const log = createWriteStream(logFile, { flags: 'a' });
    const child = spawn(binary, [...Flags, `--user-data-dir=${profileDir}`, 'about:blank'], {
      stdio: ['ignore', 'pipe', 'pipe', 'pipe', 'pipe'],
    });
    child.stdout.pipe(log);
    child.stderr.pipe(log);
    const browser = new Browser(child, logFile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, logFile) {
    this.child = child;
    this.logFile = logFile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
    this.exited.then(({ code, signal }) => this.fail(`chromium exited (code ${code}, signal ${signal})`));
    // A pipe breaks when the browser dies; the calls waiting on it fail with the reason.
    for (const pipe of [child.stdio[3], child.stdio[4]]) pipe.on('error', (error) => this.fail(`the pipe to chromium broke: ${error.message}`));
    let buffered = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
        this.receive(JSON.parse(buffered.subarray(0, end).toString('utf8')));
        buffered = buffered.subarray(end + 1);
      }
    });
  }

  /// Fails every call still waiting for an answer with `reason`.
  fail(reason) {
    const error = new Error(`${reason}; its log is in ${this.logFile}`);
    for (const { reject } of this.pending.values()) reject(error);
    this.pending.clear();
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      if (!call) return;
      this.pending.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message} (${message.error.code})`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  /// Sends one command, to the browser or (with `sessionId`) to one page; resolves with its result.
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  /// Calls `listener(message)` for every event the browser sends.
  onEvent(listener) {
    this.listeners.push(listener);
  }

  /// Closes the browser and waits for it to exit.
  async close() {
    const running = () => this.child.exitCode === null && this.child.signalCode === null;
    if (running()) {
      try {
        await this.send('Browser.close');
      } catch (error) {
        // It may exit before it answers; one that is still running is stopped.
        if (running()) {
          console.log(`chromium did not close (${error.message}): stopping it`);
          this.child.kill('SIGKILL');
        }
      }
    }
    await this.exited;
  }
}

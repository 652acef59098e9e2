// The browser build's cases, each run in a fresh headless Chromium profile
// against the built page served on 127.0.0.1:
//   play       the title, a tap on PLAY, stage 1 won by the built-in player,
//              screenshots of the title and the field checked as the desktop's are;
//   reload     the stage won and the sound turned off in the settings are
//              still so after the page is reloaded;
//   framerate  the frame rate over 5 s of a stage with 100 runners (at least
//              55 fps), with the time to the first frame and the page's sizes;
//   fetchrules the page of the browser web client's rules (PAGE_DIR is its
//              folder) passes them all.
// Every case fails on a console error, an uncaught exception or (but for
// fetchrules, which fails loads on purpose) a failed load of the page's own.
//
//   node web_case.mjs CASE PAGE_DIR CONTENT_DIR WORK_DIR CHROMIUM SCREENSHOT_CHECK SOUND_ICON_CHECK
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { Browser } from './Browser.mjs';
import { Layout } from './Layout.mjs';
import { Page } from './Page.mjs';
import { servePage } from './PageServer.mjs';
import { pageSizes } from './PageSizes.mjs';

// A phone in portrait at the layout's reference size, the size the desktop
// screenshot checks are drawn for.
const Width = 720;
const Height = 1280;
// The game runs on the page's clock. The pictures are taken at the moments the
// desktop screenshot test takes its own: the title once its card has dropped
// in and its tagline faded in (within 0.8 s of its showing); play with the
// first stage's runners on the field and the first hole open, its landing's
// dust settled (the desktop's frame 420 of the built-in player's run, about
// 4.5 s after PLAY is pressed).
const TitleSettleMs = 1000;
const PlayShotMs = 4500;
// Pictures of the field taken at most, and the page time between two.
const PlayShots = 10;
const PlayShotGapMs = 400;
// Time for a screen's entrance and a button's press animation to settle.
const SettleMs = 800;
// The stage with about 100 runners, its stampedes out by this frame of play.
const CrowdedStage = 9;
const CrowdFrames = 240;
const MeasureMs = 5000;
const LeastFps = 55;

const Autoplay = ['--autoplay', '--skill', '1'];

const [caseName, pageDir, contentDir, workDir, chromium, screenshotCheck, soundIconCheck] = process.argv.slice(2);

function address(base, args = []) {
  return `${base}index.html${args.length ? '?' + args.map((a) => `arg=${encodeURIComponent(a)}`).join('&') : ''}`;
}

function report(line) {
  console.log(line);
  writeFileSync(join(workDir, 'figures.txt'), line + '\n', { flag: 'a' });
}

/// Runs `check` (a program) with `args`; false, with its output shown, when it fails.
function passes(check, args) {
  try {
    process.stdout.write(execFileSync(check, args, { encoding: 'utf8' }));
    return true;
  } catch (error) {
    process.stdout.write(error.stdout || '');
    process.stdout.write(error.stderr || '');
    console.log(`FAIL: ${check} ${error.status === null ? `did not run: ${error.message}` : `exited with ${error.status}`}`);
    return false;
  }
}

/// Whether `check` passes on `args`, its output kept back: for a try that may be repeated.
function quietlyPasses(check, args) {
  try {
    execFileSync(check, args, { encoding: 'utf8', stdio: 'pipe' });
    return true;
  } catch {
    return false;
  }
}

async function waitForTitle(page) {
  await page.waitForStatus('s.screen === "title"', 'the title screen');
  await page.waitPageTime(TitleSettleMs);
}

/// The case `play`: what a person sees and does on a first visit.
async function play(page, base, layout) {
  await page.goto(address(base));
  await waitForTitle(page);
  const covers = await page.evaluate(
    "['loading', 'no-webgl2'].filter((id) => { const e = document.getElementById(id); return e && e.checkVisibility(); })",
  );
  if (covers.length) throw new Error(`the title is up but #${covers.join(' and #')} still shows`);
  await page.screenshot(join(workDir, 'title.png'));
  const start = layout.centre('UI/Title/StartButton/Face');
  await page.tap(start.x, start.y);
  await page.waitForStatus('s.screen === "play"', 'the play screen after a tap on PLAY');

  await page.goto(address(base, Autoplay));
  await page.waitForStatus('s.screen === "play"', 'the built-in player in stage 1');
  await page.waitPageTime(PlayShotMs);
  const before = await page.status();
  if (before.level !== 1) throw new Error(`the stage played is Level ${before.level}, not Level 1`);
  // On a slow machine the page draws fewer frames and the game's moments come
  // later than on the desktop: the field is taken again until a picture shows
  // what the checks look for (a hole open among the runners), or play is over.
  let seen = false;
  for (let shot = 1; shot <= PlayShots && !seen; ++shot) {
    const status = await page.status();
    if (status.screen !== 'play') break;
    await page.screenshot(join(workDir, 'stage1.png'));
    seen = shot === PlayShots ? passes(screenshotCheck, [join(workDir, 'title.png'), join(workDir, 'stage1.png')])
                              : quietlyPasses(screenshotCheck, [join(workDir, 'title.png'), join(workDir, 'stage1.png')]);
    if (!seen) await page.waitPageTime(PlayShotGapMs);
  }
  if (!seen) console.log('FAIL: no picture of stage 1 passed the checks of the field');
  await page.waitForStatus('s.stagesWon >= 1', 'stage 1 won');
  const after = await page.status();
  report(`stage 1 won by the built-in player at frame ${after.frames}`);
  return seen;
}

/// Opens the settings from the title, screenshots them, presses the sound button once
/// and screenshots them again, then closes them.
async function pressSound(page, layout, openedFile, pressedFile) {
  const settings = layout.centre('UI/Title/SettingsButton');
  await page.tap(settings.x, settings.y);
  await page.waitPageTime(SettleMs);
  await page.screenshot(openedFile);
  const sound = layout.centre('UI/SettingsScreen/Panel/Sound/SoundButton');
  await page.tap(sound.x, sound.y);
  await page.waitPageTime(SettleMs);
  await page.screenshot(pressedFile);
  const back = layout.centre('UI/SettingsScreen/Panel/BackButton');
  await page.tap(back.x, back.y);
  await page.waitPageTime(SettleMs);
}

/// The case `reload`: progress and settings survive a reload.
async function reload(page, base, layout) {
  await page.goto(address(base, Autoplay));
  await page.waitForStatus('s.stagesWon >= 1', 'stage 1 won');
  // Left as a person leaves it: once the next stage's number is shown.
  await page.waitForStatus('s.level === 2', 'Level 2 shown after the win');
  await page.waitPageTime(SettleMs);
  await page.goto(address(base));
  await waitForTitle(page);
  const won = await page.status();
  if (won.level !== 2) throw new Error(`after stage 1 was won the title shows Level ${won.level}, not Level 2`);
  await pressSound(page, layout, join(workDir, 'settings-opened.png'), join(workDir, 'settings-off.png'));

  await page.reload();
  await waitForTitle(page);
  const reloaded = await page.status();
  report(`after the reload the title shows Level ${reloaded.level}`);
  let ok = true;
  if (reloaded.level !== 2) {
    console.log(`FAIL: the reloaded title shows Level ${reloaded.level}, not the saved Level 2`);
    ok = false;
  }
  await pressSound(page, layout, join(workDir, 'settings-reloaded.png'), join(workDir, 'settings-pressed.png'));
  const box = layout.box('UI/SettingsScreen/Panel/Sound/SoundButton');
  ok &&= passes(soundIconCheck, [
    ...[box.left, box.top, box.right, box.bottom].map(String),
    join(workDir, 'settings-opened.png'),
    join(workDir, 'settings-off.png'),
    join(workDir, 'settings-pressed.png'),
  ]);
  return ok;
}

/// The case `framerate`: animation frames and game frames over 5 s of a crowded stage.
async function framerate(page, base) {
  await page.goto(address(base, ['--stage', String(CrowdedStage), ...Autoplay]));
  await page.waitFor('window.firstFrameMs !== undefined', 'the first frame');
  report(`time to first frame: ${(await page.evaluate('window.firstFrameMs')).toFixed(0)} ms after the page was opened`);
  await page.waitForStatus(`s.screen === "play" && s.level === ${CrowdedStage}`, `the play screen of stage ${CrowdedStage}`);
  await page.waitFrames(CrowdFrames);
  const measured = await page.evaluate(`new Promise((resolve) => {
    const first = window.sinkhole.frames;
    let frames = 0, start;
    const count = (now) => {
      if (start === undefined) start = now;
      else ++frames;
      if (now - start < ${MeasureMs}) requestAnimationFrame(count);
      else resolve({ frames, ms: now - start, drawn: window.sinkhole.frames - first, screen: window.sinkhole.screen });
    };
    requestAnimationFrame(count);
  })`);
  const fps = (1000 * measured.frames) / measured.ms;
  const drawnFps = (1000 * measured.drawn) / measured.ms;
  report(
    `frame rate on stage ${CrowdedStage}: ${fps.toFixed(1)} fps (${measured.frames} animation frames in ` +
      `${(measured.ms / 1000).toFixed(2)} s; the game drew ${measured.drawn}, ${drawnFps.toFixed(1)} fps; ending on "${measured.screen}")`,
  );
  for (const line of pageSizes(pageDir)) report(line);
  const ok = fps >= LeastFps && drawnFps >= LeastFps;
  console.log(`${ok ? 'ok  ' : 'FAIL'}: at least ${LeastFps} fps, counted by the page and by the game`);
  return ok;
}

/// The case `fetchrules`: the page of the web client's rules (not the game's)
/// runs its requests, some of which fail on purpose, and lists what broke a rule.
async function fetchrules(page, base) {
  await page.goto(`${base}index.html`);
  await page.waitFor('window.fetchRules && window.fetchRules.done', 'the web client rules page to finish');
  const failures = await page.evaluate('window.fetchRules.failures');
  for (const failure of failures) console.log(`FAIL: ${failure}`);
  report(`web client rules: ${failures.length} of the page's cases failed`);
  return failures.length === 0;
}

const Cases = { play, reload, framerate, fetchrules };
// The cases whose page fails loads on purpose.
const FailingLoads = new Set(['fetchrules']);

async function main() {
  const run = Cases[caseName];
  if (!run || process.argv.length !== 9) {
    console.error(`usage: node web_case.mjs ${Object.keys(Cases).join('|')} PAGE_DIR CONTENT_DIR WORK_DIR CHROMIUM SCREENSHOT_CHECK SOUND_ICON_CHECK`);
    return 2;
  }
  rmSync(workDir, { recursive: true, force: true });
  mkdirSync(workDir, { recursive: true });
  const server = await servePage(pageDir);
  const browser = await Browser.launch(chromium, join(workDir, 'profile'), join(workDir, 'chromium.log'));
  let ok = false;
  let page;
  try {
    page = await Page.open(browser, {
      width: Width,
      height: Height,
      consoleFile: join(workDir, 'console.txt'),
      failedLoadsExpected: FailingLoads.has(caseName),
    });
    ok = await run(page, server.url, new Layout(contentDir, 'Game', Width, Height));
  } catch (error) {
    console.log(`FAIL: ${error.message}`);
  } finally {
    await browser.close();
    await server.close();
  }
  const problems = page ? page.problems : [];
  for (const problem of problems) console.log(`FAIL: ${problem}`);
  console.log(`the page's console is in ${join(workDir, 'console.txt')}, the browser's log in ${join(workDir, 'chromium.log')}`);
  return ok && problems.length === 0 ? 0 : 1;
}

process.exitCode = await main();

// Starts the game in the page: places the canvas, shows the loading bar while
// sinkhole.wasm and sinkhole.data load, hands the query string's `arg`
// parameters to the program as its arguments, and routes its output to the
// console (only the log's error lines as errors). The game keeps
// `window.sinkhole` up to date after every frame it draws.
(function () {
  'use strict';

  // Width over height of the game's own window (720 x 1280).
  const GameAspect = 9 / 16;
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingBar = document.getElementById('loading-bar');

  window.sinkhole = { frames: 0, screen: '', level: 0, stagesWon: 0 };

  // A portrait screen is filled whatever its shape, so a tall phone is a tall
  // phone to the game; a landscape one shows a centred column of the game's shape.
  function placeCanvas() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const shownWidth = width > height ? Math.round(height * GameAspect) : width;
    canvas.style.width = shownWidth + 'px';
    canvas.style.height = height + 'px';
    canvas.style.left = Math.round((width - shownWidth) / 2) + 'px';
    canvas.style.top = '0px';
  }
  placeCanvas();
  window.addEventListener('resize', placeCanvas);

  if (!document.createElement('canvas').getContext('webgl2')) {
    loading.remove();
    document.getElementById('no-webgl2').hidden = false;
    console.log('sinkhole: this browser offers no WebGL 2; the game cannot start');
    return;
  }

  function showProgress(fraction) {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    loadingBar.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
  }

  // The loading bar goes at the first frame the game draws; window.firstFrameMs
  // then tells when that was (milliseconds after the page opened).
  function watchFirstFrame() {
    if (window.sinkhole.frames > 0) {
      loading.remove();
      window.firstFrameMs = performance.now();
      console.log('sinkhole: first frame ' + Math.round(window.firstFrameMs) + ' ms after the page opened');
      return;
    }
    window.requestAnimationFrame(watchFirstFrame);
  }
  window.requestAnimationFrame(watchFirstFrame);

  // The log writes "[error] ..." for its errors and the program "sinkhole: ..."
  // when it cannot go on; everything else on its error output is information.
  const ErrorLine = /^(\[error\]|sinkhole: )/;

  window.Module = {
    canvas: canvas,
    arguments: new URLSearchParams(window.location.search).getAll('arg'),
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (ErrorLine.test(text)) console.error(text);
      else console.log(text);
    },
    // Emscripten reports the download as "Downloading data... (loaded/total)".
    setStatus: function (text) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (counts && Number(counts[2]) > 0) showProgress(Number(counts[1]) / Number(counts[2]));
    },
    onAbort: function (what) { console.error('sinkhole: the game stopped: ' + what); },
  };

  const script = document.createElement('script');
  script.src = 'sinkhole.js';
  script.onerror = function () { console.error('sinkhole: sinkhole.js did not load'); };
  document.body.appendChild(script);
})();

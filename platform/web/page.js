// The page's side of the game, run before the game starts: the command line from the page's
// address, the save folder mirrored into IndexedDB, sound once the player has touched the page,
// pausing while the page is away, and Module.nightwall for tools and the browser test.

(function () {
  'use strict';

  var SAVE_DIR = '/save';

  // index.html?seed=7&scene=Testbed&verbose passes --seed 7 --scene Testbed --verbose.
  function commandLine() {
    var query = new URLSearchParams(location.search);
    var args = ['--save-dir', SAVE_DIR];
    ['seed', 'scene'].forEach(function (name) {
      if (query.has(name)) args.push('--' + name, query.get(name));
    });
    if (query.has('verbose')) args.push('--verbose');
    return args;
  }
  Module['arguments'] = commandLine();

  // What the game printed on stderr, shown if it cannot start.
  var errors = [];
  Module['printErr'] = function (text) {
    errors.push(text);
    if (errors.length > 20) errors.shift();
    console.error(text);
  };
  function showFailure(what) {
    document.getElementById('loading').style.display = 'none';
    var failed = document.getElementById('failed');
    failed.querySelector('pre').textContent = errors.concat(what ? [what] : []).join('\n');
    failed.style.display = 'flex';
  }
  Module['onAbort'] = function (what) { showFailure(String(what)); };
  Module['onExit'] = function (code) { if (code !== 0) showFailure('exit code ' + code); };

  // The save folder lives in memory and is copied into IndexedDB after every commit the game
  // makes; a copy asked for while one is under way follows it, so the last one always lands.
  var saves = {
    persistent: true,
    copying: false,
    again: false,
    waiting: [],
    changed: function () {
      if (!saves.persistent) return;
      if (saves.copying) {
        saves.again = true;
        return;
      }
      saves.copying = true;
      FS.syncfs(false, function (err) {
        saves.copying = false;
        if (err) console.error('nightwall: the save could not be copied into the browser\'s storage (' + err + ')');
        if (saves.again) {
          saves.again = false;
          saves.changed();
          return;
        }
        saves.waiting.splice(0).forEach(function (resolve) { resolve(); });
      });
    },
    // Resolves once every change so far is in IndexedDB.
    settled: function () {
      if (!saves.copying) return Promise.resolve();
      return new Promise(function (resolve) { saves.waiting.push(resolve); });
    },
  };
  Module['nightwallSaves'] = saves;

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency('nightwall-saves');
    FS.syncfs(true, function (err) {
      if (err) {
        saves.persistent = false;
        console.error('nightwall: this browser keeps no saves for the page (' + err + '); saves will not persist this session');
      }
      removeRunDependency('nightwall-saves');
    });
  });
  Module['postRun'] = [].concat(Module['postRun'] || [], function () {
    document.getElementById('loading').style.display = 'none';
  });

  // Browsers start sound only from a touch, click or key; the game's sound waits for the first.
  function audioContext() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  function startSound() {
    var ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, startSound, true);
  });

  // The game pauses (and its sound with it) when the tab is hidden or the phone held upright;
  // the game hears of the tab itself, and of the upright phone as losing the focus.
  var upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  function uprightChanged() {
    window.dispatchEvent(new FocusEvent(upright.matches ? 'blur' : 'focus'));
  }
  if (upright.addEventListener) upright.addEventListener('change', uprightChanged);
  document.addEventListener('visibilitychange', function () {
    var ctx = audioContext();
    if (!ctx) return;
    if (document.hidden && ctx.state === 'running') ctx.suspend();
    if (!document.hidden && ctx.state === 'suspended') ctx.resume();
  });
  Module['postRun'].push(function () { if (upright.matches) uprightChanged(); });

  // No page gestures under a finger: no scrolling, pull-to-refresh, pinch or double-tap zoom.
  ['touchmove', 'gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  // For tools and the browser test: the scenario dump, and where to tap a button.
  Module['nightwall'] = {
    // Null until the game has started.
    dump: function () { return Module.calledRun ? JSON.parse(Module.ccall('nightwall_dump', 'string', [], [])) : null; },
    // The page point (CSS pixels) of a point on the game's 1280x720 logical screen.
    toPage: function (x, y) {
      var r = Module.canvas.getBoundingClientRect();
      var scale = Math.min(r.width / 1280, r.height / 720);
      return { x: r.left + (r.width - 1280 * scale) / 2 + x * scale, y: r.top + (r.height - 720 * scale) / 2 + y * scale };
    },
    // Where a tap presses the visible button bound to handler (and index), in page points;
    // null when no tap would press it.
    buttonPoint: function (handler, index) {
      if (!Module.calledRun) return null;
      var at = JSON.parse(Module.ccall('nightwall_button_point', 'string', ['string', 'number'], [handler, index || 0]));
      return at && Module['nightwall'].toPage(at.x, at.y);
    },
    savesSettled: saves.settled,
  };
})();

// The page's side of the game, linked in before the program: where its files
// live, which settings a page address may give, and the start itself.

// The store and the analytics log (under $XDG_DATA_HOME/brindle-link) live
// in the browser's IndexedDB: read before the program starts, copied back
// after each durable write (engine/storage/PersistWrites.cpp asks).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  ENV.XDG_DATA_HOME = '/persistent';
  // The frame loop hands control back to the browser itself, once a frame;
  // SDL must not also do it inside its buffer swap.
  ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
  addRunDependency('persistent-files');
  FS.syncfs(true, function (error) {
    if (error) {
      // Copying back would overwrite the saved progress with an empty store.
      console.error('brindle-link: the saved progress cannot be read from this browser (' + error +
                    '); nothing is saved during this visit');
    } else {
      Module.persistFiles = persistFiles;
    }
    removeRunDependency('persistent-files');
  });
});

// One copy at a time; writes made meanwhile are taken by one more.
var persisting = false;
var persistAgain = false;
// True when every write so far has reached IndexedDB (a page may wait for it).
Module.persistIdle = function () { return !persisting && !persistAgain; };
function persistFiles() {
  if (persisting) {
    persistAgain = true;
    return;
  }
  persisting = true;
  FS.syncfs(false, function (error) {
    persisting = false;
    if (error) {
      console.error('brindle-link: progress could not be saved in this browser (' + error + ')');
    }
    if (persistAgain) {
      persistAgain = false;
      persistFiles();
    }
  });
}

// The page address may set the game's own play options and nothing else
// (no paths): ?autoplay&seed=7&level=3&seconds=60&strength=name. The
// autoplayer plays 30 s of game time unless seconds or frames say otherwise.
Module.arguments = (function () {
  var allowed = ['autoplay', 'seed', 'level', 'seconds', 'frames', 'strength'];
  var query = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var args = [];
  query.forEach(function (value, key) {
    if (allowed.indexOf(key) < 0) {
      console.error('brindle-link: the page address option "' + key + '" is not one of ' + allowed.join(', ') + '; it is ignored');
      return;
    }
    args.push('--' + key);
    if (value !== '') {
      args.push(value);
    }
  });
  if (query.has('autoplay') && !query.has('frames') && !query.has('seconds')) {
    args.push('--seconds', '30');
  }
  return args;
})();

// The page's persistent data folder. XDG_DATA_HOME points the game's data folder at /data, where the
// browser's IndexedDB storage is mounted; its files are read in before main() runs and written back
// whenever the game saves (Module.plinkoraStorage.sync). When the page is hidden or closed the game
// saves what it has not saved yet, as it does when its window closes (Module.plinkoraStorage.saveGame).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/data';
  ENV.PLINKORA_ASSETS = '/assets';
  ENV.PLINKORA_FONTS = '/fonts';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('plinkora-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('plinkora: the saved game could not be read from the browser storage: ' + err);
    removeRunDependency('plinkora-data');
  });
});

Module.plinkoraStorage = {
  running: false,
  again: false,
  syncs: 0,
  failures: 0,
  // True while a copy runs or is waiting to run.
  busy: function () { return this.running || this.again; },
  saveGame: function () {
    if (Module.calledRun) {
      try {
        Module.ccall('plinkora_web_save', null, [], []);
      } catch (e) {
        console.error('plinkora: the game could not save: ' + e);
      }
    }
    this.sync();
  },
  sync: function () {
    var self = this;
    if (self.running) { self.again = true; return; }
    self.running = true;
    FS.syncfs(false, function (err) {
      self.running = false;
      self.syncs++;
      if (err) {
        self.failures++;
        console.error('plinkora: the game could not be saved to the browser storage: ' + err);
      }
      if (self.again) { self.again = false; self.sync(); }
    });
  }
};

if (typeof document !== 'undefined') {
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.plinkoraStorage.saveGame();
  });
  window.addEventListener('pagehide', function () { Module.plinkoraStorage.saveGame(); });
}

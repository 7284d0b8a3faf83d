// Emscripten's fsync with Asyncify pauses the program until the folder is
// copied to IndexedDB; only the frame loop may pause (see Web.cmake). The page
// copies the files itself after each durable write (web/pre.js, asked by
// engine/storage/PersistWrites.cpp), so SQLite's fsync has nothing to wait for.
mergeInto(LibraryManager.library, {
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    return 0;
  },
});

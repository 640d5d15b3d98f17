#pragma once
// The browser build's data folder: the page mounts the browser's persistent storage (IndexedDB) on
// it before the game starts and copies the folder back into that storage when asked.
namespace engine::web {

// Starts copying the data folder into the browser's storage (it completes after this returns; a
// copy asked for while one runs follows it). Call after every write that must survive the page.
void syncPersistentFiles();

}  // namespace engine::web
